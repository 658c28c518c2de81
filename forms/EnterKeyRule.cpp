/*
 * Sorts a typed Enter by the type of the focused widget: a table has its current cell moved, a
 * text edit is left alone, and for anything else the key is consumed and the caller told to move
 * the focus.
 */
#include "forms/EnterKeyRule.h"

#include "controls/TypedCharacter.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace forms {

namespace {

void selectNextColumn(QTableView* grid)
{
    const QAbstractItemModel* model = grid->model();
    if (!model || model->columnCount() == 0 || model->rowCount() == 0)
        return;
    const QModelIndex current = grid->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int columns = model->columnCount();
    int column = current.isValid() ? current.column() : -1;
    // Wraps at the end: with 3 columns and column 2 current, (2 + 1) % 3 gives 0. Without a
    // current cell the start of -1 makes column 0 the first try. The step limit ends the loop even
    // when all columns are hidden.
    for (int step = 0; step < columns; ++step) {
        column = (column + 1) % columns;
        if (!grid->isColumnHidden(column))
            break;
    }
    grid->setCurrentIndex(model->index(row, column));
}

} // namespace

void EnterKeyRule::showFocusFrame(QWidget* window)
{
    // The window remembers that its focus moved by the keyboard; the styles
    // read that when they draw the focused control.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
}

bool EnterKeyRule::apply(QWidget* focused, QChar& key)
{
    if (key != QChar(controls::TypedCharacter::Enter))
        return false;
    if (auto* grid = qobject_cast<QTableView*>(focused)) {
        selectNextColumn(grid);
        return false;
    }
    if (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
        return false;
    key = QChar();
    return true;
}

} // namespace forms
