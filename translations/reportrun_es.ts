<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ColumnTitle</name>
    <message>
        <source>Romaneio</source>
        <translation>Romaneo</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Região Venda</source>
        <translation>Región de venta</translation>
    </message>
    <message>
        <source>Equipe Venda</source>
        <translation>Equipo de venta</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Descricao</source>
        <translation>Descripcion</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Abate</source>
        <translation>Faena</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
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
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Região:</source>
        <translation>Región:</translation>
    </message>
    <message>
        <source>Equipe:</source>
        <translation>Equipo:</translation>
    </message>
    <message>
        <source>Pedido:</source>
        <translation>Pedido:</translation>
    </message>
    <message>
        <source>Linha:</source>
        <translation>Línea:</translation>
    </message>
    <message>
        <source>*Filtrando permissão do usuário por Região de Venda</source>
        <translation>*Filtrando permiso del usuario por región de venta</translation>
    </message>
    <message>
        <source>*Filtrando permissão do usuário por Equipe de Venda</source>
        <translation>*Filtrando permiso del usuario por equipo de venta</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>report::FilterLookups</name>
    <message>
        <source>%1 lotes: %2</source>
        <translation>%1 lotes: %2</translation>
    </message>
</context>
<context>
    <name>report::FilterTable</name>
    <message>
        <source>Região</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Romaneo</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Linhas</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>No. Caixa</source>
        <translation>N.º Caja</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Orden de producción</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <source>Movimento</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Unid. Fabril</source>
        <translation>Unid. fabril</translation>
    </message>
    <message>
        <source>Lote de Abate</source>
        <translation>Lote de faena</translation>
    </message>
</context>
<context>
    <name>report::RecallList</name>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>não faturado</source>
        <translation>no facturado</translation>
    </message>
</context>
<context>
    <name>report::ReportQueryAssembly</name>
    <message>
        <source>Informe os códigos das linhas como números inteiros separados por vírgula, por exemplo 3,10,7.</source>
        <translation>Informe los códigos de las líneas como números enteros separados por coma, por ejemplo 3,10,7.</translation>
    </message>
    <message>
        <source>Nenhuma linha informada no filtro &quot;Linhas&quot;.</source>
        <translation>Ninguna línea informada en el filtro &quot;Líneas&quot;.</translation>
    </message>
    <message>
        <source>Linha inválida no filtro &quot;Linhas&quot;: &quot;%1&quot;.</source>
        <translation>Línea inválida en el filtro &quot;Líneas&quot;: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>report::ShippingCheckRun</name>
    <message>
        <source>Conferência de Expedição - Sintético</source>
        <translation>Conferencia de Expedición - Sintético</translation>
    </message>
    <message>
        <source>Conferência de Expedição - Analítico</source>
        <translation>Conferencia de Expedición - Analítico</translation>
    </message>
    <message>
        <source>É Necessário escolher uma das opções!!!</source>
        <translation>¡Es necesario elegir una de las opciones!</translation>
    </message>
    <message>
        <source>Data de Produção Inválida!!!</source>
        <translation>¡Fecha de producción inválida!</translation>
    </message>
    <message>
        <source>Data de Movimentação Inválida!!!</source>
        <translation>¡Fecha de movimiento inválida!</translation>
    </message>
    <message>
        <source>Data de Faturamento Inválida!!!</source>
        <translation>¡Fecha de facturación inválida!</translation>
    </message>
    <message>
        <source>É Necessário escolher mais uma das opções ou informar um número de Ordem de Produção!!!</source>
        <translation>¡Es necesario elegir una opción más o informar un número de orden de producción!</translation>
    </message>
    <message>
        <source>Atenção! O Romaneio ou Pedido não possui itens expedidos. Por favor, verifique!</source>
        <translation>¡Atención! El romaneo o pedido no tiene ítems expedidos. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Equipe</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>%1: informe um código ou desmarque o filtro.</source>
        <translation>%1: informe un código o desmarque el filtro.</translation>
    </message>
    <message>
        <source>%1: o código %2 não existe ou o seu usuário não tem acesso a ele.</source>
        <translation>%1: el código %2 no existe o su usuario no tiene acceso a él.</translation>
    </message>
    <message>
        <source>Não há nada para Imprimir ou Usuário sem permissões!</source>
        <translation>¡No hay nada para imprimir o el usuario no tiene permisos!</translation>
    </message>
    <message>
        <source>Por favor verifique se seu usuário pode visualizar todas as regiões de venda ou se tem permissão em pelo menos uma!</source>
        <translation>¡Por favor verifique si su usuario puede ver todas las regiones de venta o si tiene permiso en al menos una!</translation>
    </message>
    <message>
        <source>Rastreabilidade - Abate</source>
        <translation>Trazabilidad - Faena</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Desossa/Embalagem</source>
        <translation>Desosado/Embalaje</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Recolhimento de Lote de Abate</source>
        <translation>Retirada de Lote de Faena</translation>
    </message>
    <message>
        <source>A impressão &quot;Recolhimento&quot; precisa do filtro &quot;Lote de Abate&quot;: marque-o e informe o lote a recolher.</source>
        <translation>La impresión &quot;Retirada&quot; necesita el filtro &quot;Lote de faena&quot;: márquelo e informe el lote a retirar.</translation>
    </message>
    <message>
        <source>Informe o número do Lote de Abate!!!</source>
        <translation>¡Informe el número del lote de faena!</translation>
    </message>
    <message>
        <source>Não há Lote de Abate %1 abatido em %2.</source>
        <translation>No hay lote de faena %1 faenado el %2.</translation>
    </message>
    <message>
        <source>Não há Lote de Abate %1.</source>
        <translation>No hay lote de faena %1.</translation>
    </message>
    <message>
        <source>%1 - abate %2 - %3</source>
        <translation>%1 - faena %2 - %3</translation>
    </message>
    <message>
        <source>Lista restrita às equipes de venda do usuário: pedidos de outras equipes não aparecem.</source>
        <translation>Lista restringida a los equipos de venta del usuario: no aparecen pedidos de otros equipos.</translation>
    </message>
    <message>
        <source>Lista restrita às regiões de venda do usuário: pedidos de outras regiões não aparecem.</source>
        <translation>Lista restringida a las regiones de venta del usuario: no aparecen pedidos de otras regiones.</translation>
    </message>
    <message>
        <source>Empresa %1: o seu usuário não tem acesso a ela.</source>
        <translation>Empresa %1: su usuario no tiene acceso a ella.</translation>
    </message>
    <message>
        <source>todas as do usuário: %1</source>
        <translation>todas las del usuario: %1</translation>
    </message>
    <message>
        <source>Lista restrita pelas regiões ou equipes de venda do usuário (ver cada empresa).</source>
        <translation>Lista restringida por las regiones o equipos de venta del usuario (ver cada empresa).</translation>
    </message>
</context>
</TS>
