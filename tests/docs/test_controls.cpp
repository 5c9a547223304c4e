/*
 * Checks that docs/controls.md names exactly the object names each window builds, with none
 * missing and none left over. documentedNames parses the document into a set of names per window
 * heading and expands runs of numbered names; namedControls collects the names of a built window's
 * widgets and timers. Each data row holds a factory, so the window is built inside the test with a
 * fresh TestPlatform and RunState. The test then compares the two sets both ways and reports each
 * difference sorted.
 */
#include "core/runstate.h"
#include "support/testplatform.h"
#include "windows/aboutdialog.h"
#include "windows/mainwindow.h"
#include "windows/passworddialog.h"
#include "windows/practicerecorder.h"
#include "windows/practicesheetdialog.h"
#include "windows/progressdialog.h"
#include "windows/pupilchooser.h"
#include "windows/pupilsdialog.h"
#include "windows/rangesetupdialog.h"
#include "windows/reportdialog.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace quizzle;

namespace {

using Names = QSet<QString>;

// The object names docs/controls.md lists, by the window whose heading they stand under.
// A run such as `imgAction_0`…`_3` stands for every member from the first to the last.
QMap<QString, Names> documentedNames()
{
    // The document's path comes from the QUIZZLE_CONTROLS_DOC macro, and a file that cannot be
    // opened ends the whole run rather than one row.
    QFile file(QStringLiteral(QUIZZLE_CONTROLS_DOC));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no %s", QUIZZLE_CONTROLS_DOC);
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The window name is the last backticked word of a "## " heading that is followed by " (".
    static const QRegularExpression heading(QStringLiteral("^## .*`(\\w+)` \\("));
    // Captures a backticked name and, if "…`_N`" follows, the last index N of the run.
    static const QRegularExpression name(QStringLiteral("`(\\w+)`(…`_(\\d+)`)?"));
    // Splits a first name such as imgAction_0 into its base and its starting index.
    static const QRegularExpression member(QStringLiteral("^(\\w+)_(\\d+)$"));
    QMap<QString, Names> names;
    QString window;
    for (const QString& line : lines) {
        if (const auto h = heading.match(line); h.hasMatch()) {
            window = h.captured(1);
            // A heading with no rows still yields an empty set, so the window counts as documented
            // and each of its controls shows up as not listed.
            names[window] = {};
            continue;
        }
        // Only table rows that begin with "| `" and come after the first window heading are read.
        if (window.isEmpty() || !line.startsWith(QStringLiteral("| `")))
            continue;
        // Only the text between the first and second bar is read, so names written in later
        // columns do not count.
        const QString firstCell = line.section(u'|', 1, 1);
        for (auto it = name.globalMatch(firstCell); it.hasNext();) {
            const auto m = it.next();
            const QString first = m.captured(1);
            const auto array = member.match(first);
            // A plain name, or a run whose first name lacks an _N suffix, is added just as
            // written.
            if (m.captured(3).isEmpty() || !array.hasMatch()) {
                names[window] << first;
                continue;
            }
            // `imgAction_0`…`_3` adds imgAction_0 through imgAction_3; an end below the start adds
            // nothing.
            for (int i = array.captured(2).toInt(); i <= m.captured(3).toInt(); ++i)
                names[window] << array.captured(1) + u'_' + QString::number(i);
        }
    }
    return names;
}

// Every named control of the window, widget or timer; Qt's own inner parts aside.
Names namedControls(const QObject& window)
{
    Names names;
    // findChildren searches the whole tree, so controls nested in inner widgets count too.
    for (const QObject* child : window.findChildren<QObject*>()) {
        const QString name = child->objectName();
        // Unnamed objects and the qt_-prefixed parts Qt creates itself are skipped.
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")))
            continue;
        // Named layouts, actions and other non-widget objects are ignored; timers are the one kind
        // of non-widget that counts.
        if (child->isWidgetType() || qobject_cast<const QTimer*>(child))
            names << name;
    }
    return names;
}

using Build = std::function<std::unique_ptr<QWidget>(RunState&, const Platform&)>;

} // namespace

// Registering Build lets a std::function serve as a QTest data column.
Q_DECLARE_METATYPE(Build)

class TestControls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyControlIsListed_data();
    void everyControlIsListed();
};

void TestControls::everyControlIsListed_data()
{
    QTest::addColumn<Build>("build");
    // Each row is named after the window whose factory it carries.
    const auto row = [](const char* name, Build build) { QTest::newRow(name) << std::move(build); };
    row("MainWindow", [](RunState& run, const Platform& platform) {
        return std::make_unique<MainWindow>(run, platform);
    });
    row("RangeSetupDialog", [](RunState& run, const Platform& platform) {
        return std::make_unique<RangeSetupDialog>(run, platform, nullptr);
    });
    row("ReportDialog", [](RunState& run, const Platform& platform) {
        return std::make_unique<ReportDialog>(run, platform, nullptr);
    });
    row("PasswordDialog", [](RunState& run, const Platform& platform) {
        return std::make_unique<PasswordDialog>(run, platform, nullptr);
    });
    row("NewPasswordDialog", [](RunState& run, const Platform& platform) {
        return std::make_unique<NewPasswordDialog>(run, platform, nullptr);
    });
    row("PracticeSheetDialog", [](RunState& run, const Platform& platform) {
        return std::make_unique<PracticeSheetDialog>(run, platform, nullptr);
    });
    row("ProgressDialog", [](RunState& run, const Platform& platform) {
        static PracticeRecorder recorder(platform, nullptr);
        return std::make_unique<ProgressDialog>(run, platform, recorder, nullptr);
    });
    row("PupilsDialog", [](RunState&, const Platform& platform) {
        static PracticeRecorder recorder(platform, nullptr);
        return std::make_unique<PupilsDialog>(platform, recorder, nullptr);
    });
    row("PupilChooser", [](RunState&, const Platform&) {
        // This window needs neither the run state nor the platform.
        return std::make_unique<PupilChooser>(QList<Pupil>{{1, u"Ann"_qs, 0}}, 0,
                                              PupilChooser::When::AtStart, nullptr);
    });
    row("AboutDialog", [](RunState&, const Platform& platform) {
        return std::make_unique<AboutDialog>(platform.version, nullptr);
    });
}

// The table names exactly the controls each window has: none missing, none left over
// from a control that is gone.
void TestControls::everyControlIsListed()
{
    QFETCH(Build, build);
    test::TestPlatform tp;
    RunState run;
    const std::unique_ptr<QWidget> window = build(run, tp.platform());
    const QMap<QString, Names> documented = documentedNames();
    // The window's own object name must match a heading, and on failure the message gives that
    // name.
    QVERIFY2(documented.contains(window->objectName()), qPrintable(window->objectName()));
    const Names listed = documented.value(window->objectName());
    const Names present = namedControls(*window);
    // present minus listed gives undocumented controls, and listed minus present gives documented
    // ones that no longer exist; both are sorted so the messages come out the same each run.
    QStringList missing = (present - listed).values();
    QStringList gone = (listed - present).values();
    missing.sort();
    gone.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not listed: ") + missing.join(u' ')));
    QVERIFY2(gone.isEmpty(), qPrintable(QStringLiteral("no such control: ") + gone.join(u' ')));
}

QTEST_MAIN(TestControls)
#include "test_controls.moc"
