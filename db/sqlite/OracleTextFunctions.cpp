#include "db/sqlite/OracleCall.h"

namespace db::sqlite::ora {

namespace {

// ------------------------------------------------------------------ text

/// `||`: NULL is empty text; only two NULLs give NULL.
void oraConcat(Call& c)
{
    QString out;
    for (int i = 0; i < c.count(); ++i)
        if (!c.isNull(i))
            out += c.text(i);
    c.setText(out);
}

/// SUBSTR: p = 0 is 1, negative p counts from the end; a start outside the
/// text or a length below 1 gives NULL.
void oraSubstr(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const std::u32string s = toChars(c.text(0));
    const qint64 length = qint64(s.size());
    const qint64 p = c.whole(1);
    const qint64 start = p > 0 ? p - 1 : (p == 0 ? 0 : length + p);
    if (start < 0 || start >= length)
        return c.setNull();
    qint64 n = length - start;
    if (c.count() > 2)
        n = std::min(n, c.whole(2));
    if (n < 1)
        return c.setNull();
    c.setText(fromChars(std::u32string_view(s).substr(size_t(start), size_t(n))));
}

void trimChars(Call& c, bool left, bool right)
{
    if (c.anyNull())
        return c.setNull();
    const std::u32string s = toChars(c.text(0));
    const std::u32string set = c.count() > 1 ? toChars(c.text(1)) : std::u32string(U" ");
    const size_t begin = left ? s.find_first_not_of(set) : 0;
    if (begin == std::u32string::npos)
        return c.setNull();
    const size_t end = right ? s.find_last_not_of(set) + 1 : s.size();
    c.setText(fromChars(std::u32string_view(s).substr(begin, end - begin)));
}

void oraLtrim(Call& c)
{
    trimChars(c, true, false);
}

void oraRtrim(Call& c)
{
    trimChars(c, false, true);
}

void oraTrim(Call& c)
{
    trimChars(c, true, true);
}

void oraUpper(Call& c)
{
    c.isNull(0) ? c.setNull() : c.setText(c.text(0).toUpper());
}

void oraLower(Call& c)
{
    c.isNull(0) ? c.setNull() : c.setText(c.text(0).toLower());
}

void oraLength(Call& c)
{
    if (c.isNull(0))
        return c.setNull();
    c.setNumber(Number::integer(qint64(toChars(c.text(0)).size())));
}

/// 1-based start of the \a occurrence-th \a sub in \a s, searching forward
/// from \a pos or, when \a pos is negative, backward from that many characters
/// before the end; 0 when there is none. Occurrences may overlap.
qint64 findOccurrence(const std::u32string& s, const std::u32string& sub, qint64 pos,
                      qint64 occurrence)
{
    if (pos > 0) {
        for (size_t from = size_t(pos - 1);; ++from) {
            from = s.find(sub, from);
            if (from == std::u32string::npos)
                return 0;
            if (--occurrence == 0)
                return qint64(from) + 1;
        }
    }
    const qint64 last = qint64(s.size()) + pos;
    if (last < 0)
        return 0;
    for (size_t from = size_t(last);; --from) {
        from = s.rfind(sub, from);
        if (from == std::u32string::npos)
            return 0;
        if (--occurrence == 0)
            return qint64(from) + 1;
        if (from == 0)
            return 0;
    }
}

void oraInstr(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const qint64 pos = c.count() > 2 ? c.whole(2) : 1;
    const qint64 occurrence = c.count() > 3 ? c.whole(3) : 1;
    if (occurrence < 1)
        fail("ORA-01428: argument '" + std::to_string(occurrence) + "' is out of range");
    if (pos == 0)
        return c.setNumber(Number::integer(0));
    const qint64 at = findOccurrence(toChars(c.text(0)), toChars(c.text(1)), pos, occurrence);
    c.setNumber(Number::integer(at));
}

/// REPLACE: a NULL search returns the text, a NULL replacement removes.
void oraReplace(Call& c)
{
    if (c.isNull(0))
        return c.setNull();
    QString s = c.text(0);
    if (c.isNull(1))
        return c.setText(s);
    const QString by = c.count() > 2 && !c.isNull(2) ? c.text(2) : QString();
    c.setText(s.replace(c.text(1), by));
}

/// LPAD/RPAD to \a n characters, cutting the text when it is longer.
void pad(Call& c, bool left)
{
    if (c.anyNull())
        return c.setNull();
    const qint64 n = std::min(c.whole(1), kMaxTextChars);
    if (n < 1)
        return c.setNull();
    const std::u32string s = toChars(c.text(0));
    if (qint64(s.size()) >= n)
        return c.setText(fromChars(std::u32string_view(s).substr(0, size_t(n))));
    const std::u32string with = c.count() > 2 ? toChars(c.text(2)) : std::u32string(U" ");
    std::u32string fill;
    while (qint64(fill.size() + s.size()) < n)
        fill += with;
    fill.resize(size_t(n) - s.size());
    c.setText(fromChars(left ? fill + s : s + fill));
}

void oraLpad(Call& c)
{
    pad(c, true);
}

void oraRpad(Call& c)
{
    pad(c, false);
}

// ------------------------------------------------------------------ more text

/// INITCAP: each word's first letter in capitals and the rest in small
/// letters; a word is a run of letters and digits.
void oraInitcap(Call& c)
{
    if (c.isNull(0))
        return c.setNull();
    QString s = c.text(0);
    bool inWord = false;
    for (QChar& ch : s) {
        ch = inWord ? ch.toLower() : ch.toUpper();
        inWord = ch.isLetterOrNumber();
    }
    c.setText(s);
}

/// TRANSLATE(s, from, to): each character of `from` becomes the one at the
/// same place in `to`, or is removed when `to` is shorter.
void oraTranslate(Call& c)
{
    if (c.anyNull())
        return c.setNull();
    const std::u32string s = toChars(c.text(0)), from = toChars(c.text(1)), to = toChars(c.text(2));
    std::u32string out;
    for (const char32_t ch : s) {
        const size_t at = from.find(ch);
        if (at == std::u32string::npos)
            out += ch;
        else if (at < to.size())
            out += to[at];
    }
    c.setText(fromChars(out));
}

const FunctionDef kFunctions[] = {
    {"ora_concat", 2, entry<oraConcat>},
    {"ora_substr", 2, entry<oraSubstr>},
    {"ora_substr", 3, entry<oraSubstr>},
    {"ora_ltrim", 1, entry<oraLtrim>},
    {"ora_ltrim", 2, entry<oraLtrim>},
    {"ora_rtrim", 1, entry<oraRtrim>},
    {"ora_rtrim", 2, entry<oraRtrim>},
    {"ora_trim", 1, entry<oraTrim>},
    {"ora_upper", 1, entry<oraUpper>},
    {"ora_lower", 1, entry<oraLower>},
    {"ora_length", 1, entry<oraLength>},
    {"ora_instr", 2, entry<oraInstr>},
    {"ora_instr", 3, entry<oraInstr>},
    {"ora_instr", 4, entry<oraInstr>},
    {"ora_replace", 2, entry<oraReplace>},
    {"ora_replace", 3, entry<oraReplace>},
    {"ora_lpad", 2, entry<oraLpad>},
    {"ora_lpad", 3, entry<oraLpad>},
    {"ora_rpad", 2, entry<oraRpad>},
    {"ora_rpad", 3, entry<oraRpad>},
    {"ora_initcap", 1, entry<oraInitcap>},
    {"ora_translate", 3, entry<oraTranslate>},
};

} // namespace

std::span<const FunctionDef> textFunctions()
{
    return kFunctions;
}

} // namespace db::sqlite::ora
