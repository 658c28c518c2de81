/*
 * Turns the JSON text of a template into a Report by recursive descent: load() parses the text,
 * report() reads the page, bands and groups, band() reads its items, and item() calls itself for
 * the content of a region and report() for a nested template. Fonts are inherited on the way down,
 * and a dotted path goes with them so that fail() can name the place of a mistake. The first
 * mistake throws, and the half-built report is released by its unique_ptr. Once a report is whole,
 * checkReferences() checks the names its items use.
 */
#include "engine/TemplateLoader_p.h"

#include "engine/Error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace engine {

namespace {

// The keys of all item types in one list, because item() checks the keys before it looks at the
// type. A new key has to be added here, or templates that use it are rejected.
const QStringList kItemKeys{u"type"_s,     u"name"_s,       u"left"_s,
                            u"top"_s,      u"width"_s,      u"height"_s,
                            u"visible"_s,  u"text"_s,       u"field"_s,
                            u"format"_s,   u"resetGroup"_s, u"font"_s,
                            u"color"_s,    u"align"_s,      u"weight"_s,
                            u"vertical"_s, u"stretch"_s,    u"keepAspectRatio"_s,
                            u"center"_s,   u"variable"_s,   u"shiftRelativeTo"_s,
                            u"items"_s,    u"report"_s,       u"fit"_s};

const std::pair<const char16_t*, Item::Kind> kKinds[] = {
    {u"label", Item::Kind::Label},
    {u"dbText", Item::Kind::DataText},
    {u"sum", Item::Kind::Sum},
    {u"memo", Item::Kind::Memo},
    {u"dbMemo", Item::Kind::DataMemo},
    {u"line", Item::Kind::Line},
    {u"image", Item::Kind::Image},
    {u"region", Item::Kind::Region},
    {u"systemVariable", Item::Kind::SystemVariable},
    {u"subReport", Item::Kind::SubReport},
};

const std::pair<const char16_t*, Item::Variable> kVariables[] = {
    {u"printDateTime", Item::Variable::PrintDateTime}, {u"printDate", Item::Variable::PrintDate},
    {u"printTime", Item::Variable::PrintTime},         {u"pageNumber", Item::Variable::PageNumber},
    {u"pageCount", Item::Variable::PageCount},         {u"pageNofM", Item::Variable::PageNofM},
};

// Drives the reading of bands in report(). The same keys stand in the list report() gives to
// checkKeys(), and checkReferences() walks its own list of these kinds, so a new kind of band has
// to be added in all three places.
const std::pair<const char16_t*, Band::Kind> kBands[] = {
    {u"title", Band::Kind::Title},           {u"pageHeader", Band::Kind::PageHeader},
    {u"detail", Band::Kind::Detail},         {u"summary", Band::Kind::Summary},
    {u"pageFooter", Band::Kind::PageFooter},
};

// Compares whole names, case included. An unknown or empty key returns false and leaves \a out as
// it was, so the caller has to test the result. N is deduced from the array, so a table can grow
// without a count to maintain.
template <typename T, std::size_t N>
bool lookUp(const std::pair<const char16_t*, T> (&table)[N], const QString& key, T& out)
{
    for (const auto& [name, value] : table) {
        if (key == QStringView(name)) {
            out = value;
            return true;
        }
    }
    return false;
}

} // namespace

TemplateLoader::TemplateLoader(const QString& origin)
    : origin_(origin.isEmpty() ? u"template"_s : origin)
{
}

// A message reads origin, place, reason, as in "sales.json: Sales.detail.total: a sum needs a
// field". Passing the three strings to one arg() call replaces the markers in a single pass, so a
// "%1" inside a name from the template is printed as it stands. Callers rely on this never
// returning: the code after a failed check takes the value as valid.
void TemplateLoader::fail(const QString& where, const QString& what) const
{
    throw Error(u"%1: %2: %3"_s.arg(origin_, where, what));
}

std::unique_ptr<Report> TemplateLoader::load(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        fail(u"offset %1"_s.arg(error.offset), error.errorString());
    if (!document.isObject())
        fail(u"document"_s, u"a template is a JSON object"_s);
    // The outermost report has no parent to inherit from, so Arial at 8 points is its base; its
    // "font" replaces only the attributes it gives.
    return report(document.object(), u"report"_s, QFont(u"Arial"_s, 8));
}

// An empty object passes, which is how a missing "page", "font" or group band goes through to its
// defaults.
void TemplateLoader::checkKeys(const QJsonObject& o, const QStringList& allowed,
                               const QString& where)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!allowed.contains(it.key()))
            fail(where, u"unknown key \"%1\""_s.arg(it.key()));
    }
}

