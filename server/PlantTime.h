#pragma once

#include <QString>

namespace server {

/// Moments of the generated plant as whole seconds since 1970-01-01 00:00 on
/// the plant's wall clock (no time zone: the embedded server stores an Oracle
/// DATE as text without one), and their text in the server's DATE form.
class PlantTime
{
public:
    static constexpr qint64 day = 86400;
    static constexpr qint64 hour = 3600;

    /// Midnight of the given calendar day.
    static qint64 midnight(int year, int month, int dayOfMonth);
    /// 0 for Sunday .. 6 for Saturday.
    static int weekday(qint64 moment);
    /// "YYYY-MM-DD HH:MM:SS".
    static QString text(qint64 moment);
    /// The date as DDMMYY, as traceability codes carry it.
    static QString ddmmyy(qint64 moment);
    /// The date as YYMMDD, as box numbers begin.
    static QString yymmdd(qint64 moment);
    /// The date as DD/MM/YYYY, as the ERP names production tables.
    static QString ddmmyyyy(qint64 moment);

private:
    struct Civil
    {
        int year, month, day;
    };
    static Civil civil(qint64 moment);
};

} // namespace server
