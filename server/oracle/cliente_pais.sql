-- The country of a customer abroad, which the recall list prints beside its
-- city, for the ERP's Oracle database. Run once as the owner of ZETRA_FIN;
-- a table that already has the column is left as it is.
DECLARE
    existing NUMBER;
BEGIN
    SELECT COUNT(*) INTO existing FROM ALL_TAB_COLUMNS
     WHERE OWNER = 'ZETRA_FIN' AND TABLE_NAME = 'CLIENTE' AND COLUMN_NAME = 'PAIS';
    IF existing = 0 THEN
        EXECUTE IMMEDIATE 'ALTER TABLE ZETRA_FIN.CLIENTE ADD (PAIS VARCHAR2(60))';
    END IF;
END;
/
