#include "db/sqlite/OracleCall.h"
#include "db/sqlite/OracleDateFormat.h"
#include "db/sqlite/OracleNumberFormat.h"

namespace db::sqlite::ora {

namespace {

// ------------------------------------------------------------------ conversion

void oraToNumber(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    if (c.count() < 2 || c.isNumber(0)) {
        if (c.count() > 1)
            numberModelOrFail(c.text(1));
        return c.setNumber(c.number(0));
    }
    c.setNumber(parseWithModel(c.text(0), numberModelOrFail(c.text(1)), c.separator()));
}

/// TO_CHAR(x): a DATE in the session's format, a number Oracle's way.
QString defaultText(const Call& c, int i)
{
    const auto d = c.date(i);
    return d ? formatDate(*d, sessionDateModel(), c.language()) : c.text(i);
}

/// TO_CHAR(x, fmt): a DATE takes a date model, a number a number model; other
/// text is read as a number for a number model, as a date in the session's
/// format for a date model.
void oraToChar(Call& c)
{
    if (c.isNull(0) || (c.count() > 1 && c.isNull(1)))
        return c.setNull();
    if (c.count() == 1)
        return c.setText(defaultText(c, 0));
    const QString fmt = c.text(1);
    const DateLanguage language = c.count() > 2 ? nlsDateLanguage(c.text(2)) : c.language();
    if (const auto d = c.date(0))
        return c.setText(formatDate(*d, dateModelOrFail(fmt), language));
    if (c.isNumber(0))
        return c.setText(formatNumber(c.number(0), numberModelOrFail(fmt), c.separator()));
    if (const auto m = parseNumberModel(fmt))
        return c.setText(formatNumber(c.number(0), *m, c.separator()));
    if (const auto m = parseDateModel(fmt))
        return c.setText(
            formatDate(parseDate(c.text(0), sessionDateModel(), language), *m, language));
    fail(kNumberModel);
}

/// TO_DATE: a DATE argument goes through the session's format first, so its
/// time of day is dropped, as on Oracle.
void oraToDate(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const DateModel model = c.count() > 1 ? dateModelOrFail(c.text(1)) : sessionDateModel();
    const DateLanguage language = c.count() > 2 ? nlsDateLanguage(c.text(2)) : c.language();
    c.setDate(parseDate(defaultText(c, 0), model, language));
}

/// CAST(x AS VARCHAR2(n)) and CAST(x AS CHAR(n)), as ora_cast_text(x, n,
/// padded): the text (a DATE in the session's format) cut to n characters, a
/// CHAR padded with blanks to n; a number that does not fit is an error.
void oraCastText(Call& c)
{
    if (c.isNull(0))
        return c.setNull();
    std::u32string s = toChars(defaultText(c, 0));
    const size_t n = size_t(std::clamp<qint64>(c.whole(1), 1, kMaxTextChars));
    if (s.size() > n && c.isNumber(0))
        fail("ORA-25137: Data value out of range");
    if (s.size() > n)
        s.resize(n);
    if (c.whole(2) != 0 && s.size() < n)
        s.append(n - s.size(), U' ');
    c.setText(fromChars(s));
}

/// ora_text(x): x as it is, marked as text by origin for the function that
/// receives it (see Call::isTextByOrigin).
void oraText(Call& c)
{
    c.setTextByOrigin(0);
}

/// A DATE met by `||`: the session's format; anything else unchanged.
void oraDateText(Call& c)
{
    const auto d = c.date(0);
    d ? c.setText(formatDate(*d, sessionDateModel(), c.language())) : c.setValue(0);
}

const FunctionDef kFunctions[] = {
    {"ora_to_number", 1, entry<oraToNumber>},
    {"ora_to_number", 2, entry<oraToNumber>},
    {"ora_to_char", 1, entry<oraToChar>},
    {"ora_to_char", 2, entry<oraToChar>},
    {"ora_to_char", 3, entry<oraToChar>},
    {"ora_to_date", 1, entry<oraToDate>},
    {"ora_to_date", 2, entry<oraToDate>},
    {"ora_to_date", 3, entry<oraToDate>},
    {"ora_date_text", 1, entry<oraDateText>},
    {"ora_text", 1, entry<oraText>},
    {"ora_cast_text", 3, entry<oraCastText>},
};

} // namespace

std::span<const FunctionDef> conversionFunctions()
{
    return kFunctions;
}

} // namespace db::sqlite::ora
