/*
 * Gives SpokenLine its screen-reader face: the first construction installs, once per run, an
 * accessibility factory that reports SpokenLine widgets as static text read out under the name
 * setSpokenText gives them.
 */
#include "app/spokenline.h"

#include <QAccessibleWidget>

namespace quizzle {

namespace {
QAccessibleInterface* spokenLineAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("quizzle::SpokenLine") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    // Any other class gets null, which leaves it to Qt's other factories.
    return nullptr;
}
} // namespace

SpokenLine::SpokenLine(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(spokenLineAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void SpokenLine::setSpokenText(const QString& text)
{
    if (accessibleName() != text)
        setAccessibleName(text);
}

} // namespace quizzle
