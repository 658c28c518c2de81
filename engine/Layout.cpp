#include "engine/Layout_p.h"

#include "engine/DataSource.h"
#include "engine/Error.h"
#include "engine/TextFit_p.h"

#include <QVarLengthArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace engine {

namespace {
/// Unwinds a run that the progress callback cancelled.
struct Cancelled
{
};
/// The group number that stands for a running sub-report's headings.
constexpr int kHeadings = -1;
} // namespace

/// One report's pass over its rows: the current and the previous row (the
/// last row of a group that is closing), the break fields, the running sums.
struct Layout::Run
{
    Report* report = nullptr;
    DataSource* source = nullptr;
    Length x0 = 0;
    Row current;
    Row previous;
    const Row* rowInPrint = nullptr;
    QHash<QString, int> fieldIndex; // case-folded name -> position
    std::vector<int> breakFields;
    struct Sum
    {
        const Item* item;
        int resetGroup;
        double total = 0;
    };
    std::vector<Sum> sums;
    QHash<const Item*, int> sumOf;
    std::unordered_map<const Item*, std::pair<QString, int>> fieldCache;
};

/// A band laid out at the top of a blank strip, before it goes on a page.
struct Layout::Placed
{
    struct Op
    {
        OpHeader header;
        QString text;
        const Item* item = nullptr; ///< the item a text comes from
        TextRole role = TextRole::Settled;
        FreeSpan span; ///< of a page counter
    };
    std::vector<Op> ops;
    Length height = 0;
    Length head = 0; ///< height above a sub-report, or the whole height
    Length tail = 0; ///< height below a sub-report
    const Item* subReport = nullptr;
    Length subLeft = 0;
    Length subTop = 0;
};

/// Bands of the current page that go to the next page together: where the
/// page stood before the first of them, and what they printed.
struct Layout::Chain
{
    struct Entry
    {
        Placed placed;
        Length x0 = 0;
    };
    bool open = false;
    int page = 0;
    qsizetype bytes = 0;
    /// Nothing printed above the first of them: moving them gains nothing.
    bool atTop = true;
    std::vector<Active> active; ///< the groups going on when the first printed
    std::vector<Entry> bands;   ///< the first \c count are the chain's
    std::size_t count = 0;

    void start(int pageNumber, qsizetype at, bool top, const std::vector<Active>& groups)
    {
        open = true;
        page = pageNumber;
        bytes = at;
        atTop = top;
        active = groups;
        count = 0;
    }
    void add(const Placed& placed, Length x0)
    {
        if (count == bands.size())
            bands.emplace_back();
        Entry& entry = bands[count++];
        entry.placed = placed;
        entry.x0 = x0;
    }
};

Layout::Layout(Report& root, const Report::PagesSoFar& progress)
    : root_(root), progress_(progress), leading_(std::make_unique<Chain>()),
      trailing_(std::make_unique<Chain>())
{
    auto innards = std::make_unique<Document::Private>();
    doc_ = innards.get();
    doc_->page = root.page();
    document_ = std::make_unique<Document>(std::move(innards));
}

Layout::~Layout() = default;

std::unique_ptr<Document> Layout::run()
{
    printedAt_ = QDateTime::currentDateTime();
    try {
        if (root_.beforePrint())
            root_.beforePrint()();
        // The handler may name the document after what it prints.
        doc_->info = root_.documentInfo();
        if (doc_->info.title.isEmpty())
            doc_->info.title = root_.page().documentName;
        runReport(root_, 0, false);
        finishPage();
    } catch (const Cancelled&) {
        return nullptr;
    }
    return std::move(document_);
}

Layout::Placed& Layout::scratch()
{
    while (depth_ >= int(pool_.size()))
        pool_.push_back(std::make_unique<Placed>());
    return *pool_[std::size_t(depth_)];
}

