/*
 * Turns report values into text. format chooses by the variant's type: numbers go to plainNumber
 * or, with a mask, to formatFloat, and dates to their patterns. formatFloat splits the mask into
 * sections, picks one by the sign of the rounded value, and has applySection lay out the digits
 * that roundedDigits gives. Digits are handled as decimal text, so rounding is done on what a
 * reader would see and not on the binary fraction.
 */
#include "engine/DisplayFormat.h"

#include <QStringList>

#include <cmath>
#include <string>

using namespace Qt::StringLiterals;

namespace engine {

namespace {

/// One section of a float mask, split into its literal text and the shape of
/// the number between them.
struct Section
{
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    // A '0' after the point raises both limits and a '#' only the upper one, so minDecimals never
    // exceeds maxDecimals.
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#' || c == u',' || c == u'.';
}

// The mask "R$ #,0.00 kg" gives the prefix "R$ ", grouping, one integer digit at least, exactly
// two decimals and the suffix " kg".
Section parseSection(QStringView mask)
{
    Section s;
    bool inNumber = false;
    bool afterNumber = false;
    bool afterPoint = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'\'' || c == u'"') {
            // A quote that is never closed takes the rest of the mask as literal text.
            const qsizetype end = mask.indexOf(c, i + 1);
            const QStringView literal = mask.mid(i + 1, (end < 0 ? mask.size() : end) - i - 1);
            (inNumber || afterNumber ? s.suffix : s.prefix) += literal;
            afterNumber = afterNumber || inNumber;
            inNumber = false;
            i = end < 0 ? mask.size() : end;
            continue;
        }
        // A section has one number: once literal text has followed it, placeholder characters are
        // plain suffix text.
        if (!afterNumber && isPlaceholder(c)) {
            inNumber = true;
            if (c == u'.')
                afterPoint = true;
            else if (c == u',' && !afterPoint)
                s.grouping = true;
            else if (c == u'0')
                afterPoint ? (++s.minDecimals, ++s.maxDecimals) : ++s.minIntegerDigits;
            else if (c == u'#' && afterPoint)
                ++s.maxDecimals;
            continue;
        }
        afterNumber = afterNumber || inNumber;
        inNumber = false;
        (afterNumber ? s.suffix : s.prefix) += c;
    }
    return s;
}

/// The decimal digits of |value| rounded half away from zero to \a decimals
/// places, read from its 15 significant digits (the precision the database
/// gives a number), so that 2.0005 rounds to 2.001 as a clerk expects.
/// Returns the integer and fraction digits.
std::pair<std::string, std::string> roundedDigits(double value, int decimals)
{
    const std::string e = QString::number(std::fabs(value), 'e', 14).toStdString();
    std::string digits = e.substr(0, 1) + e.substr(2, 14);
    // The count of digits before the decimal point; zero or negative for values below 1, such as
    // -2 for 0.00123.
    int point = std::stoi(e.substr(e.find('e') + 1)) + 1;
    const int keep = point + decimals;
    // The value is below a tenth of the last place kept, so it cannot round up.
    if (keep < 0)
        return {std::string(), std::string(std::size_t(decimals), '0')};
    if (keep < int(digits.size())) {
        // For 2.0005 and 3 decimals, keep is 4: the fifth digit is 5, so "2000" becomes "2001".
        const bool up = digits[std::size_t(keep)] >= '5';
        digits.resize(std::size_t(keep));
        for (int i = keep - 1; up && i >= -1; --i) {
            // The carry ran past the first digit: 9.996 to 2 decimals goes from "999" to "000" and
            // then "1000", with the point moved to 2, which reads 10.00.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
                break;
            }
            if (digits[std::size_t(i)] == '9') {
                digits[std::size_t(i)] = '0';
            } else {
                ++digits[std::size_t(i)];
                break;
            }
        }
    }
    // Puts back the zeros after the point: 0.00123 to 4 decimals has the digits "12" and becomes
    // "0012".
    if (point < 0) {
        digits.insert(0, std::size_t(-point), '0');
        point = 0;
    }
    if (int(digits.size()) < point + decimals)
        digits.append(std::size_t(point + decimals) - digits.size(), '0');
    return {digits.substr(0, std::size_t(point)),
            digits.substr(std::size_t(point), std::size_t(decimals))};
}

