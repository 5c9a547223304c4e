#pragma once

#include <QLatin1String>
#include <QString>
#include <QWidget>

namespace quizzle::test {

// The window's control of that object name and type. A missing one ends the test run,
// naming it, rather than failing later on a null pointer.
template <class T = QWidget> T* control(QWidget* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return found;
}

template <class T = QWidget> T* control(QWidget* window, const char* name)
{
    return control<T>(window, QString(QLatin1String(name)));
}

} // namespace quizzle::test