void Layout::runReport(Report& report, Length x0, bool sub)
{
    Run run;
    run.report = &report;
    run.x0 = x0;
    openRun(run);
    const bool hasRows = run.source && !run.source->eof();
    if (sub && !hasRows)
        return; // an empty sub-report prints nothing, not even its headings
    if (hasRows)
        readRow(run, run.current);
    if (!sub) {
        rootRun_ = &run;
        run.rowInPrint = hasRows ? &run.current : nullptr;
        startPage(nullptr, -1);
    }
    printBand(report.band(Band::Kind::Title), run, hasRows ? &run.current : nullptr);
    // A sub-report's page header heads its rows and again every page they
    // continue on.
    Band* const headings = sub ? report.band(Band::Kind::PageHeader) : nullptr;
    if (headings) {
        printBand(headings, run, &run.current);
        active_.push_back({&run, kHeadings});
    }
    if (hasRows)
        walkRows(run);
    if (headings)
        active_.pop_back();
    printBand(report.band(Band::Kind::Summary), run, hasRows ? &run.previous : nullptr);
    // What the sub-report printed stays where it is: its run ends here.
    leading_->open = trailing_->open = false;
    if (!sub) {
        // The last page footer still reads the report's last row.
        run.rowInPrint = hasRows ? &run.previous : nullptr;
        finishPage();
        rootRun_ = nullptr;
    }
}

void Layout::openRun(Run& run)
{
    const Report& report = *run.report;
    const QString pipeline = report.dataPipeline();
    if (!pipeline.isEmpty()) {
        run.source =
            report.dataSource(pipeline) ? report.dataSource(pipeline) : root_.dataSource(pipeline);
        if (!run.source)
            throw Error(
                u"Report %1: no data source for pipeline %2"_s.arg(report.name(), pipeline));
        run.source->first();
        for (int i = 0; i < run.source->fieldCount(); ++i)
            run.fieldIndex.insert(run.source->fieldName(i).toCaseFolded(), i);
    }
    const auto& groups = report.groups();
    for (const auto& group : groups) {
        const int index = run.fieldIndex.value(group->breakField.toCaseFolded(), -1);
        if (index < 0)
            throw Error(u"Report %1: group %2 breaks on %3, which pipeline %4 does not have"_s.arg(
                report.name(), group->name, group->breakField, pipeline));
        run.breakFields.push_back(index);
    }
    for (Band::Kind kind : {Band::Kind::Title, Band::Kind::PageHeader, Band::Kind::Detail,
                            Band::Kind::Summary, Band::Kind::PageFooter}) {
        if (const Band* band = report.band(kind))
            collectSums(run, band->items);
    }
    for (const auto& group : groups) {
        collectSums(run, group->header->items);
        collectSums(run, group->footer->items);
        if (Item* mark = group->continuedItem.isEmpty() ? nullptr
                                                         : group->header->find(group->continuedItem))
            mark->visible = false; // printed on the repeated header only
    }
}

void Layout::collectSums(Run& run, const std::vector<std::unique_ptr<Item>>& items)
{
    const auto& groups = run.report->groups();
    for (const auto& item : items) {
        if (item->kind == Item::Kind::Sum) {
            const auto reset = std::find_if(groups.begin(), groups.end(), [&](const auto& g) {
                return g->name == item->resetGroup;
            });
            run.sumOf.insert(item.get(), int(run.sums.size()));
            run.sums.push_back(
                {item.get(), reset == groups.end() ? -1 : int(reset - groups.begin())});
        }
        collectSums(run, item->children);
    }
}

void Layout::walkRows(Run& run)
{
    for (bool firstRow = true;; firstRow = false) {
        const int level = firstRow ? 0 : breakLevel(run);
        if (!firstRow)
            closeGroups(run, level);
        openGroups(run, level);
        for (auto& sum : run.sums) {
            const int index = fieldOf(run, *sum.item);
            if (index >= 0)
                sum.total += run.current[std::size_t(index)].toDouble();
        }
        printBand(run.report->band(Band::Kind::Detail), run, &run.current);
        std::swap(run.current, run.previous);
        run.source->next();
        if (run.source->eof())
            break;
        readRow(run, run.current);
    }
    closeGroups(run, 0);
}

void Layout::readRow(Run& run, Row& row)
{
    const int n = run.source->fieldCount();
    row.resize(std::size_t(n));
    for (int i = 0; i < n; ++i)
        row[std::size_t(i)] = run.source->value(i);
}

int Layout::breakLevel(const Run& run) const
{
    for (std::size_t g = 0; g < run.breakFields.size(); ++g) {
        const auto f = std::size_t(run.breakFields[g]);
        if (run.current[f] != run.previous[f])
            return int(g);
    }
    return int(run.breakFields.size());
}

void Layout::openGroups(Run& run, int level)
{
    const auto& groups = run.report->groups();
    for (int g = level; g < int(groups.size()); ++g) {
        for (auto& sum : run.sums) {
            if (sum.resetGroup == g)
                sum.total = 0;
        }
        printBand(groups[std::size_t(g)]->header.get(), run, &run.current);
        active_.push_back({&run, g});
    }
}

