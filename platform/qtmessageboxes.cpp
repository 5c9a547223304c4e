/*
 * Presents messages with QMessageBox and asks for save file names with QFileDialog.
 * setUpMessageBox turns a message's title, text, icon and buttons into QMessageBox settings, and
 * show() runs the box modally and maps its result to an Answer.
 */
#include "platform/qtmessageboxes.h"

#include "core/settingsstore.h"

#include <QFileDialog>
#include <QMessageBox>

namespace quizzle {

void setUpMessageBox(QMessageBox& box, const QString& text, MessageIcon icon,
                     MessageButtons buttons, const QString& title)
{
    using Icon = MessageIcon;
    using Buttons = MessageButtons;
    // An empty title falls back to the application's title.
    box.setWindowTitle(title.isEmpty() ? QLatin1String(kAppTitle) : title);
    box.setText(text);
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Yes is the default, so pressing Enter answers Yes.
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
}

MessageBoxes::Answer QtMessageBoxes::show(QWidget* parent, const QString& text, Icon icon,
                                          Buttons buttons, const QString& title)
{
    QMessageBox box(parent);
    setUpMessageBox(box, text, icon, buttons, title);
    const int result = box.exec();
    // An OK-only box always answers Ok, however it was closed.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    // Any result other than Yes, such as a box that was dismissed, reads as No.
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtMessageBoxes::saveFileName(QWidget* parent, const QString& caption,
                                     const QString& suggestedName, const QString& filter)
{
    // A cancelled dialog gives an empty string, which callers treat as cancel.
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
}

} // namespace quizzle
