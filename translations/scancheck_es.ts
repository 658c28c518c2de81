<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message>
        <source>Divergências de Carregamento</source>
        <translation>Divergencias de Carga</translation>
    </message>
    <message>
        <source>Romaneio:</source>
        <translation>Romaneo:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Matrícula:</translation>
    </message>
    <message>
        <source>Motorista:</source>
        <translation>Conductor:</translation>
    </message>
    <message>
        <source>Lacre:</source>
        <translation>Precinto:</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Contenedor:</translation>
    </message>
    <message>
        <source>Conferente:</source>
        <translation>Verificador:</translation>
    </message>
    <message>
        <source>Início:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Fim:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Situação:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Estação:</source>
        <translation>Estación:</translation>
    </message>
    <message>
        <source>Motivo:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Detalhe</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Caixas na seção:</source>
        <translation>Cajas en la sección:</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Caixas esperadas:</source>
        <translation>Cajas esperadas:</translation>
    </message>
    <message>
        <source>Peso esperado (kg):</source>
        <translation>Peso esperado (kg):</translation>
    </message>
    <message>
        <source>Caixas lidas:</source>
        <translation>Cajas leídas:</translation>
    </message>
    <message>
        <source>Peso lido (kg):</source>
        <translation>Peso leído (kg):</translation>
    </message>
    <message>
        <source>Caixas faltando:</source>
        <translation>Cajas faltantes:</translation>
    </message>
    <message>
        <source>Conferente: %1</source>
        <translation>Verificador: %1</translation>
    </message>
    <message>
        <source>Motorista: %1</source>
        <translation>Conductor: %1</translation>
    </message>
</context>
<context>
    <name>scan::DiscrepancyLayout</name>
    <message>
        <source>Página {page} de {pages}</source>
        <translation>Página {page} de {pages}</translation>
    </message>
    <message>
        <source>Divergências de Carregamento</source>
        <translation>Divergencias de Carga</translation>
    </message>
</context>
<context>
    <name>scan::DiscrepancyReport</name>
    <message>
        <source>Caixas faltando</source>
        <translation>Cajas faltantes</translation>
    </message>
    <message>
        <source>Caixas que não são deste romaneio</source>
        <translation>Cajas que no son de este romaneo</translation>
    </message>
    <message>
        <source>Caixas lidas mais de uma vez</source>
        <translation>Cajas leídas más de una vez</translation>
    </message>
    <message>
        <source>Pesos divergentes</source>
        <translation>Pesos divergentes</translation>
    </message>
    <message>
        <source>Recusadas pela validade</source>
        <translation>Rechazadas por la fecha de vencimiento</translation>
    </message>
    <message>
        <source>Etiquetas desconhecidas ou ilegíveis</source>
        <translation>Etiquetas desconocidas o ilegibles</translation>
    </message>
    <message>
        <source>%1 kg registrados</source>
        <translation>%1 kg registrados</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Aberta</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>Divergências de Carregamento</source>
        <translation>Divergencias de Carga</translation>
    </message>
    <message>
        <source>Seção</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Detalhe</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Totais</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Caixas esperadas</source>
        <translation>Cajas esperadas</translation>
    </message>
    <message>
        <source>Caixas lidas</source>
        <translation>Cajas leídas</translation>
    </message>
    <message>
        <source>Peso líquido esperado (kg)</source>
        <translation>Peso neto esperado (kg)</translation>
    </message>
    <message>
        <source>Peso líquido lido (kg)</source>
        <translation>Peso neto leído (kg)</translation>
    </message>
</context>
<context>
    <name>scan::LabelSheet</name>
    <message>
        <source>Sem memória para o código de barras.</source>
        <translation>Sin memoria para el código de barras.</translation>
    </message>
    <message>
        <source>Código de barras recusado (%1): %2</source>
        <translation>Código de barras rechazado (%1): %2</translation>
    </message>
    <message>
        <source>A etiqueta gravada da caixa %1 não é um código GS1: %2</source>
        <translation>La etiqueta grabada de la caja %1 no es un código GS1: %2</translation>
    </message>
    <message>
        <source>Pedido %1   Caixa %2   Peso líquido %3 kg</source>
        <translation>Pedido %1   Caja %2   Peso neto %3 kg</translation>
    </message>
    <message>
        <source>Produção %1   Validade %2   Lote %3</source>
        <translation>Producción %1   Vencimiento %2   Lote %3</translation>
    </message>
    <message>
        <source>Etiquetas de caixas</source>
        <translation>Etiquetas de cajas</translation>
    </message>
