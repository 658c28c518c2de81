#pragma once

// The exact-output floor of the end-to-end benchmark: the page items a report
// produced (texts with their fonts and colours, rules, the logo), recorded
// once to a file, then drawn again straight with QPdfWriter and QPainter, with
// no query and no engine. What is left is what the PDF device itself costs
// for this very output on this machine.

#include <QString>

namespace engine {
class Document;
}

namespace pagerecording {

/// Writes every page item of \a document to \a path, page by page (the
/// recording is read back page by page too, so neither side holds it whole).
/// Returns false when the file cannot be written.
bool record(const engine::Document& document, const QString& path);

/// Draws the pages recorded in \a recording into the PDF file \a pdf, as the
/// engine draws them: the same fonts, pens, boxes and flags, at 1,200 dots per
/// inch. Returns the number of pages, -1 when a file fails.
int replay(const QString& recording, const QString& pdf);

} // namespace pagerecording