void Layout::closeGroups(Run& run, int level)
{
    const auto& groups = run.report->groups();
    for (int g = int(groups.size()) - 1; g >= level; --g) {
        printBand(groups[std::size_t(g)]->footer.get(), run, &run.previous, g);
        active_.pop_back();
    }
}

bool Layout::prepare(Band* band, Run& run, const Row* row, Placed& placed)
{
    if (!band)
        return false;
    run.rowInPrint = row;
    if (band->beforePrint)
        band->beforePrint(PrintContext(run.source, row, pageNumber_));
    if (!band->visible)
        return false;
    place(*band, run, row, placed);
    return true;
}

void Layout::printBand(Band* band, Run& run, const Row* row, int footerOf)
{
    ++depth_;
    Placed& placed = scratch();
    const bool shown = prepare(band, run, row, placed);
    if (shown && y_ + placed.head > bodyBottom_ && !bodyEmpty_) {
        Chain* chain = chainToMove(*band);
        finishPage(chain ? chain->bytes : -1);
        run.rowInPrint = row;
        if (chain) {
            startPage(nullptr, -1, &chain->active);
            moveChain(*chain);
        }
        if (!chain || (y_ + placed.head > bodyBottom_ && !bodyEmpty_)) {
            if (chain) // what is kept together is taller than a page
                finishPage();
            startPage(footerOf >= 0 ? &run : nullptr, footerOf);
        }
    }
    if (shown) {
        const qsizetype before = pageBytes_.size();
        const bool atTop = bodyEmpty_;
        commit(placed, run.x0, y_, bodyBottom_);
        y_ = std::min(y_ + placed.head, bodyBottom_);
        bodyEmpty_ = bodyEmpty_ && placed.head == 0;
        note(*band, placed, run.x0, before, atTop);
        if (placed.subReport) {
            const Length tail = placed.tail;
            const Item* sub = placed.subReport;
            const Length left = placed.subLeft;
            --depth_; // the sub-report may reuse this band's scratch
            runReport(*sub->subReport, run.x0 + left, true);
            y_ = std::min(y_ + tail, bodyBottom_);
            return;
        }
    }
    --depth_;
}

void Layout::printAtTop(Band* band, Run& run, const Row* row)
{
    ++depth_;
    Placed& placed = scratch();
    if (prepare(band, run, row, placed)) {
        commit(placed, run.x0, y_, bodyBottom_);
        y_ = std::min(y_ + placed.head, bodyBottom_);
    }
    --depth_;
}

/// The bands to move along with \a band, which does not fit on the page: the
/// last row and the totals before a total, or the headers waiting for their
/// first row. Only bands with something above them on this page move.
Layout::Chain* Layout::chainToMove(const Band& band)
{
    auto movable = [&](const Chain& chain) {
        return chain.open && chain.page == pageNumber_ && !chain.atTop && chain.count > 0;
    };
    if (band.keepWithPrevious && movable(*trailing_))
        return trailing_.get();
    if (movable(*leading_))
        return leading_.get();
    return nullptr;
}

/// Prints the bands of \a chain again at the top of the new page, as they
/// were laid out: their handlers do not run twice.
void Layout::moveChain(Chain& chain)
{
    chain.page = pageNumber_;
    chain.bytes = pageBytes_.size();
    chain.atTop = true;
    for (std::size_t i = 0; i < chain.count; ++i) {
        const Chain::Entry& entry = chain.bands[i];
        commit(entry.placed, entry.x0, y_, bodyBottom_);
        y_ = std::min(y_ + entry.placed.head, bodyBottom_);
        bodyEmpty_ = bodyEmpty_ && entry.placed.head == 0;
    }
}

