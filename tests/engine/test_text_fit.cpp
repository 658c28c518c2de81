// How a text that does not fit its box prints: a number grows into the free
// space beside it, then shrinks no smaller than its line, and is never cut;
// free text wraps onto a second line of its row; neither comes within 1.5 mm
// of its neighbour, a caption within a blank of its value.
#include "tests/engine/EngineTestSupport.h"

namespace {

using namespace Qt::StringLiterals;
using namespace enginetest;
using engine::Band;
using engine::Item;
using engine::Length;

/// One item of the single detail row of a page 100 mm wide without margins.
struct Piece
{
    Item::Kind kind;
    QString text; ///< caption of a label, value of a data item
    Length left;
    Length width;
    Qt::Alignment align = Qt::AlignLeft;
    double size = 8;
};

std::unique_ptr<engine::Document> printRow(const std::vector<Piece>& pieces)
{
    engine::Report r;
    r.setDataPipeline(u"rows"_s);
    r.page().width = 100000;
    r.page().height = 20000;
    r.page().marginLeft = r.page().marginRight = r.page().marginTop = r.page().marginBottom = 0;
    Band* detail = r.setBand(std::make_unique<Band>(Band::Kind::Detail, u"detail"_s, 4000));
    QVariantList values;
    QStringList fields;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        auto it = item(p.kind, u"i%1"_s.arg(i), p.left, 0, p.width, 3500);
        it->alignment = p.align;
        it->font.setPointSizeF(p.size);
        if (p.kind == Item::Kind::Label) {
            it->text = p.text;
        } else {
            it->field = it->name;
            fields << it->name;
            values << p.text;
            it->fit = Item::Fit::Number;
        }
        detail->addItem(std::move(it));
    }
    engine::MemoryDataSource rows(fields);
    rows.append(values);
    r.setDataSource(u"rows"_s, &rows);
    return r.generate();
}

const engine::PageItem& printed(const std::vector<engine::PageItem>& items, const QString& start)
{
    const auto it = std::find_if(items.begin(), items.end(), [&](const engine::PageItem& p) {
        return p.text.startsWith(start);
    });
    EXPECT_NE(it, items.end()) << start.toStdString();
    return *it;
}

TEST(TextFit, NumbersGrowThenShrinkAndFreeTextWraps)
{
    constexpr auto Data = Item::Kind::DataText;
    constexpr auto Label = Item::Kind::Label;
    const struct
    {
        const char* name;
        std::vector<Piece> pieces;
        QString watched; ///< how the watched text starts; it is the first piece
        QString expected;
        double minSize, maxSize; ///< its font size, in points
        Length minLeft, maxRight;
        QString below = {}; ///< the line it wraps onto, if any
    } cases[] = {
        {"a weight grows to the left of its box, whole and at its size",
         {{Data, u"9.999.999,999"_s, 40000, 10000, Qt::AlignRight}},
         u"9.999"_s, u"9.999.999,999"_s, 8, 8, 0, 50000},
        {"between two captions it takes their free space, then shrinks to their size",
         {{Data, u"9.999.999,999"_s, 40000, 10000, Qt::AlignRight, 9},
          {Label, u"Peso:"_s, 18000, 12000, Qt::AlignRight, 7},
          {Label, u"kg"_s, 52000, 10000, Qt::AlignLeft, 7}},
         u"9.999"_s, u"9.999.999,999"_s, 7, 8.99, 30600, 50500},
        {"a number as large as its line does not shrink",
         {{Data, u"9.999.999,999"_s, 40000, 10000, Qt::AlignRight},
          {Label, u"Peso:"_s, 10000, 12000, Qt::AlignRight},
          {Label, u"kg"_s, 52000, 10000}},
         u"9.999"_s, u"9.999.999,999"_s, 8, 8, 22600, 50500},
        {"a page count beside a wall takes the free space on its other side",
         {{Data, u"Pág. 15630/15630"_s, 86000, 14000}},
         u"Pág."_s, u"Pág. 15630/15630"_s, 8, 8, 0, 100000},
        {"a piece count keeps its distance from the label number",
         {{Data, u"6"_s, 30000, 5000, Qt::AlignRight},
          {Data, u"24062200002924007"_s, 35300, 28000}},
         u"6"_s, u"6"_s, 8, 8, 0, 35300 - 1500},
        {"a description wraps whole onto a second line of its row",
         {{Label, u"Contrafilé Bovino Resfriado"_s, 9500, 25100, Qt::AlignLeft, 7},
          {Data, u"21/08/2024"_s, 34700, 25700}},
         u"Contrafilé"_s, u"Contrafilé Bovino"_s, 7, 7, 9500, 34700 - 1500, u"Resfriado"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = printRow(c.pieces);
        const std::vector<engine::PageItem> items = doc->pageItems(0);
        const engine::PageItem& p = printed(items, c.watched);
        EXPECT_EQ(p.text, c.expected);
        EXPECT_GE(p.font.pointSizeF(), c.minSize - 1e-9);
        EXPECT_LE(p.font.pointSizeF(), c.maxSize + 1e-9);
        EXPECT_GE(p.rect.left(), c.minLeft);
        EXPECT_LE(p.rect.left() + p.rect.width(), c.maxRight);
        if (!c.below.isEmpty()) {
            const engine::PageItem& next = printed(items, c.below);
            EXPECT_EQ(next.text, c.below);
            EXPECT_EQ(next.rect.left(), p.rect.left());
            EXPECT_GT(next.rect.top(), p.rect.top() + 2000);
        }
    }
}

} // namespace
