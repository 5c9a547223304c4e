/*
 * Runs poppler-utils tools as child processes to read printed PDFs back as plain text, word boxes
 * and page images, and finds the files the tests' CUPS queue writes. Every tool call goes through
 * run(), which finds the executable, waits up to thirty seconds and turns a missing tool, a
 * timeout or a non-zero exit into false with a reason. pdfWords parses pdftotext's bounding-box
 * output line by line, numbering pages as it meets them. waitForCupsPdf polls lpstat and the
 * output folder until a new file for the job title appears.
 */
#include "support/printcheck.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

namespace quizzle::test {

namespace {

constexpr int kToolTimeoutMs = 30000;

// out and error may each be null. On failure *out is left untouched, and *error names either the
// missing tool or the tool's standard error output.
bool run(const QString& tool, const QStringList& args, QByteArray* out, QString* error)
{
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty()) {
        if (error)
            *error = tool + u" is missing; scripts/deps.sh test installs it"_qs;
        return false;
    }
    QProcess process;
    process.start(exe, args);
    if (!process.waitForFinished(kToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        if (error)
            *error =
                tool + u" failed: "_qs + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    if (out)
        *out = process.readAllStandardOutput();
    return true;
}

// "&amp;" is replaced last so that an escaped entity survives once: "&amp;lt;" becomes "&lt;",
// whereas replacing it first would turn it into "<".
QString unescape(QString text)
{
    text.replace(u"&lt;"_qs, u"<"_qs);
    text.replace(u"&gt;"_qs, u">"_qs);
    text.replace(u"&quot;"_qs, u"\""_qs);
    text.replace(u"&apos;"_qs, u"'"_qs);
    text.replace(u"&amp;"_qs, u"&"_qs);
    return text;
}

// The name the test queue gives a job's file starts with its title, blanks made
// underscores, followed by "-job_" and the job number.
QString cupsPdfPrefix(const QString& jobTitle)
{
    // For example, the title "Quiz sheet" gives "Quiz_sheet-job_".
    QString prefix = jobTitle;
    prefix.replace(u' ', u'_');
    return prefix + u"-job_"_qs;
}

} // namespace

QString pdfText(const QString& path, QString* error)
{
    QByteArray out;
    // The final "-" makes pdftotext write to standard output, which run() collects.
    if (!run(u"pdftotext"_qs, {u"-layout"_qs, u"-enc"_qs, u"UTF-8"_qs, path, u"-"_qs}, &out, error))
        return {};
    return QString::fromUtf8(out);
}

QList<PdfWord> pdfWords(const QString& path, QList<PdfPage>* pages, QString* error)
{
    QByteArray out;
    QList<PdfWord> words;
    if (!run(u"pdftotext"_qs, {u"-bbox"_qs, u"-enc"_qs, u"UTF-8"_qs, path, u"-"_qs}, &out, error))
        return words;
    // The expressions are static, so they are compiled once for all calls.
    static const QRegularExpression pageRe(u"<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"_qs);
    static const QRegularExpression wordRe(
        u"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
        u"yMax=\"([0-9.]+)\">(.*)</word>"_qs);
    // Starts at -1 so that the first page tag makes it 0; a word seen before any page tag would be
    // given page -1.
    int page = -1;
    const QString html = QString::fromUtf8(out);
    // Each page tag and each word is matched within a single line, so a tag that spans lines is
    // skipped.
    for (const QString& line : html.split(u'\n')) {
        if (const auto m = pageRe.match(line); m.hasMatch()) {
            ++page;
            if (pages)
                pages->append({m.captured(1).toDouble(), m.captured(2).toDouble()});
        } else if (const auto w = wordRe.match(line); w.hasMatch()) {
            words.append({unescape(w.captured(5)), page, w.captured(1).toDouble(),
                          w.captured(2).toDouble(), w.captured(3).toDouble(),
                          w.captured(4).toDouble()});
        }
    }
    return words;
}

QImage pdfPageImage(const QString& path, int page, int dpi, QString* error)
{
    // The folder and the PNG are removed when dir goes out of scope, which happens after the image
    // has been loaded from the file.
    QTemporaryDir dir;
    const QString root = dir.filePath(u"page"_qs);
    // Pages count from 0 here and from 1 in pdftoppm. Using the same number for -f and -l renders
    // one page, and -singlefile writes root.png with no page suffix.
    const QString number = QString::number(page + 1);
    if (!run(u"pdftoppm"_qs,
             {u"-gray"_qs, u"-png"_qs, u"-singlefile"_qs, u"-r"_qs, QString::number(dpi), u"-f"_qs,
              number, u"-l"_qs, number, path, root},
             nullptr, error))
        return {};
    return QImage(root + u".png"_qs);
}

QString cupsFolder()
{
    // The environment variable wins. Otherwise, with TMPDIR unset and uid 1000, the folder is
    // /tmp/quizzle-cups-1000.
    const QString folder = qEnvironmentVariable("QUIZZLE_CUPS_DIR");
    if (!folder.isEmpty())
        return folder;
    return qEnvironmentVariable("TMPDIR", u"/tmp"_qs) + u"/quizzle-cups-"_qs +
           QString::number(::getuid());
}

QString cupsPdfFolder()
{
    return cupsFolder() + u"/out"_qs;
}

QStringList cupsPdfFiles(const QString& jobTitle)
{
    const QDir dir(cupsPdfFolder());
    QStringList files;
    // Sorted by name, so the files come back in a stable order.
    for (const QString& name :
         dir.entryList({cupsPdfPrefix(jobTitle) + u"*.pdf"_qs}, QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

QString waitForCupsPdf(const QString& jobTitle, const QStringList& before, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QByteArray jobs;
        // If lpstat fails, the queue counts as not empty, so the loop keeps waiting rather than
        // reading a file that is half written.
        const bool queueEmpty =
            run(u"lpstat"_qs, {u"-o"_qs}, &jobs, nullptr) && jobs.trimmed().isEmpty();
        // The queue writes a file under another name and renames it when whole.
        if (queueEmpty) {
            for (const QString& file : cupsPdfFiles(jobTitle)) {
                if (!before.contains(file))
                    return file;
            }
        }
        QThread::msleep(100);
    }
    // Empty once timeoutMs has passed with no new file.
    return {};
}

} // namespace quizzle::test
