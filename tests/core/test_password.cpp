/*
 * Tests password records: PBKDF2-SHA256 derivation, the case-insensitive default password that is
 * in force while the store holds no usable record, fallback from malformed records, storing a new
 * password as a salted hash with its iteration count, and a per-run grant that lapses when the
 * record in force changes. Records are text made of a scheme, an iteration count, a salt and a
 * hash, joined by dollar signs.
 */
#include "core/password.h"
#include "core/runstate.h"
#include "support/memorystore.h"

#include <QTest>

using namespace quizzle;

namespace {
const QString kDefaultPassword = QStringLiteral("bluekite");
}

class TestPassword : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void derivesTheStandardVectors_data();
    void derivesTheStandardVectors();
    void defaultPasswordIsInForceWithoutARecord_data();
    void defaultPasswordIsInForceWithoutARecord();
    void unusableRecordsFallBackToTheDefault_data();
    void unusableRecordsFallBackToTheDefault();
    void newPasswordIsStoredOnlyAsASaltedHash();
    void acceptanceLastsWhileItsRecordIsInForce();

private:
    QString settingsText() const;

    // A new store is made before each test and dropped after it, so no record written by one test
    // reaches the next.
    std::unique_ptr<test::MemoryStore> m_store;
};

void TestPassword::init()
{
    m_store = std::make_unique<test::MemoryStore>();
}

void TestPassword::cleanup()
{
    m_store.reset();
}

QString TestPassword::settingsText() const
{
    // Joins every stored key and value into key=value lines, a text form of what the store holds,
    // so tests can search it for leaked password text.
    QString text;
    for (auto it = m_store->values.cbegin(); it != m_store->values.cend(); ++it)
        text += it.key() + u'=' + it.value() + u'\n';
    return text;
}

void TestPassword::derivesTheStandardVectors_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("derived");
    QTest::newRow("one iteration")
        << QByteArray("password") << QByteArray("salt") << 1
        << QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    QTest::newRow("4096 iterations")
        << QByteArray("password") << QByteArray("salt") << 4096
        << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    QTest::newRow("two blocks, long key")
        << QByteArray("passwordPASSWORDpassword")
        << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
        << QByteArray("348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7"
                      "dac47e9");
}

void TestPassword::derivesTheStandardVectors()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(QByteArray, derived);
    // derived is written in hex, two characters per byte, so half its size is the key length asked
    // for: 64 characters give 32 bytes, and the 80 in the last row give 40, which is more than one
    // 32-byte SHA-256 block.
    QCOMPARE(pbkdf2Sha256(password, salt, iterations, int(derived.size() / 2)).toHex(), derived);
}

void TestPassword::defaultPasswordIsInForceWithoutARecord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");
    QTest::newRow("as documented") << "bluekite" << true;
    QTest::newRow("capitals") << "BLUEKITE" << true;
    QTest::newRow("mixed case") << "BlueKite" << true;
    QTest::newRow("one short") << "bluekit" << false;
    // Only letter case is ignored, so a missing letter or an extra blank fails the match.
    QTest::newRow("trailing blank") << "bluekite " << false;
    QTest::newRow("empty") << "" << false;
}

void TestPassword::defaultPasswordIsInForceWithoutARecord()
{
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    QCOMPARE(passwordMatches(typed, passwordRecordInForce(*m_store)), matches);
}

void TestPassword::unusableRecordsFallBackToTheDefault_data()
{
    QTest::addColumn<QString>("stored");
    const QString hash = QStringLiteral("zQ2VOsodgGqaPUeAoX+a+MQWeAzTFXNotOecFPMiZ3o=");
    // Each row breaks one part of the record: the scheme, the iteration count (zero or too many),
    // the salt encoding, the hash length, or a missing field.
    QTest::newRow("empty") << QString();
    QTest::newRow("plain text") << kDefaultPassword;
    QTest::newRow("other scheme") << QStringLiteral("md5$1$c2FsdA==$") + hash;
    QTest::newRow("no iterations") << QStringLiteral("pbkdf2-sha256$0$c2FsdA==$") + hash;
    QTest::newRow("too many iterations")
        << QStringLiteral("pbkdf2-sha256$99999999$c2FsdA==$") + hash;
    QTest::newRow("bad base64") << QStringLiteral("pbkdf2-sha256$1000$c2F*dA==$") + hash;
    QTest::newRow("short hash") << QStringLiteral("pbkdf2-sha256$1000$c2FsdA==$c2FsdA==");
    QTest::newRow("missing part") << QStringLiteral("pbkdf2-sha256$1000$") + hash;
}

void TestPassword::unusableRecordsFallBackToTheDefault()
{
    QFETCH(QString, stored);
    QVERIFY(m_store->write(QLatin1String(kPwordHashKey), stored));
    QVERIFY(passwordMatches(kDefaultPassword, passwordRecordInForce(*m_store)));
    // The stored text is not accepted as a record for the default password, so the match above
    // comes from passwordRecordInForce replacing it, not from passwordMatches reading it loosely.
    QVERIFY(!passwordMatches(kDefaultPassword, stored));
}

void TestPassword::newPasswordIsStoredOnlyAsASaltedHash()
{
    const QString secret = QStringLiteral("Owl-Nest 7");
    QString record;
    QVERIFY(storeNewPassword(*m_store, secret, &record));
    QCOMPARE(passwordRecordInForce(*m_store), record);
    // The record must name the scheme and the current kPasswordIterations before its salt and
    // hash.
    QVERIFY(record.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(kPasswordIterations)));

    QVERIFY(passwordMatches(QStringLiteral("owl-nest 7"), record));
    QVERIFY(passwordMatches(QStringLiteral("OWL-NEST 7"), record));
    QVERIFY(!passwordMatches(kDefaultPassword, record));
    QVERIFY(!passwordMatches(QStringLiteral("owl-nest"), record));

    const QString file = settingsText();
    // Field 3 of the record, the hash, is what the store holds, and neither the password in any
    // case nor its base64 form appears in the stored text.
    QVERIFY(file.contains(record.section(u'$', 3)));
    QVERIFY(!file.contains(QStringLiteral("owl-nest"), Qt::CaseInsensitive));
    QVERIFY(!file.contains(kDefaultPassword, Qt::CaseInsensitive));
    QVERIFY(!file.contains(QString::fromLatin1(QByteArray("owl-nest 7").toBase64())));

    // A fresh salt every time: the same password never gives the same record.
    const QString again = makePasswordRecord(secret);
    QVERIFY(again != record);
    // Field 2 is the salt, and differing salts make the whole record differ even though the same
    // password still matches both records.
    QVERIFY(again.section(u'$', 2, 2) != record.section(u'$', 2, 2));
    QVERIFY(passwordMatches(secret, again));
}

void TestPassword::acceptanceLastsWhileItsRecordIsInForce()
{
    RunState shared;
    QVERIFY(!passwordAcceptedThisRun(shared, *m_store));
    // The grant is the record text accepted this run rather than the typed password, which the
    // check below confirms.
    shared.passwordGrant = passwordRecordInForce(*m_store);
    QVERIFY(passwordAcceptedThisRun(shared, *m_store));
    QVERIFY(!shared.passwordGrant.contains(kDefaultPassword, Qt::CaseInsensitive));

    QVERIFY(storeNewPassword(*m_store, QStringLiteral("heron")));
    // Storing a new password changes the record in force, so the old grant no longer equals it and
    // acceptance lapses.
    QVERIFY(!passwordAcceptedThisRun(shared, *m_store));
}

QTEST_GUILESS_MAIN(TestPassword)
#include "test_password.moc"
