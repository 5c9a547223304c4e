#pragma once

// Practice sheets made from a pupil's trouble facts: the facts of their record that were
// seen and are missed, slow or learning come first on the sheet, most missed first; the
// rest of the sheet is drawn as for any sheet.

#include "core/factrecord.h"
#include "core/practicesheet.h"

#include <QList>

namespace quizzle {

class NumberRanges;

// The pupil's trouble facts of op in its range, most missed showings first, then the
// weakest state (missed, learning, slow), then the most recently missed, then in the order
// of the numbers. Each is printed as the pupil was shown it: a missed 3 x 12 stays 3 x 12,
// though a sheet's own draws put the larger number on the left.
QList<Fact> troubleFacts(const FactRecord& record, Operation op, const NumberRanges& ranges);

// Replaces all 35 records of sheet (of trouble's operation, sheet.operation): the trouble
// facts first, each once and in their order, as many as fit; then problems drawn as for any
// sheet from draw.
void drawTroubleSheet(PracticeSheet& sheet, const SheetDraw& draw, const QList<Fact>& trouble);

} // namespace quizzle
