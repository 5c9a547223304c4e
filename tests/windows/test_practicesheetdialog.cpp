/*
 * Qt Test cases that drive the practice sheet dialog through a fake platform and check what it
 * shows, asks, prints and stores. Each test starts from a fresh TestPlatform and RunState built in
 * init(), opens the dialog with open(), and clicks controls looked up by object name. The tests
 * then read back the fake's recorded message boxes, its printed documents and the "SheetNo"
 * setting. The helpers in the anonymous namespace split a recorded document by position into
 * header, problem rows and footer. The tests expect the sheet number to be written only when the
 * dialog closes, and only when a job went through or nothing was stored before.
 */
#include "core/practicesheet.h"
#include "core/runstate.h"
#include "core/storedsettings.h"
#include "core/troublesheet.h"
#include "platform/recordstore.h"
#include "support/control.h"
#include "support/failingstore.h"
#include "support/testplatform.h"
#include "windows/practicesheetdialog.h"

#include "windows/widgets.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTest>

using namespace quizzle;
using test::control;
using test::PrintStep;
using test::RecordedDocument;

namespace {

// Texts of the two print options, expected both on the lblPrint buttons and as the second line of
// lblInfo.
const QString kOnlyPractice = QStringLiteral("Print Practice sheet only (one page printed)");
const QString kWithAnswers =
    QStringLiteral("Print Practice sheet and Answer sheet (two pages printed)");
// lblInfo and the confirmation message join their lines with CR LF, so expected texts must use
// this and not "\n". The no-printer and save-failure messages below use plain "\n".
const QString kLineBreak = QStringLiteral("\r\n");

// Returns the text of the last Text step in the document, which the tests treat as the footer.
// Returns a null QString when the document printed no text.
QString footerOf(const RecordedDocument& doc)
{
    // Walks backwards so the first Text step met is the one printed last.
    for (auto it = doc.steps.crbegin(); it != doc.steps.crend(); ++it) {
        if (it->kind == PrintStep::Text)
            return it->text;
    }
    return QString();
}

// The numbers of the grid's problems, row by row, without the answers.
QStringList problemTexts(const RecordedDocument& doc)
{
    // Keeps Courier texts below the header whose top lies in the first 0.3 of a grid row. The rows
    // are taken to start at y 1.2 and repeat every 1.25.
    QStringList texts;
    for (const PrintStep& s : doc.steps) {
        // Offset of the text's top into its row. For example, y1 2.45 gives fmod(1.25, 1.25) ≈ 0
        // and is kept, while y1 2.9 gives 0.45 and is dropped. The 1e-9 stops a top lying exactly
        // on a row start from rounding to just under 1.25 and being dropped.
        const double inCell = std::fmod(s.y1 - 1.2 + 1e-9, 1.25);
        if (s.kind == PrintStep::Text && s.fontName == QStringLiteral("Courier") && s.y1 > 1 &&
            inCell < 0.3)
            texts << s.text;
    }
    return texts;
}

// Every text of a document, in the order printed.
QStringList textsOf(const RecordedDocument& doc)
{
    // Unlike problemTexts, keeps every Text step whatever its font or position, so two whole pages
    // can be compared text by text.
    QStringList texts;
    for (const PrintStep& s : doc.steps) {
        if (s.kind == PrintStep::Text)
            texts << s.text;
    }
    return texts;
}

// The texts printed in the header, above the grid.
QStringList headerOf(const RecordedDocument& doc)
{
    QStringList texts;
    for (const PrintStep& s : doc.steps) {
        // Anything with its top above y 1 counts as header. This is the same boundary problemTexts
        // uses to skip the header.
        if (s.kind == PrintStep::Text && s.y1 < 1)
            texts << s.text;
    }
    return texts;
}

// Misses a fact of op, today.
void miss(RecordStore& store, Operation op, int left, int right, QDate today)
{
    // Adds one wrong attempt dated today. The answer and response time are fixed, since only the
    // operation, operands and verdict matter to these tests. A failed QVERIFY here returns only
    // from this helper, so the calling test goes on but is still marked failed.
    RecordedAttempt a;
    a.day = today;
    a.operation = op;
    a.left = left;
    a.right = right;
    a.verdict = AttemptVerdict::Wrong;
    a.answer = QStringLiteral("1");
    a.responseMs = 900;
    QVERIFY(store.add(a));
}

} // namespace

