#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace quizzle {

struct RunState;

// The report's texts are translated in the context "ReportText".
inline constexpr char kReportTitleSource[] =
    QT_TRANSLATE_NOOP("ReportText", "Quizzle™ Progress Report");
// The untranslated title.
inline const QString kReportTitle = QString::fromUtf8(kReportTitleSource);

// The report's date: abbreviated month name of the given language, two-digit day,
// four-digit year ("Dec 05 2026").
QString reportDate(QDate date, const QLocale& locale = QLocale());

// The progress report as one text: title and date, the totals from the report copies of
// the counters, the score, the skill level, then every attempt of the run numbered from 1.
// Judged attempts stand two to a row. Linear in the length of the log.
QString composeReport(const RunState& run, QDate today, const QLocale& locale = QLocale());

} // namespace quizzle
