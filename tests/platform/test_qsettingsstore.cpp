/*
 * Checks that a write the settings store cannot save returns false and leaves the read to fall
 * back on the caller's default, and that a store in an ordinary folder reads back what it wrote.
 */
#include "platform/qsettingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quizzle;

class TestQSettingsStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unwritableStoreSaysSoAndForgetsTheValue();
};

void TestQSettingsStore::unwritableStoreSaysSoAndForgetsTheValue()
{
    // A folder that is a regular file cannot hold a settings file, even for root.
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path runs through the plain file made above, so no folder can be created to hold the
    // settings file.
    QSettingsStore store(dir.filePath(QStringLiteral("blocker/quizzle.ini")));
    QVERIFY(!store.write(QStringLiteral("Praise"), QStringLiteral("0")));
    QCOMPARE(store.read(QStringLiteral("Praise"), QStringLiteral("1")), QStringLiteral("1"));

    QSettingsStore good(dir.filePath(QStringLiteral("quizzle.ini")));
    QVERIFY(good.write(QStringLiteral("Praise"), QStringLiteral("0")));
    QCOMPARE(good.read(QStringLiteral("Praise"), QStringLiteral("1")), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestQSettingsStore)
#include "test_qsettingsstore.moc"
