#pragma once

#include "report/report_export.h"

#include "reportrun/FilterLookups.h"
#include "reportrun/ReportRequest.h"
#include "reportrun/ShippingCheckRun.h"
#include "reportrun/Statement.h"
#include "report/TCF_RExpedicao.h"
#include "reportrun/layouts/TemplateItems.h"

#include "forms/MessageDialog.h"

#include <QHash>

#include <memory>
#include <optional>
#include <vector>

namespace db {
class Query;
}

namespace report {

/// The shipping-check report window, "Relatório de Expedição": the company,
/// the fifteen filters, the layout and print options, and the print action.
/// An action reads the controls once into a ReportRequest request, hands it
/// to the window's ShippingCheckRun (which checks it, runs the report query
/// and the slaughter-lot summary and readies the layout), and then shows
/// what came back itself: a message, the preview, the printer dialog or the
/// export dialog. One instance per opening; a modal one is freed by its
/// caller, a modeless one is hidden when closed and lives until the module
/// is unloaded. Each window works on its own controls and queries only.
///
/// The window, its filter model and its layout handlers are in
/// TF_RExpedicao.cpp; the print action in TF_RExpedicao_Print.cpp; its
/// outputs in TF_RExpedicao_Output.cpp; the export in
/// TF_RExpedicao_Export.cpp.
class REPORT_EXPORT TF_RExpedicao : public TCF_RExpedicao
{
    Q_OBJECT

public:
    explicit TF_RExpedicao(QWidget* owner = nullptr);
    ~TF_RExpedicao() override;

    /// Shows the window: modal after the server-clock check (the window is not
    /// shown when the server's clock is more than three hours from this
    /// machine's), or modeless at once.
    void ShowReportWindow(bool modal);

    // --- what the lookups, the layouts and the batch command read -------------

    /// The company's order-entry filter parameter: exactly "R" is region
    /// mode, anything else team mode.
    QString Filtro_Digitacao_Pedido() const { return filtroDigitacaoPedido_; }
    bool regionMode() const;
    /// CODIGO_EMPRESA of the company chosen in the selector (the current row
    /// of Q_Empresa); null when the user has no company.
    db::Value selectedCompany() const;
    /// Its RAZAO_SOCIAL: the code in brackets and the legal name.
    /// The user's flag of Q_Permissao for seeing every sales region: 1 all,
    /// anything else (null when the user has no employee row) only the
    /// regions assigned to the user.
    db::Value visualizarRegioes() const { return visualizarRegioes_; }
    /// The filters and options as the controls hold them now: the request
    /// of the next action.
    ReportRequest currentFilters() const;
    /// The template items set by the last run.
    const TemplateItems& templateItems() const { return run_->templateItems(); }
    /// The report query and the summary as the last run assembled them;
    /// null before the first.
    const Statement* reportStatement() const { return run_->reportStatement(); }
    const Statement* summaryStatement() const { return run_->summaryStatement(); }

    // --- routines the code fields and the print action share ------------------

    /// Applies every filter check box to its controls: checked ones usable in
    /// the window colour; unchecked ones disabled in the menu colour, with a
    /// code set to 0 and its name emptied, a text emptied, dates kept.
    void UpdateFilterControls();
    /// Reads the order-entry filter of \a company and captions the region
    /// filter by it ("Região" or "Equipe").
    void LoadOrderEntryFilter(double company);
    /// Returns when the packing list and order (0: any) have a shipped item;
    /// otherwise tells the clerk and ends the calling action silently.
    void CheckShippedItems(double packingList, double order);
    /// Shows \a refusal of the run, puts the cursor in the field it names and
    /// ends the action silently.
    [[noreturn]] void stop(const RunMessage& refusal);
    /// Runs the exit handler of the code field \a field (nEdit1 to nEdit7) as
    /// leaving the field does: the shipped-items check of a packing list or
    /// order, then the code's name in the field's name label. A failure, or
    /// the check's message, ends it the module's way. True when it completed.

protected:
    /// The show sequence: companies, permission, mode, today's dates, controls,
    /// title and height.
    void FormShow(QObject* Sender) override;
    /// The print action of both buttons; "&Imprime" prints, any other sender
    /// previews.
    void B_ImprimeClick(QObject* Sender) override;
    /// "E&xportar": the same checks and queries as the print action, then the
    /// export dialog with the report query and the report
    /// (TF_RExpedicao_Export.cpp).
    void B_ExportarClick(QObject* Sender) override;
    /// The output step of a prepared \a run: "&Imprime" (\a toPrinter) to
    /// the printer the clerk picks, anything else to a preview window
    /// (TF_RExpedicao_Output.cpp).
    virtual void output(ShippingCheckRun& run, QObject* sender, bool toPrinter);
    /// The window's run: its layouts and logo live as long as the window.
    ShippingCheckRun& run() { return *run_; }
    /// Shows \a text in the module's message box of \a kind.
    virtual void message(forms::MessageDialog::Kind kind, const QString& text);
    /// "&Conferir" (F8): the loading check, at the dock, of the packing list
    /// typed in the window (TF_RExpedicao_Scan.cpp).
    void B_ConferirClick(QObject* Sender);

