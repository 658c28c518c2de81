#include "output/CsvWriter.h"

#include "output/WriteError.h"

#include "db/Column.h"
#include "db/Query.h"
#include "db/Rows.h"
#include "engine/DisplayFormat.h"

#include "files/AtomicFile.h"

#include <QLocale>

namespace output {

using namespace Qt::StringLiterals;

namespace {

// Rows gather into blocks of about this size before each checked write.
constexpr qsizetype blockSize = 64 * 1024;

bool looksLikeNumber(const QString& text)
{
    bool ok = false;
    QLocale::c().toDouble(text, &ok);
    return ok;
}

bool isFormulaSign(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@';
}

// What a spreadsheet may start to evaluate: a cell that begins with a
// formula sign, a TAB or a carriage return, or with blanks before a sign
// (spreadsheets drop them). A number with its sign ("-12.5") and a lone sign
// (the "-" of an order without a container) are only data.
bool startsLikeAFormula(const QString& value)
{
    if (value.isEmpty())
        return false;
    if (value[0] == u'\t' || value[0] == u'\r')
        return true;
    qsizetype first = 0;
    while (first < value.size() && value[first] == u' ')
        ++first;
    if (first == value.size() || !isFormulaSign(value[first]))
        return false;
    return value.size() - first > 1 && !looksLikeNumber(value);
}

} // namespace

QString CsvWriter::field(const QString& text)
{
    QString value = text;
    if (startsLikeAFormula(value))
        value.prepend(u'\'');
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') &&
        !value.contains(u'\r'))
        return value;
    return u'"' + value.replace(u"\""_s, u"\"\""_s) + u'"';
}

void CsvWriter::write(db::Query& rows, const QString& path,
                      const QHash<QString, QString>& displayFormats, const Progress& progress)
{
    db::QueryRows reader(rows);
    write(reader, path, displayFormats, progress);
}

void CsvWriter::write(db::Rows& rows, const QString& path,
                      const QHash<QString, QString>& displayFormats, const Progress& progress)
{
    try {
        files::AtomicFile file(path);
        const engine::DisplayFormat format(QLocale::c(), u"dd/MM/yyyy"_s, u"HH:mm:ss"_s);
        const std::vector<db::Column>& columns = rows.columns();
        QStringList masks;
        QStringList header;
        for (const db::Column& column : columns) {
            header << field(column.name);
            masks << displayFormats.value(column.name.toUpper());
        }
        QByteArray block = header.join(u',').toUtf8() + '\n';
        qint64 written = 0;
        QStringList line;
        for (rows.first(); !rows.eof(); rows.next()) {
            line.clear();
            for (int i = 0; i < int(columns.size()); ++i)
                line << field(format.format(rows.value(i).toVariant(), masks[i]));
            block += line.join(u',').toUtf8() + '\n';
            if (block.size() >= blockSize) {
                file.write(block);
                block.clear();
            }
            // A cancelled file is dropped with the temporary file.
            if (++written % 1000 == 0 && progress && !progress(written))
                throw WriteCancelled(path);
        }
        file.write(block);
        file.commit();
    } catch (const WriteError&) {
        throw;
    } catch (const files::FileError& failure) {
        throw WriteError(failure);
    }
}

} // namespace output