// A missing key gives \a fallback, but a key that is present must hold a number: null or "12"
// fails instead of counting as 0. 210000 is 210 mm; 12.5 is refused because trunc() makes it 12.
// Negative values pass, and the limit either way is ten metres.
Length TemplateLoader::length(const QJsonObject& o, const QString& key, const QString& where,
                              Length fallback)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined())
        return fallback;
    const double number = v.toDouble(std::nan(""));
    if (!v.isDouble() || number != std::trunc(number) || std::fabs(number) > 10'000'000)
        fail(where, u"\"%1\" must be a whole number of thousandths of a millimetre"_s.arg(key));
    return Length(number);
}

// The order of the steps matters. The name comes first because it heads the error paths, the
// default font precedes the bands because their items start from it, and the references are
// checked last because a sum in any band may name any group.
std::unique_ptr<Report> TemplateLoader::report(const QJsonObject& o, const QString& where,
                                               const QFont& baseFont)
{
    checkKeys(o,
              {u"name"_s, u"dataPipeline"_s, u"page"_s, u"font"_s, u"title"_s, u"pageHeader"_s,
               u"detail"_s, u"summary"_s, u"pageFooter"_s, u"groups"_s},
              where);
    auto r = std::make_unique<Report>();
    r->setName(o.value(u"name"_s).toString());
    r->setDataPipeline(o.value(u"dataPipeline"_s).toString());
    const QString here = r->name().isEmpty() ? where : r->name();
    r->setDefaultFont(font(o.value(u"font"_s).toObject(), baseFont, here));

    const QJsonObject page = o.value(u"page"_s).toObject();
    checkKeys(page,
              {u"paper"_s, u"width"_s, u"height"_s, u"marginLeft"_s, u"marginTop"_s,
               u"marginRight"_s, u"marginBottom"_s, u"documentName"_s},
              here + u".page"_s);
    // Each read passes the current value as its fallback, so whatever the template leaves out
    // keeps the setting of a new Report.
    PageSetup& p = r->page();
    p.paperName = page.value(u"paper"_s).toString(p.paperName);
    p.width = length(page, u"width"_s, here, p.width);
    p.height = length(page, u"height"_s, here, p.height);
    p.marginLeft = length(page, u"marginLeft"_s, here, p.marginLeft);
    p.marginTop = length(page, u"marginTop"_s, here, p.marginTop);
    p.marginRight = length(page, u"marginRight"_s, here, p.marginRight);
    p.marginBottom = length(page, u"marginBottom"_s, here, p.marginBottom);
    p.documentName = page.value(u"documentName"_s).toString(p.documentName);
    // Sizes and margins can only be judged together, so this waits until all of them are read.
    if (p.printableWidth() <= 0 || p.printableHeight() <= 0)
        fail(here + u".page"_s, u"the margins leave no room to print"_s);

    for (const auto& [key, kind] : kBands) {
        const QJsonValue v = o.value(QString::fromUtf16(key));
        // An absent band stays unset and Report::band() gives nullptr for it, while an empty
        // object {} makes a band of height 0.
        if (!v.isUndefined())
            r->setBand(
                band(v.toObject(), kind, here + u'.' + QString::fromUtf16(key), r->defaultFont()));
    }
    for (const QJsonValue& value : o.value(u"groups"_s).toArray()) {
        const QJsonObject g = value.toObject();
        auto group = std::make_unique<Group>();
        group->name = g.value(u"name"_s).toString();
        const QString gw = here + u".groups."_s + group->name;
        checkKeys(g,
                  {u"name"_s, u"breakField"_s, u"reprintHeader"_s, u"headerForOrphanedFooter"_s,
                   u"continuedItem"_s, u"header"_s, u"footer"_s},
                  gw);
        group->breakField = g.value(u"breakField"_s).toString();
        if (group->breakField.isEmpty())
            fail(gw, u"a group needs a break field"_s);
        group->reprintHeader = g.value(u"reprintHeader"_s).toBool(true);
        group->headerForOrphanedFooter = g.value(u"headerForOrphanedFooter"_s).toBool(true);
        // A group always gets both bands: when the key is missing, toObject() is empty and the
        // band has height 0 and no items. The find() below and checkReferences() dereference them
        // without a test.
        group->header =
            band(g.value(u"header"_s).toObject(), Band::Kind::GroupHeader, gw, r->defaultFont());
        group->footer =
            band(g.value(u"footer"_s).toObject(), Band::Kind::GroupFooter, gw, r->defaultFont());
        group->continuedItem = g.value(u"continuedItem"_s).toString();
        // Only this group's own header is searched; an item of the footer or of another band does
        // not count.
        if (!group->continuedItem.isEmpty() && !group->header->find(group->continuedItem))
            fail(gw, u"the header has no item %1 to mark a continued page"_s.arg(
                         group->continuedItem));
        r->addGroup(std::move(group));
    }
    checkReferences(*r, here);
    return r;
}

