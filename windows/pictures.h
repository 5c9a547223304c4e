#pragma once

#include <QIcon>
#include <QString>

namespace quizzle {

// The program's artwork, loaded once from the resources: pictures("btn_setup") is
// ":/pictures/btn_setup.svg". A name without a file gives a null icon.
const QIcon& pictures(const QString& name);

} // namespace quizzle
