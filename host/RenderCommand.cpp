#include "host/RenderCommand.h"

#include "host/HostSession.h"

#include "db/Connection.h"
#include "db/Error.h"
#include "db/Query.h"
#include "session/TDataModule_Library.h"
#include "session/TDatabase.h"
#include "report/TF_RExpedicao.h"
#include "controls/TNumEdit.h"
#include "engine/DisplayFormat.h"
#include "files/AtomicFile.h"
#include "forms/ExceptionHandler.h"
#include "report/DateEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTextStream>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace host {

using namespace Qt::StringLiterals;

namespace {

const QString usage =
    u"usage: expedicao render --db FILE [--user NAME] [--empresa N] [--sql] [--csv OUT]\n"
    u"         [--pdf OUT] [--print]\n"
    u"         [--regiao N] [--romaneio N] [--pedido N] [--agente N] [--cliente N]\n"
    u"         [--produto N] [--linhas 3,10,7] [--caixa TEXT] [--op N] [--unidade TEXT]\n"
    u"         [--producao D1,D2] [--etiqueta D1,D2] [--faturamento D1,D2]\n"
    u"         [--movimento \"D1 HH:MM,D2 HH:MM\"] (dates DD/MM/YYYY)\n"
    u"         [--sintetico] [--quebra linha|pedido] [--rastreabilidade] [--observacao]\n"
    u"         [--titulo TEXT]"_s;

struct UsageError : std::runtime_error
{
    explicit UsageError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// One change of the window's controls, as the clerk would make it.
using Step = std::function<void(QWidget& window)>;

struct Request
{
    HostOptions session;
    bool sql = false;
    QString csv;
    QString pdf;
    bool print = false;
    std::vector<Step> steps;
};

template <typename Control> Control* child(QWidget& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name);
    if (!control)
        throw std::logic_error("the report window has no control " + name.toStdString());
    return control;
}

// --- the command line -----------------------------------------------------------

qint64 wholeNumber(const QString& option, const QString& text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok)
        throw UsageError(u"--%1 takes a whole number, not \"%2\""_s.arg(option, text));
    return n;
}

std::pair<QDateTime, QDateTime> range(const QString& option, const QString& text,
                                      const QString& format)
{
    const QStringList ends = text.split(u',');
    if (ends.size() == 2) {
        const QDateTime from = QDateTime::fromString(ends[0].trimmed(), format);
        const QDateTime to = QDateTime::fromString(ends[1].trimmed(), format);
        if (from.isValid() && to.isValid())
            return {from, to};
    }
    throw UsageError(u"--%1 takes two values %2 separated by a comma, not \"%3\""_s.arg(
        option, format.toUpper(), text));
}

void addOptions(QCommandLineParser& p)
{
    p.addOption({u"db"_s, u"Embedded database file."_s, u"FILE"_s});
    p.addOption({u"user"_s, u"Login of the session."_s, u"NAME"_s, u"CONFERENTE"_s});
    p.addOption({u"empresa"_s, u"Company."_s, u"N"_s, u"1"_s});
    p.addOption({u"sql"_s, u"Print the report query and the summary query."_s});
    p.addOption({u"csv"_s, u"Write the report's rows as CSV."_s, u"OUT"_s});
    p.addOption({u"pdf"_s, u"Write the report as a PDF file."_s, u"OUT"_s});
    p.addOption({u"print"_s, u"Print the report on the default printer."_s});
    for (const char16_t* number :
         {u"regiao", u"romaneio", u"pedido", u"agente", u"cliente", u"produto", u"op"})
        p.addOption({QString::fromUtf16(number), u"Filter by this code."_s, u"N"_s});
    for (const char16_t* text : {u"linhas", u"caixa", u"unidade", u"titulo"})
        p.addOption({QString::fromUtf16(text), u"Filter or title text."_s, u"TEXT"_s});
    for (const char16_t* dates : {u"producao", u"etiqueta", u"faturamento", u"movimento"})
        p.addOption({QString::fromUtf16(dates), u"Date range."_s, u"D1,D2"_s});
    p.addOption({u"quebra"_s, u"Synthetic break: linha or pedido."_s, u"BY"_s});
    for (const char16_t* flag : {u"sintetico", u"rastreabilidade", u"observacao"})
        p.addOption({QString::fromUtf16(flag), u"Layout option."_s});
}

