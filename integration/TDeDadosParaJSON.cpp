#include "integration/TDeDadosParaJSON.h"

namespace integration {

struct TDeDadosParaJSON::Private
{
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

TDeDadosParaJSON::TDeDadosParaJSON(const QString& ANomeColunaDataSet,
                                   TJSONTipoCampo ATipoDoCampoJSon, const QString& ANomeColunaAPI)
    : d(std::make_unique<Private>(Private{ANomeColunaDataSet, ANomeColunaAPI, ATipoDoCampoJSon}))
{
}

TDeDadosParaJSON::~TDeDadosParaJSON() = default;

QString TDeDadosParaJSON::nomeColunaDataSet() const
{
    return d->FNomeColunaDataSet;
}

void TDeDadosParaJSON::setNomeColunaDataSet(const QString& value)
{
    d->FNomeColunaDataSet = value;
}

TJSONTipoCampo TDeDadosParaJSON::tipoDoCampoJSON() const
{
    return d->FTipoDoCampoJSON;
}

void TDeDadosParaJSON::setTipoDoCampoJSON(TJSONTipoCampo value)
{
    d->FTipoDoCampoJSON = value;
}

QString TDeDadosParaJSON::nomeColunaAPI() const
{
    return d->FNomeColunaAPI;
}

void TDeDadosParaJSON::setNomeColunaAPI(const QString& value)
{
    d->FNomeColunaAPI = value;
}

} // namespace integration
