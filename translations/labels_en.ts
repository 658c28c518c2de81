<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>labels::LabelReader</name>
    <message>
        <source>Leitura vazia</source>
        <translation>Empty scan</translation>
    </message>
    <message>
        <source>Não é uma etiqueta de caixa nem um código GS1</source>
        <translation>Neither a box label nor a GS1 code</translation>
    </message>
    <message>
        <source>Simbologia %1 não aceita</source>
        <translation>Symbology %1 not accepted</translation>
    </message>
    <message>
        <source>Identificador de aplicação desconhecido em &quot;%1&quot;</source>
        <translation>Unknown application identifier at &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Dados do AI (%1) incompletos</source>
        <translation>Data of AI (%1) incomplete</translation>
    </message>
    <message>
        <source>Dados do AI (%1) longos demais (falta o separador?)</source>
        <translation>Data of AI (%1) too long (separator missing?)</translation>
    </message>
    <message>
        <source>O AI (%1) aceita só dígitos</source>
        <translation>AI (%1) takes digits only</translation>
    </message>
    <message>
        <source>Caractere inválido no AI (%1)</source>
        <translation>Invalid character in AI (%1)</translation>
    </message>
    <message>
        <source>Dígito verificador errado no AI (%1)</source>
        <translation>Wrong check digit in AI (%1)</translation>
    </message>
    <message>
        <source>Data inválida no AI (%1)</source>
        <translation>Invalid date in AI (%1)</translation>
    </message>
    <message>
        <source>AI (%1) repetido com valores diferentes</source>
        <translation>AI (%1) repeated with different values</translation>
    </message>
</context>
</TS>
