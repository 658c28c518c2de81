/*
 * Turns the bytes of one scan into a Label or into a refusal. The bytes first become text, which a
 * symbology prefix or its own shape sorts into a plain box number or an element string. An element
 * string is cut into identifier and data pairs, each checked against the ApplicationIdentifiers
 * table, and dates and weights are decoded only once all pairs have passed. The first Failure ends
 * the reading and comes back as a refusal without a label, so a half-read label never reaches the
 * caller. Nothing is kept between scans.
 */
#include "labels/LabelReader.h"

#include "labels/ApplicationIdentifiers.h"

#include <algorithm>
#include <cmath>

namespace labels {

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t groupSeparator = 0x1D;

struct Failure
{
    Refusal refusal;
    QString ai;
};

// Accepts ASCII digits only, unlike QChar::isDigit, which also takes the decimal digits of other
// scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// An empty view counts as all digits, so callers must check the length themselves, as isBoxNumber
// and readElement do first.
bool allDigits(QStringView s)
{
    return std::all_of(s.begin(), s.end(), isDigit);
}

// GS1's 82 characters (its character set 82, which the element strings of
// a label may carry).
bool isCset82(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
        return true;
    // These 20 marks with the 10 digits and 52 letters make up the 82. Space is not among them, so
    // data holding one is refused.
    return QStringView(u"!\"%&'()*+,-./:;<=>?_").contains(c);
}

// The scan as text: one character per byte, so that no byte is lost before
// the checks of each identifier refuse what does not belong.
QString scanText(QByteArrayView raw, const QByteArray& separator)
{
    // Strips any run of CR and LF at the end, so a scan of line ends alone becomes empty text and
    // is refused as Empty.
    while (!raw.isEmpty() && (raw.back() == '\n' || raw.back() == '\r'))
        raw.chop(1);
    QByteArray bytes = raw.toByteArray();
    // From here on the parser needs to know one separator only, however many bytes the scanner
    // sends for it.
    if (!separator.isEmpty())
        bytes.replace(separator, QByteArray(1, char(groupSeparator)));
    return QString::fromLatin1(bytes);
}

// Judges characters only; the caller has checked the length already. A date passes here with any
// digits, and whether it exists in the calendar is decided later by interpret.
std::optional<Failure> checkFormat(const ApplicationIdentifier& id, QStringView data)
{
    const QString ai = QString::fromUtf16(id.ai);
    if (id.format == DataFormat::Numeric || id.format == DataFormat::Date) {
        if (!allDigits(data))
            return Failure{Refusal::NotNumeric, ai};
        // Comes after the digits test, so the check digit is computed over digits only.
        if (id.checkDigit && !ApplicationIdentifiers::checkDigitValid(data))
            return Failure{Refusal::BadCheckDigit, ai};
        return std::nullopt;
    }
    // Only the first three characters must be digits here; the rest falls through to the character
    // set test below.
    if (id.format == DataFormat::CountryAlpha && !allDigits(data.left(3)))
        return Failure{Refusal::NotNumeric, ai};
    if (!std::all_of(data.begin(), data.end(), isCset82))
        return Failure{Refusal::BadCharacter, ai};
    return std::nullopt;
}

// Expects digits, which checkFormat has ensured. An impossible month or day gives an invalid
// QDate, which interpret turns into BadDate.
QDate yymmdd(QStringView data, const QDate& today)
{
    const int year = LabelReader::fullYear(data.left(2).toInt(), today);
    const int month = data.mid(2, 2).toInt();
    const int day = data.mid(4, 2).toInt();
    if (day == 0) {
        // Day 00: the label names only the month, which lasts to its end.
        const QDate first(year, month, 1);
        // For example, 240200 read in 2024 gives 1 February 2024, a month of 29 days, and so 29
        // February 2024. Month 13 makes the first day invalid and returns a null date.
        return first.isValid() ? QDate(year, month, first.daysInMonth()) : QDate();
    }
    return QDate(year, month, day);
}

// Reads the element at \a pos of \a text into \a out and moves \a pos past it.
std::optional<Failure> readElement(QStringView text, qsizetype& pos, std::vector<Element>& out)
{
    const ApplicationIdentifier* id = ApplicationIdentifiers::find(text.mid(pos));
    // At most four characters are quoted in the message, fewer at the end of the text.
    if (!id)
        return Failure{Refusal::UnknownIdentifier, text.mid(pos, 4).toString()};
    const QString ai = QString::fromUtf16(id->ai);
    pos += ai.size();
    qsizetype end = text.indexOf(QChar(groupSeparator), pos);
    if (end < 0)
        end = text.size();
    // Data of predefined length needs no separator after it. With a maxLength of 14 and data
    // starting at 2, end is at most 16 and the next identifier may start right there. An earlier
    // separator still wins, which leaves the data short and leads to Truncated. Variable data is
    // not cut, so a lost separator can show up as TooLong.
    if (id->predefined)
        end = std::min(end, pos + id->maxLength);
    const QStringView data = text.mid(pos, end - pos);
    if (data.size() < id->minLength)
        return Failure{Refusal::Truncated, ai};
    if (data.size() > id->maxLength)
        return Failure{Refusal::TooLong, ai};
    if (auto failure = checkFormat(*id, data))
        return failure;
    // Moves on before the search for repeats, so an accepted repeat is consumed too. If a
    // separator ended the data, pos now rests on it and readElements skips it.
    pos = end;
    // An identifier repeated with the same data is accepted but stored once, so each identifier
    // occurs at most once in out.
    for (const Element& e : out) {
        if (e.ai == ai && e.data != data)
            return Failure{Refusal::RepeatedIdentifier, ai};
        if (e.ai == ai)
            return std::nullopt;
    }
    out.push_back(Element{ai, data.toString()});
    return std::nullopt;
}

// Stops at the first failure and leaves the elements read before it in out; elementString looks at
// them to choose the refusal.
std::optional<Failure> readElements(QStringView text, std::vector<Element>& out)
{
    qsizetype pos = 0;
    while (pos < text.size()) {
        // A separator after data of predefined length, or a doubled one, is
        // harmless: some printers put one after every element.
        if (text[pos] == QChar(groupSeparator)) {
            ++pos;
            continue;
        }
        if (auto failure = readElement(text, pos, out))
            return failure;
    }
    return std::nullopt;
}

// The lookup is used without a null check because e.ai was copied from a table entry by
// readElement. With three decimals, data 001250 gives 1250 / 1000.0 = 1.25; pow returns a double,
// so the fraction is kept.
double measure(const Element& e)
{
    const ApplicationIdentifier* id = ApplicationIdentifiers::byName(e.ai);
    return e.data.toLongLong() / std::pow(10.0, id->decimals);
}

// Fills the decoded fields; false (with \a failure) when a date is no date.
std::optional<Failure> interpret(Label& label, const QDate& today)
{
    for (const Element& e : label.elements) {
        const ApplicationIdentifier* id = ApplicationIdentifiers::byName(e.ai);
        if (id->format == DataFormat::Date) {
            const QDate date = yymmdd(e.data, today);
            if (!date.isValid())
                return Failure{Refusal::BadDate, e.ai};
            QDate* field = e.ai == u"11"_s   ? &label.production
                           : e.ai == u"13"_s ? &label.packed
                           : e.ai == u"15"_s ? &label.bestBefore
                                             : &label.expiry;
            *field = date;
        } else if (e.ai.startsWith(u"310"_s)) {
            label.netKg = measure(e);
        } else if (e.ai.startsWith(u"330"_s)) {
            label.grossKg = measure(e);
        }
    }
    // Identifier 01 takes precedence; 02 fills the field only when 01 gave a null string.
    label.gtin = label.value(u"01");
    if (label.gtin.isNull())
        label.gtin = label.value(u"02");
    label.lot = label.value(u"10");
    label.boxNumber = label.value(u"21");
    return std::nullopt;
}

// Leaves the label unset, which is what makes ok() false.
LabelReading refused(Refusal refusal, const QString& ai = {})
{
    LabelReading r;
    r.refusal = refusal;
    r.ai = ai;
    return r;
}

// Checks nothing itself: callers must have asked isBoxNumber first.
LabelReading boxNumber(QStringView text)
{
    Label label;
    label.boxNumber = text.toString();
    LabelReading r;
    r.label = std::move(label);
    return r;
}

bool isBoxNumber(QStringView text)
{
    return text.size() >= 17 && text.size() <= 20 && allDigits(text);
}

LabelReading elementString(QStringView text, bool prefixed, const QDate& today)
{
    Label label;
    label.gs1 = true;
    std::optional<Failure> failure = readElements(text, label.elements);
    if (!failure)
        failure = interpret(label, today);
    if (failure) {
        // Without a prefix that says GS1, text that does not even begin with
        // an identifier is no label at all.
        const bool noLabel = !prefixed && label.elements.empty() &&
                             failure->refusal == Refusal::UnknownIdentifier;
        return noLabel ? refused(Refusal::NotALabel) : refused(failure->refusal, failure->ai);
    }
    // Reached when only separators, or nothing at all, followed the prefix: readElements reports
    // no failure for that.
    if (label.elements.empty())
        return refused(Refusal::Empty);
    LabelReading r;
    r.label = std::move(label);
    return r;
}

} // namespace

