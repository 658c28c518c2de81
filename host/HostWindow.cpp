#include "host/HostWindow.h"

#include "host/ModuleLoader.h"

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>

#include <exception>

namespace host {

HostWindow::HostWindow(ModuleLoader& module, const QString& sessionText) : module_(module)
{
    setObjectName(QStringLiteral("HostWindow"));
    setWindowTitle(tr("ERP - Expedição"));
    QMenu* reports = menuBar()->addMenu(tr("&Relatórios"));
    reports->addAction(tr("Conferência de Expedição (modal)"), this, [this] { open(true); });
    reports->addAction(tr("Conferência de Expedição (não modal)"), this, [this] { open(false); });
    reports->addSeparator();
    reports->addAction(tr("&Sair"), this, &QWidget::close);
    auto* status = new QLabel(sessionText, this);
    status->setMargin(12);
    setCentralWidget(status);
    resize(640, 240);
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