// Each slot is one test case run by QTest between init() and cleanup(). The `_data` slots feed
// rows to the slot of the same name without the suffix.
class TestPracticeSheetDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Builds new fakes and run state for every test, so no printed documents, queued answers or
    // stored settings leak from one test into the next.
    void init();
    // Destroys the dialog while the fakes and run state it refers to still exist.
    void cleanup();
    void windowAsItOpens();
    void choosingAnOperationMovesTheFrame_data();
    void choosingAnOperationMovesTheFrame();
    void checkPictureActsLikeItsLabel_data();
    void checkPictureActsLikeItsLabel();
    void printButtonShowsABorderUnderThePointer();
    void firstJobPrintsSheet101();
    void everyConfirmedJobTakesTheNextNumber();
    void answeringNoPrintsNothing();
    void openingAndClosingKeepsTheNumber_data();
    void openingAndClosingKeepsTheNumber();
    void bothPagesCarryTheSameProblems();
    void unreadableSheetNumberStartsAgainVisibly();
    void failedJobUsesNoNumber();
    void withoutAPrinterTheSheetsCanBeSaved_data();
    void withoutAPrinterTheSheetsCanBeSaved();
    void failedPdfUsesNoNumber();
    void failedAnswerSheetCanBeSaved();
    void unsavedSheetNumberIsReported();
    void troubleSheetForAPupil();
    void withoutPupilsSheetsAsEver();
    void pupilChoiceByTab();

private:
    // Replaces any dialog already open. Assigning to m_window destroys the previous one, so
    // earlier pointers returned by open() dangle after a second call.
    PracticeSheetDialog* open(const Platform& platform);
    // Opens on the default fake platform. The overload taking a Platform lets a test swap in a
    // failing settings store.
    PracticeSheetDialog* open() { return open(m_tp->platform()); }
    // Uses click() rather than a mouse event, so no hover state or position is involved.
    void printJob(PracticeSheetDialog* window)
    {
        control<PictureButton>(window, QStringLiteral("imgPrint"))->click();
    }
    void close(PracticeSheetDialog* window)
    {
        control<TextButton>(window, QStringLiteral("lblExit"))->click();
    }
    // "absent" is the fallback, so a missing key can be told apart from any stored number.
    QString storedSheetNo() const
    {
        return m_tp->settings->read(QStringLiteral("SheetNo"), QStringLiteral("absent"));
    }

    // Holds the fake settings, printers, message boxes, clock and record store pointer the dialog
    // talks to.
    std::unique_ptr<test::TestPlatform> m_tp;
    // Passed to the dialog by reference. Members are destroyed in reverse order, so m_window goes
    // first and never outlives this.
    RunState m_shared;
    std::unique_ptr<PracticeSheetDialog> m_window;
};

// Settings are loaded here, yet several tests write "SheetNo" after init and before open(). Those
// tests rely on the dialog reading the sheet number itself when it is built.
void TestPracticeSheetDialog::init()
{
    m_tp = std::make_unique<test::TestPlatform>();
    m_shared = RunState{};
    loadSettings(m_shared, *m_tp->settings);
}

void TestPracticeSheetDialog::cleanup()
{
    m_window.reset();
}

PracticeSheetDialog* TestPracticeSheetDialog::open(const Platform& platform)
{
    // No Qt parent, so the unique_ptr alone owns the dialog.
    m_window = std::make_unique<PracticeSheetDialog>(m_shared, platform, nullptr);
    m_window->show();
    return m_window.get();
}

