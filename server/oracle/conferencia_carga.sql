-- Loading checks at the dock, for the ERP's Oracle database. Run once as the
-- owner of ZETRA_VEN; the module's role needs SELECT and INSERT on both
-- tables and UPDATE on CONFERENCIA_CARGA.

-- Each check of a packing list: who started it at which station, when it
-- started and ended, its state (A open, F finished) and the reason it was
-- finished with boxes missing.
CREATE TABLE ZETRA_VEN.CONFERENCIA_CARGA (
    ID_CONFERENCIA NUMBER PRIMARY KEY,
    CODIGO_EMPRESA NUMBER(4,0),
    SEQUENCIAL_ROMANEIO NUMBER,
    USUARIO VARCHAR2(30),
    ESTACAO VARCHAR2(60),
    INICIO DATE,
    FIM DATE,
    SITUACAO VARCHAR2(1),
    MOTIVO VARCHAR2(400)
);
CREATE INDEX ZETRA_VEN.CONFERENCIA_CARGA_I_ROMANEIO ON ZETRA_VEN.CONFERENCIA_CARGA (SEQUENCIAL_ROMANEIO, SITUACAO);

-- Every scan of a check, stored before its result is shown, numbered in the
-- order the stations stored them; an undo is a row of its own (result DF)
-- naming the scan it takes back.
CREATE TABLE ZETRA_VEN.CONFERENCIA_LEITURA (
    ID_CONFERENCIA NUMBER,
    SEQUENCIA NUMBER,
    DATA_LEITURA DATE,
    USUARIO VARCHAR2(30),
    ESTACAO VARCHAR2(60),
    TEXTO_LIDO VARCHAR2(400),
    NUMERO_CAIXA VARCHAR2(30),
    RESULTADO VARCHAR2(2),
    DETALHE VARCHAR2(400),
    PESO_LIDO NUMBER(12,3),
    SEQUENCIA_DESFEITA NUMBER,
    PRIMARY KEY (ID_CONFERENCIA, SEQUENCIA)
);
