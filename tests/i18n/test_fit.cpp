// Every window, in every language the program ships, opened offscreen in its states: no
// visible text may need more room than its control has. CTest runs this once at the
// normal scale and once with QT_SCALE_FACTOR=2. The printed sheets' texts are held
// against their cells the same way.
//
// With QUIZZLE_SCREENSHOTS set to a folder, each window state checked is also saved
// there as <language>-<state>.png, and each printed page as a PDF file, for a person to
// look at.
#define QTEST_QPA_MOUSE_HANDLING

#include "core/practicesheet.h"
#include "core/rangecheck.h"
#include "core/runstate.h"
#include "core/scoring.h"
#include "core/sheetlayout.h"
#include "platform/fonts.h"
#include "platform/qtmessageboxes.h"
#include "platform/qtprinter.h"
#include "platform/recordstore.h"
#include "platform/translation.h"
#include "support/control.h"
#include "support/testplatform.h"
#include "windows/aboutdialog.h"
#include "windows/banner.h"
#include "windows/classdialog.h"
#include "windows/mainwindow.h"
#include "windows/passworddialog.h"
#include "windows/practicerecorder.h"
#include "windows/practicesheetdialog.h"
#include "windows/progressdialog.h"
#include "windows/pupilchooser.h"
#include "windows/pupilsdialog.h"
#include "windows/rangesetupdialog.h"
#include "windows/reportdialog.h"
#include "windows/widgets.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <memory>

using namespace quizzle;
using test::control;

namespace {

// Names the widget by its object name, or by its class name when it has none, then gives both
// sizes: a label "lblTell" whose text needs 210 x 20 where 180 x 20 is free reads "lblTell
// \"text\" needs 210 x 20, has 180 x 20".
QString describe(const QWidget* widget, const QString& text, const QSize& need, const QSize& room)
{
    return QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
        .arg(widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                            : widget->objectName(),
             text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

// Where a text drawn in room with flags needs more than room gives: a description, or
// nothing when it fits.
QString textMisfit(const QWidget* widget, const QString& text, const QRect& room, int flags)
{
    // The room is passed as the starting rectangle with the same flags the control draws with, so
    // wrapping and alignment follow the room's width; the result may overhang the room on any
    // side, as centred text that is too wide begins left of the room.
    const QRect need = widget->fontMetrics().boundingRect(room, flags, text);
    // A need exactly as large as the room still fits; one pixel over on any side is a misfit.
    if (room.contains(need))
        return {};
    return describe(widget, text, need.size(), room.size());
}

// The visible texts under root that need more room than their controls have.
QStringList misfits(QWidget* root)
{
    QStringList found;
    // Drops the empty strings that textMisfit returns for texts that fit, so only real findings
    // are listed.
    const auto note = [&found](const QString& misfit) {
        if (!misfit.isEmpty())
            found << misfit;
    };
    // findChildren searches the whole tree, so nested controls are checked too; isVisibleTo skips
    // anything hidden by itself or by a hidden parent below root, such as a page that is not
    // showing.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A label with no text, for example one holding only a picture or cleared in this
            // state, has nothing to measure.
            if (label->text().isEmpty())
                continue;
            // The room is the contents rectangle, without frame and contents margins, then shrunk
            // by the label's own margin on every side.
            QRect room = label->contentsRect();
            room.adjust(label->margin(), label->margin(), -label->margin(), -label->margin());
            // The flags repeat how the label lays out its text: its alignment, wrapping when word
            // wrap is on, and with a buddy the "&" counts as a mnemonic and takes no width;
            // without a buddy it stays a character of the text.
            int flags = int(label->alignment());
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
            if (label->buddy())
                flags |= Qt::TextShowMnemonic;
            note(textMisfit(label, label->text(), room, flags));
        } else if (auto* caption = qobject_cast<TextButton*>(widget)) {
            // A TextButton with no text is skipped, as an empty label is.
            if (caption->text().isEmpty())
                continue;
            // Drawn as TextButton paints it: word-wrapped in its whole rectangle.
            note(textMisfit(caption, caption->text(), caption->rect(),
                            int(Qt::AlignCenter) | Qt::TextWordWrap));
        } else if (qobject_cast<QPushButton*>(widget) || qobject_cast<QCheckBox*>(widget)) {
            // The text against the part of the button the style draws it in: the size hint
            // would add the style's least width for a push button, which is no text's need.
            auto* button = static_cast<QAbstractButton*>(widget);
            // The style gives a push button's text and a check box's text different
            // sub-rectangles, so the kind is kept for both the element asked for and the
            // alignment.
            const bool push = qobject_cast<QPushButton*>(widget);
            // The option is filled from the button itself and then given its text, so the style
            // computes the contents rectangle for this button's state, font and text.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room = button->style()->subElementRect(push ? QStyle::SE_PushButtonContents
                                                                    : QStyle::SE_CheckBoxContents,
                                                               &option, button);
            const int align = push ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
            note(textMisfit(button, button->text(), room, align | Qt::TextShowMnemonic));
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            // A group box is judged by its minimum size hint, which covers its title and its
            // contents; only the width is compared, so a group cut short in height passes.
            const QSize need = group->minimumSizeHint();
            if (need.width() > group->width())
                found << describe(group, group->title(), need, group->size());
        } else if (auto* banner = qobject_cast<Banner*>(widget)) {
            // The bounds the banner reports for what it painted are compared as floating
            // rectangles, so a fraction of a pixel outside its own rectangle already counts.
            const QRectF painted = banner->paintedBounds();
            if (!QRectF(banner->rect()).contains(painted))
                found << describe(banner, banner->word(), painted.size().toSize(), banner->size());
            // A second, separate check: a word that fits only by shrinking its letters below
            // Banner::kSmallestLetterPixels is reported even though it lies within the banner.
            if (banner->letterSize() < Banner::kSmallestLetterPixels)
                found << QStringLiteral("banner \"%1\" set in %2 pixels")
                             .arg(banner->word())
                             .arg(banner->letterSize());
        }
    }
    return found;
}

