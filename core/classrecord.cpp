/*
 * Turns each pupil's fact record into one row of the class view. For every operation the row holds
 * the fluent facts among those the current ranges allow, plus the week's attempts and the latest
 * day practised. classRows maps classRow over the pupils in their order. classHeader and
 * classCells give the same columns as text, spokenClassCell gives the screen-reader form of one
 * cell, classText gives a padded plain-text table, and classCsvDocument gives the per-fact export
 * with the pupil first.
 */
#include "core/classrecord.h"

#include "core/runstate.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace quizzle {

namespace {

// Supplies the tr() context in which the view's strings are translated; it has no other members.
class ClassRecord
{
    Q_DECLARE_TR_FUNCTIONS(ClassRecord)
};

// Columns: the pupil, one per operation, the attempts of the week, the last day.
constexpr int kOperationColumn = 1;
// Column 0 is the pupil and columns 1 to kOperationCount are the operations in kOperations order,
// so the week's attempts and the last day come straight after them; classHeader, classCells and
// spokenClassCell all keep this order.
constexpr int kWeekColumn = kOperationColumn + kOperationCount;
constexpr int kLastDayColumn = kWeekColumn + 1;

QString dayText(QDate day)
{
    return day.isValid() ? QLocale().toString(day, QLocale::ShortFormat)
                         //: The last day practised of a pupil who never practised
                         : ClassRecord::tr("never");
}

} // namespace

ClassRow classRow(const PupilRecord& pupil, const NumberRanges& ranges, QDate today)
{
    ClassRow row;
    row.pupil = pupil.pupil;
    for (const Operation op : kOperations) {
        // The space is built from the shared ranges, so a fluent fact outside the current range is
        // not counted, and inRange is that space's size.
        const FactSpace space(op, ranges[op]);
        const int i = indexOf(op);
        row.fluent[i] = pupil.record.fluentIn(space);
        row.inRange[i] = space.factCount();
        row.attemptsInWeek += pupil.record.attemptsInWeek(op, today);
        const QList<DayProgress> days = pupil.record.progress(op);
        // progress lists days in date order, so its last entry is that operation's latest day; the
        // row keeps the latest over all operations and stays invalid when no operation has a day.
        if (!days.isEmpty() && (!row.lastDay.isValid() || days.last().day > row.lastDay))
            row.lastDay = days.last().day;
    }
    return row;
}

QList<ClassRow> classRows(const QList<PupilRecord>& pupils, const NumberRanges& ranges, QDate today)
{
    QList<ClassRow> rows;
    rows.reserve(pupils.size());
    for (const PupilRecord& pupil : pupils)
        rows.append(classRow(pupil, ranges, today));
    return rows;
}

QStringList classHeader()
{
    QStringList header{ClassRecord::tr("Pupil")};
    for (const Operation op : kOperations)
        header << operationName(op);
    //: Column heading: attempts on the 7 days ending today
    header << ClassRecord::tr("Last 7 days") << ClassRecord::tr("Last practised");
    return header;
}

QStringList classCells(const ClassRow& row)
{
    QStringList cells{row.pupil};
    for (int i = 0; i < kOperationCount; ++i)
        //: Facts fluent of the facts in range: "12 of 100"
        cells << ClassRecord::tr("%1 of %2").arg(row.fluent[i]).arg(row.inRange[i]);
    cells << QString::number(row.attemptsInWeek) << dayText(row.lastDay);
    return cells;
}

QString spokenClassCell(const ClassRow& row, int column)
{
    if (column >= kOperationColumn && column < kWeekColumn) {
        const int i = column - kOperationColumn;
        //: A cell of the class view as a screen reader says it: "Anna, Multiplication: 12 of
        //: 100 facts fluent"
        return ClassRecord::tr("%1, %2: %3 of %4 facts fluent")
            .arg(row.pupil, operationName(kOperations[i]))
            .arg(row.fluent[i])
            .arg(row.inRange[i]);
    }
    if (column == kWeekColumn)
        return ClassRecord::tr("%1, attempts in the last 7 days: %2")
            .arg(row.pupil)
            .arg(row.attemptsInWeek);
    if (column == kLastDayColumn)
        return ClassRecord::tr("%1, last day practised: %2").arg(row.pupil, dayText(row.lastDay));
    // Column 0, and any column outside the table, gives just the pupil's name.
    return row.pupil;
}

QString classText(const QList<ClassRow>& rows, QDate today)
{
    const QString crlf = QStringLiteral("\r\n");
    QList<QStringList> table{classHeader()};
    for (const ClassRow& row : rows)
        table << classCells(row);
    // Widths are taken over the heading and every row, one per heading column; classCells yields
    // as many cells as classHeader, so the indexes match.
    QList<qsizetype> widths(table.first().size(), 0);
    for (const QStringList& line : table) {
        for (qsizetype c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], line.at(c).size());
    }
    //: The printed class view's heading: %1 is the day
    QString text = ClassRecord::tr("Quizzle class progress, %1")
                       .arg(QLocale().toString(today, QLocale::ShortFormat)) +
                   crlf + crlf;
    for (const QStringList& line : table) {
        // The name is padded on the right and every other cell on the left, two spaces apart, so
        // figures line up under their headings; a width of 5 turns "Anna" into "Anna ".
        QString out = line.first().leftJustified(widths.first());
        for (qsizetype c = 1; c < line.size(); ++c)
            out += QStringLiteral("  ") + line.at(c).rightJustified(widths.at(c));
        text += out + crlf;
    }
    return text;
}

QByteArray classCsvDocument(const QList<PupilRecord>& pupils)
{
    QList<QStringList> rows;
    for (const PupilRecord& pupil : pupils) {
        for (const Operation op : kOperations) {
            // Pupils keep their list order, operations keep kOperations order, and within each the
            // weakest facts come first, as seenFacts sorts them.
            for (const FactSummary& s : pupil.record.seenFacts(op))
                rows << csvFields(s, pupil.pupil);
        }
    }
    return csvDocument(csvHeader(true), rows);
}

} // namespace quizzle
