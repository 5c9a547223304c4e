#include "platform/qtprinter.h"

#include "platform/fonts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace quizzle {

namespace {

class PrinterText
{
    Q_DECLARE_TR_FUNCTIONS(PrinterText)
};

constexpr int kTabColumns = 8;
// Until a page sets its own font the printer writes in a fixed-pitch face, so the
// columns that tabs make in a text stay lined up on paper.
constexpr double kDefaultFontPoints = 10;
// A PDF page keeps the unprintable edge of an ordinary printer, so a page laid out for
// paper fits the file as it is.
constexpr double kPdfMarginInches = 0.25;
constexpr double kEpsilon = 1e-6;

double unitsPerInch(Printer::Unit unit)
{
    switch (unit) {
    case Printer::Unit::Twips:
        return 1440.0;
    case Printer::Unit::Points:
        return 72.0;
    case Printer::Unit::Inches:
        return 1.0;
    }
    return 1440.0;
}

QPageLayout::Orientation qtOrientation(Printer::Orientation orientation)
{
    return orientation == Printer::Orientation::Landscape ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait;
}

// The first tab stop past x; a position a rounding error short of a stop counts as on it.
double nextTabStop(double x, double tab)
{
    return (std::floor(x / tab + kEpsilon) + 1) * tab;
}

QPageSize fallbackPageSize()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull() && printer.defaultPageSize().isValid())
        return printer.defaultPageSize();
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

// Splits text at CR LF, and at a lone CR or LF, into the lines it prints as.
QList<QStringView> splitLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}

// Keeps a cut from falling between the halves of a surrogate pair.
qsizetype safeCut(QStringView run, qsizetype cut)
{
    if (cut > 0 && cut < run.size() && run[cut].isLowSurrogate() && run[cut - 1].isHighSurrogate())
        --cut;
    return cut;
}

class QtPrinter final : public Printer
{
public:
    QtPrinter(std::unique_ptr<QPrinter> printer, QString printerName, QString pdfPath,
              QString setupError)
        : m_printer(std::move(printer)), m_printerName(std::move(printerName)),
          m_pdfPath(std::move(pdfPath)), m_setupError(std::move(setupError)),
          m_fontName(QStringLiteral("Courier New"))
    {
        m_printer->setPageOrientation(qtOrientation(m_orientation));
    }

    // A document dropped without endDocument() is still sent, like a program that ends
    // with a job open.
    ~QtPrinter() override
    {
        if (m_painter.isActive())
            m_painter.end();
    }

    Unit unit() const override { return m_unit; }
    void setUnit(Unit unit) override { m_unit = unit; }
    Orientation orientation() const override { return m_orientation; }
    void setOrientation(Orientation orientation) override
    {
        if (orientation == m_orientation)
            return;
        m_orientation = orientation;
        // A page already drawn on keeps its shape; the next page takes the new one.
        if (m_painter.isActive())
            m_orientationPending = true;
        else
            m_printer->setPageOrientation(qtOrientation(orientation));
    }
    QString fontName() const override { return m_fontName; }
    void setFontName(const QString& name) override { m_fontName = name; }
    void setFontSize(double points) override { m_fontPoints = points; }
    void setFontBold(bool bold) override { m_bold = bold; }
    void setLineWidth(int dots) override { m_lineWidth = dots; }
    void setCurrentX(double x) override { m_x = x * dotsPerUnit(); }
    void setCurrentY(double y) override { m_y = y * dotsPerUnit(); }
    double currentX() const override { return m_x / dotsPerUnit(); }
    double currentY() const override { return m_y / dotsPerUnit(); }

    void print(const QString& text) override;
    double textWidth(const QString& text) const override;
    double printableWidth() const override { return m_printer->width() / dotsPerUnit(); }
    void line(double x1, double y1, double x2, double y2) override;
    bool endDocument() override;
    QString errorText() const override { return m_error; }

private:
    double dotsPerUnit() const { return m_printer->resolution() / unitsPerInch(m_unit); }
    QFont currentFont() const;
    double tabWidth(const QFontMetricsF& metrics) const;
    double lineAdvance(QStringView line, const QFontMetricsF& metrics) const;
    void printLine(QStringView line, const QFontMetricsF& metrics, double& x, double& y);
    void drawRun(QStringView run, const QFontMetricsF& metrics, double x, double& y);
    bool ensureStarted();
    bool newPage();
    QString printerProblem() const;
    void fail(const QString& why);

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QString m_printerName; // empty for a PDF file
    QString m_pdfPath;
    QString m_setupError;
    QString m_error;
    bool m_ended = false;
    bool m_orientationPending = false;

