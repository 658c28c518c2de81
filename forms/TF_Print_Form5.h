#pragma once

#include "forms/forms_export.h"

#include <QChar>
#include <QDialog>

#include <functional>
#include <memory>

class QFrame;
class QPrintDialog;
class QToolButton;

namespace engine {
class Report;
}

namespace forms {

class ToolBarStrip;

/// The base of every window that produces a report: the toolbar with
/// "&Visualiza" (preview), "&Imprime" (print) and "&Sair", the Enter rule,
/// and the guard that keeps a second click from starting a second report
/// while one is being generated (report generation and modal windows keep
/// processing clicks).
///
/// A descendant supplies its preview and print actions by overriding
/// B_VisualizaClick() and B_ImprimeClick(), or by pointing
/// EventoVisualizaFilho / EventoImprimeFilho at its own handler in its
/// constructor (the report window points both at one handler and tells them
/// apart by the sender). Either way the action runs through the guard: the
/// focused field's exit check runs first, a click while an action runs ends
/// silently, and a failure goes to the module's error handler with the
/// buttons usable again. "E&xportar" (hidden unless a descendant shows it)
/// runs B_ExportarClick() through the same guard.
class FORMS_EXPORT TF_Print_Form5 : public QDialog
{
    Q_OBJECT

public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);
    ~TF_Print_Form5() override;

    /// Shows \a Report, ready for the screen, in a preview window of its own,
    /// modally; the preview window is released afterwards, also on failure.
    void Preview(QObject* Sender, engine::Report& Report);


protected:
    /// The preview and print actions; here they do nothing.
    virtual void B_VisualizaClick(QObject* Sender);
    virtual void B_ImprimeClick(QObject* Sender);
    /// The export action of "E&xportar", run through the same guard as
    /// preview and print; here it does nothing. The button stays hidden
    /// until a descendant that exports shows it.
    virtual void B_ExportarClick(QObject* Sender);
    /// Closes the window.
    virtual void B_SairClick(QObject* Sender);
    /// Opens the printer set-up (PrintDialog1).
    void B_ConfiguraClick(QObject* Sender);
    /// Closes the window.
    void ToolButton6Click(QObject* Sender);
    /// Lets the screen catch up before a slow window builds; the clerk's
    /// clicks and keys wait until the window is there.
    void FormCreate(QObject* Sender);
    /// Every typed character of the window before the focused control; here
    /// the Enter rule. Setting \a Key to a null character consumes it.
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
    /// Runs whenever the window is shown; descendants call it first.
    virtual void FormShow(QObject* Sender);

    /// The printer dialog with page ranges; made when first asked for.
    QPrintDialog* PrintDialog1();

    /// Sets the window's texts in the active language; descendants extend it,
    /// calling the base first.
    virtual void retranslateUi();

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// Esc does nothing in a print window; Enter follows the Enter rule.
    void keyPressEvent(QKeyEvent* event) override;

    ToolBarStrip* Panel_ToolBar;
    QWidget* Panel_TopToolBar;
    QFrame* ToolBar1;
    QFrame* Bevel_Panel;
    QToolButton* B_Visualiza;
    QToolButton* B_Imprime;
    QToolButton* B_Exportar;
    QToolButton* B_Envia;
    QToolButton* B_Sair;
    QFrame* ToolButton1;

    /// The actions the guarded buttons run, each given the clicked button.
    /// Set them in the constructor, never later.
    std::function<void(QObject* Sender)> EventoVisualizaFilho;
    std::function<void(QObject* Sender)> EventoImprimeFilho;

private:
    void GuardedPreviewClick();
    void GuardedPrintClick();
    void GuardedClick(QToolButton* button, const std::function<void(QObject*)>& action);
    void cascadeFromOpenWindows();

    /// True while a preview or print action of this window runs.
    bool BotaoClicado = false;

    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace forms
