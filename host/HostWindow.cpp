#include "host/HostWindow.h"

#include "host/ModuleLoader.h"

#include "session/Language.h"

#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>

#include <exception>

namespace host {

QString HostWindow::catalogName()
{
    return QStringLiteral("host");
}

HostWindow::HostWindow(ModuleLoader& module, const QString& sessionText) : module_(module)
{
    session::Language::instance().addCatalog(catalogName());
    setObjectName(QStringLiteral("HostWindow"));
    reports_ = menuBar()->addMenu(QString());
    reports_->setObjectName(QStringLiteral("reports"));
    modal_ = reports_->addAction(QString(), this, [this] { open(true); });
    modeless_ = reports_->addAction(QString(), this, [this] { open(false); });
    reports_->addSeparator();
    exit_ = reports_->addAction(QString(), this, &QWidget::close);
    status_ = new QLabel(sessionText, this);
    status_->setMargin(12);
    setCentralWidget(status_);
    resize(640, 240);
    retranslateUi();
}

void HostWindow::retranslateUi()
{
    setWindowTitle(tr("ERP - Expedição"));
    reports_->setTitle(tr("&Relatórios"));
    modal_->setText(tr("Conferência de Expedição (&modal)"));
    modeless_->setText(tr("Conferência de Expedição (&não modal)"));
    exit_->setText(tr("&Sair"));
}

void HostWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

void HostWindow::open(bool modal)
{
    try {
        module_.Ex_F_RExpedicao(modal);
    } catch (const std::exception& e) {
        // A failure of the entry's own steps reaches the host.
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

} // namespace host
