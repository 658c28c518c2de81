#pragma once

#include "lookup/lookup_export.h"

class QWidget;

namespace lookup {

/// Creates the module-wide lookups F_PesquisaGlobal, F_PesquisaGlobal2,
/// F_PesquisaGlobal5 and F_PesquisaGlobal5Report, in that order, owned by
/// \a owner and not shown; one that exists already is kept.
LOOKUP_EXPORT void createLookupDialogs(QWidget* owner);

/// Frees the module-wide lookups in the order they were created, clearing
/// each reference before its dialog goes, and drops their translations;
/// twice is harmless.
LOOKUP_EXPORT void releaseLookupDialogs();

} // namespace lookup
