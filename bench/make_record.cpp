// Writes the benchmarks' record (bench/benchattempts.h) to a file, for measuring the
// program started over it (bench/compare.sh). The file is made by the program's own store,
// so it has the schema of this build; its one pupil is the user running this.
//   quizzle_make_record <file> [attempts]     (100 000 attempts unless told)
#include "bench/benchattempts.h"
#include "platform/recordstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace quizzle;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: quizzle_make_record <file> [attempts]\n");
        return 2;
    }
    const QString target = QFile::decodeName(argv[1]);
    const int attempts = argc > 2 ? QByteArray(argv[2]).toInt() : 100000;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Quizzle"));
    {
        RecordStore store(folder);
        if (store.open() != RecordStore::Problem::None) {
            std::fprintf(stderr, "quizzle_make_record: cannot make a record in %s\n",
                         qPrintable(folder));
            return 1;
        }
        for (int i = 0; i < attempts; ++i) {
            if (!store.add(benchAttempt(i))) {
                std::fprintf(stderr, "quizzle_make_record: attempt %d not stored\n", i);
                return 1;
            }
        }
    }
    // Closing the store's last connection wrote the journal back into the file.
    const QString made = QDir(folder).filePath(QLatin1String(RecordStore::kFileName));
    QFile::remove(target);
    if (QFile::exists(made + QLatin1String("-wal")) || !QFile::copy(made, target)) {
        std::fprintf(stderr, "quizzle_make_record: cannot write %s\n", qPrintable(target));
        return 1;
    }
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    std::printf("%s: %d attempts, %.2f MB\n", qPrintable(target), attempts,
                QFile(target).size() / 1e6);
    return 0;
}
