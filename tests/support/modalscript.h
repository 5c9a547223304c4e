#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

namespace quizzle::test {

// Acts on the modal windows a call opens (see run), one step per window in the order they appear.
// A window nobody expected, or one that outstays the time limit, is closed and noted in
// problems, so that a faulty window never leaves a test waiting.
class ModalScript : public QObject
{
public:
    using Action = std::function<void(QDialog*)>;

    ModalScript()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
    }

    ModalScript& then(const QString& objectName, Action action)
    {
        m_steps.push_back({objectName, std::move(action)});
        return *this;
    }

    // Makes the call that opens the windows, acting on them until it returns.
    void run(const std::function<void()>& call)
    {
        m_clock.start();
        m_timer.start();
        call();
        m_timer.stop();
    }

    QStringList seen;     // object names of the modal windows met, in order
    QStringList problems; // empty when every window was the one expected
    bool finished() const { return m_steps.empty(); }

private:
    struct Step
    {
        QString objectName;
        Action action;
    };

    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (m_clock.elapsed() > kTimeLimitMs) {
            problems << QStringLiteral("%1 still open at the time limit").arg(dialog->objectName());
            dialog->reject();
            return;
        }
        if (dialog->property(kHandled).toBool())
            return;
        dialog->setProperty(kHandled, true);
        seen << dialog->objectName();
        if (m_steps.empty() || m_steps.front().objectName != dialog->objectName()) {
            problems << QStringLiteral("unexpected window %1").arg(dialog->objectName());
            dialog->reject();
            return;
        }
        Action action = std::move(m_steps.front().action);
        m_steps.pop_front();
        // Out of the timer's own call, so that a window the action opens is still polled.
        QMetaObject::invokeMethod(
            dialog, [action, dialog] { action(dialog); }, Qt::QueuedConnection);
    }

    static constexpr char kHandled[] = "modalScriptHandled";
    static constexpr qint64 kTimeLimitMs = 20000;
    std::deque<Step> m_steps;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

} // namespace quizzle::test
