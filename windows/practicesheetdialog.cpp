#include "windows/practicesheetdialog.h"

#include "core/printer.h"
#include "core/problemrow.h"
#include "core/random.h"
#include "core/runstate.h"
#include "core/settingsstore.h"
#include "core/sheetlayout.h"
#include "core/storedsettings.h"
#include "platform/fonts.h"
#include "platform/messageboxes.h"
#include "windows/passworddialog.h"
#include "windows/pictures.h"
#include "windows/twips.h"
#include "windows/widgets.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace quizzle {

namespace {

constexpr int kOperLeft = 480;
constexpr int kOperStep = 870;
constexpr int kOperTop = 1620;
constexpr int kOperSize = 735;
constexpr int kChkLeft = 4260;
constexpr int kChkSize = 300;
constexpr int kPrintLabelLeft = 4650;
constexpr int kPrintLabelWidth = 3330;
constexpr int kPrintLabelHeight = 435;
constexpr int kOptionTops[] = {1620, 2130};
constexpr int kTextLeft = 360;
constexpr int kTextWidth = 7440;
constexpr int kLineHeight = 255;
constexpr int kParagraphHeight = 615;
constexpr int kHeadingTop = 180;
constexpr int kHeadingWidth = 6600;
constexpr int kHeadingHeight = 360;
constexpr int kIntroTop = 600;
constexpr int kStepTop = 1320;
constexpr int kOperStepWidth = 3480;
constexpr int kOptionStepWidth = 3660;
constexpr int kPrintStepTop = 2700;
constexpr int kPrintStepWidth = 5400;
constexpr int kNoteTop = 4230;
constexpr int kPrintLeft = 480;
constexpr int kPrintTop = 3060;
constexpr int kPrintSize = 855;
constexpr int kInfoLeft = 1560;
constexpr int kInfoTop = 3240;
constexpr int kInfoWidth = 6300;
constexpr int kChangeLeft = 5940;
constexpr int kChangeTop = 2640;
constexpr int kChangeWidth = 1905;
constexpr int kChangeHeight = 375;
constexpr double kPlainPoints = 8.25;
constexpr double kHeadingPoints = 12;
constexpr int kSelBorderPixels = 2;

constexpr const char* kPrintCaptions[] = {
    QT_TRANSLATE_NOOP("quizzle::PracticeSheetDialog",
                      "Print Practice sheet only (one page printed)"),
    QT_TRANSLATE_NOOP("quizzle::PracticeSheetDialog",
                      "Print Practice sheet and Answer sheet (two pages printed)")};
constexpr const char* kChkNames[] = {
    QT_TRANSLATE_NOOP("quizzle::PracticeSheetDialog", "Practice sheet only"),
    QT_TRANSLATE_NOOP("quizzle::PracticeSheetDialog", "Practice sheet and answer sheet")};
const QString kLineBreak = QStringLiteral("\r\n");

void setBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    if (font.bold() == bold)
        return;
    font.setBold(bold);
    widget->setFont(font);
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                 bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    setBold(label, bold);
    return label;
}

// What a page of a job is called: the print job (the print queue shows it), the caption of
// the file dialog and the file name it suggests.
struct PageNames
{
    QString job;
    QString pdfCaption;
    QString pdfFile;
};

PageNames pageNames(int ansSheet, int sheetNo)
{
    const QString number = QString::number(sheetNo);
    if (ansSheet == 1) {
        //: %1 is the sheet number.
        return {PracticeSheetDialog::tr("Quizzle Answer Sheet No. %1").arg(number),
                PracticeSheetDialog::tr("Save the answer sheet as PDF"),
                //: A file name: %1 is the sheet number.
                PracticeSheetDialog::tr("Answer Sheet %1.pdf").arg(number)};
    }
    //: %1 is the sheet number.
    return {PracticeSheetDialog::tr("Quizzle Practice Sheet No. %1").arg(number),
            PracticeSheetDialog::tr("Save the practice sheet as PDF"),
            //: A file name: %1 is the sheet number.
            PracticeSheetDialog::tr("Practice Sheet %1.pdf").arg(number)};
}

} // namespace

