#include "db/sqlite/OracleCall.h"

namespace db::sqlite::ora {

namespace {

// ------------------------------------------------------------------ comparison

/// Search value \a s against DECODE's expression, in the type of the first
/// search value; NULL matches NULL.
bool decodeMatches(const Call& c, int s, bool numeric)
{
    if (c.isNull(0) || c.isNull(s))
        return c.isNull(0) && c.isNull(s);
    if (numeric)
        return compare(c.number(0), c.number(s)) == 0;
    return c.text(0) == c.text(s);
}

/// Argument \a r as DECODE's result, in the type of the first result.
void decodeResult(Call& c, int r)
{
    if (c.isNull(r))
        return c.setNull();
    if (c.isNumber(2))
        return c.setNumber(c.number(r));
    c.setText(c.text(r));
}

void oraDecode(Call& c)
{
    if (c.count() < 3)
        fail(kTooFewArgs);
    const bool numeric = c.isNumber(1);
    int s = 1;
    for (; s + 1 < c.count(); s += 2)
        if (decodeMatches(c, s, numeric))
            return decodeResult(c, s + 1);
    if (s < c.count())
        return decodeResult(c, s);
    c.setNull();
}

void oraNvl(Call& c)
{
    c.setValue(c.isNull(0) ? 1 : 0);
}

void oraNvl2(Call& c)
{
    c.setValue(c.isNull(0) ? 2 : 1);
}

/// GREATEST (\a direction 1) and LEAST (-1): NULL when any argument is; compared
/// and returned in the type of the first argument, text by code point.
void extreme(Call& c, int direction)
{
    if (c.count() < 1)
        fail(kTooFewArgs);
    if (c.anyNull())
        return c.setNull();
    if (c.isNumber(0)) {
        Number best = c.number(0);
        for (int i = 1; i < c.count(); ++i)
            if (const Number v = c.number(i); compare(v, best) * direction > 0)
                best = v;
        return c.setNumber(best);
    }
    std::string best = c.text(0).toStdString();
    for (int i = 1; i < c.count(); ++i)
        if (std::string v = c.text(i).toStdString(); v.compare(best) * direction > 0)
            best = std::move(v);
    c.setText(QString::fromStdString(best));
}

void oraGreatest(Call& c)
{
    extreme(c, 1);
}

void oraLeast(Call& c)
{
    extreme(c, -1);
}

const FunctionDef kFunctions[] = {
    {"ora_decode", -1, entry<oraDecode>},
    {"ora_nvl", 2, entry<oraNvl>},
    {"ora_nvl2", 3, entry<oraNvl2>},
    {"ora_greatest", -1, entry<oraGreatest>},
    {"ora_least", -1, entry<oraLeast>},
};

} // namespace

std::span<const FunctionDef> comparisonFunctions()
{
    return kFunctions;
}

} // namespace db::sqlite::ora
