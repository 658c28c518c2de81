#pragma once

#include "engine/Band.h"
#include "engine/DisplayFormat.h"
#include "engine/DocumentInfo.h"
#include "engine/Group.h"
#include "engine/PageSetup.h"
#include "engine/engine_export.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class DataSource;
class Document;

/// A banded report template and what it needs to run: page set-up, bands,
/// nested groups, the data pipeline it reads and print-time handlers.
/// Sub-reports are reports owned by their item. generate() lays it out into
/// a Document; where the pages go (screen, printer, PDF file) is the
/// caller's choice, made on the Document: the engine never calls back to
/// show a window or a dialog.
///
/// Templates are data files (see load()); the code that owns the report finds
/// items, bands and groups by name and changes them before and during a run.
class ENGINE_EXPORT Report
{
public:
    /// Called after every finished page with the number of pages so far;
    /// returning false cancels the run.
    using Progress = std::function<bool(int pages)>;
    /// Called after every finished page with the document as laid out so
    /// far: its finished pages can be read and painted at once (a page that
    /// shows the page count shows the count so far). Returning false cancels
    /// the run. The document is the one generate() returns.
    using PagesSoFar = std::function<bool(const Document& document)>;
    /// Called as a report is written: \a laidOut pages laid out so far, \a
    /// written of them drawn into the file, \a total 0 until the last page
    /// is laid out. Returning false cancels.
    using OutputProgress = std::function<bool(int laidOut, int written, int total)>;

    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    /// Reads a template from \a path (a file or a ":/" resource). Throws
    /// engine::Error naming the file and the element that is wrong.
    ///
    /// The file is a JSON object; every length is a whole number of
    /// thousandths of a millimetre, every key is checked:
    /// - "name", "dataPipeline", "font" {"family", "size", "bold", "italic",
    ///   "underline"} (the default of every item), "page" {"paper", "width",
    ///   "height", "marginLeft", "marginTop", "marginRight", "marginBottom",
    ///   "documentName"};
    /// - bands "title", "pageHeader", "detail", "summary", "pageFooter", each
    ///   {"name", "height", "canGrow", "visible", "keepWithNext",
    ///   "keepWithPrevious", "items": [...]} (see Band); the page
    ///   header of a sub-report heads its rows, after its title, and prints
    ///   again on every page its rows continue on;
    /// - "groups": [{"name", "breakField", "reprintHeader",
    ///   "headerForOrphanedFooter", "continuedItem", "header": band,
    ///   "footer": band}], outermost first;
    /// - items {"type", "name", "left", "top", "width", "height", "visible",
    ///   "font", "color", "align" (left, right, center), "fit" (number, text,
    ///   auto: see Item::Fit)} with, by type: label
    ///   "text"; dbText "field", "format"; sum "field", "format", "resetGroup";
    ///   memo "text"; dbMemo "field"; line "weight" (points), "vertical";
    ///   image "stretch", "keepAspectRatio", "center"; region "items" (placed
    ///   in the band's coordinates); systemVariable "variable" (printDateTime,
    ///   printDate, printTime, pageNumber, pageCount, pageNofM) and "text" as
    ///   pattern ("Página {page} de {pages}"); subReport "report" (a nested
    ///   template). Any item may name "shiftRelativeTo", an item beside it.
    static std::unique_ptr<Report> load(const QString& path);
    /// Reads a template from JSON text; \a origin names it in error messages.
    static std::unique_ptr<Report> fromJson(const QByteArray& json, const QString& origin = {});

    QString name() const;
    void setName(const QString& name);
    PageSetup& page();
    const PageSetup& page() const;
    /// The pipeline this report reads its rows from (empty: no detail rows).
    QString dataPipeline() const;
    void setDataPipeline(const QString& pipeline);
    /// The default font of items that name none.
    QFont defaultFont() const;
    void setDefaultFont(const QFont& font);

    /// The title, page header, detail, summary or page footer band; nullptr
    /// when the report has none. Group bands belong to their group.
    Band* band(Band::Kind kind) const;
    /// Installs \a band in the place of its kind (not a group band).
    Band* setBand(std::unique_ptr<Band> band);
    /// Groups, outermost first.
    const std::vector<std::unique_ptr<Group>>& groups() const;
    Group* addGroup(std::unique_ptr<Group> group);

    /// Lookup by name in this report (its bands, groups and regions, not inside
    /// sub-reports); nullptr when absent.
    Band* findBand(const QString& name) const;
    Group* findGroup(const QString& name) const;
    Item* findItem(const QString& name) const;
    /// The report printed by the sub-report item \a itemName, or nullptr.
    Report* subReport(const QString& itemName) const;

    /// Rows for \a pipeline: this report's or a sub-report's. The source must
    /// outlive every run; the report does not own it.
    void setDataSource(const QString& pipeline, DataSource* source);
    DataSource* dataSource(const QString& pipeline) const;

    /// Runs once at the start of each generation, before anything is laid out.
    void setBeforePrint(std::function<void()> handler);
    const std::function<void()>& beforePrint() const;

    /// How values print: the locale of the numbers and the date patterns.
    /// The report's own locale, never the machine's: the owner sets the one
    /// its readers use (Brazilian Portuguese until told otherwise).
    void setDisplayFormat(const DisplayFormat& format);
    const DisplayFormat& displayFormat() const;

    /// Title, author and creator of the documents the report generates.
    void setDocumentInfo(const DocumentInfo& info);
    const DocumentInfo& documentInfo() const;

    /// Lays the report out over its data into a document of pages. Returns
    /// nullptr when \a progress cancels. Exceptions of handlers and data
    /// sources go through; so does engine::Error for a pipeline without source.
    std::unique_ptr<Document> generate(const Progress& progress = {});
    /// As generate(), showing each finished page to \a pages as it comes, so
    /// that a preview shows the first pages of a long report while the rest
    /// is laid out.
    std::unique_ptr<Document> generate(const PagesSoFar& pages);

    /// Lays the report out and writes it to the PDF file \a fileName as
    /// Document::writePdf() does, each page drawn into the file on a second
    /// thread while the next ones are laid out; the pages in between are
    /// few, so memory stays flat. Page counters that show the page count are
    /// drawn once it is known and laid over their pages. The file appears
    /// complete or not at all: false when \a progress cancelled, and \a
    /// fileName is then as it was. Throws as generate() does, and
    /// engine::Error when the file cannot be written.
    bool writePdf(const QString& fileName, const OutputProgress& progress = {});

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace engine
