<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>session::TDataModule_Library</name>
    <message>
        <source>Nenhuma senha do papel ZETRA_USER está configurada: defina EXPEDICAO_ROLE_PASSWORD ou a chave database/rolePassword em %1.</source>
        <translation>No hay ninguna contraseña del rol ZETRA_USER configurada: defina EXPEDICAO_ROLE_PASSWORD o la clave database/rolePassword en %1.</translation>
    </message>
</context>
</TS>
