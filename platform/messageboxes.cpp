/*
 * Asks for a PDF file name through MessageBoxes and makes sure the name ends in ".pdf".
 */
#include "platform/messageboxes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quizzle {

QString askPdfFileName(MessageBoxes& messages, QWidget* parent, const QString& caption,
                       const QString& suggestedName)
{
    static const QString suffix = QStringLiteral("pdf");
    QString path =
        messages.saveFileName(parent, caption, suggestedName,
                              QCoreApplication::translate("MessageBoxes", "PDF files (*.pdf)"));
    // "report.PDF" is kept, "report" becomes "report.pdf" and "report.txt" becomes
    // "report.txt.pdf"; an empty result from a cancel stays empty.
    if (!path.isEmpty() && QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        path += u'.' + suffix;
    return path;
}

} // namespace quizzle
