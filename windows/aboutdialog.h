#pragma once

#include "core/version.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace quizzle {

// "About Quizzle®": the program's version and a short disclaimer.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    AboutDialog(const Version& version, QWidget* owner);

    void showVersion();
    void closeWindow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Version m_version;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdClose = nullptr;
};

// "Version 2 . 0 . 20".
QString aboutVersionText(const Version& version);

} // namespace quizzle
