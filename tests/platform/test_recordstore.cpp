/*
 * Exercises the record store. It covers opening a folder's SQLite file, adding attempts and
 * thresholds, and what open reports and keeps when the file is damaged, is newer, or sits in a
 * folder that cannot be made. The attempt helper builds rows, RawFile inspects the file through a
 * separate connection named "raw", and makeRecord fills a file and closes it before a test alters
 * it. Other tests run the writer program built as QUIZZLE_RECORDWRITER to fill the disk, be killed
 * while writing, or write alongside this process, then check the file's integrity and counts. The
 * pupil tests follow attempts, thresholds and adaptation per pupil across a reopen, and init gives
 * each test a fresh temporary folder.
 */
#include "platform/recordstore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace quizzle;

namespace {

// Builds one multiplication attempt on a fixed day; opens defaults to true, and callers pass
// std::nullopt for an untimed attempt.
RecordedAttempt attempt(int left, int right, AttemptVerdict verdict, std::optional<int> ms,
                        bool opens = true)
{
    RecordedAttempt a;
    // Timestamps step 1000 ms per unit of left, so attempt(7, ...) lies 7000 ms after attempt(0,
    // ...), and attempts with equal left share a time.
    a.utcMs = 1'797'000'000'000 + left * 1000;
    a.day = QDate(2026, 12, 13);
    a.operation = Operation::Multiplication;
    a.left = left;
    a.right = right;
    // Wrong and Right attempts carry the product as their answer text, e.g. 7 x 8 gives "56"; only
    // Solved leaves the answer null.
    a.answer = verdict == AttemptVerdict::Solved ? QString() : QString::number(left * right);
    a.verdict = verdict;
    a.responseMs = ms;
    a.opensShowing = opens;
    return a;
}

// What SQLite itself says of a file, through a connection of the test's own.
struct RawFile
{
    explicit RawFile(const QString& path)
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        db.open();
    }
    // Every RawFile uses the same connection name, so tests scope one in a block before making the
    // next.
    ~RawFile() { QSqlDatabase::removeDatabase(QStringLiteral("raw")); }
    QVariant value(const QString& sql) const
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("raw")));
        // Gives the first column of the first row, or an invalid QVariant when the statement fails
        // or returns no rows.
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    bool exec(const QString& sql) const
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("raw")));
        return q.exec(sql);
    }
};

QByteArray contents(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file reads as an empty array, so a comparison with a saved copy
    // fails instead of passing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A store's file with attempts, closed.
void makeRecord(const QString& folder, int attempts)
{
    // The store goes out of scope on return, closing the file before the caller changes it.
    RecordStore store(folder);
    QCOMPARE(store.open(), RecordStore::Problem::None);
    // Operands cycle through 0..11 and 0..8; 2000 such rows make a file of more than five
    // 4096-byte pages, which damaged relies on.
    for (int i = 0; i < attempts; ++i)
        QVERIFY(store.add(attempt(i % 12, i % 9, AttemptVerdict::Right, 1000)));
}

} // namespace

class TestRecordStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void roundTrip();
    void ownerOnly();
    void defaultFolderIsTheUsersDataFolder();
    void damaged_data();
    void damaged();
    void newerVersion();
    void unwritableFolder();
    void fullDiskMidDrill();
    void killedMidDrill();
    void twoAtOnce();
    void forget();
    void pupils();
    void versionOneFileKeepsItsRecord();

private:
    // Recreated by init before each test, which deletes the previous test's folder and starts from
    // an empty one.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The store's folder inside the temporary one; it is not made here, and open creates it.
    QString folder() const { return m_dir->filePath(QStringLiteral("Quizzle")); }
};

void TestRecordStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestRecordStore::roundTrip()
{
    {
        // The inner scope closes the first store, so the reopened one sees only what reached the
        // file.
        RecordStore store(folder());
        QCOMPARE(store.open(), RecordStore::Problem::None);
        QVERIFY(store.isRecording());
        // A new file starts with the default-constructed threshold.
        QCOMPARE(store.threshold(), Threshold());
        QVERIFY(store.add(attempt(7, 8, AttemptVerdict::Wrong, 1200)));
        QVERIFY(store.add(attempt(7, 8, AttemptVerdict::Right, 2500, false)));
        QVERIFY(store.add(attempt(7, 8, AttemptVerdict::Right, std::nullopt)));
        QVERIFY(store.add(attempt(6, 6, AttemptVerdict::Solved, std::nullopt)));
        QVERIFY(store.setThreshold(*Threshold::fromMs(4500)));
    }
    RecordStore again(folder());
    QCOMPARE(again.open(), RecordStore::Problem::None);
    // Four attempts on two facts: three of 7 x 8 and one of 6 x 6.
    QCOMPARE(again.attemptCount(), 4);
    QCOMPARE(again.threshold().ms(), 4500);
    const FactRecord record = again.read();
    QCOMPARE(record.attemptCount(), 4);
    const FactSummary s = record.summary({Operation::Multiplication, 7, 8});
    QCOMPARE(s.attempts, 3);
    QCOMPARE(s.right, 2);
    QCOMPARE(s.medianMs, 1200);
    QCOMPARE(s.state, FactState::Slow); // the untimed right showing
    QCOMPARE(s.lastDay, QDate(2026, 12, 13));
    QCOMPARE(record.summary({Operation::Multiplication, 6, 6}).state, FactState::Missed);
    RawFile raw(again.filePath());
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), RecordStore::kSchemaVersion);
    QCOMPARE(raw.value(QStringLiteral("PRAGMA journal_mode")).toString(), u"wal"_qs);
    QVERIFY(raw.value(QStringLiteral("SELECT answer FROM attempt WHERE verdict = 2")).isNull());
    // A freshly made file already holds one pupil row, though no pupil was added.
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM pupil")).toInt(), 1);
}

void TestRecordStore::ownerOnly()
{
    RecordStore store(folder());
    QCOMPARE(store.open(), RecordStore::Problem::None);
    QVERIFY(store.add(attempt(1, 2, AttemptVerdict::Right, 800)));
    // Read and write for the owner only; the folder adds execute so it can be entered.
    const auto owner = QFile::ReadOwner | QFile::WriteOwner;
    // Qt's User bits describe the current user's own access, which for the owner repeats the owner
    // bits, so they are masked off; what remains must be the owner's read, write and execute with
    // nothing for group or others.
    QCOMPARE(QFile::permissions(folder()) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             owner | QFile::ExeOwner);
    // The main file and both write-ahead companions must exist after an add, each readable and
    // writable by the owner alone.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString path = store.filePath() + QLatin1String(suffix);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), owner);
    }
}

void TestRecordStore::defaultFolderIsTheUsersDataFolder()
{
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    // With the data home set to the temporary folder and the application name set, the default
    // folder must be that folder plus "Quizzle", the same path as folder().
    qputenv("XDG_DATA_HOME", m_dir->path().toUtf8());
    QCoreApplication::setApplicationName(u"Quizzle"_qs);
    QCOMPARE(RecordStore::defaultFolder(), folder());
    qputenv("XDG_DATA_HOME", before);
}

void TestRecordStore::damaged_data()
{
    QTest::addColumn<QString>("damage");
    // Plain text with no database header at all.
    QTest::newRow("not a database") << u"text"_qs;
    // A real record whose inner pages are overwritten.
    QTest::newRow("malformed pages") << u"pages"_qs;
}

void TestRecordStore::damaged()
{
    QFETCH(QString, damage);
    QDir().mkpath(folder());
    const QString path = QDir(folder()).filePath(QLatin1String(RecordStore::kFileName));
    if (damage == u"text") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 200 copies of the line, far more than a page.
        f.write(QByteArray("This is somebody's shopping list, not a record.\n").repeated(200));
    } else {
        makeRecord(folder(), 2000);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.size() > 5 * 4096);
        // Offset 4096 skips the first page, where the header is; the next three pages, 12288 bytes
        // up to byte 16383, are overwritten so the damage lies only inside the pages.
        f.seek(4096);
        f.write(QByteArray(3 * 4096, '\xA5'));
    }
    // The damaged bytes as they stand, to compare with the copy the store sets aside.
    const QByteArray original = contents(path);

    RecordStore store(folder());
    // On damage the store sets the file aside under a record-damaged- name with its bytes
    // unchanged and records at once in a new, empty file.
    QCOMPARE(store.open(), RecordStore::Problem::Damaged);
    QVERIFY(store.isRecording());
    QVERIFY(store.keptPath() != store.filePath());
    QVERIFY(QFileInfo(store.keptPath()).fileName().startsWith(u"record-damaged-"_qs));
    QCOMPARE(contents(store.keptPath()), original);
    QCOMPARE(store.attemptCount(), 0);
    QVERIFY(store.add(attempt(3, 4, AttemptVerdict::Right, 900)));
    QCOMPARE(store.attemptCount(), 1);

    // A second damaged file does not take the first one's name.
    const QString first = store.keptPath();
    // With the log files gone, the 8192 bytes of junk written next are all a new store finds.
    QFile::remove(store.filePath() + u"-wal"_qs);
    QFile::remove(store.filePath() + u"-shm"_qs);
    {
        QFile f(store.filePath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(8192, 'x'));
    }
    RecordStore next(folder());
    QCOMPARE(next.open(), RecordStore::Problem::Damaged);
    // The second kept copy gets a name of its own, and the first keeps its bytes.
    QVERIFY(next.keptPath() != first);
    QCOMPARE(contents(first), original);
}

