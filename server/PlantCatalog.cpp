/*
 * Holds the fixed data from which the plant is generated, as constexpr tables, and hands each out
 * as a read-only span. The tables have static storage, so a span and the string views inside it
 * stay valid for the whole run and the caller frees nothing. A span takes its length from its
 * array, so a new row needs no count changed elsewhere. Rows are tied together by position or by
 * span: Product::line is an index into lineList, and a sales team points at its customer kinds.
 * Only gtin() computes its result; no method keeps state, so the order of calls is free.
 */
#include "server/PlantCatalog.h"

#include "labels/ElementString.h"

namespace server {

namespace {

using Q = PlantCatalog::Quarter;

// One company per region of the country: the first orders by sales region and
// prints the shipped product, the second by sales team and prints the ordered
// product, the third is a small branch that leaves EXIBE_PROD_EXPEDICAO unset.
constexpr PlantCatalog::Company companyList[] = {
    {1, u"Frigorífico Rio Jauru S.A.", u"MT", u"Cáceres", 3271, u"007", u"011", 0.55, u"R", 1,
     u"BR ", u"-", 0x8b1a1a, 0xd9a441},
    {2,
     u"Carnes Serra Dourada Ltda",
     u"GO",
     u"Mozarlândia",
     4108,
     u"015",
     {},
     0.35,
     u"E",
     0,
     {},
     {},
     0x1f4e79,
     0xf2c14e},
    {3,
     u"Frigorífico Campo Verde Ltda",
     u"MS",
     u"Naviraí",
     2904,
     u"021",
     {},
     0.10,
     u"R",
     -1,
     {},
     {},
     0x2e6b30,
     0xe8e1c4},
};

// The weights add up to 93, so they are relative and not percentages: in proportion to the total,
// the first row stands for 16/93, about 17 %. The export row has weight 0, so a draw by weight
// does not reach it and it has to be found by its exports flag. Its city and uf are null views.
constexpr PlantCatalog::Region regionList[] = {
    {u"Grande São Paulo", 16, false, u"São Paulo", u"SP"},
    {u"Interior de São Paulo", 12, false, u"Campinas", u"SP"},
    {u"Rio de Janeiro e Espírito Santo", 9, false, u"Rio de Janeiro", u"RJ"},
    {u"Minas Gerais", 9, false, u"Belo Horizonte", u"MG"},
    {u"Goiás e Distrito Federal", 8, false, u"Goiânia", u"GO"},
    {u"Mato Grosso", 10, false, u"Cuiabá", u"MT"},
    {u"Mato Grosso do Sul", 6, false, u"Campo Grande", u"MS"},
    {u"Paraná e Santa Catarina", 8, false, u"Curitiba", u"PR"},
    {u"Rio Grande do Sul", 4, false, u"Porto Alegre", u"RS"},
    {u"Nordeste", 7, false, u"Recife", u"PE"},
    {u"Norte", 4, false, u"Belém", u"PA"},
    {u"Exportação", 0, true, {}, {}},
};

// The four arrays of kinds stand before teamList because its rows hold spans onto them. They need
// static storage: a constexpr span cannot point at a temporary list.
constexpr QStringView retailKinds[] = {u"Supermercados", u"Supermercado", u"Mercado",
                                       u"Hipermercado", u"Mercearia"};
constexpr QStringView butcherKinds[] = {u"Açougue", u"Casa de Carnes", u"Empório de Carnes",
                                        u"Boutique de Carnes"};
constexpr QStringView foodServiceKinds[] = {u"Churrascaria", u"Restaurante", u"Cozinha Industrial",
                                            u"Hamburgueria"};
constexpr QStringView wholesaleKinds[] = {u"Distribuidora de Carnes", u"Frigorífico",
                                          u"Comercial de Alimentos", u"Atacadista de Carnes"};

// These weights do add up to 100. The rows follow the order of the Team enum, so the position of a
// row equals the value of its team; a row inserted in the middle would end that. The export team
// has an empty span of kinds, so check for that before picking one by index.
constexpr PlantCatalog::SalesTeam teamList[] = {
    {PlantCatalog::Team::Retail, u"Varejo e Supermercados", 35, retailKinds},
    {PlantCatalog::Team::Butchers, u"Açougues e Casas de Carnes", 25, butcherKinds},
    {PlantCatalog::Team::FoodService, u"Food Service", 12, foodServiceKinds},
    {PlantCatalog::Team::Wholesale, u"Atacado e Distribuição", 20, wholesaleKinds},
    {PlantCatalog::Team::Export, u"Mercado Externo", 8, {}},
};

// Product-line codes are digits held as text, not all of the same length
// once sorted by number.
constexpr PlantCatalog::Line lineList[] = {
    {u"001", u"Cortes Traseiros Resfriados", u"TRS"},
    {u"002", u"Cortes Dianteiros Resfriados", u"DIA"},
    {u"003", u"Cortes Congelados", u"CNG"},
    {u"004", u"Carne com Osso", u"CCO"},
    {u"005", u"Miúdos", u"MIU"},
    {u"010", u"Exportação", u"EXP"},
    {u"012", u"Porcionados e Embalados a Vácuo", u"POR"},
};

// Piece types: 1 boxed cut, 2 forequarter, 3 plate, 4 hindquarter, 5 offal.
// A box of a fixed-weight product weighs its standard weight.
constexpr PlantCatalog::Product productList[] = {
    {100101, u"Picanha Bovina Resfriada", 0, 1, u"DES", 18, 24, 12, 18, 60, Q::Hind, 10, false},
    {100102, u"Contrafilé Bovino Resfriado", 0, 1, u"DES", 20, 28, 4, 6, 60, Q::Hind, 9, false},
    {100103, u"Alcatra Bovina Resfriada", 0, 1, u"DES", 20, 28, 3, 5, 60, Q::Hind, 6, false},
    {100104, u"Filé Mignon Bovino Resfriado", 0, 1, u"DES", 18, 25, 8, 12, 60, Q::Hind, 5, false},
    {100105, u"Maminha Bovina Resfriada", 0, 1, u"DES", 18, 24, 16, 22, 60, Q::Hind, 4, false},
    {100106, u"Fraldinha Bovina Resfriada", 0, 1, u"DES", 18, 24, 18, 26, 60, Q::Hind, 4, false},
    {100107, u"Coxão Mole Bovino Resfriado", 0, 1, u"DES", 22, 30, 3, 4, 60, Q::Hind, 6, false},
    {100108, u"Coxão Duro Bovino Resfriado", 0, 1, u"DES", 22, 30, 3, 5, 60, Q::Hind, 4, false},
    {100109, u"Patinho Bovino Resfriado", 0, 1, u"DES", 22, 30, 5, 7, 60, Q::Hind, 5, false},
    {100110, u"Lagarto Bovino Resfriado", 0, 1, u"DES", 20, 28, 8, 12, 60, Q::Hind, 3, false},
    {100111, u"Músculo Traseiro Bovino Resfriado", 0, 1, u"DES", 20, 26, 10, 14, 60, Q::Hind, 3,
     false},
    {100201, u"Acém Bovino Resfriado", 1, 1, u"DES", 22, 30, 3, 5, 60, Q::Fore, 6, false},
    {100202, u"Paleta Bovina Resfriada", 1, 1, u"DES", 22, 30, 3, 5, 60, Q::Fore, 4, false},
    {100203, u"Peito Bovino Resfriado", 1, 1, u"DES", 20, 28, 4, 6, 60, Q::Fore, 3, false},
    {100204, u"Cupim Bovino Resfriado", 1, 1, u"DES", 18, 26, 5, 8, 60, Q::Fore, 3, false},
    {100205, u"Pescoço Bovino Resfriado", 1, 1, u"DES", 20, 28, 4, 6, 60, Q::Fore, 2, false},
    {100206, u"Músculo Dianteiro Bovino Resfriado", 1, 1, u"DES", 20, 26, 10, 14, 60, Q::Fore, 3,
     false},
    {100207, u"Costela Bovina Resfriada", 1, 1, u"DES", 20, 30, 2, 4, 60, Q::Plate, 6, false},
    {100208, u"Fraldão Bovino Resfriado", 1, 1, u"DES", 18, 24, 8, 12, 60, Q::Plate, 2, false},
    {100301, u"Picanha Bovina Congelada", 2, 1, u"DES", 18, 24, 12, 18, 540, Q::Hind, 4, false},
    {100302, u"Contrafilé Bovino Congelado", 2, 1, u"DES", 20, 28, 4, 6, 540, Q::Hind, 4, false},
    {100303, u"Costela Bovina Congelada", 2, 1, u"DES", 20, 30, 2, 4, 540, Q::Plate, 4, false},
    {100304, u"Acém Bovino Congelado", 2, 1, u"DES", 22, 30, 3, 5, 540, Q::Fore, 3, false},
    {100305, u"Carne Bovina Moída Congelada", 2, 1, u"DES", 20, 20, 20, 20, 365, Q::Fore, 4, false},
    {100306, u"Músculo Bovino Congelado", 2, 1, u"DES", 20, 26, 10, 14, 540, Q::Fore, 2, false},
    {100401, u"Traseiro Bovino com Osso", 3, 4, u"CCO", 80, 115, 1, 1, 15, Q::Itself, 5, false},
    {100402, u"Dianteiro Bovino com Osso", 3, 2, u"CCO", 65, 95, 1, 1, 15, Q::Itself, 4, false},
    {100403, u"Ponta de Agulha Bovina com Osso", 3, 3, u"CCO", 25, 40, 1, 1, 15, Q::Itself, 3,
     false},
    {100404, u"Traseiro Pistola Bovino com Osso", 3, 4, u"CCO", 60, 90, 1, 1, 15, Q::Itself, 3,
     false},
    {100405, u"Costela Janela Bovina com Osso", 3, 1, u"CCO", 12, 20, 1, 2, 30, Q::Plate, 2, false},
    {100501, u"Fígado Bovino Congelado", 4, 5, u"MIU", 18, 24, 3, 5, 365, Q::Itself, 3, false},
    {100502, u"Coração Bovino Congelado", 4, 5, u"MIU", 18, 24, 8, 12, 365, Q::Itself, 2, false},
    {100503, u"Língua Bovina Congelada", 4, 5, u"MIU", 18, 22, 12, 16, 365, Q::Itself, 2, false},
    {100504, u"Rabo Bovino Congelado", 4, 5, u"MIU", 18, 24, 14, 20, 365, Q::Itself, 2, false},
    {100505, u"Bucho Bovino Cozido Congelado", 4, 5, u"MIU", 18, 22, 6, 10, 365, Q::Itself, 2,
     false},
    {100506, u"Rim Bovino Congelado", 4, 5, u"MIU", 18, 22, 20, 30, 365, Q::Itself, 1, false},
    {100507, u"Mocotó Bovino Congelado", 4, 5, u"MIU", 18, 24, 8, 12, 365, Q::Itself, 1, false},
    {100601, u"Contrafilé Bovino Congelado Exportação", 5, 1, u"DES", 22, 27, 4, 6, 540, Q::Hind, 4,
     true},
    {100602, u"Alcatra Completa Bovina Congelada Exportação", 5, 1, u"DES", 22, 27, 3, 5, 540,
     Q::Hind, 3, true},
    {100603, u"Acém Bovino Congelado Exportação", 5, 1, u"DES", 25, 27, 3, 5, 540, Q::Fore, 3,
     true},
    {100604, u"Fígado Bovino Congelado Exportação", 5, 5, u"MIU", 20, 25, 3, 5, 540, Q::Itself, 2,
     true},
    {100605, u"Músculo Bovino Congelado Exportação", 5, 1, u"DES", 22, 27, 10, 14, 540, Q::Fore, 2,
     true},
    {100701, u"Bife de Contrafilé Porcionado Resfriado", 6, 1, u"POR", 10, 10, 10, 10, 45, Q::Hind,
     2, false},
    {100702, u"Picanha Porcionada Resfriada a Vácuo", 6, 1, u"POR", 12, 12, 12, 12, 45, Q::Hind, 2,
     false},
    {100703, u"Hambúrguer Bovino Congelado", 6, 1, u"POR", 12, 12, 100, 100, 365, Q::Fore, 2,
     false},
    {100704, u"Carne Bovina em Cubos Congelada", 6, 1, u"POR", 10, 10, 10, 10, 365, Q::Fore, 1,
     false},
};

// Men's names fill the first 28 places and women's the last 12. An insertion shifts the index of
// each name behind it, and with it what a draw by index returns.
constexpr QStringView firstNameList[] = {
    u"José",     u"João",     u"Antônio",   u"Francisco", u"Carlos",   u"Paulo",     u"Pedro",
    u"Lucas",    u"Luiz",     u"Marcos",    u"Gabriel",   u"Rafael",   u"Daniel",    u"Marcelo",
    u"Bruno",    u"Eduardo",  u"Felipe",    u"Raimundo",  u"Rodrigo",  u"Sebastião", u"Valdir",
    u"Edson",    u"Gilmar",   u"Reinaldo",  u"Adilson",   u"Joaquim",  u"Benedito",  u"Wellington",
    u"Maria",    u"Ana",      u"Francisca", u"Antônia",   u"Adriana",  u"Juliana",   u"Márcia",
    u"Fernanda", u"Patrícia", u"Aline",     u"Cleide",    u"Rosângela"};

// One surname holds an apostrophe, as does a municipality below, so SQL text pasted together from
// these values would end its literal early; bind them or double the quote.
constexpr QStringView surnameList[] = {
    u"Silva",   u"Santos",     u"Oliveira", u"Souza",     u"Rodrigues", u"Ferreira", u"Alves",
    u"Pereira", u"Lima",       u"Gomes",    u"Costa",     u"Ribeiro",   u"Martins",  u"Carvalho",
    u"Almeida", u"Lopes",      u"Soares",   u"Fernandes", u"Vieira",    u"Barbosa",  u"Rocha",
    u"Dias",    u"Nascimento", u"Andrade",  u"Moreira",   u"Nunes",     u"Marques",  u"Machado",
    u"Mendes",  u"Freitas",    u"Cardoso",  u"Ramos",     u"Gonçalves", u"Santana",  u"Teixeira",
    u"Araújo",  u"Campos",     u"Moraes",   u"D'Ávila",   u"Conceição"};

// Some entries, such as "do Vale" and "da Família", read as a name only behind a kind of business:
// "Mercado do Vale".
constexpr QStringView customerNameList[] = {
    u"Bom Preço",   u"São Jorge",      u"Santa Luzia",    u"Boi Gordo",
    u"Dois Irmãos", u"Estrela do Sul", u"Pantanal",       u"Ponto Certo",
    u"Bela Vista",  u"Primavera",      u"Sol Nascente",   u"Três Fronteiras",
    u"Vitória",     u"Nova Esperança", u"Santo Antônio",  u"São Francisco",
    u"Real",        u"Imperial",       u"Colonial",       u"do Vale",
    u"Serrano",     u"Cerrado",        u"Boa Vizinhança", u"da Família",
    u"Popular",     u"Paulista",       u"Mineiro",        u"Goiano",
    u"Cuiabano",    u"Capixaba",       u"Fronteira",      u"Ipê Amarelo",
    u"Araguaia",    u"Jatobá",         u"Buriti",         u"Aroeira",
    u"Guarani",     u"Tropical",       u"Central",        u"União"};

// The repeats act as weights: an even draw over the seven entries gives "Ltda" three times in
// seven and each other suffix once. Removing the duplicates would make all five equally likely.
constexpr QStringView suffixList[] = {u"Ltda", u"Ltda", u"Ltda",      u"Eireli",
                                      u"S.A.", u"ME",   u"Ltda - EPP"};

// Importers abroad: their city and country, as the export documents name them.
constexpr PlantCatalog::Importer importerList[] = {
    {u"Oriental Harbour Food Trading Ltd", u"Hong Kong", u"China"},
    {u"Al Waha Meat Import LLC", u"Dubai", u"Emirados Árabes Unidos"},
    {u"Pacific Crown Foods Ltd", u"Auckland", u"Nova Zelândia"},
    {u"Nile Valley Provisions Co.", u"Cairo", u"Egito"},
    {u"Andes Carnes Importadas S.A.", u"Santiago", u"Chile"},
    {u"Baltic Cold Chain Foods OÜ", u"Tallinn", u"Estônia"},
    {u"Golden Delta Frozen Foods Co.", u"Ho Chi Minh", u"Vietnã"},
    {u"Levante Meat Distribution SARL", u"Beirute", u"Líbano"}};

// This list and municipalityList both have 18 entries, but nothing pairs them by index.
constexpr QStringView farmList[] = {
    u"Fazenda Santa Rita",      u"Fazenda Boa Esperança", u"Fazenda São João",
    u"Fazenda Três Marias",     u"Fazenda Água Limpa",    u"Fazenda Barra Mansa",
    u"Fazenda Santa Fé",        u"Fazenda Rio Verde",     u"Fazenda Bom Jardim",
    u"Fazenda Paraíso",         u"Fazenda Ouro Verde",    u"Fazenda São Sebastião",
    u"Fazenda Vale do Sol",     u"Fazenda Recanto",       u"Fazenda Pantaneira",
    u"Fazenda Estância Alegre", u"Sítio Santo Antônio",   u"Fazenda Capim Branco"};

// City and state share one string, the state being the two letters after the slash. The states are
// MT, MS and GO, the same three in which the companies above have their seats.
constexpr QStringView municipalityList[] = {u"Cáceres/MT",
                                            u"Pontes e Lacerda/MT",
                                            u"Barra do Garças/MT",
                                            u"Juína/MT",
                                            u"Mirassol d'Oeste/MT",
                                            u"Araputanga/MT",
                                            u"Porto Esperidião/MT",
                                            u"Vila Bela da Santíssima Trindade/MT",
                                            u"Nova Andradina/MS",
                                            u"Naviraí/MS",
                                            u"Aquidauana/MS",
                                            u"Corumbá/MS",
                                            u"Coxim/MS",
                                            u"Mozarlândia/GO",
                                            u"São Miguel do Araguaia/GO",
                                            u"Nova Crixás/GO",
                                            u"Porangatu/GO",
                                            u"Jussara/GO"};

// Observations as order clerks type them: some with leading blanks, one with
// nothing but blanks, some longer than the 100 characters the report prints.
constexpr QStringView observationList[] = {
    u"Entregar no período da manhã, até as 10h.",
    u"   Cliente exige temperatura máxima de 4 °C no recebimento.",
    u"Paletizar por produto e identificar os paletes com o número do pedido.",
    u"  Agendar a entrega com o setor de recebimento (falar com o Sr. Adão).",
    u"Não aceitar devolução sem a presença do representante.",
    u"Pagamento antecipado confirmado pelo financeiro.",
    u"Entrega em duas etapas: descarregar primeiro os cortes resfriados na câmara 2 e depois os "
    u"congelados na câmara 5; conferir o lacre na chegada e enviar fotos do baú ao comercial "
    u"antes da descarga.",
    u"    ",
    u"Mercadoria para promoção de fim de semana - prioridade de carregamento.",
    u"  Nota fiscal deve acompanhar o boleto; cliente não aceita faturamento parcial nem "
    u"substituição de produto sem autorização prévia por escrito do comprador.",
    u"Cliente retira na portaria da fábrica.",
    u"Caixas com etiqueta bilíngue conforme exigência do importador.",
};

// Neighbouring literals without a comma between them join into one text, so the blank between two
// words has to stand inside one of the pieces. A comma forgotten after a code would join the code
// to its message.
constexpr PlantCatalog::ErrorMessage errorMessageList[] = {
    {u"ORA-00001", u"Registro duplicado: já existe um cadastro com esta chave."},
    {u"ORA-00054", u"Registro em uso por outro usuário. Aguarde alguns instantes e tente "
                   u"novamente."},
    {u"ORA-00942", u"Tabela ou visão inexistente, ou o usuário não tem permissão de acesso a ela. "
                   u"Contate o administrador do sistema."},
    {u"ORA-01017", u"Usuário ou senha inválidos."},
    {u"ORA-01031", u"Privilégios insuficientes para executar esta operação."},
    {u"ORA-01400", u"Campo obrigatório não preenchido."},
    {u"ORA-01722", u"Número inválido: verifique os valores numéricos informados."},
    {u"ORA-01843", u"Mês inválido na data informada."},
    {u"ORA-01861", u"Data em formato diferente do esperado (DD/MM/AAAA)."},
    {u"ORA-02291", u"Registro relacionado não encontrado (chave estrangeira)."},
    {u"ORA-02292", u"O registro não pode ser excluído: existem registros dependentes dele."},
    {u"ORA-12899", u"Valor maior que o tamanho do campo."},
};

} // namespace

// The shares add up to 1 (0.55 + 0.35 + 0.10), so a new company has to take its part from the
// others. Codes start at 1 and indexes at 0: company 2 is at index 1. Absent texts are written {}
// and give a null view; u"" would be empty but not null, and the fields of Company give null a
// meaning of its own.
std::span<const PlantCatalog::Company> PlantCatalog::companies()
{
    return companyList;
}

std::span<const PlantCatalog::Region> PlantCatalog::regions()
{
    return regionList;
}

std::span<const PlantCatalog::SalesTeam> PlantCatalog::teams()
{
    return teamList;
}

// The order of the rows matters, because products refer to a line by index and not by its code.
// The two drift apart at the end: index 4 is code "005", but index 5 is "010" and index 6 is
// "012". Append new lines at the end, or renumber Product::line in each product behind the
// insertion.
std::span<const PlantCatalog::Line> PlantCatalog::lines()
{
    return lineList;
}

// Needs a code from 0 to 999999. Shorter codes are padded with zeros, 42 becoming "000042", but
// rightJustified does not cut longer ones, so seven digits would make the number one digit too
// long.
QString PlantCatalog::gtin(int code)
{
    // Product 100101 gives the twelve digits 789100100101. With the indicator 9 in front that
    // makes thirteen, and the GTIN-14 ends in a check digit: the weights 3 and 1 in turn sum to
    // 77, so it is 3 and the whole is 97891001001013. Fixed-weight products get the indicator 9 as
    // well.
    return labels::ElementString::gtin14(
        QStringLiteral("789100") + QString::number(code).rightJustified(6, u'0'), 9);
}

std::span<const PlantCatalog::Product> PlantCatalog::products()
{
    return productList;
}

std::span<const QStringView> PlantCatalog::firstNames()
{
    return firstNameList;
}

std::span<const QStringView> PlantCatalog::surnames()
{
    return surnameList;
}

std::span<const QStringView> PlantCatalog::customerNames()
{
    return customerNameList;
}

std::span<const QStringView> PlantCatalog::companySuffixes()
{
    return suffixList;
}

// Take name, city and country from the same row. The export region has no city of its own, so the
// destination can only come from here.
std::span<const PlantCatalog::Importer> PlantCatalog::importers()
{
    return importerList;
}

std::span<const QStringView> PlantCatalog::farms()
{
    return farmList;
}

std::span<const QStringView> PlantCatalog::municipalities()
{
    return municipalityList;
}

// The texts come out untrimmed: isEmpty() is false for the entry of four blanks, which is empty
// only after trimming.
std::span<const QStringView> PlantCatalog::orderObservations()
{
    return observationList;
}

// The codes are text with five padded digits, so a lookup by number has to build the same form: 1
// is "ORA-00001". They are unique and in ascending order.
std::span<const PlantCatalog::ErrorMessage> PlantCatalog::errorMessages()
{
    return errorMessageList;
}

} // namespace server
