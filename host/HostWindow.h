#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;

namespace host {

class ModuleLoader;

/// The ERP host's main window: a menu that opens the shipping-check report
/// through the module's entry, modally or modeless. Its texts follow the
/// module's interface language.
class HostWindow : public QMainWindow
{
    Q_OBJECT

public:
    HostWindow(ModuleLoader& module, const QString& sessionText);

    /// The name of the host's translations (":/i18n/host_es.qm", ...).
    static QString catalogName();

protected:
    void changeEvent(QEvent* event) override;

private:
    void open(bool modal);
    void retranslateUi();

    ModuleLoader& module_;
    QMenu* reports_;
    QAction* modal_;
    QAction* modeless_;
    QAction* exit_;
    QLabel* status_;
};

} // namespace host