/// Keeps track of the chains after \a band printed: a detail row starts the
/// trailing chain (after the headers it ends the leading chain of) and closes
/// the leading one; a band kept with the previous
/// joins the trailing chain, a band kept with the next the leading one; any
/// other band that takes room closes them.
void Layout::note(const Band& band, const Placed& placed, Length x0, qsizetype before, bool atTop)
{
    const bool takesRoom = placed.head > 0;
    if (band.kind == Band::Kind::Detail) {
        if (leading_->open && leading_->page == pageNumber_) {
            // A group's first row: its headers go along when a total after it
            // takes the row to the next page.
            std::swap(leading_, trailing_);
        } else {
            trailing_->start(pageNumber_, before, atTop, active_);
        }
        trailing_->add(placed, x0);
    } else if (band.keepWithPrevious) {
        if (trailing_->open)
            trailing_->add(placed, x0);
    } else if (takesRoom) {
        trailing_->open = false;
    }
    if (band.keepWithNext) {
        if (!leading_->open || leading_->page != pageNumber_)
            leading_->start(pageNumber_, before, atTop, active_);
        leading_->add(placed, x0);
    } else if (takesRoom) {
        leading_->open = false;
    }
}

void Layout::startPage(Run* orphanRun, int orphanGroup, const std::vector<Active>* continuing)
{
    ++pageNumber_;
    pageOpen_ = true;
    pageBytes_.clear();
    const PageSetup& page = root_.page();
    y_ = page.marginTop;
    const Band* footer = root_.band(Band::Kind::PageFooter);
    bodyBottom_ =
        page.height - page.marginBottom - (footer && footer->visible ? footer->height : 0);
    if (rootRun_)
        printAtTop(root_.band(Band::Kind::PageHeader), *rootRun_, rootRun_->rowInPrint);
    for (const Active& a : continuing ? *continuing : active_) {
        if (a.group == kHeadings) {
            printAtTop(a.run->report->band(Band::Kind::PageHeader), *a.run, a.run->rowInPrint);
            continue;
        }
        const Group& group = *a.run->report->groups()[std::size_t(a.group)];
        const bool orphan = a.run == orphanRun && a.group == orphanGroup;
        if (group.reprintHeader || (orphan && group.headerForOrphanedFooter)) {
            continued_ =
                group.continuedItem.isEmpty() ? nullptr : group.header->find(group.continuedItem);
            printAtTop(group.header.get(), *a.run, a.run->rowInPrint);
            continued_ = nullptr;
        }
    }
    bodyEmpty_ = true;
}

void Layout::finishPage(qsizetype keep)
{
    if (!pageOpen_)
        return;
    if (keep >= 0)
        pageBytes_.truncate(keep); // what moves to the next page
    const PageSetup& page = root_.page();
    if (Band* footer = root_.band(Band::Kind::PageFooter); footer && rootRun_) {
        ++depth_;
        Placed& placed = scratch();
        if (prepare(footer, *rootRun_, rootRun_->rowInPrint, placed))
            commit(placed, 0, page.height - page.marginBottom - footer->height, page.height);
        --depth_;
    }
    doc_->pages.append(QByteArrayView(pageBytes_.data(), pageBytes_.size()));
    pageOpen_ = false;
    if (progress_ && !progress_(*document_))
        throw Cancelled{};
}

void Layout::commit(const Placed& placed, Length x0, Length y0, Length limit)
{
    const Length left = root_.page().marginLeft + x0;
    for (const Placed::Op& op : placed.ops) {
        if (op.role == TextRole::Empty)
            continue;
        OpHeader h = op.header;
        h.x += left;
        h.y += y0;
        if (h.y >= limit && h.h > 0)
            continue; // below the page footer: the band was taller than a page
        pageBytes_.append(h, op.text, {op.span.left + left, op.span.right + left});
    }
}

void Layout::place(const Band& band, Run& run, const Row* row, Placed& out)
{
    out.ops.clear();
    out.subReport = nullptr;
    const Length growth = placeItems(band.items, 0, 0, run, row, out);
    const Length wrapped = fitTexts(out, run.x0);
    out.height = band.height + (band.canGrow ? std::max<Length>(0, growth) : 0);
    // A text wrapped onto more lines makes its row taller, whether or not
    // the band grows otherwise: it prints whole.
    out.height = std::max(out.height, wrapped);
    out.head = out.subReport ? out.subTop : out.height;
    out.tail =
        out.subReport ? std::max<Length>(0, out.height - out.subTop - out.subReport->height) : 0;
}

/// The items of one band or region being placed: where each went and how
/// tall it printed, so that an item placed relative to another can follow it.
struct Layout::Boxes
{
    struct Box
    {
        Length top = 0;
        Length height = 0;
        bool shown = false;
        int state = 0; // 0 to do, 1 in progress, 2 done
    };
    const std::vector<std::unique_ptr<Item>>& items;
    Length ox;
    Length oy;
    Run& run;
    const Row* row;
    Placed& out;
    QVarLengthArray<Box, 32> boxes;
    Length growth = std::numeric_limits<Length>::min();
};

