#pragma once

#include "core/version.h"

namespace quizzle {

class SettingsStore;
class RandomSource;
class Clock;
class PrintService;
class MessageBoxes;
class RecordStore;

// The platform services the windows call; the program wires the real ones, tests
// wire their own. The services outlive every window that holds this.
struct Platform
{
    SettingsStore& settings;
    RandomSource& random;
    Clock& clock;
    PrintService& printers;
    MessageBoxes& messages;
    Version version;
    // The lasting record of attempts; none: nothing is recorded.
    RecordStore* record = nullptr;
};

} // namespace quizzle
