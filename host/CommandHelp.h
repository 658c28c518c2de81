#pragma once

#include <QString>

class QCommandLineParser;

namespace host {

/// The text `expedicao COMMAND --help` prints: \a usage, the command's own
/// usage line, in place of the generic one, then the options and arguments
/// \a parser knows with their descriptions and defaults.
QString commandHelp(const QString& usage, const QCommandLineParser& parser);

} // namespace host
