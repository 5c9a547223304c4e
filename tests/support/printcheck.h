#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace quizzle::test {

// Reading printed PDF files back with poppler-utils, and finding the files the CUPS test
// queue writes.

// One word as pdftotext -bbox places it, in points from the page's top-left corner.
struct PdfWord
{
    QString text;
    int page = 0; // from 0
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct PdfPage
{
    double width = 0, height = 0; // points
};

// The text of a PDF as pdftotext -layout gives it: each printed line as one line, words
// spaced roughly as on the page, pages parted by form feeds. Empty on failure, with the
// reason in *error.
QString pdfText(const QString& path, QString* error = nullptr);
// Every word with its box, and the size of every page.
QList<PdfWord> pdfWords(const QString& path, QList<PdfPage>* pages = nullptr,
                        QString* error = nullptr);
// One page rendered in grey at the given resolution (pdftoppm); a null image on failure.
QImage pdfPageImage(const QString& path, int page, int dpi, QString* error = nullptr);

// The folder of the tests' own CUPS scheduler (scripts/cups.sh): QUIZZLE_CUPS_DIR, which
// CTest sets, or the script's own default.
QString cupsFolder();
// The folder its queue "PDF" writes to.
QString cupsPdfFolder();
// Waits until the print queue is empty and a file for jobTitle, absent from `before`, is
// there; returns its path, or an empty text after timeoutMs.
QString waitForCupsPdf(const QString& jobTitle, const QStringList& before, int timeoutMs = 20000);
// The files of jobTitle in the queue's folder now, to pass as `before`.
QStringList cupsPdfFiles(const QString& jobTitle);

} // namespace quizzle::test
