#pragma once

#include "core/factrecord.h"
#include "core/pupils.h"

#include <QList>

#include <QString>

namespace quizzle {

// The lasting record of every attempt: an SQLite file in the user's data folder, kept
// through Qt SQL. All of the program's SQL is here; statements that only SQLite knows are
// confined to opening the file (open()), so that another database can take over later.
//
// The file holds a schema version (PRAGMA user_version) and is brought up to date by the
// migrations below when it is opened. Each attempt is one short transaction on the
// caller's thread. Nothing here ever throws a file away: a damaged file is moved aside
// under a dated name and a new record is begun; a file from a newer Quizzle is left
// untouched and nothing is written to it. When the folder cannot be written, the store
// simply does not record.
class RecordStore
{
public:
    enum class Problem {
        None,
        Damaged,    // moved aside to keptPath(); a new record was begun
        Newer,      // a newer Quizzle's file at keptPath(): left as it is, not recording
        Unwritable, // the folder or file cannot be written (read-only, full disk)
    };

    // folder: where the file lives; empty for the user's data folder
    // (QStandardPaths::AppDataLocation, ~/.local/share/Quizzle), found when opening.
    // Nothing is read or written before open().
    explicit RecordStore(const QString& folder = QString());
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    static QString defaultFolder();
    static constexpr int kSchemaVersion = 2;
    static constexpr const char* kFileName = "record.sqlite";

    // Opens the file, creating or migrating it; the problem found, if any.
    Problem open();
    bool isRecording() const { return m_recording; }
    Problem problem() const { return m_problem; }
    QString filePath() const;
    const QString& folder() const { return m_folder; }
    // The file a problem concerns: the damaged file's new name, the newer file, or the
    // folder that cannot be written.
    const QString& keptPath() const { return m_keptPath; }

    // Pupils. Until the teacher adds one, the record is the computer's user's: a pupil of
    // its own that is not listed. Once pupils are listed, nothing is recorded until one is
    // chosen (choosePupil()).
    // The listed pupils, in the order they were added.
    QList<Pupil> pupils() const;
    // The pupil whose record is read and written; 0 when none is chosen.
    qint64 pupil() const { return m_pupil; }
    // Makes id the pupil whose record is kept, and notes the time it was chosen.
    bool choosePupil(qint64 id, qint64 utcMs);
    // Nobody's record is kept until a pupil is chosen (pupils were listed while the computer's
    // user practised, and nobody was chosen yet).
    void leavePupil() { m_pupil = 0; }
    // Adds a pupil; with takeRecord (only for the first one) the computer's user's record
    // so far becomes the new pupil's. The new pupil's id, or 0 on a failure.
    qint64 addPupil(const QString& name, bool takeRecord);
    bool renamePupil(qint64 id, const QString& name);
    // Removes the pupil and every attempt of theirs. When the last listed pupil goes, the
    // record is the computer's user's again.
    bool removePupil(qint64 id);
    // Attempts of one pupil, and of everyone in the file.
    int attemptCount(qint64 pupil) const;
    int attemptCountAll() const;
    // Whether practice adapts to the chosen pupil (off until the teacher turns it on).
    bool adapts() const;
    bool setAdapts(bool on);

    // Records one attempt for the pupil. On a failure (full disk, file gone read-only)
    // recording stops for the rest of the run and problem() says so.
    bool add(const RecordedAttempt& attempt);

    // Every attempt of the pupil, oldest first, folded into a record under the pupil's
    // threshold. Empty when nothing can be read.
    FactRecord read() const { return read(m_pupil); }
    FactRecord read(qint64 pupil) const;
    // Reads the record a part at a time: folds into record, oldest first, at most limit
    // (all when 0) of the pupil's attempts stored after the one numbered after, and moves
    // after to the last one read. The number of attempts read; fewer than limit when
    // none were left. Attempts stored meanwhile come after, so slices read in turn make
    // up the whole record.
    int readInto(FactRecord& record, qint64 pupil, qint64& after, int limit) const;
    int attemptCount() const { return attemptCount(m_pupil); }
    Threshold threshold() const { return threshold(m_pupil); }
    Threshold threshold(qint64 pupil) const;
    bool setThreshold(Threshold threshold);

    // Deletes the record and every copy moved aside, and begins a new, empty one.
    bool forget();

private:
    Problem openFile();
    Problem migrate();
    bool failed();
    void close();
    QString moveAside();
    qint64 userPupil(bool create);

    QString m_folder;
    QString m_connection;
    QString m_keptPath;
    Problem m_problem = Problem::None;
    bool m_recording = false;
    qint64 m_pupil = 0;
};

} // namespace quizzle
