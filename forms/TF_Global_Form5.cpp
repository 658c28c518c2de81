/*
 * Sets up the bare window that others derive from and changes three QDialog habits: it centres
 * itself on first show, retranslates on a language change and ignores the dialog keys. The strip
 * is declared before the other panels because they are taken from it during construction.
 */
#include "forms/TF_Global_Form5.h"

#include "forms/ToolBarStrip.h"
#include "forms/WindowStyle.h"

#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace forms {

TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Panel_ToolBar(new ToolBarStrip(this)), Panel_TopToolBar(Panel_ToolBar->topSpacer()),
      ToolBar1(Panel_ToolBar->toolBar()), Panel_Separator_1(Panel_ToolBar->addSeparatorPanel()),
      Bevel_Panel(Panel_ToolBar->bevel())
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    WindowStyle::applyFormLook(this, Qt::white);
    auto* layout = new QVBoxLayout(this);
    // The top margin reserves the strip's height, so controls added to the layout start below it.
    layout->setContentsMargins(0, ToolBarStrip::Height, 0, 0);
    layout->setSpacing(0);
    setFixedSize(398, 210);
    TF_Global_Form5::retranslateUi();
}

TF_Global_Form5::~TF_Global_Form5() = default;

void TF_Global_Form5::retranslateUi()
{
    // A placeholder every descendant replaces.
    setWindowTitle(tr("<Inserir um Título>"));
}

void TF_Global_Form5::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_Global_Form5::showEvent(QShowEvent* event)
{
    // A window hidden and shown again is not centred a second time.
    if (!centred_) {
        centred_ = true;
        WindowStyle::centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void TF_Global_Form5::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject on Esc and click the default button on Enter.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace forms
