#pragma once

#include "platform/messageboxes.h"

namespace quizzle {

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
