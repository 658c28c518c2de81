/*
 * Compiles Oracle date format models and uses them in both directions, to write a DATE as text and
 * to read one from text. parseDateModel turns the format into a list of tokens, each an element
 * plus the text it was written with, whose letter case later steers the output. formatDate walks
 * that list and appends to a string, while parseDate walks it with a DateParser that moves through
 * the input and collects fields. Both take month and weekday names from dateNames, so the chosen
 * language applies equally to writing and reading. Bad formats and bad input end in fail with the
 * matching Oracle error.
 */
#include "db/sqlite/OracleDateFormat.h"

#include "db/sqlite/OracleErrors.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <utility>

namespace db::sqlite::ora {

// ------------------------------------------------------------------ date format models

bool isDateSeparator(QChar c)
{
    return QStringView(u" /:-.,;").contains(c);
}

/// Splits a date model into elements (names in any case), separators and
/// "quoted text"; nullopt for anything else.
std::optional<DateModel> parseDateModel(QStringView fmt)
{
    // Where one name starts another, the longer comes first (MONTH, MON, MM).
    static const std::pair<const char16_t*, DateElement> names[] = {
        {u"HH24", DateElement::Hour24},     {u"HH12", DateElement::Hour12},
        {u"YYYY", DateElement::Year4},      {u"RRRR", DateElement::RoundYear4},
        {u"MONTH", DateElement::MonthName}, {u"MON", DateElement::MonthAbbrev},
        {u"DDD", DateElement::DayOfYear},   {u"DAY", DateElement::DayName},
        {u"HH", DateElement::Hour12},       {u"YY", DateElement::Year2},
        {u"RR", DateElement::RoundYear2},   {u"RM", DateElement::RomanMonth},
        {u"DD", DateElement::Day},          {u"DY", DateElement::DayAbbrev},
        {u"MM", DateElement::Month},        {u"MI", DateElement::Minute},
        {u"A.M.", DateElement::Meridian},   {u"P.M.", DateElement::Meridian},
        {u"SS", DateElement::Second},       {u"AM", DateElement::Meridian},
        {u"PM", DateElement::Meridian},     {u"FM", DateElement::FillMode},
        {u"WW", DateElement::WeekOfYear},   {u"IW", DateElement::IsoWeek},
        {u"CC", DateElement::Century},      {u"Q", DateElement::Quarter},
        {u"J", DateElement::Julian},        {u"W", DateElement::WeekOfMonth},
        {u"D", DateElement::DayOfWeek}};
    DateModel model;
    for (qsizetype i = 0; i < fmt.size();) {
        if (fmt[i] == u'"') {
            const qsizetype close = fmt.indexOf(u'"', i + 1);
            // An opening quote without a partner makes the whole model invalid. The token made
            // below holds the text without its quotes.
            if (close < 0)
                return std::nullopt;
            model.push_back({DateElement::Literal, fmt.mid(i + 1, close - i - 1).toString()});
            i = close + 1;
            continue;
        }
        if (isDateSeparator(fmt[i])) {
            model.push_back({DateElement::Literal, QString(fmt[i++])});
            continue;
        }
        // The first entry that is a prefix of the remaining format wins, which is why the table's
        // order matters. Separators were handled above, yet A.M. still matches whole because it
        // starts with a letter.
        const auto* it = std::find_if(std::begin(names), std::end(names), [&](const auto& n) {
            return fmt.mid(i).startsWith(QStringView(n.first), Qt::CaseInsensitive);
        });
        if (it == std::end(names))
            return std::nullopt;
        const qsizetype length = QStringView(it->first).size();
        // The element is kept as the user wrote it, since formatDate takes the case of names,
        // numerals and meridians from it, and the points of A.M. too.
        model.push_back({it->second, fmt.mid(i, length).toString()});
        i += length;
    }
    return model;
}

// For formats that must be valid: the nullopt of parseDateModel becomes the kDateModel error.
DateModel dateModelOrFail(QStringView fmt)
{
    auto model = parseDateModel(fmt);
    if (!model)
        fail(kDateModel);
    return *model;
}

/// The session's NLS_DATE_FORMAT, used where a DATE becomes text implicitly.
const DateModel& sessionDateModel()
{
    // Parsed once, on first use. The result is dereferenced unchecked, so the text here must stay
    // one that parseDateModel accepts.
    static const DateModel model = *parseDateModel(u"DD/MM/YYYY");
    return model;
}

// The tables are static, so the returned reference stays valid and DateParser can hold on to it.
// Months start at index 0 for January and weekdays at 0 for Sunday. Names must be stored in
// capitals, because nameInCase returns them unchanged for an upper-case element.
const DateNames& dateNames(DateLanguage language)
{
    static const DateNames portuguese = {
        {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO",
         "OUTUBRO", "NOVEMBRO", "DEZEMBRO"},
        {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"},
        {"DOMINGO", "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA", "QUINTA-FEIRA", "SEXTA-FEIRA",
         "SÁBADO"},
        {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"}};
    static const DateNames spanish = {
        {"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO", "AGOSTO", "SEPTIEMBRE",
         "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"},
        {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN", "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"},
        {"DOMINGO", "LUNES", "MARTES", "MIÉRCOLES", "JUEVES", "VIERNES", "SÁBADO"},
        {"DOM", "LUN", "MAR", "MIÉ", "JUE", "VIE", "SÁB"}};
    static const DateNames english = {
        {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER",
         "OCTOBER", "NOVEMBER", "DECEMBER"},
        {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"},
        {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"},
        {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"}};
    switch (language) {
    case DateLanguage::Spanish:
        return spanish;
    case DateLanguage::English:
        return english;
    // Any language without a case of its own gets the Portuguese names.
    default:
        return portuguese;
    }
}

/// The longest of \a names in characters: Oracle pads MONTH and DAY to it.
qsizetype longestName(const char* const* names, int count)
{
    qsizetype longest = 0;
    // The names are UTF-8, so they are decoded before measuring: MARÇO has five characters but six
    // bytes.
    for (int i = 0; i < count; ++i)
        longest = std::max(longest, QString::fromUtf8(names[i]).size());
    return longest;
}

/// A name in the case the element is written in: MONTH, Month or month.
QString nameInCase(const char* name, const QString& element)
{
    const QString upper = QString::fromUtf8(name);
    // Only the first two letters of the element count: month gives lower case, Month gives initial
    // capitals, and MONTH or MOnth gives capitals.
    if (element.front().isLower())
        return upper.toLower();
    if (element.size() > 1 && element[1].isLower()) {
        // As INITCAP writes it: each word of the name capitalised (Sexta-Feira).
        QString out = upper.toLower();
        bool inWord = false;
        for (QChar& ch : out) {
            if (!inWord)
                ch = ch.toUpper();
            // A hyphen ends the word, so the letter after it is capitalised on the next pass.
            inWord = ch.isLetterOrNumber();
        }
        return out;
    }
    return upper;
}

// The month must be 1 to 12, as it indexes the table directly. formatDate and readRomanMonth share
// these numerals.
QString romanMonth(int month)
{
    static const char* const numerals[] = {"I",   "II",   "III", "IV", "V",  "VI",
                                           "VII", "VIII", "IX",  "X",  "XI", "XII"};
    return QString::fromLatin1(numerals[month - 1]);
}

/// D: the day of the week from Sunday, as the Brazilian territory counts it.
int dayOfWeekFromSunday(QDate d)
{
    // Qt counts Monday as 1 and Sunday as 7, so Sunday becomes 7 % 7 + 1 = 1 and Saturday 6 + 1 =
    // 7.
    return d.dayOfWeek() % 7 + 1;
}

// Writes the tokens in order. The fill flag starts off and affects only what follows an FM, so the
// position of FM in the model matters.
QString formatDate(const DateTime& t, const DateModel& model, DateLanguage language)
{
    QString out;
    bool fill = false;
    const QDate date(t.year, t.month, t.day);
    const DateNames& names = dateNames(language);
    // The width is a minimum: 5 with width 2 gives 05, or plain 5 under FM, and a longer number is
    // not cut.
    const auto number = [&](qint64 v, int width) {
        out += fill ? QString::number(v) : QString::number(v).rightJustified(width, u'0');
    };
    // FM drops the blanks that pad a name to the language's longest.
    const auto name = [&](const char* const* all, int count, int index, const DateToken& token,
                          bool padded) {
        const QString text = nameInCase(all[index], token.literal);
        out += fill || !padded ? text : text.leftJustified(longestName(all, count));
    };
    for (const DateToken& token : model) {
        switch (token.element) {
        case DateElement::DayOfYear:
            number(date.dayOfYear(), 3);
            break;
        case DateElement::DayOfWeek:
            number(dayOfWeekFromSunday(date), 1);
            break;
        case DateElement::DayAbbrev:
            // The tables count from 0 while D counts from 1, hence the - 1. Abbreviations are
            // written without padding, unlike full names.
            name(names.dayAbbrevs, 7, dayOfWeekFromSunday(date) - 1, token, false);
            break;
        case DateElement::DayName:
            name(names.days, 7, dayOfWeekFromSunday(date) - 1, token, true);
            break;
        case DateElement::MonthAbbrev:
            name(names.monthAbbrevs, 12, t.month - 1, token, false);
            break;
        case DateElement::MonthName:
            // In Portuguese the longest month is FEVEREIRO, so MAIO is followed by five blanks
            // unless FM is on.
            name(names.months, 12, t.month - 1, token, true);
            break;
        case DateElement::RomanMonth: {
            const QString roman = token.literal.front().isLower() ? romanMonth(t.month).toLower()
                                                                  : romanMonth(t.month);
            // The longest numeral, VIII, has four characters, so the others are padded to four.
            out += fill ? roman : roman.leftJustified(4);
            break;
        }
        case DateElement::Quarter:
            number((t.month - 1) / 3 + 1, 1);
            break;
        case DateElement::WeekOfYear:
            // Weeks run in sevens from 1 January, whatever its weekday: day 7 is in week 1, day 8
            // in week 2. W below counts the same way from the 1st of the month.
            number((date.dayOfYear() - 1) / 7 + 1, 2);
            break;
        case DateElement::IsoWeek:
            number(date.weekNumber(), 2);
            break;
        case DateElement::WeekOfMonth:
            number((t.day - 1) / 7 + 1, 1);
            break;
        case DateElement::Julian:
            number(date.toJulianDay(), 7);
            break;
        case DateElement::Century:
            // Rounds up to whole hundreds, so 2000 is in century 20 and 2001 in century 21.
            number((t.year + 99) / 100, 2);
            break;
        case DateElement::Literal:
            out += token.literal;
            break;
        case DateElement::Day:
            number(t.day, 2);
            break;
        case DateElement::Month:
            number(t.month, 2);
            break;
        case DateElement::Year4:
        case DateElement::RoundYear4:
            // RR and RRRR differ from YY and YYYY only when reading; in output each pair writes
            // the same digits.
            number(t.year, 4);
            break;
        case DateElement::Year2:
        case DateElement::RoundYear2:
            number(t.year % 100, 2);
            break;
        case DateElement::Hour24:
            number(t.hour, 2);
            break;
        case DateElement::Hour12:
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            number(t.hour % 12 == 0 ? 12 : t.hour % 12, 2);
            break;
        case DateElement::Minute:
            number(t.minute, 2);
            break;
        case DateElement::Second:
            number(t.second, 2);
            break;
        case DateElement::Meridian: {
            // A.M. and P.M. keep their points; the element's case sets the text's.
            QString meridian = t.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            if (token.literal.size() > 2)
                meridian = meridian.front() + u'.' + meridian.back() + u'.';
            out += token.literal.front().isLower() ? meridian.toLower() : meridian;
            break;
        }
        case DateElement::FillMode:
            // A second FM switches the padding back on.
            fill = !fill;
            break;
        }
    }
    return out;
}

/// TO_DATE's reading of a text with a date model. Oracle is lenient: any
/// punctuation matches any punctuation, punctuation may be left out, numbers
/// may have fewer digits than their element, and a text that ends early leaves
/// the remaining elements at their defaults (current year and month, day 1,
/// midnight).
class DateParser
{
public:
    // The parser keeps a view of the input and a reference to the names and copies neither, so the
    // input text must outlive it.
    DateParser(QStringView input, DateLanguage language) : s_(input), names_(dateNames(language)) {}

    DateTime run(const DateModel& model)
    {
        for (const DateToken& token : model) {
            // Tested before every token, so elements beyond the end of the text are neither read
            // nor required. A blank text leaves all defaults: the first of the current month at
            // midnight.
            if (restIsBlank())
                break;
            read(token);
        }
        // Trailing blanks are accepted, but other text left after the last element is an error.
        if (!restIsBlank())
            fail(kInputLeft);
        return result();
    }

private:
    // Past the end this yields a null character, which is no digit, letter or blank, so the
    // reading loops stop there without bounds checks of their own.
    QChar at(qsizetype k) const { return k < s_.size() ? s_[k] : QChar(); }
    bool restIsBlank() const { return s_.mid(pos_).trimmed().isEmpty(); }

    void read(const DateToken& token)
    {
        switch (token.element) {
        case DateElement::Literal:
            return matchLiteral(token.literal);
        case DateElement::Day:
            // The limits here apply to the element alone: 31 passes for any month, and result()
            // later checks the whole date.
            return store(day_, number(2), 1, 31, kDayOfMonth);
        case DateElement::Month:
            return store(month_, number(2), 1, 12, kNotMonth);
        case DateElement::Year4:
            return store(year_, number(4), 1, 9999, kYearRange);
        case DateElement::Year2:
            // YY stays in the current century: in 2024, 99 means 2099, while RR would give 1999.
            // Two digits cannot leave the valid range, so no store is needed.
            year_ = today_.year() / 100 * 100 + number(2);
            return;
        case DateElement::RoundYear2:
            year_ = roundYear(number(2));
            return;
        case DateElement::RoundYear4:
            return readRoundYear4();
        case DateElement::Hour24:
            return store(hour_, number(2), 0, 23, kHour24);
        case DateElement::Hour12:
            hour12_ = true;
            return store(hour_, number(2), 1, 12, kHour12);
        case DateElement::Minute:
            return store(minute_, number(2), 0, 59, kMinute);
        case DateElement::Second:
            return store(second_, number(2), 0, 59, kSecond);
        case DateElement::Meridian:
            return readMeridian();
        case DateElement::FillMode:
            // FM matters only for output, as number() accepts short numbers anyway.
            return;
        case DateElement::MonthAbbrev:
        case DateElement::MonthName:
            month_ = readName(names_.months, names_.monthAbbrevs, 12, kNotMonth) + 1;
            return;
        case DateElement::DayAbbrev:
        case DateElement::DayName:
            readName(names_.days, names_.dayAbbrevs, 7, kNotWeekday); // checked by no date
            return;
        case DateElement::DayOfWeek:
            return store(weekday_, number(1), 1, 7, kNotWeekday);
        case DateElement::DayOfYear:
            // 366 passes here whatever the year, because the year may come later in the model;
            // result() settles it.
            return store(dayOfYear_, number(3), 1, 366, kDayOfYear);
        case DateElement::Julian:
            return store(julian_, number(7), 1, 5373484, kJulian);
        case DateElement::RomanMonth:
            return readRomanMonth();
        case DateElement::Quarter:
        case DateElement::WeekOfYear:
        case DateElement::IsoWeek:
        case DateElement::WeekOfMonth:
        case DateElement::Century:
            // These elements can be written by formatDate but do not determine a date, so reading
            // them is refused.
            fail(kNotForInput);
        }
    }

    /// A day or month name, full or abbreviated, in any case; its index.
    int readName(const char* const* full, const char* const* abbrevs, int count, const char* error)
    {
        const QStringView rest = s_.mid(pos_);
        // Full names are tried before abbreviations, because MAR would also match the start of
        // MARÇO and leave ÇO unread. Both lists are tried for either element, so MON accepts a
        // full name too.
        for (const char* const* list : {full, abbrevs}) {
            for (int i = 0; i < count; ++i) {
                const QString name = QString::fromUtf8(list[i]);
                if (rest.startsWith(name, Qt::CaseInsensitive)) {
                    // The position moves only on a match, past exactly the name. Blanks that
                    // padded it stay in the input for the tokens that follow.
                    pos_ += name.size();
                    return i;
                }
            }
        }
        fail(error);
    }

    void readRomanMonth()
    {
        const QStringView rest = s_.mid(pos_);
        // Longest numeral first, so that VIII is not read as V.
        for (int month : {8, 3, 7, 12, 2, 4, 6, 9, 11, 1, 5, 10}) {
            const QString roman = romanMonth(month);
            if (rest.startsWith(roman, Qt::CaseInsensitive)) {
                pos_ += roman.size();
                month_ = month;
                return;
            }
        }
        fail(kNotMonth);
    }

    // The check comes before the assignment, so a field holds either its default or a value within
    // the element's limits.
    static void store(int& field, int v, int low, int high, const char* error)
    {
        if (v < low || v > high)
            fail(error);
        field = v;
    }

    /// Up to \a maxDigits digits after optional blanks.
    int number(int maxDigits)
    {
        // Skipping blanks also lets a padded name be read back: in MAIO followed by several blanks
        // and 05, the separator takes one blank and this loop the others.
        while (at(pos_) == u' ')
            ++pos_;
        const qsizetype start = pos_;
        int v = 0;
        // Stopping at the element's width splits input without separators: 31122024 under DDMMYYYY
        // reads as 31, 12 and 2024.
        while (pos_ - start < maxDigits && at(pos_) >= u'0' && at(pos_) <= u'9')
            v = v * 10 + (s_[pos_++].unicode() - u'0');
        if (pos_ == start)
            fail(kNonNumeric);
        // The value alone cannot tell 99 from 0099, so the digit count is kept for readRoundYear4.
        lastDigits_ = int(pos_ - start);
        return v;
    }

    /// RR: a two-digit year lands within 50 years of the current one.
    int roundYear(int yy) const
    {
        // The choice depends on which half of the century the current year is in. In 2024, 49
        // gives 2049 and 50 gives 1950; in 2060, 10 gives 2110 and 99 gives 2099.
        const int century = today_.year() / 100 * 100;
        const bool thisHalf = today_.year() % 100 < 50;
        if (thisHalf)
            return yy < 50 ? century + yy : century - 100 + yy;
        return yy < 50 ? century + 100 + yy : century + yy;
    }

    void readRoundYear4()
    {
        const int v = number(4);
        // Up to two digits are rounded as for RR, longer input is taken literally: in 2024, 99
        // gives 1999 but 0099 gives year 99.
        store(year_, lastDigits_ <= 2 ? roundYear(v) : v, 1, 9999, kYearRange);
    }

    void readMeridian()
    {
        // Either form reads under either element, as on the server.
        const QStringView rest = s_.mid(pos_);
        for (const QStringView form : {u"A.M.", u"P.M.", u"AM", u"PM"}) {
            if (rest.startsWith(form, Qt::CaseInsensitive)) {
                // The first letter settles it. Setting pm_ even for AM records that a meridian was
                // given, which result() needs to know.
                pm_ = rest.front().toUpper() == u'P';
                pos_ += form.size();
                return;
            }
        }
        fail(kMeridian);
    }

    // Compares the literal one character at a time. A separator accepts any one character that is
    // not a letter or digit, so 31-12-2024 fits DD/MM/YYYY, and it may be missing before a digit,
    // so 31122024 fits as well. Other characters, such as those of quoted words, must be present
    // but match in any case.
    void matchLiteral(const QString& literal)
    {
        for (const QChar c : literal) {
            const QChar in = at(pos_);
            if (isDateSeparator(c) && !in.isLetterOrNumber() && !in.isNull())
                ++pos_;
            else if (isDateSeparator(c) && (in.isDigit() || in.isNull()))
                continue; // punctuation left out of the input
            else if (in.toUpper() == c.toUpper() && !in.isNull())
                ++pos_;
            else
                fail(kLiteral);
        }
    }

    // Turns the collected fields into a date, with a Julian day taking precedence over a day of
    // the year, and that over month and day.
    DateTime result() const
    {
        // store() admits no value below 1 for these two fields, so 0 reliably means that the
        // element was not read.
        if (julian_ > 0) {
            const QDate d = QDate::fromJulianDay(julian_);
            return {d.year(), d.month(), d.day(), hour_, minute_, second_};
        }
        if (dayOfYear_ > 0) {
            const QDate d = QDate(year_, 1, 1).addDays(dayOfYear_ - 1);
            // Day 366 of a common year runs into the next January, and the changed year gives it
            // away.
            if (d.year() != year_)
                fail(kDayOfYear);
            return {d.year(), d.month(), d.day(), hour_, minute_, second_};
        }
        int hour = hour_;
        // The test on pm_ asks whether a meridian was read, not which one. Taking the hour modulo
        // 12 first turns 12 AM into 0, keeps 12 PM at 12 and makes 3 PM 15.
        if (hour12_ || pm_)
            hour = hour % 12 + (pm_.value_or(false) ? 12 : 0);
        // Catches days the month lacks, such as 31 April, also when month or year came from
        // today's date.
        if (!QDate::isValid(year_, month_, day_))
            fail(kDayOfMonth);
        return {year_, month_, day_, hour, minute_, second_};
    }

    QStringView s_;
    qsizetype pos_ = 0;
    // Must stay declared before year_ and month_, which are initialised from it in declaration
    // order. One reading of the clock per parser keeps the defaults and the century rules
    // consistent.
    QDate today_ = QDate::currentDate();
    int year_ = today_.year(), month_ = today_.month(), day_ = 1;
    int hour_ = 0, minute_ = 0, second_ = 0;
    int lastDigits_ = 0;
    int weekday_ = 0, dayOfYear_ = 0, julian_ = 0;
    const DateNames& names_;
    bool hour12_ = false;
    // Empty until a meridian is read, then true for PM and false for AM.
    std::optional<bool> pm_;
};

DateTime parseDate(QStringView text, const DateModel& model, DateLanguage language)
{
    // Each text gets a new parser, because position and fields carry over from whatever was read
    // before.
    return DateParser(text, language).run(model);
}

/// The date language of TO_CHAR's and TO_DATE's third argument,
/// 'NLS_DATE_LANGUAGE = SPANISH'.
DateLanguage nlsDateLanguage(const QString& parameter)
{
    // The lazy group leaves trailing blanks to the end of the pattern, so the captured name has
    // none. A text of another form and an unknown language name both end in kNlsParameter.
    static const QRegularExpression form(
        QStringLiteral("^\\s*NLS_DATE_LANGUAGE\\s*=\\s*(.+?)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(parameter);
    const auto language = m.hasMatch() ? dateLanguageNamed(m.capturedView(1)) : std::nullopt;
    if (!language)
        fail(kNlsParameter);
    return *language;
}

} // namespace db::sqlite::ora
