#pragma once

#include "forms/TF_Global_Form5.h"

#include <QChar>

class QAction;
class QMenu;
class QToolButton;

namespace forms {

class KeyPreview;

/// A window the clerk works in and leaves: a sizeable window with the exit
/// button "&Sair", Esc as its shortcut (through the context menu's item
/// Sair1), and Enter moving on to the next field. The window sees every key
/// before the focused control (FormKeyPress).
class FORMS_EXPORT TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT

public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

protected:
    /// Closes the window. A descendant that does more on exit overrides it;
    /// Esc runs the override too.
    virtual void B_SairClick(QObject* Sender);
    /// Esc: performs the click of B_Sair.
    void Sair1Click(QObject* Sender);
    /// Lets the screen catch up (paint, timers) before a slow window builds;
    /// the clerk's clicks and keys wait until the window is there.
    void FormCreate(QObject* Sender);
    /// Every typed character of the window, before the focused control;
    /// setting \a Key to a null character consumes it. Here: the Enter rule.
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
    /// Runs whenever the window is shown; descendants call it first.
    virtual void FormShow(QObject* Sender);

    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

private:
    KeyPreview* keyPreview_;
};

} // namespace forms
