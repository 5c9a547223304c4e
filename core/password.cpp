/*
 * Keeps the practice-sheet password as a text record of scheme, iteration count, salt and hash,
 * and checks typed passwords against it with PBKDF2-HMAC-SHA256. New records get a fresh salt, and
 * checks reuse the salt and count stored in the record. Typed text is lower-cased before hashing
 * on every path, so case never matters. A stored value that does not parse gives way to a built-in
 * default, and a grant in the run state counts only while it equals the record in force.
 */
#include "core/password.h"

#include "core/runstate.h"
#include "core/settingsstore.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

#include <optional>

namespace quizzle {

namespace {

constexpr char kScheme[] = "pbkdf2-sha256";
constexpr QChar kSeparator = u'$';
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Records from elsewhere are checked on keystrokes too; refuse counts that would freeze
// the window rather than trust them.
constexpr int kMaxIterations = 200000;

// The record of the default password that the installation documentation gives.
constexpr char kDefaultRecord[] = "pbkdf2-sha256$20000$X+XFd86yetImM5fquHUr8Q==$"
                                  "tU1E3fKI0XPV0OceChibANSgq4E1Zs2KWe0bq97vc3c=";

struct Record
{
    int iterations;
    QByteArray salt;
    QByteArray hash;
};

// Demands exactly four '$'-separated parts (base64 never uses '$'), a count from 1 to
// kMaxIterations and a hash of exactly 32 bytes.
std::optional<Record> parseRecord(const QString& text)
{
    const QStringList parts = text.split(kSeparator);
    if (parts.size() != 4 || parts[0] != QLatin1String(kScheme))
        return std::nullopt;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > kMaxIterations)
        return std::nullopt;
    const auto decode = [](const QString& part) {
        return QByteArray::fromBase64Encoding(part.toLatin1(),
                                              QByteArray::AbortOnBase64DecodingErrors);
    };
    const auto salt = decode(parts[2]);
    const auto hash = decode(parts[3]);
    // An empty salt or a hash of the wrong length makes the record unusable, which
    // passwordRecordInForce turns into the default.
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != kHashBytes)
        return std::nullopt;
    return Record{iterations, salt.decoded, hash.decoded};
}

QString formatRecord(const Record& r)
{
    return QLatin1String(kScheme) + kSeparator + QString::number(r.iterations) + kSeparator +
           QString::fromLatin1(r.salt.toBase64()) + kSeparator +
           QString::fromLatin1(r.hash.toBase64());
}

QByteArray passwordBytes(const QString& password)
{
    // Lower-casing before UTF-8 encoding is what makes matching blind to case; samePassword
    // compares the same bytes, so both agree on what counts as equal.
    return password.toLower().toUtf8();
}

// Takes the same time wherever the first difference lies.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // ORs every byte difference together instead of returning at the first one, so equal-length
    // inputs always run the full loop.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int length)
{
    // The password is the HMAC key throughout; each block hashes the salt plus its 4-byte
    // big-endian number, then repeats the HMAC on its own output and XORs each round into t.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray derived;
    for (quint32 block = 1; derived.size() < length; ++block) {
        const char index[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        mac.reset();
        mac.addData(salt);
        mac.addData(index, sizeof index);
        QByteArray u = mac.result();
        QByteArray t = u;
        char* sum = t.data();
        // With iterations 1, t is the first HMAC alone; the loop adds rounds 2 to iterations.
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            const char* next = u.constData();
            for (qsizetype j = 0; j < t.size(); ++j)
                sum[j] = char(sum[j] ^ next[j]);
        }
        derived += t;
    }
    // Blocks arrive in 32-byte steps, so a length that is not a multiple of 32 is cut back here;
    // for length 32, one block suffices.
    derived.truncate(length);
    return derived;
}

QString makePasswordRecord(const QString& password)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // Fills all 16 salt bytes from the system generator, so two records of the same password
    // differ.
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray hash =
        pbkdf2Sha256(passwordBytes(password), salt, kPasswordIterations, kHashBytes);
    return formatRecord({kPasswordIterations, salt, hash});
}

bool passwordMatches(const QString& typed, const QString& record)
{
    const std::optional<Record> r = parseRecord(record);
    if (!r)
        return false;
    // Hashes with the record's own salt and count, not kPasswordIterations, so records made with
    // another count still match.
    return sameBytes(pbkdf2Sha256(passwordBytes(typed), r->salt, r->iterations, kHashBytes),
                     r->hash);
}

bool samePassword(const QString& a, const QString& b)
{
    return passwordBytes(a) == passwordBytes(b);
}

QString passwordRecordInForce(const SettingsStore& store)
{
    const QString stored = store.read(QLatin1String(kPwordHashKey), QString());
    // A missing key reads as an empty text, which has only one part and fails to parse, so the
    // default record is returned.
    return parseRecord(stored) ? stored : QLatin1String(kDefaultRecord);
}

bool storeNewPassword(SettingsStore& store, const QString& password, QString* record)
{
    const QString made = makePasswordRecord(password);
    // record is filled only after the store kept the new record, so a caller never receives one
    // that is not stored.
    if (!store.write(QLatin1String(kPwordHashKey), made))
        return false;
    if (record)
        *record = made;
    return true;
}

bool passwordAcceptedThisRun(const RunState& shared, const SettingsStore& store)
{
    // An empty grant never counts, and storing a new password makes an earlier grant stop matching
    // the record in force.
    return !shared.passwordGrant.isEmpty() && shared.passwordGrant == passwordRecordInForce(store);
}

} // namespace quizzle
