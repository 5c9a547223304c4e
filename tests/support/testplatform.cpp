#include "support/testplatform.h"

#include <QFile>

namespace quizzle::test {

MessageBoxes::Answer ScriptedMessageBoxes::show(QWidget*, const QString& text, Icon icon,
                                                Buttons buttons, const QString& title)
{
    shown.append({text, icon, buttons, title});
    if (onShow)
        onShow(shown.last());
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return answers.isEmpty() ? Answer::Yes : answers.takeFirst();
}

QString ScriptedMessageBoxes::saveFileName(QWidget*, const QString& caption, const QString&,
                                           const QString&)
{
    fileNameCaptions.append(caption);
    return fileNameAnswer;
}

TestPlatform::TestPlatform(std::uint64_t seed) : random(seed)
{
    resetSettings();
}

Platform TestPlatform::platform(SettingsStore* store, PrintService* printService)
{
    return Platform{store ? *store : *settings,
                    random,
                    clock,
                    printService ? *printService : printers,
                    messages,
                    version};
}

void TestPlatform::resetSettings()
{
    settings.reset();
    QFile::remove(settingsPath());
    settings = std::make_unique<QSettingsStore>(settingsPath());
}

} // namespace quizzle::test
