/*
 * Asks for a format and a path and writes either the rows or the report handed over by the caller.
 * The static exportar_relatorio functions build the dialog, set its pointers and run it modally;
 * the one taking a query wraps it as rows and calls the other. B_LocalizaClick, behind the button
 * relabelled as save, checks the path, chooses the exporter by the combo box index and closes the
 * dialog only when a file was written.
 */
#include "forms/TF_RelatorioExportar.h"

#include "forms/ExceptionHandler.h"
#include "forms/MessageDialog.h"
#include "forms/PdfExport.h"
#include "forms/SpreadsheetExport.h"

#include "db/Rows.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>

#include <stdexcept>

namespace forms {

namespace {

// A caption right-aligned before the field that starts at x = 75.
QLabel* label(QWidget* parent, const QString& name, int left, int top)
{
    // The right edge stays at x = 71, four pixels before the field, whatever the left edge is:
    // with left = 24 the width is 75 - 4 - 24 = 47.
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setGeometry(left, top - 2, 75 - 4 - left, 17);
    return l;
}

} // namespace

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent)
    : TF_Consult_Form5(parent), Label1(label(this, QStringLiteral("Label1"), 24, 78)),
      cxComboFormaExportar(new QComboBox(this)),
      Label11(label(this, QStringLiteral("Label11"), 23, 108)), caminho(new QLineEdit(this)),
      b_arquivo(new QToolButton(this)), SaveDialog1(new QFileDialog(this))
{
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    resize(489, 168);
    b_detalhe->hide();
    b_imprime->hide();

    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    // A choice of two, never text: a path typed into it would otherwise
    // become the format's name, and a name that matches no format a PDF.
    cxComboFormaExportar->setEditable(false);
    cxComboFormaExportar->setGeometry(75, 74, 219, 21);
    caminho->setObjectName(QStringLiteral("caminho"));
    caminho->setGeometry(75, 104, 331, 21);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setGeometry(412, 103, 20, 22);
    b_arquivo->setAutoRaise(true);
    b_arquivo->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    connect(b_arquivo, &QToolButton::clicked, this,
            [this] { ExceptionHandler::run([this] { b_arquivoClick(b_arquivo); }); });

    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setDefaultSuffix(QStringLiteral("xlsx"));
    // The exports ask their own question before replacing a file.
    SaveDialog1->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);

    // Also fills the format list, which is empty until this call.
    TF_RelatorioExportar::retranslateUi();
}

TF_RelatorioExportar::~TF_RelatorioExportar() = default;

void TF_RelatorioExportar::exportar_relatorio(QWidget* owner, db::Query& Q_Registro,
                                              engine::Report& ppRelatorio, int NumeroTotalColunas)
{
    // The wrapper lives on the stack; that is enough because the call below returns only after the
    // dialog has closed.
    db::QueryRows rows(Q_Registro);
    exportar_relatorio(owner, rows, ppRelatorio, NumeroTotalColunas);
}

void TF_RelatorioExportar::exportar_relatorio(QWidget* owner, db::Rows& Q_Registro,
                                              engine::Report& ppRelatorio, int NumeroTotalColunas)
{
    // The dialog keeps only the addresses of the caller's objects. exec() blocks until the clerk
    // leaves, so they outlive it, and the dialog goes at the end of this function.
    TF_RelatorioExportar F_RelatorioExportar(owner);
    F_RelatorioExportar.Q_Registro = &Q_Registro;
    F_RelatorioExportar.ppRelatorio = &ppRelatorio;
    F_RelatorioExportar.NumeroTotalColunas = NumeroTotalColunas;
    F_RelatorioExportar.exec();
}

void TF_RelatorioExportar::retranslateUi()
{
    // The base must come first, as the lines below replace the text it may have given B_Localiza.
    TF_Consult_Form5::retranslateUi();
    setWindowTitle(tr("Exportar"));
    B_Localiza->setText(tr("Sal&var"));
    B_Localiza->setToolTip(tr("Salvar"));
    Label1->setText(tr("Formato"));
    Label11->setText(tr("Caminho"));
    // The two entries are added once and afterwards only renamed, so a language change keeps the
    // clerk's choice. Their positions are the format numbers that selectedFormat() returns: 0 for
    // Excel, 1 for PDF.
    if (cxComboFormaExportar->count() == 0)
        cxComboFormaExportar->addItems({QString(), QString()});
    cxComboFormaExportar->setItemText(0, tr("Excel"));
    cxComboFormaExportar->setItemText(1, tr("PDF"));
}

void TF_RelatorioExportar::FormShow(QObject* Sender)
{
    TF_Consult_Form5::FormShow(Sender);
    // Each showing starts again with Excel, whatever was chosen before.
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick(QObject*)
{
    // Cancelling leaves the path already typed as it was.
    if (SaveDialog1->exec() == QDialog::Accepted && !SaveDialog1->selectedFiles().isEmpty())
        caminho->setText(SaveDialog1->selectedFiles().constFirst());
}

int TF_RelatorioExportar::selectedFormat() const
{
    return cxComboFormaExportar->currentIndex();
}

void TF_RelatorioExportar::B_LocalizaClick(QObject* Sender)
{
    TF_Consult_Form5::B_LocalizaClick(Sender);
    // After any message the clerk mends the path, not the format.
    auto backToPath = qScopeGuard([this] {
        caminho->setFocus(Qt::OtherFocusReason);
        caminho->selectAll();
    });
    if (caminho->text().isEmpty()) {
        MessageDialog::show(this, MessageDialog::Kind::Information,
                            tr("Não foi informado o caminho para salvar o arquivo. Por favor, "
                               "verifique!"));
        // The scope guard runs on this return, once the message has been dealt with, and puts the
        // cursor in the empty path.
        return;
    }
    bool written = false;
    // Only index 1 gives a PDF; any other value goes to the spreadsheet. A path typed as "vendas"
    // is passed as "vendas.pdf" for a PDF and as "vendas" for a spreadsheet.
    if (selectedFormat() == 1) {
        // Only the pointer that the chosen format uses is checked, so a creator that sets just one
        // of them can still export in that format. The throw also passes through the scope guard.
        if (!ppRelatorio)
            throw std::logic_error("the export dialog was given no report");
        written =
            PdfExport::exportar_pdf(this, *ppRelatorio, caminho->text() + QStringLiteral(".pdf"));
    } else {
        if (!Q_Registro)
            throw std::logic_error("the export dialog was given no query");
        written = SpreadsheetExport::exportar_excel2(this, *Q_Registro, caminho->text());
    }
    // The file is where the clerk wanted it: the dialog has done its work.
    if (written) {
        // Dismissed before accept(), so that the guard does not move the focus in a dialog that is
        // closing.
        backToPath.dismiss();
        accept();
    }
}

} // namespace forms
