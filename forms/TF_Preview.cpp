/*
 * Shows a report in a modal window and drives the viewer from a toolbar, a context menu and the
 * keyboard. Execute hands over the report and shows the window; showEvent calls FormShow, which
 * puts the focus in the page field, and that focus-in is what starts the report, through
 * eventFilter and NumEdit1Enter. The page field is also the keyboard's centre: its keys scroll and
 * turn pages, and the zoom list gives the focus back to it. Viewer signals bring the page number
 * and status text back to the window.
 */
#include "forms/TF_Preview.h"

#include "controls/TNumEdit.h"
#include "forms/ExceptionHandler.h"
#include "forms/ReportViewer.h"

#include <QAction>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace forms {

struct TF_Preview::Private
{
    /// True once the report has run to the viewer in this showing.
    bool Executed = false;
};

namespace {

// Colours the widget at once but only returns the bold font, so the caller still has to set it.
// Both palette roles are changed because tool buttons draw their text with ButtonText and labels
// with WindowText.
QFont navyBold(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    QPalette p = w->palette();
    p.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    w->setPalette(p);
    return f;
}

QFrame* framedGroup(const QString& name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return frame;
}

} // namespace

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent), d(std::make_unique<Private>())
{
    setObjectName(u"F_Preview"_s);
    setWindowTitle(tr("Visualização"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(979, 692);

    // Comes first because the layout and the connections below use the widgets it makes. Nothing
    // in it may touch ppViewer1, which does not exist yet.
    buildToolBar();
    ppViewer1 = new ReportViewer(this);
    ppViewer1->setObjectName(u"ppViewer1"_s);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setFixedHeight(15 + 4);
    L_Status = new QLabel(u"..."_s, Panel1);
    L_Status->setObjectName(u"L_Status"_s);
    QFont statusFont = L_Status->font();
    statusFont.setBold(true);
    L_Status->setFont(statusFont);
    auto* statusLayout = new QHBoxLayout(Panel1);
    statusLayout->setContentsMargins(4, 0, 4, 0);
    statusLayout->addWidget(L_Status);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    // The stretch of 1 gives the viewer all the spare height; the toolbar and the status panel
    // have fixed heights.
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(Panel1);
    buildMenu();

    // Every handler runs through the module's error handling: a failure of
    // the report (a database error in a band handler) reaches the error window
    // and never unwinds Qt's event delivery.
    auto guarded = [this](auto handler) {
        // The lambda adapts a handler that takes a sender object to signals with other arguments
        // or none. The handler receives this window as its sender, not the control that raised the
        // signal.
        return
            [this, handler] { ExceptionHandler::run([this, handler] { (this->*handler)(this); }); };
    };
    connect(ppViewer1, &ReportViewer::pageChanged, this, guarded(&TF_Preview::ppViewer1PageChange));
    connect(ppViewer1, &ReportViewer::statusChanged, this,
            guarded(&TF_Preview::ppViewer1StatusChange));
    connect(NumEdit1, &controls::TNumEdit::OnExit, this, guarded(&TF_Preview::NumEdit1Exit));
    connect(VarnelComboBox1, &QComboBox::currentIndexChanged, this,
            guarded(&TF_Preview::VarnelComboBox1Change));
    connect(B_Sair, &QToolButton::clicked, this, guarded(&TF_Preview::B_SairClick));
    connect(B_Imprime, &QToolButton::clicked, this, guarded(&TF_Preview::B_ImprimeClick));
    // The four page buttons need no handler of their own: each calls a viewer method directly,
    // under the same error handling.
    auto viewer = [this](void (ReportViewer::*turn)()) {
        return [this, turn] { ExceptionHandler::run([this, turn] { (ppViewer1->*turn)(); }); };
    };
    connect(SpeedButton3, &QToolButton::clicked, this, viewer(&ReportViewer::firstPage));
    connect(SpeedButton4, &QToolButton::clicked, this, viewer(&ReportViewer::priorPage));
    connect(SpeedButton5, &QToolButton::clicked, this, viewer(&ReportViewer::nextPage));
    connect(SpeedButton6, &QToolButton::clicked, this, viewer(&ReportViewer::lastPage));
    // The filter sees the field's events before the field does, which lets this window start the
    // report on focus and act on keys without subclassing the field.
    NumEdit1->installEventFilter(this);

    // The page field comes first, so that showing the window runs the report.
    setTabOrder(NumEdit1, VarnelComboBox1);
}

TF_Preview::~TF_Preview() = default;

// Panel2 must exist before the first call, since it becomes the parent. The button is not placed
// here; buildToolBar adds it to the page row. Without a focus policy, a click leaves the focus in
// the page field, so the keys go on working there.
QToolButton* TF_Preview::pageButton(const QString& name, const QString& hint, int icon)
{
    auto* button = new QToolButton(Panel2);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFixedSize(25, 25);
    button->setIcon(style()->standardIcon(QStyle::StandardPixmap(icon)));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TF_Preview::buildToolBar()
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(u"ToolBar1"_s);
    ToolBar1->setFixedHeight(55);
    ToolBar1->setMovable(false);
    auto bigButton = [this](const QString& name, const QString& caption, const QString& hint,
                            QStyle::StandardPixmap icon) {
        auto* button = new QToolButton(ToolBar1);
        button->setObjectName(name);
        button->setText(caption);
        button->setToolTip(hint);
        button->setAutoRaise(true);
        button->setFixedSize(65, 50);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(style()->standardIcon(icon));
        button->setFont(navyBold(button));
        // As with the page buttons, a click must not take the focus from the page field.
        button->setFocusPolicy(Qt::NoFocus);
        ToolBar1->addWidget(button);
        return button;
    };
    B_Sair =
        bigButton(u"B_Sair"_s, tr("&Sair"), tr("Fechar a janela"), QStyle::SP_DialogCloseButton);
    B_Imprime = bigButton(u"B_Imprime"_s, tr("&Imprime"), tr("Imprimir o relatório"),
                          QStyle::SP_DialogSaveButton);
    ToolBar1->addSeparator();

    Panel4 = new QFrame(ToolBar1);
    Panel4->setObjectName(u"Panel4"_s);
    auto* panels = new QHBoxLayout(Panel4);
    panels->setContentsMargins(0, 0, 0, 0);

    Panel2 = framedGroup(u"Panel2"_s, Panel4);
    Label2 = new QLabel(tr("Paginação"), Panel2);
    Label2->setObjectName(u"Label2"_s);
    Label2->setFont(navyBold(Label2));
    SpeedButton3 =
        pageButton(u"SpeedButton3"_s, tr("Primeira página"), QStyle::SP_MediaSkipBackward);
    SpeedButton4 =
        pageButton(u"SpeedButton4"_s, tr("Página anterior"), QStyle::SP_MediaSeekBackward);
    NumEdit1 = new controls::TNumEdit(Panel2);
    NumEdit1->setObjectName(u"NumEdit1"_s);
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setAlignment(Qt::AlignCenter);
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    NumEdit1->setFixedSize(34 + 16, 24);
    QFont pageFont = NumEdit1->font();
    pageFont.setBold(true);
    pageFont.setPointSize(10);
    NumEdit1->setFont(pageFont);
    // Set before the constructor makes its connections, so this first value reaches no handler of
    // this window.
    NumEdit1->setValue(1);
    SpeedButton5 = pageButton(u"SpeedButton5"_s, tr("Próxima página"), QStyle::SP_MediaSeekForward);
    SpeedButton6 = pageButton(u"SpeedButton6"_s, tr("Última página"), QStyle::SP_MediaSkipForward);
    auto* paging = new QVBoxLayout(Panel2);
    paging->setContentsMargins(4, 1, 4, 1);
    paging->setSpacing(1);
    paging->addWidget(Label2);
    auto* pageRow = new QHBoxLayout;
    // The casts give the braced list one element type; the buttons and the number field have
    // different pointer types, from which none could be deduced. The order here is the order on
    // screen, with the field between the back and forward buttons.
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(SpeedButton4),
                       static_cast<QWidget*>(NumEdit1), static_cast<QWidget*>(SpeedButton5),
                       static_cast<QWidget*>(SpeedButton6)})
        pageRow->addWidget(w);
    paging->addLayout(pageRow);

    Panel3 = framedGroup(u"Panel3"_s, Panel4);
    Label3 = new QLabel(tr("Zoom"), Panel3);
    Label3->setObjectName(u"Label3"_s);
    Label3->setFont(navyBold(Label3));
    VarnelComboBox1 = new QComboBox(Panel3);
    VarnelComboBox1->setObjectName(u"VarnelComboBox1"_s);
    VarnelComboBox1->setToolTip(tr("Zoom"));
    // As wide as its longest item in the window's language, never cut.
    VarnelComboBox1->setMinimumWidth(124);
    VarnelComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    VarnelComboBox1->setEditable(false);
    // The order must match the branches and the kPercentages table in VarnelComboBox1Change, which
    // go by index and not by text. Adding the first item moves the current index from -1 to 0 and
    // emits currentIndexChanged; the signal is connected later, so the handler does not run before
    // ppViewer1 exists.
    VarnelComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"),
                               u"10%"_s, u"25%"_s, u"50%"_s, u"75%"_s, u"100%"_s, u"150%"_s});
    auto* zoom = new QVBoxLayout(Panel3);
    zoom->setContentsMargins(4, 1, 4, 1);
    zoom->setSpacing(1);
    zoom->addWidget(Label3);
    zoom->addWidget(VarnelComboBox1);

    panels->addWidget(Panel2);
    panels->addWidget(Panel3);
    ToolBar1->addWidget(Panel4);
}

