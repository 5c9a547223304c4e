// The lasting record with 100 000 attempts: the time one attempt takes to store (as the
// drill's Enter handler waits for it), the size of the file, the recorder's one read of the
// record, and the time the fact progress window takes to be shown over it. Targets: median
// store 1 ms or less, window 100 ms or less, file 10 MB or less. The file lives in a
// temporary folder.
//   quizzle_bench_record [attempts]
#include "bench/benchattempts.h"
#include "core/runstate.h"
#include "platform/recordstore.h"
#include "support/testplatform.h"
#include "windows/practicerecorder.h"
#include "windows/progressdialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace quizzle;

namespace {

double median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2) / 1000.0;
}

qint64 folderBytes(const QString& folder)
{
    qint64 bytes = 0;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files))
        bytes += f.size();
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int attempts = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quizzle"));

    QList<qint64> storeUs;
    {
        RecordStore store(folder);
        store.open();
        QElapsedTimer timer;
        for (int i = 0; i < attempts; ++i) {
            const RecordedAttempt a = benchAttempt(i);
            timer.start();
            store.add(a);
            storeUs.append(timer.nsecsElapsed() / 1000);
        }
    }
    // The last thousand: the file at its largest.
    std::printf("attempts: %d\n", attempts);
    std::printf("store one attempt: median %.3f ms (last 1000: median %.3f ms, max %.3f ms)\n",
                median(storeUs), median(storeUs.mid(storeUs.size() - 1000)),
                *std::max_element(storeUs.end() - 1000, storeUs.end()) / 1000.0);
    std::printf("file: %.2f MB\n", folderBytes(folder) / 1e6);

    test::TestPlatform tp;
    RecordStore store(folder);
    store.open();
    tp.record = &store;
    RunState run;
    run.ranges[Operation::Multiplication] = {1, 12};
    QWidget owner;
    PracticeRecorder recorder(tp.platform(), &owner);
    {
        // The core's share of reading: folding the attempts into facts and days.
        QList<RecordedAttempt> all;
        for (int i = 0; i < attempts; ++i)
            all.append(benchAttempt(i));
        QElapsedTimer timer;
        timer.start();
        FactRecord record;
        for (const RecordedAttempt& one : all)
            record.add(one);
        std::printf("folding in memory: %.1f ms\n", timer.nsecsElapsed() / 1e6);
    }
    {
        // As the program starts: a window shown, its recorder opening the store after the
        // first frame and reading the record. A timer every millisecond finds the longest
        // the event loop was held (keys typed meanwhile wait that long).
        RecordStore starting(folder);
        test::TestPlatform startingPlatform;
        startingPlatform.record = &starting;
        QWidget window;
        window.resize(320, 200);
        PracticeRecorder first(startingPlatform.platform(), &window);
        QElapsedTimer sinceTick;
        qint64 longestNs = 0;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longestNs = std::max(longestNs, sinceTick.nsecsElapsed());
            sinceTick.start();
        });
        sinceTick.start();
        probe.start(1);
        window.show();
        QTest::qWait(3000);
        probe.stop();
        QElapsedTimer timer;
        timer.start();
        const int read = first.record().attemptCount();
        std::printf("starting over the record: longest turn of the event loop %.1f ms "
                    "(%d attempts read; left to read after 3 s: %.1f ms)\n",
                    longestNs / 1e6, read, timer.nsecsElapsed() / 1e6);
    }
    {
        QList<qint64> openUs;
        for (int round = 0; round < 5; ++round) {
            RecordStore again(folder);
            QElapsedTimer timer;
            timer.start();
            again.open();
            openUs.append(timer.nsecsElapsed() / 1000);
        }
        std::printf("opening the store (and checking the file): median %.1f ms of 5\n",
                    median(openUs));
    }
    QList<qint64> readUs;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        const FactRecord record = store.read();
        readUs.append(timer.nsecsElapsed() / 1000);
    }
    std::printf("reading the record: median %.1f ms of 5\n", median(readUs));
    {
        // The recorder reads the record once, on a turn of the event loop after the first
        // frame; from then on each attempt stored is also folded into what it keeps.
        QElapsedTimer timer;
        timer.start();
        recorder.record();
        std::printf("recorder's first read: %.1f ms\n", timer.nsecsElapsed() / 1e6);
        QList<qint64> judgedUs;
        for (int i = 0; i < 1000; ++i) {
            recorder.problemShown();
            timer.start();
            recorder.judged(Operation::Multiplication, 1 + i % 12, 1 + i * 5 % 12,
                            QString::number((1 + i % 12) * (1 + i * 5 % 12)), true);
            judgedUs.append(timer.nsecsElapsed() / 1000);
        }
        std::printf("storing and folding one attempt (recorder): median %.3f ms of 1000, "
                    "max %.3f ms\n",
                    median(judgedUs), *std::max_element(judgedUs.begin(), judgedUs.end()) / 1000.0);
    }
    QList<qint64> showUs;
    for (int round = 0; round < 7; ++round) {
        QElapsedTimer timer;
        timer.start();
        ProgressDialog window(run, tp.platform(), recorder, &owner);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        QApplication::processEvents();
        showUs.append(timer.nsecsElapsed() / 1000);
    }
    std::printf("progress window shown: median %.1f ms of 7 (the first, loading the chart: "
                "%.1f ms)\n",
                median(showUs), showUs.first() / 1000.0);
    return 0;
}