std::unique_ptr<Band> TemplateLoader::band(const QJsonObject& o, Band::Kind kind,
                                           const QString& where, const QFont& baseFont)
{
    checkKeys(o,
              {u"name"_s, u"height"_s, u"canGrow"_s, u"visible"_s, u"keepWithNext"_s,
               u"keepWithPrevious"_s, u"items"_s},
              where);
    auto b =
        std::make_unique<Band>(kind, o.value(u"name"_s).toString(), length(o, u"height"_s, where));
    b->canGrow = o.value(u"canGrow"_s).toBool(false);
    b->visible = o.value(u"visible"_s).toBool(true);
    b->keepWithNext = o.value(u"keepWithNext"_s).toBool(false);
    b->keepWithPrevious = o.value(u"keepWithPrevious"_s).toBool(false);
    // A named band starts the path afresh: its item "total" is reported as "Rows.total" when the
    // band is named Rows, and as "Sales.detail.total" when the detail band of the report Sales has
    // no name.
    const QString here = b->name.isEmpty() ? where : b->name;
    for (const QJsonValue& value : o.value(u"items"_s).toArray())
        b->addItem(item(value.toObject(), here, baseFont));
    return b;
}

// The name is read before the keys are checked so that the error can show it, and the kind before
// itemContent(), which decides by it what is required. A missing "type" is an empty string, which
// no row of kKinds matches.
std::unique_ptr<Item> TemplateLoader::item(const QJsonObject& o, const QString& where,
                                           const QFont& baseFont)
{
    auto it = std::make_unique<Item>();
    it->name = o.value(u"name"_s).toString();
    const QString here = where + u'.' + (it->name.isEmpty() ? u"(item)"_s : it->name);
    checkKeys(o, kItemKeys, here);
    if (!lookUp(kKinds, o.value(u"type"_s).toString(), it->kind))
        fail(here, u"unknown item type \"%1\""_s.arg(o.value(u"type"_s).toString()));
    it->left = length(o, u"left"_s, here);
    it->top = length(o, u"top"_s, here);
    it->width = length(o, u"width"_s, here);
    it->height = length(o, u"height"_s, here);
    it->visible = o.value(u"visible"_s).toBool(true);
    it->font = font(o.value(u"font"_s).toObject(), baseFont, here);
    itemContent(*it, o, here);
    if (it->kind == Item::Kind::Region) {
        for (const QJsonValue& value : o.value(u"items"_s).toArray()) {
            // Children arrive in band coordinates and are stored relative to the region: with the
            // region at 5000, a child at 7000 is kept at 2000. Nested regions come out right
            // because the inner call has already made the grandchildren relative to the child,
            // before the child itself is moved here.
            std::unique_ptr<Item> child = item(value.toObject(), here, baseFont);
            child->left -= it->left;
            child->top -= it->top;
            it->children.push_back(std::move(child));
        }
    }
    if (it->kind == Item::Kind::SubReport) {
        if (!o.value(u"report"_s).isObject())
            fail(here, u"a sub-report needs its report"_s);
        // The nested report inherits the default font of the report around it, not the font of
        // this item. Its own call of report() checks its references.
        it->subReport = report(o.value(u"report"_s).toObject(), here, baseFont);
    }
    return it;
}

