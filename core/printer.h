#pragma once

#include <QString>

#include <memory>

namespace quizzle {

// One print document on the current printer, drawn with the operations the printed
// report and the practice sheets need. Coordinates are in the current unit, measured
// from the top-left corner of the printable area; a text is printed with its top-left
// corner at the current position, after which the position moves to the start of the
// next line. Line widths are in printer dots.
class Printer
{
public:
    enum class Unit { Twips, Points, Inches };
    enum class Orientation { Portrait = 1, Landscape = 2 };

    virtual ~Printer() = default;

    virtual Unit unit() const = 0;
    virtual void setUnit(Unit unit) = 0;
    virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    virtual QString fontName() const = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setLineWidth(int dots) = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    // Prints text at the current position; tabs expand to 8-character stops and CR LF
    // starts a new line. Text that runs past the page's foot flows onto further pages.
    virtual void print(const QString& text) = 0;
    virtual double textWidth(const QString& text) const = 0;
    virtual double printableWidth() const = 0;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // Sends the document to the printer. False when it could not be printed;
    // errorText() then says why in words a user understands.
    virtual bool endDocument() = 0;
    virtual QString errorText() const = 0;
};

// Where documents go: the default printer, or a PDF file when there is none.
class PrintService
{
public:
    virtual ~PrintService() = default;
    virtual bool hasDefaultPrinter() const = 0;
    // A document for the default printer, its job named title. Both open calls always give
    // a printer; one that cannot print says so through its own error text.
    virtual std::unique_ptr<Printer> openDefault(const QString& title) = 0;
    virtual std::unique_ptr<Printer> openPdf(const QString& path, const QString& title) = 0;
};

} // namespace quizzle
