#pragma once

#include "core/factrecord.h"

#include <QElapsedTimer>
#include <QObject>

class QWidget;

namespace quizzle {

class RecordStore;
class MessageBoxes;
class Clock;
class Announcer;
struct Platform;

// Keeps the main window's drill in the lasting record. It opens the store once the
// window has painted its first frame (never on the way to it), tells a problem found
// then in a message box, times each showing from its appearance to the first Enter, and
// marks a showing untimed when another window was opened over the drill meanwhile.
// A write that fails mid-drill never interrupts the pupil: it is announced once to a
// screen reader and shown in the progress window.
class PracticeRecorder : public QObject
{
    Q_OBJECT
public:
    // Without a record store in platform nothing is recorded.
    PracticeRecorder(const Platform& platform, QWidget* window);

    RecordStore* store() const { return m_store; }
    bool isOpen() const { return m_opened; }
    // Opens the store now if the first frame has not come yet (the progress window needs it).
    void openNow();
    // What went wrong with the record in this run, in the user's language; empty if nothing.
    const QString& problemText() const { return m_problemText; }

    // A new problem is on show.
    void problemShown();
    void judged(Operation op, int left, int right, const QString& answer, bool isRight);
    void solved(Operation op, int left, int right);

Q_SIGNALS:
    void opened();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void record(Operation op, int left, int right, const QString& answer, AttemptVerdict verdict);

    RecordStore* m_store;
    MessageBoxes& m_messages;
    const Clock& m_clock;
    QWidget* m_window;
    Announcer* m_notice = nullptr;
    bool m_opened = false;
    QString m_problemText;

    QElapsedTimer m_shownAt;
    bool m_opensShowing = false;
    bool m_untimed = false;
};

} // namespace quizzle
