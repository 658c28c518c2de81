// The accounting-inconsistency listing: its grid (order, headings, the cut
// description, the row count under "Empresa") and its report (the whole
// description, the company and the one-day period in the header).
#include "tests/errors/AttachedModule.h"

#include "errors/TF_ProcessarContabilizacaoInconsistencia.h"

#include "session/DatabaseRoutines.h"
#include "engine/Document.h"
#include "engine/Report.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A description of whole words, longer than the grid shows.
QString longDescription()
{
    // The loop tests the joined text, blanks included, and stops at the first length above 300:
    // nine words of 11 characters and fifteen of 12, with 23 blanks, make 302. The number in each
    // word makes it unique, so a lost, repeated or swapped word shows up in a comparison.
    QStringList words;
    for (int i = 1; words.join(u' ').size() <= 300; ++i)
        words << u"lançamento%1"_s.arg(i);
    return words.join(u' ');
}

// Rows go straight into the inconsistency table through the host connection; the grid model and
// the generated report are then read back as plain strings.
class Listing : public AttachedModule
{
protected:
    // The date is read as dd/MM/yyyy, and the document number is derived from the key: 42 is
    // stored as 00042. The tests insert before they build the listing, because they read its grid
    // right after construction.
    void insert(int company, const QString& date, int key, const QString& kind,
                const QString& description)
    {
        db::Query q(*host);
        q.setSql(u"insert into zetra_fis.inconsistencia_contabilizacao"
                 " (codigo_empresa, data, chave, especie, documento, descricao_erro)"
                 " values (:e, :d, :c, :k, :doc, :err)"_s);
        q.bind(u"e"_s, company);
        q.bind(u"d"_s, QDateTime::fromString(date, u"dd/MM/yyyy"_s));
        q.bind(u"c"_s, key);
        q.bind(u"k"_s, kind);
        q.bind(u"doc"_s, u"000%1"_s.arg(key));
        q.bind(u"err"_s, description);
        q.execute();
    }

    static QStringList column(const QAbstractItemModel& model, int c)
    {
        QStringList values;
        for (int r = 0; r < model.rowCount(); ++r)
            values << model.index(r, c).data().toString();
        return values;
    }

    // The texts of the first page, top to bottom, left to right.
    static QStringList firstPage(engine::Report& report)
    {
        // Keeping only text items leaves a caption and its value next to each other, which the
        // report test relies on when it looks one place past a caption.
        QStringList texts;
        for (const engine::PageItem& item : report.generate()->pageItems(0))
            if (item.kind == engine::PageItem::Kind::Text)
                texts << item.text;
        return texts;
    }
};

TEST_F(Listing, GridShowsTheRowsByDateAndKindWithTheDescriptionCut)
{
    const QString description = longDescription();
    insert(1, u"10/05/2024"_s, 42, u"NF-e"_s, description);
    insert(7, u"09/05/2024"_s, 43, u"NF-e"_s, u"Centro de custo bloqueado"_s);
    insert(1, u"10/05/2024"_s, 44, u"CT-e"_s, u"Conta contábil inexistente"_s);
    errors::TF_ProcessarContabilizacaoInconsistencia listing;

    const auto* grid = listing.findChild<QTableView*>(u"cxGrid1"_s);
    ASSERT_NE(grid, nullptr);
    const QAbstractItemModel& model = *grid->model();
    QStringList headings;
    for (int c = 0; c < model.columnCount(); ++c)
        headings << model.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{u"Empresa"_s, u"Data"_s, u"Chave"_s, u"Espécie"_s,
                                     u"Documento"_s, u"Descrição"_s}));
    // Keys go in as 42, 43, 44. The earlier date puts 43 first although its company number is the
    // highest; on the shared date CT-e comes before NF-e, so 44 precedes 42.
    EXPECT_EQ(column(model, 2), (QStringList{u"43"_s, u"44"_s, u"42"_s}));
    EXPECT_EQ(column(model, 1), (QStringList{u"09/05/2024"_s, u"10/05/2024"_s, u"10/05/2024"_s}));
    // Row 2 is key 42, the one with the 302-character text, of which the grid keeps the first 250.
    EXPECT_EQ(column(model, 5)[2], description.left(250));
    EXPECT_EQ(listing.findChild<QLabel*>(u"cxGrid1DBTableView1Footer"_s)->text(), u"Total:3"_s);
}

