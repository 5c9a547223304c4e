#pragma once

#include "core/factrecord.h"
#include "core/problempicker.h"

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
//
// It also keeps the record folded into facts and days: read from the store once, a slice
// on each turn of the event loop after the first frame (the rest at once when asked for
// before the slices are done), and then kept up to date with each attempt stored, so that
// the progress window only draws it.
// For practice that adapts to the pupil it gives the drill that record, while the switch
// is on for the pupil (read from the store once it is open, and again on reread()).
class PracticeRecorder : public QObject, public AdaptiveRecordSource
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

    // The pupil's record, folded; read from the store on the first call. Attempts stored
    // by this recorder since are in it; another Quizzle's attempts show after reread().
    const FactRecord& record();
    // Drops the folded record, so that the next record() reads the store again (after the
    // threshold changed or the record was forgotten).
    // Also reads the adapting switch again (another pupil chosen).
    void reread();

    // Whether practice adapts to the pupil, as last read or set.
    bool adapts() const { return m_adapts; }
    // Turns it on or off for the pupil, in the store; false when the store did not take it.
    bool setAdapts(bool on);
    // The folded record while practice adapts and the record is kept; nothing otherwise.
    const FactRecord* adaptiveRecord() override;

    // A new problem is on show.
    void problemShown();
    void judged(Operation op, int left, int right, const QString& answer, bool isRight);
    void solved(Operation op, int left, int right);

Q_SIGNALS:
    void opened();
    // The store is open and any problem found with it has been told: the drill may ask
    // who is practising.
    void startedUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Attempts folded on one turn of the event loop while reading after the first frame:
    // a few milliseconds.
    static constexpr int kSliceAttempts = 2000;

    void record(Operation op, int left, int right, const QString& answer, AttemptVerdict verdict);
    void beginReading();
    // Reads up to limit attempts more (all that are left when 0); true when the record is
    // read in full.
    bool readMore(int limit);
    void readSlice();

    RecordStore* m_store;
    MessageBoxes& m_messages;
    const Clock& m_clock;
    QWidget* m_window;
    Announcer* m_notice = nullptr;
    bool m_opened = false;
    bool m_started = false;
    QString m_problemText;
    FactRecord m_record;
    bool m_loaded = false;
    bool m_adapts = false;
    // While the record is read in slices: whose, and the last attempt read.
    bool m_reading = false;
    qint64 m_readPupil = 0;
    qint64 m_readAfter = 0;

    QElapsedTimer m_shownAt;
    bool m_opensShowing = false;
    bool m_untimed = false;
};

} // namespace quizzle
