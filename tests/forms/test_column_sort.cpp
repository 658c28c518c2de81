// Sorting a consult grid by a click on a column title, over a query on the
// embedded database.
#include "tests/controls/GuiTestEnvironment.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "forms/DataGrid.h"
#include "forms/ExceptionHandler.h"
#include "forms/QueryTableModel.h"
#include "forms/TF_Consult_Form5.h"

#include <QHeaderView>
#include <QLayout>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString whereMarker = u"/* Clausula WHERE */"_s;
const QString orderByMarker = u"/* Clausula ORDER BY */"_s;

// Customers in a consult window's grid.
class ColumnSort : public ::testing::Test
{
protected:
    void SetUp() override
    {
        connection = db::Connection::openEmbedded(u":memory:"_s, u"USER"_s);
        connection->executeNative(uR"(
CREATE TABLE "ZETRA_FIN.CLIENTE"(CODIGO_CLIENTE NUMBER, NOME VARCHAR2(60));
INSERT INTO "ZETRA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (1, 'Zeca'), (2, 'Ana'), (3, 'Maria');
)"_s);
        query = std::make_unique<db::Query>(*connection);
        previous = forms::ExceptionHandler::install(
            [this](std::exception_ptr failure) { failures.push_back(failure); });
    }
    void TearDown() override { forms::ExceptionHandler::install(previous); }

    // Opens \a lines in the grid of a shown consult window.
    void show(const QStringList& lines)
    {
        query->sql() = lines;
        query->open();
        grid = new forms::DataGrid(&window);
        grid->setModel(new forms::QueryTableModel(*query, grid));
        QObject::connect(grid, &forms::DataGrid::titleClicked, &window,
                         &forms::TF_Consult_Form5::CliqueTitulo);
        window.layout()->addWidget(grid);
        ASSERT_TRUE(showActive(window));
    }

    void clickTitle(int column)
    {
        QHeaderView* header = grid->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }

    QStringList column(int c) const
    {
        QStringList values;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            values << grid->model()->index(r, c).data().toString();
        return values;
    }

    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<db::Query> query;
    forms::TF_Consult_Form5 window;
    forms::DataGrid* grid = nullptr;
    std::vector<std::exception_ptr> failures;
    forms::ExceptionHandler::Handler previous;
};

TEST_F(ColumnSort, StatementWithoutMarkersGetsThreeLines)
{
    const QStringList statement{u"SELECT CODIGO_CLIENTE, NOME"_s, u"FROM ZETRA_FIN.CLIENTE"_s};
    show(statement);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), u"NOME"_s);
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable);

    clickTitle(1);

    const QStringList appended{whereMarker, orderByMarker, u"ORDER BY \"NOME\""_s};
    EXPECT_EQ(query->sql(), statement + appended);
    EXPECT_EQ(column(1), (QStringList{u"Ana"_s, u"Maria"_s, u"Zeca"_s}));
    EXPECT_TRUE(failures.empty());
}

TEST_F(ColumnSort, EveryClickReplacesTheOrderingAndKeepsTheSearch)
{
    const QStringList statement{u"SELECT * FROM ("_s,
                                u"SELECT CODIGO_CLIENTE, NOME FROM ZETRA_FIN.CLIENTE"_s,
                                u") A"_s,
                                whereMarker,
                                u"WHERE CODIGO_CLIENTE > 1"_s,
                                orderByMarker,
                                u"ORDER BY CODIGO_CLIENTE DESC"_s};
    show(statement);
    clickTitle(1);
    clickTitle(1);

    EXPECT_EQ(query->sql(), statement.mid(0, 6) << u"ORDER BY \"NOME\""_s);
    EXPECT_EQ(query->sql().filter(orderByMarker).size(), 1);
    EXPECT_EQ(query->sql().filter(u"ORDER BY \""_s).size(), 1);
    EXPECT_EQ(column(1), (QStringList{u"Ana"_s, u"Maria"_s}));

    clickTitle(0);
    EXPECT_EQ(query->sql().last(), u"ORDER BY \"CODIGO_CLIENTE\""_s);
    EXPECT_EQ(column(0), (QStringList{u"2"_s, u"3"_s}));
}

TEST_F(ColumnSort, FailedReopenGoesToTheErrorHandlerAndRestoresTheCursor)
{
    show({u"SELECT CODIGO_CLIENTE, NOME FROM ZETRA_FIN.CLIENTE"_s});
    connection->executeNative(u"DROP TABLE \"ZETRA_FIN.CLIENTE\""_s);

    clickTitle(1);

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(failures.front()), db::Error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(query->sql().last(), u"ORDER BY \"NOME\""_s);
    EXPECT_EQ(grid->model()->rowCount(), 0);
}

} // namespace