QString applySection(const Section& s, double value, const QLocale& locale)
{
    auto [integer, fraction] = roundedDigits(value, s.maxDecimals);
    // Leading zeros go first, and only as many as the mask demands return: 0.5 has no integer
    // digit under "#.##" but one under "0.##".
    const std::size_t firstDigit = integer.find_first_not_of('0');
    integer = firstDigit == std::string::npos ? std::string() : integer.substr(firstDigit);
    if (int(integer.size()) < s.minIntegerDigits)
        integer.insert(0, std::size_t(s.minIntegerDigits) - integer.size(), '0');
    while (int(fraction.size()) > s.minDecimals && fraction.back() == '0')
        fraction.pop_back();

    QString text = s.prefix;
    const QString group = locale.groupSeparator();
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A separator precedes each full group of three counted from the right: in 1290 only at i
        // = 1, where three digits remain.
        if (s.grouping && i > 0 && (integer.size() - i) % 3 == 0)
            text += group;
        text += QLatin1Char(integer[i]);
    }
    if (!fraction.empty())
        text += locale.decimalPoint() +
                QString::fromLatin1(fraction.data(), qsizetype(fraction.size()));
    return text + s.suffix;
}

bool roundsToZero(double value, int decimals)
{
    const auto [integer, fraction] = roundedDigits(value, decimals);
    return (integer + fraction).find_first_not_of('0') == std::string::npos;
}

/// The mask's sections split at ';' outside quotes.
QStringList splitSections(const QString& mask)
{
    QStringList sections{QString()};
    QChar quote;
    for (QChar c : mask) {
        // The quotes stay in the section's text, because parseSection needs them to tell literals
        // from placeholders.
        if (quote.isNull() && (c == u'\'' || c == u'"'))
            quote = c;
        else if (c == quote)
            quote = QChar();
        if (quote.isNull() && c == u';')
            sections.append(QString());
        else
            sections.last() += c;
    }
    return sections;
}

} // namespace

DisplayFormat::DisplayFormat()
    : DisplayFormat(QLocale(QLocale::Portuguese, QLocale::Brazil), u"dd/MM/yyyy"_s, u"HH:mm:ss"_s)
{
}

DisplayFormat::DisplayFormat(const QLocale& locale, const QString& shortDate,
                             const QString& longTime)
    : locale_(locale), shortDate_(shortDate), longTime_(longTime)
{
}

QString DisplayFormat::formatFloat(double value, const QString& mask, const QLocale& locale)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const QStringList sections = splitSections(mask);
    const Section positive = parseSection(sections[0]);
    // Tested before the sign, so that -0.004 under "0.00" prints as zero without a minus.
    if (roundsToZero(value, positive.maxDecimals)) {
        if (sections.size() > 2 && !sections[2].isEmpty())
            return applySection(parseSection(sections[2]), 0.0, locale);
        return applySection(positive, 0.0, locale);
    }
    if (value < 0) {
        // The digits come from the absolute value, so a negative section must bring its own sign.
        if (sections.size() > 1 && !sections[1].isEmpty())
            return applySection(parseSection(sections[1]), value, locale);
        return u'-' + applySection(positive, value, locale);
    }
    return applySection(positive, value, locale);
}

QString DisplayFormat::plainNumber(double value) const
{
    // Below this bound the cast to qint64 cannot overflow, and whole values print in full, where
    // the 'g' format could switch to an exponent from 1e15 on.
    if (std::isfinite(value) && std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    QString text = QString::number(value, 'g', 15);
    return text.replace(u'.', locale_.decimalPoint());
}

QString DisplayFormat::dateTime(const QDateTime& value) const
{
    if (!value.isValid())
        return {};
    QString text = value.date().toString(shortDate_);
    if (value.time() != QTime(0, 0))
        text += u' ' + value.time().toString(longTime_);
    return text;
}

QString DisplayFormat::format(const QVariant& value, const QString& mask) const
{
    switch (value.typeId()) {
    // Binary data has no text form and prints empty, like a missing value.
    case QMetaType::UnknownType:
    case QMetaType::QByteArray:
        return {};
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return mask.isEmpty() ? QString::number(value.toLongLong())
                              : formatFloat(value.toDouble(), mask, locale_);
    case QMetaType::Double:
    case QMetaType::Float:
        return mask.isEmpty() ? plainNumber(value.toDouble())
                              : formatFloat(value.toDouble(), mask, locale_);
    case QMetaType::QDateTime:
        return mask.isEmpty() ? dateTime(value.toDateTime()) : value.toDateTime().toString(mask);
    case QMetaType::QDate:
        return value.toDate().toString(mask.isEmpty() ? shortDate_ : mask);
    default:
        return value.toString();
    }
}

} // namespace engine
