#include "host/CommandHelp.h"

#include <QCommandLineParser>

namespace host {

QString commandHelp(const QString& usage, const QCommandLineParser& parser)
{
    // The parser's first line names the program only, not the command.
    const QString text = parser.helpText();
    return usage + text.mid(text.indexOf(u'\n'));
}

} // namespace host
