// The output step of the shipping-check window: the chosen layout, with the
// window's filters in its headers, to the preview window or the printer.
#include "report/TF_RExpedicao.h"

#include "report/CompanyComboBox.h"
#include "report/DateEdit.h"
#include "report/RadioGroup.h"

#include "controls/TNumEdit.h"
#include "forms/ReportViewer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace report {

PrintTimeState TF_RExpedicao::printTimeState() const
{
    const auto code = [](const controls::TNumEdit* edit, const QLabel* name) {
        return PrintTimeState::Code{double(edit->value()), name->text()};
    };
    const auto range = [](const QCheckBox* box, const DateEdit* from, const DateEdit* to) {
        return PrintTimeState::Range{box->isChecked(), from->text(), to->text()};
    };
    PrintTimeState s;
    s.companyName = selectedCompanyName();
    s.regionMode = regionMode();
    s.synthetic = rgTipoImpressaoNovo->itemIndex() == 1;
    s.breakByOrder = rdgQuebra->itemIndex() > 0;
    s.title = EdtNomeRelatorio->text();
    s.orderObservations = CheckBox1->isChecked();
    s.region = code(nEdit6, Label10);
    s.packingList = code(nEdit1, Label1);
    s.packingListText = nEdit1->text();
    s.order = code(nEdit2, Label2);
    s.agent = code(nEdit5, Label8);
    s.customer = code(nEdit4, Label6);
    s.product = code(nEdit3, Label3);
    s.productionOrder = code(nEdit7, Label12);
    s.productLines = sEdit1->text();
    s.box = sEdit4->text();
    s.plant = sEdit2->text();
    s.production = range(cbProducao, VarnelDateTimeEdit1, VarnelDateTimeEdit2);
    s.packing = range(CbEtiqueta, cxDateEtiquetaInicial, cxDateEtiquetaFinal);
    s.movement = range(cbMovimento, VarnelDateTimeEdit3, VarnelDateTimeEdit4);
    s.invoicing = range(cbFaturamento, VarnelDateTimeEdit5, VarnelDateTimeEdit6);
    return s;
}

engine::Report& TF_RExpedicao::prepareReport(const ReportRun& run)
{
    if (!layouts_)
        layouts_ = std::make_unique<ReportLayouts>([this] { return printTimeState(); });
    return layouts_->prepare(run);
}

// "&Imprime" goes to the printer the clerk picks in the print dialog; any
// other sender to a preview window of its own, released when it closes.
void TF_RExpedicao::output(ReportRun& run)
{
    engine::Report& report = prepareReport(run);
    if (run.toPrinter) {
        report.setOutputDevice(engine::Report::OutputDevice::Printer);
        report.setShowPrintDialog(true);
        report.setPrintDialog([this](QPrinter& printer, int pages) {
            return forms::ReportViewer::execPrintDialog(printer, pages, this);
        });
    } else {
        report.setOutputDevice(engine::Report::OutputDevice::Screen);
        QObject* sender = run.sender;
        report.setScreenHandler([this, sender](engine::Report& r) { Preview(sender, r); });
    }
    report.print();
}

} // namespace report