// The letter after a text's mnemonic "&" (a doubled "&" is a plain one), folded.
QString mnemonicOf(const QString& text)
{
    // The loop stops one short of the end, so a lone "&" as the last character has no letter and
    // yields nothing; "Save && &quit" skips the pair at 5 and 6 and returns "q" from index 8.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        // Case folding makes "&A" and "&a" the same key, since Alt+A reaches either.
        if (text.at(i + 1) != u'&')
            return text.mid(i + 1, 1).toCaseFolded();
        // Steps over the second "&" of a doubled pair, so "&&x" gives no mnemonic.
        ++i;
    }
    return {};
}

// Alt with a letter that two visible controls under root answer to, which makes the key
// move between them instead of acting: "a: \"Cl&ass...\", \"Practice &adapts...\"".
QStringList mnemonicClashes(QWidget* root)
{
    // Keyed by the folded letter; a QMap keeps the letters in order, so the report comes out the
    // same on every run.
    QMap<QString, QStringList> texts;
    const auto note = [&texts](const QString& text) {
        const QString letter = mnemonicOf(text);
        if (!letter.isEmpty())
            texts[letter] << u'"' + text + u'"';
    };
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root))
            continue;
        // Every kind of button counts, check boxes and tool buttons included; a label only with a
        // buddy, since without one its "&" is plain text.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            note(button->text());
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            note(label->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            note(group->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // A tab bar holds several mnemonics, one in each tab's text.
            for (int i = 0; i < tabs->count(); ++i)
                note(tabs->tabText(i));
        }
    }
    QStringList found;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        // Two or more texts under one letter is a clash; two visible controls with the same text
        // count as well.
        if (it->size() > 1)
            found << it.key() + u": " + it->join(u", ");
    }
    return found;
}

