#pragma once

#include "lookup/SearchStatement.h"
#include "lookup/lookup_export.h"

#include <QFrame>
#include <QList>

class QAbstractItemView;
class QAction;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QRadioButton;

namespace lookup {

/// The search panel `Panel1` of the lookups: the column list `ComboBox1`,
/// the mode list `ComboBox2`, the search word `Word_Search` and the case
/// options stacked right of it. A dialog lists its own modes and may add
/// controls before or after these.
class LOOKUP_EXPORT SearchPanel : public QFrame
{
    Q_OBJECT

public:
    /// \a modes in the dialog's order; \a lowerFirst puts "Mi&núsculas"
    /// first in the tab order of the case options.
    SearchPanel(const QList<SearchMode>& modes, bool lowerFirst, QWidget* parent);

    /// Fills the column list with \a names; nothing chosen.
    void setColumns(const QStringList& names);
    /// Chooses the entry at \a index (0-based) of each list; an index outside
    /// a list chooses nothing there.
    void chooseColumn(int index);
    void chooseMode(int index);

    /// The condition for the chosen column, mode and case option and the word.
    SearchCondition condition() const;
    /// The name of the chosen column in the statement (the list shows its
    /// title in the module's language).
    QString chosenColumn() const;
    /// The caption of \a mode in the mode list, in the module's language.
    static QString modeCaption(SearchMode mode);

    /// Makes \a search the word's own menu item: Enter in the word runs it
    /// instead of reaching the window, whose Enter confirms the row.
    void setWordMenu(QAction* search);

    /// The rows the word searches: Tab and Down from the word go straight
    /// to them, Down on the row under the cursor (the first when none).
    void setGrid(QAbstractItemView* grid);

    void addLeading(QWidget* widget);
    void addTrailing(QWidget* widget);
    void retranslateUi();

    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* row_;
    QAction* wordMenu_ = nullptr;
    QAbstractItemView* grid_ = nullptr;
};

} // namespace lookup
