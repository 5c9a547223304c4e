// The windows on a Wayland compositor: weston, headless, run by scripts/weston-session.sh;
// the drags, with weston in a window of a private Xvfb whose pointer xdotool drives.
// What the compositor shows and was told is read back from weston's own scene graph and
// protocol log (weston-debug), so the checks are the compositor's word, not the toolkit's.
// QUIZZLE_SCREENSHOTS=<folder> keeps the compositor's picture of each case there.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/maindriver.h"
#include "support/modalscript.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace quizzle;
using namespace quizzle::test;

namespace {

// A window as the compositor stacks and places it.
struct View
{
    qint64 pid = 0;
    QString description;
    QRect rect;
    bool operator==(const View&) const = default;
};

// The compositor's top-level windows, the topmost first.
QList<View> toplevelViews()
{
    QProcess debug;
    debug.start(
        QStringLiteral("weston-debug"),
        {QStringLiteral("-o"), QStringLiteral("/dev/stdout"), QStringLiteral("scene-graph")});
    if (!debug.waitForFinished(10000) || debug.exitCode() != 0)
        qFatal("weston-debug could not read the scene graph: %s",
               debug.readAllStandardError().constData());
    // View 0 (role xdg_toplevel, PID 8567, surface ID 7, top-level window 'Quizzle' of ...):
    //         position: (435, 351) -> (983, 688)
    static const QRegularExpression view(
        QStringLiteral(R"(View \d+ \(role xdg_toplevel, PID (\d+), [^,]*, (.*)\):\n\s*)"
                       R"(position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))"));
    QList<View> views;
    const QString graph = QString::fromUtf8(debug.readAllStandardOutput());
    for (auto it = view.globalMatch(graph); it.hasNext();) {
        const auto match = it.next();
        const QPoint topLeft(match.captured(3).toInt(), match.captured(4).toInt());
        const QPoint end(match.captured(5).toInt(), match.captured(6).toInt());
        views.append({match.captured(1).toLongLong(), match.captured(2),
                      QRect(topLeft, end - QPoint(1, 1))});
    }
    return views;
}

// This program's views of the given size, topmost first.
QList<View> ownViews(const QList<View>& views, QSize size)
{
    QList<View> own;
    for (const View& view : views) {
        if (view.pid == QCoreApplication::applicationPid() && view.rect.size() == size)
            own.append(view);
    }
    return own;
}

QString describe(const QList<View>& views)
{
    QStringList lines;
    for (const View& view : views) {
        lines << QStringLiteral("PID %1 %2 at %3,%4 %5x%6")
                     .arg(view.pid)
                     .arg(view.description)
                     .arg(view.rect.x())
                     .arg(view.rect.y())
                     .arg(view.rect.width())
                     .arg(view.rect.height());
    }
    return lines.join(QLatin1Char('\n'));
}

// The compositor's own log of the requests of every client, from its construction on.
class ProtocolLog
{
public:
    ProtocolLog()
    {
        m_debug.start(QStringLiteral("weston-debug"),
                      {QStringLiteral("-o"), m_dir.filePath(QStringLiteral("proto.log")),
                       QStringLiteral("proto")});
        // Listening once the requests of another client show in it.
        QElapsedTimer clock;
        clock.start();
        while (text().isEmpty() && clock.elapsed() < 10000) {
            QProcess probe;
            probe.start(QStringLiteral("weston-debug"), {QStringLiteral("-l")});
            probe.waitForFinished();
        }
    }
    ~ProtocolLog()
    {
        m_debug.kill();
        m_debug.waitForFinished();
    }