Length Layout::placeItems(const std::vector<std::unique_ptr<Item>>& items, Length ox, Length oy,
                          Run& run, const Row* row, Placed& out)
{
    Boxes boxes{
        items, ox, oy, run, row, out, QVarLengthArray<Boxes::Box, 32>(qsizetype(items.size()))};
    for (qsizetype i = 0; i < boxes.boxes.size(); ++i)
        placeOne(boxes, i);
    return boxes.growth;
}

void Layout::placeOne(Boxes& b, qsizetype i)
{
    Boxes::Box& box = b.boxes[i];
    if (box.state != 0)
        return; // done, or a circle of relative items: keep the stored place
    box.state = 1;
    const Item& item = *b.items[std::size_t(i)];
    box.top = item.top;
    if (!item.shiftRelativeTo.isEmpty()) {
        const auto anchor = std::find_if(b.items.begin(), b.items.end(), [&](const auto& other) {
            return other->name == item.shiftRelativeTo;
        });
        if (anchor != b.items.end()) {
            const qsizetype j = anchor - b.items.begin();
            placeOne(b, j);
            const Boxes::Box& a = b.boxes[j];
            // Follow the anchor by the stored distance; take its place when hidden.
            box.top = a.shown ? a.top + a.height + item.shiftDistance : a.top;
        }
    }
    box.shown = item.visible || &item == continued_;
    box.height = box.shown ? emitItem(item, b.ox + item.left, b.oy + box.top, b.run, b.row, b.out)
                           : item.height;
    if (box.shown)
        b.growth = std::max(b.growth, box.top + box.height - item.bottom());
    box.state = 2;
}

/// Where a text or a picture of a band lies along its line while the band's
/// texts are fitted.
struct Layout::Extent
{
    Length left = 0;
    Length right = 0;
    bool active = false; ///< takes room on its line (texts and pictures)
    bool settled = false;
    Length centre() const { return (left + right) / 2; }
};

namespace {

bool sameLine(const OpHeader& a, const OpHeader& b)
{
    const Length overlap = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return overlap > std::min(a.h, b.h) / 2;
}

/// The room kept between the text of \a left and the text of \a right on
/// their line: a caption reads with the value it names ("Pedido:" before a
/// number, "Empresa:" before the name a handler set).
Length gapBetween(const Item* left, const Item* right)
{
    if (!left || !right || left->kind != Item::Kind::Label)
        return kTextGap;
    const bool named = left->text.endsWith(u':') || left->text.endsWith(u":."_s);
    return named || right->kind != Item::Kind::Label ? kCaptionGap : kTextGap;
}

/// The start of a text of \a width as its box and alignment place it.
Length alignedLeft(const OpHeader& op, Length width)
{
    return op.align == AlignRight    ? op.x + op.w - width
           : op.align == AlignCenter ? op.x + (op.w - width) / 2
                                     : op.x;
}

} // namespace

