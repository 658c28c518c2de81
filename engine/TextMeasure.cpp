/*
 * Measures, shortens and wraps text in thousandths of a millimetre, independent of the screen, by
 * laying it out against a one-pixel image set to a very high resolution. The image is never
 * painted on; it only gives the fonts their resolution. Font metrics, text widths and line heights
 * are cached in the object, so even a measurement changes its state. elide() builds on width(),
 * while wrap() lays out each paragraph anew.
 */
#include "engine/TextMeasure_p.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kDotsPerMetre = 100000; // 2540 dpi: one dot is 10 thousandths of a millimetre
constexpr double kLengthPerDot = 10.0;
/// Widths kept per font before the cache starts afresh: the dates, counts
/// and descriptions of a day's boxes repeat, their label numbers do not.
constexpr qsizetype kCachedWidths = 50000;
} // namespace

struct TextMeasure::Metrics
{
    // Unhinted metrics at the resolution of the reference image, kept with the widths measured by
    // them.
    QFontMetricsF metrics;
    QHash<QString, Length> widths;
};

TextMeasure::Metrics& TextMeasure::metrics(const QFont& font)
{
    // A band uses two or three fonts; comparing them is cheaper than keying.
    for (const auto& [recent, m] : recent_) {
        // A slot not filled yet holds a null pointer. A hit does not reorder the slots, so the
        // font that came in first leaves first.
        if (m && recent == font)
            return *m;
    }
    const QString key = font.key();
    auto it = metrics_.constFind(key);
    if (it == metrics_.constEnd())
        it = metrics_.insert(key, std::make_shared<Metrics>(
                                      Metrics{QFontMetricsF(deviceIndependent(font), &reference_), {}}));
    // Moves the last slot to the front and the others one back, [A, B, C] to [C, A, B]; the next
    // line then overwrites C. The raw pointer stays valid when the hash grows, because the Metrics
    // live behind a shared_ptr.
    std::rotate(recent_.rbegin(), recent_.rbegin() + 1, recent_.rend());
    recent_.front() = {font, it->get()};
    return **it;
}

Length TextMeasure::width(const QString& text, const QFont& font)
{
    if (text.isEmpty())
        return 0;
    Metrics& m = metrics(font);
    auto it = m.widths.constFind(text);
    if (it != m.widths.constEnd())
        return *it;
    if (m.widths.size() >= kCachedWidths)
        m.widths.clear();
    const double dots = m.metrics.horizontalAdvance(text);
    // Rounded up so that a text is never taken for narrower than it is: 123.41 dots are 1234.1
    // units and give 1235.
    return *m.widths.insert(text, Length(std::ceil(dots * kLengthPerDot)));
}

QString TextMeasure::elide(const QString& text, const QFont& font, Length available)
{
    if (width(text, font) <= available)
        return text;
    static const QString ellipsis(QChar(0x2026));
    // Cut after the last whole word that leaves room for the ellipsis.
    for (qsizetype end = text.lastIndexOf(u' '); end > 0; end = text.lastIndexOf(u' ', end - 1)) {
        const QString head = text.left(end).trimmed();
        if (!head.isEmpty() && width(head + ellipsis, font) <= available)
            return head + ellipsis;
    }
    // A single word too long for its box: whole letters, then the ellipsis.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    QString best;
    for (qsizetype at = letters.toNextBoundary(); at > 0 && at < text.size();
         at = letters.toNextBoundary()) {
        if (width(text.left(at) + ellipsis, font) > available)
            break;
        best = text.left(at) + ellipsis;
    }
    return best;
}

// Needs a font sized in points: pointSizeF() is -1 for one sized in pixels.
QFont TextMeasure::scaled(QFont font, double scale)
{
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

TextMeasure::TextMeasure() : reference_(1, 1, QImage::Format_ARGB32)
{
    reference_.setDotsPerMeterX(kDotsPerMetre);
    reference_.setDotsPerMeterY(kDotsPerMetre);
}

// Hinting would fit the glyphs to a pixel grid and make widths depend on the resolution.
QFont TextMeasure::deviceIndependent(QFont font)
{
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

Length TextMeasure::lineHeight(const QFont& font)
{
    const QString key = font.key();
    auto it = lineHeights_.constFind(key);
    if (it == lineHeights_.constEnd()) {
        const QFontMetricsF metrics(deviceIndependent(font), &reference_);
        it = lineHeights_.insert(key, Length(metrics.lineSpacing() * kLengthPerDot + 0.5));
    }
    return *it;
}

// One line break at the end adds no line, so "a\n" gives one line and "a\n\n" two, the second
// empty. A word wider than \a width is broken inside.
QStringList TextMeasure::wrap(const QString& text, const QFont& font, Length width)
{
    QString body = text;
    if (body.endsWith(u"\r\n"))
        body.chop(2);
    else if (body.endsWith(u'\n') || body.endsWith(u'\r'))
        body.chop(1);
    if (body.isEmpty())
        return {};

    // "\r\n" has to come first, or the pair would count as two breaks.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QFont measured = deviceIndependent(font);
    QStringList lines;
    for (const QString& paragraph : body.split(lineBreak)) {
        if (paragraph.isEmpty()) {
            lines.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, measured, &reference_);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width / kLengthPerDot);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            lines.append(piece);
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace engine
