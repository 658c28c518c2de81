#include "forms/XlsxWorkbook.h"

#include "forms/ExportError.h"
#include "forms/WorkbookVerifier_p.h"

#include "files/AtomicFile.h"
#include "files/FileError.h"
#include "files/PartialFile.h"

#include <QFile>

#include <xlsxwriter.h>

#include <vector>

namespace forms {

namespace {

// The system's reason at the end of a file error ("No space left on device").
QString systemReason(const files::FileError& e)
{
    const QString message = e.message();
    const qsizetype colon = message.lastIndexOf(u": ");
    return colon < 0 ? message : message.mid(colon + 2);
}

struct WorkbookFree
{
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};

// A name of our own next to the target, held for as long as the workbook is
// written there, so that the next export to the same target removes it if
// this one is killed.
std::unique_ptr<files::PartialFile> reserveTemporaryName(const QString& target)
{
    try {
        return std::make_unique<files::PartialFile>(target);
    } catch (const files::FileError& e) {
        throw ExportError(XlsxWorkbook::tr("Não foi possível gravar o arquivo %1: %2")
                              .arg(target, systemReason(e)));
    }
}

} // namespace

struct XlsxWorkbook::Private
{
    QString target;
    std::unique_ptr<files::PartialFile> temporary;
    QByteArray temporaryPath;
    std::unique_ptr<lxw_workbook, WorkbookFree> workbook;
    std::vector<lxw_worksheet*> sheets;
    lxw_format* date = nullptr;
    lxw_format* dateTime = nullptr;

    lxw_worksheet* sheet(int index) const
    {
        if (index < 0 || index >= int(sheets.size()) || !workbook)
            throw ExportError(tr("Planilha inexistente no arquivo %1").arg(target));
        return sheets[size_t(index)];
    }

    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            throw ExportError(tr("Não foi possível gravar o arquivo %1: %2")
                                  .arg(target, QString::fromUtf8(lxw_strerror(error))));
    }
};

XlsxWorkbook::XlsxWorkbook(const QString& fileName) : d(std::make_unique<Private>())
{
    d->target = fileName;
    d->temporary = reserveTemporaryName(fileName);
    d->temporaryPath = QFile::encodeName(d->temporary->path());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    d->workbook.reset(workbook_new_opt(d->temporaryPath.constData(), &options));
    if (!d->workbook) {
        d->temporary.reset();
        throw ExportError(tr("Não foi possível gravar o arquivo %1").arg(fileName));
    }
    d->date = workbook_add_format(d->workbook.get());
    format_set_num_format(d->date, "dd/mm/yyyy");
    d->dateTime = workbook_add_format(d->workbook.get());
    format_set_num_format(d->dateTime, "dd/mm/yyyy hh:mm:ss");
}

XlsxWorkbook::~XlsxWorkbook()
{
    // Still open: the export failed before save(); nothing of it may stay.
    if (d->workbook) {
        d->workbook.reset();
        d->temporary.reset();
    }
}

int XlsxWorkbook::addSheet(const QString& name)
{
    lxw_worksheet* sheet = workbook_add_worksheet(d->workbook.get(), name.toUtf8().constData());
    if (!sheet)
        throw ExportError(tr("Nome de planilha inválido: %1").arg(name));
    d->sheets.push_back(sheet);
    return int(d->sheets.size()) - 1;
}

void XlsxWorkbook::writeNumber(int sheet, int row, int column, double value)
{
    d->check(
        worksheet_write_number(d->sheet(sheet), lxw_row_t(row), lxw_col_t(column), value, nullptr));
}

void XlsxWorkbook::writeText(int sheet, int row, int column, const QString& text)
{
    d->check(worksheet_write_string(d->sheet(sheet), lxw_row_t(row), lxw_col_t(column),
                                    text.toUtf8().constData(), nullptr));
}

void XlsxWorkbook::writeDateTime(int sheet, int row, int column, const QDateTime& value)
{
    lxw_worksheet* ws = d->sheet(sheet);
    if (!value.isValid()) {
        d->check(worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(column), 0, d->date));
        return;
    }
    const QDate day = value.date();
    const QTime time = value.time();
    lxw_datetime when{day.year(),  day.month(),   day.day(),
                      time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
    d->check(worksheet_write_datetime(ws, lxw_row_t(row), lxw_col_t(column), &when,
                                      time == QTime(0, 0) ? d->date : d->dateTime));
}

void XlsxWorkbook::setColumnWidth(int sheet, int column, double width)
{
    d->check(worksheet_set_column(d->sheet(sheet), lxw_col_t(column), lxw_col_t(column), width,
                                  nullptr));
}

bool XlsxWorkbook::save(const std::function<bool()>& proceed)
{
    if (!d->workbook)
        throw ExportError(tr("Não foi possível gravar o arquivo %1").arg(d->target));
    // The workbook is freed by the close, whatever its outcome.
    const lxw_error closed = workbook_close(d->workbook.release());
    // The partial file goes with d->temporary on every failure.
    d->check(closed);
    WorkbookVerifier::verify(d->temporary->path(), d->target);
    // The clerk may still cancel: the partial file goes with d->temporary.
    if (proceed && !proceed())
        return false;
    if (QFile::exists(d->target))
        QFile::setPermissions(d->temporary->path(), QFile::permissions(d->target));
    // On the disk before it takes the name, which replaces the target in one
    // step: readers see the old file or the new one, never a part.
    try {
        files::AtomicFile::putInPlace(d->temporary->path(), d->target);
    } catch (const files::FileError& e) {
        throw ExportError(
            tr("Não foi possível gravar o arquivo %1: %2").arg(d->target, systemReason(e)));
    }
    return true;
}

double XlsxWorkbook::defaultColumnWidth()
{
    return LXW_DEF_COL_WIDTH;
}

} // namespace forms
