/*
 * Keeps what a report is made of and hands it to the classes that produce output. Bands are stored
 * by kind, groups in the order they were added and data sources by pipeline name, all in Private;
 * the find methods search them by name. TemplateLoader builds a report from JSON, while generate()
 * and writePdf() pass the report itself to a Layout or a PdfPipeline that lives only for the call.
 */
#include "engine/Report.h"

#include "engine/DataSource.h"
#include "engine/Document.h"
#include "engine/Error.h"
#include "engine/Layout_p.h"
#include "engine/PdfPipeline_p.h"
#include "engine/TemplateLoader_p.h"

#include <QFile>

#include <map>

using namespace Qt::StringLiterals;

namespace engine {

struct Report::Private
{
    QString name;
    PageSetup page;
    QString pipeline;
    QFont defaultFont{u"Arial"_s, 8};
    // One band per kind; the order of the kinds is also the order of the searches by name.
    std::map<Band::Kind, std::unique_ptr<Band>> bands;
    std::vector<std::unique_ptr<Group>> groups;
    // Not owned: a source must stay alive as long as the report may use it.
    std::map<QString, DataSource*> sources;
    std::function<void()> beforePrint;
    DisplayFormat format;
    DocumentInfo info;
};

Report::Report() : d(std::make_unique<Private>()) {}

Report::~Report() = default;

std::unique_ptr<Report> Report::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(u"Cannot read report template %1: %2"_s.arg(path, file.errorString()));
    return fromJson(file.readAll(), path);
}

std::unique_ptr<Report> Report::fromJson(const QByteArray& json, const QString& origin)
{
    return TemplateLoader(origin).load(json);
}

QString Report::name() const
{
    return d->name;
}
void Report::setName(const QString& name)
{
    d->name = name;
}
PageSetup& Report::page()
{
    return d->page;
}
const PageSetup& Report::page() const
{
    return d->page;
}
QString Report::dataPipeline() const
{
    return d->pipeline;
}
void Report::setDataPipeline(const QString& pipeline)
{
    d->pipeline = pipeline;
}
QFont Report::defaultFont() const
{
    return d->defaultFont;
}
void Report::setDefaultFont(const QFont& font)
{
    d->defaultFont = font;
}

Band* Report::band(Band::Kind kind) const
{
    const auto it = d->bands.find(kind);
    return it == d->bands.end() ? nullptr : it->second.get();
}

// Takes the band over and destroys the former one of its kind, so pointers to that one or its
// items go stale. The band must not be null.
Band* Report::setBand(std::unique_ptr<Band> band)
{
    if (band->kind == Band::Kind::GroupHeader || band->kind == Band::Kind::GroupFooter)
        throw Error(u"Band %1 belongs to a group"_s.arg(band->name));
    auto& slot = d->bands[band->kind];
    slot = std::move(band);
    return slot.get();
}

const std::vector<std::unique_ptr<Group>>& Report::groups() const
{
    return d->groups;
}

// The pointer stays good when more groups are added, since the vector moves the owning pointers
// and not the groups.
Group* Report::addGroup(std::unique_ptr<Group> group)
{
    d->groups.push_back(std::move(group));
    return d->groups.back().get();
}

// Searches the report's bands first, then each group's header and footer, either of which may be
// missing. With equal names the first one found wins.
Band* Report::findBand(const QString& name) const
{
    for (const auto& [kind, band] : d->bands) {
        if (band->name == name)
            return band.get();
    }
    for (const auto& group : d->groups) {
        for (Band* band : {group->header.get(), group->footer.get()}) {
            if (band && band->name == name)
                return band;
        }
    }
    return nullptr;
}

Group* Report::findGroup(const QString& name) const
{
    for (const auto& group : d->groups) {
        if (group->name == name)
            return group.get();
    }
    return nullptr;
}

Item* Report::findItem(const QString& name) const
{
    for (const auto& [kind, band] : d->bands) {
        if (Item* item = band->find(name))
            return item;
    }
    for (const auto& group : d->groups) {
        for (Band* band : {group->header.get(), group->footer.get()}) {
            if (Item* item = band ? band->find(name) : nullptr)
                return item;
        }
    }
    return nullptr;
}

Report* Report::subReport(const QString& itemName) const
{
    Item* item = findItem(itemName);
    return item ? item->subReport.get() : nullptr;
}

// Replaces the source set before for this pipeline. A null source looks to dataSource() like one
// that was never set.
void Report::setDataSource(const QString& pipeline, DataSource* source)
{
    d->sources[pipeline] = source;
}

DataSource* Report::dataSource(const QString& pipeline) const
{
    const auto it = d->sources.find(pipeline);
    return it == d->sources.end() ? nullptr : it->second;
}

void Report::setBeforePrint(std::function<void()> handler)
{
    d->beforePrint = std::move(handler);
}
const std::function<void()>& Report::beforePrint() const
{
    return d->beforePrint;
}
void Report::setDisplayFormat(const DisplayFormat& format)
{
    d->format = format;
}
const DisplayFormat& Report::displayFormat() const
{
    return d->format;
}

void Report::setDocumentInfo(const DocumentInfo& info)
{
    d->info = info;
}
const DocumentInfo& Report::documentInfo() const
{
    return d->info;
}

// Turns the page count callback into the one Layout takes, which is given the document. Capturing
// progress by reference is enough because run() returns before this call does.
std::unique_ptr<Document> Report::generate(const Progress& progress)
{
    if (!progress)
        return Layout(*this, {}).run();
    return Layout(*this, [&progress](const Document& document) {
               return progress(document.pageCount());
           }).run();
}

std::unique_ptr<Document> Report::generate(const PagesSoFar& pages)
{
    return Layout(*this, pages).run();
}

bool Report::writePdf(const QString& fileName, const OutputProgress& progress)
{
    return PdfPipeline(*this, fileName, progress).run();
}

} // namespace engine
