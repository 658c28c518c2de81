<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>session::TDataModule_Library</name>
    <message>
        <source>Nenhuma senha do papel ZETRA_USER está configurada: defina EXPEDICAO_ROLE_PASSWORD ou a chave database/rolePassword em %1.</source>
        <translation>No password of the role ZETRA_USER is configured: set EXPEDICAO_ROLE_PASSWORD or the key database/rolePassword in %1.</translation>
    </message>
</context>
</TS>
