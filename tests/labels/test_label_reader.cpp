/*
 * Feeds raw scanner bytes to LabelReader::read and checks either the decoded label or the reason
 * for refusing it. Two tables, one of accepted and one of refused inputs, are built from a few
 * ready-made elements and walked by one test each; further tests cover the element values,
 * measures and dates. The last test goes the other way: it builds elements with ElementString,
 * joins them for transmission and reads them back. A fixed date goes into each read, so that
 * two-digit years resolve alike whenever the tests run.
 */
#include "labels/ApplicationIdentifiers.h"
#include "labels/ElementString.h"
#include "labels/LabelReader.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using labels::LabelReader;
using labels::Refusal;

namespace {

// Two-digit years are resolved around this date: up to 50 years ahead stays in this century, and
// beyond that falls in the last one. From 2026, 76 becomes 2076 and 77 becomes 1977, so changing
// the date moves the expected values in MeasuresAndDates.
const QDate today(2026, 12, 18);

// A plant label: GTIN of variable measure, 12.34 kg, produced and expiring,
// lot and the box's number as serial.
const QByteArray gtin = "0197891000123457";
// Identifier 3102 and six digits; its last digit gives the decimal places, so 001234 reads as
// 12.34.
const QByteArray weight = "3102001234";
const QByteArray produced = "11240620";
const QByteArray expires = "17240820";
// A lot has no fixed length, so a separator must follow it unless it comes last. The same goes for
// the serial, whereas the four elements above have fixed lengths and need none.
const QByteArray lot = "10123";
const QByteArray serial = "2124062100001234001";
const QByteArray gs("\x1d");

struct Valid
{
    const char* name;
    QByteArray raw;
    // Handed to the reader as the scanner's separator. Left blank, the reader goes by the GS
    // control character.
    QByteArray separator;
    // For element strings this is the data of identifier 21; it is blank when the label carries no
    // serial.
    QString box;
    bool gs1;
};

struct Invalid
{
    const char* name;
    QByteArray raw;
    Refusal refusal;
    // The identifier the reader stopped at, or the symbology prefix when that is what it did not
    // know. Blank when the input was refused before any identifier was read.
    QString ai;
};

// Plain box numbers come with 17 digits or, for hindquarters, 20. Element strings may arrive in
// any order, and extra separators, at the start or after fixed-length data, are accepted.
const Valid validCases[] = {
    {"plain box number", "24062100001234001\r\n", {}, u"24062100001234001"_s, false},
    {"hindquarter box number", "24062100001234014001", {}, u"24062100001234014001"_s, false},
    {"plain Code 128 prefix", "]C024062100001234001", {}, u"24062100001234001"_s, false},
    {"GS1-128 in the plant's order", "]C1" + gtin + weight + produced + expires + lot + gs + serial,
     {}, u"24062100001234001"_s, true},
    {"reordered, separators after fixed data", "]C1" + serial + gs + weight + gs + lot + gs +
     gtin + produced + gs + expires, {}, u"24062100001234001"_s, true},
    {"DataMatrix with leading separator", "]d2" + gs + lot + gs + gtin + weight + produced +
     expires + serial, {}, u"24062100001234001"_s, true},
    {"QR and DataBar prefixes", "]Q3" + gtin + serial, {}, u"24062100001234001"_s, true},
    {"no prefix", gtin + weight + produced + expires + lot + gs + serial, {},
     u"24062100001234001"_s, true},
    {"substitute separator", "]C1" + lot + "<GS>" + gtin + weight + produced + expires + serial,
     "<GS>", u"24062100001234001"_s, true},
    {"ESC as the separator", "]C1" + lot + "\x1b" + serial, "\x1b", u"24062100001234001"_s, true},
    {"SSCC, count, meat cut, processor, internal", "]C1" "00378910001234567893" "3712" + gs +
     "7002ABC-12" + gs + "7030076XYZ" + gs + "90PLANT" + gs + "99x" + gs + serial, {},
     u"24062100001234001"_s, true},
    {"element string without serial", "]C1" + gtin + weight, {}, QString(), true},
};

// Each row has one defect. The GTIN 9789100012345 has the weighted sum 103 and so the check digit
// 7, and the row ends in 8. Without its separator the lot swallows the serial: 3 + 19 = 22
// characters, where 20 are allowed. "\x01" and "C" are separate literals because a hex escape
// takes in every hex digit that follows, and "\x01C" would be one other character.
const Invalid invalidCases[] = {
    {"empty", "", Refusal::Empty, {}},
    {"line end only", "\r\n", Refusal::Empty, {}},
    {"prefix only", "]C1", Refusal::Empty, {}},
    {"garbage", "hello world", Refusal::NotALabel, {}},
    {"short plain number", "1234567", Refusal::NotALabel, {}},
    {"Code 128 prefix on text", "]C0ABC", Refusal::NotALabel, {}},
    {"unknown symbology", "]E0" + gtin, Refusal::UnknownSymbology, u"]E0"_s},
    {"GTIN check digit", "]C10197891000123458", Refusal::BadCheckDigit, u"01"_s},
    {"SSCC check digit", "]C100378910001234567890", Refusal::BadCheckDigit, u"00"_s},
    {"02 check digit", "]C10207891000123455", Refusal::BadCheckDigit, u"02"_s},
    {"truncated GTIN", "]C1019789100012345", Refusal::Truncated, u"01"_s},
    {"truncated weight", "]C1" + gtin + "310200", Refusal::Truncated, u"3102"_s},
    {"identifier cut off", "]C1" + gtin + "31", Refusal::UnknownIdentifier, u"31"_s},
    {"empty serial", "]C1" + gtin + "21", Refusal::Truncated, u"21"_s},
    {"month 13", "]C1" + gtin + "11241320", Refusal::BadDate, u"11"_s},
    {"30 February", "]C1" + gtin + "17240230", Refusal::BadDate, u"17"_s},
    {"lost separator after the lot", "]C1" + lot + serial, Refusal::TooLong, u"10"_s},
    {"letters in a weight", "]C13102ABCDEF", Refusal::NotNumeric, u"3102"_s},
    {"letters in a count", "]C137A1", Refusal::NotNumeric, u"37"_s},
    {"processor without country", "]C17030AB12", Refusal::NotNumeric, u"7030"_s},
    {"character outside the set", "]C110AB#C", Refusal::BadCharacter, u"10"_s},
    {"accented byte", "]C121\xc3\xa9", Refusal::BadCharacter, u"21"_s},
    {"control character", "]C110AB\x01" "C", Refusal::BadCharacter, u"10"_s},
    {"unknown identifier", "]C1" + gtin + "8005000123", Refusal::UnknownIdentifier, u"8005"_s},
    {"serial twice, two boxes", "]C121A" + gs + "21B", Refusal::RepeatedIdentifier, u"21"_s},
};

} // namespace

