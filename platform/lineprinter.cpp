#include "platform/lineprinter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <cmath>
#include <utility>

Q_LOGGING_CATEGORY(lcPrinter, "ambrosette.printer")

namespace {

constexpr int ZoneWidthInCharacters = 14;

// Paints lines one under another, starting a new sheet at the foot of each.
class Page {
public:
    // The metrics are taken for the printer, so text widths and the page size share one unit,
    // device pixels.
    Page(QPrinter &printer, QPainter &painter)
        : m_printer(printer), m_painter(painter), m_metrics(painter.font(), &printer),
          m_width(printer.pageRect(QPrinter::DevicePixel).width()),
          m_height(printer.pageRect(QPrinter::DevicePixel).height())
    {
    }

    qreal width() const { return m_width; }
    qreal zoneWidth() const { return ZoneWidthInCharacters * m_metrics.averageCharWidth(); }
    qreal textWidth(const QString &text) const { return m_metrics.horizontalAdvance(text); }

    // Draws text at x on the current line, wrapping what passes the right edge onto new lines;
    // answers the x where the text ends.
    qreal draw(qreal x, QString text)
    {
        // Each pass prints the part that fits, then goes on from the left edge of the next line.
        while (x + textWidth(text) > m_width && !text.isEmpty()) {
            int fits = 0;
            while (fits < text.size() && x + textWidth(text.left(fits + 1)) <= m_width)
                ++fits;
            // A fit of 0 further right is fine: nothing is drawn and the whole text is tried again
            // at x = 0. At x = 0 it would remove nothing and the loop would never end.
            if (fits == 0 && x == 0)
                fits = 1; // a character wider than the sheet still prints
            m_painter.drawText(QPointF(x, m_y + m_metrics.ascent()), text.left(fits));
            text.remove(0, fits);
            newLine();
            x = 0;
        }
        m_painter.drawText(QPointF(x, m_y + m_metrics.ascent()), text);
        return x + textWidth(text);
    }

    bool newLine()
    {
        m_y += m_metrics.lineSpacing();
        // The test is for the full height of the coming line, so a line is not cut by the foot of
        // the sheet.
        if (m_y + m_metrics.height() > m_height) {
            m_y = 0;
            return m_printer.newPage();
        }
        return true;
    }

private:
    QPrinter &m_printer;
    QPainter &m_painter;
    QFontMetricsF m_metrics;
    qreal m_width;
    qreal m_height;
    qreal m_y = 0;
};

// The system's default printer; a null one, with the reason in `error`, when there is none.
QPrinterInfo defaultPrinter(QString *error)
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        *error = QCoreApplication::translate(
            "LinePrinter", "There is no default printer. Set up a printer, then print again.");
    return info;
}

} // namespace

void LinePrinter::Print(const Line &items)
{
    m_job.append(items);
}

bool LinePrinter::EndDoc()
{
    // The job is emptied before printing, so a failed job is not kept and the next Print() starts
    // afresh.
    const QList<Line> job = std::exchange(m_job, {});
    m_error.clear();
    if (!printJob(job, &m_error)) {
        qCWarning(lcPrinter).noquote() << m_error;
        return false;
    }
    return true;
}

bool LinePrinter::isReady()
{
    return !defaultPrinter(&m_error).isNull();
}

bool LinePrinter::printJob(const QList<Line> &lines, QString *error)
{
    const QPrinterInfo info = defaultPrinter(error);
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QCoreApplication::applicationName());
    if (!render(printer, lines, error))
        return false;
    // Qt's print engine hands the job to CUPS as painting ends and drops CUPS's answer; libcups
    // keeps it for this thread.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        *error = QCoreApplication::translate("LinePrinter", "The printer %1 refused the job. %2")
                     .arg(info.printerName(), QString::fromUtf8(cupsLastErrorString()));
        return false;
    }
    return true;
}

bool LinePrinter::render(QPrinter &printer, const QList<Line> &lines, QString *error)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        *error = QCoreApplication::translate("LinePrinter",
                                             "The printer %1 could not start the print job.")
                     .arg(printer.printerName());
        return false;
    }
    // The default font, without ligatures, so the printed text reads back letter for letter.
    QFont font = painter.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    painter.setFont(font);
    // Page copies the metrics of the painter's font, so it must be made after setFont().
    Page page(printer, painter);
    bool ok = true;
    for (const Line &line : lines) {
        qreal x = 0;
        for (qsizetype item = 0; item < line.size(); ++item) {
            // An empty item splits into one empty row, which leaves x where it is; the zone step
            // below then makes the blank zone.
            const QStringList rows = line.at(item).split(QLatin1Char('\r'));
            for (qsizetype row = 0; row < rows.size(); ++row) {
                if (row > 0) {
                    // newLine() stands first so that it still runs after an earlier failure.
                    ok = page.newLine() && ok;
                    x = 0;
                }
                x = page.draw(x, rows.at(row));
            }
            if (item + 1 < line.size()) {
                const qreal zone = page.zoneWidth();
                // Moves to the next zone even from an exact boundary: with zones of 140, both x =
                // 150 and x = 140 go to 280.
                x = (std::floor(x / zone) + 1) * zone;
                if (x >= page.width()) {
                    ok = page.newLine() && ok;
                    x = 0;
                }
            }
        }
        ok = page.newLine() && ok;
    }
    // end() comes first so that it runs even when ok is already false, and the printer's state is
    // read only after the job is closed.
    ok = painter.end() && ok;
    if (!ok || printer.printerState() == QPrinter::Error) {
        *error =
            QCoreApplication::translate("LinePrinter", "The printer %1 failed to print the job.")
                .arg(printer.printerName());
        return false;
    }
    return true;
}
