<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>report::DateEdit</name>
    <message>
        <source>dd/mm/aaaa</source>
        <translation>dd/mm/aaaa</translation>
    </message>
    <message>
        <source>dd/mm/aaaa hh:mm</source>
        <translation>dd/mm/aaaa hh:mm</translation>
    </message>
    <message>
        <source>%1: a data &quot;%2&quot; não existe. Digite o dia como %3.</source>
        <translation>%1: la fecha &quot;%2&quot; no existe. Escriba el día como %3.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>report::ShippingCheckRun</name>
    <message>
        <source>Atenção! O Romaneio ou Pedido não possui itens expedidos. Por favor, verifique!</source>
        <translation>¡Atención! El romaneo o pedido no tiene ítems expedidos. ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>report::TCF_RExpedicao</name>
    <message>
        <source>Relatório de Expedição</source>
        <translation>Informe de expedición</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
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
        <translation>O. de producción</translation>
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
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Tipo de Impressão</source>
        <translation>Tipo de impresión</translation>
    </message>
    <message>
        <source>Analítico</source>
        <translation>Analítico</translation>
    </message>
    <message>
        <source>Sintético</source>
        <translation>Sintético</translation>
    </message>
    <message>
        <source>Quebra por</source>
        <translation>Agrupar por</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Imprimir Observação nos Pedidos</source>
        <translation>Imprimir observación en los pedidos</translation>
    </message>
    <message>
        <source>Imprimir Código de Rastreabilidade</source>
        <translation>Imprimir código de trazabilidad</translation>
    </message>
    <message>
        <source>Nome Relatório</source>
        <translation>Nombre del informe</translation>
    </message>
    <message>
        <source>Nomenclatura coluna Desossa/Embalagem</source>
        <translation>Título de la columna Deshuese/Embalaje</translation>
    </message>
    <message>
        <source>Desossa/Embalagem</source>
        <translation>Deshuese/Embalaje</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha de producción</translation>
    </message>
    <message>
        <source>Lote de Abate</source>
        <translation>Lote de faena</translation>
    </message>
    <message>
        <source>Recolhimento</source>
        <translation>Retirada</translation>
    </message>
    <message>
        <source>%1, data inicial</source>
        <translation>%1, fecha inicial</translation>
    </message>
    <message>
        <source>%1, data final</source>
        <translation>%1, fecha final</translation>
    </message>
    <message>
        <source>Todas as empresas</source>
        <translation>Todas las empresas</translation>
    </message>
    <message>
        <source>O recolhimento lista todas as empresas do usuário, não só a escolhida em Empresa</source>
        <translation>La retirada lista todas las empresas del usuario, no solo la elegida en Empresa</translation>
    </message>
    <message>
        <source>Listar caixas</source>
        <translation>Listar cajas</translation>
    </message>
    <message>
        <source>O recolhimento lista cada caixa com sua etiqueta e peso</source>
        <translation>La retirada lista cada caja con su etiqueta y peso</translation>
    </message>
</context>
<context>
    <name>report::TCF_RExpedicaoLinhas</name>
    <message>
        <source>Linhas de Produtos</source>
        <translation>Líneas de productos</translation>
    </message>
    <message>
        <source>Selecionar &amp;Tudo</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Marcar todas as linhas</source>
        <translation>Marcar todas las líneas</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Usar as linhas marcadas no filtro</source>
        <translation>Usar las líneas marcadas en el filtro</translation>
    </message>
</context>
<context>
    <name>report::TF_RExpedicao</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
    <message>
        <source>Região</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Equipe</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>Imprimindo</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>&amp;Conferir</source>
        <translation>&amp;Controlar</translation>
    </message>
    <message>
        <source>Conferir a carga do romaneio com o leitor de etiquetas (F8)</source>
        <translation>Controlar la carga del romaneo con el lector de etiquetas (F8)</translation>
    </message>
    <message>
        <source>Informe o romaneio a conferir.</source>
        <translation>Indique el romaneo a controlar.</translation>
    </message>
</context>
<context>
    <name>report::TF_RExpedicaoLinhas</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
</context>
</TS>
