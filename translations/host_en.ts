<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>host::HostWindow</name>
    <message>
        <source>ERP - Expedição</source>
        <translation>ERP - Shipping</translation>
    </message>
    <message>
        <source>&amp;Relatórios</source>
        <translation>&amp;Reports</translation>
    </message>
    <message>
        <source>Conferência de Expedição (&amp;modal)</source>
        <translation>Shipping check (&amp;modal)</translation>
    </message>
    <message>
        <source>Conferência de Expedição (&amp;não modal)</source>
        <translation>Shipping check (mode&amp;less)</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
</TS>
