#include "session/SessionStatements.h"

namespace session::statements {

using namespace Qt::StringLiterals;

QStringList sessionParameters()
{
    return {u"select * from zetra.zetra_session where name like '*BDE*%' order by n_value"_s};
}

QStringList sessionParametersDelete()
{
    return {u"delete zetra.zetra_session where name like '*BDE*%'"_s};
}

QStringList companyName()
{
    return {u"select RAZAO_SOCIAL NOME from ZETRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"_s};
}

QStringList companyLogo()
{
    return {u"SELECT LOGOTIPO FROM ZETRA_FIS.EMPRESA"_s,
            u" WHERE CODIGO_EMPRESA = ZETRA.PKG_ZETRA.GET_EMPRESA"_s};
}

QStringList databaseUser()
{
    return {u"select user \"USER\" from dual"_s};
}

QStringList currentCompany()
{
    return {u"select ZETRA.PKG_ZETRA.Get_Empresa EMPRESA from dual"_s};
}

QStringList serverDateTime()
{
    return {u"SELECT SYSDATE \"Data\" FROM DUAL"_s};
}

QStringList lookupValue(const QString& table, const QString& field, const QString& keyField,
                        const QString& condition)
{
    QStringList lines{u"SELECT "_s + field + u" FROM "_s + table + u" WHERE "_s + keyField +
                      u" = :1"_s};
    if (!condition.isEmpty())
        lines << u"AND ("_s + condition + u')';
    return lines;
}

QStringList setRole(const QString& password)
{
    // Built in one buffer: no intermediate copy of the password is left.
    const QString prefix = u"SET ROLE ZETRA_USER IDENTIFIED BY \""_s;
    QString statement;
    statement.reserve(prefix.size() + password.size() + 1);
    statement += prefix;
    statement += password;
    statement += u'"';
    return {statement};
}

QStringList setNlsParameters()
{
    return {u"BEGIN ZETRA.SET_NLS_PARAMETERS; END;"_s};
}

QStringList setCompany()
{
    return {u"BEGIN ZETRA.PKG_ZETRA.SET_EMPRESA(:empresa); END;"_s};
}

} // namespace session::statements
