<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message>
        <source>Divergências de Carregamento</source>
        <translation>Loading Discrepancies</translation>
    </message>
    <message>
        <source>Romaneio:</source>
        <translation>Packing list:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Driver:</translation>
    </message>
    <message>
        <source>Lacre:</source>
        <translation>Seal:</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Container:</translation>
    </message>
    <message>
        <source>Conferente:</source>
        <translation>Clerk:</translation>
    </message>
    <message>
        <source>Início:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Fim:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Situação:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Estação:</source>
        <translation>Station:</translation>
    </message>
    <message>
        <source>Motivo:</source>
        <translation>Reason:</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Detalhe</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Caixas na seção:</source>
        <translation>Boxes in section:</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Caixas esperadas:</source>
        <translation>Boxes expected:</translation>
    </message>
    <message>
        <source>Peso esperado (kg):</source>
        <translation>Weight expected (kg):</translation>
    </message>
    <message>
        <source>Caixas lidas:</source>
        <translation>Boxes scanned:</translation>
    </message>
    <message>
        <source>Peso lido (kg):</source>
        <translation>Weight scanned (kg):</translation>
    </message>
    <message>
        <source>Caixas faltando:</source>
        <translation>Boxes missing:</translation>
    </message>
    <message>
        <source>Conferente: %1</source>
        <translation>Clerk: %1</translation>
    </message>
    <message>
        <source>Motorista: %1</source>
        <translation>Driver: %1</translation>
    </message>
</context>
<context>
    <name>scan::DiscrepancyLayout</name>
    <message>
        <source>Página {page} de {pages}</source>
        <translation>Page {page} of {pages}</translation>
    </message>
    <message>
        <source>Divergências de Carregamento</source>
        <translation>Loading Discrepancies</translation>
    </message>
</context>
<context>
    <name>scan::DiscrepancyReport</name>
    <message>
        <source>Caixas faltando</source>
        <translation>Boxes missing</translation>
    </message>
    <message>
        <source>Caixas que não são deste romaneio</source>
        <translation>Boxes not on this packing list</translation>
    </message>
    <message>
        <source>Caixas lidas mais de uma vez</source>
        <translation>Boxes scanned more than once</translation>
    </message>
    <message>
        <source>Pesos divergentes</source>
        <translation>Weight differences</translation>
    </message>
    <message>
        <source>Recusadas pela validade</source>
        <translation>Refused for shelf life</translation>
    </message>
    <message>
        <source>Etiquetas desconhecidas ou ilegíveis</source>
        <translation>Unknown or unreadable labels</translation>
    </message>
    <message>
        <source>%1 kg registrados</source>
        <translation>%1 kg recorded</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Aberta</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Divergências de Carregamento</source>
        <translation>Loading Discrepancies</translation>
    </message>
    <message>
        <source>Seção</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Detalhe</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Caixas esperadas</source>
        <translation>Boxes expected</translation>
    </message>
    <message>
        <source>Caixas lidas</source>
        <translation>Boxes scanned</translation>
    </message>
    <message>
        <source>Peso líquido esperado (kg)</source>
        <translation>Net weight expected (kg)</translation>
    </message>
    <message>
        <source>Peso líquido lido (kg)</source>
        <translation>Net weight scanned (kg)</translation>
    </message>
</context>
<context>
    <name>scan::LabelSheet</name>
    <message>
        <source>Sem memória para o código de barras.</source>
        <translation>Out of memory for the barcode.</translation>
    </message>
    <message>
        <source>Código de barras recusado (%1): %2</source>
        <translation>Barcode refused (%1): %2</translation>
    </message>
    <message>
        <source>A etiqueta gravada da caixa %1 não é um código GS1: %2</source>
        <translation>The stored label of box %1 is not a GS1 code: %2</translation>
    </message>
    <message>
        <source>Pedido %1   Caixa %2   Peso líquido %3 kg</source>
        <translation>Order %1   Box %2   Net weight %3 kg</translation>
    </message>
    <message>
        <source>Produção %1   Validade %2   Lote %3</source>
        <translation>Produced %1   Use by %2   Lot %3</translation>
    </message>
    <message>
        <source>Etiquetas de caixas</source>
        <translation>Box labels</translation>
    </message>
