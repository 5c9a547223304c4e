/*
 * Drives the real main window and its modal windows through a MainDriver to check how the program
 * copes when things go wrong: digits typed just before the pictures change, a damaged settings
 * file, a settings store that takes no writes, and printers that are missing or fail partway
 * through a job. Small helpers press buttons and fill boxes by object name, gather the warnings
 * shown, list the recorded documents and reduce a RunState to its nine stored values, so that what
 * the run holds can be compared with what the store holds. Each test is data-driven: the _data
 * slot names the rows, and the test slot replays each row on a fresh TestPlatform.
 */
#include "core/password.h"
#include "core/practicesheet.h"
#include "core/storedsettings.h"
#include "platform/qsettingsstore.h"
#include "support/control.h"
#include "support/failingstore.h"
#include "support/maindriver.h"
#include "support/modalscript.h"
#include "windows/mainwindow.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QTest>

using namespace quizzle;

namespace {

using test::control;
using test::ModalScript;
using Shown = test::ScriptedMessageBoxes::Shown;

// qobject_cast gives null for a control that is not a QAbstractButton, so the name must point at a
// button.
void press(QWidget* window, const QString& name)
{
    qobject_cast<QAbstractButton*>(control(window, name))->click();
}

// Everything already in the box is selected first, so the typed keys replace it instead of adding
// to it. The text then goes in key by key, so the box gets the same events a keyboard would send.
void fill(QWidget* window, const QString& box, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(control(window, box));
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

using test::MainDriver;

// Only message boxes shown with the warning icon count, in the order they were shown; questions
// and confirmations are left out.
QStringList warnings(const test::TestPlatform& tp)
{
    QStringList texts;
    for (const Shown& shown : tp.messages.shown) {
        if (shown.icon == MessageBoxes::Icon::Warning)
            texts << shown.text;
    }
    return texts;
}

// The documents of the print service the windows were given, in order: how each ended,
// and which went to a PDF file.
QStringList documentTitles(const test::TestPlatform& tp)
{
    // A document that never ended gets " (failed)" and one sent to a file gets " (PDF)", in that
    // order, e.g. "Quizzle Answer Sheet No. 101 (failed)".
    QStringList titles;
    for (const test::RecordedDocument& doc : tp.printers.documents)
        titles << doc.title + (doc.ended ? QString() : QStringLiteral(" (failed)")) +
                      (doc.pdfPath.isEmpty() ? QString() : QStringLiteral(" (PDF)"));
    return titles;
}

// Low and high for each of the four operations, then the praise switch. operator== compares all
// nine in order, which QCOMPARE needs.
struct Ranges
{
    int values[9];
    bool operator==(const Ranges& o) const { return std::equal(values, values + 9, o.values); }
};

Ranges ranges(const RunState& m)
{
    // usePraise goes in as the ninth int, so a change of the praise switch also breaks equality.
    return {{m.ranges[Operation::Addition].low, m.ranges[Operation::Addition].high,
             m.ranges[Operation::Subtraction].low, m.ranges[Operation::Subtraction].high,
             m.ranges[Operation::Multiplication].low, m.ranges[Operation::Multiplication].high,
             m.ranges[Operation::Division].low, m.ranges[Operation::Division].high, m.usePraise}};
}

// A new RunState is loaded from the store, so the result is what a new run would start with, not
// what the current run holds in memory.
Ranges loaded(const SettingsStore& store)
{
    RunState m;
    loadSettings(m, store);
    return ranges(m);
}

const QString kPrintSheet = QStringLiteral("imgPrint");

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typedAnswerGoesWithItsPictures_data();
    void typedAnswerGoesWithItsPictures();
    void damagedSettingsFileIsSetAside_data();
    void damagedSettingsFileIsSetAside();
    void unwritableStoreAtEveryWriter_data();
    void unwritableStoreAtEveryWriter();
    void printFaults_data();
    void printFaults();
};

// Each row lists steps: "type N" types the digits N, and any other entry is the name of a control
// to click.
void TestFaults::typedAnswerGoesWithItsPictures_data()
{
    QTest::addColumn<QStringList>("before");
    // Digits typed, then a click that hides them or starts a new problem; the pupil then
    // sees an empty answer and what is judged next must be only what is typed next.
    QTest::newRow("digits before the first operation")
        << QStringList{QStringLiteral("type 47"), QStringLiteral("imgAction_2")};
    QTest::newRow("digits, then New") << QStringList{
        QStringLiteral("imgAction_0"), QStringLiteral("type 5"), QStringLiteral("imgNew")};
    QTest::newRow("digits, New, another operation")
        << QStringList{QStringLiteral("imgAction_1"), QStringLiteral("type 12"),
                       QStringLiteral("imgNew"), QStringLiteral("imgAction_3")};
}

void TestFaults::typedAnswerGoesWithItsPictures()
{
    QFETCH(QStringList, before);
    MainDriver d;
    QVERIFY(d.exposed);
    for (const QString& step : before) {
        if (step.startsWith(QStringLiteral("type ")))
            d.type(step.mid(5));
        else
            d.click(step);
    }
    // After the steps the session must hold no typed digits at all, even though digits were typed
    // along the way.
    QVERIFY(d.window->session().typedAnswer().isEmpty());
    QCOMPARE(d.window->session().digitsTyped(), 0);

    // The first operation button is clicked only when it is still shown, so that there is a
    // problem to answer.
    if (d.get(QStringLiteral("imgAction_0"))->isVisible())
        d.click(QStringLiteral("imgAction_0"));
    // The right tally is read before and must rise by exactly one, with no wrong answer, which
    // shows the earlier digits were not judged together with this answer.
    const int right = d.window->session().tallies().right;
    d.answerRight();
    QCOMPARE(d.window->session().tallies().right, int(right + 1));
    QCOMPARE(d.window->session().tallies().wrong, 0);
}

void TestFaults::damagedSettingsFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::newRow("broken section") << QByteArray("[Settings\nDiv-High\n\\\\\n=\n@Variant(\n");
    QTest::newRow("NUL bytes") << QByteArray(512, '\0');
    // The whole file is zero bytes, with no section header ahead of them.
    QTest::newRow("NUL bytes only, no section before") << QByteArray(4096, '\0');
    QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01[\x80\x81=\x02\n\x7f", 11);
}

void TestFaults::damagedSettingsFileIsSetAside()
{
    QFETCH(QByteArray, damage);
    test::TestPlatform tp;
    tp.settings.reset();
    // A readable value ahead of the damage, which must survive it.
    const bool nothingReadable = damage.startsWith('\0') && damage.size() > 1000;
    const QByteArray file =
        nothingReadable ? damage : QByteArray("[Settings]\nAdd-Low=7\n") + damage;
    {
        QFile raw(tp.settingsPath());
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write(file);
    }
    // Opening the store over the damaged file must still give Add-Low as 7 where a good line came
    // first, and an empty string otherwise.
    QSettingsStore store(tp.settingsPath());
    const QString addLow = nothingReadable ? QString() : QStringLiteral("7");
    QCOMPARE(store.read(QStringLiteral("Add-Low"), QString()), addLow);

    // The write must succeed over the damage and be read back both by this store and by a second
    // store over the same path, so it reached the disk.
    QVERIFY(store.write(QStringLiteral("SheetNo"), QStringLiteral("104")));
    QCOMPARE(store.read(QStringLiteral("SheetNo"), QString()), QStringLiteral("104"));
    QSettingsStore next(tp.settingsPath());
    QCOMPARE(next.read(QStringLiteral("SheetNo"), QString()), QStringLiteral("104"));
    QCOMPARE(next.read(QStringLiteral("Add-Low"), QString()), addLow);
    // The damaged content must be kept byte for byte in a file with ".damaged" added to the
    // settings path.
    QFile aside(tp.settingsPath() + QStringLiteral(".damaged"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), file);
}

void TestFaults::unwritableStoreAtEveryWriter_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("realFile");
    // A store over earlier values that refuses writes (a read-only disk), and a real
    // settings file whose folder cannot be made (a regular file of that name; even root
    // cannot write there).
    for (const char* writer : {"setup", "sheet number", "password switch", "password change"}) {
        // Four writers times two kinds of store give eight rows.
        QTest::addRow("%s, refused writes", writer) << QString::fromLatin1(writer) << false;
        QTest::addRow("%s, no folder for the file", writer) << QString::fromLatin1(writer) << true;
    }
}

