#pragma once

// Not part of the API: a barcode drawn from the barcode library's vector
// output.

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace scan {

/// The bars of one barcode, in modules (the narrowest bar's width).
class Gs1Barcode
{
public:
    /// GS1-128 of \a bracketed ("[01]...[3102]..."), or Code 128 of \a plain
    /// when \a bracketed is empty. Throws CheckRefused with the library's
    /// reason when it refuses the data.
    Gs1Barcode(const QString& bracketed, const QString& plain);

    /// The barcode's width in modules, quiet zones included.
    double modules() const { return width_; }
    /// Paints the bars into \a target (in the painter's coordinates).
    void paint(QPainter& painter, const QRectF& target) const;

private:
    std::vector<QRectF> bars_; ///< in modules, height 1
    double width_ = 0;
};

} // namespace scan
