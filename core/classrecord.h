#pragma once

// The class at a glance: one line per pupil with the facts fluent of the facts in range for
// each operation, the attempts of the last 7 days and the last day practised; printed as
// plain text, and exported as the record's CSV with a pupil column first.

#include "core/factrecord.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

namespace quizzle {

class NumberRanges;

// A pupil's name with their record read back.
struct PupilRecord
{
    QString pupil;
    FactRecord record;
};

struct ClassRow
{
    QString pupil;
    std::array<int, kOperationCount> fluent{};
    std::array<int, kOperationCount> inRange{};
    int attemptsInWeek = 0; // on the 7 days ending today, every operation
    QDate lastDay;          // invalid when the pupil never practised

    friend bool operator==(const ClassRow&, const ClassRow&) = default;
};

ClassRow classRow(const PupilRecord& pupil, const NumberRanges& ranges, QDate today);
QList<ClassRow> classRows(const QList<PupilRecord>& pupils, const NumberRanges& ranges,
                          QDate today);

// The column headings, and a row's cells as the class view shows them: "12 of 100" for an
// operation, the attempts, the last day in the locale's short form ("never" without one).
QStringList classHeader();
QStringList classCells(const ClassRow& row);
// What a screen reader says of a cell: "Anna, Multiplication: 12 of 100 facts fluent".
QString spokenClassCell(const ClassRow& row, int column);

// The printed class view: a heading with the day, then the table in columns for a
// fixed-width font. Plain text with CR LF line ends.
QString classText(const QList<ClassRow>& rows, QDate today);

// Every fact each pupil has seen, one row per pupil and fact, the pupil first.
QByteArray classCsvDocument(const QList<PupilRecord>& pupils);

} // namespace quizzle
