// The lookups behind the search buttons of the shipping-check window, the
// name checks run when a code field is left, F3 in the code fields, and the
// product-line picker.
#include "report/TF_RExpedicao.h"

#include "reportrun/FilterLookups.h"
#include "report/TF_RExpedicaoLinhas.h"

#include "controls/TNumEdit.h"
#include "forms/ExceptionHandler.h"
#include "forms/SilentAbort.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "session/DatabaseRoutines.h"
#include "session/TDataModule_Library.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include <cmath>
#include <functional>

namespace report {

using namespace Qt::StringLiterals;

namespace {

// F3 in a code field acts as a click of the field's search button.
class F3Key : public QObject
{
public:
    F3Key(QObject* parent, std::function<void(QObject* field)> search)
        : QObject(parent), search_(std::move(search))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_F3)
            return false;
        forms::ExceptionHandler::run([&] { search_(watched); });
        return true;
    }

private:
    std::function<void(QObject*)> search_;
};

// A code as the lookups and name checks write it: a plain integer.
qint64 codeOf(const controls::TNumEdit* field)
{
    return qint64(std::llround(double(field->value())));
}

} // namespace

// One code field: its search button and the two handlers.
struct TF_RExpedicao::CodeField
{
    controls::TNumEdit* field;
    QToolButton* button;
    void (TF_RExpedicao::*click)(QObject*);
    void (TF_RExpedicao::*exit)(QObject*);
};

std::vector<TF_RExpedicao::CodeField> TF_RExpedicao::codeFields() const
{
    return {
        {nEdit1, B_Romaneio, &TF_RExpedicao::B_RomaneioClick, &TF_RExpedicao::nEdit1Exit},
        {nEdit2, B_Pedido, &TF_RExpedicao::B_PedidoClick, &TF_RExpedicao::nEdit2Exit},
        {nEdit3, B_Produto, &TF_RExpedicao::B_ProdutoClick, &TF_RExpedicao::nEdit3Exit},
        {nEdit4, B_Cliente, &TF_RExpedicao::B_ClienteClick, &TF_RExpedicao::nEdit4Exit},
        {nEdit5, B_Agente, &TF_RExpedicao::B_AgenteClick, &TF_RExpedicao::nEdit5Exit},
        {nEdit6, B_Regiao, &TF_RExpedicao::B_RegiaoClick, &TF_RExpedicao::nEdit6Exit},
        {nEdit7, b_Op, &TF_RExpedicao::b_OpClick, &TF_RExpedicao::nEdit7Exit},
        {nEdit8, B_LoteAbate, &TF_RExpedicao::B_LoteAbateClick, &TF_RExpedicao::nEdit8Exit},
    };
}

void TF_RExpedicao::connectLookups()
{
    // Qt delivers these from inside its event handling: failures go to the
    // module's error handler there.
    const auto on = [this](QObject* sender, void (TF_RExpedicao::*handler)(QObject*)) {
        return [this, sender, handler] {
            forms::ExceptionHandler::run([&] { (this->*handler)(sender); });
        };
    };
    auto* f3 = new F3Key(this, [this](QObject* field) {
        if (field == sEdit1)
            return B_LinhasClick(B_Linhas);
        for (const CodeField& c : codeFields()) {
            if (c.field == field)
                (this->*c.click)(c.button);
        }
    });
    for (const CodeField& c : codeFields()) {
        connect(c.button, &QToolButton::clicked, this, on(c.button, c.click));
        connect(c.field, &controls::TNumEdit::OnExit, this, on(c.field, c.exit));
        c.field->installEventFilter(f3);
    }
    connect(B_Linhas, &QToolButton::clicked, this, on(B_Linhas, &TF_RExpedicao::B_LinhasClick));
    sEdit1->installEventFilter(f3);
}

// --- the lookups --------------------------------------------------------------------

// The earlier filters narrow the lookups: an unchecked filter holds 0, which
// narrows nothing.
LookupContext TF_RExpedicao::lookupContext() const
{
    LookupContext c;
    c.regionMode = regionMode();
    c.company = selectedCompany();
    c.visualizarRegioes = visualizarRegioes_;
    c.region = double(codeOf(nEdit6));
    c.packingList = double(codeOf(nEdit1));
    c.order = double(codeOf(nEdit2));
    c.agent = double(codeOf(nEdit5));
    return c;
}