// The difference of the two-digit years decides the century. In 2024, 74 is 50 ahead and gives
// 2074, while 75 is 51 ahead and gives 1975. In 2060, 11 is 49 behind and gives 2011, while 10 is
// 50 behind and gives 2110.
int LabelReader::fullYear(int yy, const QDate& today)
{
    // GS1 General Specifications 7.12: a year more than 50 ahead belongs to
    // the last century, one more than 49 behind to the next.
    const int century = today.year() / 100 * 100;
    const int difference = yy - today.year() % 100;
    if (difference >= 51)
        return century - 100 + yy;
    if (difference <= -50)
        return century + 100 + yy;
    return century + yy;
}

LabelReading LabelReader::read(QByteArrayView raw, const ReaderOptions& options)
{
    // Taken once, so all dates of a scan are placed by the same day even around midnight.
    const QDate today = options.today.isValid() ? options.today : QDate::currentDate();
    QString text = scanText(raw, options.separator);
    if (text.isEmpty())
        return refused(Refusal::Empty);
    if (text.startsWith(u']')) {
        const QString symbology = text.left(3);
        text.remove(0, 3);
        // This prefix rules out an element string, so the digits are not tried as one.
        if (symbology == u"]C0"_s)
            return isBoxNumber(text) ? boxNumber(text) : refused(Refusal::NotALabel);
        if (symbology != u"]C1"_s && symbology != u"]d2"_s && symbology != u"]Q3"_s &&
            symbology != u"]e0"_s)
            return refused(Refusal::UnknownSymbology, symbology);
        return elementString(text, true, today);
    }
    // Tried before the element string, so 17 to 20 bare digits stay one box number even when they
    // begin with a known identifier.
    if (isBoxNumber(text))
        return boxNumber(text);
    return elementString(text, false, today);
}

