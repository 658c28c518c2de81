/*
 * Turns marked rows of a query into a comma-separated code list in a line edit, and such a list
 * back into marks. Rows travel from the query through a table model and a titling proxy to the
 * grid. FormShow loads them and then marks those named in the edit, while SpeedButton2Click reads
 * the marks and overwrites the edit. The edit is the only thing shared with the caller.
 */
#include "report/TF_RExpedicaoLinhas.h"

#include "reportrun/ReportStatements.h"

#include "db/Query.h"
#include "forms/DataGrid.h"
#include "forms/ExceptionHandler.h"
#include "forms/QueryTableModel.h"
#include "session/TDataModule_Library.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QToolButton>

namespace report {

using namespace Qt::StringLiterals;

namespace {

// Set in FormShow; the QPointer turns null by itself once the window is destroyed.
QPointer<TF_RExpedicaoLinhas> current;

// The grid's titles and the code's alignment over the rows of Q_Linhas.
class LineColumns : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Titles go by position, so they depend on the statement's column order; a fourth column
        // would keep the source model's title.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            switch (section) {
            case 0:
                return TF_RExpedicaoLinhas::tr("Código");
            case 1:
                return TF_RExpedicaoLinhas::tr("Descrição");
            case 2:
                return TF_RExpedicaoLinhas::tr("Sigla");
            default:
                break;
            }
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole && index.column() == 0)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

struct TF_RExpedicaoLinhas::Private
{
    explicit Private(db::Connection& connection) : query(connection), rows(query) {}

    // Declaration order matters: rows is built on query, and destruction runs in reverse, so the
    // query goes last.
    db::Query query;
    forms::QueryTableModel rows;
    LineColumns columns;
};

TF_RExpedicaoLinhas::TF_RExpedicaoLinhas(QWidget* owner, QLineEdit* sEdit1)
    : TCF_RExpedicaoLinhas(owner), d(std::make_unique<Private>(session::dataBase())),
      sEdit1_(sEdit1)
{
    // Only prepares the statement; the rows are read when FormShow reopens them.
    statements::productLines().applyTo(d->query);
    d->columns.setSourceModel(&d->rows);
    DBGrid1->setModel(&d->columns);
    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { forms::ExceptionHandler::run([this] { SpeedButton1Click(SpeedButton1); }); });
    connect(SpeedButton2, &QToolButton::clicked, this,
            [this] { forms::ExceptionHandler::run([this] { SpeedButton2Click(SpeedButton2); }); });
}

TF_RExpedicaoLinhas::~TF_RExpedicaoLinhas()
{
    // The grid outlives the rows it shows by a moment: let go of them first.
    DBGrid1->setModel(nullptr);
}

db::Query& TF_RExpedicaoLinhas::Q_Linhas()
{
    return d->query;
}

void TF_RExpedicaoLinhas::FormShow(QObject* Sender)
{
    TCF_RExpedicaoLinhas::FormShow(Sender);
    current = this;
    d->rows.reopen();
    // Old marks go first because markLinesOfField only adds to the selection, and it needs the
    // rows already loaded.
    DBGrid1->clearSelection();
    markLinesOfField();
    QHeaderView* header = DBGrid1->horizontalHeader();
    header->resizeSection(0, 60);
    header->resizeSection(2, 60);
    if (header->count() > 1)
        header->setSectionResizeMode(1, QHeaderView::Stretch); // the description
    DBGrid1->setFocus();
}

// The lines the filter holds already show marked, so that the clerk adds to
// them or takes some away instead of marking them all again.
void TF_RExpedicaoLinhas::markLinesOfField()
{
    if (!sEdit1_)
        return;
    // "12, 7,,30" yields 12, 7 and 30: the empty piece is dropped here, the blank trimmed below.
    // Codes are compared as text, so "07" does not match 7.
    QStringList inField = sEdit1_->text().split(u',', Qt::SkipEmptyParts);
    for (QString& code : inField)
        code = code.trimmed();
    const int code = codeColumn();
    QItemSelection marked;
    for (int row = 0; row < d->rows.rowCount(); ++row) {
        // The range spans every column, since isRowSelected in SpeedButton2Click accepts only
        // fully selected rows.
        if (inField.contains(d->rows.value(row, code).toString()))
            marked.select(d->columns.index(row, 0),
                          d->columns.index(row, d->columns.columnCount() - 1));
    }
    DBGrid1->selectionModel()->select(marked, QItemSelectionModel::Select);
}

// Searches by name, ignoring case; without a match the result is the column count, not -1.
int TF_RExpedicaoLinhas::codeColumn() const
{
    int code = 0;
    while (code < d->rows.columnCount() &&
           d->rows.fieldName(code).compare(u"CODIGO_LINHA"_s, Qt::CaseInsensitive) != 0)
        ++code;
    return code;
}

void TF_RExpedicaoLinhas::SpeedButton1Click(QObject*)
{
    // Changes the marks only; the edit keeps its text until SpeedButton2Click.
    DBGrid1->selectAll();
}

// The codes in the order the lines are listed, whatever the order in which
// the clerk marked them.
void TF_RExpedicaoLinhas::SpeedButton2Click(QObject*)
{
    QStringList codes;
    const QItemSelectionModel* marks = DBGrid1->selectionModel();
    const int code = codeColumn();
    for (int row = 0; row < d->rows.rowCount(); ++row) {
        // The proxy keeps row numbers, so a row marked in the grid is the same row in d->rows.
        if (marks->isRowSelected(row, {}))
            codes << d->rows.value(row, code).toString();
    }
    // Marks on 7 and 12 give "7,12"; no marks empty the edit.
    if (sEdit1_)
        sEdit1_->setText(codes.join(u','));
    close();
}

TF_RExpedicaoLinhas* F_RExpedicaoLinhas()
{
    return current.data();
}

} // namespace report