// Layout and print options come before the filters: a production order then
// puts the layout back to analytic, as in the window.
void addLayoutSteps(const QCommandLineParser& p, Request& r)
{
    if (p.isSet(u"sintetico"_s))
        r.steps.push_back(
            [](QWidget& w) { child<QRadioButton>(w, u"rgTipoImpressaoNovo_1"_s)->click(); });
    if (p.isSet(u"quebra"_s)) {
        const QString by = p.value(u"quebra"_s);
        if (by != u"linha"_s && by != u"pedido"_s)
            throw UsageError(u"--quebra takes linha or pedido, not \"%1\""_s.arg(by));
        const QString button = by == u"linha"_s ? u"rdgQuebra_0"_s : u"rdgQuebra_1"_s;
        r.steps.push_back([button](QWidget& w) { child<QRadioButton>(w, button)->click(); });
    }
    if (p.isSet(u"rastreabilidade"_s))
        r.steps.push_back(
            [](QWidget& w) { child<QCheckBox>(w, u"cbCodRastreabilidade"_s)->setChecked(true); });
    if (p.isSet(u"observacao"_s))
        r.steps.push_back(
            [](QWidget& w) { child<QCheckBox>(w, u"CheckBox1"_s)->setChecked(true); });
}

Step checked(const QString& box)
{
    return [box](QWidget& w) { child<QCheckBox>(w, box)->setChecked(true); };
}

void addFilterSteps(const QCommandLineParser& p, Request& r)
{
    const struct
    {
        const char16_t* option;
        const char16_t* box;
        const char16_t* edit;
    } codes[] = {{u"regiao", u"cbRegiao", u"nEdit6"},
                 {u"romaneio", u"cbRomaneio", u"nEdit1"},
                 {u"pedido", u"cbPedido", u"nEdit2"},
                 {u"agente", u"cbAgente", u"nEdit5"},
                 {u"cliente", u"cbCliente", u"nEdit4"},
                 {u"produto", u"cbProduto", u"nEdit3"},
                 {u"op", u"cbOp", u"nEdit7"}},
      texts[] = {{u"linhas", u"cbLinhas", u"sEdit1"},
                 {u"caixa", u"cbCaixa", u"sEdit4"},
                 {u"unidade", u"cbUnidadeFabril", u"sEdit2"}};
    const struct
    {
        const char16_t* option;
        const char16_t* box;
        const char16_t* from;
        const char16_t* to;
        const char16_t* format;
    } ranges[] = {
        {u"producao", u"cbProducao", u"VarnelDateTimeEdit1", u"VarnelDateTimeEdit2", u"dd/MM/yyyy"},
        {u"etiqueta", u"CbEtiqueta", u"cxDateEtiquetaInicial", u"cxDateEtiquetaFinal",
         u"dd/MM/yyyy"},
        {u"movimento", u"cbMovimento", u"VarnelDateTimeEdit3", u"VarnelDateTimeEdit4",
         u"dd/MM/yyyy HH:mm"},
        {u"faturamento", u"cbFaturamento", u"VarnelDateTimeEdit5", u"VarnelDateTimeEdit6",
         u"dd/MM/yyyy"},
    };
    std::vector<Step> filters;
    for (const auto& c : codes) {
        const QString option = QString::fromUtf16(c.option), edit = QString::fromUtf16(c.edit);
        if (!p.isSet(option))
            continue;
        const qint64 code = wholeNumber(option, p.value(option));
        filters.push_back(checked(QString::fromUtf16(c.box)));
        // Typed and left, as the clerk does: the window checks the code and
        // names it in the label that the report's filter summary prints.
        filters.push_back([edit, code](QWidget& w) {
            auto* field = child<controls::TNumEdit>(w, edit);
            field->setValue(code);
            static_cast<report::TF_RExpedicao&>(w).leaveCodeField(field);
        });
    }
    for (const auto& t : texts) {
        const QString option = QString::fromUtf16(t.option), edit = QString::fromUtf16(t.edit);
        if (!p.isSet(option))
            continue;
        const QString text = p.value(option);
        filters.push_back(checked(QString::fromUtf16(t.box)));
        filters.push_back([edit, text](QWidget& w) { child<QLineEdit>(w, edit)->setText(text); });
    }
    for (const auto& d : ranges) {
        const QString option = QString::fromUtf16(d.option);
        if (!p.isSet(option))
            continue;
        const auto [from, to] = range(option, p.value(option), QString::fromUtf16(d.format));
        const QString fromEdit = QString::fromUtf16(d.from), toEdit = QString::fromUtf16(d.to);
        filters.push_back(checked(QString::fromUtf16(d.box)));
        filters.push_back([=](QWidget& w) {
            child<report::DateEdit>(w, fromEdit)->setDateTime(from);
            child<report::DateEdit>(w, toEdit)->setDateTime(to);
        });
    }
    // A filter given replaces the window's default, the packing list.
    if (!filters.empty() && !p.isSet(u"romaneio"_s))
        r.steps.push_back(
            [](QWidget& w) { child<QCheckBox>(w, u"cbRomaneio"_s)->setChecked(false); });
    r.steps.insert(r.steps.end(), filters.begin(), filters.end());
}