    QString text() const
    {
        QFile file(m_dir.filePath(QStringLiteral("proto.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The top-level windows the client made, in order, as "client@id" ...
    QStringList toplevels() const
    {
        static const QRegularExpression made(QStringLiteral(
            R"(client (\S+) rq xdg_surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\))"));
        QStringList found;
        for (auto it = made.globalMatch(text()); it.hasNext();) {
            const auto match = it.next();
            found << match.captured(1) + u'@' + match.captured(2);
        }
        return found;
    }
    // ... and the parent the compositor was given for one of them.
    QString parentOf(const QString& toplevel) const
    {
        const QString client = toplevel.section(u'@', 0, 0);
        const QString id = toplevel.section(u'@', 1);
        const QRegularExpression parent(
            QStringLiteral(R"(client %1 rq xdg_toplevel@%2\.set_parent\(xdg_toplevel@(\d+)\))")
                .arg(QRegularExpression::escape(client), id));
        QString last;
        for (auto it = parent.globalMatch(text()); it.hasNext();)
            last = client + u'@' + it.next().captured(1);
        return last;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_debug;
};

// The compositor's picture of the screen, kept as <folder>/<name>.png when
// QUIZZLE_SCREENSHOTS names a folder.
void keepScreenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("QUIZZLE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTemporaryDir work;
    QProcess shooter;
    shooter.setWorkingDirectory(work.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) {
        qWarning("weston-screenshooter failed: %s", shooter.readAllStandardError().constData());
        return;
    }
    const QStringList shots = QDir(work.path()).entryList({QStringLiteral("*.png")});
    QDir().mkpath(folder);
    static const QRegularExpression notAName(QStringLiteral("[^A-Za-z0-9-]+"));
    const QString target = QDir(folder).filePath(
        QString(name).replace(notAName, QStringLiteral("-")) + QStringLiteral(".png"));
    QFile::remove(target);
    if (shots.isEmpty() || !QFile::rename(QDir(work.path()).filePath(shots.first()), target))
        qWarning("no screenshot for %s", qPrintable(name));
}

// Waits until the compositor shows count windows of that size of this program (a modal
// window of the frame has the main window's size); returns every view, topmost first.
QList<View> waitForViews(QSize size, qsizetype count)
{
    QList<View> views;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        views = toplevelViews();
        if (ownViews(views, size).size() >= count)
            break;
        QTest::qWait(50);
    }
    return views;
}

// The X server's pointer, which weston's X11 backend takes for its own.
void xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(5000) || tool.exitCode() != 0)
        qFatal("xdotool %s failed: %s", qPrintable(arguments.join(u' ')),
               tool.readAllStandardError().constData());
    QTest::qWait(30);
}

void pointerTo(QPoint at)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
             QString::number(at.y())});
}

QString xButton(Qt::MouseButton button)
{
    return QString::number(button == Qt::LeftButton ? 1 : 3);
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void mainWindowMaps();
    void modalOpensOverMain_data();
    void modalOpensOverMain();
    void dragFace_data();
    void dragFace();
};

void TestWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void TestWayland::mainWindowMaps()
{
    MainDriver driver;
    QVERIFY(driver.exposed);
    const QList<View> views = waitForViews(driver.window->frameGeometry().size(), 1);
    QVERIFY2(ownViews(views, driver.window->frameGeometry().size()).size() == 1,
             qPrintable(describe(views)));
    keepScreenshot(QStringLiteral("wayland-main"));
}

void TestWayland::modalOpensOverMain_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("windowName");
    // A window of the main window's own frame, and one with a title bar of its own.
    QTest::newRow("setup") << QStringLiteral("imgConfig") << QStringLiteral("frmConfig");
    QTest::newRow("about") << QStringLiteral("lblAbout") << QStringLiteral("frmAbout");
    QTest::newRow("password") << QStringLiteral("imgTeacher") << QStringLiteral("frmPword");
}