void TestRecordStore::newerVersion()
{
    makeRecord(folder(), 5);
    const QString path = QDir(folder()).filePath(QLatin1String(RecordStore::kFileName));
    {
        RawFile raw(path);
        // Marks the file one schema version ahead and leaves write-ahead mode, so no -wal or -shm
        // file stays behind and the folder can be checked to hold the main file alone.
        QVERIFY(raw.exec(
            QStringLiteral("PRAGMA user_version = %1").arg(RecordStore::kSchemaVersion + 1)));
        QVERIFY(raw.exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
    }
    const QByteArray original = contents(path);
    // Contents and modification time together show that the store wrote nothing to the newer file.
    const QDateTime modified = QFileInfo(path).lastModified();

    RecordStore store(folder());
    // A newer file stays where it is as the kept path; the store then refuses adds and threshold
    // changes and reads as empty.
    QCOMPARE(store.open(), RecordStore::Problem::Newer);
    QCOMPARE(store.keptPath(), path);
    QVERIFY(!store.isRecording());
    QVERIFY(!store.add(attempt(3, 4, AttemptVerdict::Right, 900)));
    QVERIFY(!store.setThreshold(Threshold::untimed()));
    QCOMPARE(store.read().attemptCount(), 0);
    QCOMPARE(contents(path), original);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QVERIFY(!QFile::exists(path + u"-wal"_qs));
    // Opening added no log files and no kept copy.
    QCOMPARE(QDir(folder()).entryList(QDir::Files),
             QStringList{QLatin1String(RecordStore::kFileName)});
}

void TestRecordStore::unwritableFolder()
{
    // A folder nobody can make, not even root.
    RecordStore store(QStringLiteral("/proc/quizzle-test/Quizzle"));
    QCOMPARE(store.open(), RecordStore::Problem::Unwritable);
    // When the folder cannot be made, keptPath names the folder itself rather than a file.
    QCOMPARE(store.keptPath(), store.folder());
    QVERIFY(!store.isRecording());
    QVERIFY(!store.add(attempt(3, 4, AttemptVerdict::Right, 900)));
    QCOMPARE(store.read().attemptCount(), 0);
    QCOMPARE(store.attemptCount(), 0);
}

void TestRecordStore::fullDiskMidDrill()
{
    QProcess writer;
    // The writer gets the folder, an attempt count and "limit"; its last output line must read
    // "stopped " and a count of the attempts it committed.
    writer.start(QStringLiteral(QUIZZLE_RECORDWRITER),
                 {folder(), QStringLiteral("100000"), QStringLiteral("limit")});
    QVERIFY(writer.waitForFinished(60000));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), 0);
    const QList<QByteArray> lines = writer.readAllStandardOutput().trimmed().split('\n');
    QVERIFY(lines.last().startsWith("stopped "));
    // mid(8) skips the eight characters of "stopped ", so "stopped 523" gives 523.
    const int committed = lines.last().mid(8).toInt();
    QVERIFY(committed > 0);
    RawFile raw(QDir(folder()).filePath(QLatin1String(RecordStore::kFileName)));
    QCOMPARE(raw.value(QStringLiteral("PRAGMA integrity_check")).toString(), u"ok"_qs);
    // The file may hold one attempt fewer than the writer reported.
    QVERIFY(raw.value(QStringLiteral("SELECT COUNT(*) FROM attempt")).toInt() >= committed - 1);
}