// The chosen code goes into the field and is named at once, as if typed and
// left; a cancelled dialog changes nothing.
void TF_RExpedicao::openLookup(FilterLookup lookup, controls::TNumEdit* field,
                               void (TF_RExpedicao::*exit)(QObject*))
{
    const Statement statement = FilterLookups::statement(lookup, lookupContext());
    const LookupSettings settings = FilterLookups::settings(lookup);
    const QVariant chosen = lookup::F_PesquisaGlobal5()->Open(
        statement.lines.join(u'\n'), statement.params, settings.resultField, settings.defaultField,
        settings.defaultOperator, lookup::pgWordSearch, QString());
    if (!chosen.isValid() || chosen.isNull())
        return;
    field->setValue(chosen.toDouble());
    (this->*exit)(field);
}

void TF_RExpedicao::B_RegiaoClick(QObject*)
{
    nEdit6->setFocus();
    openLookup(FilterLookup::Region, nEdit6, &TF_RExpedicao::nEdit6Exit);
}

void TF_RExpedicao::B_RomaneioClick(QObject*)
{
    openLookup(FilterLookup::PackingList, nEdit1, &TF_RExpedicao::nEdit1Exit);
}

void TF_RExpedicao::B_PedidoClick(QObject*)
{
    openLookup(FilterLookup::Order, nEdit2, &TF_RExpedicao::nEdit2Exit);
}

void TF_RExpedicao::B_AgenteClick(QObject*)
{
    openLookup(FilterLookup::Agent, nEdit5, &TF_RExpedicao::nEdit5Exit);
}

void TF_RExpedicao::B_ClienteClick(QObject*)
{
    openLookup(FilterLookup::Customer, nEdit4, &TF_RExpedicao::nEdit4Exit);
}

void TF_RExpedicao::B_ProdutoClick(QObject*)
{
    openLookup(FilterLookup::Product, nEdit3, &TF_RExpedicao::nEdit3Exit);
}

void TF_RExpedicao::b_OpClick(QObject*)
{
    nEdit7->setFocus();
    openLookup(FilterLookup::ProductionOrder, nEdit7, &TF_RExpedicao::nEdit7Exit);
}

// The lookup gives back the lot's id: the field takes its number and the
// report its slaughter day, which tells it from older lots of the number.
void TF_RExpedicao::B_LoteAbateClick(QObject*)
{
    nEdit8->setFocus();
    const Statement statement =
        FilterLookups::statement(FilterLookup::SlaughterLot, lookupContext());
    const LookupSettings settings = FilterLookups::settings(FilterLookup::SlaughterLot);
    const QVariant chosen = lookup::F_PesquisaGlobal5()->Open(
        statement.lines.join(u'\n'), statement.params, settings.resultField, settings.defaultField,
        settings.defaultOperator, lookup::pgWordSearch, QString());
    if (!chosen.isValid() || chosen.isNull())
        return;
    const db::Value id(chosen.toDouble());
    const db::Value number = session::LookupValue(u"ZETRA_PEC.LOTE_ABATE"_s, u"NUMERO_LOTE"_s,
                                                  u"ID_LOTE_ABATE"_s, id, QString());
    const db::Value day = session::LookupValue(u"ZETRA_PEC.LOTE_ABATE"_s, u"DATA_ABATE"_s,
                                               u"ID_LOTE_ABATE"_s, id, QString());
    if (number.isNull())
        return;
    chosenLotNumber_ = qint64(std::llround(number.toDouble()));
    chosenLotDay_ = day.isNull() ? QDate() : day.toDateTime().date();
    nEdit8->setValue(number.toDouble());
    nEdit8Exit(nEdit8);
}

// A fresh picker for each use, released when it closes.
void TF_RExpedicao::B_LinhasClick(QObject*)
{
    TF_RExpedicaoLinhas picker(this, sEdit1);
    picker.exec();
}

// --- the name checks ------------------------------------------------------------------

// The code filter of the code field \a field.
const FilterEntry* TF_RExpedicao::filterOfField(const QWidget* field) const
{
    for (const FilterEntry& entry : filterTable()) {
        if (entry.kind == FilterEntry::Kind::Code && entry.edit &&
            field->objectName() == QString::fromUtf16(entry.edit))
            return &entry;
    }
    return nullptr;
}

