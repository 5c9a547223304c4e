/*
 * Tests the progress-report dialog against a fake platform (TestPlatform) that records message
 * boxes, file-name prompts and print jobs. Each test queues answers, clicks the print button and
 * checks what was asked and what was printed. A Fixture builds a RunState with run(), whose log
 * holds generated attempts, and opens a ReportDialog on it; some tests build their own dialog on
 * the same state. Expected text comes from composeReport on that state and the fake clock's date,
 * so most checks follow the composer rather than fixed strings. The print tests cover a declined
 * print, a missing printer with a PDF offer, a failing job, and the real Qt print service writing
 * a many-page PDF.
 */
#include "core/attemptlog.h"
#include "windows/reportdialog.h"

#include "core/reporttext.h"
#include "core/runstate.h"
#include "core/scoring.h"
#include "platform/qtprinter.h"
#include "support/control.h"
#include "support/printcheck.h"
#include "support/reportrun.h"
#include "support/testplatform.h"
#include "windows/widgets.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using namespace quizzle;
using test::control;
using Answer = MessageBoxes::Answer;
using Icon = MessageBoxes::Icon;
using Buttons = MessageBoxes::Buttons;

namespace {

// The confirmation printQuestion expects word for word as the first box of a print click.
const QString kQuestion = QStringLiteral("This will print a hard copy of the Progress Report to "
                                         "the printer. Do you wish to continue?");
const QString kTitle = QStringLiteral("Print Report");

// A run with `count` finished attempts, every third one wrong, and the report's totals.
RunState run(int count, const Tallies& totals)
{
    // The totals passed in are used as given and need not match `count`; the large test passes
    // totals that differ from its 3000 logged attempts.
    RunState m = test::reportRun(totals, QStringLiteral("12.5"));
    for (int i = 1; i <= count; ++i) {
        // Every third attempt is wrong, so with the default five, attempts 1, 2, 4 and 5 are right
        // and 3 is wrong.
        const bool right = i % 3 != 0;
        // Attempt i asks i + 1: a right answer records i + 1 and a wrong one records i, so attempt
        // 3 records "3".
        m.log.append({i, Operation::Addition, 1, QString::number(right ? i + 1 : i),
                      right ? Outcome::Correct : Outcome::Wrong});
    }
    return m;
}

// Mirrors run()'s rule to build the expected report line for attempt i; for example, i = 3 gives
// "3.  3 + 1 = 3" followed by the Wrong outcome text. Keep the two functions in step.
QString attemptLine(int i)
{
    const bool right = i % 3 != 0;
    return QStringLiteral("%1.  %1 + 1 = %2").arg(i).arg(right ? i + 1 : i) +
           outcomeText(right ? Outcome::Correct : Outcome::Wrong);
}

// Members are built in declaration order and torn down in reverse, so tp and shared exist before
// the window and outlive it.
struct Fixture
{
    // Five attempts by default: four right, one wrong, and the fifth problem on show.
    explicit Fixture(int attempts = 5, const Tallies& totals = {5, 4, 1})
        : shared(run(attempts, totals))
    {
        // The window is made in the body, after tp and shared are fully built, so it gets a live
        // platform and state.
        window = std::make_unique<ReportDialog>(shared, tp.platform(), nullptr);
    }
    QPlainTextEdit* box() const
    {
        // Looks the box up by object name on each call instead of caching a pointer.
        return control<QPlainTextEdit>(window.get(), QStringLiteral("txtReport"));
    }
    PictureButton* print() const
    {
        return control<PictureButton>(window.get(), QStringLiteral("imgPrint"));
    }

    test::TestPlatform tp;
    RunState shared;
    std::unique_ptr<ReportDialog> window;
};

} // namespace

class TestReportDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showsTheComposedReport();
    void boxIsReadOnlyCourierWithItsOwnCopyMenu();
    void controlsAndScreenReaderNames();
    void printQuestion_data();
    void printQuestion();
    void noPrinterOffersPdf_data();
    void noPrinterOffersPdf();
    void failingJobTellsWhyAndKeepsTheWindow();
    void thousandsOfAttemptsPrintWholeOnManyPages();
    void printButtonHighlightsUnderThePointer();
    void loadingChangesNoSharedState();
};