    Unit m_unit = Unit::Twips;
    Orientation m_orientation = Orientation::Portrait;
    QString m_fontName;
    double m_fontPoints = kDefaultFontPoints;
    bool m_bold = false;
    int m_lineWidth = 1;
    // The current position in printer dots, so that changing the unit does not move it.
    double m_x = 0;
    double m_y = 0;
};

QFont QtPrinter::currentFont() const
{
    QFont font(metricCompatibleFamily(m_fontName));
    font.setPointSizeF(m_fontPoints > 0 ? m_fontPoints : kDefaultFontPoints);
    font.setBold(m_bold);
    return font;
}

double QtPrinter::tabWidth(const QFontMetricsF& metrics) const
{
    // A digit's advance rather than the font's average width: in a fixed-pitch face it is
    // exactly one column, so eight characters end on a stop and not just short of it.
    return std::max(1.0, kTabColumns * metrics.horizontalAdvance(u'0'));
}

double QtPrinter::lineAdvance(QStringView line, const QFontMetricsF& metrics) const
{
    const double tab = tabWidth(metrics);
    double x = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != u'\t')
            continue;
        x += metrics.horizontalAdvance(line.mid(start, i - start).toString());
        if (i < line.size())
            x = nextTabStop(x, tab);
        start = i + 1;
    }
    return x;
}

double QtPrinter::textWidth(const QString& text) const
{
    const QFontMetricsF metrics(currentFont(), m_printer.get());
    double widest = 0;
    for (const QStringView line : splitLines(text))
        widest = std::max(widest, lineAdvance(line, metrics));
    return widest / dotsPerUnit();
}

void QtPrinter::print(const QString& text)
{
    if (!ensureStarted())
        return;
    const QFont font = currentFont();
    m_painter.setFont(font);
    const QFontMetricsF metrics(font, m_printer.get());
    double x = m_x;
    double y = m_y;
    bool first = true;
    for (const QStringView line : splitLines(text)) {
        if (!first) {
            x = 0;
            y += metrics.lineSpacing();
        }
        first = false;
        printLine(line, metrics, x, y);
    }
    m_x = 0;
    m_y = y + metrics.lineSpacing();
}

// Lays one line out from x: tabs jump to the next stop of eight characters
// from the left edge, and whatever would run past the right edge goes on in a new line,
// broken after a blank where one is at hand.
void QtPrinter::printLine(QStringView line, const QFontMetricsF& metrics, double& x, double& y)
{
    const double pageWidth = m_printer->width();
    const double tab = tabWidth(metrics);
    const auto newLine = [&] {
        x = 0;
        y += metrics.lineSpacing();
    };
    qsizetype i = 0;
    while (i < line.size()) {
        if (line[i] == u'\t') {
            x = nextTabStop(x, tab);
            if (x > pageWidth + kEpsilon)
                newLine();
            ++i;
            continue;
        }
        qsizetype end = line.indexOf(u'\t', i);
        if (end < 0)
            end = line.size();
        QStringView run = line.mid(i, end - i);
        i = end;
        while (!run.isEmpty()) {
            const double width = metrics.horizontalAdvance(run.toString());
            if (x + width <= pageWidth + kEpsilon) {
                drawRun(run, metrics, x, y);
                x += width;
                break;
            }
            if (x > 0 && width <= pageWidth && !run.contains(u' ')) {
                newLine();
                continue;
            }
            // The longest start of the run that still fits.
            qsizetype lo = 0;
            qsizetype hi = run.size();
            while (lo < hi) {
                const qsizetype mid = (lo + hi + 1) / 2;
                if (x + metrics.horizontalAdvance(run.left(mid).toString()) <= pageWidth + kEpsilon)
                    lo = mid;
                else
                    hi = mid - 1;
            }
            qsizetype cut = safeCut(run, lo);
            const qsizetype blank = run.left(cut).lastIndexOf(u' ');
            if (blank > 0)
                cut = blank + 1;
            if (cut == 0) {
                if (x > 0) {
                    newLine();
                    continue;
                }
                // Not one character fits the width: print it anyway rather than lose it.
                cut = run.size() > 1 && run[0].isHighSurrogate() ? 2 : 1;
            }
            drawRun(run.left(cut), metrics, x, y);
            run = run.mid(cut);
            newLine();
        }
    }
}

void QtPrinter::drawRun(QStringView run, const QFontMetricsF& metrics, double x, double& y)
{
    if (y > 0 && y + metrics.height() > m_printer->height()) {
        if (!newPage())
            return;
        y = 0;
    }
    m_painter.drawText(QPointF(x, y + metrics.ascent()), run.toString());
}

