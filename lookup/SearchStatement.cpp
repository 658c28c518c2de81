/*
 * Produces the text that a search or a sort puts into a lookup's statement. The statement is a
 * list of lines in which two SQL comments serve as bookmarks: wrapped() writes them last, WHERE
 * before ORDER BY, and placeCondition() and placeOrdering() find them again and rewrite what
 * follows. The order of the two matters, because the condition's block ends where the ORDER BY
 * marker stands. The functions are static and share no state; the lines passed in carry
 * everything.
 */
#include "lookup/SearchStatement.h"

using namespace Qt::StringLiterals;

namespace lookup {

QString SearchStatement::whereMarker()
{
    return u"/* Clausula WHERE */"_s;
}

QString SearchStatement::orderMarker()
{
    return u"/* Clausula ORDER BY */"_s;
}

QString SearchStatement::parameterName()
{
    return u"WORD_SEARCH"_s;
}

QString SearchStatement::quoted(const QString& name)
{
    QString inner = name;
    // A column named A"B becomes "A""B"; undoubled, the inner quote would end the name.
    inner.replace(u'"', u"\"\""_s);
    return u'"' + inner + u'"';
}

QString SearchStatement::modeText(SearchMode mode)
{
    switch (mode) {
    case SearchMode::Iniciado:
        return u"Iniciado"_s;
    case SearchMode::Finalizado:
        return u"Finalizado"_s;
    case SearchMode::Contendo:
        return u"Contendo"_s;
    case SearchMode::Equal:
        return u"="_s;
    case SearchMode::Less:
        return u"<"_s;
    case SearchMode::LessOrEqual:
        return u"<="_s;
    case SearchMode::Greater:
        return u">"_s;
    case SearchMode::GreaterOrEqual:
        return u">="_s;
    case SearchMode::NotEqual:
        return u"<>"_s;
    }
    return {};
}

QStringList SearchStatement::wrapped(const QString& sql, const QString& head, const QString& tail)
{
    return {head, sql, tail, whereMarker(), orderMarker()};
}

SearchCondition SearchStatement::condition(const QString& column, SearchMode mode,
                                           CaseOption option, const QString& word)
{
    // The word " silva " on NOME with Iniciado and Maiusculas gives the line WHERE UPPER("NOME")
    // LIKE :WORD_SEARCH and the value SILVA%. Word and column are folded together, since folding
    // one alone would lose matches.
    QString value = word.trimmed();
    QString operand = quoted(column);
    switch (option) {
    case CaseOption::Maiusculas:
        value = value.toUpper();
        operand = u"UPPER("_s + operand + u')';
        break;
    case CaseOption::Minusculas:
        value = value.toLower();
        operand = u"LOWER("_s + operand + u')';
        break;
    case CaseOption::Identico:
        break;
    }
    QString comparison = u" LIKE "_s;
    switch (mode) {
    case SearchMode::Iniciado:
        value += u'%';
        break;
    case SearchMode::Finalizado:
        value.prepend(u'%');
        break;
    case SearchMode::Contendo:
        value = u'%' + value + u'%';
        break;
    default:
        // The sign modes compare the whole value, without wildcards: Equal with Identico gives
        // WHERE "NOME" = :WORD_SEARCH.
        comparison = u' ' + modeText(mode) + u' ';
        break;
    }
    return {u"WHERE "_s + operand + comparison + u':' + parameterName(), value};
}

qsizetype SearchStatement::lastLineWith(const QStringList& lines, const QString& marker)
{
    // Searched from the end, because the caller's SQL stands above the markers and could contain
    // the same text.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].contains(marker))
            return i;
    }
    return -1;
}

void SearchStatement::placeCondition(QStringList& lines, const QString& conditionLine)
{
    qsizetype where = lastLineWith(lines, whereMarker());
    const qsizetype order = lastLineWith(lines, orderMarker());
    if (where < 0) {
        // A text that lost its WHERE marker gets it back above the ordering.
        where = order < 0 ? lines.size() : order;
    } else if (order > where) {
        lines.remove(where, order - where);
    } else {
        lines.remove(where, lines.size() - where);
    }
    lines.insert(where, whereMarker());
    lines.insert(where + 1, conditionLine);
}

void SearchStatement::placeOrdering(QStringList& lines, const QString& column)
{
    const qsizetype order = lastLineWith(lines, orderMarker());
    // The cut runs to the end of the text and so takes the earlier ordering along.
    if (order >= 0)
        lines.remove(order, lines.size() - order);
    lines.append(orderMarker());
    lines.append(u"ORDER BY "_s + quoted(column));
}

} // namespace lookup
