#pragma once

//
//  W A R N I N G
//  -------------
// This file is not part of the engine's API. It may change without notice.
//

#include "engine/PageOp_p.h"
#include "engine/TextMeasure_p.h"
#include "engine/Units.h"

#include <algorithm>
#include <cmath>

namespace engine {

/// How near one text may come to another on the same line. A clerk reads
/// "6" and "24062200002924007" run together when less than this parts them.
inline constexpr Length kTextGap = 1500;
/// How near a caption may come to the value after it: they read together,
/// a blank apart ("Pedido: 250250").
inline constexpr Length kCaptionGap = 600;
/// The smallest share of its size a number may shrink to before it no
/// longer fits, when nothing smaller prints on its line.
inline constexpr double kShrinkFloor = 0.7;

/// Where a number (an identifier, a count, a weight, a date, the page
/// counter) prints on its line: the whole text, never clipped.
struct NumberFit
{
    Length left = 0;    ///< start of the text
    Length width = 0;   ///< width of the text at \c scale
    double scale = 1.0; ///< share of the font size it prints at
    bool fits = true;   ///< false: not even the smallest size fits between its neighbours
};

/// Fits a number of natural width \a textWidth whose item has the box
/// [\a boxLeft, \a boxRight] and alignment \a align, on a line where
/// [\a freeLeft, \a freeRight] is free of its neighbours. The number first
/// grows from its aligned edge into the free space beside its box; then
/// shrinks, keeping that edge, down to \a floor; then takes the free space
/// on its other side as well, and shrinks there as far as it must. A
/// neighbour nearer than the box's edge moves that edge in. A number that
/// does not fit even at \a floor prints at that size from its aligned side of
/// the free space.
///
/// \a measure gives the width of the text at a scale (fonts do not scale
/// quite linearly); the result's width is measured, not estimated.
template <typename Measure>
NumberFit fitNumber(Length boxLeft, Length boxRight, quint8 align, Length freeLeft,
                    Length freeRight, Length textWidth, Measure&& measure,
                    double floor = kShrinkFloor)
{
    floor = std::clamp(floor, 0.1, 1.0);
    const Length boxCentre = (boxLeft + boxRight) / 2;
    auto placeIn = [&](Length from, Length to, Length w) {
        const Length wanted = align == AlignRight    ? boxRight - w
                              : align == AlignCenter ? boxCentre - w / 2
                                                     : boxLeft;
        return std::clamp(wanted, from, std::max(from, to - w));
    };
    // The largest scale, in hundredths, at which the text fits \a room.
    auto shrinkTo = [&](Length room, double& scale, Length& w) {
        scale = std::min(1.0, std::max(floor, std::floor(100.0 * room / textWidth) / 100.0));
        w = measure(scale);
        while (w > room && scale > floor) {
            scale = std::max(floor, scale - 0.01);
            w = measure(scale);
        }
        return w <= room;
    };
    Length nearFrom = freeLeft, nearTo = freeRight;
    if (align == AlignRight) {
        nearTo = std::min(boxRight, freeRight);
    } else if (align == AlignLeft) {
        nearFrom = std::max(boxLeft, freeLeft);
    } else {
        const Length half = std::max<Length>(0, std::min(boxCentre - freeLeft, freeRight - boxCentre));
        nearFrom = boxCentre - half;
        nearTo = boxCentre + half;
    }
    NumberFit fit;
    if (textWidth <= nearTo - nearFrom) {
        fit.width = textWidth;
        fit.left = placeIn(nearFrom, nearTo, textWidth);
        return fit;
    }
    // The free space of the line comes first; shrinking only when even
    // that is too narrow.
    if (textWidth <= freeRight - freeLeft) {
        fit.scale = 1.0;
        fit.width = textWidth;
        fit.left = placeIn(freeLeft, freeRight, textWidth);
        return fit;
    }
    fit.fits = shrinkTo(freeRight - freeLeft, fit.scale, fit.width);
    fit.left = fit.fits ? placeIn(freeLeft, freeRight, fit.width)
               : align == AlignRight ? freeRight - fit.width
                                     : freeLeft;
    return fit;
}

/// The page counter of \a op once its \a text is known: the counter keeps
/// the box the layout gave it while it fits, else it takes the free space of
/// \a span beside it, always at its own size, so that it keeps one size and
/// its baseline from the first page to the last.
inline NumberFit fitPageCounter(TextMeasure& measure, const OpHeader& op, const FreeSpan& span,
                                const QString& text, const QFont& font)
{
    const Length natural = measure.width(text, font);
    return fitNumber(op.x, op.x + op.w, op.align, span.left, span.right, natural,
                     [&](double scale) {
                         return measure.width(text, TextMeasure::scaled(font, scale));
                     },
                     1.0);
}

} // namespace engine