void TestWayland::modalOpensOverMain()
{
    QFETCH(QString, opener);
    QFETCH(QString, windowName);
    ProtocolLog protocol;
    QVERIFY(!protocol.text().isEmpty());
    MainDriver driver;
    QVERIFY(driver.exposed);
    const QSize mainSize = driver.window->frameGeometry().size();
    QVERIFY(!ownViews(waitForViews(mainSize, 1), mainSize).isEmpty());

    bool exposed = false;
    QWindow* transientParent = nullptr;
    QSize modalSize;
    QList<View> views;
    ModalScript script;
    script.then(windowName, [&](QDialog* dialog) {
        exposed = QTest::qWaitForWindowExposed(dialog);
        transientParent = dialog->windowHandle()->transientParent();
        modalSize = dialog->frameGeometry().size();
        views = waitForViews(modalSize, modalSize == mainSize ? 2 : 1);
        keepScreenshot(QStringLiteral("wayland-") + QString::fromLatin1(QTest::currentDataTag()));
        dialog->reject();
    });
    const QStringList problems = driver.through(opener, script);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(exposed);
    QCOMPARE(transientParent, driver.window->windowHandle());

    // The compositor was told the window's parent: the main window, the first top-level
    // window this program made. Where it puts such a child is the compositor's choice
    // (GNOME's and KDE's centre it on the parent; weston 10 places every window at random).
    const QStringList toplevels = protocol.toplevels();
    QVERIFY2(toplevels.size() >= 2, qPrintable(toplevels.join(u' ')));
    QCOMPARE(protocol.parentOf(toplevels.last()), toplevels.first());
    // And it shows the window above the main window.
    const QList<View> modal = ownViews(views, modalSize);
    const QList<View> main = ownViews(views, mainSize);
    QVERIFY2(!modal.isEmpty() && !main.isEmpty(), qPrintable(describe(views)));
    QVERIFY2(views.indexOf(modal.first()) < views.indexOf(main.last()),
             qPrintable(describe(views)));
}

void TestWayland::dragFace_data()
{
    QTest::addColumn<QString>("from"); // a control's name; empty: the face
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("moves");

    QTest::newRow("face") << QString() << Qt::LeftButton << QPoint(-120, -90) << true;
    QTest::newRow("within the drag distance")
        << QString() << Qt::LeftButton << QPoint(3, 2) << false;
    QTest::newRow("right button") << QString() << Qt::RightButton << QPoint(-120, -90) << false;
    QTest::newRow("from a picture button")
        << QStringLiteral("imgConfig") << Qt::LeftButton << QPoint(-120, -90) << false;
}

// A drag on the face moves the window through the compositor (the system move): weston's
// pointer follows the X server's, so this runs only with weston's X11 backend
// (WESTON_BACKEND=x11 in a private Xvfb).
void TestWayland::dragFace()
{
    if (qEnvironmentVariable("WESTON_BACKEND") != QLatin1String("x11"))
        QSKIP("no pointer to drive: weston runs headless");
    QFETCH(QString, from);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, offset);
    QFETCH(bool, moves);

    MainDriver driver;
    QVERIFY(driver.exposed);
    const QSize size = driver.window->frameGeometry().size();
    const QList<View> views = ownViews(waitForViews(size, 1), size);
    QVERIFY2(views.size() == 1, qPrintable(describe(views)));
    const QPoint before = views.first().rect.topLeft();
    QWidget* control = from.isEmpty() ? nullptr : driver.get(from);
    const QPoint local = control ? control->geometry().center() : MainDriver::facePoint();

    // Weston follows the X pointer once it has entered weston's window, from outside it.
    pointerTo(QPoint(1200, 1000));
    pointerTo(before + local + QPoint(1, 1));
    pointerTo(before + local);
    keepScreenshot(QStringLiteral("wayland-drag-") + QString::fromLatin1(QTest::currentDataTag()) +
                   QStringLiteral("-before"));
    ModalScript noWindow;
    noWindow.run([&] {
        xdotool({QStringLiteral("mousedown"), xButton(button)});
        for (int step = 1; step <= 4; ++step)
            pointerTo(before + local + offset * step / 4);
        xdotool({QStringLiteral("mouseup"), xButton(button)});
    });
    QVERIFY2(noWindow.seen.isEmpty(), qPrintable(noWindow.seen.join(u' ')));
    QTest::qWait(200);
    keepScreenshot(QStringLiteral("wayland-drag-") + QString::fromLatin1(QTest::currentDataTag()) +
                   QStringLiteral("-after"));

    const QList<View> after = ownViews(toplevelViews(), size);
    QVERIFY2(after.size() == 1, qPrintable(describe(after)));
    QCOMPARE(after.first().rect.topLeft(), moves ? before + offset : before);
}

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
