/*
 * Keeps the pupils and their quiz attempts in one SQLite file, each store through its own named Qt
 * SQL connection. open() creates the folder and file owner-only, checks the file, sets WAL mode,
 * migrates the schema inside an immediate transaction and chooses the current pupil. A damaged
 * file is renamed aside and a fresh one made. The data methods do nothing unless m_recording is
 * set, and a failed write goes through failed(), which closes the connection so that later calls
 * return empty or false until open() runs again. m_pupil is the current pupil; while it is 0, add,
 * setAdapts and setThreshold do nothing.
 */
#include "platform/recordstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>

namespace quizzle {

namespace {

// SQLite's primary result codes that tell what went wrong.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;
// Two Quizzles of one user write in turns; each turn is one short insert.
constexpr int kBusyTimeoutMs = 5000;
// Given to cache_size as a negative number, so SQLite takes it as KiB rather than as a count of
// pages.
constexpr int kCacheKib = 128;

constexpr QFile::Permissions kOwnerFile = QFile::ReadOwner | QFile::WriteOwner;
// The folder also needs owner execute, or its files could not be reached.
constexpr QFile::Permissions kOwnerFolder = kOwnerFile | QFile::ExeOwner;

// Masking with 0xFF turns an extended code into its primary code: 267 & 0xFF gives 11, which is
// corrupt. A native code that is not a number gives -1, which matches neither damage code.
int sqliteCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xFF) : -1;
}

// Only these two codes count as damage. Busy, locked, permission and I/O errors are reported by
// the callers as Unwritable, so a file is never moved aside for them.
bool isDamage(const QSqlError& error)
{
    const int code = sqliteCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// Schema migrations: entry n brings a file of version n to version n + 1. Portable SQL.
const QList<QStringList>& migrations()
{
    // migrate() calls at() with every version below kSchemaVersion, so this list needs an entry
    // for each of them. A new, empty file has user_version 0 and runs every entry from the first.
    static const QList<QStringList> steps = {
        {
            QStringLiteral("CREATE TABLE pupil ("
                           "id INTEGER PRIMARY KEY,"
                           "name VARCHAR(200) NOT NULL,"
                           "threshold_ms INTEGER NOT NULL)"),
            // A day is kept as its Julian day number, in the pupil's local time.
            QStringLiteral("CREATE TABLE attempt ("
                           "id INTEGER PRIMARY KEY,"
                           "pupil_id INTEGER NOT NULL REFERENCES pupil(id),"
                           "at_utc_ms BIGINT NOT NULL,"
                           "local_day INTEGER NOT NULL,"
                           "operation SMALLINT NOT NULL,"
                           "left_number INTEGER NOT NULL,"
                           "right_number INTEGER NOT NULL,"
                           "answer VARCHAR(8),"
                           "verdict SMALLINT NOT NULL,"
                           "response_ms INTEGER,"
                           "opens_showing SMALLINT NOT NULL)"),
            QStringLiteral("CREATE INDEX attempt_by_pupil ON attempt (pupil_id, id)"),
        },
        // Pupils the teacher adds are listed; the computer's user's own row is not.
        {
            QStringLiteral("ALTER TABLE pupil ADD COLUMN listed SMALLINT DEFAULT 0 NOT NULL"),
            QStringLiteral("ALTER TABLE pupil ADD COLUMN adapts SMALLINT DEFAULT 0 NOT NULL"),
            QStringLiteral("ALTER TABLE pupil ADD COLUMN last_chosen_ms BIGINT DEFAULT 0 NOT NULL"),
        },
    };
    return steps;
}

// Names the unlisted row of the computer's user. Uses $USER and falls back to the home folder's
// name when that is unset or empty.
QString userName()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = QDir::home().dirName();
    return name;
}

// Matches the files that moveAside() makes, together with their -wal and -shm companions, so that
// forget() removes them all.
QString damagedPattern()
{
    return QStringLiteral("record-damaged-*.sqlite*");
}

} // namespace

// A name per instance, such as quizzle-record-0 for the first store. Two stores in one process
// then neither share nor remove each other's connection.
RecordStore::RecordStore(const QString& folder) : m_folder(folder)
{
    static std::atomic<int> serial = 0;
    m_connection = QStringLiteral("quizzle-record-%1").arg(serial++);
}