// A ticked filter must narrow the report to a code the clerk may see: left
// at 0, or with a code its lookup does not offer, it would select nothing.
// The field is refused as it is left, unless the focus goes to the filter's
// own check box, where the clerk unticks it.
void TF_RExpedicao::showCodeName(FilterLookup lookup, controls::TNumEdit* field, QLabel* label,
                                 const QString& whenZero)
{
    const qint64 code = codeOf(field);
    const FilterEntry* entry = filterOfField(field);
    auto* box = entry ? findChild<QCheckBox*>(QString::fromUtf16(entry->box)) : nullptr;
    const bool ticked = box && box->isChecked() && QApplication::focusWidget() != box;
    if (code == 0) {
        label->setText(whenZero);
        // A field passed through untouched is left to the print action's
        // check; one the clerk emptied is refused here.
        if (ticked && field->isModified() && ShippingCheckRun::needsCode(entry->id))
            refuseCode(field, ShippingCheckRun::noCodeMessage(entry->id, regionMode()));
        return;
    }
    // A packing list or order without shipped items stops here, with its
    // message: the label keeps its text, the number stays, and the cursor
    // goes back to it.
    try {
        if (lookup == FilterLookup::PackingList)
            CheckShippedItems(double(code), 0);
        else if (lookup == FilterLookup::Order)
            CheckShippedItems(0, double(code));
    } catch (const forms::SilentAbort&) {
        takeFocusBack(field);
        throw;
    }
    // A code the user may not see is named like one that does not exist.
    db::Connection& connection = session::dataBase();
    const bool offered = FilterLookups::offers(connection, lookup, lookupContext(), code);
    label->setText(offered ? FilterLookups::nameOf(connection, lookup, regionMode(), code)
                           : QString());
    if (ticked && !offered)
        refuseCode(field, ShippingCheckRun::unknownCodeMessage(entry->id, regionMode(), code));
}

// Tells the clerk which field is wrong and takes the cursor back there; the
// code stays as typed. A field the focus passes through while the message
// takes it back says nothing of its own.
void TF_RExpedicao::refuseCode(controls::TNumEdit* field, const QString& text)
{
    if (refusingField_ && refusingField_ != field)
        return;
    refusingField_ = field;
    const auto done = qScopeGuard([this] { refusingField_ = nullptr; });
    message(forms::MessageDialog::Kind::Warning, text);
    takeFocusBack(field);
    throw forms::SilentAbort();
}

void TF_RExpedicao::takeFocusBack(controls::TNumEdit* field)
{
    QApplication::setActiveWindow(this);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void TF_RExpedicao::nEdit1Exit(QObject*)
{
    showCodeName(FilterLookup::PackingList, nEdit1, Label1, QString());
}

void TF_RExpedicao::nEdit2Exit(QObject*)
{
    showCodeName(FilterLookup::Order, nEdit2, Label2, QString());
}

void TF_RExpedicao::nEdit3Exit(QObject*)
{
    showCodeName(FilterLookup::Product, nEdit3, Label3, QString());
}

void TF_RExpedicao::nEdit4Exit(QObject*)
{
    showCodeName(FilterLookup::Customer, nEdit4, Label6, QString());
}

void TF_RExpedicao::nEdit5Exit(QObject*)
{
    showCodeName(FilterLookup::Agent, nEdit5, Label8, QString());
}

// "<Todas>" is the unticked region filter's: ticked, it names a region.
void TF_RExpedicao::nEdit6Exit(QObject*)
{
    showCodeName(FilterLookup::Region, nEdit6, Label10,
                 cbRegiao->isChecked() ? QString() : tr("<Todas>"));
}

void TF_RExpedicao::nEdit7Exit(QObject*)
{
    showCodeName(FilterLookup::ProductionOrder, nEdit7, Label12, u" "_s);
}

// A number typed over the chosen lot's takes every lot of that number; the
// label then says how many there are.
void TF_RExpedicao::nEdit8Exit(QObject*)
{
    const qint64 number = codeOf(nEdit8);
    if (number != chosenLotNumber_) {
        chosenLotNumber_ = 0;
        chosenLotDay_ = QDate();
    }
    Label13->setText(number == 0 ? QString()
                                 : FilterLookups::slaughterLotName(session::dataBase(),
                                                                   lookupContext(), number,
                                                                   chosenLotDay_));
}

} // namespace report