/// Fits the texts of a placed band on their lines: free text first, inside its
/// box; then the numbers from left to right, each into what its neighbours
/// leave free; the page counter last, when it is painted. A text not yet
/// fitted holds the part of its box its text covers.
Length Layout::fitTexts(Placed& out, Length x0)
{
    std::vector<Extent> extents(out.ops.size());
    std::vector<Length> natural(out.ops.size(), 0);
    std::vector<std::size_t> numbers;
    for (std::size_t i = 0; i < out.ops.size(); ++i) {
        const Placed::Op& op = out.ops[i];
        const OpHeader& h = op.header;
        if (h.kind == OpKind::Line || op.role == TextRole::Empty)
            continue;
        if (h.kind == OpKind::Image || op.role == TextRole::PageCounter) {
            extents[i] = {h.x, h.x + h.w, true, h.kind == OpKind::Image};
            continue;
        }
        natural[i] = measure_.width(op.text, op.item->font);
        const Length shown = std::min(natural[i], h.w);
        const Length left = alignedLeft(h, shown);
        extents[i] = {left, left + shown, true, op.role == TextRole::Settled};
        if (op.role == TextRole::Number)
            numbers.push_back(i);
    }
    const Length pageLeft = -x0;
    const Length pageRight = root_.page().printableWidth() - x0;
    auto freeSpan = [&](std::size_t i) {
        FreeSpan span{pageLeft, pageRight};
        const Length centre = extents[i].centre();
        for (std::size_t j = 0; j < extents.size(); ++j) {
            if (j == i || !extents[j].active || !sameLine(out.ops[i].header, out.ops[j].header))
                continue;
            const Item* mine = out.ops[i].item;
            const Item* other = out.ops[j].item;
            if (extents[j].centre() < centre)
                span.left = std::max(span.left, extents[j].right + gapBetween(other, mine));
            else
                span.right = std::min(span.right, extents[j].left - gapBetween(mine, other));
        }
        return span;
    };
    // A number shrinks no smaller than the smallest text of its line.
    auto floorOf = [&](std::size_t i) {
        const double own = out.ops[i].item->font.pointSizeF();
        double smallest = own;
        for (std::size_t j = 0; j < out.ops.size(); ++j) {
            const Placed::Op& o = out.ops[j];
            if (j != i && o.item && o.header.kind == OpKind::Text && o.role != TextRole::Empty &&
                sameLine(out.ops[i].header, o.header))
                smallest = std::min(smallest, o.item->font.pointSizeF());
        }
        return own > 0 && smallest < own ? std::max(kShrinkFloor, smallest / own) : 1.0;
    };
    const std::size_t placed = out.ops.size();
    Length wrapped = 0;
    for (std::size_t i = 0; i < placed; ++i) {
        if (out.ops[i].role == TextRole::Text)
            wrapped = std::max(wrapped, fitText(out, i, extents[i], natural[i], freeSpan(i),
                                                columnRoom(out, i, x0)));
    }
    std::sort(numbers.begin(), numbers.end(),
              [&](std::size_t a, std::size_t b) { return extents[a].left < extents[b].left; });
    for (std::size_t i : numbers)
        fitNumber(out, i, extents[i], natural[i], freeSpan(i), floorOf(i));
    for (std::size_t i = 0; i < placed; ++i) {
        if (out.ops[i].role == TextRole::PageCounter)
            out.ops[i].span = freeSpan(i);
    }
    return wrapped;
}

/// How far free text may run beyond its box, from its aligned edge: up to the
/// box of the next item on its line, printed or empty, so that it never runs
/// into another column, even one empty in this row.
FreeSpan Layout::columnRoom(const Placed& out, std::size_t i, Length x0) const
{
    const OpHeader& h = out.ops[i].header;
    FreeSpan room{-x0, root_.page().printableWidth() - x0};
    for (std::size_t j = 0; j < out.ops.size(); ++j) {
        const OpHeader& o = out.ops[j].header;
        if (j == i || o.kind == OpKind::Line || !sameLine(h, o))
            continue;
        if (o.x + o.w <= h.x)
            room.left = std::max(room.left,
                                 o.x + o.w + gapBetween(out.ops[j].item, out.ops[i].item));
        else if (o.x >= h.x + h.w)
            room.right = std::min(room.right,
                                  o.x - gapBetween(out.ops[i].item, out.ops[j].item));
        else
            room = {std::max(room.left, h.x), std::min(room.right, h.x + h.w)};
    }
    return room;
}

/// Free text keeps away from its neighbours and grows from its aligned edge
/// into an empty stretch of its line; when it does not fit there it wraps
/// onto more lines of its row below the first, whole (a description, a
/// customer's name, a title). Returns the bottom of its last line when it
/// wrapped, else 0.
Length Layout::fitText(Placed& out, std::size_t i, Extent& extent, Length natural,
                       const FreeSpan& span, const FreeSpan& room)
{
    Placed::Op& op = out.ops[i];
    OpHeader& h = op.header;
    Length from = std::max(h.x, span.left);
    Length to = std::min(h.x + h.w, span.right);
    if (h.align == AlignRight)
        from = std::max(std::min(from, room.left), span.left);
    else if (h.align == AlignLeft)
        to = std::min(std::max(to, room.right), span.right);
    extent.settled = true;
    if (natural <= h.w && extent.left >= from && extent.right <= to)
        return 0;
    const QFont& font = op.item->font;
    const Length wide = std::max<Length>(0, to - from);
    const quint8 align = h.align;
    auto alignIn = [=](Length width) {
        return align == AlignRight    ? to - width
               : align == AlignCenter ? (from + to - width) / 2
                                      : from;
    };
    if (natural <= wide) {
        const Length left = alignIn(natural);
        h.x = left;
        h.w = natural;
        extent = {left, left + natural, true, true};
        return 0;
    }
    const QStringList lines = measure_.wrap(op.text, font, wide);
    if (lines.isEmpty())
        return 0;
    const Length lineHeight = measure_.lineHeight(font);
    const Placed::Op first = op;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        Placed::Op line = first;
        line.text = lines[k];
        line.header.length = quint32(line.text.size());
        line.header.w = std::min(wide, measure_.width(line.text, font));
        line.header.x = alignIn(line.header.w);
        line.header.y = first.header.y + Length(k) * lineHeight;
        line.header.h = std::max(first.header.h, lineHeight);
        if (k == 0) {
            out.ops[i] = line;
            extent = {line.header.x, line.header.x + line.header.w, true, true};
        } else {
            line.role = TextRole::Settled;
            out.ops.push_back(line); // may move out.ops: no references kept
        }
    }
    return lines.size() > 1 ? first.header.y + Length(lines.size()) * lineHeight : 0;
}

