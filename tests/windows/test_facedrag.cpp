// Moving the frame windows by their face. Run twice: offscreen, where Qt's own pointer
// events drive it, and on a private X server without a window manager
// (scripts/xvfb-session.sh, QT_QPA_PLATFORM=xcb), where the pointer is the X server's own,
// moved and pressed through XTest by xdotool. With no window manager the system move is
// refused there, so the window follows the pointer itself.
// QUIZZLE_SCREENSHOTS=<folder> keeps the X server's screen before and after each drag there.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/maindriver.h"
#include "support/modalscript.h"
#include "windows/widgets.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace quizzle;
using namespace quizzle::test;
using namespace Qt::StringLiterals;

namespace {

// The pointer, in screen coordinates: the X server's under X11, else Qt's synthesized one
// delivered to the given window.
class Pointer
{
public:
    explicit Pointer(QWidget* window)
        : m_window(window), m_real(QGuiApplication::platformName() == QLatin1String("xcb"))
    {
    }

    void moveTo(QPoint at)
    {
        if (m_real)
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                     QString::number(at.y())});
        else
            QTest::mouseMove(m_window->windowHandle(), m_window->mapFromGlobal(at));
        m_at = at;
        QTest::qWait(20);
    }
    void press(Qt::MouseButton button)
    {
        if (m_real)
            xdotool({QStringLiteral("mousedown"), xButton(button)});
        else
            QTest::mousePress(m_window->windowHandle(), button, {}, m_window->mapFromGlobal(m_at));
        QTest::qWait(20);
    }
    void release(Qt::MouseButton button)
    {
        if (m_real)
            xdotool({QStringLiteral("mouseup"), xButton(button)});
        else
            QTest::mouseRelease(m_window->windowHandle(), button, {},
                                m_window->mapFromGlobal(m_at));
        QTest::qWait(20);
    }
    // Presses at from, moves by offset in four steps, releases.
    void drag(QPoint from, QPoint offset, Qt::MouseButton button)
    {
        moveTo(from);
        press(button);
        for (int step = 1; step <= 4; ++step)
            moveTo(from + offset * step / 4);
        release(button);
    }
    void click(QPoint at)
    {
        moveTo(at);
        press(Qt::LeftButton);
        release(Qt::LeftButton);
    }

private:
    static QString xButton(Qt::MouseButton button)
    {
        return QString::number(button == Qt::LeftButton ? 1 : button == Qt::MiddleButton ? 2 : 3);
    }
    static void xdotool(const QStringList& arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished(5000) || tool.exitCode() != 0)
            qFatal("xdotool %s failed: %s", qPrintable(arguments.join(QLatin1Char(' '))),
                   tool.readAllStandardError().constData());
    }

    QWidget* m_window;
    bool m_real;
    QPoint m_at;
};

// The middle of a control, or of a point of the window's face, in screen coordinates.
QPoint screenPoint(QWidget* window, const QString& target)
{
    if (target.isEmpty())
        return window->mapToGlobal(MainDriver::facePoint());
    QWidget* control = quizzle::test::control(window, target);
    return control->mapToGlobal(control->rect().center());
}

// Where the window system has the window: under X11 the X server's word.
QPoint systemPosition(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return window->windowHandle()->framePosition();
    QProcess tool;
    tool.start(QStringLiteral("xdotool"),
               {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                QString::number(window->winId())});
    if (!tool.waitForFinished(5000) || tool.exitCode() != 0)
        qFatal("xdotool getwindowgeometry failed");
    QPoint at;
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("X=")))
            at.setX(line.mid(2).toInt());
        else if (line.startsWith(QLatin1String("Y=")))
            at.setY(line.mid(2).toInt());
    }
    return at;
}

// The X server's whole screen, kept as <folder>/x11-<name>.png when QUIZZLE_SCREENSHOTS
// names a folder.
void keepScreenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("QUIZZLE_SCREENSHOTS");
    if (folder.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QTest::qWait(100);
    QDir().mkpath(folder);
    static const QRegularExpression notAName(QStringLiteral("[^A-Za-z0-9]+"));
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(notAName, u"-"_s);
    const QString file = QStringLiteral("x11-%1%2%3.png")
                             .arg(QString::fromLatin1(QTest::currentTestFunction()),
                                  tag.isEmpty() ? QString() : QStringLiteral("-") + tag, name);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(file));
}

// A point of the window's face that no control covers, near its lower-left corner.
QPoint bareFacePoint(QWidget* window)
{
    for (int y = window->height() - 4; y > 0; y -= 3) {
        for (int x = 4; x < window->width(); x += 3) {
            if (!window->childAt(x, y))
                return window->mapToGlobal(QPoint(x, y));
        }
    }
    qFatal("%s has no bare face", qPrintable(window->objectName()));
}

} // namespace

class TestFaceDrag : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dragMain_data();
    void dragMain();
    void click_data();
    void click();
    void dragModalFrame();
};

