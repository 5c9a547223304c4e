#pragma once

#include "core/random.h"
#include "platform/messageboxes.h"
#include "platform/qsettingsstore.h"
#include "platform/services.h"
#include "support/recordingprinter.h"

#include <QList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace quizzle::test {

// Message boxes that record what they were asked and answer from a script. An empty
// script answers Ok to OK boxes and Yes to Yes/No boxes.
class ScriptedMessageBoxes final : public MessageBoxes
{
public:
    struct Shown
    {
        QString text;
        Icon icon;
        Buttons buttons;
        QString title;
    };

    Answer show(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                const QString& title) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                         const QString& filter) override;

    QList<Shown> shown;
    QList<Answer> answers;        // taken from the front, one per Yes/No box
    QString fileNameAnswer;       // what saveFileName returns
    QStringList fileNameCaptions; // captions saveFileName was asked with
    // Runs while a box is "open", e.g. to check that the clock stands still.
    std::function<void(const Shown&)> onShow;
};

// Platform services for one test: a settings store in a temporary INI file, a seeded
// random source, a fixed clock, a recording print service and scripted message boxes.
class TestPlatform
{
public:
    explicit TestPlatform(std::uint64_t seed = 12345);

    // The services, with the given store or print service in place of this platform's own.
    Platform platform(SettingsStore* store = nullptr, PrintService* printService = nullptr);
    QString settingsPath() const { return m_dir.filePath(QStringLiteral("quizzle.ini")); }
    // A folder for a record of attempts of this platform's own.
    QString recordFolder() const { return m_dir.filePath(QStringLiteral("data/Quizzle")); }

    QTemporaryDir m_dir;
    std::unique_ptr<QSettingsStore> settings;
    MixingRandom random;
    FixedClock clock;
    RecordingPrintService printers;
    ScriptedMessageBoxes messages;
    Version version{2, 0, 20};
    // The record of attempts the windows are given; none unless a test sets one.
    RecordStore* record = nullptr;
};

} // namespace quizzle::test