PracticeSheetDialog::PracticeSheetDialog(RunState& shared, const Platform& platform, QWidget* owner)
    : FrameWindow(QStringLiteral("frmTeacher"), tr(" Close "), owner), m_shared(shared),
      m_platform(platform)
{
    setWindowTitle(tr("Print Practice Sheets"));
    // The design's face rather than the desktop's, so that every text keeps the room the
    // fixed layout gives it.
    setFont(designFont(kPlainPoints));

    auto* label3 = addLabel(this, QStringLiteral("Label3"), tr("Print Practice Sheets to printer"),
                            pxRect(kTextLeft, kHeadingTop, kHeadingWidth, kHeadingHeight), true);
    setPointSizeIfChanged(label3, kHeadingPoints);
    addLabel(this, QStringLiteral("lbl_1"),
             tr("Prints each page with 35 math problems formatted into 5 columns by 7 rows, and "
                "can optionally include the Answer Sheet. Make sure your Printer is connected "
                "and ready to use, then follow these 3 steps -"),
             pxRect(kTextLeft, kIntroTop, kTextWidth, kParagraphHeight), false);
    addLabel(this, QStringLiteral("lbl_2"), tr("1. Select an Operation -"),
             pxRect(kTextLeft, kStepTop, kOperStepWidth, kLineHeight), true);
    addLabel(this, QStringLiteral("lbl_3"), tr("2. Select ONE option -"),
             pxRect(kChkLeft, kStepTop, kOptionStepWidth, kLineHeight), true);
    addLabel(this, QStringLiteral("lbl_4"), tr("3. Click Printer icon below to begin printing -"),
             pxRect(kTextLeft, kPrintStepTop, kPrintStepWidth, kLineHeight), true);
    addLabel(this, QStringLiteral("lbl_5"),
             tr("The ranges of numbers used in the printed sheets are based on your settings. "
                "To revise these ranges, close this window and click on the Setup button from "
                "the main screen."),
             pxRect(kTextLeft, kNoteTop, kTextWidth, kParagraphHeight), false);

    // Checkable buttons of one parent exclude each other, so each set that behaves as radio
    // buttons gets a bare container of its own; screen readers then hear radio buttons.
    auto* operGroup = new QWidget(this);
    operGroup->setObjectName(QStringLiteral("grpOper"));
    operGroup->setAccessibleName(tr("Operation"));
    operGroup->setGeometry(pxRect(kOperLeft, kOperTop, kOperationCount * kOperStep, kOperSize));
    for (int i = 0; i < kOperationCount; ++i) {
        auto* oper = new PictureButton(operGroup);
        oper->setObjectName(QStringLiteral("imgOper_%1").arg(i));
        oper->setPicture(pictures(QStringLiteral("num%1").arg(traits(kOperations[i]).signPicture)));
        oper->setIconSize(pxSize(kOperSize, kOperSize));
        oper->setToolTip(sheetToolTip(kOperations[i]));
        oper->setAccessibleName(operationName(kOperations[i]));
        // A screen reader hears the numbers the sheet uses, not the name again.
        const Range& range = m_shared.ranges[kOperations[i]];
        //: A screen reader's description of an operation of the practice sheets: the
        //: lowest and the highest number its problems use.
        oper->setAccessibleDescription(tr("Numbers from %1 to %2").arg(range.low).arg(range.high));
        oper->setCheckable(true);
        oper->setAutoExclusive(true);
        oper->setGeometry(pxRect(i * kOperStep, 0, kOperSize, kOperSize));
        connect(oper, &PictureButton::clicked, this, [this, i] { chooseOperation(i); });
        m_imgOper[i] = oper;
    }
    m_shpSel = new QFrame(operGroup);
    m_shpSel->setObjectName(QStringLiteral("shpSel"));
    m_shpSel->setFrameShape(QFrame::Box);
    m_shpSel->setLineWidth(kSelBorderPixels);
    m_shpSel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shpSel->resize(pxSize(kOperSize, kOperSize));

    auto* optionGroup = new QWidget(this);
    optionGroup->setObjectName(QStringLiteral("grpPrint"));
    optionGroup->setAccessibleName(tr("Pages to print"));
    optionGroup->setGeometry(
        pxRect(kChkLeft, kOptionTops[0], kChkSize, kOptionTops[1] - kOptionTops[0] + kChkSize));
    for (int i = 0; i < 2; ++i) {
        auto* label = new TextButton(tr(kPrintCaptions[i]), this);
        label->setObjectName(QStringLiteral("lblPrint_%1").arg(i));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The keyboard reaches the option through its check picture; one stop per option.
        label->setFocusPolicy(Qt::NoFocus);
        label->setGeometry(
            pxRect(kPrintLabelLeft, kOptionTops[i], kPrintLabelWidth, kPrintLabelHeight));
        connect(label, &TextButton::clicked, this, [this, i] { choosePrintOption(i); });
        m_lblPrint[i] = label;

        auto* check = new PictureButton(optionGroup);
        check->setObjectName(QStringLiteral("imgChk_%1").arg(i));
        check->setIconSize(pxSize(kChkSize, kChkSize));
        check->setAccessibleName(tr(kChkNames[i]));
        check->setCheckable(true);
        check->setAutoExclusive(true);
        check->setGeometry(pxRect(0, kOptionTops[i] - kOptionTops[0], kChkSize, kChkSize));
        connect(check, &PictureButton::clicked, this, [this, i] { choosePrintOption(i); });
        m_imgChk[i] = check;
    }
    const QString templates[][2] = {{QStringLiteral("chk_unchecked"), tr("unchecked")},
                                    {QStringLiteral("chk_checked"), tr("checked")}};
    for (int i = 0; i < 2; ++i) {
        auto* picture = new Picture(this);
        picture->setObjectName(QStringLiteral("imgChk_%1").arg(2 + i));
        picture->setPicture(pictures(templates[i][0]), templates[i][1]);
        picture->setGeometry(pxRect(kChkLeft, 0, kChkSize, kChkSize));
        picture->hide();
        m_chkTemplates[i] = picture;
    }
    m_imgChk[0]->setPicture(m_chkTemplates[1]->picture());
    m_imgChk[1]->setPicture(m_chkTemplates[0]->picture());
    setBold(m_lblPrint[0], true);

    m_imgPrint = new PictureButton(this);
    m_imgPrint->setObjectName(QStringLiteral("imgPrint"));
    m_imgPrint->setPicture(pictures(QStringLiteral("btn_print")));
    m_imgPrint->setIconSize(pxSize(kPrintSize, kPrintSize));
    m_imgPrint->setToolTip(tr(" Print practice Sheet "));
    m_imgPrint->setAccessibleName(tr("Print"));
    // What a screen reader adds to the name, which the tool tip would only repeat.
    m_imgPrint->setAccessibleDescription(tr("Prints the sheets chosen above"));
    m_imgPrint->setGeometry(pxRect(kPrintLeft, kPrintTop, kPrintSize, kPrintSize));
    connect(m_imgPrint, &PictureButton::clicked, this, &PracticeSheetDialog::print);
    connect(m_imgPrint, &PictureButton::hovered, this, [this] { m_imgPrint->setBorderStyle(1); });

    m_lblInfo = addLabel(this, QStringLiteral("lblInfo"), QString(),
                         pxRect(kInfoLeft, kInfoTop, kInfoWidth, kParagraphHeight), true);

    auto* change = new QPushButton(tr("Change password..."), this);
    change->setObjectName(QStringLiteral("cmdChangePword"));
    change->setGeometry(pxRect(kChangeLeft, kChangeTop, kChangeWidth, kChangeHeight));
    // The window has no default action: as the only push button this one would become the
    // default, and the Enter that confirmed the password, held or pressed once more, would
    // open the password change.
    change->setAutoDefault(false);
    connect(change, &QPushButton::clicked, this, &PracticeSheetDialog::changePassword);
    m_cmdChangePword = change;
    change->installEventFilter(this);

    // Step by step, as the window numbers them, then the password change.
    setTabChain({m_imgOper[0], m_imgOper[1], m_imgOper[2], m_imgOper[3], m_imgChk[0], m_imgChk[1],
                 m_imgPrint, change});

    resetChoices();
}

