#pragma once

#include "core/version.h"

#include <QDialog>

namespace quizzle {

// "About Quizzle®": the program's version and a short disclaimer.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    AboutDialog(const Version& version, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
};

// "Version 2 . 0 . 20".
QString aboutVersionText(const Version& version);

} // namespace quizzle