QString LabelReader::refusalText(const LabelReading& r)
{
    // There is no default branch, so a compiler can warn when a new Refusal lacks its message; the
    // return after the switch serves values outside the enum.
    switch (r.refusal) {
    case Refusal::None:
        return {};
    case Refusal::Empty:
        return tr("Leitura vazia");
    case Refusal::NotALabel:
        return tr("Não é uma etiqueta de caixa nem um código GS1");
    case Refusal::UnknownSymbology:
        return tr("Simbologia %1 não aceita").arg(r.ai);
    case Refusal::UnknownIdentifier:
        return tr("Identificador de aplicação desconhecido em \"%1\"").arg(r.ai);
    case Refusal::Truncated:
        return tr("Dados do AI (%1) incompletos").arg(r.ai);
    case Refusal::TooLong:
        return tr("Dados do AI (%1) longos demais (falta o separador?)").arg(r.ai);
    case Refusal::NotNumeric:
        return tr("O AI (%1) aceita só dígitos").arg(r.ai);
    case Refusal::BadCharacter:
        return tr("Caractere inválido no AI (%1)").arg(r.ai);
    case Refusal::BadCheckDigit:
        return tr("Dígito verificador errado no AI (%1)").arg(r.ai);
    case Refusal::BadDate:
        return tr("Data inválida no AI (%1)").arg(r.ai);
    case Refusal::RepeatedIdentifier:
        return tr("AI (%1) repetido com valores diferentes").arg(r.ai);
    }
    return {};
}

} // namespace labels
