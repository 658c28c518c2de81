#pragma once

#include "integration/TJSONTipoCampo.h"
#include "integration/integration_export.h"

#include <QString>

#include <memory>

namespace integration {

/// One line of a boleto field map: which column of the ERP's dataset feeds
/// which JSON field of the boleto API, and as which JSON type.
class INTEGRATION_EXPORT TDeDadosParaJSON
{
public:
    /// \a ANomeColunaDataSet is empty when no dataset column supplies the value.
    TDeDadosParaJSON(const QString& ANomeColunaDataSet, TJSONTipoCampo ATipoDoCampoJSon,
                     const QString& ANomeColunaAPI);
    ~TDeDadosParaJSON();
    TDeDadosParaJSON(const TDeDadosParaJSON&) = delete;
    TDeDadosParaJSON& operator=(const TDeDadosParaJSON&) = delete;

    QString nomeColunaDataSet() const;
    void setNomeColunaDataSet(const QString& value);
    TJSONTipoCampo tipoDoCampoJSON() const;
    void setTipoDoCampoJSON(TJSONTipoCampo value);
    QString nomeColunaAPI() const;
    void setNomeColunaAPI(const QString& value);

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace integration