Request parse(const QStringList& args)
{
    QCommandLineParser p;
    addOptions(p);
    if (!p.parse(args))
        throw UsageError(p.errorText());
    if (!p.positionalArguments().isEmpty() || !p.isSet(u"db"_s))
        throw UsageError(usage);
    Request r;
    r.session.database = p.value(u"db"_s);
    r.session.user = p.value(u"user"_s);
    r.session.company = int(wholeNumber(u"empresa"_s, p.value(u"empresa"_s)));
    r.sql = p.isSet(u"sql"_s);
    r.csv = p.value(u"csv"_s);
    r.pdf = p.value(u"pdf"_s);
    r.print = p.isSet(u"print"_s);
    if (!r.sql && r.csv.isEmpty() && r.pdf.isEmpty() && !r.print)
        throw UsageError(
            u"expedicao render needs an output: --sql, --csv OUT, --pdf OUT or --print"_s);
    addLayoutSteps(p, r);
    addFilterSteps(p, r);
    // The layout's own title is set by the layout: the clerk's title comes last.
    if (p.isSet(u"titulo"_s)) {
        const QString title = p.value(u"titulo"_s);
        r.steps.push_back(
            [title](QWidget& w) { child<QLineEdit>(w, u"EdtNomeRelatorio"_s)->setText(title); });
    }
    return r;
}

// --- outputs ----------------------------------------------------------------------

QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

// The rows as the templates print them: weights by their display format,
// dates as dd/mm/yyyy with the time when it is not midnight; the decimal
// point is a point, so that the commas only part the fields.
void writeCsv(const report::ReportRun& run, const QString& path)
{
    // Every byte checked, the system's reason on failure, and an earlier
    // export of that name untouched until the new one is whole.
    files::AtomicFile file(path);
    const engine::DisplayFormat format(QLocale::c(), u"dd/MM/yyyy"_s, u"HH:mm:ss"_s);
    db::Query& q = run.Q_Expedicao;
    QStringList header;
    for (const db::Column& column : q.columns())
        header << csvField(column.name);
    QByteArray text = header.join(u',').toUtf8() + '\n';
    for (q.first(); !q.eof(); q.next()) {
        QStringList row;
        for (int i = 0; i < int(q.columns().size()); ++i)
            row << csvField(format.format(q.value(i).toVariant(),
                                          run.displayFormats.value(q.columns()[i].name.toUpper())));
        text += row.join(u',').toUtf8() + '\n';
    }
    file.write(text);
    file.commit();
}

QString literal(const db::Value& v)
{
    switch (v.type()) {
    case db::Value::Type::Null:
        return u"NULL"_s;
    case db::Value::Type::Text:
        return u'\'' + v.toString().replace(u"'"_s, u"''"_s) + u'\'';
    case db::Value::Type::DateTime:
        return v.toDateTime().toString(u"dd/MM/yyyy HH:mm:ss"_s);
    default:
        return v.toString();
    }
}