// Reads the content keys whatever the kind, so those that do not apply simply hold their defaults.
// Only a system variable and a sum have a key they cannot do without.
void TemplateLoader::itemContent(Item& it, const QJsonObject& o, const QString& here)
{
    it.text = o.value(u"text"_s).toString();
    it.field = o.value(u"field"_s).toString();
    it.displayFormat = o.value(u"format"_s).toString();
    it.resetGroup = o.value(u"resetGroup"_s).toString();
    it.shiftRelativeTo = o.value(u"shiftRelativeTo"_s).toString();
    // Without the key the item keeps the colour it was created with; a given one must be a form
    // QColor understands, such as "red" or "#ff0000".
    if (o.contains(u"color"_s)) {
        it.color = QColor::fromString(o.value(u"color"_s).toString());
        if (!it.color.isValid())
            fail(here, u"unknown colour"_s);
    }
    const QString align = o.value(u"align"_s).toString(u"left"_s);
    if (align == u"left")
        it.alignment = Qt::AlignLeft;
    else if (align == u"right")
        it.alignment = Qt::AlignRight;
    else if (align == u"center")
        it.alignment = Qt::AlignHCenter;
    else
        fail(here, u"alignment is left, right or center"_s);
    it.lineWeight = o.value(u"weight"_s).toDouble(0.75);
    it.vertical = o.value(u"vertical"_s).toBool(false);
    it.stretch = o.value(u"stretch"_s).toBool(true);
    it.keepAspectRatio = o.value(u"keepAspectRatio"_s).toBool(false);
    it.center = o.value(u"center"_s).toBool(true);
    if (it.kind == Item::Kind::SystemVariable &&
        !lookUp(kVariables, o.value(u"variable"_s).toString(), it.variable))
        fail(here, u"unknown system variable \"%1\""_s.arg(o.value(u"variable"_s).toString()));
    // For "auto", given or by default, nothing is assigned and the item keeps its initial fit.
    const QString fit = o.value(u"fit"_s).toString(u"auto"_s);
    if (fit == u"number")
        it.fit = Item::Fit::Number;
    else if (fit == u"text")
        it.fit = Item::Fit::Text;
    else if (fit != u"auto")
        fail(here, u"fit is number, text or auto"_s);
    const bool needsField = it.kind == Item::Kind::Sum;
    if (needsField && it.field.isEmpty())
        fail(here, u"a sum needs a field"_s);
}

// Starts from a copy of \a base and tests for each key before reading it, so that "bold": false
// switches off an inherited bold while a missing "bold" leaves it on.
QFont TemplateLoader::font(const QJsonObject& o, const QFont& base, const QString& where)
{
    checkKeys(o, {u"family"_s, u"size"_s, u"bold"_s, u"italic"_s, u"underline"_s},
              where + u".font"_s);
    QFont f = base;
    if (o.contains(u"family"_s))
        f.setFamily(o.value(u"family"_s).toString());
    if (o.contains(u"size"_s)) {
        // Text in place of a number reads as 0 here, so the test below refuses it too.
        const double size = o.value(u"size"_s).toDouble();
        if (size <= 0)
            fail(where, u"a font size is a positive number of points"_s);
        f.setPointSizeF(size);
    }
    if (o.contains(u"bold"_s))
        f.setBold(o.value(u"bold"_s).toBool());
    if (o.contains(u"italic"_s))
        f.setItalic(o.value(u"italic"_s).toBool());
    if (o.contains(u"underline"_s))
        f.setUnderline(o.value(u"underline"_s).toBool());
    return f;
}

// Walks the items of one report, regions included, and works out shiftDistance on the way. It does
// not enter nested reports, which have had their own check, so a sub-report may use a name again
// that its parent uses. Bands and groups must all be in place by now.
void TemplateLoader::checkReferences(const Report& r, const QString& where)
{
    QSet<QString> names;
    // A std::function, because the lambda has to call itself for the children of a region.
    std::function<void(const std::vector<std::unique_ptr<Item>>&)> visit;
    visit = [&](const std::vector<std::unique_ptr<Item>>& items) {
        for (const auto& it : items) {
            // Unnamed items are left out of the set, so there may be several of them.
            if (!it->name.isEmpty()) {
                if (names.contains(it->name))
                    fail(where, u"two items are named %1"_s.arg(it->name));
                names.insert(it->name);
            }
            if (!it->resetGroup.isEmpty() && !r.findGroup(it->resetGroup))
                fail(where + u'.' + it->name,
                     u"no group %1 to reset the sum"_s.arg(it->resetGroup));
            if (!it->shiftRelativeTo.isEmpty()) {
                // Only the list the item is in is searched, and the item itself is passed over.
                // Both positions therefore count from the same band or region and can be
                // subtracted.
                const auto anchor =
                    std::find_if(items.begin(), items.end(), [&](const auto& other) {
                        return other.get() != it.get() && other->name == it->shiftRelativeTo;
                    });
                if (anchor == items.end())
                    fail(where + u'.' + it->name,
                         u"%1 is not an item beside it to move with"_s.arg(it->shiftRelativeTo));
                // The gap the design leaves below the anchor: an item with its top at 9000 and an
                // anchor ending at 7000 give 2000. It is negative when the two overlap in height.
                it->shiftDistance = it->top - (*anchor)->bottom();
            }
            visit(it->children);
        }
    };
    for (Band::Kind kind : {Band::Kind::Title, Band::Kind::PageHeader, Band::Kind::Detail,
                            Band::Kind::Summary, Band::Kind::PageFooter}) {
        if (const Band* b = r.band(kind))
            visit(b->items);
    }
    for (const auto& g : r.groups()) {
        visit(g->header->items);
        visit(g->footer->items);
    }
}

} // namespace engine