bool PracticeSheetDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter presses the password change only when the teacher moved the focus onto it; the
    // button is no default button (see above), and a held Enter presses nothing.
    if (watched == m_cmdChangePword && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                m_cmdChangePword->click();
            return true;
        }
    }
    return FrameWindow::eventFilter(watched, event);
}

void PracticeSheetDialog::resetChoices()
{
    m_sheet.operation = Operation::Addition;
    m_printChoice = 0;
    m_imgOper[0]->setChecked(true);
    m_imgOper[0]->setFocus();
    m_imgChk[0]->setChecked(true);
    m_shpSel->move(m_imgOper[0]->pos());
    m_shpSel->raise();
    m_lblInfo->setText(choiceText());

    const QString stored = m_platform.settings.read(QLatin1String(kSheetNo.key),
                                                    QString::number(kSheetNo.defaultValue));
    m_storedSheetNo = stored;
    const auto notBeforeThisRun = [this](int number) {
        return std::max(number, m_shared.lastSheetNumber.value_or(number));
    };
    if (const auto number = parseSheetNo(stored)) {
        m_sheet.number = notBeforeThisRun(*number);
        return;
    }
    m_sheet.number = notBeforeThisRun(kSheetNo.defaultValue);
    m_platform.messages.show(
        this,
        //: %1 is the number of the next sheet printed.
        tr("The number of the last practice sheet printed could not be read from the settings. "
           "Numbering starts again with sheet %1, so sheets printed earlier may carry the same "
           "numbers.")
            .arg(m_sheet.number + 1),
        MessageBoxes::Icon::Information, MessageBoxes::Buttons::Ok);
}

