#pragma once

#include "platform/appversion.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace quizzle {

// "About Quizzle®": the program's version and a short disclaimer.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    frmAbout(const Version& version, QWidget* owner);

    void Form_Load();
    void cmdClose_Click();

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