void TestRecordStore::killedMidDrill()
{
    for (int round = 0; round < 3; ++round) {
        QProcess writer;
        // With a count of "0" the writer keeps adding until it is killed, printing its running
        // total on each line.
        writer.start(QStringLiteral(QUIZZLE_RECORDWRITER), {folder(), QStringLiteral("0")});
        QVERIFY(writer.waitForStarted());
        int reported = 0;
        // Kills land at 100, 137 and 174 reported attempts in the three rounds.
        const int target = 100 + 37 * round;
        // Reads until the latest total reaches the target or ten seconds pass with no output.
        while (reported < target && writer.waitForReadyRead(10000)) {
            while (writer.canReadLine())
                reported = writer.readLine().trimmed().toInt();
        }
        QVERIFY(reported >= target);
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());
        // Lines already buffered at the kill may report more, and the last one read sets the total
        // to meet.
        while (writer.canReadLine())
            reported = writer.readLine().trimmed().toInt();
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        RawFile raw(QDir(folder()).filePath(QLatin1String(RecordStore::kFileName)));
        QCOMPARE(raw.value(QStringLiteral("PRAGMA integrity_check")).toString(), u"ok"_qs);
        const int kept = raw.value(QStringLiteral("SELECT COUNT(*) FROM attempt")).toInt();
        // Every attempt the writer reported must have survived the kill.
        QVERIFY2(kept >= reported, qPrintable(u"%1 kept, %2 reported"_qs.arg(kept).arg(reported)));
        // Empties the table so the next round counts only its own rows, since each writer adds to
        // the same file.
        QVERIFY(raw.exec(QStringLiteral("DELETE FROM attempt")));
    }
}

void TestRecordStore::twoAtOnce()
{
    const int each = 400;
    QList<QProcess*> writers;
    for (int i = 0; i < 2; ++i) {
        auto* writer = new QProcess(this);
        // Two writer processes add 400 attempts each while this process adds its own 400 to the
        // same file.
        writer->start(QStringLiteral(QUIZZLE_RECORDWRITER), {folder(), QString::number(each)});
        writers.append(writer);
    }
    // This process writes as well, through a store of its own.
    RecordStore store(folder());
    QCOMPARE(store.open(), RecordStore::Problem::None);
    for (int i = 0; i < each; ++i)
        QVERIFY(store.add(attempt(i % 10, 3, AttemptVerdict::Right, 700)));
    for (QProcess* writer : writers) {
        QVERIFY(writer->waitForFinished(60000));
        QCOMPARE(writer->exitCode(), 0);
        delete writer;
    }
    // The total must be 3 x 400 = 1200, so none of the three writers lost an add to the others.
    QCOMPARE(store.attemptCount(), 3 * each);
}

void TestRecordStore::forget()
{
    QDir().mkpath(folder());
    // 5000 bytes of junk make open report Damaged and set the file aside, giving forget a kept
    // copy to remove.
    QFile junk(QDir(folder()).filePath(QLatin1String(RecordStore::kFileName)));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(5000, 'j'));
    junk.close();
    RecordStore store(folder());
    QCOMPARE(store.open(), RecordStore::Problem::Damaged);
    QVERIFY(store.add(attempt(3, 4, AttemptVerdict::Right, 900)));
    // An unrelated file in the folder, which forget must leave alone.
    QFile other(QDir(folder()).filePath(u"notes.txt"_qs));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    const QString kept = store.keptPath();
    QVERIFY(QFile::exists(kept));
    // forget removes the kept copy and the attempts added so far, clears the problem and goes on
    // recording.
    QVERIFY(store.forget());
    QVERIFY(!QFile::exists(kept));
    QCOMPARE(store.problem(), RecordStore::Problem::None);
    QCOMPARE(store.attemptCount(), 0);
    QVERIFY(store.isRecording());
    // The log files may or may not be present, so they are dropped; what remains must be exactly
    // the notes and the record file.
    QStringList left = QDir(folder()).entryList(QDir::Files);
    left.removeAll(u"record.sqlite-wal"_qs);
    left.removeAll(u"record.sqlite-shm"_qs);
    QCOMPARE(left, (QStringList{u"notes.txt"_qs, u"record.sqlite"_qs}));
}

