<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>ReportLayouts</name>
    <message>
        <source>*Filtrando permissão do usuário por Região de Venda</source>
        <translation>*User rights filtered by sales region</translation>
    </message>
    <message>
        <source>Agente:</source>
        <translation>Agent:</translation>
    </message>
    <message>
        <source>BREVALTO - Software</source>
        <translation>BREVALTO - Software</translation>
    </message>
    <message>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Conferência de Expedição - Analítico</source>
        <translation>Shipping Check - Detailed</translation>
    </message>
    <message>
        <source>Conferência de Expedição - Sintético</source>
        <translation>Shipping Check - Summary</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Container:</translation>
    </message>
    <message>
        <source>Data Etiqueta:</source>
        <translation>Label date:</translation>
    </message>
    <message>
        <source>Data Expedição</source>
        <translation>Shipping date</translation>
    </message>
    <message>
        <source>Data Faturamento:</source>
        <translation>Invoice date:</translation>
    </message>
    <message>
        <source>Data do Pedido:</source>
        <translation>Order date:</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Desossa/Embalagem</source>
        <translation>Boning/Packing</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Invoicing</translation>
    </message>
    <message>
        <source>Faturamento:</source>
        <translation>Invoicing:</translation>
    </message>
    <message>
        <source>Fecha Faena</source>
        <translation>Slaughter date</translation>
    </message>
    <message>
        <source>Fecha Prod.</source>
        <translation>Prod. date</translation>
    </message>
    <message>
        <source>Fecha vencimiento desde:.</source>
        <translation>Expiry date from:</translation>
    </message>
    <message>
        <source>hasta:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>Linha:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Lote Abate:</source>
        <translation>Slaughter lot:</translation>
    </message>
    <message>
        <source>Lote(s) de Abate:</source>
        <translation>Slaughter lot(s):</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Driver:</translation>
    </message>
    <message>
        <source>Movimento:</source>
        <translation>Movement:</translation>
    </message>
    <message>
        <source>No. Etiqueta</source>
        <translation>Label No.</translation>
    </message>
    <message>
        <source>NomeUsuario</source>
        <translation>NomeUsuario</translation>
    </message>
    <message>
        <source>Nota Fiscal</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Nota Fiscal:</source>
        <translation>Invoice:</translation>
    </message>
    <message>
        <source>Nº Caixa:</source>
        <translation>Box No.:</translation>
    </message>
    <message>
        <source>Nº Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>O.P.:</source>
        <translation>P.O.:</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Pedido:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Wt.</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Wt.</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Prod.</source>
        <translation>Prod.</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Produção:</source>
        <translation>Production:</translation>
    </message>
    <message>
        <source>Pág. {page}/{pages}</source>
        <translation>Page {page}/{pages}</translation>
    </message>
    <message>
        <source>Qtde.</source>
        <translation>Qty.</translation>
    </message>
    <message>
        <source>Rastreabilidade - Abate</source>
        <translation>Traceability - Slaughter</translation>
    </message>
    <message>
        <source>Recolhimento de Lote de Abate</source>
        <translation>Slaughter Lot Recall</translation>
    </message>
    <message>
        <source>Região:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Packing list</translation>
    </message>
    <message>
        <source>Romaneio:</source>
        <translation>Packing list:</translation>
    </message>
    <message>
        <source>Total Geral:</source>
        <translation>Grand Total:</translation>
    </message>
    <message>
        <source>Total da Data Produção</source>
        <translation>Production Date Total</translation>
    </message>
    <message>
        <source>Total da Linha:</source>
        <translation>Line Total:</translation>
    </message>
    <message>
        <source>Total do Cliente:</source>
        <translation>Customer Total:</translation>
    </message>
    <message>
        <source>Total do Pedido:</source>
        <translation>Order Total:</translation>
    </message>
    <message>
        <source>Unid. Fabril:</source>
        <translation>Plant:</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Empresas:</source>
        <translation>Companies:</translation>
    </message>
    <message>
        <source>NF:</source>
        <translation>Inv.:</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>SIF:</source>
        <translation>SIF:</translation>
    </message>
    <message>
        <source>Total da Empresa:</source>
        <translation>Company Total:</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <source>(continuação)</source>
        <translation>(continued)</translation>
    </message>
</context>
</TS>