</context>
<context>
    <name>scan::LoadingCheck</name>
    <message>
        <source>A empresa %1 não é uma das empresas do seu usuário.</source>
        <translation>La empresa %1 no es una de las empresas de su usuario.</translation>
    </message>
    <message>
        <source>O romaneio %1 não possui itens expedidos que o seu usuário possa ver.</source>
        <translation>El romaneo %1 no tiene ítems expedidos que su usuario pueda ver.</translation>
    </message>
    <message>
        <source>A conferência do romaneio %1 já foi encerrada.</source>
        <translation>La verificación del romaneo %1 ya fue cerrada.</translation>
    </message>
    <message>
        <source>A leitura não pôde ser gravada: outras estações gravam ao mesmo tempo. Leia a caixa de novo.</source>
        <translation>No se pudo grabar la lectura: otras estaciones graban al mismo tiempo. Lea la caja de nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>Faltam %n caixa(s): informe o motivo para encerrar a conferência.</source>
        <translation>
            <numerusform>Falta %n caja: informe el motivo para cerrar la verificación.</numerusform>
            <numerusform>Faltan %n cajas: informe el motivo para cerrar la verificación.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Repetida</source>
        <translation>Repetida</translation>
    </message>
    <message>
        <source>Fora deste romaneio</source>
        <translation>Fuera de este romaneo</translation>
    </message>
    <message>
        <source>Etiqueta desconhecida</source>
        <translation>Etiqueta desconocida</translation>
    </message>
    <message>
        <source>Ilegível</source>
        <translation>Ilegible</translation>
    </message>
    <message>
        <source>Peso divergente</source>
        <translation>Peso divergente</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Desfeita</source>
        <translation>Deshecha</translation>
    </message>
    <message numerus="yes">
        <source>Conferência %1 do romaneio %2 retomada: iniciada em %3 por %4 (%5), %n leitura(s) gravada(s)</source>
        <translation>
            <numerusform>Verificación %1 del romaneo %2 reanudada: iniciada el %3 por %4 (%5), %n lectura grabada</numerusform>
            <numerusform>Verificación %1 del romaneo %2 reanudada: iniciada el %3 por %4 (%5), %n lecturas grabadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Conferência %1 do romaneio %2 iniciada em %3 por %4 (%5)</source>
        <translation>Verificación %1 del romaneo %2 iniciada el %3 por %4 (%5)</translation>
    </message>
    <message>
        <source>%1 esperada(s), %2 lida(s), %3 faltando; peso esperado %4 kg, lido %5 kg</source>
        <translation>%1 esperada(s), %2 leída(s), %3 faltante(s); peso esperado %4 kg, leído %5 kg</translation>
    </message>
    <message>
        <source>Total do romaneio: %1</source>
        <translation>Total del romaneo: %1</translation>
    </message>
    <message>
        <source>Pedido %1, produto %2 - %3: %4</source>
        <translation>Pedido %1, producto %2 - %3: %4</translation>
    </message>
    <message>
        <source>Caixa %1 OK: pedido %2, %3</source>
        <translation>Caja %1 OK: pedido %2, %3</translation>
    </message>
    <message>
        <source>Caixa %1 repetida</source>
        <translation>Caja %1 repetida</translation>
    </message>
    <message>
        <source>Caixa %1 repetida: lida primeiro às %2 por %3 (%4)</source>
        <translation>Caja %1 repetida: leída primero a las %2 por %3 (%4)</translation>
    </message>
    <message>
        <source>Caixa %1 não é deste romaneio</source>
        <translation>La caja %1 no es de este romaneo</translation>
    </message>
    <message>
        <source>Caixa %1 não é deste romaneio: é do romaneio %2</source>
        <translation>La caja %1 no es de este romaneo: es del romaneo %2</translation>
    </message>
    <message>
        <source>Etiqueta desconhecida: caixa %1</source>
        <translation>Etiqueta desconocida: caja %1</translation>
    </message>
    <message>
        <source>Etiqueta da caixa %1 não confere: %2</source>
        <translation>La etiqueta de la caja %1 no coincide: %2</translation>
    </message>
    <message>
        <source>Leitura ilegível: %1</source>
        <translation>Lectura ilegible: %1</translation>
    </message>
    <message>
        <source>Caixa %1: peso da etiqueta %2 kg, registrado %3 kg</source>
        <translation>Caja %1: peso de la etiqueta %2 kg, registrado %3 kg</translation>
    </message>
    <message>
        <source>Caixa %1 vencida em %2</source>
        <translation>Caja %1 vencida el %2</translation>
    </message>
    <message numerus="yes">
        <source>Caixa %1 vence em %2: menos de %n dia(s) de validade</source>
        <translation>
            <numerusform>Caja %1 vence el %2: menos de %n día de vida útil</numerusform>
            <numerusform>Caja %1 vence el %2: menos de %n días de vida útil</numerusform>
        </translation>
    </message>
    <message>
        <source>Leitura %1 desfeita (caixa %2)</source>
        <translation>Lectura %1 deshecha (caja %2)</translation>
    </message>
    <message>
        <source>Etiqueta sem número de caixa (AI 21)</source>
        <translation>Etiqueta sin número de caja (AI 21)</translation>
    </message>
    <message>
        <source>A conferência do romaneio %1 não pôde ser iniciada.</source>
        <translation>No se pudo iniciar la verificación del romaneo %1.</translation>
    </message>
</context>
</TS>
