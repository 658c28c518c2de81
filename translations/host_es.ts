<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>host::HostWindow</name>
    <message>
        <source>ERP - Expedição</source>
        <translation>ERP - Expedición</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>Conferência de Expedição (&amp;modal)</source>
        <translation>Conferencia de expedición (&amp;modal)</translation>
    </message>
    <message>
        <source>Conferência de Expedição (&amp;não modal)</source>
        <translation>Conferencia de expedición (&amp;no modal)</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
</TS>
