/*
 * Builds the SQL of the loading check as text lines with named parameters; nothing here runs a
 * statement, the caller applies it to a query. A check is a row of CONFERENCIA_CARGA that
 * newCheck() creates in state 'A' and finish() moves to 'F'; its scans are rows of
 * CONFERENCIA_LEITURA under the same ID_CONFERENCIA. Whole numbers are bound as double, which
 * holds them exactly up to 2^53. User and time come from the database session, so the stations'
 * clocks play no part.
 */
#include "scan/CheckStatements.h"

namespace scan::CheckStatements {

using namespace Qt::StringLiterals;
using report::Statement;

Statement openChecks(const db::Value& company, qint64 packingList)
{
    Statement s;
    s.lines = {u"SELECT ID_CONFERENCIA, USUARIO, ESTACAO, INICIO"_s,
               u"  FROM ZETRA_VEN.CONFERENCIA_CARGA"_s,
               u" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"_s,
               u"   AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"_s,
               u"   AND SITUACAO = 'A'"_s,
               u" ORDER BY ID_CONFERENCIA"_s};
    s.bind(u"CODIGO_EMPRESA"_s, company);
    s.bind(u"SEQUENCIAL_ROMANEIO"_s, double(packingList));
    return s;
}

Statement newCheck(const db::Value& company, qint64 packingList, const QString& station)
{
    Statement s;
    s.lines = {u"INSERT INTO ZETRA_VEN.CONFERENCIA_CARGA"_s,
               u"  (ID_CONFERENCIA, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, USUARIO, ESTACAO, "
               u"INICIO, SITUACAO)"_s,
               u"SELECT NVL(MAX(ID_CONFERENCIA), 0) + 1, :CODIGO_EMPRESA, :SEQUENCIAL_ROMANEIO,"_s,
               u"       USER, :ESTACAO, SYSDATE, 'A'"_s,
               u"  FROM ZETRA_VEN.CONFERENCIA_CARGA"_s};
    s.bind(u"CODIGO_EMPRESA"_s, company);
    s.bind(u"SEQUENCIAL_ROMANEIO"_s, double(packingList));
    s.bind(u"ESTACAO"_s, station);
    return s;
}

Statement check(qint64 check)
{
    Statement s;
    s.lines = {u"SELECT USUARIO, ESTACAO, INICIO, FIM, SITUACAO, MOTIVO"_s,
               u"  FROM ZETRA_VEN.CONFERENCIA_CARGA"_s,
               u" WHERE ID_CONFERENCIA = :ID_CONFERENCIA"_s};
    s.bind(u"ID_CONFERENCIA"_s, double(check));
    return s;
}

// The comparison is strict, so a caller passes the last sequence it already has: 12 brings the
// scans from 13 on, and 0 brings all with a positive number.
Statement scansAfter(qint64 check, qint64 sequence)
{
    Statement s;
    s.lines = {u"SELECT SEQUENCIA, DATA_LEITURA, USUARIO, ESTACAO, TEXTO_LIDO, NUMERO_CAIXA,"_s,
               u"       RESULTADO, DETALHE, PESO_LIDO, SEQUENCIA_DESFEITA"_s,
               u"  FROM ZETRA_VEN.CONFERENCIA_LEITURA"_s,
               u" WHERE ID_CONFERENCIA = :ID_CONFERENCIA"_s,
               u"   AND SEQUENCIA > :SEQUENCIA"_s,
               u" ORDER BY SEQUENCIA"_s};
    s.bind(u"ID_CONFERENCIA"_s, double(check));
    s.bind(u"SEQUENCIA"_s, double(sequence));
    return s;
}

// Unlike newCheck(), this leaves the numbering to the caller, which must fill in check and
// sequence beforehand.
Statement insertScan(const StoredScan& scan)
{
    Statement s;
    s.lines = {u"INSERT INTO ZETRA_VEN.CONFERENCIA_LEITURA"_s,
               u"  (ID_CONFERENCIA, SEQUENCIA, DATA_LEITURA, USUARIO, ESTACAO, TEXTO_LIDO,"_s,
               u"   NUMERO_CAIXA, RESULTADO, DETALHE, PESO_LIDO, SEQUENCIA_DESFEITA)"_s,
               u"VALUES (:ID_CONFERENCIA, :SEQUENCIA, SYSDATE, USER, :ESTACAO, :TEXTO_LIDO,"_s,
               u"   :NUMERO_CAIXA, :RESULTADO, :DETALHE, :PESO_LIDO, :SEQUENCIA_DESFEITA)"_s};
    s.bind(u"ID_CONFERENCIA"_s, double(scan.check));
    s.bind(u"SEQUENCIA"_s, double(scan.sequence));
    s.bind(u"ESTACAO"_s, scan.station);
    s.bind(u"TEXTO_LIDO"_s, scan.text);
    s.bind(u"NUMERO_CAIXA"_s, scan.box);
    s.bind(u"RESULTADO"_s, scan.result);
    s.bind(u"DETALHE"_s, scan.detail);
    s.bind(u"PESO_LIDO"_s, scan.kg);
    s.bind(u"SEQUENCIA_DESFEITA"_s, scan.undoes);
    return s;
}

Statement finish(qint64 check, const QString& reason)
{
    Statement s;
    // The condition on 'A' keeps a finished check as it is: a second call changes no row and
    // leaves the first end time and reason in place.
    s.lines = {u"UPDATE ZETRA_VEN.CONFERENCIA_CARGA"_s,
               u"   SET SITUACAO = 'F', FIM = SYSDATE, MOTIVO = :MOTIVO"_s,
               u" WHERE ID_CONFERENCIA = :ID_CONFERENCIA"_s,
               u"   AND SITUACAO = 'A'"_s};
    s.bind(u"MOTIVO"_s, reason);
    s.bind(u"ID_CONFERENCIA"_s, double(check));
    return s;
}

Statement packingList(qint64 packingList)
{
    Statement s;
    // The outer join (+) keeps the packing list's row when no driver matches, with MOTORISTA null;
    // a plain join would lose plate, seal and container too.
    s.lines = {u"SELECT R.PLACA_VEICULO, R.NUMERO_LACRE, R.NUMERO_CONTAINER, F.NOME MOTORISTA"_s,
               u"  FROM ZETRA_VEN.ROMANEIO R, ZETRA_RH.FUNCIONARIO F"_s,
               u" WHERE R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO(+)"_s,
               u"   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"_s};
    s.bind(u"SEQUENCIAL_ROMANEIO"_s, double(packingList));
    return s;
}

// The answer is whether a row comes back, not its value. The number must match in full; no
// shortened form is tried as in BoxLabels::find().
Statement boxExists(const QString& number)
{
    Statement s;
    s.lines = {u"SELECT 1 FROM ZETRA_VEN.ITEM_PEDIDO_LOTE WHERE NUMERO_CAIXA = :NUMERO_CAIXA"_s};
    s.bind(u"NUMERO_CAIXA"_s, number);
    return s;
}

Statement labelTexts(const db::Value& company, qint64 packingList)
{
    Statement s;
    // ETIQUETA_CAIXA is joined plainly, so a box without a label record gives no row, and
    // BoxLabels::read() falls back to the box's own number. No order is set, as that caller takes
    // its order from the expected boxes.
    s.lines = {u"SELECT IPL.NUMERO_CAIXA, ETQ.ETIQUETA_GS1"_s,
               u"  FROM ZETRA_VEN.PEDIDO P, ZETRA_VEN.ITEM_PEDIDO IP, "
               u"ZETRA_VEN.ITEM_PEDIDO_LOTE IPL, ZETRA_PCP.ETIQUETA_CAIXA ETQ"_s,
               u" WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"_s,
               u"   AND ETQ.NUMERO_CAIXA = IPL.NUMERO_CAIXA"_s,
               u"   AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO"_s,
               u"   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"_s,
               u"   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"_s};
    s.bind(u"SEQUENCIAL_ROMANEIO"_s, double(packingList));
    s.bind(u"CODIGO_EMPRESA"_s, company);
    return s;
}

} // namespace scan::CheckStatements
