#include "db/sqlite/OracleCall.h"

#include <QRegularExpression>

namespace db::sqlite::ora {

namespace {

// ------------------------------------------------------------------ regular expressions

/// A compiled pattern with the match flags it was compiled for; kept with the
/// statement while the pattern argument stays the same.
struct CompiledPattern
{
    QString flags;
    QRegularExpression re;
};

/// Oracle's match parameter: i and c (the last one wins), n (. matches a
/// newline), m (^ and $ at each line), x (blanks in the pattern ignored).
QRegularExpression::PatternOptions matchOptions(const QString& flags)
{
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    for (const QChar f : flags) {
        switch (f.unicode()) {
        case u'i':
            options |= QRegularExpression::CaseInsensitiveOption;
            break;
        case u'c':
            options &= ~QRegularExpression::CaseInsensitiveOption;
            break;
        case u'n':
            options |= QRegularExpression::DotMatchesEverythingOption;
            break;
        case u'm':
            options |= QRegularExpression::MultilineOption;
            break;
        case u'x':
            options |= QRegularExpression::ExtendedPatternSyntaxOption;
            break;
        default:
            fail("ORA-01760: illegal argument for function");
        }
    }
    return options;
}

/// The pattern of argument \a p with the flags of argument \a f (-1: none),
/// compiled once per statement for a constant pattern.
const QRegularExpression& pattern(Call& c, int p, int f)
{
    const QString flags = f >= 0 && f < c.count() && !c.isNull(f) ? c.text(f) : QString();
    auto* cached = static_cast<CompiledPattern*>(c.auxdata(p));
    if (cached && cached->flags == flags)
        return cached->re;
    auto compiled = std::make_unique<CompiledPattern>();
    compiled->flags = flags;
    compiled->re = QRegularExpression(c.text(p), matchOptions(flags));
    if (!compiled->re.isValid()) {
        const QString why = compiled->re.errorString();
        if (why.contains(u"parenthes"))
            fail("ORA-12725: unmatched parentheses in regular expression");
        if (why.contains(u"]") || why.contains(u"bracket"))
            fail("ORA-12726: unmatched bracket in regular expression");
        fail("ORA-12722: regular expression internal error: " + why.toStdString());
    }
    CompiledPattern* kept = compiled.release();
    c.setAuxdata(p, kept, [](void* data) { delete static_cast<CompiledPattern*>(data); });
    // SQLite may drop the data at once when the argument is not constant.
    cached = static_cast<CompiledPattern*>(c.auxdata(p));
    if (cached)
        return cached->re;
    thread_local CompiledPattern last;
    last.flags = flags;
    last.re = QRegularExpression(c.text(p), matchOptions(flags));
    return last.re;
}

/// Argument \a i as a position or occurrence of at least \a low, or \a fallback when absent.
qint64 countArg(const Call& c, int i, qint64 fallback, qint64 low)
{
    if (i >= c.count())
        return fallback;
    const qint64 v = c.whole(i);
    if (v < low)
        fail("ORA-01428: argument '" + std::to_string(v) + "' is out of range");
    return v;
}

/// The \a occurrence-th match at or after character \a position (1-based).
QRegularExpressionMatch nthMatch(const QRegularExpression& re, const QString& s, qint64 position,
                                 qint64 occurrence)
{
    if (position > s.size())
        return {};
    QRegularExpressionMatchIterator it = re.globalMatch(s, qsizetype(position - 1));
    QRegularExpressionMatch m;
    for (qint64 k = 0; k < occurrence; ++k) {
        if (!it.hasNext())
            return {};
        m = it.next();
    }
    return m;
}

void oraRegexpLike(Call& c)
{
    if (c.isNull(0) || c.isNull(1))
        return c.setNull();
    c.setNumber(Number::integer(pattern(c, 1, 2).match(c.text(0)).hasMatch() ? 1 : 0));
}

/// REGEXP_SUBSTR(s, pattern, position, occurrence, flags, subexpression)
void oraRegexpSubstr(Call& c)
{
    if (c.isNull(0) || c.isNull(1))
        return c.setNull();
    const qint64 position = countArg(c, 2, 1, 1), occurrence = countArg(c, 3, 1, 1);
    const qint64 group = countArg(c, 5, 0, 0);
    const QRegularExpression& re = pattern(c, 1, 4);
    const QRegularExpressionMatch m = nthMatch(re, c.text(0), position, occurrence);
    if (!m.hasMatch() || group > re.captureCount())
        return c.setNull();
    c.setText(m.captured(int(group)));
}

/// REGEXP_INSTR(s, pattern, position, occurrence, return option, flags, subexpression):
/// where the match starts, or just after it ends with return option 1; 0 for none.
void oraRegexpInstr(Call& c)
{
    if (c.isNull(0) || c.isNull(1))
        return c.setNull();
    const qint64 position = countArg(c, 2, 1, 1), occurrence = countArg(c, 3, 1, 1);
    const qint64 after = countArg(c, 4, 0, 0), group = countArg(c, 6, 0, 0);
    const QRegularExpression& re = pattern(c, 1, 5);
    const QRegularExpressionMatch m = nthMatch(re, c.text(0), position, occurrence);
    if (!m.hasMatch() || group > re.captureCount())
        return c.setNumber(Number::integer(0));
    const int g = int(group);
    c.setNumber(Number::integer(after ? m.capturedEnd(g) + 1 : m.capturedStart(g) + 1));
}

void oraRegexpCount(Call& c)
{
    if (c.isNull(0) || c.isNull(1))
        return c.setNull();
    const qint64 position = countArg(c, 2, 1, 1);
    const QString s = c.text(0);
    if (position > s.size())
        return c.setNumber(Number::integer(0));
    QRegularExpressionMatchIterator it = pattern(c, 1, 3).globalMatch(s, qsizetype(position - 1));
    qint64 n = 0;
    for (; it.hasNext(); it.next())
        ++n;
    c.setNumber(Number::integer(n));
}

/// The replacement text of one match: \1 to \9 are its subexpressions.
QString expandReplacement(const QString& replacement, const QRegularExpressionMatch& m)
{
    QString out;
    for (qsizetype k = 0; k < replacement.size(); ++k) {
        const QChar ch = replacement[k];
        if (ch == u'\\' && k + 1 < replacement.size() && replacement[k + 1].isDigit()) {
            out += m.captured(replacement[++k].digitValue());
            continue;
        }
        out += ch;
    }
    return out;
}

/// REGEXP_REPLACE(s, pattern, replacement, position, occurrence, flags):
/// occurrence 0 replaces every match; a NULL replacement removes them.
void oraRegexpReplace(Call& c)
{
    if (c.isNull(0))
        return c.setNull();
    const QString s = c.text(0);
    if (c.isNull(1))
        return c.setText(s);
    const QString replacement = c.count() > 2 && !c.isNull(2) ? c.text(2) : QString();
    const qint64 position = countArg(c, 3, 1, 1), occurrence = countArg(c, 4, 0, 0);
    if (position > s.size())
        return c.setText(s);
    QRegularExpressionMatchIterator it = pattern(c, 1, 5).globalMatch(s, qsizetype(position - 1));
    QString out;
    qsizetype copied = 0;
    for (qint64 n = 1; it.hasNext(); ++n) {
        const QRegularExpressionMatch m = it.next();
        if (occurrence != 0 && n != occurrence)
            continue;
        out += QStringView(s).mid(copied, m.capturedStart() - copied);
        out += expandReplacement(replacement, m);
        copied = m.capturedEnd();
        if (occurrence != 0)
            break;
    }
    out += QStringView(s).mid(copied);
    c.setText(out);
}

const FunctionDef kFunctions[] = {
    {"ora_regexp_like", 2, entry<oraRegexpLike>},
    {"ora_regexp_like", 3, entry<oraRegexpLike>},
    {"ora_regexp_substr", -1, entry<oraRegexpSubstr>},
    {"ora_regexp_instr", -1, entry<oraRegexpInstr>},
    {"ora_regexp_replace", -1, entry<oraRegexpReplace>},
    {"ora_regexp_count", -1, entry<oraRegexpCount>},
};

} // namespace

std::span<const FunctionDef> regexpFunctions()
{
    return kFunctions;
}

} // namespace db::sqlite::ora
