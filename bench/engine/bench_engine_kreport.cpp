// KReport in the engine benchmark: the same table as a KReport design over a
// data source that makes its rows on the fly, pre-rendered and printed to a
// PDF file. Built against Qt 5, apart from the module. Usage: ROWS OUT.pdf
#include "bench/engine/BenchRows.h"

#include <KReportDataSource>
#include <KReportPreRenderer>
#include <KReportRenderObjects>
#include <KReportRendererBase>

#include <QApplication>
#include <QDomDocument>
#include <QPainter>
#include <QPrinter>

#include <memory>

using namespace benchrows;

namespace {

// Feeds generated rows to KReport and prints the finished report to a PDF file. The data source
// keeps only a row number and makes a cell's text when it is asked for. The design is an XML
// string put together from the shared layout sizes, and its fields name the columns as the source
// does. The pre-renderer joins design and source into a document, which the print renderer paints
// on the printer. Bad usage, an unreadable design, failed pre-rendering and failed printing end
// the run with 2, 3, 4 and 5.
class GeneratedRows : public KReportDataSource
{
public:
    explicit GeneratedRows(qint64 rows) : rows_(rows) {}
    bool open() override { return true; }
    bool close() override { return true; }
    // Running past the end steps back onto the last row: with 3 rows, a call at row 2 reaches 3,
    // puts row_ back to 2 and returns false.
    bool moveNext() override { return ++row_ < rows_ ? true : (row_ = rows_ - 1, false); }
    bool movePrevious() override { return row_ > 0 ? (--row_, true) : false; }
    bool moveFirst() override
    {
        row_ = 0;
        return rows_ > 0;
    }
    bool moveLast() override
    {
        row_ = rows_ - 1;
        return rows_ > 0;
    }
    qint64 at() const override { return row_; }
    qint64 recordCount() const override { return rows_; }
    // An unknown name gives -1, which value() turns into an invalid QVariant. The list of names is
    // built anew on each call.
    int fieldNumber(const QString& field) const override { return fieldNames().indexOf(field); }
    QStringList fieldNames() const override
    {
        QStringList names;
        for (int c = 0; c < kColumns; ++c)
            names << QStringLiteral("C%1").arg(c);
        return names;
    }
    QVariant value(int pos) const override
    {
        return pos >= 0 && pos < kColumns ? QVariant(QString::fromStdString(cell(row_, pos)))
                                          : QVariant();
    }
    QVariant value(const QString& field) const override { return value(fieldNumber(field)); }
    QStringList dataSourceNames() const override { return {QStringLiteral("rows")}; }

private:
    qint64 rows_;
    qint64 row_ = 0;
};

// Takes millimetres and writes centimetres: 197.3 becomes "19.7300cm". QString::number writes a
// decimal point whatever the locale, as the XML needs.
QString mm(double v)
{
    return QString::number(v / 10.0, 'f', 4) + QStringLiteral("cm");
}

// The kind is the element's tag and, with the column, its name, such as label0. The attribute
// comes in whole, so one template serves both captions and data fields.
QString textItem(const QString& kind, const QString& attribute, int column, double top)
{
    // The first two arg() calls use up %1 and %2; the last fills %3 to %8 in a single pass, so a
    // marker inside an inserted value stays as it is.
    return QStringLiteral(
               "<report:%1 report:name=\"%1%2\" %3 svg:x=\"%4\" svg:y=\"%5\" svg:width=\"%6\" "
               "svg:height=\"%7\" report:horizontal-align=\"%8\" report:vertical-align=\"top\" "
               "report:z-index=\"0\"><report:text-style fo:font-family=\"Arial\" "
               "fo:font-size=\"8\" "
               "fo:foreground-color=\"#000000\" fo:background-color=\"#ffffff\" "
               "fo:background-opacity=\"0%\"/><report:line-style report:line-style=\"nopen\" "
               "report:line-weight=\"1\" report:line-color=\"#000000\"/></report:%1>")
        .arg(kind)
        .arg(column)
        .arg(attribute, mm(column * kColumnWidth), mm(top), mm(kColumnWidth), mm(kRowHeight - 0.5),
             QLatin1String(rightAligned(column) ? "right" : "left"));
}

// Positions count from the section's own corner and leave out kMargin, because the page style sets
// the margins.
QString design()
{
    QString header, detail;
    for (int c = 0; c < kColumns; ++c) {
        header += textItem(
            QStringLiteral("label"),
            QStringLiteral("report:caption=\"%1\"").arg(QString::fromUtf8(heading(c))), c, 5);
        // The C%1 names must match those from fieldNames(), or the lookup finds no column.
        detail += textItem(QStringLiteral("field"),
                           QStringLiteral("report:item-data-source=\"C%1\"").arg(c), c, 0);
    }
    header += QStringLiteral(
        "<report:line report:name=\"rule\" svg:x1=\"0cm\" svg:y1=\"1.1cm\" svg:x2=\"19.73cm\" "
        "svg:y2=\"1.1cm\" report:z-index=\"0\"><report:line-style report:line-style=\"solid\" "
        "report:line-weight=\"1\" report:line-color=\"#000000\"/></report:line>");
    // The leading = marks an expression rather than a column name. The box starts at 15 cm and is
    // 4.73 cm wide, so it ends at 19.73 cm, where the rule ends.
    const QString pages =
        QStringLiteral("<report:field report:name=\"pages\" report:item-data-source=\"='Página ' "
                       "+ constants.PageNumber() + ' de ' + constants.PageTotal()\" "
                       "svg:x=\"15cm\" svg:y=\"0.2cm\" svg:width=\"4.73cm\" svg:height=\"0.5cm\" "
                       "report:horizontal-align=\"right\" report:vertical-align=\"top\" "
                       "report:z-index=\"0\"><report:text-style fo:font-family=\"Arial\" "
                       "fo:font-size=\"8\" fo:foreground-color=\"#000000\" "
                       "fo:background-color=\"#ffffff\" fo:background-opacity=\"0%\"/>"
                       "<report:line-style report:line-style=\"nopen\" report:line-weight=\"1\" "
                       "report:line-color=\"#000000\"/></report:field>");
    // One arg() call fills all seven markers, %1 four times for the margins, so the finished XML
    // in header, pages and detail is not searched for markers again.
    return QStringLiteral(
               "<report:content xmlns:report=\"http://kexi-project.org/report/2.0\" "
               "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
               "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\">"
               "<report:title>Report</report:title>"
               "<report:script report:script-interpreter=\"javascript\"></report:script>"
               "<report:page-style report:print-orientation=\"portrait\" fo:margin-bottom=\"%1\" "
               "fo:margin-top=\"%1\" fo:margin-left=\"%1\" fo:margin-right=\"%1\" "
               "report:page-size=\"A4\">predefined</report:page-style><report:body>"
               "<report:section svg:height=\"%2\" fo:background-color=\"#ffffff\" "
               "report:section-type=\"header-page-any\">%3</report:section>"
               "<report:section svg:height=\"%4\" fo:background-color=\"#ffffff\" "
               "report:section-type=\"footer-page-any\">%5</report:section>"
               "<report:detail><report:section svg:height=\"%6\" fo:background-color=\"#ffffff\" "
               "report:section-type=\"detail\">%7</report:section></report:detail></report:body></"
               "report:content>")
        .arg(mm(kMargin), mm(kHeaderHeight), header, mm(kFooterHeight), pages, mm(kRowHeight),
             detail);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QDomDocument document;
    if (!document.setContent(design()))
        return 3;
    KReportPreRenderer preRenderer(document.documentElement());
    preRenderer.setDataSource(new GeneratedRows(std::atol(argv[1])));
    if (!preRenderer.isValid() || !preRenderer.generateDocument() || !preRenderer.document())
        return 4;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[2]));
    // Measures from the paper's edge, so that the printer's own margins do not shift a page whose
    // margins the design already sets.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Starting the painter starts the print job, so format, file name and page set-up have to come
    // before it.
    QPainter painter(&printer);
    KReportRendererContext context;
    context.setPrinter(&printer);
    context.setPainter(&painter);
    KReportRendererFactory factory;
    std::unique_ptr<KReportRendererBase> renderer(factory.createInstance(QStringLiteral("print")));
    if (!renderer || !renderer->render(context, preRenderer.document()))
        return 5;
    painter.end();
    return 0;
}