RecordStore::~RecordStore()
{
    close();
}

QString RecordStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString RecordStore::filePath() const
{
    return QDir(m_folder).filePath(QLatin1String(kFileName));
}

// Clears m_recording first, so the data methods turn to their empty results. The handle taken
// below is a temporary, gone before removeDatabase is called.
void RecordStore::close()
{
    m_recording = false;
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// Reports Damaged while still recording into the fresh file, with m_keptPath set to the renamed
// file. Newer and Unwritable stop recording, and m_keptPath points at whatever the caller should
// show.
RecordStore::Problem RecordStore::open()
{
    close();
    if (m_folder.isEmpty())
        m_folder = defaultFolder();
    m_keptPath.clear();
    m_problem = openFile();
    if (m_problem == Problem::Damaged) {
        close();
        // An empty result means the rename failed; the damaged file then stays in place and is
        // reported as unwritable.
        m_keptPath = moveAside();
        if (m_keptPath.isEmpty()) {
            m_keptPath = filePath();
            m_problem = Problem::Unwritable;
        } else if (openFile() != Problem::None) {
            close();
            m_problem = Problem::Unwritable;
        }
    }
    if (m_problem == Problem::Newer)
        m_keptPath = filePath();
    if (m_problem == Problem::Unwritable && m_keptPath.isEmpty())
        m_keptPath = m_folder;
    // Damaged still records here, because only that path reaches this line with a working fresh
    // file.
    m_recording = m_problem == Problem::None || m_problem == Problem::Damaged;
    if (!m_recording)
        close();
    return m_problem;
}

// Checks run in order: settings, version, integrity, journal mode, then migrate(). The folder is
// made owner-only only when it is created here; an existing folder keeps its mode.
RecordStore::Problem RecordStore::openFile()
{
    const QDir dir(m_folder);
    if (!dir.exists()) {
        if (!QDir().mkpath(m_folder))
            return Problem::Unwritable;
        QFile::setPermissions(m_folder, kOwnerFolder);
    }
    // Made here, owner-only, so the record is never readable by others, not even for the
    // moment before SQLite would set its mode; SQLite gives its journals the same mode.
    QFile file(filePath());
    // NewOnly never truncates an existing record. An open that fails because the file now exists
    // is accepted.
    if (!file.exists()) {
        // Another Quizzle starting at the same moment may make it first; that one is as good.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerFile) && !file.exists())
            return Problem::Unwritable;
        file.close();
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(filePath());
    // A second process waits up to 5 s for a lock instead of failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        return Problem::Unwritable;

    QSqlQuery q(db);
    // Pages kept in memory, in KiB. The file is read through from end to end (checked on
    // opening, then read once); an attempt stored touches a handful of pages. SQLite's
    // default of 2 MB would only hold pages read once, for as long as the program runs.
    if (!q.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kCacheKib)))
        return isDamage(q.lastError()) ? Problem::Damaged : Problem::Unwritable;
    // The version is read before the integrity check, so a file from a newer Quizzle is reported
    // as Newer and is neither checked nor migrated.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return isDamage(q.lastError()) ? Problem::Damaged : Problem::Unwritable;
    if (q.value(0).toInt() > kSchemaVersion)
        return Problem::Newer;
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
        return isDamage(q.lastError()) ? Problem::Damaged : Problem::Unwritable;
    // A healthy file gives the single row "ok"; anything else in the first row is taken as damage.
    if (q.value(0).toString() != QLatin1String("ok"))
        return Problem::Damaged;
    // A killed program loses nothing committed; a power cut may lose the last seconds.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !q.exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
        return isDamage(q.lastError()) ? Problem::Damaged : Problem::Unwritable;
    return migrate();
}

