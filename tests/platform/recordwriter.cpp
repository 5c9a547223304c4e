// A drill's worth of attempts written by a separate process, for the record store's tests:
//   recordwriter <folder> <count> [limit]
// writes count attempts (0: until killed), one per line of output after each commit
// ("n"). With "limit", the process may not grow any file by more than a few pages, as on
// a full disk: it goes on "drilling" after the store stops recording and ends with
// "stopped n".

#include "platform/recordstore.h"

#include <QCoreApplication>
#include <QDateTime>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using namespace quizzle;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    const int count = args.at(2).toInt();
    const bool limit = args.size() > 3 && args.at(3) == QLatin1String("limit");

    RecordStore store(args.at(1));
    if (store.open() != RecordStore::Problem::None)
        return 3;
    if (limit) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{256 * 1024, 256 * 1024};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    for (int n = 1; count == 0 || n <= count; ++n) {
        RecordedAttempt a;
        a.utcMs = QDateTime::currentMSecsSinceEpoch();
        a.day = QDate::currentDate();
        a.operation = Operation::Multiplication;
        a.left = n % 12;
        a.right = n % 7;
        a.answer = QString::number(a.left * a.right);
        a.responseMs = 1000 + n % 3000;
        if (!store.add(a)) {
            std::printf("stopped %d\n", n - 1);
            // The drill goes on; the store stays quiet.
            for (int more = 0; more < 100; ++more)
                store.add(a);
            return store.isRecording() ? 4 : 0;
        }
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
    return 0;
}
