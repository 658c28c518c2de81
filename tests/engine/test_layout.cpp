// Pagination, groups, totals and page numbers: a table of small reports with
// the pages each must print.
#include "tests/engine/EngineTestSupport.h"

#include "engine/Error.h"

namespace {

using namespace Qt::StringLiterals;
using namespace enginetest;
using engine::Band;
using engine::Item;
using engine::Length;

/// A report 100 mm wide over the fields L, P, D and V: page header "PH", one
/// line of L P D V per row, per group a header "H<field> <value>" and a footer
/// "F<field> <sum of V>", a summary "TOTAL <sum>", and "p<page>/<pages>" in the
/// page footer. Every band is 5 mm high; a page of 45 mm holds the page header
/// and five more bands. With \a keep, group headers keep with their first row,
/// footers and the summary with the last, and a repeated header says "(cont.)".
std::unique_ptr<engine::Report> tinyReport(const QStringList& groupFields, Length pageHeight,
                                           bool reprint, bool keep = false)
{
    auto r = std::make_unique<engine::Report>();
    r->setName(u"tiny"_s);
    r->setDataPipeline(u"rows"_s);
    engine::PageSetup& p = r->page();
    p.width = 100000;
    p.height = pageHeight;
    p.marginLeft = p.marginTop = p.marginRight = p.marginBottom = 5000;

    label(*r->setBand(std::make_unique<Band>(Band::Kind::PageHeader, u"PH"_s, 5000)), u"PH"_s, 0);
    Band* footer = r->setBand(std::make_unique<Band>(Band::Kind::PageFooter, u"PF"_s, 5000));
    Item* pages = label(*footer, u"p{page}/{pages}"_s, 0);
    pages->kind = Item::Kind::SystemVariable;
    pages->variable = Item::Variable::PageNofM;

    Band* detail = r->setBand(std::make_unique<Band>(Band::Kind::Detail, u"detail"_s, 5000));
    const QStringList fields{u"L"_s, u"P"_s, u"D"_s, u"V"_s};
    for (qsizetype i = 0; i < fields.size(); ++i)
        dataText(*detail, fields[i], Length(i) * 20000);

    auto sum = [](Band& band, const QString& resetGroup) {
        auto it = item(Item::Kind::Sum, {}, 60000, 0, 15000, 4000);
        it->field = u"V"_s;
        it->resetGroup = resetGroup;
        band.addItem(std::move(it));
    };
    for (const QString& field : groupFields) {
        auto g = std::make_unique<engine::Group>();
        g->name = u"G"_s + field;
        g->breakField = field;
        g->reprintHeader = reprint;
        g->header = std::make_unique<Band>(Band::Kind::GroupHeader, u"H"_s + field, 5000);
        label(*g->header, u"H"_s + field, 0);
        dataText(*g->header, field, 20000);
        if (keep) {
            label(*g->header, u"(cont.)"_s, 40000)->name = u"cont"_s;
            g->continuedItem = u"cont"_s;
            g->header->keepWithNext = true;
        }
        g->footer = std::make_unique<Band>(Band::Kind::GroupFooter, u"F"_s + field, 5000);
        label(*g->footer, u"F"_s + field, 0);
        sum(*g->footer, g->name);
        g->footer->keepWithPrevious = keep;
        r->addGroup(std::move(g));
    }
    Band* summary = r->setBand(std::make_unique<Band>(Band::Kind::Summary, u"summary"_s, 5000));
    summary->keepWithPrevious = keep;
    label(*summary, u"TOTAL"_s, 0);
    sum(*summary, {});
    return r;
}

struct LayoutCase
{
    const char* name;
    QStringList groups;
    Length pageHeight;
    bool reprint;
    std::vector<QVariantList> rows;
    QStringList expected; ///< lines of every page, pages separated by "--"
    bool keep = false;
};

class LayoutTable : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(LayoutTable, PrintsTheExpectedPages)
{
    const LayoutCase& c = GetParam();
    auto report = tinyReport(c.groups, c.pageHeight, c.reprint, c.keep);
    engine::MemoryDataSource rows({u"L"_s, u"P"_s, u"D"_s, u"V"_s}, c.rows);
    report->setDataSource(u"rows"_s, &rows);
    const auto doc = report->generate();
    ASSERT_TRUE(doc);
    EXPECT_EQ(documentLines(*doc), c.expected);
}

QVariantList row(const char* l, const char* p, const char* d, QVariant v)
{
    return {QString::fromUtf8(l), QString::fromUtf8(p), QString::fromUtf8(d), v};
}

std::vector<QVariantList> sixBoxes()
{
    std::vector<QVariantList> rows;
    for (int i = 1; i <= 6; ++i)
        rows.push_back(row("A", QByteArray("r" + QByteArray::number(i)).constData(), "d", i));
    return rows;
}

const QString kPage1 = u"p1/1"_s;

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTable,
    ::testing::Values(
        LayoutCase{"GroupsBreakOnValueChange",
                   {u"L"_s},
                   100000,
                   true,
                   {row("A", "x", "d1", 1), row("A", "y", "d1", 2), row("B", "z", "d1", 4)},
                   {u"PH"_s, u"HL A"_s, u"A x d1 1"_s, u"A y d1 2"_s, u"FL 3"_s, u"HL B"_s,
                    u"B z d1 4"_s, u"FL 4"_s, u"TOTAL 7"_s, kPage1}},
        // The product group between line and date breaks first, so two
        // products of the same date still get a date total each.
        LayoutCase{"ProductGroupForcesDateTotal",
                   {u"L"_s, u"P"_s, u"D"_s},
                   100000,
                   true,
                   {row("A", "x", "d1", 1), row("A", "y", "d1", 2)},
                   {u"PH"_s, u"HL A"_s, u"HP x"_s, u"HD d1"_s, u"A x d1 1"_s, u"FD 1"_s, u"FP 1"_s,
                    u"HP y"_s, u"HD d1"_s, u"A y d1 2"_s, u"FD 2"_s, u"FP 2"_s, u"FL 3"_s,
                    u"TOTAL 3"_s, kPage1}},
        LayoutCase{"SumsResetByGroupAndGrandTotal",
                   {u"L"_s, u"P"_s},
                   100000,
                   true,
                   {row("A", "x", "-", 1.5), row("A", "x", "-", 2), row("A", "y", "-", 1),
                    row("B", "y", "-", 10)},
                   {u"PH"_s, u"HL A"_s, u"HP x"_s, u"A x - 1,5"_s, u"A x - 2"_s, u"FP 3,5"_s,
                    u"HP y"_s, u"A y - 1"_s, u"FP 1"_s, u"FL 4,5"_s, u"HL B"_s, u"HP y"_s,
                    u"B y - 10"_s, u"FP 10"_s, u"FL 10"_s, u"TOTAL 14,5"_s, kPage1}},
        LayoutCase{"GroupOverPageReprintsHeaderAfterPageHeader",
                   {u"L"_s},
                   45000,
                   true,
                   sixBoxes(),
                   {u"PH"_s, u"HL A"_s, u"A r1 d 1"_s, u"A r2 d 2"_s, u"A r3 d 3"_s, u"A r4 d 4"_s,
                    u"p1/2"_s, u"--"_s, u"PH"_s, u"HL A"_s, u"A r5 d 5"_s, u"A r6 d 6"_s,
                    u"FL 21"_s, u"TOTAL 21"_s, u"p2/2"_s}},
        LayoutCase{"WithoutReprintTheNextPageStartsWithRows",
                   {u"L"_s},
                   45000,
                   false,
                   sixBoxes(),
                   {u"PH"_s, u"HL A"_s, u"A r1 d 1"_s, u"A r2 d 2"_s, u"A r3 d 3"_s, u"A r4 d 4"_s,
                    u"p1/2"_s, u"--"_s, u"PH"_s, u"A r5 d 5"_s, u"A r6 d 6"_s, u"FL 21"_s,
                    u"TOTAL 21"_s, u"p2/2"_s}},
        LayoutCase{"OrphanedFooterGetsItsHeader",
                   {u"L"_s},
                   45000,
                   false,
                   {row("A", "r1", "d", 1), row("A", "r2", "d", 2), row("A", "r3", "d", 3),
                    row("A", "r4", "d", 4)},
                   {u"PH"_s, u"HL A"_s, u"A r1 d 1"_s, u"A r2 d 2"_s, u"A r3 d 3"_s, u"A r4 d 4"_s,
                    u"p1/2"_s, u"--"_s, u"PH"_s, u"HL A"_s, u"FL 10"_s, u"TOTAL 10"_s, u"p2/2"_s}},
        // A header that starts on a full page moves whole to the next; the
        // group that ended is not reprinted there.
        LayoutCase{"EndedGroupIsNotReprinted",
                   {u"L"_s},
                   45000,
                   true,
                   {row("A", "r1", "d", 1), row("A", "r2", "d", 2), row("A", "r3", "d", 3),
                    row("B", "r4", "d", 4)},
                   {u"PH"_s, u"HL A"_s, u"A r1 d 1"_s, u"A r2 d 2"_s, u"A r3 d 3"_s, u"FL 6"_s,
                    u"p1/2"_s, u"--"_s, u"PH"_s, u"HL B"_s, u"B r4 d 4"_s, u"FL 4"_s, u"TOTAL 10"_s,
                    u"p2/2"_s}},
        LayoutCase{"NoRowsPrintsHeaderAndSummary",
                   {u"L"_s},
                   45000,
                   true,
                   {},
                   {u"PH"_s, u"TOTAL 0"_s, kPage1}},
        // Kept together: a header that would end the page moves with its
        // first row, nested headers with it.
        LayoutCase{"KeptHeaderMovesWithItsFirstRow",
                   {u"L"_s},
                   45000,
                   true,
                   {row("A", "r1", "d", 1), row("A", "r2", "d", 2), row("B", "r3", "d", 3)},
                   {u"PH"_s, u"HL A"_s, u"A r1 d 1"_s, u"A r2 d 2"_s, u"FL 3"_s, u"p1/2"_s,
                    u"--"_s, u"PH"_s, u"HL B"_s, u"B r3 d 3"_s, u"FL 3"_s, u"TOTAL 6"_s,
                    u"p2/2"_s},
                   true},
        LayoutCase{"KeptNestedHeadersMoveTogether",
                   {u"L"_s, u"P"_s},
                   55000,
                   true,
                   {row("A", "x", "d", 1), row("B", "y", "d", 2)},
                   {u"PH"_s, u"HL A"_s, u"HP x"_s, u"A x d 1"_s, u"FP 1"_s, u"FL 1"_s, u"p1/2"_s,
                    u"--"_s, u"PH"_s, u"HL B"_s, u"HP y"_s, u"B y d 2"_s, u"FP 2"_s, u"FL 2"_s,
                    u"TOTAL 3"_s, u"p2/2"_s},
                   true},
        // A total that would open the page takes the group's last row along;
        // the repeated header says the group goes on.
        LayoutCase{"KeptFooterTakesTheLastRowAlong",
                   {u"L"_s},
                   45000,
                   true,
                   {row("A", "r1", "d", 1), row("A", "r2", "d", 2), row("A", "r3", "d", 3),
                    row("A", "r4", "d", 4)},
                   {u"PH"_s, u"HL A"_s, u"A r1 d 1"_s, u"A r2 d 2"_s, u"A r3 d 3"_s, u"p1/2"_s,
                    u"--"_s, u"PH"_s, u"HL A (cont.)"_s, u"A r4 d 4"_s, u"FL 10"_s, u"TOTAL 10"_s,
                    u"p2/2"_s},
                   true},
        LayoutCase{"KeptFooterTakesTheHeadersOfAOneRowGroupAlong",
                   {u"L"_s},
                   45000,
                   true,
                   {row("A", "r1", "d", 1), row("B", "r2", "d", 2)},
                   {u"PH"_s, u"HL A"_s, u"A r1 d 1"_s, u"FL 1"_s, u"p1/2"_s, u"--"_s, u"PH"_s,
                    u"HL B"_s, u"B r2 d 2"_s, u"FL 2"_s, u"TOTAL 3"_s, u"p2/2"_s},
                   true},
        LayoutCase{"KeptSummaryTakesTheFooterAndLastRowAlong",
                   {u"L"_s},
                   45000,
                   true,
                   {row("A", "r1", "d", 1), row("A", "r2", "d", 2), row("A", "r3", "d", 3)},
                   {u"PH"_s, u"HL A"_s, u"A r1 d 1"_s, u"A r2 d 2"_s, u"p1/2"_s, u"--"_s, u"PH"_s,
                    u"HL A (cont.)"_s, u"A r3 d 3"_s, u"FL 6"_s, u"TOTAL 6"_s, u"p2/2"_s},
                   true},
        // Rows that go on over a page: the header repeats with its mark, and
        // a kept group taller than a page still prints every row once.
        LayoutCase{"KeptGroupLongerThanAPage",
                   {u"L"_s},
                   45000,
                   true,
                   sixBoxes(),
                   {u"PH"_s, u"HL A"_s, u"A r1 d 1"_s, u"A r2 d 2"_s, u"A r3 d 3"_s, u"A r4 d 4"_s,
                    u"p1/2"_s, u"--"_s, u"PH"_s, u"HL A (cont.)"_s, u"A r5 d 5"_s, u"A r6 d 6"_s,
                    u"FL 21"_s, u"TOTAL 21"_s, u"p2/2"_s},
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, ProgressCancelsTheRun)
{
    auto report = tinyReport({}, 45000, true);
    engine::MemoryDataSource rows({u"L"_s, u"P"_s, u"D"_s, u"V"_s}, sixBoxes());
    report->setDataSource(u"rows"_s, &rows);
    int calls = 0;
    EXPECT_EQ(report->generate([&](int pages) { return ++calls, pages < 1; }), nullptr);
    EXPECT_EQ(calls, 1);
}

TEST(Layout, MissingPipelineOrBreakFieldIsAnError)
{
    auto report = tinyReport({u"L"_s}, 45000, true);
    EXPECT_THROW(report->generate(), engine::Error) << "no data source";
    engine::MemoryDataSource rows({u"P"_s, u"V"_s}, {});
    report->setDataSource(u"rows"_s, &rows);
    try {
        report->generate();
        ADD_FAILURE() << "a group over a missing field must fail";
    } catch (const engine::Error& e) {
        EXPECT_TRUE(e.message().contains(u"GL"_s)) << e.message().toStdString();
    }
}

/// A day of shipments runs to hundreds of pages; their drawing leaves memory
/// for a file, and every page still reads back whole.
TEST(Layout, LargeReportKeepsEveryPage)
{
    auto report = tinyReport({u"L"_s}, 297000, true);
    engine::MemoryDataSource rows({u"L"_s, u"P"_s, u"D"_s, u"V"_s});
    for (int i = 0; i < 20000; ++i)
        rows.append(
            {u"line %1"_s.arg(i / 1000), u"box %1"_s.arg(i), u"d"_s, 1});
    report->setDataSource(u"rows"_s, &rows);
    const auto doc = report->generate();
    // 297 - 10 margins - 5 footer - 5 header = 277 mm: 55 bands of 5 mm a page.
    ASSERT_GT(doc->pageCount(), 20000 / 55);
    const int last = doc->pageCount() - 1;
    EXPECT_EQ(pageLines(*doc, last).last(), u"p%1/%1"_s.arg(last + 1));
    EXPECT_TRUE(pageLines(*doc, last).contains(u"TOTAL 20000"_s));
    EXPECT_EQ(pageLines(*doc, 0).value(2), u"line 0 box 0 d 1"_s);
}

} // namespace
