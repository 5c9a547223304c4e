#pragma once

#include "core/message.h"

#include <QString>

class QWidget;

namespace quizzle {

// Message boxes with a text, an icon, OK or Yes/No buttons and a title; an empty title
// means the application's title. Tests answer them through a scripted implementation.
class MessageBoxes
{
public:
    using Icon = MessageIcon;
    using Buttons = MessageButtons;
    using Answer = MessageAnswer;

    virtual ~MessageBoxes() = default;
    virtual Answer show(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
                        const QString& title = QString()) = 0;
    // Asks where to save a file; an empty result means the user cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& caption,
                                 const QString& suggestedName, const QString& filter) = 0;
};

// Asks where to save a PDF file. A name that does not end in ".pdf" gets it added; an
// empty result means the user cancelled.
QString askPdfFileName(MessageBoxes& messages, QWidget* parent, const QString& caption,
                       const QString& suggestedName);

} // namespace quizzle