// Checks the starting state: Addition chosen with the frame on its button, the practice-only
// option bold and checked, and the label texts and tooltips. It also checks what a screen reader
// is told for each control.
void TestPracticeSheetDialog::windowAsItOpens()
{
    PracticeSheetDialog* w = open();
    QCOMPARE(control<QLabel>(w, QStringLiteral("Label3"))->text(),
             QStringLiteral("Print Practice Sheets to printer"));
    QCOMPARE(control<QLabel>(w, QStringLiteral("lbl_2"))->text(),
             QStringLiteral("1. Select an Operation -"));
    QCOMPARE(control<QLabel>(w, QStringLiteral("lbl_3"))->text(),
             QStringLiteral("2. Select ONE option -"));
    QCOMPARE(control<QLabel>(w, QStringLiteral("lbl_4"))->text(),
             QStringLiteral("3. Click Printer icon below to begin printing -"));
    QVERIFY(control<QLabel>(w, QStringLiteral("lbl_1"))
                ->text()
                .startsWith(QStringLiteral("Prints each page with 35 math problems")));
    QVERIFY(control<QLabel>(w, QStringLiteral("lbl_5"))
                ->text()
                .endsWith(QStringLiteral("click on the Setup button from the main screen.")));
    QCOMPARE(control<QLabel>(w, QStringLiteral("lblInfo"))->text(),
             QStringLiteral(" Addition selected -") + kLineBreak + kOnlyPractice);
    QVERIFY(control<QLabel>(w, QStringLiteral("lblInfo"))->font().bold());
    QCOMPARE(control<TextButton>(w, QStringLiteral("lblExit"))->toolTip(),
             QStringLiteral(" Close "));

    auto* print0 = control<TextButton>(w, QStringLiteral("lblPrint_0"));
    auto* print1 = control<TextButton>(w, QStringLiteral("lblPrint_1"));
    QCOMPARE(print0->text(), kOnlyPractice);
    QCOMPARE(print1->text(), kWithAnswers);
    QVERIFY(print0->font().bold());
    QVERIFY(!print1->font().bold());
    // imgChk_2 and imgChk_3 are hidden pictures holding the unchecked and checked images that the
    // visible check buttons copy.
    QVERIFY(control<Picture>(w, QStringLiteral("imgChk_2"))->isHidden());
    QVERIFY(control<Picture>(w, QStringLiteral("imgChk_3"))->isHidden());
    QCOMPARE(control<QFrame>(w, QStringLiteral("shpSel"))->pos(),
             control<PictureButton>(w, QStringLiteral("imgOper_0"))->pos());

    // The tooltip for multiplication is checked with its spelling as the dialog shows it, while
    // the accessible name below uses the correct spelling.
    const QString tips[] = {QStringLiteral(" Addition "), QStringLiteral(" Subtraction "),
                            QStringLiteral(" Multipication "), QStringLiteral(" Division ")};
    const QString names[] = {QStringLiteral("Addition"), QStringLiteral("Subtraction"),
                             QStringLiteral("Multiplication"), QStringLiteral("Division")};
    for (int i = 0; i < 4; ++i) {
        auto* oper = control<PictureButton>(w, QStringLiteral("imgOper_%1").arg(i));
        QCOMPARE(oper->toolTip(), tips[i]);
        QVERIFY(!oper->icon().isNull());
        // Each operation button must report itself as a radio button, and only the one at index 0
        // is reported checked when the dialog opens.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(oper);
        QCOMPARE(reader->text(QAccessible::Name), names[i]);
        QCOMPARE(reader->role(), QAccessible::RadioButton);
        QCOMPARE(bool(reader->state().checked), i == 0);
    }
    auto* printButton = control<PictureButton>(w, QStringLiteral("imgPrint"));
    QCOMPARE(printButton->toolTip(), QStringLiteral(" Print practice Sheet "));
    QCOMPARE(QAccessible::queryAccessibleInterface(printButton)->text(QAccessible::Name),
             QStringLiteral("Print"));
    QAccessibleInterface* check0 = QAccessible::queryAccessibleInterface(
        control<PictureButton>(w, QStringLiteral("imgChk_0")));
    QCOMPARE(check0->text(QAccessible::Name), QStringLiteral("Practice sheet only"));
    QCOMPARE(check0->role(), QAccessible::RadioButton);
    QVERIFY(check0->state().checked);
    QAccessibleInterface* template3 =
        QAccessible::queryAccessibleInterface(control<Picture>(w, QStringLiteral("imgChk_3")));
    QCOMPARE(template3->role(), QAccessible::Graphic);
    QCOMPARE(template3->text(QAccessible::Name), QStringLiteral("checked"));
}

// Index 0 is left out, since Addition is already chosen when the dialog opens.
void TestPracticeSheetDialog::choosingAnOperationMovesTheFrame_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("info");
    QTest::newRow("subtraction") << 1 << " Subtraction selected -";
    QTest::newRow("multiplication, as its tool tip spells it") << 2 << " Multipication selected -";
    QTest::newRow("division") << 3 << " Division selected -";
}

// Clicking an operation must update the sheet's operation, move the shpSel frame onto that button
// and rewrite the first line of lblInfo. It must also leave exactly that one button checked.
void TestPracticeSheetDialog::choosingAnOperationMovesTheFrame()
{
    QFETCH(int, index);
    QFETCH(QString, info);
    PracticeSheetDialog* w = open();
    auto* oper = control<PictureButton>(w, QStringLiteral("imgOper_%1").arg(index));
    QTest::mouseClick(oper, Qt::LeftButton);
    QCOMPARE(w->sheet().operation, *operationAt(index));
    QCOMPARE(control<QFrame>(w, QStringLiteral("shpSel"))->pos(), oper->pos());
    QCOMPARE(control<QLabel>(w, QStringLiteral("lblInfo"))->text(),
             info + kLineBreak + kOnlyPractice);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(control<PictureButton>(w, QStringLiteral("imgOper_%1").arg(i))->isChecked(),
                 i == index);
    // Clicking the chosen one again keeps it chosen.
    QTest::mouseClick(oper, Qt::LeftButton);
    QVERIFY(oper->isChecked());
}

void TestPracticeSheetDialog::checkPictureActsLikeItsLabel_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("label") << "lblPrint_";
    QTest::newRow("check picture") << "imgChk_";
}