void TestReportDialog::showsTheComposedReport()
{
    // Three attempts make the third, the wrong one, start a row of its own.
    Fixture f(3, {3, 2, 1});
    // The clock is set after the fixture's window already exists, so the test builds a second
    // dialog that reads the new date.
    f.tp.clock.setDate(QDate(2026, 12, 5));
    ReportDialog window(f.shared, f.tp.platform(), nullptr);
    const QString text =
        window.findChild<QPlainTextEdit*>(QStringLiteral("txtReport"))->toPlainText();
    // The box shows the report's CR LF line ends as plain line breaks.
    QString expected = composeReport(f.shared, QDate(2026, 12, 5), QLocale::c());
    // The composed report ends lines with CR LF, while the box holds plain breaks, so the expected
    // text is converted before comparing.
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(text, expected);
    // A fixed anchor that does not depend on composeReport: the heading, a double tab, the date
    // and a blank line.
    QVERIFY(text.startsWith(QStringLiteral("Quizzle\u2122 Progress Report\t\tDec 05 2026\n\n")));
    // Attempts sit two to a row, joined by two tabs; the odd third attempt leaves its row ending
    // in tabs.
    QVERIFY(text.endsWith(QStringLiteral("1.  1 + 1 = 2 - Correct\t\t2.  2 + 1 = 3 - Correct\n"
                                         "3.  3 + 1 = 3 - Wrong\t\t")));
}

void TestReportDialog::boxIsReadOnlyCourierWithItsOwnCopyMenu()
{
    Fixture f;
    QPlainTextEdit* box = f.box();
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->toolTip(), QStringLiteral(" Right click for Options "));
    QCOMPARE(box->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(box->font().pointSizeF(), 8.25);
    // The face that stands in for Courier New keeps its fixed pitch.
    QVERIFY(QFontInfo(box->font()).fixedPitch());
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Typing changes nothing.
    const QString before = box->toPlainText();
    box->setFocus();
    // Typed letters and a Backspace must leave the text exactly as it was.
    QTest::keyClicks(box, QStringLiteral("xyz"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->toPlainText(), before);

    // The menu returned by createStandardContextMenu belongs to the caller, so the unique_ptr
    // deletes it.
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList actions;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            actions << action->text().remove(u'&').section(u'\t', 0, 0);
    }
    QVERIFY2(actions.contains(QStringLiteral("Copy")), qPrintable(actions.join(u',')));
    QVERIFY2(actions.contains(QStringLiteral("Select All")), qPrintable(actions.join(u',')));
    // A read-only box must offer neither Paste nor Cut.
    QVERIFY(!actions.contains(QStringLiteral("Paste")));
    QVERIFY(!actions.contains(QStringLiteral("Cut")));

    // Select all and copy put the whole report on the clipboard.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), before);
}

void TestReportDialog::controlsAndScreenReaderNames()
{
    Fixture f;
    auto* label3 = control<QLabel>(f.window.get(), QStringLiteral("Label3"));
    QCOMPARE(label3->text(), QStringLiteral("-- Progress Report --"));
    QCOMPARE(label3->font().pointSizeF(), 9.75);
    QVERIFY(label3->font().bold());
    auto* lblConfig = control<QLabel>(f.window.get(), QStringLiteral("lblConfig"));
    QCOMPARE(lblConfig->text(), QStringLiteral("Right-click Report window for clipboard options"));
    QCOMPARE(lblConfig->font().pointSizeF(), 8.25);
    QVERIFY(lblConfig->font().bold());
    auto* exit = control<TextButton>(f.window.get(), QStringLiteral("lblExit"));
    QCOMPARE(exit->text(), QStringLiteral("X"));
    QCOMPARE(exit->toolTip(), QStringLiteral(" Close "));

    PictureButton* print = f.print();
    QCOMPARE(print->toolTip(), QStringLiteral(" Print Report "));
    QVERIFY(!print->icon().isNull());
    // Tab focus only, so a mouse click does not move focus to the button.
    QCOMPARE(print->focusPolicy(), Qt::TabFocus);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(print);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Print"));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(f.box());
    QVERIFY(box);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Progress report"));
    // The text itself reaches the screen reader, from the first line on.
    QVERIFY(box->textInterface());
    // Reads the first 24 characters through the accessible text interface.
    QVERIFY(box->textInterface()->text(0, 24).startsWith(QStringLiteral("Quizzle")));
}

