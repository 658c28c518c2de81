// The floor of the engine benchmark: the same table drawn straight with
// QPdfWriter and QPainter, no engine, no page model. Usage: ROWS OUT.pdf
#include "bench/engine/BenchRows.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

using namespace benchrows;
using namespace Qt::StringLiterals;

// Paints the benchmark table page by page straight onto a PDF, taking headings, cell texts and
// layout sizes from BenchRows. Two small helpers place and align each text, and one row counter
// runs on from page to page. A missing argument ends the run with 2, a painter that cannot finish
// with 1.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const long rows = std::atol(argv[1]);
    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    // With no margins on the writer the origin is the paper's corner, so the positions below count
    // kMargin in themselves.
    writer.setPageMargins(QMarginsF());
    writer.setResolution(1200);
    QPainter painter(&writer);
    const double px = 1200 / 25.4; // pixels per millimetre
    QFont font(u"Arial"_s);
    font.setPointSizeF(8);
    painter.setFont(font);
    // Rounds up so that a partly filled last page counts; zero rows still give one page with
    // headings and footer.
    const long pages = std::max(1L, (rows + kRowsPerPage - 1) / kRowsPerPage);
    auto box = [&](int column, double top) {
        return QRectF((kMargin + column * kColumnWidth) * px, top * px, kColumnWidth * px,
                      kRowHeight * px);
    };
    auto align = [](int column) {
        return int((rightAligned(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    };
    long row = 0;
    for (long page = 1; page <= pages; ++page) {
        // The painter opens on the first page, so only later pages need a new one.
        if (page > 1)
            writer.newPage();
        for (int c = 0; c < kColumns; ++c)
            painter.drawText(box(c, kMargin + 5), align(c), QString::fromUtf8(heading(c)));
        painter.drawLine(QPointF(kMargin * px, (kMargin + 11) * px),
                         QPointF((kMargin + 197.3) * px, (kMargin + 11) * px));
        for (int i = 0; i < kRowsPerPage && row < rows; ++i, ++row) {
            const double top = kMargin + kHeaderHeight + i * kRowHeight;
            for (int c = 0; c < kColumns; ++c)
                painter.drawText(box(c, top), align(c), QString::fromStdString(cell(row, c)));
        }
        const double footer = 297 - kMargin - kFooterHeight + 2;
        painter.drawText(QRectF((kMargin + 150) * px, footer * px, 47.3 * px, 5 * px),
                         int(Qt::AlignRight), u"Página %1 de %2"_s.arg(page).arg(pages));
    }
    return painter.end() ? 0 : 1;
}
