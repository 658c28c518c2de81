// Our engine in the engine benchmark: the table as a banded report over a
// data source that makes its rows on the fly. Usage: ROWS OUT.pdf, or
// ROWS --preview to time what the preview needs before it shows page 1.
#include "bench/engine/BenchRows.h"

#include "engine/DataSource.h"
#include "engine/Document.h"
#include "engine/Report.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace benchrows;
using namespace Qt::StringLiterals;

namespace {

// Builds the benchmark table as a banded report, then either writes it to a PDF or times the way
// to the first painted page. The data source holds only a row number and makes each cell when it
// is read. Header, detail and footer bands carry the items, whose positions leave out the page
// margin. The report knows the source by a name and a bare pointer, so the source must be attached
// before generate() and outlive the report's use of it.
class GeneratedRows : public engine::DataSource
{
public:
    explicit GeneratedRows(long rows) : rows_(rows) {}
    int fieldCount() const override { return kColumns; }
    QString fieldName(int index) const override { return u"C%1"_s.arg(index); }
    QVariant value(int index) const override { return QString::fromStdString(cell(row_, index)); }
    void first() override { row_ = 0; }
    void next() override { ++row_; }
    // After the last row row_ equals rows_, so value() has a row to read only while this is false.
    // With zero rows it is true from the start.
    bool eof() const override { return row_ >= rows_; }

private:
    long rows_;
    long row_ = 0;
};

engine::Length mm(double v)
{
    return engine::fromMillimetres(v);
}

std::unique_ptr<engine::Item> text(engine::Item::Kind kind, int column, engine::Length top)
{
    auto item = std::make_unique<engine::Item>(kind);
    item->left = mm(column * kColumnWidth);
    item->top = top;
    item->width = mm(kColumnWidth);
    item->height = mm(kRowHeight);
    item->font = QFont(u"Arial"_s, 8);
    item->alignment = rightAligned(column) ? Qt::AlignRight : Qt::AlignLeft;
    return item;
}

std::unique_ptr<engine::Report> tableReport()
{
    using engine::Band;
    auto report = std::make_unique<engine::Report>();
    report->setDataPipeline(u"rows"_s);
    auto header = std::make_unique<Band>(Band::Kind::PageHeader, u"header"_s, mm(kHeaderHeight));
    auto detail = std::make_unique<Band>(Band::Kind::Detail, u"detail"_s, mm(kRowHeight));
    for (int c = 0; c < kColumns; ++c) {
        auto heading = text(engine::Item::Kind::Label, c, mm(5));
        // The local variable hides the function of the same name, hence the qualified call.
        heading->text = QString::fromUtf8(benchrows::heading(c));
        header->addItem(std::move(heading));
        auto field = text(engine::Item::Kind::DataText, c, 0);
        // Has to spell the column as fieldName() does.
        field->field = u"C%1"_s.arg(c);
        detail->addItem(std::move(field));
    }
    auto rule = std::make_unique<engine::Item>(engine::Item::Kind::Line);
    rule->top = mm(11);
    rule->width = mm(197.3);
    header->addItem(std::move(rule));
    auto footer = std::make_unique<Band>(Band::Kind::PageFooter, u"footer"_s, mm(kFooterHeight));
    auto pages = text(engine::Item::Kind::SystemVariable, 0, mm(2));
    // Replaces the column place that text() gave: 150 + 47.3 ends at 197.3 mm, the same figure as
    // the rule's width.
    pages->left = mm(150);
    pages->width = mm(47.3);
    pages->alignment = Qt::AlignRight;
    pages->variable = engine::Item::Variable::PageNofM;
    pages->text = u"Página {page} de {pages}"_s;
    footer->addItem(std::move(pages));
    report->setBand(std::move(header));
    report->setBand(std::move(detail));
    report->setBand(std::move(footer));
    return report;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    // Declared before the report, so it is destroyed after it.
    GeneratedRows rows(std::atol(argv[1]));
    auto report = tableReport();
    // The name must be the one tableReport() set as the data pipeline.
    report->setDataSource(u"rows"_s, &rows);
    if (qstrcmp(argv[2], "--preview") == 0) {
        // What the preview does before the clerk sees page 1: run the report,
        // then paint the first page at page width on a 96-dpi screen.
        QElapsedTimer clock;
        // Starts once the report is built, so the time covers generate(), preparing the image and
        // painting one page.
        clock.start();
        const auto document = report->generate();
        // Keeps the proportions of A4: 1000 * 297 / 210 is about 1414.
        QImage page(1000, 1414, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels until it is filled.
        page.fill(Qt::white);
        QPainter painter(&page);
        document->paintPage(0, painter, QRectF(0, 0, 1000, 1414));
        painter.end();
        std::printf("first-page-ms %lld pages %d\n", clock.elapsed(), document->pageCount());
        return 0;
    }
    report->generate()->writePdf(QString::fromLocal8Bit(argv[2]));
    return 0;
}
