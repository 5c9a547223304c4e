#pragma once

#include "core/version.h"

namespace quizzle {

// The version this program was built as.
Version buildVersion();

} // namespace quizzle
