#pragma once

#include "forms/TF_Single_Form5.h"

#include <QStringList>

#include <memory>

class QFrame;
class QPrintDialog;
class QToolButton;

namespace forms {

class DataGrid;

/// A window that lists and finds records: the single window with a maximise
/// icon, the buttons "&Localizar", "&Detalhes", "&Imprime" and (hidden)
/// "&Gráfico", a printer dialog for descendants, and the column-title sort
/// CliqueTitulo for grids over a query.
class FORMS_EXPORT TF_Consult_Form5 : public TF_Single_Form5
{
    Q_OBJECT

public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);
    ~TF_Consult_Form5() override;

    /// The statement \a lines sorted by the column named \a field, as
    /// CliqueTitulo leaves them: whatever followed the last ORDER BY marker
    /// below the first line gives way to the marker and an ascending ORDER BY
    /// on \a field; without such a marker both markers are appended first.
    static void orderByTitle(QStringList& lines, const QString& field);

public Q_SLOTS:
    /// Sorts \a grid's query by the clicked \a column: whatever followed the
    /// last "/* Clausula ORDER BY */" marker is replaced by an ORDER BY on
    /// that column, a search condition between the WHERE and ORDER BY markers
    /// stays, and a statement without markers gets them appended. The query
    /// is opened again; a failure goes to the module's error handler and the
    /// new lines stay in the statement. Meant to be connected to
    /// DataGrid::titleClicked.
    void CliqueTitulo(forms::DataGrid* grid, int column);

protected:
    /// Takes the focus away from the focused control, so that its exit check
    /// runs before the locate action. Descendants call it first.
    virtual void B_LocalizaClick(QObject* Sender);

    /// The printer dialog descendants may open; made when first asked for.
    QPrintDialog* PrintDialog1();

    void retranslateUi() override;

    QFrame* ToolButton1;
    QToolButton* B_Localiza;
    QToolButton* b_detalhe;
    QToolButton* b_imprime;
    QToolButton* b_grafico;

private:
    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace forms
