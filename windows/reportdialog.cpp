/*
 * Shows the progress report, composed from the shared run state and today's date, in a read-only
 * fixed-width text box with a clipboard menu and a Print picture button. The constructor lays the
 * controls out in twips, composes the text once into m_report and gives the box the focus.
 * Printing and the box both work from that one text. The event filter opens the box's standard
 * context menu for the right button, the Menu key and Shift+F10 alike, and an Announcer tells
 * screen readers the menu's size and each item hovered. Printing asks first, then goes to the
 * default printer or, with none, offers a PDF file and says where it was saved.
 */
#include "windows/reportdialog.h"

#include "core/printer.h"
#include "core/random.h"
#include "core/reporttext.h"
#include "core/settingsstore.h"
#include "platform/fonts.h"
#include "platform/messageboxes.h"
#include "windows/pictures.h"
#include "windows/twips.h"
#include "windows/widgets.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardPaths>

namespace quizzle {

namespace {

// Geometry in twips of the window.
constexpr int kMarginLeft = 240;
constexpr int kLabel3Top = 150, kLabel3Width = 7500, kLabel3Height = 285;
constexpr int kReportTop = 480, kReportWidth = 7740, kReportHeight = 3660;
constexpr int kConfigTop = 4440, kConfigWidth = 6600, kConfigHeight = 255;
constexpr int kPrintLeft = 7440, kPrintTop = 4260, kPrintSize = 540;

constexpr double kPlainPoints = 8.25;
constexpr double kHeadingPoints = 9.75;
constexpr double kReportPoints = 8.25;
// The tab stop spacing, counted in character widths. The font is fixed-width, so the width of '0'
// stands for every character.
constexpr int kTabColumns = 8;

// The print job's name, which the print queue shows; PDF files are named after it too.
constexpr char kJobTitleSource[] =
    QT_TRANSLATE_NOOP("quizzle::ReportDialog", "Quizzle Progress Report");

} // namespace

// Holds the untranslated source text. jobTitle() gives it translated, which tr can do because
// QT_TRANSLATE_NOOP marked it under this class's context.
const QString ReportDialog::kJobTitle = QString::fromUtf8(kJobTitleSource);

ReportDialog::ReportDialog(RunState& shared, const Platform& platform, QWidget* owner)
    : FrameWindow(QStringLiteral("frmReport"), tr(" Close "), owner), m_shared(shared),
      m_platform(platform)
{
    setWindowTitle(QLatin1String(kAppTitle));
    setFont(designFont(kPlainPoints, false));

    auto* label3 = new QLabel(tr("-- Progress Report --"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setFont(designFont(kHeadingPoints, true));
    label3->setAlignment(Qt::AlignCenter);
    label3->setGeometry(pxRect(kMarginLeft, kLabel3Top, kLabel3Width, kLabel3Height));

    m_txtReport = new QPlainTextEdit(this);
    m_txtReport->setObjectName(QStringLiteral("txtReport"));
    // The TypeWriter hint lets a system without Courier New still fall back to a fixed-width face,
    // which keeps the columns aligned.
    QFont reportFont(QStringLiteral("Courier New"));
    reportFont.setPointSizeF(kReportPoints);
    reportFont.setStyleHint(QFont::TypeWriter);
    m_txtReport->setFont(reportFont);
    // The columns of the report line up as they do on paper: a stop every eight characters.
    m_txtReport->setTabStopDistance(kTabColumns *
                                    QFontMetricsF(reportFont).horizontalAdvance(u'0'));
    m_txtReport->setReadOnly(true);
    // Read-only, yet keyboard users can still select and copy.
    m_txtReport->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab moves on to the Print button instead of being typed into the box.
    m_txtReport->setTabChangesFocus(true);
    m_txtReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtReport->setToolTip(tr(" Right click for Options "));
    m_txtReport->setAccessibleName(tr("Progress report"));
    m_txtReport->setGeometry(pxRect(kMarginLeft, kReportTop, kReportWidth, kReportHeight));

    auto* lblConfig = new QLabel(tr("Right-click Report window for clipboard options"), this);
    lblConfig->setObjectName(QStringLiteral("lblConfig"));
    lblConfig->setFont(designFont(kPlainPoints, true));
    lblConfig->setGeometry(pxRect(kMarginLeft, kConfigTop, kConfigWidth, kConfigHeight));
    //: What a screen reader says for the text about right-clicking: the same with keys.
    lblConfig->setAccessibleName(
        tr("Press the Menu key or Shift+F10 in the report for clipboard options"));
    // Speaks the clipboard menu's item count as it opens and each item's text as it is hovered.
    m_notice = new Announcer(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    // The Menu key and the right button reach the box's viewport; Shift+F10 the box.
    m_txtReport->installEventFilter(this);
    m_txtReport->viewport()->installEventFilter(this);

    m_imgPrint = new PictureButton(this);
    m_imgPrint->setObjectName(QStringLiteral("imgPrint"));
    m_imgPrint->setPicture(pictures(QStringLiteral("btn_print")));
    m_imgPrint->setToolTip(tr(" Print Report "));
    m_imgPrint->setAccessibleName(tr("Print"));
    // What a screen reader adds to the name, which the tool tip would only repeat.
    m_imgPrint->setAccessibleDescription(tr("Asks first, then prints the report"));
    m_imgPrint->setGeometry(pxRect(kPrintLeft, kPrintTop, kPrintSize, kPrintSize));
    m_imgPrint->setIconSize(m_imgPrint->size());
    connect(m_imgPrint, &PictureButton::hovered, this, &ReportDialog::highlightPrint);
    connect(m_imgPrint, &PictureButton::clicked, this, &ReportDialog::print);

    setTabChain({m_txtReport, m_imgPrint});
    exitLabel()->raise();

    // The text is composed once per opening, so what prints is exactly what the box shows.
    composeText();
    m_txtReport->setFocus();
}

void ReportDialog::composeText()
{
    // The date comes from the platform's clock, so the report is dated by whatever that service
    // returns.
    m_report = composeReport(m_shared, m_platform.clock.today());
    m_txtReport->setPlainText(m_report);
}

bool ReportDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtReport || watched == m_txtReport->viewport()) {
        if (event->type() == QEvent::ContextMenu) {
            auto* menuEvent = static_cast<QContextMenuEvent*>(event);
            // A position given relative to the box is mapped into viewport coordinates, because
            // showClipboardMenu maps pos from the viewport to the screen.
            const QPoint pos = watched == m_txtReport
                                   ? m_txtReport->viewport()->mapFrom(m_txtReport, menuEvent->pos())
                                   : menuEvent->pos();
            // A menu asked for from the keyboard opens at the centre of the text cursor.
            // cursorRect is already in viewport coordinates, like a mouse position.
            showClipboardMenu(menuEvent->reason() == QContextMenuEvent::Mouse
                                  ? pos
                                  : m_txtReport->cursorRect().center());
            // Returning true stops the box from opening its own context menu as well.
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Shift+F10 arrives as a key press. It is swallowed here and opens the same menu at
            // the cursor.
            if (key->keyCombination() == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)) {
                showClipboardMenu(m_txtReport->cursorRect().center());
                return true;
            }
        }
    }
    return FrameWindow::eventFilter(watched, event);
}

void ReportDialog::showClipboardMenu(const QPoint& pos)
{
    // The caller owns the menu that createStandardContextMenu returns, so the unique_ptr deletes
    // it once exec returns.
    std::unique_ptr<QMenu> menu(m_txtReport->createStandardContextMenu(pos));
    menu->setObjectName(QStringLiteral("mnuClipboard"));
    // The menu's item texts carry mnemonics and shortcuts, so they are tidied before being spoken.
    connect(menu.get(), &QMenu::hovered, this, [this](QAction* action) {
        // "&Copy\tCtrl+C" reads "Copy, Ctrl+C".
        QString said = action->text().remove(u'&');
        said.replace(u'\t', QLatin1String(", "));
        m_notice->announce(said);
    });
    // The lambda holds menu by reference. It runs only during exec below, while menu is still
    // alive. Separators are not counted: Copy, a separator and Select All give "Clipboard menu, 2
    // items".
    connect(menu.get(), &QMenu::aboutToShow, this, [this, &menu] {
        //: Told to screen readers as the report's clipboard menu opens: %n is the number of
        //: its items.
        m_notice->announce(
            tr("Clipboard menu, %n items", nullptr,
               int(std::count_if(menu->actions().cbegin(), menu->actions().cend(),
                                 [](const QAction* a) { return !a->isSeparator(); }))));
    });
    // Blocks until an item is chosen or the menu is dismissed; a chosen action acts on the box's
    // own text.
    menu->exec(m_txtReport->viewport()->mapToGlobal(pos));
}

void ReportDialog::highlightPrint()
{
    // Set to 1 when the button reports hover; faceMouseMove puts it back to 0.
    m_imgPrint->setBorderStyle(1);
}

void ReportDialog::faceMouseMove()
{
    FrameWindow::faceMouseMove();
    m_imgPrint->setBorderStyle(0);
}

QString ReportDialog::jobTitle()
{
    // Translated at the time of the call, so the title follows the language in use for that print.
    return tr(kJobTitleSource);
}

QString ReportDialog::printTitle()
{
    return tr("Print Report");
}

void ReportDialog::print()
{
    MessageBoxes& messages = m_platform.messages;
    // The question comes first even when a printer exists; any answer but Yes leaves without
    // printing.
    if (messages.show(this,
                      tr("This will print a hard copy of the Progress Report to the printer. Do "
                         "you wish to continue?"),
                      MessageBoxes::Icon::Question, MessageBoxes::Buttons::YesNo,
                      printTitle()) != MessageBoxes::Answer::Yes)
        return;
    // With no default printer, the Yes is followed by a second question about saving a PDF
    // instead.
    if (!m_platform.printers.hasDefaultPrinter()) {
        offerPdf();
        return;
    }
    const std::unique_ptr<Printer> printer = m_platform.printers.openDefault(jobTitle());
    printReport(*printer, tr("The Progress Report could not be printed."));
}

// Returns whether the printer finished the document. On failure it shows failedText, followed
// after a blank line by the printer's own error text when there is one.
bool ReportDialog::printReport(Printer& printer, const QString& failedText)
{
    printer.print(m_report);
    if (printer.endDocument())
        return true;
    const QString reason = printer.errorText();
    m_platform.messages.show(this, reason.isEmpty() ? failedText : failedText + u"\n\n" + reason,
                             MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok, printTitle());
    return false;
}

void ReportDialog::offerPdf()
{
    MessageBoxes& messages = m_platform.messages;
    if (messages.show(this,
                      tr("No default printer is set up on this computer, so the Progress Report "
                         "cannot be printed.\n\nDo you want to save it as a PDF file instead?"),
                      MessageBoxes::Icon::Question, MessageBoxes::Buttons::YesNo,
                      printTitle()) != MessageBoxes::Answer::Yes)
        return;
    // The same title names the PDF print job and the suggested file in the documents folder.
    const QString title = jobTitle();
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(title + QStringLiteral(".pdf"));
    const QString path =
        askPdfFileName(messages, this, tr("Save the Progress Report as PDF"), suggested);
    if (path.isEmpty())
        return;
    const std::unique_ptr<Printer> printer = m_platform.printers.openPdf(path, title);
    // The saved path is shown only once printReport reports success, with the platform's native
    // separators.
    if (printReport(*printer, tr("The Progress Report could not be saved as a PDF file.")))
        //: %1 is the path of the PDF file.
        messages.show(
            this, tr("The Progress Report was saved as\n%1").arg(QDir::toNativeSeparators(path)),
            MessageBoxes::Icon::Information, MessageBoxes::Buttons::Ok, printTitle());
}

} // namespace quizzle
