#include "db/Value.h"

#include <QRegularExpression>

namespace db {

qint64 Value::toInt() const
{
    switch (type()) {
    case Type::Integer:
        return std::get<qint64>(v_);
    case Type::Double:
        return qint64(std::get<double>(v_));
    case Type::Text:
        return qint64(toDouble());
    default:
        return 0;
    }
}

double Value::toDouble() const
{
    switch (type()) {
    case Type::Integer:
        return double(std::get<qint64>(v_));
    case Type::Double:
        return std::get<double>(v_);
    case Type::Text: {
        bool ok = false;
        const double d = std::get<QString>(v_).trimmed().toDouble(&ok);
        return ok ? d : 0.0;
    }
    default:
        return 0.0;
    }
}

QString Value::toString() const
{
    switch (type()) {
    case Type::Null:
        return {};
    case Type::Integer:
        return QString::number(std::get<qint64>(v_));
    case Type::Double:
        return QString::number(std::get<double>(v_), 'g', 15);
    case Type::Text:
        return std::get<QString>(v_);
    case Type::DateTime:
        return dateToCanonical(std::get<QDateTime>(v_));
    case Type::Blob:
        return QString::fromUtf8(std::get<QByteArray>(v_));
    }
    return {};
}

QDateTime Value::toDateTime() const
{
    if (type() == Type::DateTime)
        return std::get<QDateTime>(v_);
    if (type() == Type::Text)
        return dateFromCanonical(std::get<QString>(v_));
    return {};
}

QByteArray Value::toBlob() const
{
    if (type() == Type::Blob)
        return std::get<QByteArray>(v_);
    return toString().toUtf8();
}

QVariant Value::toVariant() const
{
    switch (type()) {
    case Type::Null:
        return {};
    case Type::Integer:
        return std::get<qint64>(v_);
    case Type::Double:
        return std::get<double>(v_);
    case Type::Text:
        return std::get<QString>(v_);
    case Type::DateTime:
        return std::get<QDateTime>(v_);
    case Type::Blob:
        return std::get<QByteArray>(v_);
    }
    return {};
}

QString dateToCanonical(const QDateTime& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime dateFromCanonical(QStringView text)
{
    if (text.size() != 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' ||
        text[13] != u':' || text[16] != u':')
        return {};
    return QDateTime::fromString(text.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace db
