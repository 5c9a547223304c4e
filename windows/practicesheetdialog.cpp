/*
 * Runs the practice-sheet window on a fixed layout: picture buttons choose the operation, with a
 * frame moved onto the chosen one; two check pictures choose the pages, and their pictures are
 * swapped by hand; a pupil box and a trouble-facts check choose what is drawn. Each choice goes
 * into m_sheet or m_pages, and choiceText repeats it in a label. resetChoices reads the last sheet
 * number when the window opens. print adds one to the number, draws the sheet and prints the
 * practice page and, if chosen, the answer page, offering PDF files when there is no printer. done
 * saves the number once.
 */
#include "windows/practicesheetdialog.h"

#include "core/printer.h"
#include "core/random.h"
#include "core/runstate.h"
#include "core/settingsstore.h"
#include "core/sheetlayout.h"
#include "core/storedsettings.h"
#include "core/troublesheet.h"
#include "platform/fonts.h"
#include "platform/messageboxes.h"
#include "platform/recordstore.h"
#include "windows/design.h"
#include "windows/passworddialog.h"
#include "windows/pictures.h"
#include "windows/twips.h"
#include "windows/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace quizzle {

namespace {

// Layout figures below are in twips, given to pxRect and pxSize; only kSelBorderPixels is in
// pixels.
constexpr int kOperLeft = 480;
// Distance between the left edges of neighbouring operation buttons: 870 − 735 leaves a gap of 135
// twips between buttons.
constexpr int kOperStep = 870;
constexpr int kOperTop = 1620;
constexpr int kOperSize = 735;
constexpr int kChkLeft = 4260;
constexpr int kChkSize = 300;
constexpr int kPrintLabelLeft = 4650;
constexpr int kPrintLabelWidth = 3330;
constexpr int kPrintLabelHeight = 435;
// Tops of the two page options. The option group spans 2130 − 1620 + 300 = 810 twips, so the
// second check sits 510 twips below the first.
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
// In pixels, passed straight to QFrame::setLineWidth.
constexpr int kSelBorderPixels = 2;
// The pupil a sheet is for, in the free strip between the choice text and the note.
constexpr int kPupilTop = 3870;
constexpr int kPupilHeight = 345;
constexpr int kPupilLabelWidth = 840;
constexpr int kPupilBoxLeft = 1260;
constexpr int kPupilBoxWidth = 2520;
constexpr int kTroubleLeft = 3960;
constexpr int kTroubleWidth = 3840;

// Indexed by int(Pages): 0 is PracticeOnly, 1 WithAnswers, so the order must follow the enum. The
// texts are only marked here and translated by tr where they are used.
constexpr const char* kPrintCaptions[] = {
    QT_TRANSLATE_NOOP("quizzle::PracticeSheetDialog",
                      "Print Practice sheet only (one page printed)"),
    QT_TRANSLATE_NOOP("quizzle::PracticeSheetDialog",
                      "Print Practice sheet and Answer sheet (two pages printed)")};
// Spoken names of the two check pictures, in the same order as kPrintCaptions.
constexpr const char* kChkNames[] = {
    QT_TRANSLATE_NOOP("quizzle::PracticeSheetDialog", "Practice sheet only"),
    QT_TRANSLATE_NOOP("quizzle::PracticeSheetDialog", "Practice sheet and answer sheet")};
// Joins the lines of the choice label and of the print question.
const QString kLineBreak = QStringLiteral("\r\n");

// The window's texts: paragraphs, and the steps in bold.
constexpr LabelLook kParagraph{.alignment = Qt::AlignLeft | Qt::AlignTop, .wrap = true};
constexpr LabelLook kStep{.bold = true, .alignment = Qt::AlignLeft | Qt::AlignTop, .wrap = true};
constexpr LabelLook kHeading{
    .points = kLargePoints, .bold = true, .alignment = Qt::AlignLeft | Qt::AlignTop, .wrap = true};

// What a page of a job is called: the print job (the print queue shows it), the caption of
// the file dialog and the file name it suggests.
struct PageNames
{
    QString job;
    QString pdfCaption;
    QString pdfFile;
};

// Picks the names of one page from the answerSheet flag and the number; for sheet 12 the practice
// page's suggested file is "Practice Sheet 12.pdf" and its job "Quizzle Practice Sheet No. 12".
PageNames pageNames(bool answerSheet, int sheetNo)
{
    const QString number = QString::number(sheetNo);
    if (answerSheet) {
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

// Builds every widget and then calls resetChoices last, because that method sets the operation
// buttons, page checks, selection frame and choice label, which must exist by then.
PracticeSheetDialog::PracticeSheetDialog(RunState& shared, const Platform& platform, QWidget* owner)
    : FrameWindow(QStringLiteral("frmTeacher"), tr(" Close "), owner), m_shared(shared),
      m_platform(platform)
{
    setWindowTitle(tr("Print Practice Sheets"));
    // The design's face rather than the desktop's, so that every text keeps the room the
    // fixed layout gives it.
    setFont(designFont(kTextPoints));

    makeLabel(this, QStringLiteral("Label3"), tr("Print Practice Sheets to printer"),
              pxRect(kTextLeft, kHeadingTop, kHeadingWidth, kHeadingHeight), kHeading);
    makeLabel(this, QStringLiteral("lbl_1"),
              tr("Prints each page with 35 math problems formatted into 5 columns by 7 rows, and "
                 "can optionally include the Answer Sheet. Make sure your Printer is connected "
                 "and ready to use, then follow these 3 steps -"),
              pxRect(kTextLeft, kIntroTop, kTextWidth, kParagraphHeight), kParagraph);
    makeLabel(this, QStringLiteral("lbl_2"), tr("1. Select an Operation -"),
              pxRect(kTextLeft, kStepTop, kOperStepWidth, kLineHeight), kStep);
    makeLabel(this, QStringLiteral("lbl_3"), tr("2. Select ONE option -"),
              pxRect(kChkLeft, kStepTop, kOptionStepWidth, kLineHeight), kStep);
    makeLabel(this, QStringLiteral("lbl_4"), tr("3. Click Printer icon below to begin printing -"),
              pxRect(kTextLeft, kPrintStepTop, kPrintStepWidth, kLineHeight), kStep);
    makeLabel(this, QStringLiteral("lbl_5"),
              tr("The ranges of numbers used in the printed sheets are based on your settings. "
                 "To revise these ranges, close this window and click on the Setup button from "
                 "the main screen."),
              pxRect(kTextLeft, kNoteTop, kTextWidth, kParagraphHeight), kParagraph);

    // Checkable buttons of one parent exclude each other, so each set that behaves as radio
    // buttons gets a bare container of its own; screen readers then hear radio buttons.
    auto* operGroup = new QWidget(this);
    operGroup->setObjectName(QStringLiteral("grpOper"));
    operGroup->setAccessibleName(tr("Operation"));
    // The group is kOperationCount steps wide; the last button ends 135 twips short of the group's
    // right edge.
    operGroup->setGeometry(pxRect(kOperLeft, kOperTop, kOperationCount * kOperStep, kOperSize));
    for (int i = 0; i < kOperationCount; ++i) {
        auto* oper = new PictureButton(operGroup);
        oper->setObjectName(QStringLiteral("imgOper_%1").arg(i));
        // The picture is named "num" followed by the operation's sign picture from its traits.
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
        // Auto-exclusive among the buttons of operGroup only, so checking one unchecks the
        // previous operation; the selection frame is no button and takes no part.
        oper->setAutoExclusive(true);
        // Positions are relative to operGroup: button i starts at i × 870 twips, so button 2
        // starts at 1740.
        oper->setGeometry(pxRect(i * kOperStep, 0, kOperSize, kOperSize));
        // The index is captured by value; chooseOperation maps the operation back to its button
        // with indexOf.
        connect(oper, &PictureButton::clicked, this,
                [this, i] { chooseOperation(kOperations[i]); });
        m_operationButtons[i] = oper;
    }
    // A child of operGroup, so that moving it to a button's pos() uses the same coordinates as the
    // buttons.
    m_selectionFrame = new QFrame(operGroup);
    m_selectionFrame->setObjectName(QStringLiteral("shpSel"));
    m_selectionFrame->setFrameShape(QFrame::Box);
    m_selectionFrame->setLineWidth(kSelBorderPixels);
    // Clicks pass through the frame to the button beneath it.
    m_selectionFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectionFrame->resize(pxSize(kOperSize, kOperSize));

    auto* optionGroup = new QWidget(this);
    optionGroup->setObjectName(QStringLiteral("grpPrint"));
    optionGroup->setAccessibleName(tr("Pages to print"));
    optionGroup->setGeometry(
        pxRect(kChkLeft, kOptionTops[0], kChkSize, kOptionTops[1] - kOptionTops[0] + kChkSize));
    for (int i = 0; i < 2; ++i) {
        // The captions are children of the window, not of optionGroup, so they stay out of the
        // checks' exclusive set; a click on either caption or check leads to the same choosePages
        // call.
        auto* label = new TextButton(tr(kPrintCaptions[i]), this);
        label->setObjectName(QStringLiteral("lblPrint_%1").arg(i));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The keyboard reaches the option through its check picture; one stop per option.
        label->setFocusPolicy(Qt::NoFocus);
        label->setGeometry(
            pxRect(kPrintLabelLeft, kOptionTops[i], kPrintLabelWidth, kPrintLabelHeight));
        connect(label, &TextButton::clicked, this, [this, i] { choosePages(Pages(i)); });
        m_pageCaptions[i] = label;

        auto* check = new PictureButton(optionGroup);
        check->setObjectName(QStringLiteral("imgChk_%1").arg(i));
        check->setIconSize(pxSize(kChkSize, kChkSize));
        check->setAccessibleName(tr(kChkNames[i]));
        check->setCheckable(true);
        check->setAutoExclusive(true);
        // Offsets within the group: 0 for the first check and 510 for the second.
        check->setGeometry(pxRect(0, kOptionTops[i] - kOptionTops[0], kChkSize, kChkSize));
        connect(check, &PictureButton::clicked, this, [this, i] { choosePages(Pages(i)); });
        m_pageChecks[i] = check;
    }
    // Row 0 holds the unchecked picture and row 1 the checked one, each with its translated word;
    // choosePages reads them by these indexes.
    const QString templates[][2] = {{QStringLiteral("chk_unchecked"), tr("unchecked")},
                                    {QStringLiteral("chk_checked"), tr("checked")}};
    for (int i = 0; i < 2; ++i) {
        auto* picture = new Picture(this);
        // The hidden pictures continue the numbering after imgChk_0 and imgChk_1, as imgChk_2 and
        // imgChk_3.
        picture->setObjectName(QStringLiteral("imgChk_%1").arg(2 + i));
        picture->setPicture(pictures(templates[i][0]), templates[i][1]);
        picture->setGeometry(pxRect(kChkLeft, 0, kChkSize, kChkSize));
        // Never shown: these widgets only hold the pictures that are copied onto the two check
        // buttons.
        picture->hide();
        m_checkPictures[i] = picture;
    }
    // The starting pictures match PracticeOnly: the first check shows checked, the second
    // unchecked. After this only choosePages swaps them.
    m_pageChecks[0]->setPicture(m_checkPictures[1]->picture());
    m_pageChecks[1]->setPicture(m_checkPictures[0]->picture());
    setBold(m_pageCaptions[0], true);

    m_printButton = new PictureButton(this);
    m_printButton->setObjectName(QStringLiteral("imgPrint"));
    m_printButton->setPicture(pictures(QStringLiteral("btn_print")));
    m_printButton->setIconSize(pxSize(kPrintSize, kPrintSize));
    m_printButton->setToolTip(tr(" Print practice Sheet "));
    m_printButton->setAccessibleName(tr("Print"));
    // What a screen reader adds to the name, which the tool tip would only repeat.
    m_printButton->setAccessibleDescription(tr("Prints the sheets chosen above"));
    m_printButton->setGeometry(pxRect(kPrintLeft, kPrintTop, kPrintSize, kPrintSize));
    connect(m_printButton, &PictureButton::clicked, this, &PracticeSheetDialog::print);
    // Hovering sets a single border on the print button; faceMouseMove removes it when the mouse
    // moves over the window's face.
    connect(m_printButton, &PictureButton::hovered, this,
            [this] { m_printButton->setBorder(Border::Single); });

    // Empty until resetChoices puts the first choiceText into it.
    m_choiceLabel = makeLabel(this, QStringLiteral("lblInfo"), QString(),
                              pxRect(kInfoLeft, kInfoTop, kInfoWidth, kParagraphHeight), kStep);

    auto* change = new QPushButton(tr("Change password..."), this);
    change->setObjectName(QStringLiteral("cmdChangePword"));
    change->setGeometry(pxRect(kChangeLeft, kChangeTop, kChangeWidth, kChangeHeight));
    // The window has no default action: as the only push button this one would become the
    // default, and the Enter that confirmed the password, held or pressed once more, would
    // open the password change.
    change->setAutoDefault(false);
    connect(change, &QPushButton::clicked, this, &PracticeSheetDialog::changePassword);
    m_changePassword = change;
    // Lets eventFilter see this button's key presses before the button handles them.
    change->installEventFilter(this);

    // Has to come before setTabChain, which needs m_pupilBox and m_troubleCheck; both start as
    // nullptr.
    buildPupilChoice();

    // Step by step, as the window numbers them, with the pupil before the printer; then the
    // password change.
    setTabChain({m_operationButtons[0], m_operationButtons[1], m_operationButtons[2],
                 m_operationButtons[3], m_pageChecks[0], m_pageChecks[1], m_pupilBox,
                 m_troubleCheck, m_printButton, change});

    // Sets the starting choices and loads the sheet number; this may show a message over the
    // window.
    resetChoices();
}

// Fills the pupil box and sets up the trouble-facts check. The first entry, "No name", carries id
// 0, and every pupil entry carries its record id.
void PracticeSheetDialog::buildPupilChoice()
{
    // The & gives Alt+U; the buddy sends that focus to the pupil box.
    auto* label = makeLabel(this, QStringLiteral("lblPupil"), tr("P&upil:"),
                            pxRect(kTextLeft, kPupilTop, kPupilLabelWidth, kPupilHeight),
                            LabelLook{.alignment = Qt::AlignLeft | Qt::AlignVCenter});
    m_pupilBox = new QComboBox(this);
    m_pupilBox->setObjectName(QStringLiteral("cboPupil"));
    m_pupilBox->setGeometry(pxRect(kPupilBoxLeft, kPupilTop, kPupilBoxWidth, kPupilHeight));
    m_pupilBox->setToolTip(tr("The pupil whose name is printed on the sheets"));
    label->setBuddy(m_pupilBox);
    m_troubleCheck = new QCheckBox(tr("From the pupil's &trouble facts"), this);
    m_troubleCheck->setObjectName(QStringLiteral("chkTrouble"));
    m_troubleCheck->setGeometry(pxRect(kTroubleLeft, kPupilTop, kTroubleWidth, kPupilHeight));
    m_troubleCheck->setToolTip(tr("Problems from the facts the pupil missed or answers slowly, "
                                  "most missed first"));

    //: The choice of pupil for a sheet that carries no name
    m_pupilBox->addItem(tr("No name"), QVariant(qint64(0)));
    // The record store may be missing; without it, or while it is not recording, the list of
    // pupils stays empty and only "No name" remains.
    RecordStore* store = m_platform.record;
    const bool recording = store && store->isRecording();
    const QList<Pupil> pupils = recording ? store->pupils() : QList<Pupil>();
    for (const Pupil& pupil : pupils) {
        m_pupilBox->addItem(pupil.name, QVariant(pupil.id));
        // Selects the store's current pupil. If no entry matches, the box stays on "No name" at
        // index 0.
        if (pupil.id == store->pupil())
            m_pupilBox->setCurrentIndex(m_pupilBox->count() - 1);
    }
    // With no pupils there is nothing to choose but "No name", so the box is disabled.
    m_pupilBox->setEnabled(!pupils.isEmpty());
    // Until pupils are added, the record is the computer's user's: their sheets carry no name.
    m_recordOfNoName = recording && pupils.isEmpty() ? store->pupil() : 0;
    // Connected only after the box is filled, so the setCurrentIndex calls above do not run
    // updateTroubleCheck; the explicit call below sets its first state.
    connect(m_pupilBox, &QComboBox::currentIndexChanged, this,
            &PracticeSheetDialog::updateTroubleCheck);
    updateTroubleCheck();
}

// Takes the pupil id stored with the current entry. For "No name" (0) it returns m_recordOfNoName,
// which is nonzero only while recording with no pupils. So with pupils listed and "No name"
// chosen, the result is 0.
qint64 PracticeSheetDialog::chosenRecord() const
{
    const qint64 pupil = m_pupilBox->currentData().toLongLong();
    return pupil != 0 ? pupil : m_recordOfNoName;
}

void PracticeSheetDialog::updateTroubleCheck()
{
    // A trouble-fact sheet needs a record to read, so the check is only usable when chosenRecord
    // gives one.
    const bool possible = chosenRecord() != 0;
    m_troubleCheck->setEnabled(possible);
    // Cleared as it is disabled, so that no checked state remains for a choice that cannot use it.
    if (!possible)
        m_troubleCheck->setChecked(false);
}

void PracticeSheetDialog::drawSheet()
{
    // Both ways of drawing use the same ranges, random source and clock.
    const SheetDraw draw{m_shared.ranges, m_platform.random, m_platform.clock};
    // A name is printed only for a real pupil entry; the unnamed user's record can still feed
    // trouble facts while the name stays empty.
    m_sheet.pupil =
        m_pupilBox->currentData().toLongLong() != 0 ? m_pupilBox->currentText() : QString();
    // Falls back to ordinary drawing when the check is off, there is no record to read, or there
    // is no store.
    if (!m_troubleCheck->isChecked() || chosenRecord() == 0 || !m_platform.record) {
        drawSheetProblems(m_sheet, draw);
        return;
    }
    // Reads the chosen record and draws from its trouble facts for the current operation within
    // the current ranges.
    const FactRecord record = m_platform.record->read(chosenRecord());
    drawTroubleSheet(m_sheet, draw, troubleFacts(record, m_sheet.operation, m_shared.ranges));
}

bool PracticeSheetDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter presses the password change only when the teacher moved the focus onto it; the
    // button is no default button (see above), and a held Enter presses nothing.
    if (watched == m_changePassword && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out, so the keypad's Enter counts too; Enter with any other
        // modifier passes on unhandled.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                m_changePassword->click();
            // Consumed even when it repeats, so a held Enter never reaches FrameWindow's handling
            // either.
            return true;
        }
    }
    // Every other event, and keys for any other watched object, go through the base class.
    return FrameWindow::eventFilter(watched, event);
}

void PracticeSheetDialog::resetChoices()
{
    // The defaults are Addition and the practice page only. The check pictures and bold caption
    // set in the constructor already match this.
    m_sheet.operation = Operation::Addition;
    m_pages = Pages::PracticeOnly;
    m_operationButtons[0]->setChecked(true);
    m_operationButtons[0]->setFocus();
    m_pageChecks[0]->setChecked(true);
    // Puts the selection frame on the first button; raise keeps it above the buttons so it is
    // drawn over them.
    m_selectionFrame->move(m_operationButtons[0]->pos());
    m_selectionFrame->raise();
    m_choiceLabel->setText(choiceText());

    // m_sheet.number holds the last number printed, not the next one; print adds one before
    // drawing.
    m_loadedSheetNo = loadSheetNumber(m_shared, m_platform.settings);
    m_sheet.number = m_loadedSheetNo.number;
    if (m_loadedSheetNo.readable)
        return;
    // The message reports m_sheet.number + 1, because that is the number the next job will print.
    m_platform.messages.show(
        this,
        //: %1 is the number of the next sheet printed.
        tr("The number of the last practice sheet printed could not be read from the settings. "
           "Numbering starts again with sheet %1, so sheets printed earlier may carry the same "
           "numbers.")
            .arg(m_sheet.number + 1),
        MessageBoxes::Icon::Information, MessageBoxes::Buttons::Ok);
}

// Passes the current number together with what was read when the window opened. If storing fails,
// it only warns; nothing is retried.
void PracticeSheetDialog::saveSheetNumber()
{
    if (storeSheetNumber(m_platform.settings, m_sheet.number, m_loadedSheetNo))
        return;
    m_platform.messages.show(
        this,
        //: %1 is the sheet number.
        tr("The number of the last practice sheet printed (%1) could not be saved in the "
           "settings. The next sheets printed may repeat numbers already used.")
            .arg(QString::number(m_sheet.number)),
        MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok);
}

void PracticeSheetDialog::done(int result)
{
    // done can be reached more than once; the flag makes the number be saved only on the first
    // call.
    if (!m_unloaded) {
        m_unloaded = true;
        saveSheetNumber();
    }
    FrameWindow::done(result);
}

// sheetToolTip gives the operation padded with blanks, e.g. " Addition ", so the first line reads
// " Addition selected -". The caption for m_pages follows after a CRLF.
QString PracticeSheetDialog::choiceText() const
{
    //: The choice so far: %1 is the operation with a blank on each side (" Addition "); the
    //: pages to print follow on the next line.
    return tr("%1selected -").arg(sheetToolTip(m_sheet.operation)) + kLineBreak +
           tr(kPrintCaptions[int(m_pages)]);
}

void PracticeSheetDialog::chooseOperation(Operation op)
{
    const int index = indexOf(op);
    m_sheet.operation = op;
    // Keeps the checked button in step when the choice comes from elsewhere; auto-exclusivity
    // unchecks the one chosen before.
    m_operationButtons[index]->setChecked(true);
    // The frame follows the chosen button within operGroup.
    m_selectionFrame->move(m_operationButtons[index]->pos());
    m_choiceLabel->setText(choiceText());
}

// Sets the pictures and bold face by hand for the chosen index and the other one (1 − index). For
// WithAnswers: check 1 gets the checked picture and caption 1 turns bold, while check 0 gets the
// unchecked picture and caption 0 turns plain.
void PracticeSheetDialog::choosePages(Pages pages)
{
    m_pages = pages;
    const int index = int(pages);
    m_pageChecks[index]->setPicture(m_checkPictures[1]->picture());
    m_pageChecks[index]->setChecked(true);
    m_choiceLabel->setText(choiceText());
    const int other = 1 - index;
    setBold(m_pageCaptions[index], true);
    setBold(m_pageCaptions[other], false);
    m_pageChecks[other]->setPicture(m_checkPictures[0]->picture());
}

// Clears the print button's hover border that the hovered signal set, once the mouse is back on
// the face.
void PracticeSheetDialog::faceMouseMove()
{
    FrameWindow::faceMouseMove();
    m_printButton->setBorder(Border::None);
}

void PracticeSheetDialog::print()
{
    // Repeats the current choice and asks for a yes before anything is drawn or numbered.
    const QString question =
        choiceText() + kLineBreak + kLineBreak + tr("Continue with Print job?");
    if (m_platform.messages.show(this, question, MessageBoxes::Icon::Information,
                                 MessageBoxes::Buttons::YesNo,
                                 QLatin1String(kAppTitle)) != MessageBoxes::Answer::Yes)
        return;

    // PDF output is used only when there is no default printer, and only after a second yes.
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
    // Each job draws a fresh sheet under the next number. If the last number printed was 41, this
    // job prints 42; if the first page is cancelled or fails, the number goes back to 41.
    m_sheet.number = lastPrinted + 1;
    drawSheet();

    QString error;
    switch (printPage(false, toPdf, error)) {
    case PageOutcome::Printed:
        // The run state learns the new number only once the practice page has gone out.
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
    // From here the practice page is printed and its number counts as used, whatever happens to
    // the answer page.
    if (m_pages == Pages::PracticeOnly)
        return;
    // The answer page comes from the same m_sheet, so it matches the practice page. A cancelled
    // answer page ends the job without a message.
    if (printPage(true, toPdf, error) != PageOutcome::Failed)
        return;
    // After a failed answer page, whether on the printer or as a PDF, the teacher is offered a PDF
    // file for it.
    if (m_platform.messages.show(
            this,
            //: %1 is the sheet number, %2 the reason in a sentence or two.
            tr("Practice Sheet No. %1 was printed, but its answer sheet could not be.\n\n%2\n\n"
               "Save the answer sheet as a PDF file instead?")
                .arg(QString::number(m_sheet.number), error),
            MessageBoxes::Icon::Warning, MessageBoxes::Buttons::YesNo) == MessageBoxes::Answer::Yes)
        printAnswerSheetToPdf();
}

// Always writes a PDF file; if the teacher cancels the file dialog, nothing is shown.
void PracticeSheetDialog::printAnswerSheetToPdf()
{
    QString error;
    if (printPage(true, true, error) != PageOutcome::Failed)
        return;
    //: %1 is the reason, in a sentence or two.
    m_platform.messages.show(this, tr("The answer sheet could not be saved.\n\n%1").arg(error),
                             MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok);
}

PracticeSheetDialog::PageOutcome PracticeSheetDialog::printPage(bool answerSheet, bool toPdf,
                                                                QString& error)
{
    // Names come from the current number, which print has already raised for this job.
    const PageNames names = pageNames(answerSheet, m_sheet.number);
    std::unique_ptr<Printer> printer;
    if (toPdf) {
        const QString path =
            askPdfFileName(m_platform.messages, this, names.pdfCaption, names.pdfFile);
        // An empty path means the teacher closed the file dialog without a name.
        if (path.isEmpty())
            return PageOutcome::Cancelled;
        printer = m_platform.printers.openPdf(path, names.job);
    } else {
        printer = m_platform.printers.openDefault(names.job);
    }
    // Prints the sheet, or its answers, with today's date from the platform clock.
    if (printSheetPage(*printer, m_sheet, answerSheet, m_platform.clock.today()))
        return PageOutcome::Printed;
    // The reason is taken from the printer that failed and given back to the caller for its
    // message.
    error = printer->errorText();
    return PageOutcome::Failed;
}

void PracticeSheetDialog::changePassword()
{
    // Opened modally over this window; its result is not used here.
    NewPasswordDialog dialog(m_shared, m_platform, this);
    dialog.exec();
}

} // namespace quizzle