void QtPrinter::line(double x1, double y1, double x2, double y2)
{
    if (!ensureStarted())
        return;
    const double dots = dotsPerUnit();
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1, m_lineWidth));
    m_painter.setPen(pen);
    m_painter.drawLine(QPointF(x1 * dots, y1 * dots), QPointF(x2 * dots, y2 * dots));
}

QString QtPrinter::printerProblem() const
{
    if (m_printerName.isEmpty())
        return {};
    const QPrinterInfo info = QPrinterInfo::printerInfo(m_printerName);
    if (info.isNull())
        //: %1 is the printer's name.
        return PrinterText::tr("The printer \"%1\" cannot be reached: the printing system "
                               "did not answer or no longer knows the printer.")
            .arg(m_printerName);
    if (info.state() == QPrinter::Error)
        //: %1 is the printer's name.
        return PrinterText::tr("The printer \"%1\" is stopped or reports an error. Check the "
                               "printer and try again.")
            .arg(m_printerName);
    return {};
}

void QtPrinter::fail(const QString& why)
{
    if (m_error.isEmpty())
        m_error = why;
}

bool QtPrinter::ensureStarted()
{
    if (m_painter.isActive())
        return true;
    if (!m_error.isEmpty() || m_ended)
        return false;
    if (!m_setupError.isEmpty()) {
        fail(m_setupError);
        return false;
    }
    const QString problem = printerProblem();
    if (!problem.isEmpty()) {
        fail(problem);
        return false;
    }
    if (!m_painter.begin(m_printer.get())) {
        if (m_printerName.isEmpty())
            //: %1 is the file's path.
            fail(PrinterText::tr("The file \"%1\" could not be written. Check that the folder "
                                 "exists and that you may write to it.")
                     .arg(m_pdfPath));
        else
            //: %1 is the printer's name.
            fail(PrinterText::tr("The printer \"%1\" could not start the print job.")
                     .arg(m_printerName));
        return false;
    }
    return true;
}

bool QtPrinter::newPage()
{
    if (m_orientationPending) {
        m_printer->setPageOrientation(qtOrientation(m_orientation));
        m_orientationPending = false;
    }
    if (m_printer->newPage())
        return true;
    fail(PrinterText::tr("The printer could not begin a new page."));
    return false;
}

bool QtPrinter::endDocument()
{
    if (m_ended)
        return m_error.isEmpty();
    m_ended = true;
    if (!m_painter.isActive()) {
        // Nothing was drawn: there is no page to send, only a fault to report.
        if (m_error.isEmpty())
            fail(m_setupError.isEmpty() ? printerProblem() : m_setupError);
        return m_error.isEmpty();
    }
    if (m_error.isEmpty())
        fail(printerProblem());
    if (!m_error.isEmpty()) {
        m_printer->abort();
        m_painter.end();
        return false;
    }
    if (!m_painter.end() || m_printer->printerState() == QPrinter::Error) {
        if (m_printerName.isEmpty())
            //: %1 is the file's path.
            fail(PrinterText::tr("The file \"%1\" could not be written.").arg(m_pdfPath));
        else
            //: %1 is the printer's name.
            fail(PrinterText::tr("The print job could not be sent to the printer \"%1\".")
                     .arg(m_printerName));
        return false;
    }
    if (m_printerName.isEmpty() && QFileInfo(m_pdfPath).size() <= 0) {
        //: %1 is the file's path.
        fail(PrinterText::tr("The file \"%1\" could not be written.").arg(m_pdfPath));
        return false;
    }
    return true;
}

// A PDF document, portrait, on the page size fallbackPageSize() gives, with the margins of
// an ordinary printer's unprintable edge.
std::unique_ptr<QPrinter> makePdfPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageLayout(QPageLayout(
        fallbackPageSize(), QPageLayout::Portrait,
        QMarginsF(kPdfMarginInches, kPdfMarginInches, kPdfMarginInches, kPdfMarginInches),
        QPageLayout::Inch));
    return printer;
}

} // namespace

bool QtPrintService::hasDefaultPrinter() const
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

std::unique_ptr<Printer> QtPrintService::openDefault(const QString& title)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        return std::make_unique<QtPrinter>(
            makePdfPrinter(), QString(), QString(),
            PrinterText::tr("No default printer is set up on this computer."));
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(title);
    printer->setCreator(QStringLiteral("Quizzle"));
    return std::make_unique<QtPrinter>(std::move(printer), info.printerName(), QString(),
                                       QString());
}

std::unique_ptr<Printer> QtPrintService::openPdf(const QString& path, const QString& title)
{
    auto printer = makePdfPrinter();
    printer->setOutputFileName(path);
    printer->setDocName(title);
    printer->setCreator(QStringLiteral("Quizzle"));
    return std::make_unique<QtPrinter>(std::move(printer), QString(), path, QString());
}

} // namespace quizzle