void TestReportDialog::printQuestion_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("No prints nothing") << Answer::No;
    QTest::newRow("Yes prints the report") << Answer::Yes;
}

void TestReportDialog::printQuestion()
{
    QFETCH(Answer, answer);
    Fixture f;
    f.window->show();
    // The single queued answer goes to the confirmation box.
    f.tp.messages.answers = {answer};
    f.print()->click();

    QCOMPARE(f.tp.messages.shown.size(), 1);
    const auto& asked = f.tp.messages.shown.first();
    QCOMPARE(asked.text, kQuestion);
    QCOMPARE(asked.icon, Icon::Question);
    QCOMPARE(asked.buttons, Buttons::YesNo);
    QCOMPARE(asked.title, kTitle);
    // The window stays open whichever answer is given.
    QVERIFY(f.window->isVisible());
    if (answer == Answer::No) {
        QVERIFY(f.tp.printers.documents.empty());
        return;
    }
    QCOMPARE(f.tp.printers.documents.size(), size_t(1));
    const test::RecordedDocument& doc = f.tp.printers.documents.front();
    QVERIFY(doc.ended);
    // An empty PDF path means the job went to a printer, not to a file.
    QVERIFY(doc.pdfPath.isEmpty());
    QCOMPARE(doc.title, ReportDialog::kJobTitle);
    // One item, the whole text with its own CR LF line ends, in the printer's own font.
    QCOMPARE(doc.steps.size(), 1);
    QCOMPARE(doc.steps[0].kind, test::PrintStep::Text);
    // Unlike the box, the printed text keeps composeReport's CR LF line ends unchanged.
    QCOMPARE(doc.steps[0].text, composeReport(f.shared, f.tp.clock.today()));
    QCOMPARE(doc.steps[0].fontName, QStringLiteral("Courier New"));
    // Prints at 10 points, while the box shows 8.25.
    QCOMPARE(doc.steps[0].fontSize, 10.0);
}

void TestReportDialog::noPrinterOffersPdf_data()
{
    // The first answer meets the confirmation and the second meets the PDF offer. fileName is what
    // the file dialog returns, with empty meaning cancelled. savedAs is the expected file, with
    // empty meaning nothing is written.
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("savedAs");
    QTest::newRow("declined") << QList<Answer>{Answer::Yes, Answer::No} << QString() << QString();
    QTest::newRow("file dialog cancelled")
        << QList<Answer>{Answer::Yes, Answer::Yes} << QString() << QString();
    QTest::newRow("saved") << QList<Answer>{Answer::Yes, Answer::Yes}
                           << QStringLiteral("/tmp/report.pdf")
                           << QStringLiteral("/tmp/report.pdf");
    // A name without a suffix is saved with ".pdf" appended.
    QTest::newRow("suffix added") << QList<Answer>{Answer::Yes, Answer::Yes}
                                  << QStringLiteral("/tmp/report")
                                  << QStringLiteral("/tmp/report.pdf");
}