void PracticeSheetDialog::storeSheetNumber()
{
    const QString number = QString::number(m_sheet.number);
    if (m_platform.settings.write(QLatin1String(kSheetNo.key), number) || number == m_storedSheetNo)
        return;
    m_platform.messages.show(
        this,
        //: %1 is the sheet number.
        tr("The number of the last practice sheet printed (%1) could not be saved in the "
           "settings. The next sheets printed may repeat numbers already used.")
            .arg(number),
        MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok);
}

void PracticeSheetDialog::done(int result)
{
    if (!m_unloaded) {
        m_unloaded = true;
        storeSheetNumber();
    }
    FrameWindow::done(result);
}

QString PracticeSheetDialog::choiceText() const
{
    //: The choice so far: %1 is the operation with a blank on each side (" Addition "); the
    //: pages to print follow on the next line.
    return tr("%1selected -").arg(sheetToolTip(m_sheet.operation)) + kLineBreak +
           tr(kPrintCaptions[m_printChoice]);
}

void PracticeSheetDialog::chooseOperation(int index)
{
    m_sheet.operation = kOperations[index];
    m_imgOper[index]->setChecked(true);
    m_shpSel->move(m_imgOper[index]->pos());
    m_lblInfo->setText(choiceText());
}

void PracticeSheetDialog::choosePrintOption(int index)
{
    m_printChoice = int(index);
    m_imgChk[index]->setPicture(m_chkTemplates[1]->picture());
    m_imgChk[index]->setChecked(true);
    m_lblInfo->setText(choiceText());
    const int other = 1 - index;
    setBold(m_lblPrint[index], true);
    setBold(m_lblPrint[other], false);
    m_imgChk[other]->setPicture(m_chkTemplates[0]->picture());
}

void PracticeSheetDialog::faceMouseMove()
{
    FrameWindow::faceMouseMove();
    m_imgPrint->setBorderStyle(0);
}

