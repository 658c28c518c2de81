// Types by origin on the embedded database: a value is a DATE when it comes
// from a DATE column or bind, a date function, date arithmetic or a date
// literal; a text literal, a VARCHAR2 column or bind and a text function's
// result stay text whatever they look like. Also the Oracle forms that
// convert between them (CAST, DATE literals) and CHAR's blank-padded
// comparison. A DATE cell prints in braces, so that a text shaped like a
// date cannot pass for one.
#include "tests/db/DialectFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace Qt::StringLiterals;

struct Case
{
    const char* title;
    const char* sql;
    const char* row;             ///< "a|b"; {..} a DATE, <null> NULL
    const char* error = nullptr; ///< instead of a row: the start of the error message
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.title << ": " << c.sql;
}

// The small plant, with an order whose note holds a date-shaped text.
std::unique_ptr<db::Connection> openPlantWithIsoNote()
{
    auto c = openPlant();
    c->executeNative(u"UPDATE \"ZETRA_VEN.PEDIDO\" SET OBSERVACAO = '2003-01-31 01:12:45' "
                     "WHERE SEQUENCIAL_PEDIDO = 3"_s);
    return c;
}

// The rows as "a|b"; a DATE in braces.
QStringList typedRows(db::Query& q)
{
    QStringList rows;
    for (; !q.eof(); q.next()) {
        QStringList cells;
        for (int i = 0; i < int(q.columns().size()); ++i) {
            const db::Value v = q.value(i);
            if (v.isNull())
                cells << u"<null>"_s;
            else if (v.type() == db::Value::Type::DateTime)
                cells << u'{' + v.toString() + u'}';
            else
                cells << v.toString();
        }
        rows << cells.join(u'|');
    }
    return rows;
}

class OracleTypes : public ::testing::TestWithParam<Case>
{
};

TEST_P(OracleTypes, GivesOraclesAnswer)
{
    const Case& c = GetParam();
    auto connection = openPlantWithIsoNote();
    db::Query q(*connection);
    q.setSql(QString::fromUtf8(c.sql));
    q.bind(u"TEXTO"_s, db::Value(u"2003-01-31 01:12:45"_s));
    q.bind(u"DIA"_s, db::Value(QDateTime(QDate(2003, 1, 31), QTime(1, 12, 45))));
    QStringList got;
    try {
        q.open();
        got = typedRows(q);
    } catch (const db::Error& e) {
        ASSERT_TRUE(c.error) << e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.error)))
            << e.message().toStdString();
        return;
    }
    ASSERT_FALSE(c.error) << "ran, giving " << got.join(u'/').toStdString();
    EXPECT_EQ(got, QStringList{QString::fromUtf8(c.row)});
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return "case" + std::to_string(info.index);
}

#define ISO_DATE "TO_DATE('2003-01-31 01:12:45', 'YYYY-MM-DD HH24:MI:SS')"

// An ISO-shaped text fed to every date function: through TO_DATE, a text
// bind, a VARCHAR2 column; and the DATE column, the date bind beside them.
const Case kByOrigin[] = {
    {"TO_DATE reads the text itself",
     "SELECT TO_CHAR(" ISO_DATE ", 'DD/MM/YYYY HH24:MI:SS') FROM DUAL", "31/01/2003 01:12:45"},
    {"a text literal stays text", "SELECT '2003-01-31 01:12:45' FROM DUAL", "2003-01-31 01:12:45"},
    {"TO_CHAR's result stays text",
     "SELECT TO_CHAR(" ISO_DATE ", 'YYYY-MM-DD HH24:MI:SS') FROM DUAL", "2003-01-31 01:12:45"},
    {"TO_CHAR of a text is the text", "SELECT TO_CHAR('2003-01-31 01:12:45') FROM DUAL",
     "2003-01-31 01:12:45"},
    {"a text plus days is a number that fails", "SELECT '2003-01-31 01:12:45' + 1 FROM DUAL",
     nullptr, "ORA-01722"},
    {"12-hour model, then days",
     "SELECT TO_DATE('2014-07-02 10:08:55', 'YYYY-MM-DD HH:MI:SS') + 9 FROM DUAL",
     "{2014-07-11 10:08:55}"},
    {"difference of two dates",
     "SELECT ROUND(TO_DATE('2014-07-02 10:08:55', 'YYYY-MM-DD HH24:MI:SS') - "
     "TO_DATE('2014-01-17 09:00:52', 'YYYY-MM-DD HH24:MI:SS'), 4) FROM DUAL",
     "166.0473"},
    {"ADD_MONTHS", "SELECT ADD_MONTHS(" ISO_DATE ", 1) FROM DUAL", "{2003-02-28 01:12:45}"},
    {"LAST_DAY", "SELECT LAST_DAY(" ISO_DATE ") FROM DUAL", "{2003-01-31 01:12:45}"},
    {"NEXT_DAY", "SELECT NEXT_DAY(" ISO_DATE ", 'SEGUNDA-FEIRA') FROM DUAL",
     "{2003-02-03 01:12:45}"},
    {"MONTHS_BETWEEN",
     "SELECT MONTHS_BETWEEN(TO_DATE('2003-03-31 00:00:00', 'YYYY-MM-DD HH24:MI:SS'), " ISO_DATE
     ") FROM DUAL",
     "2"},
    {"TRUNC and ROUND of a date",
     "SELECT TRUNC(" ISO_DATE ", 'MM'), ROUND(" ISO_DATE ", 'MM') FROM DUAL",
     "{2003-01-01 00:00:00}|{2003-02-01 00:00:00}"},
    {"EXTRACT", "SELECT EXTRACT(DAY FROM " ISO_DATE ") FROM DUAL", "31"},
    {"DECODE on dates",
     "SELECT DECODE(" ISO_DATE ", TO_DATE('31/01/2003 01:12:45', 'DD/MM/YYYY HH24:MI:SS'), "
     "'same', 'other') FROM DUAL",
     "same"},
    {"a text bind through TO_DATE",
     "SELECT TO_DATE(:TEXTO, 'YYYY-MM-DD HH24:MI:SS') + 1, TO_CHAR(:TEXTO) FROM DUAL",
     "{2003-02-01 01:12:45}|2003-01-31 01:12:45"},
    {"a text bind is no date to ADD_MONTHS", "SELECT ADD_MONTHS(:TEXTO, 1) FROM DUAL", nullptr,
     "ORA-01"},
    {"a date bind", "SELECT :DIA + 1, TO_CHAR(:DIA, 'HH24:MI') FROM DUAL",
     "{2003-02-01 01:12:45}|01:12"},
    {"a VARCHAR2 column stays text",
     "SELECT OBSERVACAO, TO_CHAR(OBSERVACAO), TO_DATE(OBSERVACAO, 'YYYY-MM-DD HH24:MI:SS') + 1 "
     "FROM ZETRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 3",
     "2003-01-31 01:12:45|2003-01-31 01:12:45|{2003-02-01 01:12:45}"},
    {"a DATE column stays a DATE",
     "SELECT DATA, TO_CHAR(DATA), DATA + 1, TRUNC(DATA) FROM ZETRA_VEN.ROMANEIO "
     "WHERE SEQUENCIAL_ROMANEIO = 101",
     "{2024-05-11 08:30:00}|11/05/2024|{2024-05-12 08:30:00}|{2024-05-11 00:00:00}"},
    {"through an inline view",
     "SELECT D + 1, T FROM (SELECT DATA D, TO_CHAR(DATA, 'YYYY-MM-DD HH24:MI:SS') T "
     "FROM ZETRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100)",
     "{2024-05-11 00:00:00}|2024-05-10 00:00:00"},
    {"a DATE column against a date text in the session's format",
     "SELECT COUNT(*) FROM ZETRA_VEN.ROMANEIO WHERE TRUNC(DATA) = '11/05/2024'", "1"},
};
INSTANTIATE_TEST_SUITE_P(ByOrigin, OracleTypes, ::testing::ValuesIn(kByOrigin), caseName);

