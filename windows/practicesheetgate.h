#pragma once

#include "platform/services.h"

class QWidget;

namespace quizzle {

struct RunState;

// The password gate in front of the practice-sheet window: asks for the password once
// per run unless the user switched the question off, then shows the practice-sheet
// window modally over owner. Returns when both windows are closed. The caller stops
// and restarts the session clock around it.
void runPracticeSheetGate(RunState& shared, const Platform& platform, QWidget* owner);

// The teacher's password, asked once per run over owner unless the question is switched
// off; whether the teacher may go on.
bool passTeacherGate(RunState& shared, const Platform& platform, QWidget* owner);

} // namespace quizzle
