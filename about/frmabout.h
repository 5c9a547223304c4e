#pragma once

#include "platform/appversion.h"

#include <QDialog>

namespace quizzle {

// "About Quizzle®": the program's version and a short disclaimer.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    frmAbout(const Version& version, QWidget* owner);
};

// "Version 2 . 0 . 20".
QString aboutVersionText(const Version& version);

} // namespace quizzle
