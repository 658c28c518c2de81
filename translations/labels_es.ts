<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>labels::LabelReader</name>
    <message>
        <source>Leitura vazia</source>
        <translation>Lectura vacía</translation>
    </message>
    <message>
        <source>Não é uma etiqueta de caixa nem um código GS1</source>
        <translation>No es una etiqueta de caja ni un código GS1</translation>
    </message>
    <message>
        <source>Simbologia %1 não aceita</source>
        <translation>Simbología %1 no aceptada</translation>
    </message>
    <message>
        <source>Identificador de aplicação desconhecido em &quot;%1&quot;</source>
        <translation>Identificador de aplicación desconocido en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Dados do AI (%1) incompletos</source>
        <translation>Datos del AI (%1) incompletos</translation>
    </message>
    <message>
        <source>Dados do AI (%1) longos demais (falta o separador?)</source>
        <translation>Datos del AI (%1) demasiado largos (¿falta el separador?)</translation>
    </message>
    <message>
        <source>O AI (%1) aceita só dígitos</source>
        <translation>El AI (%1) solo acepta dígitos</translation>
    </message>
    <message>
        <source>Caractere inválido no AI (%1)</source>
        <translation>Carácter no válido en el AI (%1)</translation>
    </message>
    <message>
        <source>Dígito verificador errado no AI (%1)</source>
        <translation>Dígito verificador erróneo en el AI (%1)</translation>
    </message>
    <message>
        <source>Data inválida no AI (%1)</source>
        <translation>Fecha no válida en el AI (%1)</translation>
    </message>
    <message>
        <source>AI (%1) repetido com valores diferentes</source>
        <translation>AI (%1) repetido con valores distintos</translation>
    </message>
</context>
</TS>
