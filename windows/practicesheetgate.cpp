#include "windows/practicesheetgate.h"

#include "core/password.h"
#include "core/runstate.h"
#include "core/storedsettings.h"
#include "windows/passworddialog.h"
#include "windows/practicesheetdialog.h"

namespace quizzle {

void runPracticeSheetGate(RunState& shared, const Platform& platform, QWidget* owner)
{
    if (asksForPassword(platform.settings)) {
        if (!passwordAcceptedThisRun(shared, platform.settings)) {
            PasswordDialog password(shared, platform, owner);
            password.exec();
        }
        if (!passwordAcceptedThisRun(shared, platform.settings))
            return;
    }
    PracticeSheetDialog teacher(shared, platform, owner);
    teacher.exec();
}

} // namespace quizzle
