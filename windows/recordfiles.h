#pragma once

#include "platform/services.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QWidget;

namespace quizzle {

// What the record's windows print and export: plain text through the printer (or, with no
// printer set up, to a PDF file the user names), and CSV documents to a file.
class RecordFiles
{
    Q_DECLARE_TR_FUNCTIONS(quizzle::RecordFiles)
public:
    // The words of one kind of printout, in the caller's own language.
    struct TextJob
    {
        QString title;       // the print job's, and the PDF file's suggested name
        QString offerPdf;    // the question when no printer is set up
        QString printFailed; // the printer did not take it
        QString pdfFailed;   // the PDF file could not be written
    };

    // Prints text in a fixed-width font; a failure is told in a message box.
    static void printText(const Platform& platform, QWidget* parent, const TextJob& job,
                          const QString& text);
    // Asks where to save document, suggesting fileName in the documents folder, and writes
    // it whole or not at all; a failure is told in a message box.
    static void exportCsv(const Platform& platform, QWidget* parent, const QString& fileName,
                          const QByteArray& document);
};

} // namespace quizzle
