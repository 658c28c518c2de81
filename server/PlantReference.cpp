#include "server/PlantReference.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "server/PlantCatalog.h"
#include "server/PlantLogo.h"
#include "server/PlantModel.h"
#include "server/PlantRandom.h"
#include "server/PlantTable.h"
#include "server/ServerSchema.h"

#include <algorithm>

namespace server {

using namespace Qt::StringLiterals;

namespace {

const QString conferente = u"CONFERENTE"_s;
const QString regional = u"REGIONAL"_s;
const QString visitante = u"VISITANTE"_s;
const QString role = u"ZETRA_USER"_s;

// The regional login's regions (Grande São Paulo, Mato Grosso) and teams
// (retail, butchers), by key.
constexpr qint64 regionalRegions[] = {1, 6};
constexpr qint64 regionalTeams[] = {1, 2};

// First keys: of the logins' employee rows, the drivers, agents, customers.
constexpr qint64 firstEmployee = 1001;
constexpr qint64 firstDriver = 1101;
constexpr qint64 firstAgent = 501;
constexpr qint64 firstCustomer = 10001;

// The bone-in quarter, by product code, that a cut is traced back to; 0 for
// a quarter or an offal, which stand for themselves.
int quarterCode(PlantCatalog::Quarter q)
{
    switch (q) {
    case PlantCatalog::Quarter::Hind:
        return 100401; // Traseiro Bovino com Osso
    case PlantCatalog::Quarter::Fore:
        return 100402; // Dianteiro Bovino com Osso
    case PlantCatalog::Quarter::Plate:
        return 100403; // Ponta de Agulha Bovina com Osso
    default:
        return 0;
    }
}

std::vector<double> runningTotals(const std::vector<double>& weights)
{
    std::vector<double> totals;
    double sum = 0;
    for (double w : weights)
        totals.push_back(sum += w);
    return totals;
}

QString initials(QStringView companyName)
{
    // The second and third words: "Frigorífico Rio Jauru S.A." gives RJ.
    const auto words = companyName.split(u' ', Qt::SkipEmptyParts);
    QString result;
    for (qsizetype i = 1; i < words.size() && result.size() < 2; ++i)
        result += words[i].front();
    return result;
}

// Whether a clerk short of \a a may ship \a b: same line, same market, both
// chilled or both frozen.
bool interchangeable(const PlantCatalog::Product& a, const PlantCatalog::Product& b)
{
    return a.line == b.line && a.exportOnly == b.exportOnly &&
           (a.shelfLifeDays <= 60) == (b.shelfLifeDays <= 60);
}

db::Value nullable(QStringView text)
{
    return text.isNull() ? db::Value() : db::Value(text.toString());
}

} // namespace

PlantReference::PlantReference(db::Connection& connection, PlantRandom& random, qint64 boxes)
    : connection_(connection), random_(random), boxes_(boxes)
{
}

PlantReference::~PlantReference() = default;

PlantTable& PlantReference::table(const QString& name, const QStringList& columns)
{
    tables_.push_back(std::make_unique<PlantTable>(connection_, name, columns));
    return *tables_.back();
}

void PlantReference::write(const QString& rolePassword, PlantModel& model)
{
    if (rolePassword.isEmpty())
        throw db::Error(u"The role password of the embedded server is not configured"_s);
    writeCompanies(model);
    writeErrorMessages();
    writeSalesOrganisation(model);
    writeLogins(rolePassword);
    writeDrivers(model);
    writeCustomers(model, writeAgents());
    writeProducts(model);
    writeShelves(model);
}

PlantGenerator::TableRows PlantReference::rows() const
{
    PlantGenerator::TableRows rows;
    for (const auto& t : tables_) {
        const auto same = [&](const auto& r) { return r.first == t->name(); };
        const auto it = std::find_if(rows.begin(), rows.end(), same);
        if (it == rows.end())
            rows.emplace_back(t->name(), t->rows());
        else
            it->second += t->rows();
    }
    rows.emplace_back(u"ZETRA.ROLE_GRANT"_s, roleGrants_);
    rows.emplace_back(u"ZETRA.ROLE_VERIFIER"_s, 1);
    return rows;
}

void PlantReference::writeCompanies(PlantModel& model)
{
    PlantTable& empresa =
        table(u"ZETRA_FIS.EMPRESA"_s, {u"CODIGO_EMPRESA"_s, u"RAZAO_SOCIAL"_s, u"UF"_s, u"CIDADE"_s,
                                       u"LOGOTIPO"_s, u"SIF"_s});
    PlantTable& parametros =
        table(u"ZETRA_VEN.PARAMETROS"_s,
              {u"CODIGO_EMPRESA"_s, u"FILTRO_DIGITACAO_PEDIDO"_s, u"EXIBE_PROD_EXPEDICAO"_s});
    PlantTable& rastreabilidade = table(u"ZETRA_PCP.PARAMETROS_RASTREABILIDADE"_s,
                                        {u"CODIGO_EMPRESA"_s, u"PREFIXO"_s, u"SEPARADOR"_s});
    std::vector<double> shares;
    for (const PlantCatalog::Company& c : PlantCatalog::companies()) {
        const QByteArray logo = PlantLogo::bmp(initials(c.name), c.sif, c.colour, c.accent);
        empresa.insert(
            {c.code, c.name.toString(), c.uf.toString(), c.city.toString(), logo, c.sif});
        if (!c.orderEntryFilter.isNull())
            parametros.insert(
                {c.code, c.orderEntryFilter.toString(),
                 c.showShippedProduct < 0 ? db::Value() : db::Value(c.showShippedProduct)});
        if (!c.tracePrefix.isNull())
            rastreabilidade.insert({c.code, c.tracePrefix.toString(), nullable(c.traceSeparator)});
        model.companies.push_back(
            {c.code, c.sif, c.mainPlant.toString(), nullable(c.secondPlant).toString()});
        shares.push_back(c.share);
    }
    model.companyTotals = runningTotals(shares);
}

void PlantReference::writeErrorMessages()
{
    PlantTable& mensagem = table(u"ZETRA.MENSAGEM_ERRO"_s, {u"CODIGO_ERRO"_s, u"MENSAGEM"_s});
    for (const PlantCatalog::ErrorMessage& m : PlantCatalog::errorMessages())
        mensagem.insert({m.code.toString(), m.text.toString()});
}

void PlantReference::writeSalesOrganisation(PlantModel& model)
{
    PlantTable& regiao =
        table(u"ZETRA_FIN.REGIAO_VENDA"_s, {u"SEQUENCIAL_REGIAO_VENDA"_s, u"NOME"_s});
    qint64 id = 0;
    for (const PlantCatalog::Region& r : PlantCatalog::regions()) {
        regiao.insert({++id, r.name.toString()});
        model.regionIds.push_back(id);
    }
    PlantTable& equipe = table(u"ZETRA_VEN.EQUIPE_VENDA"_s, {u"ID_EQUIPE_VENDA"_s, u"DESCRICAO"_s});
    id = 0;
    for (const PlantCatalog::SalesTeam& t : PlantCatalog::teams())
        equipe.insert({++id, u"Equipe "_s + t.name.toString()});
}

void PlantReference::writeLogins(const QString& rolePassword)
{
    PlantTable& funcionario =
        table(u"ZETRA_RH.FUNCIONARIO"_s,
              {u"CODIGO_FUNCIONARIO"_s, u"NOME"_s, u"USERNAME"_s, u"VISUALIZAR_REGIOES"_s});
    funcionario.insert({firstEmployee, u"Marcos Antônio Pereira"_s, conferente, 1});
    funcionario.insert({firstEmployee + 1, u"Juliana Ribeiro Costa"_s, regional, 0});
    PlantTable& regioes =
        table(u"ZETRA_FIN.REGIAO_USUARIO"_s, {u"SEQUENCIAL_REGIAO_VENDA"_s, u"USUARIO"_s});
    for (qint64 r : regionalRegions)
        regioes.insert({r, regional});
    PlantTable& equipes =
        table(u"ZETRA_VEN.EQUIPE_VENDA_USUARIO"_s, {u"ID_EQUIPE_VENDA"_s, u"USERNAME"_s});
    for (qint64 t = 1; t <= qint64(PlantCatalog::teams().size()); ++t)
        equipes.insert({t, conferente});
    for (qint64 t : regionalTeams)
        equipes.insert({t, regional});
    PlantTable& empresas = table(u"ZETRA.USUARIO_EMPRESA"_s, {u"USUARIO"_s, u"CODIGO_EMPRESA"_s});
    for (const PlantCatalog::Company& c : PlantCatalog::companies())
        empresas.insert({conferente, c.code});
    empresas.insert({regional, 1}), empresas.insert({regional, 2});
    empresas.insert({visitante, 1});
    for (const QString& login : {conferente, regional, visitante}) {
        ServerSchema::grantRole(connection_, login, role, rolePassword);
        ++roleGrants_;
    }
}

QString PlantReference::personName()
{
    const auto first = PlantCatalog::firstNames();
    const auto last = PlantCatalog::surnames();
    const QStringView a = last[std::size_t(random_.below(qint64(last.size())))];
    QStringView b = a;
    while (b == a)
        b = last[std::size_t(random_.below(qint64(last.size())))];
    return first[std::size_t(random_.below(qint64(first.size())))].toString() + u' ' +
           a.toString() + u' ' + b.toString();
}

void PlantReference::writeDrivers(PlantModel& model)
{
    PlantTable& funcionario =
        table(u"ZETRA_RH.FUNCIONARIO"_s,
              {u"CODIGO_FUNCIONARIO"_s, u"NOME"_s, u"USERNAME"_s, u"VISUALIZAR_REGIOES"_s});
    const qint64 drivers = std::clamp<qint64>(boxes_ / 15000, 6, 80);
    for (qint64 i = 0; i < drivers; ++i) {
        funcionario.insert({firstDriver + i, personName(), {}, {}});
        model.drivers.push_back(firstDriver + i);
    }
}

std::vector<std::vector<qint64>> PlantReference::writeAgents()
{
    PlantTable& representante =
        table(u"ZETRA_FIN.REPRESENTANTE"_s, {u"CODIGO_REPRESENTANTE"_s, u"RAZAO_SOCIAL"_s});
    const auto teams = PlantCatalog::teams();
    std::vector<double> weights;
    for (const PlantCatalog::SalesTeam& t : teams)
        weights.push_back(t.weight);
    const std::vector<double> totals = runningTotals(weights);
    const qint64 count = std::clamp<qint64>(boxes_ / 10000, qint64(teams.size()), 80);
    std::vector<std::vector<qint64>> byTeam(teams.size());
    for (qint64 i = 0; i < count; ++i) {
        // Every team has an agent before the rest are drawn by weight.
        const std::size_t team =
            i < qint64(teams.size()) ? std::size_t(i) : random_.weighted(totals);
        const QString person = personName();
        const QString name = random_.chance(0.5)
                                 ? person
                                 : person.section(u' ', -1) + u" Representações Comerciais Ltda"_s;
        representante.insert({firstAgent + i, name});
        byTeam[team].push_back(firstAgent + i);
    }
    return byTeam;
}

QString PlantReference::customerName(std::size_t team)
{
    const PlantCatalog::SalesTeam& sales = PlantCatalog::teams()[team];
    const auto names = PlantCatalog::customerNames();
    const auto suffixes = PlantCatalog::companySuffixes();
    for (int attempt = 0;; ++attempt) {
        const QStringView kind =
            sales.customerKinds[std::size_t(random_.below(qint64(sales.customerKinds.size())))];
        QString name = kind.toString() + u' ' +
                       names[std::size_t(random_.below(qint64(names.size())))].toString() + u' ' +
                       suffixes[std::size_t(random_.below(qint64(suffixes.size())))].toString();
        // A chain with a name already taken registers its branches.
        if (attempt >= 8)
            name += u" - Filial "_s + QString::number(attempt - 6);
        if (!customerNamesUsed_.contains(name)) {
            customerNamesUsed_.insert(name);
            return name;
        }
    }
}

void PlantReference::writeCustomers(PlantModel& model,
                                    const std::vector<std::vector<qint64>>& agentsByTeam)
{
    PlantTable& cliente = table(u"ZETRA_FIN.CLIENTE"_s, {u"CODIGO_CLIENTE"_s, u"RAZAO_SOCIAL"_s,
                                                         u"CIDADE"_s, u"UF"_s, u"PAIS"_s});
    const auto teams = PlantCatalog::teams();
    const auto regions = PlantCatalog::regions();
    std::vector<double> teamWeights, regionWeights, sizes;
    for (const PlantCatalog::SalesTeam& t : teams)
        teamWeights.push_back(t.weight);
    for (const PlantCatalog::Region& r : regions)
        regionWeights.push_back(r.weight);
    const std::vector<double> teamTotals = runningTotals(teamWeights);
    const std::vector<double> regionTotals = runningTotals(regionWeights);
    const std::size_t exportRegion = regions.size() - 1;
    const qint64 count = std::clamp<qint64>(boxes_ / 800, 12, 1500);
    for (qint64 i = 0; i < count; ++i) {
        std::size_t team = random_.weighted(teamTotals);
        bool exports = teams[team].team == PlantCatalog::Team::Export;
        if (exports && importersUsed_ == PlantCatalog::importers().size())
            team = 0, exports = false;
        const PlantCatalog::Importer* importer =
            exports ? &PlantCatalog::importers()[importersUsed_++] : nullptr;
        const QString name = importer ? importer->name.toString() : customerName(team);
        const qint64 code = firstCustomer + i;
        const std::size_t region = exports ? exportRegion : random_.weighted(regionTotals);
        // A customer sits in its region's main city; an importer in its own
        // city abroad, with its country and no state of ours.
        const auto place = [](QStringView v) { return v.isEmpty() ? db::Value() : db::Value(v.toString()); };
        if (importer)
            cliente.insert(
                {code, name, place(importer->city), db::Value(), place(importer->country)});
        else
            cliente.insert(
                {code, name, place(regions[region].city), place(regions[region].uf), db::Value()});
        model.customers.push_back({code, region, random_.pick(agentsByTeam[team]), qint64(team + 1),
                                   exports});
        // A few large chains take most of the volume.
        const double u = random_.real(0, 1);
        sizes.push_back(1 + 30 * u * u * u * u);
    }
    model.customerTotals = runningTotals(sizes);
    indexCustomersByRegion(model);
}

void PlantReference::indexCustomersByRegion(PlantModel& model)
{
    const std::size_t regions = model.regionIds.size();
    model.regionCustomers.assign(regions, {});
    std::vector<std::vector<double>> weights(regions);
    for (std::size_t i = 0; i < model.customers.size(); ++i) {
        const std::size_t r = model.customers[i].region;
        const double before = i == 0 ? 0 : model.customerTotals[i - 1];
        model.regionCustomers[r].push_back(i);
        weights[r].push_back(model.customerTotals[i] - before);
    }
    for (const auto& w : weights)
        model.regionCustomerTotals.push_back(runningTotals(w));
}

void PlantReference::writeLines()
{
    PlantTable& linha = table(u"ZETRA_VEN.LINHA"_s, {u"SEQUENCIAL_LINHA"_s, u"CODIGO_LINHA"_s,
                                                     u"DESCRICAO"_s, u"SIGLA"_s});
    qint64 seq = 0;
    for (const PlantCatalog::Line& l : PlantCatalog::lines())
        linha.insert({++seq, l.code.toString(), l.description.toString(), l.acronym.toString()});
}

void PlantReference::writeProducts(PlantModel& model)
{
    writeLines();
    PlantTable& produto = table(u"ZETRA_VEN.PRODUTO"_s,
                                {u"SEQUENCIAL_PRODUTO"_s, u"CODIGO_PRODUTO"_s, u"DESCRICAO"_s,
                                 u"TIPO_PECA"_s, u"TIPO_CLASSIFICACAO"_s, u"SEQUENCIAL_LINHA"_s});
    PlantTable& gtin =
        table(u"ZETRA_VEN.PRODUTO_GTIN"_s, {u"SEQUENCIAL_PRODUTO"_s, u"GTIN"_s});
    const auto catalogue = PlantCatalog::products();
    std::vector<double> domestic, exported;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const PlantCatalog::Product& p = catalogue[i];
        produto.insert({qint64(i + 1), p.code, p.description.toString(), p.pieceType,
                        p.classification.toString(), qint64(p.line + 1)});
        gtin.insert({qint64(i + 1), PlantCatalog::gtin(p.code)});
        model.products.push_back({qint64(i + 1), &p, qint64(i + 1), {}});
        domestic.push_back(p.exportOnly ? 0 : p.popularity);
        exported.push_back(p.exportOnly ? p.popularity : 0);
    }
    model.domesticProductTotals = runningTotals(domestic);
    model.exportProductTotals = runningTotals(exported);
    linkProducts(model);
}

