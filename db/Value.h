#pragma once

#include "db/db_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <variant>

namespace db {

/// One scalar as the database hands it over or as a caller binds it: null,
/// integer, double, text, date-time or blob. Oracle has no empty text: an empty
/// QString bound as a parameter reaches the server as NULL.
class DB_EXPORT Value
{
public:
    enum class Type { Null, Integer, Double, Text, DateTime, Blob };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : v_(qint64(v)) {}
    Value(qint64 v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const QString& v) : v_(v) {}
    Value(const char16_t* v) : v_(QString::fromUtf16(v)) {}
    Value(const QDateTime& v) : v_(v) {}
    Value(const QByteArray& v) : v_(v) {}

    Type type() const { return Type(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Double; }

    /// Conversions as the report reads fields: null reads as 0, empty text or
    /// an empty date-time. Text that is not a number reads as 0 in toDouble().
    qint64 toInt() const;
    double toDouble() const;
    QString toString() const;
    QDateTime toDateTime() const;
    QByteArray toBlob() const;
    /// The value as a QVariant of its own type (null: an invalid QVariant).
    QVariant toVariant() const;

    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, qint64, double, QString, QDateTime, QByteArray> v_;
};

/// The canonical text of an Oracle DATE in the embedded database:
/// "YYYY-MM-DD HH:MM:SS", whole seconds, local time.
DB_EXPORT QString dateToCanonical(const QDateTime& d);
/// Parses the canonical form; an invalid QDateTime when the text is not in it.
DB_EXPORT QDateTime dateFromCanonical(QStringView text);

} // namespace db
