// One check of a typed password against the record in force, as the password window makes
// on every keystroke. Target: at most a few tens of milliseconds, so typing never lags.
#include "core/password.h"
#include "platform/qsettingsstore.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quizzle;

class BenchPassword : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oneKeystrokeCheck();
};

void BenchPassword::oneKeystrokeCheck()
{
    QTemporaryDir dir;
    QSettingsStore store(dir.filePath(QStringLiteral("quizzle.ini")));
    const QString record = passwordRecordInForce(store);
    bool matched = false;
    QBENCHMARK
    {
        matched = passwordMatches(QStringLiteral("bluekit"), record) || matched;
    }
    QVERIFY(!matched);
}

QTEST_GUILESS_MAIN(BenchPassword)
#include "bench_password.moc"
