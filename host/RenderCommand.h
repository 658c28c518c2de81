#pragma once

#include <QString>

namespace host {

/// The usage lines of `expedicao render`, for a bad command line and --help.
QString renderUsage();

/// `expedicao render --db FILE [options]`: the shipping-check window filled
/// offscreen from the command line and its print action run, so that a
/// scheduled report goes through every check and every line of the window.
///
/// Options: --user NAME (the session's login, default CONFERENTE), --empresa N
/// (the company, default 1), the filters --regiao N, --romaneio N, --pedido N,
/// --agente N, --cliente N, --produto N, --linhas 3,10,7, --caixa TEXT,
/// --op N, --producao D1,D2, --etiqueta D1,D2, --faturamento D1,D2 (dates
/// DD/MM/YYYY), --movimento "D1 HH:MM,D2 HH:MM", --unidade TEXT; the options
/// --sintetico, --quebra linha|pedido, --rastreabilidade, --observacao,
/// --titulo TEXT. A filter option turns its filter on; without any, the
/// window's default (the packing-list filter) stays.
///
/// Outputs: --sql prints the assembled report query and slaughter-lot
/// summary with their bound parameters on standard output (also when the
/// report has no rows); --csv OUT writes the report's rows under a header of
/// the column names as UTF-8 CSV, only when the report has rows; --pdf OUT
/// writes the report as the PDF the printer would get (with a progress line
/// when standard error is a terminal); --print sends it to the default
/// printer.
///
/// The print action's messages and failures go to standard error. Returns
/// the exit code: 0 done, 1 the action stopped (a message or a failure), 2 a
/// bad command line. Makes its own application object from \a argc and
/// \a argv, whose second argument is "render".
int runRenderCommand(int argc, char** argv);

} // namespace host
