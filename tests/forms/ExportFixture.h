#pragma once

#include "db/Connection.h"
#include "db/Query.h"
#include "engine/Report.h"
#include "output/QueryDataSource.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// What the exports are given: the rows of a shipped-boxes query on an embedded
// database (numbers, texts that look like numbers and dates, real dates, a
// row of nulls) and a report over the same query, ready to print.
struct ExportFixture
{
    ExportFixture()
        : connection(db::Connection::openEmbedded(QStringLiteral(":memory:"),
                                                  QStringLiteral("CONFERENTE"))),
          query(*connection), source(query)
    {
        connection->executeNative(QString::fromUtf8(R"(
            CREATE TABLE CAIXA (CODIGO NUMBER, PESO NUMBER(12,3), PRODUTO VARCHAR2(60),
                                ROMANEIO VARCHAR2(10), VENCIMENTO VARCHAR2(10), EMBARQUE DATE);
            INSERT INTO CAIXA VALUES
              (7, 12.5, 'Picanha', '00123', '31/12/2020', '2020-12-31 00:00:00'),
              (8, 1234.25, 'Contrafilé resfriado embalado a vácuo', 'R-9', 'sem data',
               '2024-05-10 08:30:00'),
              (NULL, NULL, NULL, NULL, NULL, NULL);)"));
        open(QStringLiteral("1 = 1"));
        report = engine::Report::fromJson(reportJson, QStringLiteral("caixas"));
        report->setDataSource(QStringLiteral("caixas"), &source);
    }

    void open(const QString& condition)
    {
        query.close();
        query.setSql(QStringLiteral("select CODIGO, PESO, PRODUTO, ROMANEIO, VENCIMENTO, EMBARQUE\n"
                                    "  from CAIXA\n where ") +
                     condition + QStringLiteral("\n order by CODIGO"));
        query.open();
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    static inline const QByteArray reportJson = R"({
        "name": "caixas", "dataPipeline": "caixas",
        "page": { "paper": "A4", "width": 210000, "height": 297000, "marginLeft": 10000,
                  "marginTop": 10000, "marginRight": 10000, "marginBottom": 10000 },
        "pageHeader": { "name": "header", "height": 8000, "items": [
            { "type": "label", "left": 0, "top": 0, "width": 190000, "height": 6000,
              "text": "Caixas expedidas", "font": { "size": 12, "bold": true } } ] },
        "detail": { "name": "detail", "height": 4000, "canGrow": true, "items": [
            { "type": "dbText", "field": "CODIGO", "left": 0, "top": 0, "width": 15000,
              "height": 4000, "align": "right" },
            { "type": "dbMemo", "field": "PRODUTO", "left": 20000, "top": 0, "width": 170000,
              "height": 4000 } ] }
    })";

    QTemporaryDir dir;
    std::unique_ptr<db::Connection> connection;
    db::Query query;
    output::QueryDataSource source;
    std::unique_ptr<engine::Report> report;
};