    void retranslateUi() override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct FilterControls;

    // Window and filter model (TF_RExpedicao.cpp).
    std::vector<FilterControls> filterControls() const;
    void connectHandlers();
    void openCompanies();
    void openPermission();
    void selectCompany(qint64 company);
    void captionRegionFilter();
    void DBLookupComboBox1CloseUp(QObject* Sender);
    void cbRomaneioClick(QObject* Sender);
    void cbAgenteClick(QObject* Sender);
    void cbRegiaoClick(QObject* Sender);
    void cbOpClick(QObject* Sender);
    void rgTipoImpressaoNovoClick(QObject* Sender);
    Layout chosenLayout() const;
    void setReportTitle();
    void cxRadioGroup1PropertiesChange(QObject* Sender);
    void showBreakChoice();
    void FormClose(QObject* Sender);

    // Lookups, name checks and the picker (TF_RExpedicao_Lookups.cpp).
    struct CodeField;
    std::vector<CodeField> codeFields() const;
    void connectLookups();
    LookupContext lookupContext() const;
    void openLookup(FilterLookup lookup, controls::TNumEdit* field,
                    void (TF_RExpedicao::*exit)(QObject*));
    void showCodeName(FilterLookup lookup, controls::TNumEdit* field, QLabel* label,
                      const QString& whenZero);
    const FilterEntry* filterOfField(const QWidget* field) const;
    void refuseCode(controls::TNumEdit* field, const QString& text);
    /// The cursor back in \a field, its code selected for retyping.
    void takeFocusBack(controls::TNumEdit* field);
    void B_RegiaoClick(QObject* Sender);
    void B_RomaneioClick(QObject* Sender);
    void B_PedidoClick(QObject* Sender);
    void B_AgenteClick(QObject* Sender);
    void B_ClienteClick(QObject* Sender);
    void B_ProdutoClick(QObject* Sender);
    void b_OpClick(QObject* Sender);
    void B_LoteAbateClick(QObject* Sender);
    void B_LinhasClick(QObject* Sender);
    void nEdit1Exit(QObject* Sender);
    void nEdit2Exit(QObject* Sender);
    void nEdit3Exit(QObject* Sender);
    void nEdit4Exit(QObject* Sender);
    void nEdit5Exit(QObject* Sender);
    void nEdit6Exit(QObject* Sender);
    void nEdit7Exit(QObject* Sender);
    void nEdit8Exit(QObject* Sender);

    // Print action (TF_RExpedicao_Print.cpp).
    void prepareRun();
    QWidget* controlOf(Filter filter) const;

    void focusFirstField();

    // The loading check's button (TF_RExpedicao_Scan.cpp).
    void createScanButton();
    void retranslateScanButton();
    QToolButton* B_Conferir = nullptr;

    QString filtroDigitacaoPedido_;
    // The layout's title as last put in the title field: a language switch
    // replaces it, never a title the clerk typed.
    QString defaultTitle_;
    /// The code field whose refusal is being shown.
    QWidget* refusingField_ = nullptr;
    /// The slaughter lot chosen in its lookup: its number and slaughter day,
    /// which picks it among the lots of the same number while nEdit8 holds
    /// that number. A typed number takes every lot of the number.
    qint64 chosenLotNumber_ = 0;
    QDate chosenLotDay_;
    db::Value visualizarRegioes_;
    /// The report run of every action of this window.
    std::unique_ptr<ShippingCheckRun> run_;
};

} // namespace report
