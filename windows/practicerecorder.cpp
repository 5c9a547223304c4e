#include "windows/practicerecorder.h"

#include "core/random.h"
#include "platform/messageboxes.h"
#include "platform/recordstore.h"
#include "platform/services.h"
#include "windows/widgets.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quizzle {

namespace {

QString problemText(const RecordStore& store)
{
    const QString path = QDir::toNativeSeparators(store.keptPath());
    switch (store.problem()) {
    case RecordStore::Problem::None:
        break;
    case RecordStore::Problem::Damaged:
        //: %1 is the path of the damaged file, now kept under a new name.
        return PracticeRecorder::tr("The record of past practice was damaged. It has been kept "
                                    "as %1, and a new record has been started.")
            .arg(path);
    case RecordStore::Problem::Newer:
        //: %1 is the path of the record file.
        return PracticeRecorder::tr("The record of past practice at %1 was made by a newer "
                                    "Quizzle. It is kept as it is; practice is not recorded.")
            .arg(path);
    case RecordStore::Problem::Unwritable:
        //: %1 is the path of the folder or file that cannot be written.
        return PracticeRecorder::tr("Practice cannot be recorded: %1 cannot be written. "
                                    "The drill goes on without a record.")
            .arg(path);
    }
    return {};
}

} // namespace

PracticeRecorder::PracticeRecorder(const Platform& platform, QWidget* window)
    : QObject(window), m_store(platform.record), m_messages(platform.messages),
      m_clock(platform.clock), m_window(window)
{
    if (!m_window)
        return;
    m_notice = new Announcer(window);
    m_notice->setObjectName(QStringLiteral("recordNotice"));
    if (m_store)
        window->installEventFilter(this);
}

bool PracticeRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Paint && !m_started) {
            // Open once the first frame is out, and never inside the paint itself.
            QTimer::singleShot(0, this, [this] {
                if (m_started)
                    return;
                m_started = true;
                const bool toldAlready = m_opened;
                openNow();
                if (!toldAlready && !m_problemText.isEmpty())
                    m_messages.show(m_window, m_problemText, MessageBoxes::Icon::Information,
                                    MessageBoxes::Buttons::Ok);
                Q_EMIT startedUp();
                // Read the record while the pupil looks at the first problem, so that the
                // progress window opens at once: a slice on each turn of the event loop,
                // so that keys typed meanwhile are not kept waiting.
                if (!m_loaded && m_store) {
                    beginReading();
                    QTimer::singleShot(0, this, &PracticeRecorder::readSlice);
                }
            });
        } else if (event->type() == QEvent::WindowBlocked) {
            // Another window over the drill: the showing's time says nothing of the pupil.
            m_untimed = true;
        }
    }
    return false;
}

void PracticeRecorder::openNow()
{
    if (m_opened || !m_store)
        return;
    m_opened = true;
    m_store->open();
    m_problemText = quizzle::problemText(*m_store);
    m_adapts = m_store->adapts();
    Q_EMIT opened();
}

const FactRecord& PracticeRecorder::record()
{
    if (!m_loaded) {
        openNow();
        if (!m_store) {
            m_record = FactRecord();
            m_loaded = true;
        } else {
            // Whatever the slices have not read yet, now.
            if (!m_reading)
                beginReading();
            readMore(0);
        }
    }
    return m_record;
}

void PracticeRecorder::reread()
{
    m_loaded = false;
    m_reading = false;
    m_adapts = m_opened && m_store && m_store->adapts();
}

bool PracticeRecorder::setAdapts(bool on)
{
    openNow();
    if (!m_store || !m_store->setAdapts(on))
        return false;
    m_adapts = on;
    if (on && m_loaded)
        m_record.prepareQueues();
    return true;
}

const FactRecord* PracticeRecorder::adaptiveRecord()
{
    if (!m_adapts || !m_opened || !m_store->isRecording())
        return nullptr;
    return &record();
}

void PracticeRecorder::beginReading()
{
    m_record = FactRecord(m_store->threshold());
    m_readPupil = m_store->pupil();
    m_readAfter = 0;
    m_reading = true;
}

bool PracticeRecorder::readMore(int limit)
{
    const int read = m_store->readInto(m_record, m_readPupil, m_readAfter, limit);
    if (limit > 0 && read == limit)
        return false;
    m_reading = false;
    m_loaded = true;
    // When practice adapts, its queues too, so that the drill's first choice does not wait
    // for them.
    if (m_adapts)
        m_record.prepareQueues();
    return true;
}

void PracticeRecorder::readSlice()
{
    // Read meanwhile in full, or dropped by reread().
    if (!m_reading)
        return;
    if (!readMore(kSliceAttempts))
        QTimer::singleShot(0, this, &PracticeRecorder::readSlice);
}

void PracticeRecorder::problemShown()
{
    m_shownAt.start();
    m_opensShowing = true;
    m_untimed = false;
}

void PracticeRecorder::judged(Operation op, int left, int right, const QString& answer,
                              bool isRight)
{
    record(op, left, right, answer, isRight ? AttemptVerdict::Right : AttemptVerdict::Wrong);
}

void PracticeRecorder::solved(Operation op, int left, int right)
{
    record(op, left, right, QString(), AttemptVerdict::Solved);
}

void PracticeRecorder::record(Operation op, int left, int right, const QString& answer,
                              AttemptVerdict verdict)
{
    if (!m_store || !m_shownAt.isValid())
        return;
    openNow();
    // Pupils are listed and nobody was chosen: nobody's record to keep.
    if (m_store->isRecording() && m_store->pupil() == 0)
        return;
    RecordedAttempt a;
    a.utcMs = QDateTime::currentMSecsSinceEpoch();
    a.day = m_clock.today();
    a.operation = op;
    a.left = left;
    a.right = right;
    a.answer = answer;
    a.verdict = verdict;
    if (verdict != AttemptVerdict::Solved && !m_untimed)
        a.responseMs = int(std::min<qint64>(m_shownAt.elapsed(), std::numeric_limits<int>::max()));
    a.opensShowing = m_opensShowing;
    m_opensShowing = false;
    const bool wasRecording = m_store->isRecording();
    if (m_store->add(a)) {
        if (m_loaded)
            m_record.add(a);
    } else if (wasRecording && m_notice) {
        m_problemText = quizzle::problemText(*m_store);
        m_notice->announce(m_problemText);
    }
}

} // namespace quizzle
