#pragma once

#include "core/printer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

namespace quizzle::test {

// One drawing step as the page asked for it, with the printer state it was made in.
struct PrintStep
{
    enum Kind { Text, Line };
    Kind kind;
    QString text;          // Text
    double x1 = 0, y1 = 0; // position of a text, or the line's start
    double x2 = 0, y2 = 0; // the line's end
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    int lineWidth = 0;
    Printer::Unit unit = Printer::Unit::Twips;
};

struct RecordedDocument
{
    QString title;
    QString pdfPath; // set for documents opened as PDF
    QList<PrintStep> steps;
    bool ended = false;
    // Printer state when the document ended.
    QString fontNameAtEnd;
    Printer::Unit unitAtEnd = Printer::Unit::Twips;
    Printer::Orientation orientationAtEnd = Printer::Orientation::Portrait;
    QList<Printer::Orientation> orientationsSet;
};

// A printer that keeps every step. Text widths are measured as a fixed-pitch font
// would: 0.6 of the size in points per character, converted to the current unit.
class RecordingPrinter final : public Printer
{
public:
    RecordingPrinter(RecordedDocument& document, bool failOnEnd, QString failText);

    // Width in inches of a text at the given size, as textWidth measures it.
    static double widthInches(const QString& text, double points)
    {
        return text.size() * points * 0.6 / 72.0;
    }

    Unit unit() const override { return m_unit; }
    void setUnit(Unit unit) override { m_unit = unit; }
    Orientation orientation() const override { return m_orientation; }
    void setOrientation(Orientation orientation) override;
    QString fontName() const override { return m_fontName; }
    void setFontName(const QString& name) override { m_fontName = name; }
    void setFontSize(double points) override { m_fontSize = points; }
    void setFontBold(bool bold) override { m_bold = bold; }
    void setLineWidth(int dots) override { m_lineWidth = dots; }
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void print(const QString& text) override;
    double textWidth(const QString& text) const override;
    double printableWidth() const override;
    void line(double x1, double y1, double x2, double y2) override;
    bool endDocument() override;
    QString errorText() const override { return m_error; }

private:
    double pointsPerUnit() const;
    PrintStep step(PrintStep::Kind kind) const;

    RecordedDocument& m_doc;
    bool m_failOnEnd;
    QString m_failText;
    QString m_error;
    Unit m_unit = Unit::Twips;
    Orientation m_orientation = Orientation::Portrait;
    QString m_fontName = QStringLiteral("Courier New");
    double m_fontSize = 10;
    bool m_bold = false;
    int m_lineWidth = 1;
    double m_x = 0, m_y = 0;
};

// Hands out recording printers and keeps their documents in order.
class RecordingPrintService final : public PrintService
{
public:
    bool hasDefaultPrinter() const override { return hasPrinter; }
    std::unique_ptr<Printer> openDefault(const QString& title) override;
    std::unique_ptr<Printer> openPdf(const QString& path, const QString& title) override;

    bool hasPrinter = true;
    bool failJobs = false; // every endDocument fails
    int failDocument = -1; // or only that of the nth document opened (from 0)
    QString failText = QStringLiteral("The printer did not answer.");
    std::deque<RecordedDocument> documents; // in the order they were opened; stable addresses
    // Printable width in inches of the simulated page (Letter with quarter-inch margins).
    static constexpr double kPrintableWidthInches = 8.0;

private:
    std::unique_ptr<Printer> open(const QString& title, const QString& pdfPath);
};

} // namespace quizzle::test
