#pragma once

#include "integration/integration_export.h"

#include <memory>

namespace integration {

class FieldMapList;

/// How the ERP's data for a boleto maps onto the JSON fields of the boleto
/// API, in five lists built together: the boleto's own fields (keyed by the
/// dataset column that feeds each), the print type, and the beneficiary's,
/// account's and agreement's fields (keyed by the API field's name, with the
/// entry's column and API name left empty).
class INTEGRATION_EXPORT BoletoFieldMaps
{
public:
    /// Builds the five lists in the order above.
    BoletoFieldMaps();
    ~BoletoFieldMaps();
    BoletoFieldMaps(const BoletoFieldMaps&) = delete;
    BoletoFieldMaps& operator=(const BoletoFieldMaps&) = delete;

    const FieldMapList& boletoFields() const;
    const FieldMapList& printType() const;
    const FieldMapList& beneficiaryFields() const;
    const FieldMapList& accountFields() const;
    const FieldMapList& agreementFields() const;

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace integration
