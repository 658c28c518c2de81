/*
 * Gives a window its exit button, its Esc shortcut and context menu, and the Enter rule for moving
 * between fields. Esc triggers Sair1, which clicks B_Sair, so both ways out end in the same
 * virtual B_SairClick. Typed characters arrive at FormKeyPress through the KeyPreview, and each
 * showing the program asks for ends in FormShow.
 */
#include "forms/TF_Single_Form5.h"

#include "forms/EnterKeyRule.h"
#include "forms/ExceptionHandler.h"
#include "forms/KeyPreview.h"
#include "forms/ToolBarStrip.h"
#include "forms/WindowStyle.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QShowEvent>
#include <QToolButton>

namespace forms {

TF_Single_Form5::TF_Single_Form5(QWidget* parent)
    : TF_Global_Form5(parent), B_Sair(Panel_ToolBar->addButton(QStringLiteral("B_Sair"))),
      PopupMenu3(new QMenu(this)), Sair1(new QAction(this)),
      keyPreview_(new KeyPreview(this, [this](QChar& key) { FormKeyPress(this, key); }))
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    // Replaces the whole set of flags from the base. Qt hides a visible window when its flags
    // change, so this belongs in the constructor, before the first showing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Lifts any size limits the base class set; under a fixed size the resize below would have no
    // effect.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(398, 210);
    WindowStyle::applyFormLook(this, Qt::black);

    connect(B_Sair, &QToolButton::clicked, this,
            [this] { ExceptionHandler::run([this] { B_SairClick(B_Sair); }); });

    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    Sair1->setShortcutContext(Qt::WindowShortcut);
    PopupMenu3->addAction(Sair1);
    addAction(Sair1); // the shortcut works whether or not the menu is open
    connect(Sair1, &QAction::triggered, this,
            [this] { ExceptionHandler::run([this] { Sair1Click(Sair1); }); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3->popup(mapToGlobal(at)); });

    TF_Single_Form5::retranslateUi();
    FormCreate(this);
}

TF_Single_Form5::~TF_Single_Form5() = default;

void TF_Single_Form5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::B_SairClick(QObject*)
{
    close();
}

void TF_Single_Form5::Sair1Click(QObject*)
{
    // Going through the button means that Esc does nothing while B_Sair is disabled.
    B_Sair->click();
}

void TF_Single_Form5::FormCreate(QObject*)
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_Single_Form5::FormKeyPress(QObject*, QChar& Key)
{
    // The focused widget is null when no window of the program has the focus, and apply() is
    // handed that null as it is.
    if (EnterKeyRule::apply(QApplication::focusWidget(), Key)) {
        EnterKeyRule::showFocusFrame(this);
        focusNextChild();
    }
}

void TF_Single_Form5::FormShow(QObject*) {}

void TF_Single_Form5::showEvent(QShowEvent* event)
{
    TF_Global_Form5::showEvent(event);
    // Restoring a minimised window is a spontaneous event and does not run FormShow again.
    if (!event->spontaneous())
        ExceptionHandler::run([this] { FormShow(this); });
}

} // namespace forms
