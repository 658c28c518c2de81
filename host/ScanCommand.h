#pragma once

#include <QString>

namespace host {

/// `expedicao scan`: checks a packing list's boxes against scans read one
/// per line, storing each; prints each result and the totals. Exit code 0
/// every box matched, 3 discrepancies, 1 refused or failed, 2 a bad command
/// line.
int runScanCommand(int argc, char** argv);
QString scanUsage();

/// `expedicao labels`: prints a packing list's box labels to a PDF file.
/// Exit code 0 written, 1 refused or failed, 2 a bad command line.
int runLabelsCommand(int argc, char** argv);
QString labelsUsage();

} // namespace host
