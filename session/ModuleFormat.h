#pragma once

#include "session/session_export.h"

#include <QString>

namespace session {

/// The module's own short-date pattern ("dd/mm/yyyy" once loaded), used by
/// its conversions of dates to and from text; the host's is not touched.
SESSION_EXPORT QString shortDateFormat();
SESSION_EXPORT void setShortDateFormat(const QString& pattern);

} // namespace session
