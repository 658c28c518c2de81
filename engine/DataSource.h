#pragma once

#include "engine/engine_export.h"

#include <QString>
#include <QVariant>

namespace engine {

/// The rows a report reads: fields by name without regard to letter case, typed
/// values, read forward from the first row. The report's query and the tests'
/// tables in memory both stand behind it; the engine never owns a source.
///
/// Values are QVariant: an invalid (null) QVariant for a missing value, else
/// qint64, double, QString, QDateTime or QByteArray.
class ENGINE_EXPORT DataSource
{
public:
    virtual ~DataSource();

    virtual int fieldCount() const = 0;
    virtual QString fieldName(int index) const = 0;
    /// The current row's value of field \a index; null past the last row.
    virtual QVariant value(int index) const = 0;
    /// Back to the first row (the engine calls it before every run).
    virtual void first() = 0;
    virtual void next() = 0;
    /// True past the last row, and at once for a source without rows.
    virtual bool eof() const = 0;

    /// The position of the field named \a name, letter case ignored (also for
    /// accented letters), -1 when there is none.
    virtual int fieldIndex(const QString& name) const;
};

} // namespace engine