void TestReportDialog::noPrinterOffersPdf()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(QString, fileName);
    QFETCH(QString, savedAs);
    Fixture f;
    f.window->show();
    // The printer is removed before the click, so the no-printer branch runs.
    f.tp.printers.hasPrinter = false;
    f.tp.messages.answers = answers;
    f.tp.messages.fileNameAnswer = fileName;
    f.print()->click();

    const auto& shown = f.tp.messages.shown;
    // shown[0] is the confirmation and shown[1] is the no-printer offer.
    QVERIFY(shown.size() >= 2);
    QCOMPARE(shown[1].title, kTitle);
    QCOMPARE(shown[1].buttons, Buttons::YesNo);
    QVERIFY2(shown[1].text.contains(QStringLiteral("No default printer")),
             qPrintable(shown[1].text));
    QVERIFY(shown[1].text.contains(QStringLiteral("PDF")));
    // The file dialog is only opened when the PDF offer is accepted.
    QCOMPARE(f.tp.messages.fileNameCaptions.size(), answers[1] == Answer::Yes ? 1 : 0);
    if (savedAs.isEmpty()) {
        // Nothing saved means no third, informational box.
        QCOMPARE(shown.size(), 2);
        QVERIFY(f.tp.printers.documents.empty());
    } else {
        QCOMPARE(f.tp.printers.documents.size(), size_t(1));
        const test::RecordedDocument& doc = f.tp.printers.documents.front();
        QCOMPARE(doc.pdfPath, savedAs);
        QVERIFY(doc.ended);
        QCOMPARE(doc.steps.size(), 1);
        QCOMPARE(doc.steps[0].text, composeReport(f.shared, f.tp.clock.today()));
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[2].icon, Icon::Information);
        // The closing notice names the path actually written, suffix included.
        QVERIFY(shown[2].text.contains(savedAs));
    }

    // The window goes on working: once a printer is there, the report prints.
    QVERIFY(f.window->isVisible());
    // Old documents are cleared so the follow-up count starts from zero.
    f.tp.printers.documents.clear();
    f.tp.printers.hasPrinter = true;
    f.tp.messages.answers = {Answer::Yes};
    f.print()->click();
    QCOMPARE(f.tp.printers.documents.size(), size_t(1));
    QVERIFY(f.tp.printers.documents.front().ended);
}

void TestReportDialog::failingJobTellsWhyAndKeepsTheWindow()
{
    Fixture f;
    f.window->show();
    f.tp.printers.failJobs = true;
    f.tp.printers.failText = QStringLiteral("The printer \"Office\" is stopped.");
    f.tp.messages.answers = {Answer::Yes};
    f.print()->click();

    const auto& shown = f.tp.messages.shown;
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1].icon, Icon::Warning);
    QCOMPARE(shown[1].buttons, Buttons::Ok);
    QCOMPARE(shown[1].title, kTitle);
    // A fixed lead line, a blank line, then the print service's own failure text, passed on
    // verbatim.
    QCOMPARE(shown[1].text, QStringLiteral("The Progress Report could not be printed.\n\n"
                                           "The printer \"Office\" is stopped."));
    QVERIFY(f.window->isVisible());
    // After the failure the box still holds the whole report, measured after the CR LF conversion.
    QCOMPARE(f.box()->toPlainText().size(),
             composeReport(f.shared, f.tp.clock.today())
                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                 .size());

    // Once the printer is back the same report goes out.
    f.tp.printers.failJobs = false;
    f.tp.messages.answers = {Answer::Yes};
    f.print()->click();
    // The count is two because the failed job also left a recorded document.
    QCOMPARE(f.tp.printers.documents.size(), size_t(2));
    QVERIFY(f.tp.printers.documents.back().ended);
    QCOMPARE(f.tp.printers.documents.back().steps[0].text,
             composeReport(f.shared, f.tp.clock.today()));
}

