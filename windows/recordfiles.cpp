/*
 * Prints plain text and exports CSV files for the record's windows, and reports any failure in a
 * message box. printText uses the default printer when one is set up; otherwise it asks the job's
 * offerPdf question and, on Yes, a PDF path, and prints there instead. Both routes go through
 * printOn, which sets a fixed-width font, prints, and checks endDocument. exportCsv asks for a
 * path and writes the document through QSaveFile.
 */
#include "windows/recordfiles.h"

#include "core/printer.h"
#include "platform/messageboxes.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace quizzle {

namespace {

// Joins fileName to the user's writable documents folder, giving the dialogs their suggested path.
QString inDocuments(const QString& fileName)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(fileName);
}

bool printOn(const Platform& platform, QWidget* parent, Printer& printer, const QString& text,
             const QString& failedText)
{
    printer.setFontName(QStringLiteral("Courier New"));
    printer.print(text);
    if (printer.endDocument())
        return true;
    const QString reason = printer.errorText();
    // When the printer gives no reason, only failedText shows; otherwise the reason follows it
    // after a blank line.
    platform.messages.show(parent, reason.isEmpty() ? failedText : failedText + u"\n\n" + reason,
                           MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok,
                           RecordFiles::tr("Print"));
    return false;
}

} // namespace

void RecordFiles::printText(const Platform& platform, QWidget* parent, const TextJob& job,
                            const QString& text)
{
    if (platform.printers.hasDefaultPrinter()) {
        const std::unique_ptr<Printer> printer = platform.printers.openDefault(job.title);
        printOn(platform, parent, *printer, text, job.printFailed);
        return;
    }
    if (platform.messages.show(parent, job.offerPdf, MessageBoxes::Icon::Question,
                               MessageBoxes::Buttons::YesNo,
                               tr("Print")) != MessageBoxes::Answer::Yes)
        return;
    const QString path = askPdfFileName(platform.messages, parent, tr("Save as PDF"),
                                        inDocuments(job.title + QStringLiteral(".pdf")));
    // An empty path ends the job without opening a printer.
    if (path.isEmpty())
        return;
    const std::unique_ptr<Printer> printer = platform.printers.openPdf(path, job.title);
    printOn(platform, parent, *printer, text, job.pdfFailed);
}

void RecordFiles::exportCsv(const Platform& platform, QWidget* parent, const QString& fileName,
                            const QByteArray& document)
{
    const QString path = platform.messages.saveFileName(
        parent, tr("Export CSV"), inDocuments(fileName), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    // Failing to open, write or commit gives the same message. QSaveFile replaces the chosen file
    // only on a successful commit, so a failed export leaves an earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(document) < 0 || !file.commit())
        //: %1 is the path of the file
        platform.messages.show(
            parent, tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)),
            MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok, tr("Export CSV"));
}

} // namespace quizzle