void PlantReference::linkProducts(PlantModel& model)
{
    const auto seqOf = [&](int code) {
        for (const PlantModel::Product& p : model.products)
            if (p.kind->code == code)
                return p.seq;
        throw db::Error(u"product %1 missing from the catalogue"_s.arg(code));
    };
    for (PlantModel::Product& p : model.products) {
        // Cuts point at the bone-in quarter they come from; quarters at themselves.
        const int quarter = quarterCode(p.kind->quarter);
        p.quarterSeq = quarter ? seqOf(quarter) : p.seq;
        for (std::size_t j = 0; j < model.products.size(); ++j)
            if (model.products[j].seq != p.seq && interchangeable(*p.kind, *model.products[j].kind))
                p.substitutes.push_back(j);
    }
}

void PlantReference::writeShelves(PlantModel& model)
{
    PlantTable& prateleira = table(u"ZETRA_PCP.PRATELEIRA"_s,
                                   {u"ID_PRATELEIRA"_s, u"CORREDOR"_s, u"NUMERO_PRATELEIRA"_s});
    PlantTable& item =
        table(u"ZETRA_PCP.ITEM_PRATELEIRA"_s,
              {u"ID_ITEM_PRATELEIRA"_s, u"ID_PRATELEIRA"_s, u"NIVEL"_s, u"POSICAO"_s});
    // Corridors A to F of the shipping cold store, eight shelves each, four
    // levels of three pallet positions.
    qint64 shelf = 0, slot = 0;
    for (char16_t corridor = u'A'; corridor <= u'F'; ++corridor) {
        for (int number = 1; number <= 8; ++number) {
            prateleira.insert({++shelf, QString(QChar(corridor)), number});
            for (int level = 1; level <= 4; ++level)
                for (int position = 1; position <= 3; ++position) {
                    item.insert({++slot, shelf, level, position});
                    model.shelfSlots.push_back(slot);
                }
        }
    }
}

} // namespace server
