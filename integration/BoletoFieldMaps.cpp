#include "integration/BoletoFieldMaps.h"

#include "integration/FieldMapList.h"
#include "integration/TDeDadosParaJSON.h"

#include <QStringView>

#include <span>

namespace integration {

namespace {

using enum TJSONTipoCampo;

struct ColumnRow
{
    QStringView column; ///< empty: no dataset column supplies the field
    QStringView api;
    TJSONTipoCampo type;
};

// The boleto's own fields, in the order the API lists them.
constexpr ColumnRow boletoRows[] = {
    {u"LOCAL_PAGAMENTO", u"TituloLocalPagamento", tpString},
    {u"CONTA_CORRENTE_DEFAULT", u"CedenteContaNumero", tpString},
    {u"DIGITO_CONTA_CORRENTE_DEFAULT", u"CedenteContaNumeroDV", tpString},
    {u"ID_ESPECIE_COBRANCA", u"CedenteConvenioNumero", tpString},
    {u"CODIGO_BANCO", u"CedenteContaCodigoBanco", tpString},
    {u"CNPJ_CLIENTE", u"SacadoCPFCNPJ", tpString},
    {u"EMAIL_FINANCEIRO", u"SacadoEmail", tpString},
    {u"ENDERECO_NUMERO_PLUGBOLETO", u"SacadoEnderecoNumero", tpString},
    {u"BAIRRO", u"SacadoEnderecoBairro", tpString},
    {u"CEP", u"SacadoEnderecoCep", tpString},
    {u"CIDADE", u"SacadoEnderecoCidade", tpString},
    {u"COMPLEMENTO_CEDENTE", u"SacadoEnderecoComplemento", tpString},
    {u"ENDERECO", u"SacadoEnderecoLogradouro", tpString},
    {u"SacadoEnderecoPais", u"SacadoEnderecoPais", tpString},
    {u"UF", u"SacadoEnderecoUf", tpString},
    {u"NOME_CLIENTE", u"SacadoNome", tpString},
    {u"SacadoTelefone", u"SacadoTelefone", tpString},
    {u"SacadoCelular", u"SacadoCelular", tpString},
    {u"DATA_EMISSAO", u"TituloDataEmissao", tpString},
    {u"DATA_VENCIMENTO", u"TituloDataVencimento", tpString},
    {u"NUMERO_TITULO_BANCO", u"TituloNossoNumero", tpString},
    {u"NUMERO_TITULO", u"TituloNumeroDocumento", tpString},
    {u"VALOR", u"TituloValor", tpMoney},
    {u"ACEITE_COBRANCA", u"TituloAceite", tpString},
    {u"TituloDocEspecie", u"TituloDocEspecie", tpString},
    {u"", u"TituloCodDesconto", tpString},
    {u"DATA_DESCONTO", u"TituloDataDesconto", tpString},
    {u"DESCONTO", u"TituloValorDescontoTaxa", tpString},
    {u"", u"TituloCodDesconto2", tpString},
    {u"", u"TituloDataDesconto2", tpString},
    {u"", u"TituloValorDescontoTaxa2", tpString},
    {u"", u"TituloCodigoJuros", tpString},
    {u"", u"TituloDataJuros", tpString},
    {u"", u"TituloValorJuros", tpString},
    {u"TituloCodigoMulta", u"TituloCodigoMulta", tpString},
    {u"TituloDataMulta", u"TituloDataMulta", tpString},
    {u"MULTA", u"TituloValorMultaTaxa", tpString},
    {u"TituloCodProtesto", u"TituloCodProtesto", tpString},
    {u"DIAS_PROTESTO", u"TituloPrazoProtesto", tpString},
    {u"", u"TituloCodBaixaDevolucao", tpString},
    {u"", u"TituloPrazoBaixa", tpString},
    {u"", u"TituloSacadorAvalista", tpString},
    {u"", u"TituloSacadorAvalistaEndereco", tpString},
    {u"", u"TituloSacadorAvalistaCidade", tpString},
    {u"", u"TituloSacadorAvalistaCEP", tpString},
    {u"", u"TituloSacadorAvalistaUF", tpString},
    {u"", u"TituloInscricaoSacadorAvalista", tpString},
    {u"", u"TituloEmissaoBoleto", tpString},
    {u"", u"TituloCategoria", tpString},
    {u"", u"TituloPostagemBoleto", tpString},
    {u"", u"TituloCodEmissaoBloqueto", tpString},
    {u"", u"TituloOutrosAcrescimos", tpString},
    {u"", u"TituloInformacoesAdicionais", tpString},
    {u"", u"TituloInstrucoes", tpString},
    {u"", u"TituloParcela", tpString},
    {u"", u"TituloVariacaoCarteira", tpString},
    {u"", u"TituloCodigoReferencia", tpString},
    {u"", u"TituloTipoCobranca", tpString},
};

constexpr ColumnRow printTypeRows[] = {
    {u"TIPO_IMPRESSAO_PLUGBOLETO", u"TipoImpressao", tpInteger},
};

struct NamedRow
{
    QStringView api;
    TJSONTipoCampo type;
};

constexpr NamedRow beneficiaryRows[] = {
    {u"CedenteRazaoSocial", tpString},
    {u"CedenteNomeFantasia", tpString},
    {u"CedenteCPFCNPJ", tpString},
    {u"CedenteEnderecoLogradouro", tpString},
    {u"CedenteEnderecoNumero", tpString},
    {u"CedenteEnderecoComplemento", tpString},
    {u"CedenteEnderecoBairro", tpString},
    {u"CedenteEnderecoCEP", tpString},
    {u"CedenteEnderecoCidadeIBGE", tpString},
    {u"CedenteTelefone", tpString},
    {u"CedenteEmail", tpString},
};

constexpr NamedRow accountRows[] = {
    {u"ContaCodigoBanco", tpString},        {u"ContaAgencia", tpString},
    {u"ContaAgenciaDV", tpString},          {u"ContaNumero", tpString},
    {u"ContaNumeroDV", tpString},           {u"ContaTipo", tpString},
    {u"ContaCodigoBeneficiario", tpString}, {u"ContaCodigoEmpresa", tpString},
    {u"ContaValidacaoAtiva", tpBoolean},    {u"ContaImpressaoAtualizada", tpBoolean},
};

constexpr NamedRow agreementRows[] = {
    {u"ConvenioNumero", tpString},
    {u"ConvenioDescricao", tpString},
    {u"ConvenioCarteira", tpString},
    {u"ConvenioEspecie", tpString},
    {u"ConvenioPadraoCNAB", tpString},
    {u"ConvenioReiniciarDiariamente", tpBoolean},
    {u"ConvenioNumeroRemessa", tpString},
    {u"ConvenioUtilizaVan", tpBoolean},
    {u"Conta", tpInteger},
    {u"ConvenioDensidaDeRemessa", tpInteger},
    {u"ConvenioApiId", tpString},
    {u"ConvenioApiKey", tpString},
    {u"ConvenioApiSecret", tpString},
    {u"ConvenioEstacao", tpString},
    {u"ConvenioNossoNumeroBanco", tpBoolean},
};

// Keyed by the dataset column that feeds the field.
void fill(FieldMapList& list, std::span<const ColumnRow> rows)
{
    for (const ColumnRow& r : rows)
        list.add(r.column.toString(),
                 std::make_unique<TDeDadosParaJSON>(r.column.toString(), r.type, r.api.toString()));
}

// Keyed by the API field; no dataset column feeds these fields.
void fill(FieldMapList& list, std::span<const NamedRow> rows)
{
    for (const NamedRow& r : rows)
        list.add(r.api.toString(),
                 std::make_unique<TDeDadosParaJSON>(QString(), r.type, QString()));
}

} // namespace

struct BoletoFieldMaps::Private
{
    FieldMapList boletoFields;
    FieldMapList printType;
    FieldMapList beneficiaryFields;
    FieldMapList accountFields;
    FieldMapList agreementFields;
};

BoletoFieldMaps::BoletoFieldMaps() : d(std::make_unique<Private>())
{
    fill(d->boletoFields, boletoRows);
    fill(d->printType, printTypeRows);
    fill(d->beneficiaryFields, beneficiaryRows);
    fill(d->accountFields, accountRows);
    fill(d->agreementFields, agreementRows);
}

BoletoFieldMaps::~BoletoFieldMaps() = default;

const FieldMapList& BoletoFieldMaps::boletoFields() const
{
    return d->boletoFields;
}

const FieldMapList& BoletoFieldMaps::printType() const
{
    return d->printType;
}

const FieldMapList& BoletoFieldMaps::beneficiaryFields() const
{
    return d->beneficiaryFields;
}

const FieldMapList& BoletoFieldMaps::accountFields() const
{
    return d->accountFields;
}

const FieldMapList& BoletoFieldMaps::agreementFields() const
{
    return d->agreementFields;
}

} // namespace integration