// The folder QUIZZLE_SCREENSHOTS names, made if need be; empty when it is not set.
QString screenshotFolder()
{
    // Read on each call; mkpath also makes any missing parent folders and does nothing when the
    // folder already exists.
    const QString folder = qEnvironmentVariable("QUIZZLE_SCREENSHOTS");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

// Keeps a copy of a printed page, when asked.
void keepPicture(const QString& pdf, const QString& language, const QString& state)
{
    const QString folder = screenshotFolder();
    if (!folder.isEmpty()) {
        const QString copy = QDir(folder).filePath(language + u'-' + state + u".pdf");
        // QFile::copy does not overwrite an existing file, so a copy kept by an earlier run or row
        // is removed first.
        QFile::remove(copy);
        QFile::copy(pdf, copy);
    }
}

// Checks window as it stands now and, when asked, keeps a picture of it.
void checkFit(QWidget* window, const QString& language, const QString& state)
{
    // Lets queued layout, resize and paint events run after the clicks and keys that led here, so
    // the grab and the measurements see the window as it will be drawn.
    QCoreApplication::processEvents();
    const QString folder = screenshotFolder();
    if (!folder.isEmpty())
        window->grab().save(QDir(folder).filePath(language + u'-' + state + u".png"));
    const QStringList found = misfits(window);
    // QVERIFY2 returns from checkFit only: after a misfit the mnemonic check is skipped for this
    // state, while the calling test goes on.
    QVERIFY2(found.isEmpty(), qPrintable(state + u": " + found.join(u"; ")));
    const QStringList clashes = mnemonicClashes(window);
    QVERIFY2(clashes.isEmpty(), qPrintable(state + u": " + clashes.join(u"; ")));
}

// The run's problem log as a long session might leave it: every outcome, and numbers of
// the widest sizes the ranges allow.
RunState longRun()
{
    // Field values stand at the widest the comment above names, so the report's columns are at
    // their widest.
    RunState run;
    run.skillText = QStringLiteral("100");
    run.report = {999, 999, 999};
    // i % 3 gives Correct for 1, 4, 7, 10, Wrong for 2, 5, 8, 11 and Assisted for 3, 6, 9, 12:
    // four of each; i % kOperationCount cycles the operation, so i = 3 uses kOperations[3 %
    // kOperationCount].
    for (int i = 1; i <= 12; ++i) {
        const Outcome outcome =
            i % 3 == 0 ? Outcome::Assisted : (i % 3 == 1 ? Outcome::Correct : Outcome::Wrong);
        run.log.append(
            {999, kOperations[i % kOperationCount], 999, QStringLiteral("9999"), outcome});
    }
    return run;
}

// A printer that prints to a PDF file through the real print service and notes every text
// with where it went and how wide it came out.
class MeasuringPrinter final : public Printer
{
public:
    // One printed text: where the printer stood when print was called, its width as the wrapped
    // printer measures it, and the point size last set.
    struct Text
    {
        QString text;
        double x, y, width, points;
    };
    struct Line
    {
        double x1, y1, x2, y2;
    };

    // Takes ownership of the printer it wraps and passes every call on to it, so the PDF comes out
    // as it would without the measuring.
    explicit MeasuringPrinter(std::unique_ptr<Printer> printer) : m(std::move(printer)) {}

    Unit unit() const override { return m->unit(); }
    void setUnit(Unit unit) override { m->setUnit(unit); }
    Orientation orientation() const override { return m->orientation(); }
    void setOrientation(Orientation o) override { m->setOrientation(o); }
    QString fontName() const override { return m->fontName(); }
    void setFontName(const QString& name) override { m->setFontName(name); }
    // The size is kept here because print needs it for each Text; before any call it is 0.
    void setFontSize(double points) override
    {
        m_points = points;
        m->setFontSize(points);
    }
    void setFontBold(bool bold) override { m->setFontBold(bold); }
    void setLineWidth(int dots) override { m->setLineWidth(dots); }
    void setCurrentX(double x) override { m->setCurrentX(x); }
    void setCurrentY(double y) override { m->setCurrentY(y); }
    double currentX() const override { return m->currentX(); }
    double currentY() const override { return m->currentY(); }
    void print(const QString& text) override
    {
        // Position and width are read before the text is passed on, so the record holds where the
        // text starts.
        texts.append({text, m->currentX(), m->currentY(), m->textWidth(text), m_points});
        m->print(text);
    }
    double textWidth(const QString& text) const override { return m->textWidth(text); }
    double printableWidth() const override { return m->printableWidth(); }
    void line(double x1, double y1, double x2, double y2) override
    {
        // Lines are recorded with their end points as given, in the printer's unit.
        lines.append({x1, y1, x2, y2});
        m->line(x1, y1, x2, y2);
    }
    bool endDocument() override { return m->endDocument(); }
    QString errorText() const override { return m->errorText(); }

    // Both lists grow in call order; printedSheets relies on that order, taking the first text as
    // the header and the first or last line and text as a rule and its text.
    QList<Text> texts;
    QList<Line> lines;

private:
    // The wrapped printer, owned here and released with this object.
    std::unique_ptr<Printer> m;
    double m_points = 0;
};

} // namespace

// Each test slot has a _data slot that adds one row per language; init installs that row's
// translation before the slot runs and cleanup drops it afterwards, so every window is built and
// measured in one language at a time.
class TestFit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindow_data();
    void mainWindow();
    void setupWindow_data();
    void setupWindow();
    void reportWindow_data();
    void reportWindow();
    void progressWindow_data();
    void progressWindow();
    void classWindow_data();
    void classWindow();
    void pupilsWindow_data();
    void pupilsWindow();
    void pupilChooser_data();
    void pupilChooser();
    void passwordWindow_data();
    void passwordWindow();
    void practiceSheetWindow_data();
    void practiceSheetWindow();
    void passwordChange_data();
    void passwordChange();
    void aboutWindow_data();
    void aboutWindow();
    void messageBoxes_data();
    void messageBoxes();
    void printedSheets_data();
    void printedSheets();

