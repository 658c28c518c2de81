// The WCF services: freight and transport-document management (loads and
// orders, invoices, CT-e documents, MDF-e manifests) and trip risk
// management. Their interfaces stand in the namespace WCF gives a contract
// that sets none; every operation's result element is its name followed by
// "Result", written in the data-contract namespace of the service's own CLR
// namespace.
#include "integration/ServiceNamespaces_p.h"
#include "integration/ServiceUnit_p.h"

namespace integration {

using namespace Qt::StringLiterals;

namespace {

ServiceUnit wcfService(const QString& unit, const QString& interfaceName,
                       const QString& serviceClrNamespace, const QString& operations)
{
    const QString ns = ServiceNamespaces::dotNetDefault();
    ServiceUnit u{.name = unit};
    u.interfaces = {{unit, interfaceName, ns, u"utf-8"_s,
                     ns + interfaceName + u"/%operationName%"_s, InvokableRegistry::Style::Document,
                     operationNames(operations)}};
    const QString resultNamespace = ServiceNamespaces::dataContract(serviceClrNamespace);
    for (const QString& operation : u.interfaces.front().operations) {
        const QString result = operation + u"Result"_s;
        u.operations.push_back({interfaceName, operation, result});
        u.parameters.push_back({interfaceName, operation, result, resultNamespace, {}});
    }
    return u;
}

const QString freightClrNamespace = u"SGT.WebService"_s;

} // namespace

ServiceUnit wsCargas()
{
    return wcfService(u"WSCargas"_s, u"ICargas"_s, freightClrNamespace, uR"(
        GerarEncaixeRetira AtualizarPLPeObejtoPostalCorreios RecebimentoBooking
        SolicitarPreCalculoCarga InformarRotaCarga IntegrarValePedagioCarga
        InformarDadosTransporteCarga InformarEmbarqueContainer GerarCarregamento
        AjustarDatasPedido CallbackIntegracaoBooking SalvarDocumentoTransporte
        AdicionarCargaCompleta EnviarCancelamentoCarga EnviarCargaDocumentos ConfirmarFrete
        InformarSeparacaoMercadoria SalvarNavioViagemDirecao AlterarQuantidadeContainerBooking
        BuscarCargasPorTransportador BuscarCargasPorTransportadorV2
        ConfirmarIntegracaoCargaTransportador EncerrarCarga BuscaTiposDeOperacao
        BuscarModelosVeiculares BuscarTiposDeCargaEmbarcador ConsultarCargaAtivaPorNumero
        AtualizarPedido AdicionarCarga AdicionarAgrupamentoDeCargas AgruparCargas AtualizarCarga
        AtualizarValorFrete AtualizarStatusPreCarga AtualizarRolagemCarga BuscarCarga
        BuscarCargasAgrupadasAguardandoIntegracao ConfirmarIntegracaoCargasAgrupadas
        BuscarSituacaoCarga BuscarDocumentacao BuscarDocumentacoesPendentesIntegracao
        BuscarCargasPendentesIntegracao BuscarCargasRedespachoPendenteIntegracao AdicionarPedido
        TransferirPedidoEntreCargas RemoverPedido ConfirmarIntegracaoCarga FecharCarga
        AverbarCarga BloquearCancelamentoCarga InformarSinitroAvariaCarga
        BuscarCargasAguardandoConfirmacaoCancelamento ConfirmarRecebimentoCancelamentoCarga
        SolicitarCancelamentoDaCarga SolicitarCancelamentoDosDocumentosDaCarga
        SolicitarCancelamentoDoPedido ConsultarDetalhesCancelamentoDaCarga
        ConsultarDetalhesCancelamentoDocumentosDaCarga ConsultarRateioFreteProdutos
        BuscarCargaPorCodigosIntegracao BuscarResumoCargaPorCodigosIntegracao
        BuscarCarregamentoEmMontagemPendenteIntegracao BuscarCarregamentosPendentesIntegracao
        BuscarPreCarga ConfirmarIntegracaoCarregamento ConfirmarIntegracaoCarregamentoEmMontagem
        VincularCargas BloquearCargaFilaCarregamento LiberarCargaFilaCarregamento
        LiberarEmissaoSemNFe SolicitarEnvioEmailDocumentosDaCarga ConfirmarImpressaoCarga
        ConfirmarIntegracaoCargaComCanhotosDigitalizados AlterarNumeroCarga
        RemoverOutrosNumerosCarga ConsultarCargaPedido InformarInicioViagemCarga
        BuscarCargasCanceladasPorTransportador ConfirmarIntegracaoCancelamentoTransportador
        BuscarDiarioBordo AlterarPedido AtualizarModeloVeicularCarga BuscarReciboValePedagio
        BuscarListaReciboValePedagio BuscarDocumentoCIOT ConsultarAlteracoesPedidosFinalizadas
        BuscarCargasComCanhotosDigitalizados CriarFaixaTemperatura AtualizarFaixaTemperatura
        BuscarEDINotfisCargas BuscarAgrupamentoCarga
        ConfirmarConsultaAlteracoesPedidosFinalizadas BuscarCargaPedidoDestinado
        BuscarDetalhesValePedagio ConfirmarIntegracaoCargaPedidoDestinado
        DisponibilizarCargaPedidosDestinadoParaSeparacao BuscarCargaPorTransportador
        SalvarProduto IniciarViagem FinalizarViagem AtualizarPrevisaoEntrega
    )"_s);
}

ServiceUnit wsNFe()
{
    return wcfService(u"WSNFe"_s, u"INFe"_s, freightClrNamespace, uR"(
        BuscarNotasFiscaisVinculadas EnviarStreamImagemCanhoto EnviarImagemCanhotoLeituraOCR
        EnviarImagemCanhoto BuscarCargasAguardandoNotasFiscais
        ConfirmarRecebimentoCargaAguardandoNotasFiscais EnviarArquivoXMLNFe IntegrarNotasFiscais
        IntegrarNotasFiscaisComAverbacaoeValePedagio IntegrarNotaFiscal
        InformarCancelamentoNotaFiscal IntegrarNotaFiscalPorPedido SolicitarNotasFiscais
        BuscarCanhotosAvulsos BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario
        ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario
        ExcluirNotaFiscalPorChave ExcluirNotaFiscal RemoverNotaFiscal
        InformarNotasFiscaisPorNumeroControle InformarDadosContabeisNotaFiscal
        IntegrarDadosNotasFiscais EnviarStreamImagemOcorrencia EnviarDigitalizacaoCanhoto
        EnviarImagemOcorrencia BuscarCanhotosNotasFiscaisDigitalizados
        ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais BuscarCanhoto
        BuscarCanhotoPorChaveNFe SolicitarCancelamentoDoPedido EnvioNFeColeta
        BuscarNotasPorNumeroCarga EnviarXMLNotaFiscal VincularNotaFiscal
    )"_s);
}

ServiceUnit wsCTe()
{
    return wcfService(u"WSCTe"_s, u"ICTe"_s, freightClrNamespace, uR"(
        BuscarAverbacaoCTes BuscarCTes BuscarCTesTk BuscarCTesPorCarga BuscarCTesPorOcorrencia
        BuscarCTesPorBoleto BuscarCTesPorPeriodo BuscarCTesPorPeriodoTk
        BuscarCTesComplementaresAguardandoIntegracao ConfirmarIntegracaoCTeComplementar GerarCCe
        EnviarCCe ConfirmarRecebimentoCancelamentoCTeComplementar BuscarCTePorProtocolo
        InformarPrevisaoPagamentoCTe ConfirmarPagamentoCTe
        BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta BuscarTitulosPorPeriodo
        BuscarCTeCanceladoPorProtocolo ConfirmarConsultaCTeCancelado BuscarOutrosDocsPorPeriodo
        BuscarFaturaCTes QuitarTituloCTe BuscarFaturasCTePorProtocolo BuscarNotaFiscal
        BuscarCTesFaturadosPendenteDeIntegracao ConfirmarIntegracaoCTeFaturado
        VerificarSituacaoCTe EnviarArquivoXMLCTe AnularCTe IntegrarDadosCTesAnteriores
        IntegrarCTesAnteriores ReemitirCTesRejeitados RetornarIntegracaoPagamento
        BuscarCTePorChave EnviarCTeAnterior EnviarDadosAverbacao BuscarDadosAverbacao
        SalvarDadosDoMercante IntegrarDadosCTeAnteriores RealizarAnulacaoGerencial EnviarCTe
    )"_s);
}

ServiceUnit wsMDFe()
{
    return wcfService(u"WSMDFe"_s, u"IMDFe"_s, freightClrNamespace, uR"(
        BuscarMDFes BuscarMDFesPorCarga BuscarMDFesPorPeriodo BuscarMDFePorProtocolo
        SolicitarEncerramentoMDFePorChaveCTe EnviarArquivoXMLMDFe ConsultaStatusMDFePorChaveCTe
        SolicitarEmissaoMDFe BuscarMDFesPorMDFeManual EnviarMDFeAquaviario
        AtualizarSituacaoMDFeAquaviario
    )"_s);
}

// Each operation of the risk-management service takes an integer access token first.
ServiceUnit apisulLog()
{
    return wcfService(u"ApisulLog"_s, u"ISMP"_s, u"ApisulLog.Integracao.Modelo.Retorno"_s, uR"(
        InsereSMP BuscaSMP BuscaListaSMP CancelaSMP InserePontoSMP FinalizaSMP BuscaTiposCarga
        BuscaTipoCarga BuscaSMPPlanoViagem AtualizaPreSMPCarregamento ReprogramaSMP InserePreSMP
    )"_s);
}

} // namespace integration