// Runs once clicking the text labels and once clicking the check pictures, and expects the same
// result either way.
void TestPracticeSheetDialog::checkPictureActsLikeItsLabel()
{
    QFETCH(QString, prefix);
    PracticeSheetDialog* w = open();
    // Cache keys of the two template pictures identify which image a check button shows, without
    // comparing pixels.
    const qint64 unchecked = control<Picture>(w, QStringLiteral("imgChk_2"))->picture().cacheKey();
    const qint64 checked = control<Picture>(w, QStringLiteral("imgChk_3"))->picture().cacheKey();
    auto* label0 = control<TextButton>(w, QStringLiteral("lblPrint_0"));
    auto* label1 = control<TextButton>(w, QStringLiteral("lblPrint_1"));
    auto* check0 = control<PictureButton>(w, QStringLiteral("imgChk_0"));
    auto* check1 = control<PictureButton>(w, QStringLiteral("imgChk_1"));
    QCOMPARE(check0->icon().cacheKey(), checked);
    QCOMPARE(check1->icon().cacheKey(), unchecked);

    // Chooses option 1, practice sheet with answer sheet, through whichever control the row names.
    QTest::mouseClick(control<QAbstractButton>(w, prefix + u'1'), Qt::LeftButton);
    QVERIFY(label1->font().bold());
    QVERIFY(!label0->font().bold());
    QCOMPARE(check1->icon().cacheKey(), checked);
    QCOMPARE(check0->icon().cacheKey(), unchecked);
    QVERIFY(check1->isChecked() && !check0->isChecked());
    QCOMPARE(control<QLabel>(w, QStringLiteral("lblInfo"))->text(),
             QStringLiteral(" Addition selected -") + kLineBreak + kWithAnswers);

    QTest::mouseClick(control<QAbstractButton>(w, prefix + u'0'), Qt::LeftButton);
    QCOMPARE(control<QLabel>(w, QStringLiteral("lblInfo"))->text(),
             QStringLiteral(" Addition selected -") + kLineBreak + kOnlyPractice);
    QVERIFY(label0->font().bold());
    QVERIFY(!label1->font().bold());
    QCOMPARE(check0->icon().cacheKey(), checked);
    QCOMPARE(check1->icon().cacheKey(), unchecked);
}

// The print button gains a single border while the pointer is over it and loses it once the
// pointer leaves.
void TestPracticeSheetDialog::printButtonShowsABorderUnderThePointer()
{
    PracticeSheetDialog* w = open();
    auto* button = control<PictureButton>(w, QStringLiteral("imgPrint"));
    QTest::mouseMove(button, button->rect().center());
    // QTRY_COMPARE waits, since the enter and leave events arrive through the event loop after
    // mouseMove.
    QTRY_COMPARE(button->border(), Border::Single);
    // A bare spot of the face, left of the print button.
    QTest::mouseMove(w, QPoint(button->x() / 2, button->y() + button->height() / 2));
    QTRY_COMPARE(button->border(), Border::None);
}

// With no number stored the first job is sheet 101, one past the starting value of 100. No answers
// are queued, and the test relies on the fake's default answer letting the job go ahead.
void TestPracticeSheetDialog::firstJobPrintsSheet101()
{
    PracticeSheetDialog* w = open();
    printJob(w);
    QCOMPARE(m_tp->messages.shown.size(), 1);
    const auto& asked = m_tp->messages.shown[0];
    // The question repeats lblInfo's two lines, then a blank line, then asks to continue.
    QCOMPARE(asked.text, QStringLiteral(" Addition selected -") + kLineBreak + kOnlyPractice +
                             kLineBreak + kLineBreak + QStringLiteral("Continue with Print job?"));
    QCOMPARE(asked.icon, MessageBoxes::Icon::Information);
    QCOMPARE(asked.buttons, MessageBoxes::Buttons::YesNo);
    QCOMPARE(asked.title, QStringLiteral("Quizzle"));

    QCOMPARE(m_tp->printers.documents.size(), size_t(1));
    const RecordedDocument& doc = m_tp->printers.documents[0];
    QVERIFY(doc.ended);
    // An empty pdfPath means the document went to a printer, not to a file.
    QVERIFY(doc.pdfPath.isEmpty());
    QCOMPARE(doc.title, QStringLiteral("Quizzle Practice Sheet No. 101"));
    QVERIFY2(footerOf(doc).contains(QStringLiteral("  -  Addition Practice Sheet No. 101  -  ")),
             qPrintable(footerOf(doc)));
    // A 35-problem page yields 105 texts in the problem rows.
    QCOMPARE(problemTexts(doc).size(), 35 * 3);

    // Printing alone stores nothing; the number reaches the settings only on close.
    QCOMPARE(storedSheetNo(), QStringLiteral("absent"));
    close(w);
    QVERIFY(!w->isVisible());
    QCOMPARE(storedSheetNo(), QStringLiteral("101"));
}

// Starting from a stored 250, two confirmed jobs print 251 and 252, and closing stores the last
// one used.
void TestPracticeSheetDialog::everyConfirmedJobTakesTheNextNumber()
{
    QVERIFY(m_tp->settings->write(QStringLiteral("SheetNo"), QStringLiteral("250")));
    PracticeSheetDialog* w = open();
    control<PictureButton>(w, QStringLiteral("imgOper_3"))->click();
    printJob(w);
    printJob(w);
    QCOMPARE(m_tp->printers.documents.size(), size_t(2));
    QVERIFY(footerOf(m_tp->printers.documents[0])
                .contains(QStringLiteral("Division Practice Sheet No. 251 ")));
    QVERIFY(footerOf(m_tp->printers.documents[1])
                .contains(QStringLiteral("Division Practice Sheet No. 252 ")));
    close(w);
    QCOMPARE(storedSheetNo(), QStringLiteral("252"));
}