</context>
<context>
    <name>scan::LoadingCheck</name>
    <message>
        <source>A empresa %1 não é uma das empresas do seu usuário.</source>
        <translation>Company %1 is not one of your user&apos;s companies.</translation>
    </message>
    <message>
        <source>O romaneio %1 não possui itens expedidos que o seu usuário possa ver.</source>
        <translation>Packing list %1 has no shipped items your user may see.</translation>
    </message>
    <message>
        <source>A conferência do romaneio %1 já foi encerrada.</source>
        <translation>The check of packing list %1 is already finished.</translation>
    </message>
    <message>
        <source>A leitura não pôde ser gravada: outras estações gravam ao mesmo tempo. Leia a caixa de novo.</source>
        <translation>The scan could not be stored: other stations are storing at the same time. Scan the box again.</translation>
    </message>
    <message numerus="yes">
        <source>Faltam %n caixa(s): informe o motivo para encerrar a conferência.</source>
        <translation>
            <numerusform>%n box is missing: give the reason to finish the check.</numerusform>
            <numerusform>%n boxes are missing: give the reason to finish the check.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Repetida</source>
        <translation>Doubled</translation>
    </message>
    <message>
        <source>Fora deste romaneio</source>
        <translation>Not on this packing list</translation>
    </message>
    <message>
        <source>Etiqueta desconhecida</source>
        <translation>Unknown label</translation>
    </message>
    <message>
        <source>Ilegível</source>
        <translation>Unreadable</translation>
    </message>
    <message>
        <source>Peso divergente</source>
        <translation>Weight differs</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Shelf life</translation>
    </message>
    <message>
        <source>Desfeita</source>
        <translation>Undone</translation>
    </message>
    <message numerus="yes">
        <source>Conferência %1 do romaneio %2 retomada: iniciada em %3 por %4 (%5), %n leitura(s) gravada(s)</source>
        <translation>
            <numerusform>Check %1 of packing list %2 resumed: started %3 by %4 (%5), %n scan stored</numerusform>
            <numerusform>Check %1 of packing list %2 resumed: started %3 by %4 (%5), %n scans stored</numerusform>
        </translation>
    </message>
    <message>
        <source>Conferência %1 do romaneio %2 iniciada em %3 por %4 (%5)</source>
        <translation>Check %1 of packing list %2 started %3 by %4 (%5)</translation>
    </message>
    <message>
        <source>%1 esperada(s), %2 lida(s), %3 faltando; peso esperado %4 kg, lido %5 kg</source>
        <translation>%1 expected, %2 scanned, %3 missing; weight expected %4 kg, scanned %5 kg</translation>
    </message>
    <message>
        <source>Total do romaneio: %1</source>
        <translation>Packing list total: %1</translation>
    </message>
    <message>
        <source>Pedido %1, produto %2 - %3: %4</source>
        <translation>Order %1, product %2 - %3: %4</translation>
    </message>
    <message>
        <source>Caixa %1 OK: pedido %2, %3</source>
        <translation>Box %1 OK: order %2, %3</translation>
    </message>
    <message>
        <source>Caixa %1 repetida</source>
        <translation>Box %1 doubled</translation>
    </message>
    <message>
        <source>Caixa %1 repetida: lida primeiro às %2 por %3 (%4)</source>
        <translation>Box %1 doubled: first scanned at %2 by %3 (%4)</translation>
    </message>
    <message>
        <source>Caixa %1 não é deste romaneio</source>
        <translation>Box %1 is not on this packing list</translation>
    </message>
    <message>
        <source>Caixa %1 não é deste romaneio: é do romaneio %2</source>
        <translation>Box %1 is not on this packing list: it is on packing list %2</translation>
    </message>
    <message>
        <source>Etiqueta desconhecida: caixa %1</source>
        <translation>Unknown label: box %1</translation>
    </message>
    <message>
        <source>Etiqueta da caixa %1 não confere: %2</source>
        <translation>The label of box %1 does not match: %2</translation>
    </message>
    <message>
        <source>Leitura ilegível: %1</source>
        <translation>Unreadable scan: %1</translation>
    </message>
    <message>
        <source>Caixa %1: peso da etiqueta %2 kg, registrado %3 kg</source>
        <translation>Box %1: label weight %2 kg, recorded %3 kg</translation>
    </message>
    <message>
        <source>Caixa %1 vencida em %2</source>
        <translation>Box %1 expired on %2</translation>
    </message>
    <message numerus="yes">
        <source>Caixa %1 vence em %2: menos de %n dia(s) de validade</source>
        <translation>
            <numerusform>Box %1 expires on %2: less than %n day of shelf life</numerusform>
            <numerusform>Box %1 expires on %2: less than %n days of shelf life</numerusform>
        </translation>
    </message>
    <message>
        <source>Leitura %1 desfeita (caixa %2)</source>
        <translation>Scan %1 undone (box %2)</translation>
    </message>
    <message>
        <source>Etiqueta sem número de caixa (AI 21)</source>
        <translation>Label without a box number (AI 21)</translation>
    </message>
    <message>
        <source>A conferência do romaneio %1 não pôde ser iniciada.</source>
        <translation>The check of packing list %1 could not be started.</translation>
    </message>
</context>
</TS>
