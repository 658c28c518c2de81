/*
 * Builds a report window's toolbar and decides when its preview, print and export actions may run.
 * A click goes through ExceptionHandler::run into GuardedClick, which takes the focus from the
 * edited field, refuses to start while BotaoClicado is set, and only then calls the action with
 * the clicked button. Descendants supply that action by an override or through the two Evento
 * functions, and can hand a report to Preview for a modal window. The window is placed on the
 * screen once, at its first showing, whereas FormShow runs at each showing the program asks for.
 */
#include "forms/TF_Print_Form5.h"

#include "forms/EnterKeyRule.h"
#include "forms/ExceptionHandler.h"
#include "forms/KeyPreview.h"
#include "forms/SilentAbort.h"
#include "forms/TF_Preview.h"
#include "forms/ToolBarStrip.h"
#include "forms/WindowStyle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace forms {

namespace {

// One preview window per preview, released when it closes, also when the
// report fails while it generates.
void showInPreviewWindow(QWidget* owner, engine::Report& report)
{
    TF_Preview preview(owner);
    preview.Execute(report);
}

} // namespace

struct TF_Print_Form5::Private
{
    // Set at the first showing, so that a window hidden and shown again stays where the clerk
    // moved it.
    bool centred = false;
    // The dialog goes before the printer it works on.
    std::unique_ptr<QPrinter> printer;
    // The window is also the dialog's Qt parent. This pointer deletes the dialog first, while the
    // window's members go, and the dialog then leaves the parent's child list, so it is not
    // deleted twice.
    std::unique_ptr<QPrintDialog> printDialog;
};

// Panel_ToolBar must be made first, because the other toolbar members are taken from it; members
// are initialised in the order the header declares them. The two Evento lambdas call virtual
// methods at click time, so a descendant's override is reached although it does not exist yet
// here.
TF_Print_Form5::TF_Print_Form5(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      Panel_ToolBar(new ToolBarStrip(this)), Panel_TopToolBar(Panel_ToolBar->topSpacer()),
      ToolBar1(Panel_ToolBar->toolBar()), Bevel_Panel(Panel_ToolBar->bevel()),
      B_Visualiza(Panel_ToolBar->addButton(QStringLiteral("B_Visualiza"))),
      B_Imprime(Panel_ToolBar->addButton(QStringLiteral("B_Imprime"))),
      B_Exportar(Panel_ToolBar->addButton(QStringLiteral("B_Exportar"))),
      B_Envia(Panel_ToolBar->addButton(QStringLiteral("B_Envia"))),
      B_Sair(Panel_ToolBar->addButton(QStringLiteral("B_Sair"))),
      ToolButton1(Panel_ToolBar->addDivider(QStringLiteral("ToolButton1"))),
      EventoVisualizaFilho([this](QObject* sender) { B_VisualizaClick(sender); }),
      EventoImprimeFilho([this](QObject* sender) { B_ImprimeClick(sender); }),
      d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    WindowStyle::applyFormLook(this, Qt::black);
    auto* layout = new QVBoxLayout(this);
    // The top margin keeps whatever a descendant puts in the layout below the toolbar strip.
    layout->setContentsMargins(0, ToolBarStrip::Height, 0, 0);
    layout->setSpacing(0);
    setFixedSize(481, 199);

    B_Exportar->hide();
    B_Envia->hide();

    new KeyPreview(this, [this](QChar& key) { FormKeyPress(this, key); });
    connect(B_Visualiza, &QToolButton::clicked, this, &TF_Print_Form5::GuardedPreviewClick);
    connect(B_Imprime, &QToolButton::clicked, this, &TF_Print_Form5::GuardedPrintClick);
    // An export queries and generates the report as a print does: the same guard.
    connect(B_Exportar, &QToolButton::clicked, this, [this] {
        // The refusals in GuardedClick are exceptions, so run() has to enclose it; no exception
        // may escape into Qt's signal code.
        ExceptionHandler::run([this] {
            GuardedClick(B_Exportar, [this](QObject* sender) { B_ExportarClick(sender); });
        });
    });
    connect(B_Sair, &QToolButton::clicked, this,
            [this] { ExceptionHandler::run([this] { B_SairClick(B_Sair); }); });

    // Named with its class because a virtual call in a constructor stops at this class anyway. A
    // descendant sets its own texts from its own constructor.
    TF_Print_Form5::retranslateUi();
    FormCreate(this);
}

TF_Print_Form5::~TF_Print_Form5() = default;

