/*
 * Passes the teacher's password gate, then shows the practice-sheet window. The gate passes at
 * once when the settings ask for no password, and otherwise asks only until the password has been
 * accepted this run.
 */
#include "windows/practicesheetgate.h"

#include "core/password.h"
#include "core/runstate.h"
#include "core/storedsettings.h"
#include "windows/passworddialog.h"
#include "windows/practicesheetdialog.h"

namespace quizzle {

bool passTeacherGate(RunState& shared, const Platform& platform, QWidget* owner)
{
    if (!asksForPassword(platform.settings))
        return true;
    if (!passwordAcceptedThisRun(shared, platform.settings)) {
        PasswordDialog password(shared, platform, owner);
        password.exec();
    }
    // Asked again after the dialog: what the run state records decides, not the dialog's result.
    return passwordAcceptedThisRun(shared, platform.settings);
}

void runPracticeSheetGate(RunState& shared, const Platform& platform, QWidget* owner)
{
    if (!passTeacherGate(shared, platform, owner))
        return;
    PracticeSheetDialog teacher(shared, platform, owner);
    teacher.exec();
}

} // namespace quizzle