// Returns the same Problem values as openFile(). Every failure after BEGIN rolls back, so the file
// keeps its old version number and tables.
RecordStore::Problem RecordStore::migrate()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    // Immediate, so that a second Quizzle opening the same new file waits here and then
    // finds it made, rather than making it twice.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return isDamage(q.lastError()) ? Problem::Damaged : Problem::Unwritable;
    auto fail = [&](const QSqlError& error) {
        db.rollback();
        return isDamage(error) ? Problem::Damaged : Problem::Unwritable;
    };
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return fail(q.lastError());
    int version = q.value(0).toInt();
    // Checked again under the lock, because another Quizzle may have upgraded the file since
    // openFile() read the number.
    if (version > kSchemaVersion) {
        db.rollback();
        return Problem::Newer;
    }
    // Runs the entries from the file's version up. For example, a version 1 file with
    // kSchemaVersion at 2 runs only entry 1, the three ALTER statements.
    for (; version < kSchemaVersion; ++version) {
        for (const QString& statement : migrations().at(version)) {
            if (!q.exec(statement))
                return fail(q.lastError());
        }
    }
    // Set in the same transaction as the statements, so a failed migration leaves the old number.
    if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)))
        return fail(q.lastError());

    // The computer's user until pupils are listed; then nobody until one is chosen.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM pupil WHERE listed = 1")) || !q.next())
        return fail(q.lastError());
    // With listed pupils, nobody is current until choosePupil() is called.
    m_pupil = 0;
    if (q.value(0).toInt() == 0) {
        m_pupil = userPupil(true);
        // This q still holds the successful count query, so its error matches neither damage code
        // and the result is Unwritable.
        if (m_pupil == 0)
            return fail(q.lastError());
    }
    if (!db.commit())
        return fail(db.lastError());
    return Problem::None;
}

// Names the copy after the local date and time to the second. Another one in the same second gets
// -2, -3 and so on.
QString RecordStore::moveAside()
{
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString target = QDir(m_folder).filePath(QStringLiteral("record-damaged-%1.sqlite").arg(stamp));
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = QDir(m_folder).filePath(
            QStringLiteral("record-damaged-%1-%2.sqlite").arg(stamp).arg(n));
    }
    if (!QFile::rename(filePath(), target))
        return {};
    // Its journals go with it: they belong to the damaged file, not to a new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        const QString journal = filePath() + QLatin1String(suffix);
        if (QFileInfo::exists(journal))
            QFile::rename(journal, target + QLatin1String(suffix));
    }
    return target;
}

// The computer's user's row, made when create says so and there is none; 0 when there is
// none or it cannot be read. Within the caller's transaction.
qint64 RecordStore::userPupil(bool create)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Only the first unlisted row, the one with the lowest id, is used.
    if (!q.exec(QStringLiteral("SELECT id FROM pupil WHERE listed = 0 ORDER BY id")))
        return 0;
    if (q.next())
        return q.value(0).toLongLong();
    if (!create)
        return 0;
    q.prepare(QStringLiteral("INSERT INTO pupil (name, threshold_ms) VALUES (?, ?)"));
    q.addBindValue(userName());
    q.addBindValue(Threshold().ms());
    return q.exec() ? q.lastInsertId().toLongLong() : 0;
}

// Listed pupils in id order. A failed read gives an empty list without closing the store, unlike a
// failed write.
QList<Pupil> RecordStore::pupils() const
{
    QList<Pupil> list;
    if (!m_recording)
        return list;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "SELECT id, name, last_chosen_ms FROM pupil WHERE listed = 1 ORDER BY id")))
        return list;
    while (q.next())
        list.append(Pupil{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong()});
    return list;
}

// Stamps the choice time and makes the pupil current. An id with no row returns false without
// marking the store unwritable.
bool RecordStore::choosePupil(qint64 id, qint64 utcMs)
{
    if (!m_recording)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("UPDATE pupil SET last_chosen_ms = ? WHERE id = ?"));
    q.addBindValue(utcMs);
    q.addBindValue(id);
    if (!q.exec())
        return failed();
    if (q.numRowsAffected() != 1)
        return false;
    m_pupil = id;
    return true;
}