void TestFaults::unwritableStoreAtEveryWriter()
{
    QFETCH(QString, writer);
    QFETCH(bool, realFile);

    // The seeded platform holds Add-Low 7 and SheetNo 120. The refusing store reads these, while
    // the no-folder store starts with nothing.
    test::TestPlatform seed;
    QVERIFY(seed.settings->write(QStringLiteral("Add-Low"), QStringLiteral("7")));
    QVERIFY(seed.settings->write(QStringLiteral("SheetNo"), QStringLiteral("120")));
    // The callback answers true for every call; as the row comment says, this store refuses writes
    // while still giving the seeded values.
    test::FailingStore refusing(*seed.settings, [](const QString&, int) { return true; });
    // The blocker is an ordinary file, so a settings path beneath it has no folder that can be
    // made.
    const QString blocker = seed.m_dir.filePath(QStringLiteral("not-a-folder"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QSettingsStore noFolder(blocker + QStringLiteral("/quizzle.ini"));
    SettingsStore& store = realFile ? static_cast<SettingsStore&>(noFolder) : refusing;
    // With the no-folder store SheetNo is absent and 100 applies; the refusing store still holds
    // the seeded 120.
    const int lastSheet = realFile ? 100 : 120;
    // The password record is taken from the store before the run, so the checks below can show it
    // never changed.
    const QString recordBefore = passwordRecordInForce(store);

    MainDriver d(seed, &store);
    QVERIFY(d.exposed);
    const Ranges before = ranges(d.shared);
    // Every writer but the switch gets the grant, so the teacher window opens without asking. The
    // switch row has to go through the password window.
    if (writer != QStringLiteral("password switch"))
        d.shared.passwordGrant = recordBefore; // the password was given earlier in the run

    // Each handler added with then() runs when the window of that name opens, in the order added.
    ModalScript script;
    QStringList problems;
    if (writer == QStringLiteral("setup")) {
        script.then(QStringLiteral("frmConfig"), [&](QDialog* w) {
            fill(w, QStringLiteral("txtLP"), QStringLiteral("11"));
            fill(w, QStringLiteral("txtHP"), QStringLiteral("77"));
            // The default multiplication range is narrower than Save accepts.
            fill(w, QStringLiteral("txtHT"), QStringLiteral("13"));
            press(w, QStringLiteral("imgSave"));
            // Refused: the window stays open with what the teacher typed.
            if (!w->isVisible() ||
                qobject_cast<QLineEdit*>(control(w, QStringLiteral("txtLP")))->text() !=
                    QStringLiteral("11") ||
                qobject_cast<QLineEdit*>(control(w, QStringLiteral("txtHP")))->text() !=
                    QStringLiteral("77"))
                problems << QStringLiteral("the typed ranges were lost");
            // The refused window is still open and has to be left by hand, or the script would
            // never return.
            press(w, QStringLiteral("lblExit"));
        });
        // through() clicks the named control on the main window and returns the problems the
        // script ran into.
        problems << d.through(QStringLiteral("imgConfig"), script);
    } else if (writer == QStringLiteral("sheet number")) {
        // Two openings of the sheet window in one run, one job each.
        for (int i = 0; i < 2; ++i) {
            ModalScript job;
            job.then(QStringLiteral("frmTeacher"), [](QDialog* w) {
                press(w, kPrintSheet);
                press(w, QStringLiteral("lblExit"));
            });
            problems << d.through(QStringLiteral("imgTeacher"), job);
        }
        // The number still climbs within the run although it is never stored: 121 and 122 over the
        // refusing store, 101 and 102 with no folder.
        QCOMPARE(documentTitles(d.tp),
                 (QStringList{QStringLiteral("Quizzle Practice Sheet No. %1").arg(lastSheet + 1),
                              QStringLiteral("Quizzle Practice Sheet No. %1").arg(lastSheet + 2)}));
    } else if (writer == QStringLiteral("password switch")) {
        // The password is typed and NoPass is ticked before OK, so the refused write is the one
        // that turns the password off.
        script.then(QStringLiteral("frmPword"), [](QDialog* w) {
            fill(w, QStringLiteral("txtPword"), QStringLiteral("bluekite"));
            press(w, QStringLiteral("chkNoPass"));
            press(w, QStringLiteral("cmdOK"));
        });
        script.then(QStringLiteral("frmTeacher"),
                    [](QDialog* w) { press(w, QStringLiteral("lblExit")); });
        problems << d.through(QStringLiteral("imgTeacher"), script);
        // The password was right: it holds for the rest of the run.
        QVERIFY(passwordAcceptedThisRun(d.shared, store));
        // The store still says 0, because the write of the switch was refused.
        QCOMPARE(readInt16Setting(store, kNoPass), 0);
    } else {
        script.then(QStringLiteral("frmTeacher"),
                    [](QDialog* w) { press(w, QStringLiteral("cmdChangePword")); });
        script.then(QStringLiteral("frmNewPword"), [&](QDialog* w) {
            fill(w, QStringLiteral("txtOldPword"), QStringLiteral("bluekite"));
            fill(w, QStringLiteral("txtNewPword"), QStringLiteral("redkite"));
            fill(w, QStringLiteral("txtAgain"), QStringLiteral("redkite"));
            press(w, QStringLiteral("cmdOK"));
            // When the refused save leaves the window open, it is rejected so the script can go
            // on.
            if (w->isVisible())
                w->reject();
            // The teacher window's Exit is queued on the teacher window, so it runs on a later
            // turn of the event loop, after this handler has returned.
            if (auto* teacher = qobject_cast<QDialog*>(w->parentWidget()))
                QTimer::singleShot(0, teacher,
                                   [teacher] { press(teacher, QStringLiteral("lblExit")); });
        });
        problems << d.through(QStringLiteral("imgTeacher"), script);
        // The old password still opens the sheets, in this run and the next.
        QCOMPARE(passwordRecordInForce(store), recordBefore);
        QVERIFY(passwordMatches(QStringLiteral("bluekite"), passwordRecordInForce(store)));
        QVERIFY(passwordAcceptedThisRun(d.shared, store));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    // Told every time, in words that say what was not kept.
    const QStringList warned = warnings(d.tp);
    // One warning per refused write: one for each row, except the sheet number row, which has two,
    // one per job.
    QCOMPARE(warned.size(), writer == QStringLiteral("sheet number") ? 2 : 1);
    for (const QString& text : warned)
        QVERIFY2(text.contains(QStringLiteral("could not be saved")), qPrintable(text));
    // The last warning names the number of the second job, e.g. 122 over the refusing store.
    if (writer == QStringLiteral("sheet number"))
        QVERIFY(warned.last().contains(QString::number(lastSheet + 2)));
    // What the program goes on with is what the store holds.
    QCOMPARE(ranges(d.shared), before);
    QCOMPARE(loaded(store), before);
    QCOMPARE(d.shared.ranges[Operation::Addition].low, realFile ? 5 : 7);
    // With "100" as the fallback for a missing value, the store must still hold the number from
    // before the run.
    QCOMPARE(parseSheetNo(store.read(QStringLiteral("SheetNo"), QStringLiteral("100"))).value_or(0),
             lastSheet);
}

void TestFaults::printFaults_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("printer"); // a default printer is set up
    QTest::addColumn<int>("failing");  // the document that fails, -1 none
    QTest::addColumn<QStringList>("documents");
    QTest::addColumn<QString>("message"); // a part of the warning or question shown
    QTest::addColumn<int>("stored");      // number after the sheet window closed

    // With no printer the report goes to a PDF file, and the stored number stays 100 because no
    // sheet is printed.
    QTest::newRow("report without a printer")
        << QStringLiteral("report") << false << -1
        << QStringList{QStringLiteral("Quizzle Progress Report (PDF)")}
        << QStringLiteral("No default printer") << int(100);
    QTest::newRow("report, printer fails")
        << QStringLiteral("report") << true << 0
        << QStringList{QStringLiteral("Quizzle Progress Report (failed)")}
        << QStringLiteral("could not be printed") << int(100);
    QTest::newRow("sheets without a printer")
        << QStringLiteral("sheets") << false << -1
        << QStringList{QStringLiteral("Quizzle Practice Sheet No. 101 (PDF)"),
                       QStringLiteral("Quizzle Answer Sheet No. 101 (PDF)")}
        << QStringLiteral("No printer is set up") << int(101);
    // When the first page fails, nothing went out on paper, so 101 is not used and 100 stays
    // stored.
    QTest::newRow("printer stops before the practice sheet")
        << QStringLiteral("sheets") << true << 0
        << QStringList{QStringLiteral("Quizzle Practice Sheet No. 101 (failed)")}
        << QStringLiteral("No sheet number was used up") << int(100);
    // The practice sheet ends, its answer sheet fails and is then sent to a PDF file; 101 went out
    // on paper, so it stays stored.
    QTest::newRow("printer stops between the two pages")
        << QStringLiteral("sheets") << true << 1
        << QStringList{QStringLiteral("Quizzle Practice Sheet No. 101"),
                       QStringLiteral("Quizzle Answer Sheet No. 101 (failed)"),
                       QStringLiteral("Quizzle Answer Sheet No. 101 (PDF)")}
        << QStringLiteral("was printed, but its answer sheet could not be") << int(101);
}

void TestFaults::printFaults()
{
    QFETCH(QString, window);
    QFETCH(bool, printer);
    QFETCH(int, failing);
    QFETCH(QStringList, documents);
    QFETCH(QString, message);
    QFETCH(int, stored);

    MainDriver d;
    QVERIFY(d.exposed);
    // The index of the document that fails in the recording printer, or -1 when every document
    // ends.
    d.tp.printers.failDocument = failing;
    d.tp.printers.hasPrinter = printer;
    // The file name the scripted message boxes give back when the program asks where to save a
    // PDF.
    d.tp.messages.fileNameAnswer = d.tp.m_dir.filePath(QStringLiteral("saved.pdf"));
    // Granting the password in advance makes the teacher window open without the password window.
    d.shared.passwordGrant = passwordRecordInForce(*d.tp.settings);

    ModalScript script;
    if (window == QStringLiteral("report")) {
        // One problem is answered first, so the report has a line to print.
        d.click(QStringLiteral("imgAction_0"));
        d.answerRight();
        script.then(QStringLiteral("frmReport"), [](QDialog* w) {
            press(w, QStringLiteral("imgPrint"));
            press(w, QStringLiteral("lblExit"));
        });
        QStringList problems = d.through(QStringLiteral("imgReport"), script);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    } else {
        script.then(QStringLiteral("frmTeacher"), [](QDialog* w) {
            press(w, QStringLiteral("lblPrint_1"));
            press(w, kPrintSheet);
            press(w, QStringLiteral("lblExit"));
        });
        QStringList problems = d.through(QStringLiteral("imgTeacher"), script);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // Read after the sheet window has closed, which is when the number gets stored.
        QCOMPARE(d.tp.settings->read(QStringLiteral("SheetNo"), QString()),
                 QString::number(stored));
    }
    QCOMPARE(documentTitles(d.tp), documents);
    // The row passes if any message shown contains the text, whatever its icon.
    bool told = false;
    for (const Shown& shown : d.tp.messages.shown)
        told = told || shown.text.contains(message);
    QVERIFY2(told, qPrintable(message));
}

QTEST_MAIN(TestFaults)
#include "test_faults.moc"