private:
    // The shared data table for every _data slot, so each window is tried in the same set of
    // languages.
    void languages();
    // Alive only from init to cleanup of one row.
    std::unique_ptr<Translation> m_translation;
    QString m_language;
};

void TestFit::initTestCase()
{
    // Called once, before any test builds a widget.
    installFontSubstitutes();
    // The second run asks for twice the scale; make sure it took.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        // A shown widget's device pixel ratio must equal the factor asked for: with
        // QT_SCALE_FACTOR=2 it must read 2.0, or the second run would only repeat the first.
        QWidget probe;
        probe.show();
        QCOMPARE(probe.devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
}

void TestFit::languages()
{
    // English is a row of its own, tagged "en", with an empty language; every other row takes its
    // tag from the language name.
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestFit::init()
{
    // init goes by the row's tag, not its column, and maps "en" to the empty language.
    const QString language = QString::fromUtf8(QTest::currentDataTag());
    m_language = language;
    m_translation =
        std::make_unique<Translation>(language == QLatin1String("en") ? QString() : language);
    // English must install no translation and every other language must install one; a translation
    // that failed to load would otherwise pass English texts under its language's name.
    QCOMPARE(m_translation->isInstalled(), language != QLatin1String("en"));
}

void TestFit::cleanup()
{
    // Destroyed before the next row's init makes another.
    m_translation.reset();
}

void TestFit::mainWindow_data()
{
    languages();
}

void TestFit::mainWindow()
{
    // Declared before the window, so it is destroyed after it and outlives every use the window
    // makes of its platform.
    test::TestPlatform tp;
    RunState run;
    MainWindow window(run, tp.platform());
    window.show();
    // Waits until the window is on screen, so the measurements use its laid-out geometry.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    checkFit(&window, m_language, QStringLiteral("main"));

    // Hovers over each operation's picture in turn and checks whatever texts the hover brings up.
    for (int i = 0; i < kOperationCount; ++i) {
        QTest::mouseMove(control(&window, QStringLiteral("imgAction_%1").arg(i)));
        checkFit(&window, m_language, QStringLiteral("main-hover%1").arg(i));
    }
    // Walks the operations backwards, starting a new session with imgNew each time before choosing
    // operation i, so every operation's session is checked and the last one left open is operation
    // 0.
    for (int i = kOperationCount - 1; i >= 0; --i) {
        QTest::mouseClick(control(&window, QStringLiteral("imgNew")), Qt::LeftButton);
        QTest::mouseClick(control(&window, QStringLiteral("imgAction_%1").arg(i)), Qt::LeftButton);
        checkFit(&window, m_language, QStringLiteral("main-session%1").arg(i));
    }
    // The widest answers: four digits, wrong; then a fifth digit.
    QTest::keyClicks(&window, QStringLiteral("9999"));
    // Return submits the four digits, which the comment above takes as the wrong answer; the five
    // digits that follow are typed but not submitted.
    QTest::keyClick(&window, Qt::Key_Return);
    checkFit(&window, m_language, QStringLiteral("main-wrong"));
    QTest::keyClicks(&window, QStringLiteral("99999"));
    checkFit(&window, m_language, QStringLiteral("main-fifth-digit"));
    // F2 leads to the state saved as "main-solved".
    QTest::keyClick(&window, Qt::Key_F2);
    checkFit(&window, m_language, QStringLiteral("main-solved"));
    const DrillSession& session = window.session();
    // The right answer is computed from the session's own operation and operands, so the
    // "main-right" state is reached whatever problem was drawn.
    QTest::keyClicks(&window, QString::number(correctAnswer(*session.operation(), session.left(),
                                                            session.right())));
    QTest::keyClick(&window, Qt::Key_Return);
    checkFit(&window, m_language, QStringLiteral("main-right"));

    // Every praise word the verdict line can show, and the verdict without praise.
    auto* verdict = control<QLabel>(&window, "lblTell");
    // The verdict label is set directly rather than earned; MainWindow::tr with the same source
    // text gives this language's form of the pattern for each praise word.
    for (const QString& word : praiseWords()) {
        verdict->setText(MainWindow::tr("%1 !!").arg(word));
        // Measured with misfits alone, without checkFit, so these states are neither saved as
        // pictures nor checked for mnemonics; the second call only builds the message.
        QVERIFY2(misfits(&window).isEmpty(), qPrintable(misfits(&window).join(u"; ")));
    }
    verdict->setText(MainWindow::tr("Correct !!"));
    QVERIFY2(misfits(&window).isEmpty(), qPrintable(misfits(&window).join(u"; ")));
}

void TestFit::setupWindow_data()
{
    languages();
}

void TestFit::setupWindow()
{
    test::TestPlatform tp;
    RunState run;
    RangeSetupDialog window(run, tp.platform(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    checkFit(&window, m_language, QStringLiteral("setup"));
}

void TestFit::reportWindow_data()
{
    languages();
}

void TestFit::reportWindow()
{
    test::TestPlatform tp;
    // The long run fills the report with its widest lines.
    RunState run = longRun();
    ReportDialog window(run, tp.platform(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    checkFit(&window, m_language, QStringLiteral("report"));

    // The report's lines stand in columns of tab stops; none may wrap in the box.
    auto* report = control<QPlainTextEdit>(&window, "txtReport");
    const QTextDocument* document = report->document();
    // Each block is one report line; a layout with more than one line means the box wrapped it and
    // its tab-stop columns no longer line up.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QVERIFY2(block.layout()->lineCount() <= 1, qPrintable(block.text()));
    }
}

void TestFit::progressWindow_data()
{
    languages();
}

void TestFit::progressWindow()
{
    test::TestPlatform tp;
    // The store lives in the test platform's folder and must open without a problem before
    // anything is added.
    RecordStore store(tp.m_dir.filePath(QStringLiteral("Quizzle")));
    QCOMPARE(store.open(), RecordStore::Problem::None);
    RecordedAttempt a;
    a.operation = Operation::Multiplication;
    // Sixty attempts, ten a day: i / 10 - 6 runs from -6 to -1, so the six days before today;
    // operands run through 3 to 12, the right one in the order 7 gives modulo 10; every i
    // divisible by 7 is wrong (nine of them), and times lie between 900 and 4899 ms. For i = 13:
    // five days ago, 6 x 4, right, 2161 ms.
    for (int i = 0; i < 60; ++i) {
        a.day = tp.clock.today().addDays(i / 10 - 6);
        a.left = 3 + i % 10;
        a.right = 3 + i * 7 % 10;
        a.verdict = i % 7 ? AttemptVerdict::Right : AttemptVerdict::Wrong;
        a.responseMs = 900 + i * 97 % 4000;
        QVERIFY(store.add(a));
    }
    // Set after filling, so the windows read this store.
    tp.record = &store;
    RunState run;
    // The range matches the operands recorded above.
    run.ranges[Operation::Multiplication] = {3, 12};
    // The owner is declared before the recorder and the window, so it outlives both.
    QWidget owner;
    PracticeRecorder recorder(tp.platform(), &owner);
    ProgressDialog window(run, tp.platform(), recorder, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    checkFit(&window, m_language, QStringLiteral("progress"));
}

void TestFit::pupilsWindow_data()
{
    languages();
}

void TestFit::pupilsWindow()
{
    test::TestPlatform tp;
    RecordStore store(tp.m_dir.filePath(QStringLiteral("Quizzle")));
    QCOMPARE(store.open(), RecordStore::Problem::None);
    // A short name beside a long hyphenated Cyrillic one, so the list is measured in another
    // script as well.
    for (const QString& name : {u"Ann"_qs, u"Маргарита-Олександра Костянтинівна"_qs})
        QVERIFY(store.addPupil(name, false) != 0);
    tp.record = &store;
    QWidget owner;
    PracticeRecorder recorder(tp.platform(), &owner);
    PupilsDialog window(tp.platform(), recorder, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    checkFit(&window, m_language, QStringLiteral("pupils"));
    // The longest message, about a name too long.
    control<QLineEdit>(&window, "txtName")->setText(QString(41, u'W'));
    QTest::mouseClick(control(&window, "cmdAdd"), Qt::LeftButton);
    // The error text must be set, or "pupils-error" would only check the first state again.
    QVERIFY(!control<QLabel>(&window, "lblError")->text().isEmpty());
    checkFit(&window, m_language, QStringLiteral("pupils-error"));
}

void TestFit::pupilChooser_data()
{
    languages();
}

void TestFit::pupilChooser()
{
    QList<Pupil> pupils;
    for (int i = 0; i < 30; ++i)
        pupils.append(Pupil{i + 1, QStringLiteral("Pupil %1").arg(i + 1), 0});
    // The fourth pupil gets a name of kPupilNameMax copies of "W", a wide letter, so the longest
    // allowed name is measured among ordinary ones.
    pupils[3].name = QString(kPupilNameMax, u'W');
    PupilChooser window(pupils, 0, PupilChooser::When::AtStart, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    checkFit(&window, m_language, QStringLiteral("who"));
}

void TestFit::classWindow_data()
{
    languages();
}

void TestFit::classWindow()
{
    test::TestPlatform tp;
    RecordStore store(tp.m_dir.filePath(QStringLiteral("Quizzle")));
    QCOMPARE(store.open(), RecordStore::Problem::None);
    // Each pupil is chosen right after being added, and an attempt is added while that pupil is
    // chosen; one name is short, the other forty "W"s.
    for (const QString& name : {QStringLiteral("Anna"), QString(40, u'W')}) {
        QVERIFY(store.choosePupil(store.addPupil(name, false), 1));
        RecordedAttempt a;
        a.day = tp.clock.today();
        a.operation = Operation::Multiplication;
        a.left = 7;
        a.right = 8;
        a.responseMs = 900;
        QVERIFY(store.add(a));
    }
    tp.record = &store;
    RunState run;
    // Settings are loaded from the test platform into the run before the dialog is built.
    loadSettings(run, *tp.settings);
    ClassDialog window(run, tp.platform(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    checkFit(&window, m_language, QStringLiteral("class"));
}

void TestFit::passwordWindow_data()
{
    languages();
}

void TestFit::passwordWindow()
{
    test::TestPlatform tp;
    RunState run;
    PasswordDialog window(run, tp.platform(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    checkFit(&window, m_language, QStringLiteral("password"));

    auto* box = control<QLineEdit>(&window, "txtPword");
    box->setText(QStringLiteral("wrong"));
    // A wrong password confirmed with OK must leave the dialog in Rejected.
    QTest::mouseClick(control(&window, "cmdOK"), Qt::LeftButton);
    QCOMPARE(window.state(), PasswordDialog::State::Rejected);
    checkFit(&window, m_language, QStringLiteral("password-rejected"));

    box->setText(QStringLiteral("bluekite"));
    // The state is compared right after the text is set, with no click on OK in between.
    QCOMPARE(window.state(), PasswordDialog::State::Accepted);
    checkFit(&window, m_language, QStringLiteral("password-accepted"));
}

void TestFit::practiceSheetWindow_data()
{
    languages();
}

void TestFit::practiceSheetWindow()
{
    test::TestPlatform tp;
    RunState run;
    PracticeSheetDialog window(run, tp.platform(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Each of the two print options, each combined with every operation, is checked and saved as
    // "sheets-<option>-<operation>".
    for (int option = 0; option < 2; ++option) {
        QTest::mouseClick(control(&window, QStringLiteral("lblPrint_%1").arg(option)),
                          Qt::LeftButton);
        for (int op = 0; op < kOperationCount; ++op) {
            QTest::mouseClick(control(&window, QStringLiteral("imgOper_%1").arg(op)),
                              Qt::LeftButton);
            checkFit(&window, m_language, QStringLiteral("sheets-%1-%2").arg(option).arg(op));
        }
    }
    window.close();
}

void TestFit::passwordChange_data()
{
    languages();
}

void TestFit::passwordChange()
{
    test::TestPlatform tp;
    RunState run;
    NewPasswordDialog window(run, tp.platform(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    checkFit(&window, m_language, QStringLiteral("change"));

    // Each complaint the window can make, in turn.
    auto* current = control<QLineEdit>(&window, "txtOldPword");
    auto* fresh = control<QLineEdit>(&window, "txtNewPword");
    auto* again = control<QLineEdit>(&window, "txtAgain");
    // Each complaint is raised by the same OK click after changing the fields.
    const auto confirm = [&] { QTest::mouseClick(control(&window, "cmdOK"), Qt::LeftButton); };
    // In order: a wrong current password, then the right one with no new password, then a new one
    // and a repeat that differ.
    current->setText(QStringLiteral("wrong"));
    confirm();
    checkFit(&window, m_language, QStringLiteral("change-current-wrong"));
    current->setText(QStringLiteral("bluekite"));
    confirm();
    checkFit(&window, m_language, QStringLiteral("change-new-empty"));
    fresh->setText(QStringLiteral("one"));
    again->setText(QStringLiteral("two"));
    confirm();
    checkFit(&window, m_language, QStringLiteral("change-differ"));
    // The dialog must still be open, since none of these attempts may be accepted.
    QVERIFY(window.isVisible());
}

void TestFit::aboutWindow_data()
{
    languages();
}

void TestFit::aboutWindow()
{
    AboutDialog window({99, 99, 9999}, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    checkFit(&window, m_language, QStringLiteral("about"));
}

void TestFit::messageBoxes_data()
{
    languages();
}

// The messages the windows give, through the platform's test hook, each then shown in the
// message box the program shows it in.
void TestFit::messageBoxes()
{
    test::TestPlatform tp;
    // Messages go to the scripted boxes instead of appearing, and are kept in shown to be built
    // and measured at the end.
    test::ScriptedMessageBoxes& messages = tp.messages;
    RunState run;

    // The range checks, one failing at a time.
    const RangeTexts good{QStringLiteral("5"),  QStringLiteral("25"), QStringLiteral("2"),
                          QStringLiteral("30"), QStringLiteral("3"),  QStringLiteral("12"),
                          QStringLiteral("2"),  QStringLiteral("32")};
    // Each fault is a list of box and text pairs written over the good texts; the last one changes
    // both of division's boxes at once.
    const QList<QList<std::pair<int, const char*>>> faults{
        {{highBox(Operation::Addition), "5"}},
        {{highBox(Operation::Addition), "9"}},
        {{lowBox(Operation::Division), "0"}},
        {{lowBox(Operation::Subtraction), "0"}},
        {{highBox(Operation::Multiplication), "999"}},
        {{lowBox(Operation::Division), "30"}, {highBox(Operation::Division), "45"}},
    };
    for (const auto& fault : faults) {
        RangeTexts texts = good;
        for (const auto& [box, text] : fault)
            texts[box] = QLatin1String(text);
        // checkRanges compares the changed texts with the good ones; every fault must yield a
        // message, which is then queued like the windows' own.
        const auto message = rangeMessage(checkRanges(texts, good));
        QVERIFY(message);
        messages.show(nullptr, message->text, message->icon, message->buttons, message->title);
    }

    {
        MainWindow window(run, tp.platform());
        window.show();
        // Clicking the report picture in a fresh main window adds to the captured messages counted
        // below.
        QTest::mouseClick(control(&window, "imgReport"), Qt::LeftButton);
    }
    {
        RunState reported = longRun();
        // With no printer, printing the report leads to a message of its own.
        tp.printers.hasPrinter = false;
        ReportDialog window(reported, tp.platform(), nullptr);
        window.show();
        QTest::mouseClick(control(&window, "imgPrint"), Qt::LeftButton);
    }
    {
        // Answers for the questions the sheet printing asks, taken Yes first, then No.
        tp.messages.answers = {MessageBoxes::Answer::Yes, MessageBoxes::Answer::No};
        PracticeSheetDialog window(run, tp.platform(), nullptr);
        window.show();
        QTest::mouseClick(control(&window, "lblPrint_1"), Qt::LeftButton);
        QTest::mouseClick(control(&window, "imgOper_2"), Qt::LeftButton);
        QTest::mouseClick(control(&window, "imgPrint"), Qt::LeftButton);
        window.close();
    }
    {
        NewPasswordDialog window(run, tp.platform(), nullptr);
        window.show();
        for (const char* name : {"txtOldPword", "txtNewPword", "txtAgain"})
            control<QLineEdit>(&window, name)->setText(QStringLiteral("bluekite"));
        QTest::mouseClick(control(&window, "cmdOK"), Qt::LeftButton);
    }
    // Every fault gives one message and the four windows together give six, so six faults make
    // twelve; a missing or extra message fails here.
    QCOMPARE(messages.shown.size(), faults.size() + 6);

    for (const auto& shown : std::as_const(messages.shown)) {
        QMessageBox box;
        // Each captured message is set up in a real message box the way the program sets it up and
        // measured like any window.
        setUpMessageBox(box, shown.text, shown.icon, shown.buttons, shown.title);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QStringList found = misfits(&box);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"; ")));
        // The standard buttons speak the language too: Qt's own translation is in place.
        if (m_translation->isInstalled() && shown.buttons == MessageButtons::YesNo)
            QVERIFY(box.button(QMessageBox::Yes)->text() != QLatin1String("&Yes"));
    }
}

void TestFit::printedSheets_data()
{
    languages();
}

void TestFit::printedSheets()
{
    // The temporary folder and the PDF in it are removed when the test ends.
    QTemporaryDir dir;
    QtPrintService service;
    PracticeSheet sheet;
    // The widest sheet number and widest records, so every column is at its widest.
    sheet.number = 99999;
    for (QString& record : sheet.records)
        record = sheetRecord(9999, 999, 9999);
    // The longest abbreviated month names fall late in the year.
    const QDate today(2026, 9, 30);
    // A sheet for nobody, and one for a pupil of the longest name, in letters of the widest.
    for (const QString& pupil : {QString(), QString(40, u'W')}) {
        // An empty pupil prints a sheet for nobody; the forty "W"s are the longest name in a wide
        // letter.
        sheet.pupil = pupil;
        for (const Operation op : kOperations) {
            sheet.operation = op;
            sheet.sign = sheetSign(op);
            for (const bool answerSheet : {false, true}) {
                const QString where =
                    QStringLiteral("%1 %2").arg(operationName(op)).arg(answerSheet);
                // The same file is printed again for each sheet; keepPicture copies it out before
                // the next sheet overwrites it.
                const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
                // The measuring printer owns the PDF printer it was given and prints the same page
                // while recording each text and line.
                MeasuringPrinter printer(service.openPdf(pdf, QStringLiteral("sheet")));
                QVERIFY(printSheetPage(printer, sheet, answerSheet, today));
                keepPicture(pdf, m_language,
                            QStringLiteral("sheet%1-%2%3")
                                .arg(indexOf(op))
                                .arg(answerSheet)
                                .arg(pupil.isEmpty() ? QString() : QStringLiteral("-name")));

                // The blanks' labels end before the line to write on that follows each.
                const double pageWidth = printer.printableWidth();
                // The first text printed is taken as the header, and its y as the header row's.
                const double headerY = printer.texts.first().y;
                // In the printer's unit: a line counts as a blank to write on when it lies below
                // the header row by less than this.
                constexpr double kLineDrop = 0.3; // the blanks' lines lie this close below
                // Every text, header or not, must lie within the printable width.
                for (const auto& text : std::as_const(printer.texts)) {
                    QVERIFY2(text.x >= 0 && text.x + text.width <= pageWidth,
                             qPrintable(where + u": " + text.text));
                    // Only header texts of question sheets have blanks after them.
                    if (text.y != headerY || answerSheet)
                        continue;
                    // The nearest blank line starting right of the text: a label at x 1.0 and 0.8
                    // wide, with blank lines starting at 1.5 and 4.0, gets 1.5 and fails, since it
                    // ends at 1.8; with no blank after it, the page's edge is the limit.
                    double lineStart = pageWidth;
                    for (const auto& line : std::as_const(printer.lines)) {
                        const bool blank = line.y1 > headerY && line.y1 < headerY + kLineDrop;
                        if (blank && line.x1 > text.x && line.x1 < lineStart)
                            lineStart = line.x1;
                    }
                    QVERIFY2(
                        text.x + text.width <= lineStart,
                        qPrintable(QStringLiteral("%1: \"%2\" ends at %3, its line starts at %4")
                                       .arg(where, text.text)
                                       .arg(text.x + text.width)
                                       .arg(lineStart)));
                }
                // The header's texts, the pupil's name among them, stand apart.
                for (const auto& a : std::as_const(printer.texts)) {
                    // Every pair of header texts is compared, the one further left having to end
                    // before the other begins.
                    for (const auto& b : std::as_const(printer.texts)) {
                        if (a.y == headerY && b.y == headerY && a.x < b.x)
                            QVERIFY2(a.x + a.width <= b.x,
                                     qPrintable(where + u": \"" + a.text + u"\" runs into \"" +
                                                b.text + u'"'));
                    }
                }
                // The title of the answer sheet and the footer stand within their rules.
                const auto& rule = answerSheet ? printer.lines.first() : printer.lines.last();
                const auto& ruled = answerSheet ? printer.texts.first() : printer.texts.last();
                QVERIFY2(
                    ruled.x >= rule.x1 && ruled.x + ruled.width <= rule.x2,
                    qPrintable(QStringLiteral("%1: \"%2\" from %3 to %4, its rule from %5 to %6")
                                   .arg(where, ruled.text)
                                   .arg(ruled.x)
                                   .arg(ruled.x + ruled.width)
                                   .arg(rule.x1)
                                   .arg(rule.x2)));
            }
        }
    }
}

// Builds the application and runs every test slot once per row its _data slot adds.
QTEST_MAIN(TestFit)
#include "test_fit.moc"
