#pragma once

#include "forms/TF_Consult_Form5.h"

class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QToolButton;

namespace db {
class Query;
class Rows;
}

namespace engine {
class Report;
}

namespace forms {

/// The export dialog: the clerk picks a format ("Excel" or "PDF") and a file,
/// and "&Salvar" writes the rows of a query as a spreadsheet
/// (SpreadsheetExport::exportar_excel2, the path as typed) or a report as a
/// PDF file (PdfExport::exportar_pdf, the path followed by ".pdf"). It closes
/// once the file is written; after a refusal, a failure or a cancel it stays
/// open with the cursor in the path, for the clerk to mend it.
class FORMS_EXPORT TF_RelatorioExportar : public TF_Consult_Form5
{
    Q_OBJECT

public:
    explicit TF_RelatorioExportar(QWidget* parent = nullptr);
    ~TF_RelatorioExportar() override;

    /// Shows the dialog modally over \a owner for \a Q_Registro (open, or
    /// closed to run only when a spreadsheet is written) and
    /// \a ppRelatorio (ready to print), and releases it when the clerk leaves.
    /// \a NumeroTotalColunas travels with them; the spreadsheet holds every
    /// column of the query regardless.
    static void exportar_relatorio(QWidget* owner, db::Rows& Q_Registro,
                                   engine::Report& ppRelatorio, int NumeroTotalColunas);
    static void exportar_relatorio(QWidget* owner, db::Query& Q_Registro,
                                   engine::Report& ppRelatorio, int NumeroTotalColunas);

    /// What the creator hands over before showing the dialog; both must
    /// outlive it.
    db::Rows* Q_Registro = nullptr;
    engine::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

protected:
    /// "&Salvar": checks the path and runs the export of the chosen format.
    void B_LocalizaClick(QObject* Sender) override;
    /// Selects "Excel".
    void FormShow(QObject* Sender) override;
    /// The folder button: the save dialog's choice becomes the path.
    void b_arquivoClick(QObject* Sender);

    void retranslateUi() override;

    QLabel* Label1;
    QComboBox* cxComboFormaExportar;
    QLabel* Label11;
    QLineEdit* caminho;
    QToolButton* b_arquivo;
    QFileDialog* SaveDialog1;

private:
    /// The chosen format: 0 "Excel", 1 "PDF".
    int selectedFormat() const;
};

} // namespace forms