void TestRecordStore::pupils()
{
    RecordStore store(folder());
    QCOMPARE(store.open(), RecordStore::Problem::None);
    QVERIFY(store.add(attempt(2, 3, AttemptVerdict::Right, 900)));
    QVERIFY(store.add(attempt(2, 4, AttemptVerdict::Right, 900)));
    // Before any pupil is listed, attempts go to a nonzero id and pupils() lists no one.
    const qint64 user = store.pupil();
    QVERIFY(user != 0);
    QVERIFY(store.pupils().isEmpty());

    // The first pupil takes the record so far; the second starts with none.
    const qint64 ann = store.addPupil(u"Ann"_qs, true);
    // The first added pupil takes over that id, and with it the two attempts already made.
    QCOMPARE(ann, user);
    const qint64 bo = store.addPupil(u"Бо"_qs, true);
    QVERIFY(bo != 0 && bo != ann);
    QCOMPARE(store.attemptCount(ann), 2);
    QCOMPARE(store.attemptCount(bo), 0);

    // The number given to choosePupil shows up later as the third field of that pupil in pupils();
    // Ann, never chosen, lists 0.
    QVERIFY(store.choosePupil(bo, 1000));
    QCOMPARE(store.pupil(), bo);
    // This attempt, adaptation and threshold belong to Bo alone, as the reopen below shows.
    QVERIFY(store.add(attempt(5, 5, AttemptVerdict::Wrong, 900)));
    QVERIFY(store.setAdapts(true));
    QVERIFY(store.setThreshold(Threshold::untimed()));
    QCOMPARE(store.read().attemptCount(), 1);
    QCOMPARE(store.read(ann).attemptCount(), 2);
    QVERIFY(store.renamePupil(ann, u"Anna"_qs));
    // An unknown id is refused and leaves the current pupil as it was.
    QVERIFY(!store.choosePupil(9999, 2000));
    QCOMPARE(store.pupil(), bo);
    // After leaving, no pupil is current: adds fail although the store still counts as recording.
    store.leavePupil();
    QCOMPARE(store.pupil(), 0);
    QVERIFY(!store.add(attempt(5, 6, AttemptVerdict::Right, 900)));
    QVERIFY(store.isRecording());
    QVERIFY(store.choosePupil(bo, 1000));

    // A new start: listed pupils, so nobody's record until one is chosen.
    RecordStore again(folder());
    QCOMPARE(again.open(), RecordStore::Problem::None);
    QCOMPARE(again.pupil(), 0);
    QVERIFY(!again.add(attempt(6, 6, AttemptVerdict::Right, 900)));
    // The rename has stuck, and Bo lists 1000 from the last choosePupil before the reopen.
    QCOMPARE(again.pupils(), (QList<Pupil>{{ann, u"Anna"_qs, 0}, {bo, u"Бо"_qs, 1000}}));
    QVERIFY(again.choosePupil(ann, 3000));
    // Ann never had adaptation or a threshold set, so she gets the defaults; choosing Bo brings
    // back his.
    QVERIFY(!again.adapts());
    QCOMPARE(again.threshold(), Threshold());
    QVERIFY(again.choosePupil(bo, 4000));
    QVERIFY(again.adapts());
    QCOMPARE(again.threshold(), Threshold::untimed());
    // attemptCountAll spans every pupil: Ann's two and Bo's one.
    QCOMPARE(again.attemptCountAll(), 3);

    // Removing takes the pupil's attempts; without listed pupils the computer's user is back.
    QVERIFY(again.removePupil(bo));
    QCOMPARE(again.pupil(), 0);
    // Removing Bo takes his one attempt and leaves no pupil current.
    QCOMPARE(again.attemptCountAll(), 2);
    QVERIFY(again.removePupil(ann));
    QVERIFY(again.pupils().isEmpty());
    QCOMPARE(again.attemptCountAll(), 0);
    // With no pupils left a nonzero current id comes back and adds succeed again.
    QVERIFY(again.pupil() != 0);
    QVERIFY(again.add(attempt(7, 7, AttemptVerdict::Right, 900)));
    QCOMPARE(again.read().attemptCount(), 1);
}

void TestRecordStore::versionOneFileKeepsItsRecord()
{
    makeRecord(folder(), 3);
    const QString path = QDir(folder()).filePath(QLatin1String(RecordStore::kFileName));
    {
        // The file as the first version of the schema left it.
        RawFile raw(path);
        // Rebuilds pupil with only the id, name and threshold_ms columns and marks the file as
        // schema version 1.
        QVERIFY(raw.exec(
            QStringLiteral("CREATE TABLE old AS SELECT id, name, threshold_ms FROM pupil")));
        QVERIFY(raw.exec(QStringLiteral("DROP TABLE pupil")));
        QVERIFY(raw.exec(QStringLiteral("ALTER TABLE old RENAME TO pupil")));
        QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = 1")));
    }
    RecordStore store(folder());
    // Opening brings the file up to version 2 in place: the three attempts stay, no pupils are
    // listed and adaptation is off.
    QCOMPARE(store.open(), RecordStore::Problem::None);
    QCOMPARE(store.read().attemptCount(), 3);
    QVERIFY(store.pupils().isEmpty());
    QVERIFY(!store.adapts());
    // As in a new file, the first pupil added takes the current id and the three old attempts with
    // it.
    QCOMPARE(store.addPupil(u"Ann"_qs, true), store.pupil());
    QCOMPARE(store.attemptCount(store.pupil()), 3);
    RawFile raw(path);
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), 2);
}

QTEST_GUILESS_MAIN(TestRecordStore)
#include "test_recordstore.moc"
