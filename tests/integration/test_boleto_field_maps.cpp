// The five boleto field maps: their sizes and order, which dataset column
// feeds which API field as which JSON type, and the lines keyed by the API
// field where no column feeds it.
#include "integration/BoletoFieldMaps.h"
#include "integration/FieldMapList.h"
#include "integration/Registration.h"
#include "integration/TDeDadosParaJSON.h"

#include <gtest/gtest.h>

#include <QMap>

#include <stdexcept>

namespace {

using namespace Qt::StringLiterals;
using integration::BoletoFieldMaps;
using integration::FieldMapList;
using integration::TDeDadosParaJSON;
using T = integration::TJSONTipoCampo;

// simplified() turns the line breaks and indentation of a raw string into single spaces, so the
// split yields one entry per name and no empty ones between them. A blank block would still give
// one empty string, not an empty list.
QStringList names(const QString& block)
{
    return block.simplified().split(u' ');
}

// Read by position, so the result keeps the list's order and any repeated key, and comparing it
// with names() checks count, content and order at once.
QStringList keysOf(const FieldMapList& list)
{
    QStringList keys;
    for (int i = 0; i < list.count(); ++i)
        keys << list.key(i);
    return keys;
}

// The maps are reached through process-wide state, so nothing may have registered them before this
// test runs. The other tests here build their own BoletoFieldMaps and need no registration.
TEST(BoletoFieldMaps, BuiltOnLoadWithTheirSizesInOrderAndFreedOnUnload)
{
    ASSERT_EQ(integration::boletoFieldMaps(), nullptr);
    integration::registerAll();
    const BoletoFieldMaps* maps = integration::boletoFieldMaps();
    ASSERT_NE(maps, nullptr);
    // Copied out as plain numbers while the maps are loaded. Comparing them as one vector makes a
    // failure print the five sizes together, in the order boleto, print type, beneficiary,
    // account, agreement.
    const std::vector<int> sizes{maps->boletoFields().count(), maps->printType().count(),
                                 maps->beneficiaryFields().count(), maps->accountFields().count(),
                                 maps->agreementFields().count()};
    EXPECT_EQ(sizes, (std::vector<int>{58, 1, 11, 10, 15}));
    // The pointer in maps must not be read past this call; from here on only the getter is asked,
    // and it has to answer null again.
    integration::unregisterAll();
    EXPECT_EQ(integration::boletoFieldMaps(), nullptr);
}

// Two tables state the expectation: apiFields gives the order of the lines, and fed gives the
// column of those that have one. Each line is then checked against both, so a field added to the
// map needs its name here at the same position.
TEST(BoletoFieldMaps, BoletoFieldsAreKeyedByTheColumnThatFeedsThem)
{
    const BoletoFieldMaps maps;
    const FieldMapList& list = maps.boletoFields();
    const QStringList apiFields = names(uR"(
        TituloLocalPagamento CedenteContaNumero CedenteContaNumeroDV CedenteConvenioNumero
        CedenteContaCodigoBanco SacadoCPFCNPJ SacadoEmail SacadoEnderecoNumero SacadoEnderecoBairro
        SacadoEnderecoCep SacadoEnderecoCidade SacadoEnderecoComplemento SacadoEnderecoLogradouro
        SacadoEnderecoPais SacadoEnderecoUf SacadoNome SacadoTelefone SacadoCelular
        TituloDataEmissao TituloDataVencimento TituloNossoNumero TituloNumeroDocumento TituloValor
        TituloAceite TituloDocEspecie TituloCodDesconto TituloDataDesconto TituloValorDescontoTaxa
        TituloCodDesconto2 TituloDataDesconto2 TituloValorDescontoTaxa2 TituloCodigoJuros
        TituloDataJuros TituloValorJuros TituloCodigoMulta TituloDataMulta TituloValorMultaTaxa
        TituloCodProtesto TituloPrazoProtesto TituloCodBaixaDevolucao TituloPrazoBaixa
        TituloSacadorAvalista TituloSacadorAvalistaEndereco TituloSacadorAvalistaCidade
        TituloSacadorAvalistaCEP TituloSacadorAvalistaUF TituloInscricaoSacadorAvalista
        TituloEmissaoBoleto TituloCategoria TituloPostagemBoleto TituloCodEmissaoBloqueto
        TituloOutrosAcrescimos TituloInformacoesAdicionais TituloInstrucoes TituloParcela
        TituloVariacaoCarteira TituloCodigoReferencia TituloTipoCobranca
    )"_s);
    // API field -> the dataset column that feeds it; all text but the amount.
    const QMap<QString, QString> fed{
        {u"TituloLocalPagamento"_s, u"LOCAL_PAGAMENTO"_s},
        {u"CedenteContaNumero"_s, u"CONTA_CORRENTE_DEFAULT"_s},
        {u"CedenteContaNumeroDV"_s, u"DIGITO_CONTA_CORRENTE_DEFAULT"_s},
        {u"CedenteConvenioNumero"_s, u"ID_ESPECIE_COBRANCA"_s},
        {u"CedenteContaCodigoBanco"_s, u"CODIGO_BANCO"_s},
        {u"SacadoCPFCNPJ"_s, u"CNPJ_CLIENTE"_s},
        {u"SacadoEmail"_s, u"EMAIL_FINANCEIRO"_s},
        {u"SacadoEnderecoNumero"_s, u"ENDERECO_NUMERO_PLUGBOLETO"_s},
        {u"SacadoEnderecoBairro"_s, u"BAIRRO"_s},
        {u"SacadoEnderecoCep"_s, u"CEP"_s},
        {u"SacadoEnderecoCidade"_s, u"CIDADE"_s},
        {u"SacadoEnderecoComplemento"_s, u"COMPLEMENTO_CEDENTE"_s},
        {u"SacadoEnderecoLogradouro"_s, u"ENDERECO"_s},
        {u"SacadoEnderecoPais"_s, u"SacadoEnderecoPais"_s},
        {u"SacadoEnderecoUf"_s, u"UF"_s},
        {u"SacadoNome"_s, u"NOME_CLIENTE"_s},
        {u"SacadoTelefone"_s, u"SacadoTelefone"_s},
        {u"SacadoCelular"_s, u"SacadoCelular"_s},
        {u"TituloDataEmissao"_s, u"DATA_EMISSAO"_s},
        {u"TituloDataVencimento"_s, u"DATA_VENCIMENTO"_s},
        {u"TituloNossoNumero"_s, u"NUMERO_TITULO_BANCO"_s},
        {u"TituloNumeroDocumento"_s, u"NUMERO_TITULO"_s},
        {u"TituloValor"_s, u"VALOR"_s},
        {u"TituloAceite"_s, u"ACEITE_COBRANCA"_s},
        {u"TituloDocEspecie"_s, u"TituloDocEspecie"_s},
        {u"TituloDataDesconto"_s, u"DATA_DESCONTO"_s},
        {u"TituloValorDescontoTaxa"_s, u"DESCONTO"_s},
        {u"TituloCodigoMulta"_s, u"TituloCodigoMulta"_s},
        {u"TituloDataMulta"_s, u"TituloDataMulta"_s},
        {u"TituloValorMultaTaxa"_s, u"MULTA"_s},
        {u"TituloCodProtesto"_s, u"TituloCodProtesto"_s},
        {u"TituloPrazoProtesto"_s, u"DIAS_PROTESTO"_s},
    };
    // A repeated key in the initialiser would collapse to one entry without an error, so the size
    // is pinned before the table is trusted as the expectation.
    ASSERT_EQ(fed.size(), 32);
    // Has to stop the test when it fails, since the loop uses the index of a line in the list to
    // read apiFields as well.
    ASSERT_EQ(list.count(), apiFields.size());
    int withColumn = 0;
    for (int i = 0; i < list.count(); ++i) {
        const TDeDadosParaJSON& e = list.entry(i);
        SCOPED_TRACE(qPrintable(apiFields[i]));
        EXPECT_EQ(e.nomeColunaAPI(), apiFields[i]);
        // For a field absent from fed, value() returns a null string, which compares equal to an
        // empty one. The same line therefore also checks that such a field names no column.
        EXPECT_EQ(e.nomeColunaDataSet(), fed.value(apiFields[i]));
        // The key repeats the column name, not the API field: TituloValor is found under VALOR,
        // and a field with no column has the empty key.
        EXPECT_EQ(list.key(i), e.nomeColunaDataSet());
        // Dates and rates go out as text too; TituloDataVencimento, for one, must be tpString.
        EXPECT_EQ(e.tipoDoCampoJSON(), apiFields[i] == u"TituloValor" ? T::tpMoney : T::tpString);
        // The comparison counts as 0 or 1, so this adds up the lines that name a column.
        withColumn += !e.nomeColunaDataSet().isEmpty();
    }
    // Catches a misspelt API field in fed, which the loop would never look up. With 58 lines in
    // the list, the other 26 have no column.
    EXPECT_EQ(withColumn, 32);
    // indexOf gives the first line with a matching key. TituloCodDesconto is the 26th name, so the
    // expected index is 25, although later lines have the empty key as well.
    EXPECT_EQ(list.indexOf(QString()), apiFields.indexOf(u"TituloCodDesconto"_s))
        << "the fields no column feeds share the empty key";
}

// A list of one line, keyed by its column as the boleto fields are, but with a number as its JSON
// type.
TEST(BoletoFieldMaps, PrintTypeIsAnIntegerFedByItsColumn)
{
    const BoletoFieldMaps maps;
    ASSERT_EQ(maps.printType().count(), 1);
    const TDeDadosParaJSON& e = maps.printType().entry(0);
    EXPECT_EQ(maps.printType().key(0), u"TIPO_IMPRESSAO_PLUGBOLETO");
    EXPECT_EQ(e.nomeColunaDataSet(), u"TIPO_IMPRESSAO_PLUGBOLETO");
    EXPECT_EQ(e.nomeColunaAPI(), u"TipoImpressao");
    EXPECT_EQ(e.tipoDoCampoJSON(), T::tpInteger);
}

// These three lists work the other way round from the boleto fields: the key holds the API field,
// while the entry leaves both its column and its API name empty. Code that reads the name from the
// entry would get nothing here.
TEST(BoletoFieldMaps, BeneficiaryAccountAndAgreementAreKeyedByTheApiField)
{
    struct Case
    {
        const char* list;
        // A pointer to the getter, so that one loop can run over lists reached through different
        // methods of the same maps object.
        const FieldMapList& (BoletoFieldMaps::*of)() const;
        QString keys;
        // Holds just the exceptions; a key that is not in it is expected to be text.
        QMap<QString, T> notText;
    };
    const Case cases[] = {
        {"beneficiary",
         &BoletoFieldMaps::beneficiaryFields,
         uR"(CedenteRazaoSocial CedenteNomeFantasia CedenteCPFCNPJ CedenteEnderecoLogradouro
             CedenteEnderecoNumero CedenteEnderecoComplemento CedenteEnderecoBairro
             CedenteEnderecoCEP CedenteEnderecoCidadeIBGE CedenteTelefone CedenteEmail)"_s,
         {}},
        {"account",
         &BoletoFieldMaps::accountFields,
         uR"(ContaCodigoBanco ContaAgencia ContaAgenciaDV ContaNumero ContaNumeroDV ContaTipo
             ContaCodigoBeneficiario ContaCodigoEmpresa ContaValidacaoAtiva
             ContaImpressaoAtualizada)"_s,
         {{u"ContaValidacaoAtiva"_s, T::tpBoolean}, {u"ContaImpressaoAtualizada"_s, T::tpBoolean}}},
        {"agreement",
         &BoletoFieldMaps::agreementFields,
         uR"(ConvenioNumero ConvenioDescricao ConvenioCarteira ConvenioEspecie ConvenioPadraoCNAB
             ConvenioReiniciarDiariamente ConvenioNumeroRemessa ConvenioUtilizaVan Conta
             ConvenioDensidaDeRemessa ConvenioApiId ConvenioApiKey ConvenioApiSecret
             ConvenioEstacao ConvenioNossoNumeroBanco)"_s,
         {{u"ConvenioReiniciarDiariamente"_s, T::tpBoolean},
          {u"ConvenioUtilizaVan"_s, T::tpBoolean},
          {u"Conta"_s, T::tpInteger},
          {u"ConvenioDensidaDeRemessa"_s, T::tpInteger},
          {u"ConvenioNossoNumeroBanco"_s, T::tpBoolean}}},
    };
    // Declared outside the loop because the getters return references into it.
    const BoletoFieldMaps maps;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const FieldMapList& list = (maps.*c.of)();
        EXPECT_EQ(keysOf(list), names(c.keys));
        for (int i = 0; i < list.count(); ++i) {
            const TDeDadosParaJSON& e = list.entry(i);
            EXPECT_TRUE(e.nomeColunaDataSet().isEmpty());
            EXPECT_TRUE(e.nomeColunaAPI().isEmpty());
            // The second argument of value() is the type for keys not listed as exceptions: Conta
            // gives tpInteger, ConvenioNumero falls back to tpString.
            EXPECT_EQ(e.tipoDoCampoJSON(), c.notText.value(list.key(i), T::tpString))
                << qPrintable(list.key(i));
        }
    }
}

