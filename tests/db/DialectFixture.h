#pragma once

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "db/ServerRegistry.h"

#include <QStringList>

#include <memory>
#include <vector>

// A small plant on the embedded database: three orders, two packing lists,
// one driver, product lines whose codes are digits held as text, and labels.
inline std::unique_ptr<db::Connection> openPlant()
{
    auto c = db::Connection::openEmbedded(QStringLiteral(":memory:"), QStringLiteral("conferente"));
    c->executeNative(QString::fromUtf8(R"sql(
CREATE TABLE "ZETRA_VEN.PEDIDO"(SEQUENCIAL_PEDIDO NUMBER, CODIGO_CLIENTE NUMBER,
    SEQUENCIAL_ROMANEIO NUMBER, OBSERVACAO VARCHAR2(200));
CREATE TABLE "ZETRA_VEN.ROMANEIO"(SEQUENCIAL_ROMANEIO NUMBER, CODIGO_MOTORISTA NUMBER,
    PLACA_VEICULO VARCHAR2(10), DATA DATE);
CREATE TABLE "ZETRA_RH.FUNCIONARIO"(CODIGO_FUNCIONARIO NUMBER, NOME VARCHAR2(60), ATIVO VARCHAR2(1));
CREATE TABLE "ZETRA_VEN.LINHA"(SEQUENCIAL_LINHA NUMBER, CODIGO_LINHA VARCHAR2(5), DESCRICAO VARCHAR2(60));
CREATE TABLE "ZETRA_PCP.LOTE_ENTRADA"(ID_LOTE_ENTRADA NUMBER, NUMERO_CAIXA VARCHAR2(20),
    DATA_ETIQUETA DATE, FOTO BLOB);
INSERT INTO "ZETRA_VEN.PEDIDO" VALUES (1, 10, 100, '  primeira entrega'), (2, 10, NULL, NULL),
    (3, 11, 101, 'x');
INSERT INTO "ZETRA_VEN.ROMANEIO" VALUES (100, 7, 'ABC1234', '2024-05-10 00:00:00'),
    (101, 99, 'XYZ9A88', '2024-05-11 08:30:00');
INSERT INTO "ZETRA_RH.FUNCIONARIO" VALUES (7, 'JOÃO DA CONCEIÇÃO', 'S');
INSERT INTO "ZETRA_VEN.LINHA" VALUES (1, '007', 'Cortes bovinos'), (2, '12', 'Miúdos');
INSERT INTO "ZETRA_PCP.LOTE_ENTRADA" VALUES (1, '000012345678007', '2024-05-10 23:59:59', x'0102'),
    (2, '000012345679011', '2024-05-11 00:00:00', NULL);
)sql"));
    return c;
}

// The rows of an open query as "a|b|c" lines; NULL prints as <null>.
inline QStringList rowsOf(db::Query& q)
{
    QStringList rows;
    for (; !q.eof(); q.next()) {
        QStringList cells;
        for (int i = 0; i < int(q.columns().size()); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        rows << cells.join(u'|');
    }
    return rows;
}
