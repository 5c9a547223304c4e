#include "windows/secretbox.h"

#include <QAccessible>
#include <QLineEdit>

namespace quizzle {

namespace {

// The handler that was in place before ours: another one a test or a tool put there, or
// none, when the events go to the platform's bridge.
QAccessible::UpdateHandler g_next = nullptr;

const char kSecretProperty[] = "quizzleSecretBox";

bool isSecretBox(const QObject* object)
{
    const auto* box = qobject_cast<const QLineEdit*>(object);
    return box && (box->property(kSecretProperty).toBool() || box->echoMode() != QLineEdit::Normal);
}

// The events whose payload is the box's text, or that make the bridge fetch it.
bool carriesText(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged:
        return true;
    default:
        return false;
    }
}

QObject* sender(QAccessibleEvent* event)
{
    if (QObject* object = event->object())
        return object;
    QAccessibleInterface* iface = event->accessibleInterface();
    return iface ? iface->object() : nullptr;
}

void passOn(QAccessibleEvent* event);

void screen(QAccessibleEvent* event)
{
    if (carriesText(event->type()) && isSecretBox(sender(event)))
        return;
    passOn(event);
}

void passOn(QAccessibleEvent* event)
{
    if (g_next) {
        g_next(event);
        return;
    }
    // With no handler in place Qt hands the event to the platform's bridge: step aside
    // for this one event.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(screen);
}

void installScreen()
{
    static const bool installed = [] {
        g_next = QAccessible::installUpdateHandler(screen);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void makeSecretBox(QLineEdit* box)
{
    installScreen();
    box->setProperty(kSecretProperty, true);
    box->setEchoMode(QLineEdit::Password);
}

} // namespace quizzle
