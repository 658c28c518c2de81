#include "errors/TF_Erro.h"

#include "errors/ErrorStatements.h"
#include "errors/TF_ProcessarContabilizacaoInconsistencia.h"

#include "session/Language.h"
#include "session/TDataModule_Library.h"

#include "db/Error.h"
#include "db/Query.h"
#include "engine/Error.h"
#include "forms/ExportError.h"
#include "forms/QueryTableModel.h"
#include "forms/WindowStyle.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

namespace errors {

TF_Erro* F_Erro = nullptr;

namespace {

const QString accountingOnlineMarker = QStringLiteral("CTB_ONLINE");

// The text of a failure, as the server's wording function expects it.
QString failureText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const db::Error& e) {
        return e.message();
    } catch (const engine::Error& e) {
        return e.message();
    } catch (const forms::ExportError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown failure");
    }
}

// Runs one anonymous block of the accounting package on its own query.
void runBlock(const QStringList& lines)
{
    db::Query block(session::dataBase());
    block.sql() = lines;
    block.execute();
}

// The ERP's wording of \a message; the message itself when the wording cannot
// be had, as the handler must not fail in turn.
QString wording(const QString& message)
{
    try {
        db::Query query(session::dataBase());
        query.sql() = statements::errorWording();
        query.bind(QStringLiteral("1"), message);
        query.open();
        return query.eof() ? QString() : query.field(QStringLiteral("mensagem")).toString();
    } catch (const std::exception& e) {
        qWarning("The wording of a failure could not be read: %s", e.what());
        return message;
    }
}

QString withLineBreaks(QString text, const QString& lineBreak)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return lineBreak == QStringLiteral("\n") ? text : text.replace(u'\n', lineBreak);
}

// The window's background: white, a navy band on the left, a navy frame.
QPixmap backgroundPicture(const QSize& size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QLinearGradient band(0, 0, 0, size.height());
    band.setColorAt(0, forms::WindowStyle::navy());
    band.setColorAt(1, QColor(0x3a, 0x5f, 0xcd));
    painter.fillRect(QRect(0, 0, 146, size.height()), band);
    painter.setPen(forms::WindowStyle::navy());
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(0xc8, 0xd2, 0xf0));
    painter.drawLine(159, 66, size.width() - 15, 66);
    return picture;
}

} // namespace

QString TF_Erro::catalogName()
{
    // A copy on the heap: the list of catalogs outlives this library.
    return QString::fromLatin1("errors");
}

TF_Erro::TF_Erro(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Image1(new QLabel(this)),
      Image2(new QLabel(this)), Memo1(new QPlainTextEdit(this)),
      SpeedButton1(new QToolButton(this)), PopupMenu1(new QMenu(this)),
      Copiarinformaestcnicas1(new QAction(this)), Fechar1(new QAction(this))
{
    session::Language::instance().addCatalog(catalogName());
    setObjectName(QStringLiteral("F_Erro"));
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    setUpPictures();
    setUpMessage();
    setUpButton();
    setUpMenu();
    retranslateUi();
}

void TF_Erro::setUpPictures()
{
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setPixmap(backgroundPicture(size()));
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(164, 14, 53, 57);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
}

void TF_Erro::setUpMessage()
{
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(159, 71, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFont(forms::WindowStyle::formFont());
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Base, Qt::white);
    memo.setColor(QPalette::Text, forms::WindowStyle::navy());
    Memo1->setPalette(memo);
}

void TF_Erro::setUpButton()
{
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(270, 169, 100, 25);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setFont(forms::WindowStyle::buttonFont());
    QPalette button = SpeedButton1->palette();
    button.setColor(QPalette::ButtonText, forms::WindowStyle::navy());
    SpeedButton1->setPalette(button);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
}

void TF_Erro::setUpMenu()
{
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    PopupMenu1->addAction(Copiarinformaestcnicas1);
    PopupMenu1->addAction(Fechar1);
    Memo1->addAction(Fechar1); // Enter works in the message with the menu closed
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(at)); });
    connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            [this] { Copiarinformaestcnicas1Click(Copiarinformaestcnicas1); });
    connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(Fechar1); });
}

TF_Erro::~TF_Erro() = default;

void TF_Erro::retranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::Translate(QObject*, std::exception_ptr E)
{
    if (!E)
        return;
    const QString message = failureText(E);
    if (!message.contains(accountingOnlineMarker)) {
        ShowMessage(message);
        return;
    }
    try {
        ShowInconsistencies();
    } catch (...) {
        // Shown as an ordinary failure: the accounting road is not taken twice.
        ShowMessage(failureText(std::current_exception()));
    }
}

void TF_Erro::ShowMessage(const QString& message)
{
    sMensagemTecnica = message;
    Memo1->setPlainText(withLineBreaks(wording(message), QStringLiteral("\n")));
    exec();
}

void TF_Erro::ShowInconsistencies()
{
    runBlock(statements::recordInconsistencies());
    std::exception_ptr listingFailure;
    try {
        TF_ProcessarContabilizacaoInconsistencia F_ProcessarContabilizacaoInconsistencia(
            parentWidget());
        F_ProcessarContabilizacaoInconsistencia.DS_Inconsistencia().reopen();
        if (F_ProcessarContabilizacaoInconsistencia.DS_Inconsistencia().rowCount() > 0)
            F_ProcessarContabilizacaoInconsistencia.exec();
    } catch (...) {
        listingFailure = std::current_exception();
    }
    // The server's record and the table are cleared whatever the listing did,
    // so the next posting starts from nothing.
    runBlock(statements::clearInconsistencies());
    if (listingFailure)
        std::rethrow_exception(listingFailure);
}

void TF_Erro::SpeedButton1Click(QObject*)
{
    done(QDialog::Accepted);
}

void TF_Erro::Copiarinformaestcnicas1Click(QObject*)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QGuiApplication::clipboard()->setText(
        QStringLiteral("****** Mensagem Exibida ******") + lineBreak +
        withLineBreaks(Memo1->toPlainText(), lineBreak) + lineBreak + lineBreak +
        QStringLiteral("****** Mensagem Técnica ******") + lineBreak + sMensagemTecnica +
        lineBreak);
}

void TF_Erro::keyPressEvent(QKeyEvent* event)
{
    // The window has no Esc: the clerk reads the message and presses OK.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_Erro::showEvent(QShowEvent* event)
{
    if (!centred_) {
        centred_ = true;
        forms::WindowStyle::centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

} // namespace errors