// The queued No declines the first job only. The number stays at 250, so the next job takes 251.
void TestPracticeSheetDialog::answeringNoPrintsNothing()
{
    QVERIFY(m_tp->settings->write(QStringLiteral("SheetNo"), QStringLiteral("250")));
    m_tp->messages.answers = {MessageBoxes::Answer::No};
    PracticeSheetDialog* w = open();
    printJob(w);
    QCOMPARE(m_tp->messages.shown.size(), 1);
    QVERIFY(m_tp->printers.documents.empty());
    QCOMPARE(w->sheet().number, 250);
    printJob(w);
    QVERIFY(footerOf(m_tp->printers.documents.at(0)).contains(QStringLiteral("No. 251 ")));
}

// A null QString means nothing is written before opening. Closing then still stores 100, the
// starting value.
void TestPracticeSheetDialog::openingAndClosingKeepsTheNumber_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("afterwards");
    QTest::newRow("nothing stored yet") << QString() << "100";
    QTest::newRow("a number") << "4711"
                              << "4711";
}

void TestPracticeSheetDialog::openingAndClosingKeepsTheNumber()
{
    QFETCH(QString, stored);
    QFETCH(QString, afterwards);
    // isNull rather than isEmpty, so only the row built with QString() skips the write.
    if (!stored.isNull())
        QVERIFY(m_tp->settings->write(QStringLiteral("SheetNo"), stored));
    PracticeSheetDialog* w = open();
    // Escape must close the dialog just as the exit button does, and must ask nothing.
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(storedSheetNo(), afterwards);
    QVERIFY(m_tp->messages.shown.isEmpty());
}

// Choosing the two-page option prints two documents under one sheet number, with identical footers
// and problem rows. The pages differ only in their headers and titles.
void TestPracticeSheetDialog::bothPagesCarryTheSameProblems()
{
    PracticeSheetDialog* w = open();
    control<PictureButton>(w, QStringLiteral("imgOper_2"))->click();
    control<TextButton>(w, QStringLiteral("lblPrint_1"))->click();
    printJob(w);
    QCOMPARE(m_tp->messages.shown.at(0).text,
             QStringLiteral(" Multipication selected -") + kLineBreak + kWithAnswers + kLineBreak +
                 kLineBreak + QStringLiteral("Continue with Print job?"));
    QCOMPARE(m_tp->printers.documents.size(), size_t(2));
    const RecordedDocument& practice = m_tp->printers.documents[0];
    const RecordedDocument& answers = m_tp->printers.documents[1];
    QVERIFY(practice.ended && answers.ended);
    QCOMPARE(answers.title, QStringLiteral("Quizzle Answer Sheet No. 101"));
    QCOMPARE(footerOf(practice), footerOf(answers));
    QVERIFY(footerOf(practice).contains(QStringLiteral("Multiplication Practice Sheet No. 101 ")));
    QCOMPARE(problemTexts(practice), problemTexts(answers));
    QCOMPARE(problemTexts(practice).size(), 35 * 3);
    // The practice page begins with its "Name:" field, while the answer page begins with a title
    // ending "Answer Sheet".
    QCOMPARE(practice.steps.at(0).text, QStringLiteral("Name:"));
    QVERIFY(answers.steps.at(0).text.endsWith(QStringLiteral("Answer Sheet")));
    close(w);
    QCOMPARE(storedSheetNo(), QStringLiteral("101"));
}

// A stored value that is not a number is reported as soon as the dialog opens. Numbering then
// restarts, so the first job prints 101.
void TestPracticeSheetDialog::unreadableSheetNumberStartsAgainVisibly()
{
    QVERIFY(m_tp->settings->write(QStringLiteral("SheetNo"), QStringLiteral("one hundred")));
    PracticeSheetDialog* w = open();
    QCOMPARE(m_tp->messages.shown.size(), 1);
    QVERIFY(m_tp->messages.shown[0].text.contains(QStringLiteral("starts again with sheet 101")));
    printJob(w);
    QVERIFY(footerOf(m_tp->printers.documents.at(0)).contains(QStringLiteral("No. 101 ")));
    close(w);
    QCOMPARE(storedSheetNo(), QStringLiteral("101"));
}

// A failed print job shows a warning naming the fake's failure text, and the sheet number stays at
// 100.
void TestPracticeSheetDialog::failedJobUsesNoNumber()
{
    m_tp->printers.failJobs = true;
    PracticeSheetDialog* w = open();
    printJob(w);
    QCOMPARE(m_tp->messages.shown.size(), 2);
    const auto& told = m_tp->messages.shown[1];
    QCOMPARE(told.icon, MessageBoxes::Icon::Warning);
    QVERIFY(told.text.startsWith(QStringLiteral("The practice sheet could not be printed.")));
    QVERIFY(told.text.contains(m_tp->printers.failText));
    QVERIFY(told.text.contains(QStringLiteral("No sheet number was used up")));
    QCOMPARE(w->sheet().number, 100);

    m_tp->printers.failJobs = false;
    printJob(w);
    // The failed attempt is still recorded as documents[0], so the successful retry is at index 1
    // and takes 101.
    QVERIFY(footerOf(m_tp->printers.documents.at(1)).contains(QStringLiteral("No. 101 ")));
    close(w);
    QCOMPARE(storedSheetNo(), QStringLiteral("101"));
}

