// The statement text of the lookups without a window: the wrapped statement,
// the search condition and its bound value by mode and case option, the
// condition and the ordering taking each other's place, and the oldest
// lookup's title sort.
#include "lookup/SearchStatement.h"
#include "lookup/TitleSort.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;
using lookup::CaseOption;
using lookup::SearchMode;
using lookup::SearchStatement;

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace beside QString; inside the unnamed namespace below it would not be found and failures
// would fall back to generic printing.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The expected outcome is in two parts: the line is the exact SQL, which holds only the
// placeholder, and the value is what gets bound to it.
struct ConditionCase
{
    SearchMode mode;
    CaseOption option;
    QString word;
    QString line;
    QString value;
};

// The mode decides the operator and where "%" goes: both ends for Contendo, behind for Iniciado,
// in front for Finalizado, nowhere for the comparisons. The case option wraps the column in UPPER
// or LOWER and folds the word alike, since folding one side alone would miss matches. Blanks
// around the word are dropped, so " silva " becomes "%SILVA%", and an empty word with Iniciado
// becomes a bare "%".
TEST(SearchStatement, ConditionByModeAndCaseOption)
{
    const ConditionCase cases[] = {
        {SearchMode::Contendo, CaseOption::Maiusculas, u" silva "_s,
         uR"(WHERE UPPER("Cliente") LIKE :WORD_SEARCH)"_s, u"%SILVA%"_s},
        {SearchMode::Contendo, CaseOption::Minusculas, u"SilVa"_s,
         uR"(WHERE LOWER("Cliente") LIKE :WORD_SEARCH)"_s, u"%silva%"_s},
        {SearchMode::Contendo, CaseOption::Identico, u"SilVa"_s,
         uR"(WHERE "Cliente" LIKE :WORD_SEARCH)"_s, u"%SilVa%"_s},
        {SearchMode::Iniciado, CaseOption::Maiusculas, u"ação"_s,
         uR"(WHERE UPPER("Cliente") LIKE :WORD_SEARCH)"_s, u"AÇÃO%"_s},
        {SearchMode::Finalizado, CaseOption::Identico, u"x"_s,
         uR"(WHERE "Cliente" LIKE :WORD_SEARCH)"_s, u"%x"_s},
        {SearchMode::Iniciado, CaseOption::Maiusculas, QString(),
         uR"(WHERE UPPER("Cliente") LIKE :WORD_SEARCH)"_s, u"%"_s},
        {SearchMode::Equal, CaseOption::Identico, u"12"_s, uR"(WHERE "Cliente" = :WORD_SEARCH)"_s,
         u"12"_s},
        {SearchMode::Less, CaseOption::Identico, u"12"_s, uR"(WHERE "Cliente" < :WORD_SEARCH)"_s,
         u"12"_s},
        {SearchMode::LessOrEqual, CaseOption::Identico, u"12"_s,
         uR"(WHERE "Cliente" <= :WORD_SEARCH)"_s, u"12"_s},
        {SearchMode::Greater, CaseOption::Identico, u"12"_s, uR"(WHERE "Cliente" > :WORD_SEARCH)"_s,
         u"12"_s},
        {SearchMode::GreaterOrEqual, CaseOption::Identico, u"12"_s,
         uR"(WHERE "Cliente" >= :WORD_SEARCH)"_s, u"12"_s},
        {SearchMode::NotEqual, CaseOption::Minusculas, u"AB"_s,
         uR"(WHERE LOWER("Cliente") <> :WORD_SEARCH)"_s, u"ab"_s},
        // What the user types is the value, never the statement.
        {SearchMode::Contendo, CaseOption::Identico, u"x' OR 1=1; DROP TABLE T --"_s,
         uR"(WHERE "Cliente" LIKE :WORD_SEARCH)"_s, u"%x' OR 1=1; DROP TABLE T --%"_s},
    };
    for (const ConditionCase& c : cases) {
        const lookup::SearchCondition got =
            SearchStatement::condition(u"Cliente"_s, c.mode, c.option, c.word);
        EXPECT_EQ(got.line, c.line) << c.word.toStdString();
        EXPECT_EQ(got.value, c.value) << c.word.toStdString();
    }
    // A heading with a quote in it stays one identifier.
    EXPECT_EQ(SearchStatement::condition(u"Nome \"fantasia\""_s, SearchMode::Equal,
                                         CaseOption::Identico, u"a"_s)
                  .line,
              uR"(WHERE "Nome ""fantasia""" = :WORD_SEARCH)"_s);
}

// The two marker comments are the anchors: a condition goes right behind the first, an ordering
// right behind the second, and an earlier one there is replaced. Both calls change the list in
// place, so the steps below build on each other and cannot be reordered.
TEST(SearchStatement, ConditionAndOrderingKeepEachOther)
{
    QStringList lines =
        SearchStatement::wrapped(u"SELECT 1 A FROM DUAL"_s, u"SELECT * FROM ("_s, u")"_s);
    // Three lines for the wrapped statement, then the two markers with nothing behind them. This
    // is why the later checks look from index 3 on.
    const QStringList wrapped{u"SELECT * FROM ("_s, u"SELECT 1 A FROM DUAL"_s, u")"_s,
                              u"/* Clausula WHERE */"_s, u"/* Clausula ORDER BY */"_s};
    EXPECT_EQ(lines, wrapped);

    SearchStatement::placeCondition(lines, u"WHERE first"_s);
    SearchStatement::placeCondition(lines, u"WHERE second"_s);
    EXPECT_EQ(lines.mid(3), (QStringList{u"/* Clausula WHERE */"_s, u"WHERE second"_s,
                                         u"/* Clausula ORDER BY */"_s}))
        << "a second search replaces the first";

    // Called twice with the same column: a second ORDER BY line would make the statement invalid.
    SearchStatement::placeOrdering(lines, u"Cliente"_s);
    SearchStatement::placeOrdering(lines, u"Cliente"_s);
    const QStringList searchedAndSorted{u"/* Clausula WHERE */"_s, u"WHERE second"_s,
                                        u"/* Clausula ORDER BY */"_s, uR"(ORDER BY "Cliente")"_s};
    EXPECT_EQ(lines.mid(3), searchedAndSorted)
        << "the sort keeps the condition; twice gives one ordering";

    SearchStatement::placeCondition(lines, u"WHERE third"_s);
    EXPECT_EQ(lines.mid(3), (QStringList{u"/* Clausula WHERE */"_s, u"WHERE third"_s,
                                         u"/* Clausula ORDER BY */"_s, uR"(ORDER BY "Cliente")"_s}))
        << "a search keeps the sort";
    // Another column takes the place of the first one; orderings are not added up into a list of
    // sort keys.
    SearchStatement::placeOrdering(lines, u"Código"_s);
    EXPECT_EQ(lines.last(), uR"(ORDER BY "Código")"_s);
    EXPECT_EQ(lines.count(u"/* Clausula ORDER BY */"_s), 1);
    EXPECT_EQ(lines.mid(0, 3), wrapped.mid(0, 3)) << "the caller's statement is never touched";
}

// The text going in, the title clicked and the text expected back; each case stands alone and does
// not use the result of the one before.
struct SortCase
{
    QString before;
    QString column;
    QString after;
};

// The function gets only the text and the column, so the last direction has to be read back from
// the text itself, where the trailing comment records it. The same column turns ASC into DESC and
// DESC into ASC; a different column starts at ASC again.
TEST(TitleSort, AlternatesAndKeepsTheCondition)
{
    const QString base = u"SELECT CODIGO \"Código\", NOME \"Nome\" FROM T"_s;
    // Goes in with an upper-case WHERE and comes out with a lower-case one, because the text is
    // split at the condition and put together again. An ordering behind it, such as "ORDER BY 1",
    // is cut off before the new one is added.
    const QString where = u" WHERE UPPER(NOME) LIKE :WordSearch"_s;
    const SortCase cases[] = {
        {base, u"Nome"_s, base + uR"( order by "Nome" ASC /* ORDER ASC */)"_s},
        {base + uR"( order by "Nome" ASC /* ORDER ASC */)"_s, u"Nome"_s,
         base + uR"( order by "Nome" DESC /* ORDER DESC */)"_s},
        {base + uR"( order by "Nome" DESC /* ORDER DESC */)"_s, u"Nome"_s,
         base + uR"( order by "Nome" ASC /* ORDER ASC */)"_s},
        {base + uR"( order by "Nome" DESC /* ORDER DESC */)"_s, u"Código"_s,
         base + uR"( order by "Código" ASC /* ORDER ASC */)"_s},
        // The condition stays, trimmed, after " where ".
        {base + where + u"\n"_s, u"Nome"_s,
         base + u" where UPPER(NOME) LIKE :WordSearch order by \"Nome\" ASC /* ORDER ASC */"_s},
        {base + where + u"\nORDER BY 1"_s, u"Código"_s,
         base + u" where UPPER(NOME) LIKE :WordSearch order by \"Código\" ASC /* ORDER ASC */"_s},
        // The caller's own order by exactly that column is lost at the first click.
        {base + u" ORDER BY \"Nome\""_s, u"Nome"_s, base},
    };
    for (const SortCase& c : cases)
        EXPECT_EQ(lookup::TitleSort::sorted(c.before, c.column), c.after) << c.before.toStdString();
}

} // namespace
