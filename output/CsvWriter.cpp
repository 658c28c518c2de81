#include "output/CsvWriter.h"

#include "output/WriteError.h"

#include "db/Column.h"
#include "db/Query.h"
#include "engine/DisplayFormat.h"

#include <QLocale>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace output {

using namespace Qt::StringLiterals;

namespace {

// The system's own words for the last failure, when Qt only knows that
// something failed.
QString reasonOf(const QSaveFile& file)
{
    const QString qt = file.errorString();
    if (errno != 0 && (qt.isEmpty() || qt == u"Unknown error"_s))
        return QString::fromLocal8Bit(std::strerror(errno));
    return qt.isEmpty() ? u"write failed"_s : qt;
}

// Writes \a bytes whole or throws: a short count is a failure even when the
// device reports none, as a full disk may accept part of a line.
void writeWhole(QSaveFile& file, const QByteArray& bytes, const QString& path)
{
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const QString reason = reasonOf(file);
        file.cancelWriting();
        throw WriteError(path, reason);
    }
}

bool looksLikeNumber(const QString& text)
{
    bool ok = false;
    QLocale::c().toDouble(text, &ok);
    return ok;
}

} // namespace

QString CsvWriter::field(const QString& text)
{
    QString value = text;
    // A lone sign (the "-" of an order without a container) is no formula.
    if (value.size() > 1 &&
        (value[0] == u'=' || value[0] == u'+' || value[0] == u'-' || value[0] == u'@') &&
        !looksLikeNumber(value))
        value.prepend(u'\'');
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') &&
        !value.contains(u'\r'))
        return value;
    return u'"' + value.replace(u"\""_s, u"\"\""_s) + u'"';
}

void CsvWriter::write(db::Query& rows, const QString& path,
                      const QHash<QString, QString>& displayFormats, const Progress& progress)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw WriteError(path, reasonOf(file));
    const engine::DisplayFormat format(QLocale::c(), u"dd/MM/yyyy"_s, u"HH:mm:ss"_s);
    const std::vector<db::Column>& columns = rows.columns();
    QStringList masks;
    QStringList header;
    for (const db::Column& column : columns) {
        header << field(column.name);
        masks << displayFormats.value(column.name.toUpper());
    }
    writeWhole(file, header.join(u',').toUtf8() + '\n', path);
    qint64 written = 0;
    QStringList line;
    for (rows.first(); !rows.eof(); rows.next()) {
        line.clear();
        for (int i = 0; i < int(columns.size()); ++i)
            line << field(format.format(rows.value(i).toVariant(), masks[i]));
        writeWhole(file, line.join(u',').toUtf8() + '\n', path);
        if (++written % 1000 == 0 && progress && !progress(written)) {
            file.cancelWriting();
            throw WriteCancelled(path);
        }
    }
    errno = 0;
    if (!file.commit())
        throw WriteError(path, reasonOf(file));
}

} // namespace output
