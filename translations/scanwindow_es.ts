<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>scanwindow::ScanWindow</name>
    <message>
        <source>Conferência de Carga - romaneio %1</source>
        <translation>Control de carga - romaneo %1</translation>
    </message>
    <message>
        <source>&amp;Leitura:</source>
        <translation>&amp;Lectura:</translation>
    </message>
    <message>
        <source>Leia a etiqueta da caixa, ou digite o número da caixa e tecle Enter</source>
        <translation>Lea la etiqueta de la caja, o escriba el número de la caja y pulse Intro</translation>
    </message>
    <message>
        <source>Mostrar (F6):</source>
        <translation>Mostrar (F6):</translation>
    </message>
    <message>
        <source>Todas as caixas</source>
        <translation>Todas las cajas</translation>
    </message>
    <message>
        <source>Faltando</source>
        <translation>Faltantes</translation>
    </message>
    <message>
        <source>Lidas</source>
        <translation>Leídas</translation>
    </message>
    <message>
        <source>Problemas</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Estado</translation>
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
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <source>Leitura</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Esperadas</source>
        <translation>Esperadas</translation>
    </message>
    <message>
        <source>Peso esperado (kg)</source>
        <translation>Peso esperado (kg)</translation>
    </message>
    <message>
        <source>Peso lido (kg)</source>
        <translation>Peso leído (kg)</translation>
    </message>
    <message>
        <source>&amp;Desfazer última leitura</source>
        <translation>&amp;Deshacer última lectura</translation>
    </message>
    <message>
        <source>Desfaz a última leitura desta estação (Ctrl+Z)</source>
        <translation>Deshace la última lectura de esta estación (Ctrl+Z)</translation>
    </message>
    <message>
        <source>&amp;Encerrar conferência</source>
        <translation>&amp;Finalizar control</translation>
    </message>
    <message>
        <source>&amp;Imprimir divergências</source>
        <translation>&amp;Imprimir diferencias</translation>
    </message>
    <message>
        <source>Sal&amp;var divergências</source>
        <translation>&amp;Guardar diferencias</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Pronto para ler</source>
        <translation>Listo para leer</translation>
    </message>
    <message>
        <source>Leia a primeira caixa.</source>
        <translation>Lea la primera caja.</translation>
    </message>
    <message>
        <source>placa %1</source>
        <translation>matrícula %1</translation>
    </message>
    <message>
        <source>motorista %1</source>
        <translation>conductor %1</translation>
    </message>
    <message>
        <source>lacre %1</source>
        <translation>precinto %1</translation>
    </message>
    <message>
        <source>A leitura não foi gravada: %1</source>
        <translation>La lectura no se grabó: %1</translation>
    </message>
    <message>
        <source>Lido: %1</source>
        <translation>Leído: %1</translation>
    </message>
    <message>
        <source>%1 - caixa %2</source>
        <translation>%1 - caja %2</translation>
    </message>
    <message>
        <source>Leitura não gravada</source>
        <translation>Lectura no grabada</translation>
    </message>
    <message>
        <source>A conferência não pôde ser atualizada: %1</source>
        <translation>No se pudo actualizar el control: %1</translation>
    </message>
    <message>
        <source>Falta</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Total do romaneio</source>
        <translation>Total del romaneo</translation>
    </message>
    <message>
        <source>Estação %1: %2</source>
        <translation>Estación %1: %2</translation>
    </message>
    <message>
        <source>Nada a desfazer</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Esta estação não tem leitura para desfazer.</source>
        <translation>Esta estación no tiene lectura para deshacer.</translation>
    </message>
    <message>
        <source>Encerrar a conferência do romaneio %1?</source>
        <translation>¿Finalizar el control del romaneo %1?</translation>
    </message>
    <message>
        <source>Encerrar conferência</source>
        <translation>Finalizar control</translation>
    </message>
    <message numerus="yes">
        <source>Falta(m) %n caixa(s) do romaneio. Motivo para encerrar assim:</source>
        <translation>
            <numerusform>Falta %n caja del romaneo. Motivo para finalizar así:</numerusform>
            <numerusform>Faltan %n cajas del romaneo. Motivo para finalizar así:</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>&amp;Voltar</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Informe o motivo para encerrar com caixas faltando.</source>
        <translation>Indique el motivo para finalizar con cajas faltantes.</translation>
    </message>
    <message>
        <source>Conferência encerrada em %1.</source>
        <translation>Control finalizado el %1.</translation>
    </message>
    <message>
        <source>Conferência encerrada em %1: %2</source>
        <translation>Control finalizado el %1: %2</translation>
    </message>
    <message>
        <source>Divergências do romaneio %1</source>
        <translation>Diferencias del romaneo %1</translation>
    </message>
    <message>
        <source>Arquivo PDF (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Arquivo CSV (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Salvar divergências</source>
        <translation>Guardar diferencias</translation>
    </message>
    <message>
        <source>divergencias-romaneio-%1.pdf</source>
        <translation>diferencias-romaneo-%1.pdf</translation>
    </message>
    <message>
        <source>Divergências gravadas em %1</source>
        <translation>Diferencias grabadas en %1</translation>
    </message>
</context>
<context>
    <name>scanwindow::SerialScanner</name>
    <message>
        <source>O leitor na porta %1 parou: %2</source>
        <translation>El lector en el puerto %1 se detuvo: %2</translation>
    </message>
    <message>
        <source>O leitor na porta %1 não pôde ser aberto: %2</source>
        <translation>No se pudo abrir el lector en el puerto %1: %2</translation>
    </message>
</context>
</TS>
