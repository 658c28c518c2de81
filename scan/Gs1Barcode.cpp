/*
 * Encodes a text once with the Zint library and keeps its bars as rectangles measured in modules.
 * The constructor does all that can fail and throws CheckRefused; paint() only scales the stored
 * bars, so one barcode can be drawn at any size without the library.
 */
#include "scan/Gs1Barcode.h"

#include "scan/LabelSheet.h"
#include "scan/LoadingCheck.h"

#include <QPainter>

#include <zint.h>

#include <memory>

namespace scan {

namespace {

// Frees the symbol on every way out of the constructor, the throwing ones included.
struct SymbolDeleter
{
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

// Ten modules of white each side, as GS1 asks of GS1-128.
constexpr double quietZone = 10;

} // namespace

Gs1Barcode::Gs1Barcode(const QString& bracketed, const QString& plain)
{
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        throw CheckRefused(LabelSheet::tr("Sem memória para o código de barras."));
    symbol->symbology = bracketed.isEmpty() ? BARCODE_CODE128 : BARCODE_GS1_128;
    symbol->input_mode = bracketed.isEmpty() ? DATA_MODE : GS1_MODE;
    symbol->show_hrt = 0;
    const QByteArray data = (bracketed.isEmpty() ? plain : bracketed).toLatin1();
    const int error = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                      int(data.size()));
    // Codes below ZINT_ERROR are warnings and are accepted. The vector is built only once encoding
    // has succeeded.
    if (error >= ZINT_ERROR || ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR)
        throw CheckRefused(LabelSheet::tr("Código de barras recusado (%1): %2")
                               .arg(QString::fromLatin1(data), QString::fromLatin1(symbol->errtxt)));
    const zint_vector* v = symbol->vector;
    // The library's units per module: its vector is as wide as the symbol's
    // modules at its scale.
    const double unit = v->width / symbol->width;
    // At 2 units per module, a bar at x 22 and 4 wide starts at module 10 + 11 = 21 and is 2
    // modules wide. Heights become 1, since paint() stretches bars to the target.
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        bars_.emplace_back(quietZone + r->x / unit, 0, r->width / unit, 1);
    width_ = symbol->width + 2 * quietZone;
}

void Gs1Barcode::paint(QPainter& painter, const QRectF& target) const
{
    // The target's width covers the quiet zones too, so the first bar starts ten modules inside
    // it.
    const double module = target.width() / width_;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QRectF& bar : bars_)
        painter.drawRect(QRectF(target.left() + bar.left() * module, target.top(),
                                bar.width() * module, target.height()));
    painter.restore();
}

} // namespace scan
