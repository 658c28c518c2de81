<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ColumnTitle</name>
    <message>
        <source>Romaneio</source>
        <translation>Packing list</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Região Venda</source>
        <translation>Sales region</translation>
    </message>
    <message>
        <source>Equipe Venda</source>
        <translation>Sales team</translation>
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
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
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
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Descricao</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Abate</source>
        <translation>Slaughter</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
</context>
<context>
    <name>ReportBandHandlers</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <source>Região:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Equipe:</source>
        <translation>Team:</translation>
    </message>
    <message>
        <source>Pedido:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>Linha:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>*Filtrando permissão do usuário por Região de Venda</source>
        <translation>*User rights filtered by sales region</translation>
    </message>
    <message>
        <source>*Filtrando permissão do usuário por Equipe de Venda</source>
        <translation>*User rights filtered by sales team</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>report::FilterLookups</name>
    <message>
        <source>%1 lotes: %2</source>
        <translation>%1 lots: %2</translation>
    </message>
</context>
<context>
    <name>report::FilterTable</name>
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
        <source>Lote de Abate</source>
        <translation>Slaughter lot</translation>
    </message>
</context>
<context>
    <name>report::RecallList</name>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>não faturado</source>
        <translation>not invoiced</translation>
    </message>
</context>
<context>
    <name>report::ReportQueryAssembly</name>
    <message>
        <source>Informe os códigos das linhas como números inteiros separados por vírgula, por exemplo 3,10,7.</source>
        <translation>Give the line codes as whole numbers separated by commas, for example 3,10,7.</translation>
    </message>
    <message>
        <source>Nenhuma linha informada no filtro &quot;Linhas&quot;.</source>
        <translation>No line given in the &quot;Lines&quot; filter.</translation>
    </message>
    <message>
        <source>Linha inválida no filtro &quot;Linhas&quot;: &quot;%1&quot;.</source>
        <translation>Invalid line in the &quot;Lines&quot; filter: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>report::ShippingCheckRun</name>
    <message>
        <source>Conferência de Expedição - Sintético</source>
        <translation>Shipping Check - Summary</translation>
    </message>
    <message>
        <source>Conferência de Expedição - Analítico</source>
        <translation>Shipping Check - Detailed</translation>
    </message>
    <message>
        <source>É Necessário escolher uma das opções!!!</source>
        <translation>Please choose one of the filters!</translation>
    </message>
    <message>
        <source>Data de Produção Inválida!!!</source>
        <translation>Invalid production date!</translation>
    </message>
    <message>
        <source>Data de Movimentação Inválida!!!</source>
        <translation>Invalid movement date!</translation>
    </message>
    <message>
        <source>Data de Faturamento Inválida!!!</source>
        <translation>Invalid invoicing date!</translation>
    </message>
    <message>
        <source>É Necessário escolher mais uma das opções ou informar um número de Ordem de Produção!!!</source>
        <translation>Please choose one more filter or give a production order number!</translation>
    </message>
    <message>
        <source>Atenção! O Romaneio ou Pedido não possui itens expedidos. Por favor, verifique!</source>
        <translation>Attention! The packing list or order has no shipped items. Please check!</translation>
    </message>
    <message>
        <source>Equipe</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>%1: informe um código ou desmarque o filtro.</source>
        <translation>%1: enter a code or untick the filter.</translation>
    </message>
    <message>
        <source>%1: o código %2 não existe ou o seu usuário não tem acesso a ele.</source>
        <translation>%1: the code %2 does not exist or your user has no access to it.</translation>
    </message>
    <message>
        <source>Não há nada para Imprimir ou Usuário sem permissões!</source>
        <translation>There is nothing to print, or the user has no permission!</translation>
    </message>
    <message>
        <source>Por favor verifique se seu usuário pode visualizar todas as regiões de venda ou se tem permissão em pelo menos uma!</source>
        <translation>Please check whether your user may see every sales region or has permission for at least one!</translation>
    </message>
    <message>
        <source>Rastreabilidade - Abate</source>
        <translation>Traceability - Slaughter</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <source>Desossa/Embalagem</source>
        <translation>Boning/Packing</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Recolhimento de Lote de Abate</source>
        <translation>Slaughter Lot Recall</translation>
    </message>
    <message>
        <source>A impressão &quot;Recolhimento&quot; precisa do filtro &quot;Lote de Abate&quot;: marque-o e informe o lote a recolher.</source>
        <translation>The &quot;Recall&quot; layout needs the &quot;Slaughter lot&quot; filter: tick it and enter the lot to recall.</translation>
    </message>
    <message>
        <source>Informe o número do Lote de Abate!!!</source>
        <translation>Enter the slaughter lot number!</translation>
    </message>
    <message>
        <source>Não há Lote de Abate %1 abatido em %2.</source>
        <translation>There is no slaughter lot %1 slaughtered on %2.</translation>
    </message>
    <message>
        <source>Não há Lote de Abate %1.</source>
        <translation>There is no slaughter lot %1.</translation>
    </message>
    <message>
        <source>%1 - abate %2 - %3</source>
        <translation>%1 - slaughter %2 - %3</translation>
    </message>
    <message>
        <source>Lista restrita às equipes de venda do usuário: pedidos de outras equipes não aparecem.</source>
        <translation>List limited to the user's sales teams: orders of other teams do not appear.</translation>
    </message>
    <message>
        <source>Lista restrita às regiões de venda do usuário: pedidos de outras regiões não aparecem.</source>
        <translation>List limited to the user's sales regions: orders of other regions do not appear.</translation>
    </message>
    <message>
        <source>Empresa %1: o seu usuário não tem acesso a ela.</source>
        <translation>Company %1: your user has no access to it.</translation>
    </message>
    <message>
        <source>todas as do usuário: %1</source>
        <translation>every company of the user: %1</translation>
    </message>
    <message>
        <source>Lista restrita pelas regiões ou equipes de venda do usuário (ver cada empresa).</source>
        <translation>List restricted by the user's sales regions or teams (see each company).</translation>
    </message>
</context>
</TS>