TEST(LabelReader, ReadsBoxNumbersAndElementStrings)
{
    for (const Valid& c : validCases) {
        SCOPED_TRACE(c.name);
        const labels::LabelReading r = LabelReader::read(c.raw, {c.separator, today});
        // Fatal, since the label is dereferenced next; the refusal text then tells why the row
        // failed.
        ASSERT_TRUE(r.ok()) << LabelReader::refusalText(r).toStdString();
        EXPECT_EQ(r.label->boxNumber, c.box);
        EXPECT_EQ(r.label->gs1, c.gs1);
    }
}

TEST(LabelReader, DecodesThePlantsElementsInAnyOrder)
{
    // The second string reverses the first, which puts both variable-length elements in front, so
    // each of them now needs its separator.
    for (const QByteArray& raw :
         {"]C1" + gtin + weight + produced + expires + lot + gs + serial,
          "]d2" + serial + gs + lot + gs + expires + produced + weight + gtin}) {
        const labels::LabelReading r = LabelReader::read(raw, {{}, today});
        ASSERT_TRUE(r.ok());
        const labels::Label& l = *r.label;
        EXPECT_EQ(l.gtin, u"97891000123457"_s);
        ASSERT_TRUE(l.netKg);
        EXPECT_DOUBLE_EQ(*l.netKg, 12.34);
        EXPECT_EQ(l.production, QDate(2024, 6, 20));
        EXPECT_EQ(l.expiry, QDate(2024, 8, 20));
        EXPECT_EQ(l.lot, u"123"_s);
        // Separators are not counted as elements.
        EXPECT_EQ(l.elements.size(), 6u);
    }
}

