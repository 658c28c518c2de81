#include "host/SqlCommand.h"

#include "host/CommandHelp.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/NativeStatement.h"
#include "db/Query.h"
#include "server/ServerSession.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace host {

namespace {

db::Value parseValue(const QString& text)
{
    for (const QString& format :
         {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd")}) {
        const QDateTime d = QDateTime::fromString(text, format);
        if (d.isValid())
            return db::Value(d);
    }
    // "nan" and "inf" read as numbers, but no column holds one: they bind as
    // the text they are.
    bool ok = false;
    const double n = text.toDouble(&ok);
    if (ok && std::isfinite(n))
        return db::Value(n);
    return db::Value(text);
}

QString cell(const db::Value& v)
{
    if (v.type() == db::Value::Type::DateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (v.type() == db::Value::Type::Blob)
        return QStringLiteral("<blob %1 bytes>").arg(v.toBlob().size());
    // Tabs and line breaks inside a value would break the table's shape.
    QString s = v.toString();
    s.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    return s;
}

void printRows(db::Query& q, QTextStream& out)
{
    QStringList header;
    for (const db::Column& c : q.columns())
        header << c.name;
    out << header.join(u'\t') << '\n';
    for (; !q.eof(); q.next()) {
        QStringList row;
        for (int i = 0; i < int(q.columns().size()); ++i)
            row << cell(q.value(i));
        out << row.join(u'\t') << '\n';
    }
}

// SQLite's plan for the translated query, as comments under it: which tables
// it reads through which index, and which it reads whole.
void printPlan(db::Connection& connection, const QString& translated, QTextStream& out)
{
    db::NativeStatement plan(connection, QStringLiteral("EXPLAIN QUERY PLAN ") + translated);
    while (plan.next())
        out << "-- " << plan.value(3).toString() << '\n';
}

bool isQuery(const QString& statement)
{
    // The module's statements open with their program tag, as "/*PRG# 344*/ SELECT".
    static const QRegularExpression leadingComments(QStringLiteral("^(\\s|/\\*.*?\\*/)*"),
                                                    QRegularExpression::DotMatchesEverythingOption);
    const QString s = QString(statement).remove(leadingComments);
    return s.startsWith(QStringLiteral("select"), Qt::CaseInsensitive) || s.startsWith(u'(');
}

} // namespace

int runSqlCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QCommandLineParser p;
    p.addOption(
        {QStringLiteral("db"), QStringLiteral("Embedded database file."), QStringLiteral("FILE")});
    p.addOption({QStringLiteral("user"),
                 QStringLiteral("Login of the session, USER (default CONFERENTE)."),
                 QStringLiteral("NAME"), QStringLiteral("CONFERENTE")});
    p.addOption({QStringLiteral("param"), QStringLiteral("Bind NAME to VALUE."),
                 QStringLiteral("NAME=VALUE")});
    p.addOption({QStringLiteral("explain"),
                 QStringLiteral("Print the translated statement and SQLite's plan for it only.")});
    p.addPositionalArgument(QStringLiteral("statement"),
                            QStringLiteral("One Oracle SQL statement."));
    p.addHelpOption();
    const QString usage = QStringLiteral("usage: expedicao sql --db FILE [--user NAME] "
                                         "[--explain] \"STATEMENT\" [--param NAME=VALUE ...]");
    const bool parsed = p.parse(args);
    if (parsed && (p.isSet(QStringLiteral("help")) || p.isSet(QStringLiteral("help-all")))) {
        out << commandHelp(usage, p);
        return 0;
    }
    if (!parsed || p.positionalArguments().size() != 1 || !p.isSet(QStringLiteral("db"))) {
        err << (p.errorText().isEmpty() ? usage : p.errorText()) << '\n';
        return 2;
    }
    try {
        auto connection = db::Connection::openEmbedded(p.value(QStringLiteral("db")),
                                                       p.value(QStringLiteral("user")));
        // The ERP's packages and session table answer as the server would.
        const auto server = server::ServerSession::attach(*connection);
        db::Query q(*connection);
        q.setSql(p.positionalArguments().constFirst());
        for (const QString& binding : p.values(QStringLiteral("param"))) {
            const qsizetype eq = binding.indexOf(u'=');
            if (eq <= 0) {
                err << "bad --param (NAME=VALUE expected): " << binding << '\n';
                return 2;
            }
            q.bind(binding.left(eq), parseValue(binding.mid(eq + 1)));
        }
        if (p.isSet(QStringLiteral("explain"))) {
            out << q.explain() << '\n';
            if (isQuery(q.text()))
                printPlan(*connection, q.explain(), out);
        } else if (isQuery(q.text())) {
            q.open();
            printRows(q, out);
        } else {
            out << q.execute() << " row(s) changed\n";
        }
    } catch (const db::Error& e) {
        err << e.message() << '\n';
        return 1;
    }
    return 0;
}

} // namespace host
