<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>scanwindow::ScanWindow</name>
    <message>
        <source>Conferência de Carga - romaneio %1</source>
        <translation>Loading check - packing list %1</translation>
    </message>
    <message>
        <source>&amp;Leitura:</source>
        <translation>Sc&amp;an:</translation>
    </message>
    <message>
        <source>Leia a etiqueta da caixa, ou digite o número da caixa e tecle Enter</source>
        <translation>Scan the box label, or type the box number and press Enter</translation>
    </message>
    <message>
        <source>Mostrar (F6):</source>
        <translation>Show (F6):</translation>
    </message>
    <message>
        <source>Todas as caixas</source>
        <translation>All boxes</translation>
    </message>
    <message>
        <source>Faltando</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Lidas</source>
        <translation>Scanned</translation>
    </message>
    <message>
        <source>Problemas</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>State</translation>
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
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Esperadas</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Peso esperado (kg)</source>
        <translation>Expected weight (kg)</translation>
    </message>
    <message>
        <source>Peso lido (kg)</source>
        <translation>Scanned weight (kg)</translation>
    </message>
    <message>
        <source>&amp;Desfazer última leitura</source>
        <translation>&amp;Undo last scan</translation>
    </message>
    <message>
        <source>Desfaz a última leitura desta estação (Ctrl+Z)</source>
        <translation>Takes back this station&apos;s last scan (Ctrl+Z)</translation>
    </message>
    <message>
        <source>&amp;Encerrar conferência</source>
        <translation>&amp;Finish check</translation>
    </message>
    <message>
        <source>&amp;Imprimir divergências</source>
        <translation>&amp;Print discrepancies</translation>
    </message>
    <message>
        <source>Sal&amp;var divergências</source>
        <translation>&amp;Save discrepancies</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Pronto para ler</source>
        <translation>Ready to scan</translation>
    </message>
    <message>
        <source>Leia a primeira caixa.</source>
        <translation>Scan the first box.</translation>
    </message>
    <message>
        <source>placa %1</source>
        <translation>plate %1</translation>
    </message>
    <message>
        <source>motorista %1</source>
        <translation>driver %1</translation>
    </message>
    <message>
        <source>lacre %1</source>
        <translation>seal %1</translation>
    </message>
    <message>
        <source>A leitura não foi gravada: %1</source>
        <translation>The scan was not stored: %1</translation>
    </message>
    <message>
        <source>Lido: %1</source>
        <translation>Read: %1</translation>
    </message>
    <message>
        <source>%1 - caixa %2</source>
        <translation>%1 - box %2</translation>
    </message>
    <message>
        <source>Leitura não gravada</source>
        <translation>Scan not stored</translation>
    </message>
    <message>
        <source>A conferência não pôde ser atualizada: %1</source>
        <translation>The check could not be updated: %1</translation>
    </message>
    <message>
        <source>Falta</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Total do romaneio</source>
        <translation>Packing list total</translation>
    </message>
    <message>
        <source>Estação %1: %2</source>
        <translation>Station %1: %2</translation>
    </message>
    <message>
        <source>Nada a desfazer</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Esta estação não tem leitura para desfazer.</source>
        <translation>This station has no scan to undo.</translation>
    </message>
    <message>
        <source>Encerrar a conferência do romaneio %1?</source>
        <translation>Finish the check of packing list %1?</translation>
    </message>
    <message>
        <source>Encerrar conferência</source>
        <translation>Finish check</translation>
    </message>
    <message numerus="yes">
        <source>Falta(m) %n caixa(s) do romaneio. Motivo para encerrar assim:</source>
        <translation>
            <numerusform>%n box of the packing list is missing. Reason to finish anyway:</numerusform>
            <numerusform>%n boxes of the packing list are missing. Reason to finish anyway:</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>&amp;Voltar</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Informe o motivo para encerrar com caixas faltando.</source>
        <translation>Give the reason for finishing with boxes missing.</translation>
    </message>
    <message>
        <source>Conferência encerrada em %1.</source>
        <translation>Check finished on %1.</translation>
    </message>
    <message>
        <source>Conferência encerrada em %1: %2</source>
        <translation>Check finished on %1: %2</translation>
    </message>
    <message>
        <source>Divergências do romaneio %1</source>
        <translation>Discrepancies of packing list %1</translation>
    </message>
    <message>
        <source>Arquivo PDF (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>Arquivo CSV (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Salvar divergências</source>
        <translation>Save discrepancies</translation>
    </message>
    <message>
        <source>divergencias-romaneio-%1.pdf</source>
        <translation>discrepancies-packing-list-%1.pdf</translation>
    </message>
    <message>
        <source>Divergências gravadas em %1</source>
        <translation>Discrepancies saved to %1</translation>
    </message>
</context>
<context>
    <name>scanwindow::SerialScanner</name>
    <message>
        <source>O leitor na porta %1 parou: %2</source>
        <translation>The scanner on port %1 stopped: %2</translation>
    </message>
    <message>
        <source>O leitor na porta %1 não pôde ser aberto: %2</source>
        <translation>The scanner on port %1 could not be opened: %2</translation>
    </message>
</context>
</TS>