TEST(LabelReader, RefusesWithTheReason)
{
    for (const Invalid& c : invalidCases) {
        SCOPED_TRACE(c.name);
        const labels::LabelReading r = LabelReader::read(c.raw, {{}, today});
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(r.ai, c.ai);
        // Walking the table also checks that each refusal it contains has a text to show.
        EXPECT_FALSE(LabelReader::refusalText(r).isEmpty());
    }
}

TEST(LabelReader, MeasuresAndDates)
{
    struct Case
    {
        QByteArray element;
        double kg;
        // Chooses the branch below: weight rows leave it invalid, and date rows set kg to 0, which
        // is not looked at.
        QDate date;
    };
    // The same six digits shift with the identifier: 012345 is 12.345 under 3103 and 0.12345 under
    // 3105. Day 00 means the last day of the month, so 240200 is 29 February in leap year 2024 and
    // 230200 is the 28th.
    const Case cases[] = {
        {"3100000012", 12, {}},        {"3103012345", 12.345, {}},  {"3105012345", 0.12345, {}},
        {"3302001500", 15, {}},        {"17240200", 0, {2024, 2, 29}}, {"17230200", 0, {2023, 2, 28}},
        {"11991231", 0, {1999, 12, 31}}, {"17500101", 0, {2050, 1, 1}}, {"15761231", 0, {2076, 12, 31}},
        {"13771231", 0, {1977, 12, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element.toStdString());
        const labels::LabelReading r = LabelReader::read("]C1" + c.element, {{}, today});
        ASSERT_TRUE(r.ok());
        const labels::Label& l = *r.label;
        if (c.date.isValid()) {
            // Each date row holds a single element, so the first valid field in this chain is the
            // one it filled.
            EXPECT_EQ(l.production.isValid() ? l.production
                      : l.expiry.isValid()   ? l.expiry
                      : l.bestBefore.isValid() ? l.bestBefore
                                             : l.packed,
                      c.date);
        } else {
            // The rows starting with 310 fill the net weight, the one starting with 330 the gross
            // weight.
            const double kg = l.netKg ? *l.netKg : *l.grossKg;
            EXPECT_NEAR(kg, c.kg, 1e-9);
        }
    }
}

TEST(ElementString, WhatThePlantPrintsReadsBack)
{
    const std::vector<labels::Element> elements = {
        {u"01"_s, labels::ElementString::gtin14(u"789100012345"_s, 9)},
        {u"3102"_s, labels::ElementString::weightHundredths(18.456)},
        {u"11"_s, labels::ElementString::date({2024, 6, 20})},
        {u"10"_s, u"4711"_s},
        {u"17"_s, u"240900"_s},
        {u"21"_s, u"24062000000001001"_s},
    };
    // The 9 goes in front of the twelve digits, and the check digit 7 is worked out and appended.
    EXPECT_EQ(elements[0].data, u"97891000123457"_s);
    // 18.456 kg is rounded to 1846 hundredths, not cut to 1845, and padded to six digits.
    EXPECT_EQ(elements[1].data, u"001846"_s);
    // Of the two variable-length elements, lot and serial, the serial comes last, which leaves one
    // separator.
    const QString sent = labels::ElementString::transmitted(elements);
    // Separators only after variable data that is not last.
    EXPECT_EQ(sent.count(QChar(0x1d)), 1);
    const labels::LabelReading r = LabelReader::read(sent.toLatin1(), {{}, today});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.label->elements, elements);
    // Printed as 240900: day 00 reads back as 30 September.
    EXPECT_EQ(r.label->expiry, QDate(2024, 9, 30));
    EXPECT_TRUE(labels::ElementString::humanReadable(elements).startsWith(u"(01)97891000123457(3102)001846(11)240620"_s));
    // 10000 kg would be 1000000 hundredths, seven digits where the element has six. It and a
    // negative weight give an empty string instead of wrong digits.
    EXPECT_TRUE(labels::ElementString::weightHundredths(10000).isEmpty());
    EXPECT_TRUE(labels::ElementString::weightHundredths(-1).isEmpty());
}