const Case kForms[] = {
    {"CAST to CHAR pads, to VARCHAR2 cuts",
     "SELECT CAST('abc' AS CHAR(6)) || '|', CAST('abcdef' AS VARCHAR2(3)) FROM DUAL",
     "abc   ||abc"},
    {"CAST of a DATE to text takes the session's format",
     "SELECT CAST(" ISO_DATE " AS VARCHAR2(20)), CAST(NULL AS CHAR(2)) FROM DUAL",
     "31/01/2003|<null>"},
    {"CAST of a number too long for the text", "SELECT CAST(12345 AS VARCHAR2(3)) FROM DUAL",
     nullptr, "ORA-25137"},
    {"CAST to NUMBER and DATE",
     "SELECT CAST('12.345' AS NUMBER(5,2)), CAST('31/01/2003' AS DATE) FROM DUAL",
     "12.35|{2003-01-31 00:00:00}"},
    {"CAST to a type the database lacks", "SELECT CAST('a' AS BLOB) FROM DUAL", nullptr,
     "ORA-00902"},
    {"DATE literal",
     "SELECT DATE '2003-08-01', DATE '2003-08-01' + 1, TO_CHAR(DATE '2003-08-01', 'DD/MM/YYYY') "
     "FROM DUAL",
     "{2003-08-01 00:00:00}|{2003-08-02 00:00:00}|01/08/2003"},
    {"A.M. and P.M. in a date model",
     "SELECT TO_CHAR(TO_DATE('2003-01-31 13:12:45', 'YYYY-MM-DD HH24:MI:SS'), 'HH:MI P.M.'), "
     "TO_CHAR(" ISO_DATE ", 'HH a.m.'), "
     "TO_CHAR(TO_DATE('01:12 P.M.', 'HH:MI A.M.'), 'HH24:MI') FROM DUAL",
     "01:12 P.M.|01 a.m.|13:12"},
    {"NEXT_DAY takes a day name with anything after it",
     "SELECT NEXT_DAY(" ISO_DATE ", 'domAAA'), NEXT_DAY(" ISO_DATE ", 'segunda') FROM DUAL",
     "{2003-02-02 01:12:45}|{2003-02-03 01:12:45}"},
    {"NEXT_DAY without a day name", "SELECT NEXT_DAY(" ISO_DATE ", 'xyz') FROM DUAL", nullptr,
     "ORA-01846"},
    {"whole numbers past 64 bits keep their digits",
     "SELECT TO_CHAR(12345678901234567890), TO_CHAR(-12345678901234567890), "
     "9223372036854775807 FROM DUAL",
     "12345678901234567890|-12345678901234567890|9223372036854775807"},
    {"text literals compare blank-padded",
     "SELECT CASE WHEN 'abcde  ' = 'abcde   ' THEN 'T' ELSE 'F' END, "
     "CASE WHEN 'a' < 'a ' THEN 'T' ELSE 'F' END, "
     "CASE WHEN CAST('a' AS CHAR(3)) = 'a' THEN 'T' ELSE 'F' END FROM DUAL",
     "T|F|T"},
    {"a VARCHAR2 column compares without padding",
     "SELECT COUNT(*) FROM ZETRA_VEN.LINHA WHERE CODIGO_LINHA = '007 '", "0"},
};
INSTANTIATE_TEST_SUITE_P(Forms, OracleTypes, ::testing::ValuesIn(kForms), caseName);

} // namespace