void printStatement(const QString& name, const report::Statement& s, QTextStream& out)
{
    out << "-- " << name << '\n';
    for (const QString& line : s.lines)
        out << line << '\n';
    for (const auto& [param, value] : s.params)
        out << "-- :" << param << " = " << literal(value) << '\n';
    out << '\n';
}

// A long report tells the terminal how far it got; a scheduler's log file
// gets no progress line.
engine::Report::Progress progressLine(QTextStream& err)
{
    if (!isatty(fileno(stderr)))
        return {};
    return [&err](int pages) {
        err << "\r" << pages << (pages == 1 ? " page" : " pages");
        err.flush();
        return true;
    };
}

// The window with its messages on the terminal and its output step writing
// what was asked for.
class BatchWindow : public report::TF_RExpedicao
{
public:
    BatchWindow(QTextStream& err, const Request& r)
        : err_(err), csv_(r.csv), pdf_(r.pdf), print_(r.print)
    {
    }

    bool stopped = false;

protected:
    void message(forms::MessageDialog::Kind, const QString& text) override
    {
        err_ << text << '\n';
        err_.flush();
        stopped = true;
    }
    void output(report::ReportRun& run) override
    {
        if (!csv_.isEmpty())
            writeCsv(run, csv_);
        if (pdf_.isEmpty() && !print_)
            return;
        engine::Report& report = prepareReport(run);
        if (!pdf_.isEmpty()) {
            const auto progress = progressLine(err_);
            report::ReportLayouts::writePdf(report, pdf_, progress);
            if (progress)
                err_ << '\n';
        }
        if (print_) {
            // The default printer, as a scheduled report has no one to ask.
            report.setOutputDevice(engine::Report::OutputDevice::Printer);
            report.setShowPrintDialog(false);
            report.print();
        }
    }

private:
    QTextStream& err_;
    QString csv_;
    QString pdf_;
    bool print_;
};

// Runs the window for \a r; true when the print action went through.
bool render(const Request& r, QTextStream& out, QTextStream& err)
{
    bool failed = false;
    const auto previous = forms::ExceptionHandler::install([&](std::exception_ptr failure) {
        failed = true;
        try {
            std::rethrow_exception(failure);
        } catch (const db::Error& e) {
            err << e.message() << '\n';
        } catch (const std::exception& e) {
            err << QString::fromUtf8(e.what()) << '\n';
        }
    });
    const auto restore = qScopeGuard([&] { forms::ExceptionHandler::install(previous); });
    HostSession host(r.session);
    session::TDataModule_Library dataModule(QCoreApplication::applicationDirPath());
    session::DataModule_Library = &dataModule;
    dataModule.Database1().adopt(&host.connection());
    const auto detach = qScopeGuard([&] {
        dataModule.Database1().adopt(nullptr);
        session::DataModule_Library = nullptr;
    });
    {
        BatchWindow window(err, r);
        window.show();
        if (!failed && window.selectedCompany().toInt() != r.session.company) {
            err << "company " << r.session.company << " is not one of the user's companies\n";
            failed = true;
        }
        if (!failed) {
            // A code the window refuses on leaving its field (a packing list
            // without shipped items) ends the run with the window's message.
            for (const Step& step : r.steps) {
                step(window);
                if (window.stopped || failed)
                    break;
            }
            if (!window.stopped && !failed)
                child<QToolButton>(window, u"B_Visualiza"_s)->click();
        }
        if (r.sql && window.reportStatement())
            printStatement(u"Q_Expedicao"_s, *window.reportStatement(), out);
        if (r.sql && window.summaryStatement())
            printStatement(u"Q_ResumoAbate"_s, *window.summaryStatement(), out);
        failed = failed || window.stopped;
        window.close();
    }
    return !failed;
}

} // namespace

int runRenderCommand(int argc, char** argv)
{
    // The window is drawn off the screen unless the caller chose a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the report's messages; the platform's own notes
    // on a window nobody sees are not among them.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    args.removeAt(1);
    int rc = 0;
    try {
        rc = render(parse(args), out, err) ? 0 : 1;
    } catch (const UsageError& e) {
        err << QString::fromUtf8(e.what()) << '\n';
        rc = 2;
    } catch (const db::Error& e) {
        err << e.message() << '\n';
        rc = 1;
    }
    out.flush();
    err.flush();
    return rc;
}

} // namespace host
