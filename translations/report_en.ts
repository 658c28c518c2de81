<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>report::DateEdit</name>
    <message>
        <source>dd/mm/aaaa</source>
        <translation>dd/mm/yyyy</translation>
    </message>
    <message>
        <source>dd/mm/aaaa hh:mm</source>
        <translation>dd/mm/yyyy hh:mm</translation>
    </message>
    <message>
        <source>%1: a data &quot;%2&quot; não existe. Digite o dia como %3.</source>
        <translation>%1: the date &quot;%2&quot; does not exist. Type the day as %3.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>report::ShippingCheckRun</name>
    <message>
        <source>Atenção! O Romaneio ou Pedido não possui itens expedidos. Por favor, verifique!</source>
        <translation>Attention! The packing list or order has no shipped items. Please check!</translation>
    </message>
</context>
<context>
    <name>report::TCF_RExpedicao</name>
    <message>
        <source>Relatório de Expedição</source>
        <translation>Shipping report</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Região</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Packing list</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Linhas</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>No. Caixa</source>
        <translation>Box No.</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Production order</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Packing</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Invoicing</translation>
    </message>
    <message>
        <source>Unid. Fabril</source>
        <translation>Plant</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Tipo de Impressão</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation>Detailed</translation>
    </message>
    <message>
        <source>Sintético</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Quebra por</source>
        <translation>Group by</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Imprimir Observação nos Pedidos</source>
        <translation>Print the orders&apos; notes</translation>
    </message>
    <message>
        <source>Imprimir Código de Rastreabilidade</source>
        <translation>Print the traceability code</translation>
    </message>
    <message>
        <source>Nome Relatório</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Nomenclatura coluna Desossa/Embalagem</source>
        <translation>Heading of the boning/packing column</translation>
    </message>
    <message>
        <source>Desossa/Embalagem</source>
        <translation>Boning/Packing</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production date</translation>
    </message>
    <message>
        <source>Lote de Abate</source>
        <translation>Slaughter lot</translation>
    </message>
    <message>
        <source>Recolhimento</source>
        <translation>Recall</translation>
    </message>
    <message>
        <source>%1, data inicial</source>
        <translation>%1, start date</translation>
    </message>
    <message>
        <source>%1, data final</source>
        <translation>%1, end date</translation>
    </message>
    <message>
        <source>Todas as empresas</source>
        <translation>All companies</translation>
    </message>
    <message>
        <source>O recolhimento lista todas as empresas do usuário, não só a escolhida em Empresa</source>
        <translation>The recall lists every company of the user, not only the one chosen in Company</translation>
    </message>
    <message>
        <source>Listar caixas</source>
        <translation>List boxes</translation>
    </message>
    <message>
        <source>O recolhimento lista cada caixa com sua etiqueta e peso</source>
        <translation>The recall lists every box with its label and weight</translation>
    </message>
</context>
<context>
    <name>report::TCF_RExpedicaoLinhas</name>
    <message>
        <source>Linhas de Produtos</source>
        <translation>Product lines</translation>
    </message>
    <message>
        <source>Selecionar &amp;Tudo</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>Marcar todas as linhas</source>
        <translation>Tick every line</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Usar as linhas marcadas no filtro</source>
        <translation>Use the ticked lines in the filter</translation>
    </message>
</context>
<context>
    <name>report::TF_RExpedicao</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date and time are too far from this computer&apos;s.</translation>
    </message>
    <message>
        <source>Região</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Equipe</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Imprimindo</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>&amp;Conferir</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Conferir a carga do romaneio com o leitor de etiquetas (F8)</source>
        <translation>Check the packing list&apos;s load with the label scanner (F8)</translation>
    </message>
    <message>
        <source>Informe o romaneio a conferir.</source>
        <translation>Enter the packing list to check.</translation>
    </message>
</context>
<context>
    <name>report::TF_RExpedicaoLinhas</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Abbr.</translation>
    </message>
</context>
</TS>