void PracticeSheetDialog::print()
{
    const QString question =
        choiceText() + kLineBreak + kLineBreak + tr("Continue with Print job?");
    if (m_platform.messages.show(this, question, MessageBoxes::Icon::Information,
                                 MessageBoxes::Buttons::YesNo,
                                 QLatin1String(kAppTitle)) != MessageBoxes::Answer::Yes)
        return;

    const bool toPdf = !m_platform.printers.hasDefaultPrinter();
    if (toPdf &&
        m_platform.messages.show(this,
                                 tr("No printer is set up on this computer.\n\n"
                                    "Save the sheets as PDF files instead?"),
                                 MessageBoxes::Icon::Question,
                                 MessageBoxes::Buttons::YesNo) != MessageBoxes::Answer::Yes)
        return;

    // The number counts as used only once a page carrying it has gone out.
    const int lastPrinted = m_sheet.number;
    m_sheet.number = lastPrinted + 1;
    drawSheetProblems(m_sheet, SheetDraw{m_shared.ranges, m_platform.random, m_platform.clock});

    QString error;
    switch (printPage(0, toPdf, error)) {
    case PageOutcome::Printed:
        m_shared.lastSheetNumber = m_sheet.number;
        break;
    case PageOutcome::Cancelled:
        m_sheet.number = lastPrinted;
        return;
    case PageOutcome::Failed: {
        m_sheet.number = lastPrinted;
        QString text;
        if (toPdf)
            //: %1 is the reason, in a sentence or two.
            text = tr("The practice sheet could not be saved.\n\n%1\n\nNo sheet number was "
                      "used up.")
                       .arg(error);
        else
            //: %1 is the reason, in a sentence or two.
            text = tr("The practice sheet could not be printed.\n\n%1\n\nNo sheet number was "
                      "used up; you can start the print job again when the printer is ready.")
                       .arg(error);
        m_platform.messages.show(this, text, MessageBoxes::Icon::Warning,
                                 MessageBoxes::Buttons::Ok);
        return;
    }
    }
    if (m_printChoice == 0)
        return;
    if (printPage(1, toPdf, error) != PageOutcome::Failed)
        return;
    if (m_platform.messages.show(
            this,
            //: %1 is the sheet number, %2 the reason in a sentence or two.
            tr("Practice Sheet No. %1 was printed, but its answer sheet could not be.\n\n%2\n\n"
               "Save the answer sheet as a PDF file instead?")
                .arg(QString::number(m_sheet.number), error),
            MessageBoxes::Icon::Warning, MessageBoxes::Buttons::YesNo) == MessageBoxes::Answer::Yes)
        printAnswerSheetToPdf();
}

void PracticeSheetDialog::printAnswerSheetToPdf()
{
    QString error;
    if (printPage(1, true, error) != PageOutcome::Failed)
        return;
    //: %1 is the reason, in a sentence or two.
    m_platform.messages.show(this, tr("The answer sheet could not be saved.\n\n%1").arg(error),
                             MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok);
}

PracticeSheetDialog::PageOutcome PracticeSheetDialog::printPage(int ansSheet, bool toPdf,
                                                                QString& error)
{
    const PageNames names = pageNames(ansSheet, m_sheet.number);
    std::unique_ptr<Printer> printer;
    if (toPdf) {
        const QString path =
            askPdfFileName(m_platform.messages, this, names.pdfCaption, names.pdfFile);
        if (path.isEmpty())
            return PageOutcome::Cancelled;
        printer = m_platform.printers.openPdf(path, names.job);
    } else {
        printer = m_platform.printers.openDefault(names.job);
    }
    if (printSheetPage(*printer, m_sheet, ansSheet, m_platform.clock.today()))
        return PageOutcome::Printed;
    error = printer->errorText();
    return PageOutcome::Failed;
}

void PracticeSheetDialog::changePassword()
{
    NewPasswordDialog dialog(m_shared, m_platform, this);
    dialog.exec();
}

} // namespace quizzle
