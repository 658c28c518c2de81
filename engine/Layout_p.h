#pragma once

//
//  W A R N I N G
//  -------------
// This file is not part of the engine's API. It may change without notice.
//

#include "engine/Document_p.h"
#include "engine/PageOp_p.h"
#include "engine/Report.h"
#include "engine/TextMeasure_p.h"

#include <QDateTime>
#include <QHash>

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// One generation of a report: walks the rows, breaks groups, sums, places
/// bands on pages and writes each finished page into the document.
///
/// Pagination: a band goes on the current page when it fits above the page
/// footer, else on a new page after the page header and the headers of the
/// groups that go on (and the header of a group whose footer alone moved). A
/// band that does not fit even on an empty page prints there, cut at the page
/// footer. A band kept with the next moves to the next page with the bands
/// that follow it down to the first row; a band kept with the previous takes
/// the last row before it along (see Band). Memos wrap and grow; every other text keeps to one line and is
/// fitted on it as Item::Fit says, once the band's items are placed.
class Layout
{
public:
    Layout(Report& root, const Report::PagesSoFar& progress);
    ~Layout();
    /// nullptr when the progress callback cancels.
    std::unique_ptr<Document> run();

private:
    using Row = std::vector<QVariant>;
    struct Run;
    struct Placed;
    struct Boxes;
    struct Chain;
    struct Active
    {
        Run* run;
        int group;
    };

    void runReport(Report& report, Length x0, bool sub);
    void openRun(Run& run);
    void collectSums(Run& run, const std::vector<std::unique_ptr<Item>>& items);
    void walkRows(Run& run);
    void readRow(Run& run, Row& row);
    int breakLevel(const Run& run) const;
    void openGroups(Run& run, int level);
    void closeGroups(Run& run, int level);

    void printBand(Band* band, Run& run, const Row* row, int footerOf = -1);
    void printAtTop(Band* band, Run& run, const Row* row);
    bool prepare(Band* band, Run& run, const Row* row, Placed& placed);
    void startPage(Run* orphanRun, int orphanGroup, const std::vector<Active>* continuing = nullptr);
    void finishPage(qsizetype keep = -1);
    Chain* chainToMove(const Band& band);
    void moveChain(Chain& chain);
    void note(const Band& band, const Placed& placed, Length x0, qsizetype before, bool atTop);
    void commit(const Placed& placed, Length x0, Length y0, Length limit);

    void place(const Band& band, Run& run, const Row* row, Placed& out);
    Length placeItems(const std::vector<std::unique_ptr<Item>>& items, Length ox, Length oy,
                      Run& run, const Row* row, Placed& out);
    void placeOne(Boxes& boxes, qsizetype index);
    Length emitItem(const Item& item, Length x, Length y, Run& run, const Row* row, Placed& out);
    /// What the fitting of a band's texts may do with a text.
    enum class TextRole : quint8 {
        Settled,     ///< a memo line or a picture: stays as placed
        Empty,       ///< an empty text: prints nothing, holds its column
        Text,        ///< free text: wraps onto more lines of its row when it does not fit
        Number,      ///< grows into free space, then shrinks to its line's size
        PageCounter, ///< as Number, fitted when painted, once the page count is known
    };
    void addText(Placed& out, const Item& item, Length x, Length y, Length w, Length h,
                 const QString& text, TextRole role, OpKind kind = OpKind::Text);
    static TextRole roleOf(const Item& item, const QVariant* value);
    /// The bottom of the lowest wrapped text, 0 when nothing wrapped.
    Length fitTexts(Placed& out, Length x0);
    struct Extent;
    FreeSpan columnRoom(const Placed& out, std::size_t op, Length x0) const;
    Length fitText(Placed& out, std::size_t op, Extent& extent, Length natural,
                   const FreeSpan& span, const FreeSpan& room);
    void fitNumber(Placed& out, std::size_t op, Extent& extent, Length natural,
                   const FreeSpan& span, double floor);
    int fieldOf(Run& run, const Item& item);
    QString variableText(const Item& item) const;
    Placed& scratch();

    Report& root_;
    Report::PagesSoFar progress_;
    // The document exists from the first page on, so that its finished pages
    // can be shown while the rest is laid out; doc_ is its innards.
    std::unique_ptr<Document> document_;
    Document::Private* doc_;
    TextMeasure measure_;
    QDateTime printedAt_;
    Run* rootRun_ = nullptr;
    std::vector<Active> active_;
    /// The bands that move to the next page with the band that does not fit:
    /// headers waiting for their first row, and the last row with the totals
    /// after it.
    std::unique_ptr<Chain> leading_;
    std::unique_ptr<Chain> trailing_;
    /// The item that prints only on a group header repeated at a page's top.
    const Item* continued_ = nullptr;
    struct FontSlot
    {
        QFont font;
        QColor color;
        int id;
    };
    std::unordered_map<const Item*, FontSlot> fonts_;
    std::vector<std::unique_ptr<Placed>> pool_;
    int depth_ = 0;

    PageBuffer pageBytes_;
    int pageNumber_ = 0;
    Length y_ = 0;
    Length bodyBottom_ = 0;
    bool bodyEmpty_ = true;
    bool pageOpen_ = false;
};

} // namespace engine
