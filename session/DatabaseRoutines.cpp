#include "session/DatabaseRoutines.h"

#include "db/Error.h"
#include "db/Query.h"
#include "session/SessionStatements.h"
#include "session/TDataModule_Library.h"

#include <QStringList>

namespace session {

using namespace Qt::StringLiterals;

QString ReadSessionParameters()
{
    db::Query q(dataBase());
    q.sql() = statements::sessionParameters();
    q.open();
    QString text;
    for (; !q.eof(); q.next()) {
        const QString name = ReplaceAll(q.field(u"name"_s).toString(), u"*BDE*"_s, QString());
        text += name + u'=' + q.field(u"c_value"_s).toString() + u'\n';
    }
    q.close();
    q.sql() = statements::sessionParametersDelete();
    q.execute();
    return text;
}

QString CompanyName(double company)
{
    if (company <= 0)
        return u"<Todas>"_s;
    db::Query q(dataBase());
    q.sql() = statements::companyName();
    q.bind(u"empresa"_s, company);
    q.open();
    QString name = q.field(u"NOME"_s).toString();
    // Only a to z become capitals; accented letters stay as stored.
    for (QChar& c : name) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return name;
}

QImage CompanyLogo()
{
    try {
        db::Query q(dataBase());
        q.sql() = statements::companyLogo();
        q.open();
        if (q.eof() || q.value(0).isNull())
            return {};
        return QImage::fromData(q.value(0).toBlob());
    } catch (const std::exception&) {
        // A logo is decoration: the report prints without one.
        return {};
    }
}

QString DatabaseUser()
{
    db::Query q(dataBase());
    q.sql() = statements::databaseUser();
    q.open();
    return q.field(u"USER"_s).toString();
}

db::Value LookupValue(const QString& table, const QString& field, const QString& keyField,
                      const db::Value& key, const QString& condition)
{
    db::Query q(dataBase());
    q.sql() = statements::lookupValue(table, field, keyField, condition);
    q.bind(u"1"_s, key.toString());
    q.open();
    return q.eof() ? db::Value() : q.value(0);
}

qint64 CurrentCompany()
{
    db::Query q(dataBase());
    q.sql() = statements::currentCompany();
    q.open();
    return q.field(u"EMPRESA"_s).toInt();
}

QDateTime ServerDateTime()
{
    db::Query q(dataBase());
    q.sql() = statements::serverDateTime();
    q.open();
    return q.field(u"Data"_s).toDateTime();
}

QString ReplaceAll(const QString& text, const QString& oldText, const QString& newText)
{
    if (oldText.isEmpty())
        return text;
    QString out;
    qsizetype from = 0;
    for (qsizetype at; (at = text.indexOf(oldText, from)) >= 0; from = at + oldText.size()) {
        out += QStringView(text).mid(from, at - from);
        out += newText;
    }
    out += QStringView(text).mid(from);
    return out;
}

void ReplaceInQuerySQL(db::Query& query, const QString& oldText, const QString& newText)
{
    for (QString& line : query.sql())
        line = ReplaceAll(line, oldText, newText);
}

} // namespace session
