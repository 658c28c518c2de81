<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>ReportLayouts</name>
    <message>
        <source>*Filtrando permissão do usuário por Região de Venda</source>
        <translation>*Filtrando permiso del usuario por región de venta</translation>
    </message>
    <message>
        <source>Agente:</source>
        <translation>Agente:</translation>
    </message>
    <message>
        <source>BREVALTO - Software</source>
        <translation>BREVALTO - Software</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>Conferência de Expedição - Analítico</source>
        <translation>Conferencia de Expedición - Analítico</translation>
    </message>
    <message>
        <source>Conferência de Expedição - Sintético</source>
        <translation>Conferencia de Expedición - Sintético</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Contenedor:</translation>
    </message>
    <message>
        <source>Data Etiqueta:</source>
        <translation>F. etiqueta:</translation>
    </message>
    <message>
        <source>Data Expedição</source>
        <translation>Fecha Expedición</translation>
    </message>
    <message>
        <source>Data Faturamento:</source>
        <translation>Fecha Facturación:</translation>
    </message>
    <message>
        <source>Data do Pedido:</source>
        <translation>Fecha pedido:</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Desossa/Embalagem</source>
        <translation>Desosado/Embalaje</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Faturamento:</source>
        <translation>Facturación:</translation>
    </message>
    <message>
        <source>Fecha Faena</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Fecha Prod.</source>
        <translation>Fecha Prod.</translation>
    </message>
    <message>
        <source>Fecha vencimiento desde:.</source>
        <translation>Fecha vencimiento desde:.</translation>
    </message>
    <message>
        <source>hasta:</source>
        <translation>hasta:</translation>
    </message>
    <message>
        <source>Linha:</source>
        <translation>Línea:</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Lote Abate:</source>
        <translation>Lote de faena:</translation>
    </message>
    <message>
        <source>Lote(s) de Abate:</source>
        <translation>Lote(s) de faena:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Conductor:</translation>
    </message>
    <message>
        <source>Movimento:</source>
        <translation>Movimiento:</translation>
    </message>
    <message>
        <source>No. Etiqueta</source>
        <translation>N.º Etiqueta</translation>
    </message>
    <message>
        <source>NomeUsuario</source>
        <translation>NomeUsuario</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Nota Fiscal:</source>
        <translation>Factura:</translation>
    </message>
    <message>
        <source>Nº Caixa:</source>
        <translation>N.º Caja:</translation>
    </message>
    <message>
        <source>Nº Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>O.P.</translation>
    </message>
    <message>
        <source>O.P.:</source>
        <translation>O.P.:</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Observ.:</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Pedido:</source>
        <translation>Pedido:</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>Prod.</source>
        <translation>Prod.</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Prod.</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Produção:</source>
        <translation>Producción:</translation>
    </message>
    <message>
        <source>Pág. {page}/{pages}</source>
        <translation>Pág. {page}/{pages}</translation>
    </message>
    <message>
        <source>Qtde.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Rastreabilidade - Abate</source>
        <translation>Trazabilidad - Faena</translation>
    </message>
    <message>
        <source>Recolhimento de Lote de Abate</source>
        <translation>Retirada de Lote de Faena</translation>
    </message>
    <message>
        <source>Região:</source>
        <translation>Región:</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Romaneo</translation>
    </message>
    <message>
        <source>Romaneio:</source>
        <translation>Romaneo:</translation>
    </message>
    <message>
        <source>Total Geral:</source>
        <translation>Total General:</translation>
    </message>
    <message>
        <source>Total da Data Produção</source>
        <translation>Total de la Fecha de Producción</translation>
    </message>
    <message>
        <source>Total da Linha:</source>
        <translation>Total de la Línea:</translation>
    </message>
    <message>
        <source>Total do Cliente:</source>
        <translation>Total del Cliente:</translation>
    </message>
    <message>
        <source>Total do Pedido:</source>
        <translation>Total del Pedido:</translation>
    </message>
    <message>
        <source>Unid. Fabril:</source>
        <translation>Unid. fabril:</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Empresas:</source>
        <translation>Empresas:</translation>
    </message>
    <message>
        <source>NF:</source>
        <translation>Fact.:</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>SIF:</source>
        <translation>SIF:</translation>
    </message>
    <message>
        <source>Total da Empresa:</source>
        <translation>Total de la Empresa:</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>(continuação)</source>
        <translation>(continuación)</translation>
    </message>
</context>
</TS>
