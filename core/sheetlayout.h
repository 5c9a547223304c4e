#pragma once

#include "core/operation.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace quizzle {

class Printer;
struct PracticeSheet;

// Lays out one page of sheet as its own print document: the practice sheet
// (answerSheet false: name, room and date blanks, room for the answers) or its answer sheet
// (answerSheet true: a title, the answers filled in). The printer's unit, font name and
// orientation are saved, set for a portrait page in inches and restored afterwards;
// bold is left off. Reading the records back leaves the last one in the sheet's
// problem fields. False when the document did not print; printer.errorText() says why.
bool printSheetPage(Printer& printer, PracticeSheet& sheet, bool answerSheet, const QDate& today,
                    const QLocale& locale = QLocale());

// "Quizzle™  -  Addition Practice Sheet No. 101  -  <notice>    Printed Dec-05-2026".
QString sheetFooter(Operation op, int sheetNo, const QDate& today, const QLocale& locale);

} // namespace quizzle
