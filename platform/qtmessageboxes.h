#pragma once

#include "platform/messageboxes.h"

class QMessageBox;

namespace quizzle {

// Gives box the text, icon, buttons and title of a message, as show() presents it.
void setUpMessageBox(QMessageBox& box, const QString& text, MessageIcon icon,
                     MessageButtons buttons, const QString& title);

// Message boxes shown with QMessageBox, file names asked with QFileDialog.
class QtMessageBoxes final : public MessageBoxes
{
public:
    Answer show(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                const QString& title) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName,
                         const QString& filter) override;
};

} // namespace quizzle
