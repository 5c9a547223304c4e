#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace quizzle {

class Printer;
struct PracticeSheet;

// Lays out one page of sheet as its own print document: the practice sheet
// (AnsSheet 0: name, room and date blanks, room for the answers) or its answer sheet
// (AnsSheet 1: a title, the answers filled in). The printer's unit, font name and
// orientation are saved, set for a portrait page in inches and restored afterwards;
// bold is left off. Reading the records back leaves the last one in the sheet's
// problem fields. False when the document did not print; printer.errorText() says why.
bool PrintMath(Printer& printer, PracticeSheet& sheet, qint16 AnsSheet, const QDate& today,
               const QLocale& locale = QLocale::system());

// "Quizzle™  -  Addition Practice Sheet No. 101  -  <notice>    Printed Dec-05-2026".
QString sheetFooter(qint16 oper, qint32 sheetNo, const QDate& today, const QLocale& locale);

} // namespace quizzle
