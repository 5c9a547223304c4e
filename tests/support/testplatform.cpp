/*
 * Gives one test its platform services: message boxes that record every box and answer from a
 * queue, and a TestPlatform whose platform() bundles its own members by reference, with optional
 * replacements for the settings store and the print service.
 */
#include "support/testplatform.h"
#include "platform/qsettingsstore.h"

namespace quizzle::test {

// OK boxes never take from answers. Yes/No boxes take the front answer, or Yes when the queue is
// empty. onShow runs before the answer is chosen.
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

// The same fileNameAnswer is returned on every call until a test changes it.
QString ScriptedMessageBoxes::saveFileName(QWidget*, const QString& caption, const QString&,
                                           const QString&)
{
    fileNameCaptions.append(caption);
    return fileNameAnswer;
}

// The settings file is in a new temporary folder, so the store starts empty.
TestPlatform::TestPlatform(std::uint64_t seed)
    : settings(std::make_unique<QSettingsStore>(settingsPath())), random(seed)
{
}

// Platform holds references to these members, so it must not outlive this TestPlatform or any
// store passed in.
Platform TestPlatform::platform(SettingsStore* store, PrintService* printService)
{
    return Platform{store ? *store : *settings,
                    random,
                    clock,
                    printService ? *printService : printers,
                    messages,
                    version,
                    record};
}

} // namespace quizzle::test
