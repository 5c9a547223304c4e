#pragma once

#include <QByteArray>
#include <QString>

namespace quizzle {

class SettingsStore;
struct RunState;

// The practice-sheet password is kept only as a salted PBKDF2-HMAC-SHA256 record,
// "pbkdf2-sha256$<iterations>$<base64 salt>$<base64 hash>", under this key. With no
// usable record stored, the installation's documented default password is in force;
// the program carries only its record, never its text.
inline constexpr char kPwordHashKey[] = "PwordHash";

// The password window checks the text on every keystroke, so one check has to stay
// within a few tens of milliseconds on a modest machine (about 30 ms at the time of
// writing with Qt's own SHA-256). Records carry their own count, so raising it later
// leaves stored passwords working.
inline constexpr int kPasswordIterations = 20000;

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int length);

// A new record for password, with a fresh random salt. Passwords are compared without
// regard to case, so the lower-cased text is what gets hashed.
QString makePasswordRecord(const QString& password);

// Whether typed (in any case) is the password of record. A malformed record matches
// nothing.
bool passwordMatches(const QString& typed, const QString& record);

// Whether two typed passwords are the same password, that is, equal without regard to case.
bool samePassword(const QString& a, const QString& b);

// The record in force: the stored one when well-formed, else the default password's.
QString passwordRecordInForce(const SettingsStore& store);

// Hashes and stores a new password; false when the store could not keep it.
bool storeNewPassword(SettingsStore& store, const QString& password, QString* record = nullptr);

// The shared state remembers an accepted password as the record it matched, never as
// its text: accepted in this run means that record is still the one in force.
bool passwordAcceptedThisRun(const RunState& shared, const SettingsStore& store);

} // namespace quizzle