// Rows cover a name without a suffix, which gains ".pdf", and a name already ending in ".pdf",
// which is kept as is. They also cover declining the offer, and accepting it but cancelling the
// file dialog with an empty name. In the last two nothing is written and 100 stays stored.
void TestPracticeSheetDialog::withoutAPrinterTheSheetsCanBeSaved_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("pdfPath");
    QTest::addColumn<QString>("stored");
    QTest::newRow("saved") << true << "/tmp/sheets/week 3"
                           << "/tmp/sheets/week 3.pdf"
                           << "101";
    QTest::newRow("saved with its suffix") << true << "/tmp/sheets/week3.pdf"
                                           << "/tmp/sheets/week3.pdf"
                                           << "101";
    QTest::newRow("offer declined") << false << QString() << QString() << "100";
    QTest::newRow("file dialog cancelled") << true << QString() << QString() << "100";
}

void TestPracticeSheetDialog::withoutAPrinterTheSheetsCanBeSaved()
{
    QFETCH(bool, save);
    QFETCH(QString, fileName);
    QFETCH(QString, pdfPath);
    QFETCH(QString, stored);
    m_tp->printers.hasPrinter = false;
    // The first answer confirms the print job; the second answers the offer to save as PDF.
    m_tp->messages.answers = {MessageBoxes::Answer::Yes,
                              save ? MessageBoxes::Answer::Yes : MessageBoxes::Answer::No};
    m_tp->messages.fileNameAnswer = fileName;
    PracticeSheetDialog* w = open();
    printJob(w);
    QCOMPARE(m_tp->messages.shown.size(), 2);
    QCOMPARE(m_tp->messages.shown[1].text,
             QStringLiteral("No printer is set up on this computer.\n\nSave the sheets as PDF "
                            "files instead?"));
    QCOMPARE(m_tp->messages.shown[1].icon, MessageBoxes::Icon::Question);
    // The file dialog is opened only when the offer was accepted, and once with this caption.
    if (save)
        QCOMPARE(m_tp->messages.fileNameCaptions,
                 QStringList{QStringLiteral("Save the practice sheet as PDF")});
    else
        QVERIFY(m_tp->messages.fileNameCaptions.isEmpty());
    if (pdfPath.isEmpty()) {
        QVERIFY(m_tp->printers.documents.empty());
    } else {
        QCOMPARE(m_tp->printers.documents.size(), size_t(1));
        QCOMPARE(m_tp->printers.documents[0].pdfPath, pdfPath);
        QVERIFY(m_tp->printers.documents[0].ended);
    }
    close(w);
    QCOMPARE(storedSheetNo(), stored);
}

// With no printer and a failing PDF write, three messages are shown: the confirmation, the save
// offer and the failure report. No number is used up.
void TestPracticeSheetDialog::failedPdfUsesNoNumber()
{
    m_tp->printers.hasPrinter = false;
    m_tp->printers.failJobs = true;
    m_tp->printers.failText = QStringLiteral("The folder is read-only.");
    m_tp->messages.fileNameAnswer = QStringLiteral("/tmp/sheets/week 3.pdf");
    PracticeSheetDialog* w = open();
    printJob(w);
    QCOMPARE(m_tp->messages.shown.size(), 3);
    QCOMPARE(m_tp->messages.shown[2].text,
             QStringLiteral("The practice sheet could not be saved.\n\nThe folder is read-only."
                            "\n\nNo sheet number was used up."));
    close(w);
    QCOMPARE(storedSheetNo(), QStringLiteral("100"));
}

// failDocument 1 makes only the second document, the answer sheet, fail. The practice page prints,
// so 101 is used. The user is offered the answer sheet as a PDF.
void TestPracticeSheetDialog::failedAnswerSheetCanBeSaved()
{
    m_tp->printers.failDocument = 1;
    m_tp->printers.failText = QStringLiteral("The printer jammed.");
    m_tp->messages.answers = {MessageBoxes::Answer::Yes, MessageBoxes::Answer::Yes};
    m_tp->messages.fileNameAnswer = QStringLiteral("/tmp/answers.pdf");
    PracticeSheetDialog* w = open();
    control<TextButton>(w, QStringLiteral("lblPrint_1"))->click();
    printJob(w);

    QCOMPARE(m_tp->messages.shown.size(), 2);
    const auto& offer = m_tp->messages.shown[1];
    QVERIFY(offer.text.startsWith(
        QStringLiteral("Practice Sheet No. 101 was printed, but its answer sheet could not be.")));
    QVERIFY(offer.text.contains(QStringLiteral("The printer jammed.")));
    QCOMPARE(offer.buttons, MessageBoxes::Buttons::YesNo);
    QCOMPARE(m_tp->messages.fileNameCaptions,
             QStringList{QStringLiteral("Save the answer sheet as PDF")});
    // The three documents are the printed practice page, the failed answer sheet, and the answer
    // sheet saved to the chosen file.
    QCOMPARE(m_tp->printers.documents.size(), size_t(3));
    const RecordedDocument& saved = m_tp->printers.documents[2];
    QCOMPARE(saved.pdfPath, QStringLiteral("/tmp/answers.pdf"));
    QCOMPARE(saved.title, QStringLiteral("Quizzle Answer Sheet No. 101"));
    QVERIFY(saved.ended);
    // The saved answer sheet must carry the same problems as the practice page that was printed.
    QCOMPARE(problemTexts(saved), problemTexts(m_tp->printers.documents[0]));
    close(w);
    QCOMPARE(storedSheetNo(), QStringLiteral("101"));
}