/// A number grows and shrinks to print whole (see engine::fitNumber); a text
/// moved or shrunk gets a box of its own width.
void Layout::fitNumber(Placed& out, std::size_t i, Extent& extent, Length natural,
                       const FreeSpan& span, double floor)
{
    Placed::Op& op = out.ops[i];
    OpHeader& h = op.header;
    const QFont& font = op.item->font;
    const NumberFit fit =
        engine::fitNumber(h.x, h.x + h.w, h.align, span.left, span.right, natural,
                          [&](double scale) { return measure_.width(op.text, TextMeasure::scaled(font, scale)); },
                          floor);
    extent = {fit.left, fit.left + fit.width, true, true};
    if (fit.scale == 1.0 && fit.left == alignedLeft(h, natural) && natural <= h.w)
        return;
    if (fit.scale != 1.0)
        h.resource =
            quint16(doc_->fontId(TextMeasure::scaled(font, fit.scale), op.item->color));
    h.x = fit.left;
    h.w = fit.width;
}

int Layout::fieldOf(Run& run, const Item& item)
{
    auto& cached = run.fieldCache[&item];
    if (cached.first.isNull() || cached.first != item.field) {
        cached.first = item.field.isNull() ? u""_s : item.field;
        cached.second =
            item.field.isEmpty() ? -1 : run.fieldIndex.value(item.field.toCaseFolded(), -1);
    }
    return cached.second;
}

void Layout::addText(Placed& out, const Item& item, Length x, Length y, Length w, Length h,
                     const QString& text, TextRole role, OpKind kind)
{
    if (text.isEmpty()) {
        // An empty column still holds its place against the free text beside it.
        out.ops.push_back({{OpKind::Text, 0, 0, x, y, w, h, 0}, {}, &item, TextRole::Empty, {}});
        return;
    }
    auto slot = fonts_.find(&item);
    if (slot == fonts_.end() || slot->second.color != item.color ||
        !(slot->second.font == item.font)) {
        const int id = doc_->fontId(item.font, item.color);
        slot = fonts_.insert_or_assign(&item, FontSlot{item.font, item.color, id}).first;
    }
    const quint8 align = item.alignment & Qt::AlignRight     ? AlignRight
                         : item.alignment & Qt::AlignHCenter ? AlignCenter
                                                             : AlignLeft;
    out.ops.push_back({{kind, align, quint16(slot->second.id), x, y, w, h, quint32(text.size())},
                       text,
                       &item,
                       kind == OpKind::PageText ? TextRole::PageCounter : role,
                       {}});
}

Layout::TextRole Layout::roleOf(const Item& item, const QVariant* value)
{
    if (item.fit != Item::Fit::Auto)
        return item.fit == Item::Fit::Number ? TextRole::Number : TextRole::Text;
    switch (item.kind) {
    case Item::Kind::Sum:
    case Item::Kind::SystemVariable:
        return TextRole::Number;
    case Item::Kind::DataText: {
        if (!item.displayFormat.isEmpty() || !value)
            return TextRole::Number;
        const int type = value->typeId();
        return type == QMetaType::QString || type == QMetaType::QByteArray ? TextRole::Text
                                                                           : TextRole::Number;
    }
    default:
        return TextRole::Text;
    }
}