TEST_F(Listing, FooterCountsWithThousandsSeparators)
{
    // The recursion adds one while the previous number is below 1234, so it yields exactly 1 to
    // 1234. Values go in by position, in the column order that insert() names.
    host->executeNative(uR"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1234)
        INSERT INTO "ZETRA_FIS.INCONSISTENCIA_CONTABILIZACAO"
        SELECT 1, '2024-05-10 00:00:00', i, 'NF-e', i, 'Conta contábil inexistente' FROM n;)"_s);
    errors::TF_ProcessarContabilizacaoInconsistencia listing;
    EXPECT_EQ(listing.findChild<QLabel*>(u"cxGrid1DBTableView1Footer"_s)->text(), u"Total:1.234"_s);
}

TEST_F(Listing, ReportPrintsTheWholeDescriptionUnderTheCompanyAndOneServerDay)
{
    const QString description = longDescription();
    insert(1, u"10/05/2024"_s, 42, u"NF-e"_s, description);
    const QString today = session::ServerDateTime().toString(u"dd/MM/yyyy"_s);
    // The only row belongs to company 1, yet both cases expect it in print: the chosen company
    // changes the header, not the rows.
    const struct
    {
        double company;
        QString shown;
    } cases[] = {{0, u"<Todas>"_s}, {7, u"SETE"_s}};
    for (const auto& c : cases) {
        module->SetEmpresa(c.company);
        errors::TF_ProcessarContabilizacaoInconsistencia listing;
        const QStringList page = firstPage(listing.Relatorio());

        EXPECT_TRUE(page.contains(u"Relação Inconsistências Contabilização"_s));
        const qsizetype company = page.indexOf(u"Empresa:"_s);
        // A missing caption gives -1, and the lookup below would then silently compare the first
        // text of the page.
        ASSERT_GE(company, 0);
        EXPECT_EQ(page.value(company + 1), c.shown);
        const qsizetype period = page.indexOf(u"Período:"_s);
        ASSERT_GE(period, 0);
        // Both ends are the current day; the row's own date, 10/05/2024, plays no part.
        EXPECT_EQ(page.value(period + 1), today + u" a "_s + today);
        // The memo's lines, joined again, are the whole description.
        const qsizetype first = page.indexOf(u"NF-e"_s) + 2;
        // The offset of 2 steps over the kind and the document number. Joining with a blank
        // restores the text only if lines break between words.
        EXPECT_EQ(page.mid(first, page.indexOf(u"Zetra - Sistemas Corporativos - RB"_s) - first)
                      .join(u' '),
                  description);
        EXPECT_TRUE(page.contains(u"Emissão:"_s) && page.contains(u"Pag.:"_s));
    }
}

} // namespace

TEST_F(Listing, PrintAsksForThePrinterFirst)
{
    insert(1, u"10/05/2024"_s, 42, u"NF-e"_s, u"Conta contábil inexistente"_s);
    errors::TF_ProcessarContabilizacaoInconsistencia listing;
    ASSERT_TRUE(showActive(listing));
    // The step is queued before the click because the dialog is answered while the click is still
    // being handled.
    ModalScript clerk;
    clerk.then([](QWidget* dialog) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
        dialog->close(); // cancelled: nothing is printed
    });
    QTest::mouseClick(listing.findChild<QToolButton*>(u"B_Imprime"_s), Qt::LeftButton);
    // Exactly one window: cancelling the dialog must not lead to another one.
    ASSERT_EQ(clerk.seen().size(), 1);
    EXPECT_EQ(clerk.unexpected(), 0);
}
