#include "db/Value.h"

#include <QTimeZone>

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

namespace {

// The digits of text[from, from + count), or -1 when one is not a digit.
int digits(QStringView text, qsizetype from, qsizetype count)
{
    int n = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// The machine's time zone, read once. A date of a report row is local time;
// building it in the zone Qt keeps in memory, not through the C library's
// local-time conversion, spares every value of a report of half a million
// rows a look at the time-zone file.
const QTimeZone& localZone()
{
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone;
}

} // namespace

QDateTime dateFromCanonical(QStringView text)
{
    if (text.size() != 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' ||
        text[13] != u':' || text[16] != u':')
        return {};
    const int year = digits(text, 0, 4);
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    const int hour = digits(text, 11, 2);
    const int minute = digits(text, 14, 2);
    const int second = digits(text, 17, 2);
    const QDate date(year, month, day);
    if (year < 0 || month < 0 || day < 0 || !date.isValid() ||
        !QTime::isValid(hour, minute, second))
        return {};
    const QTime time(hour, minute, second);
    if (!localZone().isValid())
        return QDateTime(date, time);
    return QDateTime(date, time, localZone());
}

} // namespace db
