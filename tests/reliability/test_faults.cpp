// Mouse events go through the window system, so they reach the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/frmmain.h"
#include "platform/settings.h"
#include "session/scoring.h"
#include "support/testplatform.h"

#include <QFile>
#include <QTest>

using namespace quizzle;

namespace {

// The real main window over a fresh test platform.
struct Drill
{
    Drill()
    {
        window = std::make_unique<frmMain>(shared, tp.platform());
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
    }
    void click(const QString& name)
    {
        QWidget* control = window->findChild<QWidget*>(name);
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier,
                          control->mapTo(window.get(), control->rect().center()));
    }
    void type(const QString& keys)
    {
        for (const QChar c : keys) {
            if (c == u'\r')
                QTest::keyClick(window.get(), Qt::Key_Return);
            else
                QTest::keyClick(window.get(), c.toLatin1());
        }
    }
    QString answer() const
    {
        return QString::number(
            correctAnswer(window->CurOper(), window->LeftNum(), window->RightNum()));
    }

    test::TestPlatform tp;
    Module1 shared;
    std::unique_ptr<frmMain> window;
    bool exposed = false;
};

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typedAnswerGoesWithItsPictures_data();
    void typedAnswerGoesWithItsPictures();
    void damagedSettingsFileIsSetAside_data();
    void damagedSettingsFileIsSetAside();
};

void TestFaults::typedAnswerGoesWithItsPictures_data()
{
    QTest::addColumn<QStringList>("before");
    // Digits typed, then a click that hides them or starts a new problem; the pupil then
    // sees an empty answer and what is judged next must be only what is typed next.
    QTest::newRow("digits before the first operation")
        << QStringList{QStringLiteral("type 47"), QStringLiteral("imgAction_2")};
    QTest::newRow("digits, then New") << QStringList{
        QStringLiteral("imgAction_0"), QStringLiteral("type 5"), QStringLiteral("imgNew")};
    QTest::newRow("digits, New, another operation")
        << QStringList{QStringLiteral("imgAction_1"), QStringLiteral("type 12"),
                       QStringLiteral("imgNew"), QStringLiteral("imgAction_3")};
}

void TestFaults::typedAnswerGoesWithItsPictures()
{
    QFETCH(QStringList, before);
    Drill d;
    QVERIFY(d.exposed);
    for (const QString& step : before) {
        if (step.startsWith(QStringLiteral("type ")))
            d.type(step.mid(5));
        else
            d.click(step);
    }
    QVERIFY(d.window->TypedAnswer().isEmpty());
    QCOMPARE(d.window->DigitsTyped(), 0);
    QCOMPARE(d.window->NextX(), d.window->AnswerX());

    if (d.window->findChild<QWidget*>(QStringLiteral("imgAction_0"))->isVisible())
        d.click(QStringLiteral("imgAction_0"));
    const qint16 right = d.shared.RightCount;
    d.type(d.answer() + u'\r');
    QCOMPARE(d.shared.RightCount, qint16(right + 1));
    QCOMPARE(d.shared.WrongCount, 0);
}

void TestFaults::damagedSettingsFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::newRow("broken section") << QByteArray("[Settings\nDiv-High\n\\\\\n=\n@Variant(\n");
    QTest::newRow("NUL bytes") << QByteArray(512, '\0');
    QTest::newRow("NUL bytes only, no section before") << QByteArray(4096, '\0');
    QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01[\x80\x81=\x02\n\x7f", 11);
}

void TestFaults::damagedSettingsFileIsSetAside()
{
    QFETCH(QByteArray, damage);
    test::TestPlatform tp;
    tp.settings.reset();
    // A readable value ahead of the damage, which must survive it.
    const bool nothingReadable = damage.startsWith('\0') && damage.size() > 1000;
    const QByteArray file =
        nothingReadable ? damage : QByteArray("[Settings]\nAdd-Low=7\n") + damage;
    {
        QFile raw(tp.settingsPath());
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write(file);
    }
    QSettingsStore store(tp.settingsPath());
    const QString addLow = nothingReadable ? QString() : QStringLiteral("7");
    QCOMPARE(store.read(QStringLiteral("Add-Low"), QString()), addLow);

    QVERIFY(store.write(QStringLiteral("SheetNo"), QStringLiteral("104")));
    QCOMPARE(store.read(QStringLiteral("SheetNo"), QString()), QStringLiteral("104"));
    QSettingsStore next(tp.settingsPath());
    QCOMPARE(next.read(QStringLiteral("SheetNo"), QString()), QStringLiteral("104"));
    QCOMPARE(next.read(QStringLiteral("Add-Low"), QString()), addLow);
    QFile aside(tp.settingsPath() + QStringLiteral(".damaged"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), file);
}

QTEST_MAIN(TestFaults)
#include "test_faults.moc"
