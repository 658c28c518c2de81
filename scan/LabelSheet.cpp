/*
 * Draws box labels in millimetres onto A4 pages of a PDF built in memory, and writes the file only
 * when every label has been drawn. For each label, printed() works out the barcode data and the
 * readable line, Gs1Barcode encodes them, and paintLabel() places texts and bars. A refused label
 * throws out of the drawing loop, before the target file is touched.
 */
#include "scan/LabelSheet.h"

#include "scan/Gs1Barcode.h"
#include "scan/LoadingCheck.h"

#include "files/AtomicFile.h"
#include "labels/ElementString.h"
#include "labels/LabelReader.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace scan {

using namespace Qt::StringLiterals;

namespace {

// Five labels of 55 mm below a 10 mm margin end at 285 mm, inside A4's 297 mm. Changing one of
// these values means checking that sum again.
constexpr int labelsPerPage = 5;
constexpr double labelHeightMm = 55;
constexpr double labelWidthMm = 190;
constexpr double marginMm = 10;
// The narrowest bar: 0.33 mm, GS1's target for logistic labels, less when a
// long element string would not fit.
constexpr double moduleMm = 0.33;

// An empty bracketed text tells Gs1Barcode to encode humanReadable as Code 128 instead.
struct Printed
{
    QString bracketed;
    QString humanReadable;
};

// The stored element string is parsed again rather than printed as it is, so a string that is not
// GS1 stops the whole sheet with the box's number in the message.
Printed printed(const BoxLabel& label)
{
    if (label.elementString.isEmpty())
        return {{}, label.number};
    const labels::LabelReading r = labels::LabelReader::read(label.elementString.toLatin1());
    if (!r.ok())
        throw CheckRefused(LabelSheet::tr("A etiqueta gravada da caixa %1 não é um código GS1: %2")
                               .arg(label.number, labels::LabelReader::refusalText(r)));
    return {labels::ElementString::bracketed(r.label->elements),
            labels::ElementString::humanReadable(r.label->elements)};
}

QString day(const QDate& d)
{
    return d.isValid() ? QLocale().toString(d, u"dd/MM/yyyy"_s) : u"-"_s;
}

// Positions are in millimetres, and mm is the number of device units in one. The line's box is
// half a millimetre high per point, 5.5 mm for 11 points, which leaves room above and below the
// letters.
void text(QPainter& p, double mm, double x, double y, double w, const QString& s, int points,
          bool bold = false, Qt::Alignment align = Qt::AlignLeft)
{
    QFont f(u"Arial"_s);
    f.setPointSizeF(points);
    f.setBold(bold);
    p.setFont(f);
    p.drawText(QRectF(x * mm, y * mm, w * mm, points * 0.5 * mm), align | Qt::AlignVCenter, s);
}

void paintLabel(QPainter& p, double mm, double top, const BoxLabel& label)
{
    const Printed code = printed(label);
    const Gs1Barcode barcode(code.bracketed, code.humanReadable);
    const ExpectedBox& b = label.box;
    p.setPen(QPen(Qt::black, 0.2 * mm));
    p.setBrush(Qt::NoBrush);
    // The frame is 2 mm shorter than the label's pitch, which leaves a gap between neighbours.
    p.drawRect(QRectF(marginMm * mm, top * mm, labelWidthMm * mm, (labelHeightMm - 2) * mm));
    const double x = marginMm + 4;
    const double w = labelWidthMm - 8;
    text(p, mm, x, top + 2, w, u"%1 - %2"_s.arg(b.product).arg(b.productName), 11, true);
    text(p, mm, x, top + 8, w,
         LabelSheet::tr("Pedido %1   Caixa %2   Peso líquido %3 kg")
             .arg(b.order)
             .arg(label.number, QLocale().toString(b.netKg, 'f', 2)),
         9);
    text(p, mm, x, top + 13, w,
         LabelSheet::tr("Produção %1   Validade %2   Lote %3")
             .arg(day(b.production), day(b.expiry), b.lot.isEmpty() ? u"-"_s : b.lot),
         9);
    // 200 modules take 66 mm and are centred in the 182 mm available. 600 would need 198 mm, so
    // they are squeezed into 182 and each module shrinks to about 0.30 mm.
    const double barMm = std::min(barcode.modules() * moduleMm, w);
    barcode.paint(p, QRectF((x + (w - barMm) / 2) * mm, (top + 19) * mm, barMm * mm, 24 * mm));
    text(p, mm, x, top + 45, w, code.humanReadable, 9, false, Qt::AlignHCenter);
}

} // namespace

void LabelSheet::writePdf(const std::vector<BoxLabel>& labels, const QString& path)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the painter first and then the writer, which completes the PDF in
        // the buffer before it is read below.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(600);
        writer.setTitle(tr("Etiquetas de caixas"));
        writer.setCreator(u"expedicao"_s);
        QPainter painter(&writer);
        const double mm = writer.resolution() / 25.4;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // The writer already starts on a page, so a new one is asked for at labels 5, 10 and
            // so on, but not at 0.
            if (i > 0 && i % labelsPerPage == 0)
                writer.newPage();
            const double top = marginMm + double(i % labelsPerPage) * labelHeightMm;
            paintLabel(painter, mm, top, labels[i]);
        }
    }
    files::AtomicFile file(path);
    file.write(buffer.data());
    file.commit();
}

} // namespace scan
