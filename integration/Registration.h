#pragma once

#include "integration/integration_export.h"

#include <QStringList>

namespace integration {

class BoletoFieldMaps;

/// Called when the module loads. Registers the outside services' interfaces
/// and types with InvokableRegistry::instance() and
/// RemotableTypeRegistry::instance(), unit by unit in their start-up order,
/// then builds the boleto field maps. Once per load: a second call before
/// unregisterAll() registers nothing. A refused entry does not stop the
/// others; the result gives the reason for each, empty when every entry was
/// taken, and each is also logged as a warning (category
/// "expedicao.integration").
INTEGRATION_EXPORT QStringList registerAll();

/// Called when the module unloads. Removes every entry registerAll() made and
/// frees the boleto field maps; a call with nothing registered does nothing.
INTEGRATION_EXPORT void unregisterAll();

/// The boleto field maps while the module is loaded, nullptr otherwise. They
/// belong to the module; the pointer dies with unregisterAll().
INTEGRATION_EXPORT const BoletoFieldMaps* boletoFieldMaps();

} // namespace integration