// add() takes each entry as a unique_ptr, so the list owns it from then on and callers see it by
// reference through entry().
TEST(FieldMapList, OwnsItsEntriesAndRefusesAMissingOneOrALineOutOfRange)
{
    FieldMapList list;
    list.add(u"A"_s, std::make_unique<TDeDadosParaJSON>(u"A"_s, T::tpDate, u"Api"_s));
    // The empty key may be repeated, which the boleto fields depend on. Both lines are kept, and
    // the look-up below returns the first of them, at index 1.
    list.add(QString(), std::make_unique<TDeDadosParaJSON>(QString(), T::tpString, u"X"_s));
    list.add(QString(), std::make_unique<TDeDadosParaJSON>(QString(), T::tpString, u"Y"_s));
    EXPECT_EQ(list.indexOf(QString()), 1);
    EXPECT_EQ(list.indexOf(u"B"_s), -1);
    // The refusal must come before anything is appended: the count below stays at 3, with no line
    // left under the key B.
    EXPECT_THROW(list.add(u"B"_s, nullptr), std::invalid_argument);
    EXPECT_EQ(list.count(), 3);
    // With three lines the valid indexes are 0 to 2, so 3 is the first one past the end. A
    // negative index is refused in the same way, not wrapped or clamped.
    EXPECT_THROW(list.entry(3), std::out_of_range);
    EXPECT_THROW(list.key(-1), std::out_of_range);
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

} // namespace
