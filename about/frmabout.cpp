#include "about/frmabout.h"

namespace quizzle {

frmAbout::frmAbout(const Version&, QWidget* owner) : QDialog(owner) {}

QString aboutVersionText(const Version&) { return {}; }

} // namespace quizzle