void TF_Print_Form5::retranslateUi()
{
    setWindowTitle(tr("Relatorio"));
    B_Visualiza->setText(tr("&Visualiza"));
    B_Visualiza->setToolTip(tr("Exibir o relatório em vídeo"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_Exportar->setText(tr("E&xportar"));
    B_Exportar->setToolTip(tr("Exportar"));
    B_Envia->setText(tr("&Envia"));
    B_Envia->setToolTip(tr("Enviar E-mail"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}

// --- the guard ---------------------------------------------------------------

void TF_Print_Form5::GuardedPreviewClick()
{
    ExceptionHandler::run([this] { GuardedClick(B_Visualiza, EventoVisualizaFilho); });
}

void TF_Print_Form5::GuardedPrintClick()
{
    ExceptionHandler::run([this] { GuardedClick(B_Imprime, EventoImprimeFilho); });
}

// Runs one action at a time for the three report buttons. The order matters: the field check comes
// before the BotaoClicado test, and the flag is set only once both have passed, so a refused click
// never clears the flag of the action still running.
void TF_Print_Form5::GuardedClick(QToolButton* button, const std::function<void(QObject*)>& action)
{
    // The code field being edited checks its code before the report reads it;
    // a field that refused its code has said why, and the action would only
    // say it again.
    const QPointer<QWidget> focused = focusWidget();
    // clearFocus() delivers the focus-out event before it returns, so a failure that the field
    // reports on leaving already shows in the counter. Comparing the counts before and after tells
    // a refusal from a field left normally.
    if (focused) {
        const unsigned failures = ExceptionHandler::failures();
        focused->clearFocus();
        if (ExceptionHandler::failures() != failures)
            throw SilentAbort();
    }
    if (BotaoClicado)
        throw SilentAbort();
    BotaoClicado = true;
    // Frees the buttons on a normal return and on an exception alike; without it one failed report
    // would block them for as long as the window lives.
    const auto release = qScopeGuard([this] { BotaoClicado = false; });
    try {
        // Calling an empty std::function throws, so an action that was set to nothing is skipped.
        if (action)
            action(button);
    } catch (...) {
        // A refusal that names no field leaves the cursor where the clerk
        // was, not on the window's first control.
        if (!focusWidget() && focused && focused->isEnabled() && focused->isVisible())
            focused->setFocus(Qt::OtherFocusReason);
        // Passed on to the ExceptionHandler::run around the click; this block only puts the focus
        // back. The QPointer is null if the action deleted the field.
        throw;
    }
}

void TF_Print_Form5::B_VisualizaClick(QObject*) {}

void TF_Print_Form5::B_ImprimeClick(QObject*) {}

void TF_Print_Form5::B_ExportarClick(QObject*) {}

// --- preview -----------------------------------------------------------------

void TF_Print_Form5::Preview(QObject*, engine::Report& Report)
{
    showInPreviewWindow(this, Report);
}

// --- the rest of the window --------------------------------------------------

void TF_Print_Form5::B_SairClick(QObject*)
{
    close();
}

void TF_Print_Form5::ToolButton6Click(QObject*)
{
    close();
}

void TF_Print_Form5::B_ConfiguraClick(QObject*)
{
    PrintDialog1()->exec();
}

QPrintDialog* TF_Print_Form5::PrintDialog1()
{
    // The printer and the dialog are made together and kept, so settings accepted once are still
    // in the printer when the dialog opens again.
    if (!d->printDialog) {
        d->printer = std::make_unique<QPrinter>();
        d->printDialog = std::make_unique<QPrintDialog>(d->printer.get(), this);
        d->printDialog->setObjectName(QStringLiteral("PrintDialog1"));
        d->printDialog->setOption(QAbstractPrintDialog::PrintPageRange);
    }
    return d->printDialog.get();
}

void TF_Print_Form5::FormCreate(QObject*)
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_Print_Form5::FormKeyPress(QObject*, QChar& Key)
{
    // True means the key is to move the clerk on to the next field; for other keys the focus stays
    // where it is.
    if (EnterKeyRule::apply(QApplication::focusWidget(), Key)) {
        EnterKeyRule::showFocusFrame(this);
        focusNextChild();
    }
}

void TF_Print_Form5::FormShow(QObject*) {}

void TF_Print_Form5::changeEvent(QEvent* event)
{
    // The virtual call reaches the most derived override, so a language change renews the
    // descendants' texts too.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_Print_Form5::showEvent(QShowEvent* event)
{
    if (!d->centred) {
        d->centred = true;
        WindowStyle::centreOnScreen(this);
        cascadeFromOpenWindows();
    }
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored. FormShow must not run then, or it would reset what the clerk has entered.
    if (!event->spontaneous())
        ExceptionHandler::run([this] { FormShow(this); });
}

// A second window of the same report opens down and right of the first, so
// that the clerk sees there are two and never types into the hidden one.
void TF_Print_Form5::cascadeFromOpenWindows()
{
    // With one window of this class at (400, 300), a second centred on the same point moves to
    // (424, 324) and a third to (448, 348). Only visible windows of exactly the same class count,
    // compared by their meta-object.
    constexpr int step = 24;
    const auto taken = [this](const QPoint& place) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [&](const QWidget* other) {
            return other != this && other->isVisible() &&
                   other->metaObject() == metaObject() && other->pos() == place;
        });
    };
    QPoint place = pos();
    // The limit ends the search after 32 steps, 768 pixels each way; the last place is then used
    // without a test.
    for (int tries = 0; tries < 32 && taken(place); ++tries)
        place += QPoint(step, step);
    move(place);
}

void TF_Print_Form5::keyPressEvent(QKeyEvent* event)
{
    // QDialog would close the window on Esc and press the default button on Enter, so these keys
    // must not reach it.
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
