#include "engine/TextMeasure_p.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>

namespace engine {

namespace {
constexpr int kDotsPerMetre = 100000; // 2540 dpi: one dot is 10 thousandths of a millimetre
constexpr double kLengthPerDot = 10.0;
} // namespace

TextMeasure::TextMeasure() : reference_(1, 1, QImage::Format_ARGB32)
{
    reference_.setDotsPerMeterX(kDotsPerMetre);
    reference_.setDotsPerMeterY(kDotsPerMetre);
}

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

QStringList TextMeasure::wrap(const QString& text, const QFont& font, Length width)
{
    QString body = text;
    if (body.endsWith(u"\r\n"))
        body.chop(2);
    else if (body.endsWith(u'\n') || body.endsWith(u'\r'))
        body.chop(1);
    if (body.isEmpty())
        return {};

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