void TestFaceDrag::dragMain_data()
{
    QTest::addColumn<QString>("from"); // a control's name; empty: the face
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("moves");

    QTest::newRow("face, down right") << QString() << Qt::LeftButton << QPoint(60, 40) << true;
    QTest::newRow("face, up left") << QString() << Qt::LeftButton << QPoint(-50, -30) << true;
    QTest::newRow("plain label") << QStringLiteral("Label2") << Qt::LeftButton << QPoint(45, -25)
                                 << true;
    QTest::newRow("within the drag distance")
        << QString() << Qt::LeftButton << QPoint(3, 2) << false;
    QTest::newRow("right button") << QString() << Qt::RightButton << QPoint(60, 40) << false;
    QTest::newRow("from a picture button")
        << QStringLiteral("imgConfig") << Qt::LeftButton << QPoint(60, 40) << false;
    QTest::newRow("from the close mark")
        << QStringLiteral("lblExit") << Qt::LeftButton << QPoint(-60, 40) << false;
}

void TestFaceDrag::dragMain()
{
    QFETCH(QString, from);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, offset);
    QFETCH(bool, moves);
    QVERIFY(offset.manhattanLength() >= QApplication::startDragDistance() || !moves);

    MainDriver driver;
    QVERIFY(driver.exposed);
    MainWindow* window = driver.window.get();
    const QPoint before = window->pos();
    Pointer pointer(window);
    ModalScript noWindow; // a press on a button that drags off it must open nothing
    keepScreenshot(QStringLiteral("-before"));
    noWindow.run([&] { pointer.drag(screenPoint(window, from), offset, button); });
    keepScreenshot(QStringLiteral("-after"));
    QVERIFY2(noWindow.seen.isEmpty(), qPrintable(noWindow.seen.join(QLatin1Char(' '))));
    QVERIFY(window->isVisible());

    const QPoint expected = moves ? before + offset : before;
    QTRY_COMPARE(window->pos(), expected);
    // Still there once everything is delivered, and where the window system has it.
    QTest::qWait(100);
    QCOMPARE(window->pos(), expected);
    QCOMPARE(systemPosition(window), expected);
}

void TestFaceDrag::click_data()
{
    QTest::addColumn<QString>("target"); // empty: the face
    QTest::addColumn<QString>("opens");  // the window the click opens
    QTest::addColumn<bool>("closes");    // the main window

    QTest::newRow("face") << QString() << QString() << false;
    QTest::newRow("close mark") << QStringLiteral("lblExit") << QString() << true;
    QTest::newRow("setup button") << QStringLiteral("imgConfig") << QStringLiteral("frmConfig")
                                  << false;
    QTest::newRow("setup caption")
        << QStringLiteral("lblConfig") << QStringLiteral("frmConfig") << false;
    QTest::newRow("about spot") << QStringLiteral("lblAbout") << QStringLiteral("frmAbout")
                                << false;
}

// A click that does not move does what it did before windows could be dragged: the
// pointer's highlight, the close mark, the buttons.
void TestFaceDrag::click()
{
    QFETCH(QString, target);
    QFETCH(QString, opens);
    QFETCH(bool, closes);

    MainDriver driver;
    QVERIFY(driver.exposed);
    MainWindow* window = driver.window.get();
    const QPoint before = window->pos();
    Pointer pointer(window);
    const QPoint at = screenPoint(window, target);

    pointer.moveTo(at);
    if (auto* button = qobject_cast<PictureButton*>(window->childAt(window->mapFromGlobal(at))))
        QTRY_COMPARE(button->borderStyle(), 1);
    if (target == QLatin1String("lblExit"))
        QTRY_COMPARE(driver.get(target)->font().pointSizeF(), 14.0);

    ModalScript script;
    if (!opens.isEmpty())
        script.then(opens, [](QDialog* dialog) { dialog->reject(); });
    script.run([&] {
        pointer.press(Qt::LeftButton);
        pointer.release(Qt::LeftButton);
        QTRY_VERIFY(script.finished());
    });
    QVERIFY2(script.problems.isEmpty(), qPrintable(script.problems.join(QLatin1Char('\n'))));
    QTRY_COMPARE(window->isVisible(), !closes);
    if (!closes)
        QCOMPARE(window->pos(), before);
}

// The windows that share the main window's frame move the same way.
void TestFaceDrag::dragModalFrame()
{
    MainDriver driver;
    QVERIFY(driver.exposed);
    MainWindow* window = driver.window.get();
    const QPoint offset(-70, 45);
    QPoint before, after;
    ModalScript script;
    script.then(QStringLiteral("frmConfig"), [&](QDialog* setup) {
        if (QTest::qWaitForWindowExposed(setup)) {
            before = setup->pos();
            keepScreenshot(QStringLiteral("-before"));
            Pointer pointer(setup);
            pointer.drag(bareFacePoint(setup), offset, Qt::LeftButton);
            (void)QTest::qWaitFor([&] { return setup->pos() == before + offset; });
            after = setup->pos();
            keepScreenshot(QStringLiteral("-after"));
        }
        setup->reject();
    });
    Pointer pointer(window);
    script.run([&] {
        pointer.click(screenPoint(window, QStringLiteral("imgConfig")));
        QTRY_VERIFY(script.finished());
        QTRY_VERIFY(!QApplication::activeModalWidget());
    });
    QVERIFY2(script.problems.isEmpty(), qPrintable(script.problems.join(QLatin1Char('\n'))));
    QCOMPARE(after, before + offset);
}

QTEST_MAIN(TestFaceDrag)
#include "test_facedrag.moc"
