/*
 * Records what the program prints instead of printing it. RecordingPrintService adds one
 * RecordedDocument per job to a deque, and each RecordingPrinter appends steps to its document by
 * reference, stamped with the font, line width and unit in force at the time. Positions and widths
 * follow a fixed-pitch model in the current unit, so layout code can be checked without a device.
 * A job fails at endDocument when the service fails all jobs or that job's index.
 */
#include "support/recordingprinter.h"

namespace quizzle::test {

RecordingPrinter::RecordingPrinter(RecordedDocument& document, bool failOnEnd, QString failText)
    : m_doc(document), m_failOnEnd(failOnEnd), m_failText(std::move(failText))
{
}

void RecordingPrinter::setOrientation(Orientation orientation)
{
    m_orientation = orientation;
    m_doc.orientationsSet.append(orientation);
}

// Converts the current unit to points; for example, one twip is 1/20 point.
double RecordingPrinter::pointsPerUnit() const
{
    switch (m_unit) {
    case Unit::Twips:
        return 1.0 / 20.0;
    case Unit::Points:
        return 1.0;
    case Unit::Inches:
        return 72.0;
    }
    return 1.0;
}

PrintStep RecordingPrinter::step(PrintStep::Kind kind) const
{
    PrintStep s{};
    s.kind = kind;
    s.fontName = m_fontName;
    s.fontSize = m_fontSize;
    s.bold = m_bold;
    s.lineWidth = m_lineWidth;
    s.unit = m_unit;
    return s;
}

void RecordingPrinter::print(const QString& text)
{
    PrintStep s = step(PrintStep::Text);
    s.text = text;
    s.x1 = m_x;
    s.y1 = m_y;
    m_doc.steps.append(s);
    // The position ends below the last of the text's lines: CR LF, or a lone CR or LF,
    // each start one more.
    qsizetype lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        if (text[i] == u'\r' || text[i] == u'\n')
            ++lines;
    }
    m_x = 0;
    // Each line advances by 1.2 times the font size. At 10 points in twips, "a\r\nb" counts 2
    // lines, so y grows by 2 × 10 × 1.2 × 20 = 480.
    m_y += lines * m_fontSize * 1.2 / pointsPerUnit();
}

double RecordingPrinter::textWidth(const QString& text) const
{
    // At 10 points in Points, "abc" measures 3 × 10 × 0.6 = 18.
    return text.size() * m_fontSize * 0.6 / pointsPerUnit();
}

double RecordingPrinter::printableWidth() const
{
    // Eight inches is 576 points, or 11520 twips.
    return RecordingPrintService::kPrintableWidthInches * 72.0 / pointsPerUnit();
}

void RecordingPrinter::line(double x1, double y1, double x2, double y2)
{
    PrintStep s = step(PrintStep::Line);
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    m_doc.steps.append(s);
}

// The state at the end is recorded before the failure check, so a failed job still shows it; ended
// stays false on failure.
bool RecordingPrinter::endDocument()
{
    m_doc.fontNameAtEnd = m_fontName;
    m_doc.unitAtEnd = m_unit;
    m_doc.orientationAtEnd = m_orientation;
    if (m_failOnEnd) {
        m_error = m_failText;
        return false;
    }
    m_doc.ended = true;
    return true;
}

std::unique_ptr<Printer> RecordingPrintService::openDefault(const QString& title)
{
    return open(title, QString());
}

std::unique_ptr<Printer> RecordingPrintService::openPdf(const QString& path, const QString& title)
{
    return open(title, path);
}

std::unique_ptr<Printer> RecordingPrintService::open(const QString& title, const QString& pdfPath)
{
    // The index is taken before emplace_back, so failDocument 0 fails the first document opened.
    // The deque keeps each earlier document's address fixed while later ones are added.
    const bool fail = failJobs || int(documents.size()) == failDocument;
    RecordedDocument& doc = documents.emplace_back();
    doc.title = title;
    doc.pdfPath = pdfPath;
    return std::make_unique<RecordingPrinter>(doc, fail, failText);
}

} // namespace quizzle::test