QString Layout::variableText(const Item& item) const
{
    const DisplayFormat& format = root_.displayFormat();
    switch (item.variable) {
    case Item::Variable::PrintDateTime:
        return item.text.isEmpty() ? format.dateTime(printedAt_) : printedAt_.toString(item.text);
    case Item::Variable::PrintDate:
        return printedAt_.date().toString(item.text.isEmpty() ? format.shortDatePattern()
                                                              : item.text);
    case Item::Variable::PrintTime:
        return printedAt_.time().toString(item.text.isEmpty() ? format.longTimePattern()
                                                              : item.text);
    case Item::Variable::PageNumber:
        return item.text.isEmpty() ? u"{page}"_s : item.text;
    case Item::Variable::PageCount:
        return item.text.isEmpty() ? u"{pages}"_s : item.text;
    case Item::Variable::PageNofM:
        return item.text.isEmpty() ? u"{page}/{pages}"_s : item.text;
    }
    return {};
}

Length Layout::emitItem(const Item& item, Length x, Length y, Run& run, const Row* row, Placed& out)
{
    const DisplayFormat& format = root_.displayFormat();
    switch (item.kind) {
    case Item::Kind::Label:
        addText(out, item, x, y, item.width, item.height, item.text, roleOf(item, nullptr));
        return item.height;
    case Item::Kind::DataText: {
        const int index = row ? fieldOf(run, item) : -1;
        if (index >= 0) {
            const QVariant& value = (*row)[std::size_t(index)];
            addText(out, item, x, y, item.width, item.height,
                    format.format(value, item.displayFormat), roleOf(item, &value));
        }
        return item.height;
    }
    case Item::Kind::Sum: {
        const double total = run.sums[std::size_t(run.sumOf.value(&item))].total;
        addText(out, item, x, y, item.width, item.height, format.format(total, item.displayFormat),
                TextRole::Number);
        return item.height;
    }
    case Item::Kind::Memo:
    case Item::Kind::DataMemo: {
        QString text = item.text;
        if (item.kind == Item::Kind::DataMemo) {
            const int index = row ? fieldOf(run, item) : -1;
            text = index >= 0 ? format.format((*row)[std::size_t(index)]) : QString();
        }
        const QStringList lines = measure_.wrap(text, item.font, item.width);
        const Length lineHeight = measure_.lineHeight(item.font);
        for (qsizetype i = 0; i < lines.size(); ++i)
            addText(out, item, x, y + Length(i) * lineHeight, item.width, lineHeight, lines[i],
                    TextRole::Settled);
        return std::max(item.height, Length(lines.size()) * lineHeight);
    }
    case Item::Kind::Line: {
        const auto weight = quint32(item.lineWeight * 100 + 0.5);
        out.ops.push_back({{OpKind::Line, 0, 0, x, y, item.vertical ? 0 : item.width,
                            item.vertical ? item.height : 0, weight},
                           {},
                           &item,
                           TextRole::Settled,
                           {}});
        return item.height;
    }
    case Item::Kind::Image:
        if (!item.picture.isNull()) {
            const quint8 flags = (item.stretch ? ImageStretch : 0) |
                                 (item.keepAspectRatio ? ImageKeepAspect : 0) |
                                 (item.center ? ImageCenter : 0);
            out.ops.push_back({{OpKind::Image, flags, quint16(doc_->imageId(item.picture)), x, y,
                                item.width, item.height, 0},
                               {},
                               &item,
                               TextRole::Settled,
                               {}});
        }
        return item.height;
    case Item::Kind::Region:
        return item.height + std::max<Length>(0, placeItems(item.children, x, y, run, row, out));
    case Item::Kind::SystemVariable: {
        const bool paged = item.variable == Item::Variable::PageNumber ||
                           item.variable == Item::Variable::PageCount ||
                           item.variable == Item::Variable::PageNofM;
        addText(out, item, x, y, item.width, item.height, variableText(item), TextRole::Number,
                paged ? OpKind::PageText : OpKind::Text);
        return item.height;
    }
    case Item::Kind::SubReport:
        if (out.subReport)
            throw Error(u"Report %1: a band holds one sub-report at most (%2)"_s.arg(
                run.report->name(), item.name));
        if (item.subReport) {
            out.subReport = &item;
            // Everything of the band above the sub-report prints first, the
            // sub-report's rows follow, then what the band has below it.
            out.subLeft = x;
            out.subTop = y;
        }
        return item.height;
    }
    return item.height;
}

} // namespace engine
