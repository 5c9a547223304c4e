#pragma once

#include "core/printer.h"

namespace quizzle {

// Documents drawn with QPainter on a high-resolution QPrinter: the system's default
// printer (through CUPS on Linux) or a PDF file.
class QtPrintService final : public PrintService
{
public:
    bool hasDefaultPrinter() const override;
    // Without a default printer the document still measures and lays out on a
    // standard page, but endDocument() fails and says that no printer is set up.
    std::unique_ptr<Printer> openDefault(const QString& title) override;
    std::unique_ptr<Printer> openPdf(const QString& path, const QString& title) override;
};

} // namespace quizzle
