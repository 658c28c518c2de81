#pragma once

#include "forms/forms_export.h"

#include <QDialog>

#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;

namespace controls {
class TNumEdit;
}
namespace engine {
class Report;
}

namespace forms {

class ReportViewer;

/// The report preview: the report page by page on screen, with page
/// navigation, a go-to-page field, a zoom list and the print button. A print
/// window hands it a report through Execute(), which shows it modally and
/// returns when the clerk closes it. The report runs the first time the page
/// field takes the focus in each showing, that is as soon as the window shows.
class FORMS_EXPORT TF_Preview : public QDialog
{
    Q_OBJECT

public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    /// Shows \a Report, ready for the screen, modally; returns when the window
    /// closes. The report's data and output device are left as they are.
    void Execute(engine::Report& Report);

    QToolBar* ToolBar1;
    QToolButton* B_Sair;
    QToolButton* B_Imprime;
    QFrame* Panel4;
    QFrame* Panel2;
    QLabel* Label2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    controls::TNumEdit* NumEdit1;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QFrame* Panel3;
    QLabel* Label3;
    QComboBox* VarnelComboBox1;
    ReportViewer* ppViewer1;
    QFrame* Panel1;
    QLabel* L_Status;
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* Irparapgina1;
    QAction* Zoom1;
    QAction* Sair1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void FormShow(QObject* Sender);
    void NumEdit1Enter(QObject* Sender);
    void NumEdit1Exit(QObject* Sender);
    /// The page field's keys: scrolling, page turns at the edges, first and
    /// last page. The key still reaches the field afterwards.
    void NumEdit1KeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Shift);
    void ppViewer1PageChange(QObject* Sender);
    void ppViewer1StatusChange(QObject* Sender);
    void VarnelComboBox1Change(QObject* Sender);
    void B_ImprimeClick(QObject* Sender);
    void B_SairClick(QObject* Sender);

private:
    void buildToolBar();
    void buildMenu();
    QToolButton* pageButton(const QString& name, const QString& hint, int icon);

    struct Private;
    std::unique_ptr<Private> const d;
};

} // namespace forms