// When no pupil is listed yet and takeRecord is set, the user's unlisted row is renamed and
// listed, so the attempts already recorded become this pupil's. Otherwise a new row is inserted.
// Returns 0 on any failure and leaves m_pupil unchanged.
qint64 RecordStore::addPupil(const QString& name, bool takeRecord)
{
    if (!m_recording)
        return 0;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    if (!db.transaction())
        return failed();
    auto fail = [&] {
        db.rollback();
        failed();
        return qint64(0);
    };
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM pupil WHERE listed = 1")) || !q.next())
        return fail();
    // Reads as (no listed pupils && takeRecord) ? userPupil(false) : 0. When there is no user row
    // this gives 0, and a new row is inserted instead.
    const qint64 user = q.value(0).toInt() == 0 && takeRecord ? userPupil(false) : 0;
    qint64 id = 0;
    if (user != 0) {
        q.prepare(QStringLiteral("UPDATE pupil SET name = ?, listed = 1 WHERE id = ?"));
        q.addBindValue(name);
        q.addBindValue(user);
        if (!q.exec())
            return fail();
        id = user;
    } else {
        q.prepare(
            QStringLiteral("INSERT INTO pupil (name, threshold_ms, listed) VALUES (?, ?, 1)"));
        q.addBindValue(name);
        q.addBindValue(Threshold().ms());
        if (!q.exec())
            return fail();
        id = q.lastInsertId().toLongLong();
    }
    if (!db.commit())
        return fail();
    return id;
}

// Only listed rows are renamed. An id with no such row gives false without closing the store.
bool RecordStore::renamePupil(qint64 id, const QString& name)
{
    if (!m_recording)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("UPDATE pupil SET name = ? WHERE id = ? AND listed = 1"));
    q.addBindValue(name);
    q.addBindValue(id);
    if (!q.exec())
        return failed();
    return q.numRowsAffected() == 1;
}

// Deletes the attempts before the pupil they reference. Removing the last listed pupil makes the
// user's row current again, creating it if needed.
bool RecordStore::removePupil(qint64 id)
{
    if (!m_recording)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    if (!db.transaction())
        return failed();
    auto fail = [&] {
        db.rollback();
        return failed();
    };
    q.prepare(QStringLiteral("DELETE FROM attempt WHERE pupil_id = ?"));
    q.addBindValue(id);
    if (!q.exec())
        return fail();
    q.prepare(QStringLiteral("DELETE FROM pupil WHERE id = ? AND listed = 1"));
    q.addBindValue(id);
    if (!q.exec())
        return fail();
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM pupil WHERE listed = 1")) || !q.next())
        return fail();
    // The removed pupil stops being current, but m_pupil changes only after the commit succeeds.
    qint64 pupil = m_pupil == id ? 0 : m_pupil;
    if (q.value(0).toInt() == 0) {
        pupil = userPupil(true);
        if (pupil == 0)
            return fail();
    }
    if (!db.commit())
        return fail();
    m_pupil = pupil;
    return true;
}

// Counts every pupil's attempts; also 0 when the query fails.
int RecordStore::attemptCountAll() const
{
    if (!m_recording)
        return 0;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM attempt")) && q.next() ? q.value(0).toInt()
                                                                              : 0;
}

bool RecordStore::adapts() const
{
    if (!m_recording || m_pupil == 0)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT adapts FROM pupil WHERE id = ?"));
    q.addBindValue(m_pupil);
    return q.exec() && q.next() && q.value(0).toInt() != 0;
}

bool RecordStore::setAdapts(bool on)
{
    if (!m_recording || m_pupil == 0)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("UPDATE pupil SET adapts = ? WHERE id = ?"));
    q.addBindValue(on ? 1 : 0);
    q.addBindValue(m_pupil);
    if (!q.exec())
        return failed();
    return true;
}

// The shared exit for failed writes. It stops recording and keeps the file's path to show, and it
// returns false so bool methods can return it directly.
bool RecordStore::failed()
{
    close();
    m_problem = Problem::Unwritable;
    m_keptPath = filePath();
    return false;
}

