#include "db/sqlite/OracleNumberFormat.h"

#include "db/sqlite/OracleErrors.h"

namespace db::sqlite::ora {

// ------------------------------------------------------------------ number format models

std::optional<NumberModel> parseNumberModel(QStringView fmt)
{
    NumberModel m;
    m.body = fmt.toString().toUpper();
    if (m.body.startsWith(u"FM")) {
        m.fillMode = true;
        m.body.remove(0, 2);
    }
    bool plain = false;
    for (qsizetype k = 0; k < m.body.size(); ++k) {
        const char16_t c = m.body[k].unicode();
        if (c == u'0' && m.decimalAt < 0 && m.firstZero < 0)
            m.firstZero = m.intDigits;
        if (c == u'0' || c == u'9') {
            ++(m.decimalAt < 0 ? m.intDigits : m.fracDigits);
        } else if ((c == u'.' || c == u'D') && m.decimalAt < 0) {
            m.decimalAt = k;
            (c == u'D' ? m.nls : plain) = true;
        } else if ((c == u',' || c == u'G') && m.decimalAt < 0 && m.intDigits > 0) {
            (c == u'G' ? m.nls : plain) = true;
        } else {
            return std::nullopt;
        }
    }
    if (m.intDigits + m.fracDigits == 0 || (m.nls && plain))
        return std::nullopt;
    return m;
}

NumberModel numberModelOrFail(QStringView fmt)
{
    auto m = parseNumberModel(fmt);
    if (!m)
        fail(kNumberModel);
    return *m;
}

QChar groupSeparatorFor(QChar decimalSeparator)
{
    return decimalSeparator == u'.' ? u',' : u'.';
}

/// The character at integer digit position \a k (from the left) of the model.
/// '9' blanks a leading zero, '0' forces it; a zero value still shows one '0'
/// when the model has no decimal mark.
QChar integerDigit(const Decimal& v, const NumberModel& m, int k, bool& started)
{
    const int fromRight = m.intDigits - 1 - k;
    const int have = int(v.intDigits.size());
    started = started || fromRight < have || (m.firstZero >= 0 && k >= m.firstZero) ||
              (fromRight == 0 && m.decimalAt < 0);
    if (fromRight < have)
        return QChar(u'0' + (v.intDigits[size_t(have - 1 - fromRight)] - '0'));
    return started ? QChar(u'0') : QChar(u' ');
}

/// The model's characters filled in, one for one, before the sign is placed.
QString fillNumberModel(const Decimal& v, const NumberModel& m, QChar decimalSeparator)
{
    QString out;
    int intPos = 0;
    size_t fracPos = 0;
    bool started = false;
    for (const QChar c : m.body) {
        const bool digit = c == u'9' || c == u'0';
        const bool afterDecimal = m.decimalAt >= 0 && out.size() > m.decimalAt;
        if (digit && !afterDecimal) {
            out += integerDigit(v, m, intPos++, started);
        } else if (digit) {
            const bool have = fracPos < v.fracDigits.size();
            out += have ? QChar(u'0' + (v.fracDigits[fracPos] - '0')) : QChar(u'0');
            ++fracPos;
        } else if (c == u'.' || c == u'D') {
            out += c == u'D' ? decimalSeparator : QChar(u'.');
        } else {
            const QChar group = c == u'G' ? groupSeparatorFor(decimalSeparator) : QChar(u',');
            out += started ? group : QChar(u' ');
        }
    }
    return out;
}

qsizetype firstNonBlank(const QString& s)
{
    const auto it = std::find_if(s.begin(), s.end(), [](QChar c) { return c != u' '; });
    return qsizetype(it - s.begin());
}

/// FM: no blanks in front, and the '9' positions of the fraction drop their
/// trailing zeros (TO_CHAR(1.5, 'FM9.99') is "1.5").
QString fillModeText(QString out, const NumberModel& m, bool negative)
{
    qsizetype end = out.size();
    while (m.decimalAt >= 0 && end > m.decimalAt + 1 && m.body[end - 1] == u'9' &&
           out[end - 1] == u'0')
        --end;
    out.truncate(end);
    out.remove(0, firstNonBlank(out));
    return negative ? u'-' + out : out;
}

/// TO_CHAR(number, model): the model's width plus one for the sign, which is a
/// blank for a value that is not negative; '#' over the whole width when the
/// integer part does not fit. The sign is the value's own, so a negative value
/// that rounds to zero keeps its '-' as on Oracle.
QString formatNumber(Number n, const NumberModel& m, QChar decimalSeparator)
{
    const Decimal v = roundDecimal(toDecimal(n), m.fracDigits, false);
    if (qsizetype(v.intDigits.size()) > m.intDigits)
        return QString(m.body.size() + 1, u'#');
    const bool negative = compare(n, Number::integer(0)) < 0;
    QString out = fillNumberModel(v, m, decimalSeparator);
    if (m.fillMode)
        return fillModeText(out, m, negative);
    out.insert(negative ? firstNonBlank(out) : 0, negative ? u'-' : u' ');
    return out;
}

/// TO_NUMBER(text, model): the model's group marks are dropped, its decimal
/// mark read, and the digits must fit the model's positions.
Number parseWithModel(const QString& text, const NumberModel& m, QChar decimalSeparator)
{
    QString t = text.trimmed();
    t.remove(m.nls ? groupSeparatorFor(decimalSeparator) : QChar(u','));
    if (m.nls && decimalSeparator != u'.')
        t.replace(decimalSeparator, u'.');
    const qsizetype point = t.indexOf(u'.');
    const QStringView intPart = QStringView(t).left(point < 0 ? t.size() : point);
    const qsizetype intDigits =
        intPart.size() - (intPart.startsWith(u'-') || intPart.startsWith(u'+'));
    const qsizetype fracDigits = point < 0 ? 0 : t.size() - point - 1;
    const auto n = t.contains(u'e', Qt::CaseInsensitive) ? std::nullopt : parseNumber(t, u'.');
    if (!n || intDigits > m.intDigits || fracDigits > m.fracDigits)
        fail(kInvalidNumber);
    return *n;
}

} // namespace db::sqlite::ora