// The FailingStore wraps the real settings and refuses writes to "SheetNo".
void TestPracticeSheetDialog::unsavedSheetNumberIsReported()
{
    test::FailingStore store(*m_tp->settings, {QStringLiteral("SheetNo")});
    const Platform failing = m_tp->platform(&store);
    PracticeSheetDialog* w = open(failing);
    // Closing without a job prints nothing, so failing to store the number must not be reported.
    close(w);
    QVERIFY2(m_tp->messages.shown.isEmpty(), "nothing printed, nothing lost");

    w = open(failing);
    printJob(w);
    close(w);
    // The confirmation plus one warning that number 101 could not be saved.
    QCOMPARE(m_tp->messages.shown.size(), 2);
    QCOMPARE(m_tp->messages.shown[1].icon, MessageBoxes::Icon::Warning);
    QVERIFY(m_tp->messages.shown[1].text.contains(QStringLiteral("(101) could not be saved")));
}

// Builds a record store with two pupils and checks the pupil list, the trouble option and the name
// in the header. It also checks that a trouble sheet starts with the pupil's most missed facts.
void TestPracticeSheetDialog::troubleSheetForAPupil()
{
    RecordStore store(m_tp->recordFolder());
    QCOMPARE(store.open(), RecordStore::Problem::None);
    const qint64 anna = store.addPupil(QStringLiteral("Anna"), false);
    const qint64 ben = store.addPupil(QStringLiteral("Ben"), false);
    // Anna misses 21 multiplication facts of the sheet's range, 12 x 3 twice, and 3 x 12 the
    // smaller number first, as the drill may show it; Ben is the pupil practising now.
    QVERIFY(store.choosePupil(anna, 1));
    const QDate today = m_tp->clock.today();
    int missed = 0;
    // Left runs down from 12 and right from 3 up to left, stopping after 20 facts. That gives 12 x
    // 3 to 12 x 12 (10 facts), 11 x 3 to 11 x 11 (9 more), then 10 x 3.
    for (int left = 12; missed < 20; --left) {
        for (int right = 3; right <= left && missed < 20; ++right, ++missed)
            miss(store, Operation::Multiplication, left, right, today);
    }
    // A second miss of 12 x 3 makes it the most missed. 3 x 12 adds a 21st distinct fact, since
    // the tests expect order to matter.
    miss(store, Operation::Multiplication, 12, 3, today);
    miss(store, Operation::Multiplication, 3, 12, today);
    QVERIFY(store.choosePupil(ben, 2));
    miss(store, Operation::Multiplication, 5, 4, today);
    m_tp->record = &store;

    PracticeSheetDialog* w = open();
    auto* pupil = control<QComboBox>(w, QStringLiteral("cboPupil"));
    auto* trouble = control<QCheckBox>(w, QStringLiteral("chkTrouble"));
    // "No name" first, then the two pupils. Ben is preselected, being the pupil chosen last in the
    // store.
    QCOMPARE(pupil->count(), 3);
    QCOMPARE(pupil->itemText(0), QStringLiteral("No name"));
    QCOMPARE(pupil->currentText(), QStringLiteral("Ben"));
    QVERIFY(pupil->isEnabled());
    QVERIFY(trouble->isEnabled());
    QVERIFY(!trouble->isChecked());

    // An ordinary sheet printed while Ben practises carries his name.
    control<PictureButton>(w, QStringLiteral("imgOper_2"))->click();
    printJob(w);
    QCOMPARE(m_tp->printers.documents.size(), size_t(1));
    QVERIFY(headerOf(m_tp->printers.documents[0]).contains(QStringLiteral("Ben")));

    // Anna's trouble facts, most missed first, then problems drawn as for any sheet.
    pupil->setCurrentIndex(pupil->findText(QStringLiteral("Anna")));
    trouble->click();
    QVERIFY(trouble->isChecked());
    control<TextButton>(w, QStringLiteral("lblPrint_1"))->click();
    printJob(w);
    QCOMPARE(m_tp->printers.documents.size(), size_t(3));
    // The expected trouble facts are worked out apart from the dialog, from Anna's record and the
    // run's ranges. The sheet's first records must match them in order.
    const QList<Fact> facts =
        troubleFacts(store.read(anna), Operation::Multiplication, m_shared.ranges);
    QCOMPARE(facts.size(), 21);
    QCOMPARE(facts.first(), (Fact{Operation::Multiplication, 12, 3}));
    QVERIFY(facts.contains(Fact{Operation::Multiplication, 3, 12}));
    const auto& records = w->sheet().records;
    for (int i = 0; i < facts.size(); ++i) {
        const Fact& f = facts.at(i);
        QCOMPARE(records.at(i), sheetRecord(f.first, f.second, f.first * f.second));
    }
    // The ordinary sheet for Ben used 101, so the trouble sheet is 102.
    QCOMPARE(w->sheet().number, 102);
    const RecordedDocument& practice = m_tp->printers.documents[1];
    const RecordedDocument& answers = m_tp->printers.documents[2];
    QVERIFY(headerOf(practice).contains(QStringLiteral("Anna")));
    QCOMPARE(headerOf(answers), QStringList{QStringLiteral("Quizzle™  -  Answer Sheet  -  Anna")});
    QVERIFY(footerOf(practice).contains(QStringLiteral("Multiplication Practice Sheet No. 102")));
    QCOMPARE(footerOf(answers), footerOf(practice));
    // The first grid text is the left number of 12 x 3, the most missed fact, right aligned.
    QCOMPARE(problemTexts(practice).first(), QStringLiteral("   12"));

    // No name: nobody's record, and a sheet as ever.
    pupil->setCurrentIndex(0);
    QVERIFY(!trouble->isEnabled());
    QVERIFY(!trouble->isChecked());
    control<TextButton>(w, QStringLiteral("lblPrint_0"))->click();
    printJob(w);
    QCOMPARE(
        headerOf(m_tp->printers.documents[3]),
        (QStringList{QStringLiteral("Name:"), QStringLiteral("Room:"), QStringLiteral("Date:")}));
}