// Needs a current pupil. The typed answer is stored as NULL for a solved attempt, and response_ms
// is stored as NULL when there is no time.
bool RecordStore::add(const RecordedAttempt& a)
{
    if (!m_recording || m_pupil == 0)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO attempt (pupil_id, at_utc_ms, local_day, operation, left_number, "
        "right_number, answer, verdict, response_ms, opens_showing) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(m_pupil);
    q.addBindValue(a.utcMs);
    q.addBindValue(a.day.toJulianDay());
    q.addBindValue(indexOf(a.operation));
    q.addBindValue(a.left);
    q.addBindValue(a.right);
    q.addBindValue(a.verdict == AttemptVerdict::Solved ? QVariant(QMetaType::fromType<QString>())
                                                       : QVariant(a.answer));
    q.addBindValue(static_cast<int>(a.verdict));
    q.addBindValue(a.responseMs ? QVariant(*a.responseMs) : QVariant(QMetaType::fromType<int>()));
    q.addBindValue(a.opensShowing ? 1 : 0);
    // A single insert is a transaction of its own.
    if (!q.exec())
        return failed();
    return true;
}

// Reads the whole record from the first row: after starts at 0 and a limit of 0 means no LIMIT.
FactRecord RecordStore::read(qint64 pupil) const
{
    FactRecord record(threshold(pupil));
    qint64 after = 0;
    readInto(record, pupil, after, 0);
    return record;
}

// Resumes after row id `after` and leaves it at the last row read, skipped rows included, so the
// next call continues from there. With a limit of 500, for example, a call reads 500 rows and
// leaves after at the 500th row's id. Returns the rows read, so 0 means the end.
int RecordStore::readInto(FactRecord& record, qint64 pupil, qint64& after, int limit) const
{
    if (!m_recording || pupil == 0)
        return 0;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    // Only what the facts and days are made of: the time and the answer typed stay in the
    // file for the CSV of attempts and for later.
    QString select = QStringLiteral("SELECT id, local_day, operation, left_number, right_number, "
                                    "verdict, response_ms, opens_showing FROM attempt "
                                    "WHERE pupil_id = ? AND id > ? ORDER BY id");
    if (limit > 0)
        select += QStringLiteral(" LIMIT %1").arg(limit);
    q.prepare(select);
    q.addBindValue(pupil);
    q.addBindValue(after);
    if (!q.exec())
        return 0;
    RecordedAttempt a;
    qint64 julianDay = 0;
    int rows = 0;
    while (q.next()) {
        ++rows;
        after = q.value(0).toLongLong();
        const std::optional<Operation> op = operationAt(q.value(2).toInt());
        const int verdict = q.value(5).toInt();
        // Rows with an unknown operation or a verdict outside 0..Solved are skipped, but still
        // count and still move `after`.
        if (!op || verdict < 0 || verdict > int(AttemptVerdict::Solved))
            continue;
        const qint64 day = q.value(1).toLongLong();
        // The date is converted only when the day changes, since rows of one day come together in
        // id order.
        if (day != julianDay) {
            julianDay = day;
            a.day = QDate::fromJulianDay(day);
        }
        a.operation = *op;
        a.left = q.value(3).toInt();
        a.right = q.value(4).toInt();
        a.verdict = AttemptVerdict(verdict);
        const QVariant ms = q.value(6);
        a.responseMs = ms.isNull() ? std::nullopt : std::optional<int>(ms.toInt());
        a.opensShowing = q.value(7).toInt() != 0;
        record.add(a);
    }
    return rows;
}

// Counts the given pupil's attempts, not only the current one's.
int RecordStore::attemptCount(qint64 pupil) const
{
    if (!m_recording)
        return 0;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM attempt WHERE pupil_id = ?"));
    q.addBindValue(pupil);
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

// Falls back to the default Threshold when there is no record, no pupil, no row, or a stored value
// that fromMs rejects.
Threshold RecordStore::threshold(qint64 pupil) const
{
    if (!m_recording || pupil == 0)
        return {};
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT threshold_ms FROM pupil WHERE id = ?"));
    q.addBindValue(pupil);
    if (!q.exec() || !q.next())
        return {};
    return Threshold::fromMs(q.value(0).toInt()).value_or(Threshold());
}

bool RecordStore::setThreshold(Threshold threshold)
{
    if (!m_recording || m_pupil == 0)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("UPDATE pupil SET threshold_ms = ? WHERE id = ?"));
    q.addBindValue(threshold.ms());
    q.addBindValue(m_pupil);
    if (!q.exec())
        return failed();
    return true;
}

// Deletes the record, its journals and every moved-aside damaged file, then opens afresh. Writing
// remove() before && means each removal is tried even after one fails. The result of opening is
// left in m_problem.
bool RecordStore::forget()
{
    close();
    bool ok = true;
    const QDir dir(m_folder);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString path = filePath() + QLatin1String(suffix);
        if (QFileInfo::exists(path))
            ok = QFile::remove(path) && ok;
    }
    for (const QString& name : dir.entryList({damagedPattern()}, QDir::Files))
        ok = QFile::remove(dir.filePath(name)) && ok;
    open();
    return ok;
}

} // namespace quizzle
