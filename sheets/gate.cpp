#include "sheets/gate.h"

namespace quizzle {

void openPracticeSheets(Module1&, const Platform&, QWidget*) {}

} // namespace quizzle