// Until pupils are added the sheets print as they always have, and the trouble facts are
// the computer's user's.
void TestPracticeSheetDialog::withoutPupilsSheetsAsEver()
{
    RecordStore store(m_tp->recordFolder());
    QCOMPARE(store.open(), RecordStore::Problem::None);
    miss(store, Operation::Addition, 9, 6, m_tp->clock.today());
    test::TestPlatform plain;
    RunState plainRun = m_shared;
    // Built on the stack and never shown; only its printed documents are used.
    PracticeSheetDialog without(plainRun, plain.platform(), nullptr);
    control<TextButton>(&without, QStringLiteral("lblPrint_1"))->click();
    printJob(&without);

    m_tp->record = &store;
    PracticeSheetDialog* w = open();
    auto* pupil = control<QComboBox>(w, QStringLiteral("cboPupil"));
    auto* trouble = control<QCheckBox>(w, QStringLiteral("chkTrouble"));
    // With no pupils the list holds only "No name" and is disabled. The trouble option still works
    // from the attempts stored without a pupil.
    QCOMPARE(pupil->count(), 1);
    QVERIFY(!pupil->isEnabled());
    QVERIFY(trouble->isEnabled());
    control<TextButton>(w, QStringLiteral("lblPrint_1"))->click();
    printJob(w);
    QCOMPARE(m_tp->printers.documents.size(), size_t(2));
    for (int page = 0; page < 2; ++page)
        QCOMPARE(textsOf(m_tp->printers.documents[page]), textsOf(plain.printers.documents[page]));

    trouble->click();
    printJob(w);
    // The one missed fact, 9 + 6, comes first as "9,6,15".
    QCOMPARE(w->sheet().records.at(0), QStringLiteral("9,6,15"));
    QCOMPARE(
        headerOf(m_tp->printers.documents[2]),
        (QStringList{QStringLiteral("Name:"), QStringLiteral("Room:"), QStringLiteral("Date:")}));
}

// The pupil and the trouble facts come between the print options and the printer.
void TestPracticeSheetDialog::pupilChoiceByTab()
{
    RecordStore store(m_tp->recordFolder());
    QCOMPARE(store.open(), RecordStore::Problem::None);
    QVERIFY(store.choosePupil(store.addPupil(QStringLiteral("Anna"), false), 1));
    m_tp->record = &store;
    PracticeSheetDialog* w = open();
    QVERIFY(QTest::qWaitForWindowActive(w));
    control(w, QStringLiteral("imgChk_0"))->setFocus();
    QStringList reached;
    // Three Tabs from the first option's check picture are expected to reach the pupil list, the
    // trouble box and the print button, in that order.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList{QStringLiteral("cboPupil"), QStringLiteral("chkTrouble"),
                                   QStringLiteral("imgPrint")}));
    // Whoever is chosen, the check box tells a screen reader what it does.
    QCOMPARE(QAccessible::queryAccessibleInterface(control(w, QStringLiteral("chkTrouble")))
                 ->text(QAccessible::Name),
             QStringLiteral("From the pupil's trouble facts"));
}

// Creates the application the widgets need and runs every test slot in the class.
QTEST_MAIN(TestPracticeSheetDialog)
#include "test_practicesheetdialog.moc"