void TF_Preview::buildMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    // Each action belongs to the menu and is also added to the window. eventFilter walks the
    // menu's actions, so a shortcut added here automatically takes precedence over the page
    // field's own keys.
    auto add = [this](const QString& name, const QString& caption, const QKeySequence& key,
                      auto handler) {
        auto* action = PopupMenu1->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action); // the shortcuts work without opening the menu
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // Clicking the button instead of printing directly keeps one path for both, including its
    // error handling, and does nothing while the button is disabled.
    Imprime1 = add(u"Imprime1"_s, tr("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P),
                   [this] { B_Imprime->click(); });
    PopupMenu1->addSeparator()->setObjectName(u"N1"_s);
    // Moving the focus is the whole action: the user types the number, and Enter or leaving the
    // field goes to the page.
    Irparapgina1 =
        add(u"Irparapgina1"_s, tr("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G),
            [this] { NumEdit1->setFocus(Qt::ShortcutFocusReason); });
    Zoom1 = add(u"Zoom1"_s, tr("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                [this] { VarnelComboBox1->setFocus(Qt::ShortcutFocusReason); });
    PopupMenu1->addSeparator()->setObjectName(u"N3"_s);
    // Escape takes the button's path to close(), so closeEvent gets to cancel a report that is
    // still running.
    Sair1 = add(u"Sair1"_s, tr("Sair"), QKeySequence(Qt::Key_Escape), [this] { B_Sair->click(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The request carries the point in window coordinates, while popup() expects screen
    // coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
}

// Blocks until the window is closed. The viewer receives the address of the caller's report, so
// the report must stay alive for the whole call, which a caller's local object does.
void TF_Preview::Execute(engine::Report& Report)
{
    ppViewer1->setReport(&Report);
    // This is the place the window has apart from being maximised. With the initial 979 x 692 and
    // an available area of 1920 x 1040 at the origin, the centres are (959, 519) and (489, 345),
    // so it moves to (470, 174).
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    setWindowState(windowState() | Qt::WindowMaximized);
    // The report runs as the window first shows, and the window handles its
    // events while the pages come: it can be closed before a modal loop
    // started by exec() would run, and that loop would then never end.
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // The connection ends when the local loop is destroyed, so repeated calls do not gather old
    // ones. It is made before show() but cannot stop a loop that has not started, which is why
    // visibility is tested before exec().
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
}

void TF_Preview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow(this);
}

void TF_Preview::closeEvent(QCloseEvent* event)
{
    // Closing while the report still runs stops it at the next page.
    ppViewer1->cancel();
    QDialog::closeEvent(event);
}

// Prepares each showing. Executed has to be cleared before the focus is set, because the focus-in
// leads to NumEdit1Enter, which would skip the report if the flag were still true from an earlier
// showing.
void TF_Preview::FormShow(QObject*)
{
    d->Executed = false;
    // Otherwise a change back to index 0 would run VarnelComboBox1Change, which sets the viewer's
    // zoom and moves the focus itself.
    const QSignalBlocker quiet(VarnelComboBox1);
    VarnelComboBox1->setCurrentIndex(0);
    NumEdit1->setFocus(Qt::TabFocusReason);
}

// Only a matching shortcut is swallowed. Focus and key events are acted on here and then still go
// to the field, so digits can be typed as usual.
bool TF_Preview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NumEdit1) {
        if (event->type() == QEvent::ShortcutOverride) {
            // The menu's keys win over the field's own (Ctrl+Z is also undo).
            const auto* key = static_cast<QKeyEvent*>(event);
            const QKeySequence pressed(key->keyCombination());
            for (const QAction* action : PopupMenu1->actions()) {
                // Separators have no shortcut and are skipped. Ignoring the override and returning
                // true tells Qt that the field does not claim the key, so it is delivered as a
                // shortcut: Ctrl+Z reaches Zoom1.
                if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
                    event->ignore();
                    return true;
                }
            }
        } else if (event->type() == QEvent::FocusIn) {
            ExceptionHandler::run([this] { NumEdit1Enter(NumEdit1); });
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            ExceptionHandler::run([&] { NumEdit1KeyDown(NumEdit1, key->key(), key->modifiers()); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Preview::NumEdit1Enter(QObject*)
{
    // The field gets the focus many times in one showing, for example after each zoom change, but
    // the report must run once.
    if (d->Executed || ppViewer1->isGenerating())
        return;
    // Set before generate() because the window handles events while pages come, and a focus change
    // then would enter here again. It also stays set if generate() throws, so a failed report is
    // not tried again at the next focus-in of this showing.
    d->Executed = true;
    ppViewer1->generate();
}

// Serves both leaving the field and pressing Enter in it. The number is handed over as typed, with
// no range check here.
void TF_Preview::NumEdit1Exit(QObject*)
{
    ppViewer1->gotoPage(int(NumEdit1->value()));
}

// Turns the page field into the viewer's keyboard control. The scroll bars clamp what they are
// given, so the steps need no bounds checks: with a maximum of 500 and a single step of 20, Page
// Down from 400 asks for 600 and stops at 500.
void TF_Preview::NumEdit1KeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Shift)
{
    QScrollBar* v = ppViewer1->verticalScrollBar();
    QScrollBar* h = ppViewer1->horizontalScrollBar();
    // Keypad keys carry an extra modifier, which is masked out so that Ctrl with the keypad's Home
    // or End also counts. Ctrl together with Shift does not count and scrolls within the page.
    const bool ctrlOnly = (Shift & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1Exit(Sender);
        break;
    case Qt::Key_Down:
        v->setValue(v->value() + v->singleStep());
        break;
    case Qt::Key_Up:
        v->setValue(v->value() - v->singleStep());
        break;
    case Qt::Key_Right:
        h->setValue(h->value() + h->singleStep());
        break;
    case Qt::Key_Left:
        h->setValue(h->value() - h->singleStep());
        break;
    case Qt::Key_PageDown:
        // A page is turned only from its very bottom, so its end is seen first. When the page fits
        // the view the maximum is 0, and each press turns a page.
        if (v->value() == v->maximum()) {
            ppViewer1->nextPage();
            v->setValue(0);
        } else {
            v->setValue(v->value() + 10 * v->singleStep());
        }
        break;
    case Qt::Key_PageUp:
        if (v->value() == 0) {
            // Remembered to tell whether priorPage() moved. On the first page it does not, and the
            // view must stay at the top instead of jumping to the bottom. After a real move the
            // maximum is read anew, so the view lands at the end of the page just reached.
            const int page = ppViewer1->absolutePageNo();
            ppViewer1->priorPage();
            if (ppViewer1->absolutePageNo() != page)
                v->setValue(v->maximum());
        } else {
            v->setValue(v->value() - 10 * v->singleStep());
        }
        break;
    case Qt::Key_Home:
        // Plain Home and End stay within the page; with Ctrl they go to the report's first and
        // last page.
        ctrlOnly ? ppViewer1->firstPage() : v->setValue(0);
        break;
    case Qt::Key_End:
        ctrlOnly ? ppViewer1->lastPage() : v->setValue(v->maximum());
        break;
    default:
        break;
    }
}

// Keeps the field in step however the page was turned. Writing the number does not loop back,
// since gotoPage() is called on exit or Enter, not on a change of value.
void TF_Preview::ppViewer1PageChange(QObject*)
{
    NumEdit1->setValue(ppViewer1->absolutePageNo());
}

void TF_Preview::ppViewer1StatusChange(QObject*)
{
    L_Status->setText(ppViewer1->statusText());
}

void TF_Preview::VarnelComboBox1Change(QObject*)
{
    // Indexed by list position. The first two entries are never read, as those items use the
    // fitting modes; index 2, the normal size, gives 100 and index 5, "50%", gives 50. An index of
    // -1 (no selection) leaves the zoom as it is.
    static const int kPercentages[] = {0, 0, 100, 10, 25, 50, 75, 100, 150};
    const int index = VarnelComboBox1->currentIndex();
    if (index == 0)
        ppViewer1->setZoomSetting(ReportViewer::ZoomSetting::PageWidth);
    else if (index == 1)
        ppViewer1->setZoomSetting(ReportViewer::ZoomSetting::WholePage);
    else if (index > 1 && index < int(std::size(kPercentages)))
        ppViewer1->setZoomPercentage(kPercentages[index]);
    // The arrow and paging keys act on the viewer only while the page field has the focus.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::B_ImprimeClick(QObject*)
{
    ppViewer1->print();
}

void TF_Preview::B_SairClick(QObject*)
{
    // Leads through closeEvent, which cancels a running report, to the finished signal that ends
    // the loop in Execute.
    close();
}

} // namespace forms
