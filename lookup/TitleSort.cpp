#include "lookup/TitleSort.h"

#include "lookup/SearchStatement.h"

using namespace Qt::StringLiterals;

namespace lookup {

QString TitleSort::sorted(const QString& text, const QString& column)
{
    QString old = text;
    if (old.endsWith(u'\n'))
        old.chop(1);
    const QString lower = old.toLower();
    const qsizetype where = lower.indexOf(u"where"_s);
    const qsizetype order = lower.indexOf(u"order by"_s);
    qsizetype end = old.size();
    if (where >= 0)
        end = where;
    if (order >= 0 && order < end)
        end = order;

    // The blank before the cut goes, so that clicking again and again does
    // not pile up blanks in front of " where" and " order by".
    QString result = old.left(end);
    while (!result.isEmpty() && result.back().isSpace())
        result.chop(1);
    if (where >= 0) {
        const qsizetype from = where + 5;
        const qsizetype to = order > where ? order : old.size();
        result += u" where "_s + old.mid(from, to - from).trimmed();
    }
    const QString name = SearchStatement::quoted(column);
    const QString ordering = order >= 0 ? old.mid(order + 8).trimmed() : QString();
    // A second click on the same title turns the order round.
    const bool ascending =
        old.contains(u" order by "_s + name + u" ASC /* ORDER ASC */"_s, Qt::CaseInsensitive);
    if (ordering != name) {
        result += u" order by "_s + name +
                  (ascending ? u" DESC /* ORDER DESC */"_s : u" ASC /* ORDER ASC */"_s);
    }
    return result;
}

} // namespace lookup
