/*
 * Checks that the manual page and the README agree with the program. The default password they
 * state must be accepted, every setting key must appear with its default, and the settings file
 * must be where QSettingsStore puts it. The documented sed command must restore the default
 * password and clear the switch while leaving other settings alone. HOME points at a temporary
 * folder, so the tests never touch the real user's settings, and man renders the manual once in
 * initTestCase for all tests.
 */
#include "core/password.h"
#include "core/runstate.h"
#include "core/storedsettings.h"
#include "platform/qsettingsstore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace quizzle;

namespace {

// The manual as a reader sees it, one line of text per line of the page.
QString renderedManual()
{
    QProcess man;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A wide MANWIDTH keeps man from breaking most lines, and LC_ALL=C.UTF-8 makes the output
    // UTF-8, which is how it is decoded below.
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    man.setProcessEnvironment(env);
    // man's -l reads the given file as a page rather than searching the manual path.
    man.start(QStringLiteral("man"), {QStringLiteral("-l"), QStringLiteral(QUIZZLE_MAN_PAGE)});
    // A failure here ends the whole run through qFatal, since every test reads the rendered
    // manual.
    if (!man.waitForFinished() || man.exitCode() != 0)
        qFatal("man could not show the manual page: %s", man.readAllStandardError().constData());
    return QString::fromUtf8(man.readAllStandardOutput());
}

QString readme()
{
    QFile file(QStringLiteral(QUIZZLE_README));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no README");
    // Removing "**" drops Markdown bold marks so the phrases match as plain text.
    return QString::fromUtf8(file.readAll()).remove(QStringLiteral("**"));
}

// Running text, whatever the line breaks: words the page hyphenated at a line's end are
// joined again.
QString flowing(QString text)
{
    // A U+2010 hyphen at a line's end, with the newline and the next line's indent, is removed to
    // join a broken word again.
    text.replace(QRegularExpression(QStringLiteral("\u2010\\n\\s*")), QString());
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// The shell command a document gives for resetting the password.
QString resetCommand(const QString& text)
{
    // The first line, anywhere in the text, that begins with "sed -i" and mentions PwordHash; with
    // no such line the result is empty, which the test rejects.
    const QRegularExpression line(QStringLiteral("^\\s*(sed -i .*PwordHash.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(text).captured(1);
}

} // namespace

class TestManual : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void documentedDefaultPasswordIsInForce_data();
    void documentedDefaultPasswordIsInForce();
    void manualGivesEverySettingWithItsDefault();
    void settingsFileIsWhereTheDocumentsSay();
    void documentedResetBringsTheDefaultBack_data();
    void documentedResetBringsTheDefaultBack();

private:
    QTemporaryDir m_home;
    QString m_manual;
};

void TestManual::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Before the first settings store of the run: Qt looks up the user's folder once.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // With XDG_CONFIG_HOME unset, the config folder follows HOME and becomes ~/.config under the
    // temporary folder.
    qunsetenv("XDG_CONFIG_HOME");
    m_manual = renderedManual();
}

void TestManual::init()
{
    // Each test starts without a settings file, so writes from an earlier test do not carry over.
    QFile::remove(m_home.filePath(QStringLiteral(".config/Quizzle/Quizzle.conf")));
}

void TestManual::documentedDefaultPasswordIsInForce_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("manual") << flowing(m_manual);
    QTest::newRow("README") << flowing(readme());
}

void TestManual::documentedDefaultPasswordIsInForce()
{
    QFETCH(QString, text);
    const QRegularExpressionMatch given =
        QRegularExpression(QStringLiteral("The default password is (\\w+)")).match(text);
    QVERIFY(given.hasMatch());
    // The store's file does not exist, so the record in force is the built-in default.
    QSettingsStore empty(m_home.filePath(QStringLiteral("empty.ini")));
    QVERIFY2(passwordMatches(given.captured(1), passwordRecordInForce(empty)),
             qPrintable(given.captured(1)));
}

void TestManual::manualGivesEverySettingWithItsDefault()
{
    const QString text = flowing(m_manual);
    QList<SettingKey> keys{kPraise, kNoPass, kSheetNo};
    for (const Operation op : kOperations)
        keys << rangeKeys(op).low << rangeKeys(op).high;
    for (const SettingKey& key : keys) {
        // Each entry must stand between blanks as key=default, so a longer key or number that
        // merely contains it does not count.
        const QString entry = QLatin1String(key.key) + u'=' + QString::number(key.defaultValue);
        QVERIFY2(text.contains(u' ' + entry + u' '), qPrintable(entry));
    }
    // The password hash key is only required to be named, since no default number is checked for
    // it.
    QVERIFY(text.contains(QLatin1String(kPwordHashKey)));
}

void TestManual::settingsFileIsWhereTheDocumentsSay()
{
    const QString documented = QStringLiteral("~/.config/Quizzle/Quizzle.conf");
    QVERIFY(m_manual.contains(documented));
    QVERIFY(readme().contains(documented));
    QSettingsStore store;
    // The documented "~" stands for the temporary home set in initTestCase.
    QCOMPARE(store.fileName(), QString(documented).replace(u'~', m_home.path()));
}

void TestManual::documentedResetBringsTheDefaultBack_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("manual") << resetCommand(m_manual);
    QTest::newRow("README") << resetCommand(readme());
}

void TestManual::documentedResetBringsTheDefaultBack()
{
    QFETCH(QString, command);
    QVERIFY(!command.isEmpty());
    QString defaultRecord;
    {
        QSettingsStore store;
        defaultRecord = passwordRecordInForce(store);
        QVERIFY(storeNewPassword(store, QStringLiteral("heron")));
        QVERIFY(store.write(QLatin1String(kNoPass.key), QStringLiteral("1")));
        QVERIFY(store.write(QLatin1String(kSheetNo.key), QStringLiteral("123")));
        QVERIFY(passwordRecordInForce(store) != defaultRecord);
    }

    QProcess shell;
    // The command runs through /bin/sh -c, as a reader would paste it into a shell.
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    QVERIFY(shell.waitForFinished());
    QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError().constData());

    // A new store reads the file again as the command left it.
    QSettingsStore after;
    QCOMPARE(passwordRecordInForce(after), defaultRecord);
    QCOMPARE(readInt16Setting(after, kNoPass), 0);
    // Only the password and the switch go; the teacher's other settings stay.
    QCOMPARE(after.read(QLatin1String(kSheetNo.key), QString()), QStringLiteral("123"));
}

QTEST_GUILESS_MAIN(TestManual)
#include "test_manual.moc"
