#pragma once

#include "core/factrecord.h"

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
    static constexpr int kSchemaVersion = 1;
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

    // Records one attempt for the pupil. On a failure (full disk, file gone read-only)
    // recording stops for the rest of the run and problem() says so.
    bool add(const RecordedAttempt& attempt);

    // Every attempt of the pupil, oldest first, folded into a record under the pupil's
    // threshold. Empty when nothing can be read.
    FactRecord read() const;
    int attemptCount() const;
    Threshold threshold() const;
    bool setThreshold(Threshold threshold);

    // Deletes the record and every copy moved aside, and begins a new, empty one.
    bool forget();

private:
    Problem openFile();
    Problem migrate();
    bool failed();
    void close();
    QString moveAside();

    QString m_folder;
    QString m_connection;
    QString m_keptPath;
    Problem m_problem = Problem::None;
    bool m_recording = false;
    qint64 m_pupil = 0;
};

} // namespace quizzle
