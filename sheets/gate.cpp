#include "sheets/gate.h"

#include "app/module1.h"
#include "platform/settings.h"
#include "sheets/frmpword.h"
#include "sheets/frmteacher.h"
#include "sheets/password.h"

namespace quizzle {

void openPracticeSheets(Module1& shared, const Platform& platform, QWidget* owner)
{
    // A value that is not a number asks for the password: the safe reading.
    if (readInt16Setting(platform.settings, kNoPass) == 0) {
        if (!passwordAcceptedThisRun(shared, platform.settings)) {
            frmPword password(shared, platform, owner);
            password.exec();
        }
        if (!passwordAcceptedThisRun(shared, platform.settings))
            return;
    }
    frmTeacher teacher(shared, platform, owner);
    teacher.exec();
}

} // namespace quizzle