// The real printer on a PDF file: with no print server answering this test, the report
// goes through the PDF offer.
void TestReportDialog::thousandsOfAttemptsPrintWholeOnManyPages()
{
    const int count = 3000;
    Fixture f(count, {2001, 2000, 1000});
    QtPrintService printers;
    // The test depends on there being no default printer, so the job goes through the PDF offer.
    QVERIFY(!printers.hasDefaultPrinter());
    // The second argument puts the real print service in place of the fake one.
    ReportDialog window(f.shared, f.tp.platform(nullptr, &printers), nullptr);
    window.show();
    const QString path = f.tp.m_dir.filePath(QStringLiteral("long report.pdf"));
    // Yes to the confirmation and Yes to the PDF offer.
    f.tp.messages.answers = {Answer::Yes, Answer::Yes};
    f.tp.messages.fileNameAnswer = path;
    window.findChild<PictureButton*>(QStringLiteral("imgPrint"))->click();
    // Confirmation, PDF offer and the saved notice make three boxes.
    QCOMPARE(f.tp.messages.shown.size(), 3);
    QCOMPARE(f.tp.messages.shown[2].icon, Icon::Information);

    QList<test::PdfPage> pages;
    QString error;
    const QList<test::PdfWord> words = test::pdfWords(path, &pages, &error);
    QVERIFY2(!words.isEmpty(), qPrintable(error));
    // Two attempts to a row at about 70 rows a page.
    QVERIFY2(pages.size() >= count / 2 / 80, qPrintable(QString::number(pages.size())));
    for (const test::PdfWord& w : words) {
        // No word may run past its page's edges, with half a point of slack.
        QVERIFY2(w.yMax <= pages[w.page].height + 0.5, qPrintable(w.text));
        QVERIFY2(w.xMax <= pages[w.page].width + 0.5, qPrintable(w.text));
    }
    // Every attempt, in order, once.
    // pdftotext gives blanks as they fall on the page: compare words, not spacing.
    const QString text = test::pdfText(path, &error).simplified();
    QVERIFY2(text.contains(QStringLiteral("Total Attempts = 3000")), qPrintable(error));
    QVERIFY(text.contains(QStringLiteral("Dec 05 2026")));
    // Each search starts one character past the previous hit, so any line found out of order fails
    // the test.
    qsizetype from = 0;
    for (int i = 1; i <= count; ++i) {
        // Both sides are simplified, so only the words and their order are compared.
        const qsizetype at = text.indexOf(attemptLine(i).simplified(), from);
        QVERIFY2(at >= 0, qPrintable(attemptLine(i)));
        from = at + 1;
    }
    QVERIFY(window.isVisible());
}

void TestReportDialog::printButtonHighlightsUnderThePointer()
{
    Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    PictureButton* print = f.print();
    auto* exit = control<TextButton>(f.window.get(), QStringLiteral("lblExit"));
    // No border until the pointer arrives.
    QCOMPARE(print->border(), Border::None);

    QTest::mouseMove(print, print->rect().center());
    QCOMPARE(print->border(), Border::Single);
    // Moving within the button keeps the border.
    QTest::mouseMove(print, print->rect().center() + QPoint(1, 1));
    QCOMPARE(print->border(), Border::Single);
    QTest::mouseMove(exit, exit->rect().center());
    // The "X" grows to 14 points under the pointer.
    QCOMPARE(exit->font().pointSizeF(), 14.0);
    // The "X" keeps its size over the button; only the face resets both.
    QTest::mouseMove(print, print->rect().center());
    QCOMPARE(exit->font().pointSizeF(), 14.0);
    // The bottom-left corner of the window lies on the face, outside both controls, so both reset:
    // the border goes and the "X" returns to 12 points.
    QTest::mouseMove(f.window.get(), QPoint(3, f.window->height() - 3));
    QCOMPARE(print->border(), Border::None);
    QCOMPARE(exit->font().pointSizeF(), 12.0);

    QTest::mouseClick(exit, Qt::LeftButton);
    // Clicking the "X" hides the window.
    QVERIFY(!f.window->isVisible());
}

void TestReportDialog::loadingChangesNoSharedState()
{
    // Seven attempts with totals that do not match the log.
    RunState m = run(7, {6, 5, 2});
    // A copy taken before loading serves as the baseline for the later comparisons.
    const RunState before = m;
    test::TestPlatform tp;
    {
        // The dialog lives in its own scope, so changes made while it is destroyed are caught as
        // well.
        ReportDialog window(m, tp.platform(), nullptr);
        // Answers are queued after construction but before the click that reads them.
        tp.messages.answers = {Answer::Yes};
        window.findChild<PictureButton*>(QStringLiteral("imgPrint"))->click();
    }
    QCOMPARE(m.log.attempts(), before.log.attempts());
    QCOMPARE(m.report.problems, before.report.problems);
    QCOMPARE(m.report.right, before.report.right);
    QCOMPARE(m.report.wrong, before.report.wrong);
    QCOMPARE(m.skillText, before.skillText);
}

// QTEST_MAIN creates the application object that the widgets and the clipboard need.
QTEST_MAIN(TestReportDialog)
#include "test_reportdialog.moc"
