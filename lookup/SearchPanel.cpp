/*
 * Builds one row of search controls for a dialog and turns its current state into a
 * SearchCondition. Both lists keep their meaning in the item data, the mode as a number and the
 * column by name, while the shown texts are set apart from it, so a change of language leaves the
 * choices alone. After construction the owner attaches its grid or word action and fills the
 * columns; condition() then reads the controls afresh on each call. An event filter on the word
 * takes Enter and Down before the line edit sees them.
 */
#include "lookup/SearchPanel.h"

#include "forms/QueryTableModel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lookup {

SearchPanel::SearchPanel(const QList<SearchMode>& modes, bool lowerFirst, QWidget* parent)
    : QFrame(parent), ComboBox1(new QComboBox(this)), ComboBox2(new QComboBox(this)),
      Word_Search(new QLineEdit(this)), RadioMaiuscula(new QRadioButton(this)),
      RadioMinuscula(new QRadioButton(this)), RadioIdentico(new QRadioButton(this)),
      row_(new QHBoxLayout(this))
{
    setObjectName(u"Panel1"_s);
    setFrameShape(QFrame::StyledPanel);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox2->setObjectName(u"ComboBox2"_s);
    Word_Search->setObjectName(u"Word_Search"_s);
    RadioMaiuscula->setObjectName(u"RadioMaiuscula"_s);
    RadioMinuscula->setObjectName(u"RadioMinuscula"_s);
    RadioIdentico->setObjectName(u"RadioIdentico"_s);
    ComboBox1->setMinimumWidth(140);
    ComboBox1->setMaxVisibleItems(20);
    // The entries start with an empty text; retranslateUi() at the end of the constructor fills it
    // from the stored mode.
    for (SearchMode mode : modes)
        ComboBox2->addItem(QString(), int(mode));
    RadioMaiuscula->setChecked(true);

    auto* options = new QButtonGroup(this);
    auto* stack = new QVBoxLayout;
    stack->setSpacing(0);
    // This order decides the place in the stack and in the tab chain below. condition() asks the
    // buttons themselves and does not depend on it.
    const QList<QRadioButton*> order = lowerFirst
                                           ? QList{RadioMinuscula, RadioMaiuscula, RadioIdentico}
                                           : QList{RadioMaiuscula, RadioMinuscula, RadioIdentico};
    for (QRadioButton* option : order) {
        options->addButton(option);
        stack->addWidget(option);
    }
    row_->setContentsMargins(6, 4, 6, 4);
    row_->addWidget(ComboBox1);
    row_->addWidget(ComboBox2);
    row_->addWidget(Word_Search, 1);
    row_->addLayout(stack);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Word_Search);
    setTabOrder(Word_Search, order[0]);
    setTabOrder(order[0], order[1]);
    setTabOrder(order[1], order[2]);
    retranslateUi();
}

void SearchPanel::retranslateUi()
{
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    for (int i = 0; i < ComboBox2->count(); ++i)
        ComboBox2->setItemText(i, modeCaption(SearchMode(ComboBox2->itemData(i).toInt())));
    for (int i = 0; i < ComboBox1->count(); ++i)
        ComboBox1->setItemText(
            i, forms::QueryTableModel::columnTitle(ComboBox1->itemData(i).toString()));
}

// The words of the mode list; the comparison signs read the same everywhere.
QString SearchPanel::modeCaption(SearchMode mode)
{
    switch (mode) {
    case SearchMode::Iniciado:
        return tr("Iniciado");
    case SearchMode::Finalizado:
        return tr("Finalizado");
    case SearchMode::Contendo:
        return tr("Contendo");
    default:
        return SearchStatement::modeText(mode);
    }
}

QString SearchPanel::chosenColumn() const
{
    // With nothing chosen the data is invalid and the list's current text, then empty, is
    // returned.
    const QVariant column = ComboBox1->currentData();
    return column.isValid() ? column.toString() : ComboBox1->currentText();
}

void SearchPanel::setColumns(const QStringList& names)
{
    ComboBox1->clear();
    // The list shows the titles of the grid; the search names the column.
    for (const QString& name : names)
        ComboBox1->addItem(forms::QueryTableModel::columnTitle(name), name);
    // A QComboBox selects its first entry when items arrive in an empty list, so the choice has to
    // be cleared after the loop.
    ComboBox1->setCurrentIndex(-1);
}

void SearchPanel::chooseColumn(int index)
{
    // The dialogs pass a 1-based number less one: 0 arrives as -1 and clears the choice, and so
    // does 6 in a list of five, arriving as 5.
    ComboBox1->setCurrentIndex(index >= 0 && index < ComboBox1->count() ? index : -1);
}

void SearchPanel::chooseMode(int index)
{
    ComboBox2->setCurrentIndex(index >= 0 && index < ComboBox2->count() ? index : -1);
}

SearchCondition SearchPanel::condition() const
{
    // With no mode chosen this is invalid and the search runs as Iniciado; likewise Maiusculas is
    // what remains when neither other option is checked.
    const QVariant mode = ComboBox2->currentData();
    const CaseOption option = RadioMinuscula->isChecked()  ? CaseOption::Minusculas
                              : RadioIdentico->isChecked() ? CaseOption::Identico
                                                           : CaseOption::Maiusculas;
    return SearchStatement::condition(
        chosenColumn(), mode.isValid() ? SearchMode(mode.toInt()) : SearchMode::Iniciado,
        option, Word_Search->text());
}

void SearchPanel::addLeading(QWidget* widget)
{
    // Inserted at index 0, so of several leading widgets the one added last stands first.
    row_->insertWidget(0, widget);
}

void SearchPanel::addTrailing(QWidget* widget)
{
    row_->addWidget(widget);
}

void SearchPanel::setWordMenu(QAction* search)
{
    wordMenu_ = search;
    Word_Search->addAction(search);
    // With this policy the menu shows the line edit's actions in place of its standard editing
    // menu.
    Word_Search->setContextMenuPolicy(Qt::ActionsContextMenu);
    Word_Search->installEventFilter(this);
}

void SearchPanel::setGrid(QAbstractItemView* grid)
{
    grid_ = grid;
    // The case options are seldom changed: the rows come right after the word.
    QWidget::setTabOrder(Word_Search, grid);
    // setWordMenu() may have installed the same filter. Qt moves a filter that is already there
    // instead of adding it twice, so eventFilter() still runs once per event.
    Word_Search->installEventFilter(this);
}

bool SearchPanel::eventFilter(QObject* watched, QEvent* event)
{
    const bool key =
        event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    // Down leaves the word only if the grid has a row to land on; otherwise the key goes on to the
    // line edit.
    if (watched == Word_Search && grid_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && grid_->model() &&
        grid_->model()->rowCount() > 0) {
        if (!grid_->currentIndex().isValid())
            grid_->setCurrentIndex(grid_->model()->index(0, 0));
        grid_->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (watched == Word_Search && wordMenu_ && key) {
        const int pressed = static_cast<QKeyEvent*>(event)->key();
        if (pressed == Qt::Key_Return || pressed == Qt::Key_Enter) {
            // Accepting the ShortcutOverride makes Qt deliver Enter as a KeyPress instead of
            // firing a shortcut with it. The action runs on the KeyPress alone, or one Enter would
            // search twice.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                wordMenu_->trigger();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace lookup
