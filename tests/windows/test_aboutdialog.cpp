/*
 * Checks the About dialog built from a Version: its "Version" label text, its fixed frame and
 * window flags, and that its Close button shuts it by mouse and by Alt+C. Version text is checked
 * both from aboutVersionText and on the dialog's lblVersion label, which must agree.
 */
#include "platform/fonts.h"
#include "windows/aboutdialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace quizzle;

class TestAboutDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls initTestCase once before any test function, so the substitutes are in place
    // before any dialog is built.
    void initTestCase() { installFontSubstitutes(); }
    void versionText_data();
    void versionText();
    void dialogFrame();
    void closeButtonAndAccessKey();
};

void TestAboutDialog::versionText_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("text");
    // Each part is printed as is, with a blank on both sides of every dot: 2, 0, 20 gives "Version
    // 2 . 0 . 20".
    QTest::newRow("2.0.20") << 2 << 0 << 20 << "Version 2 . 0 . 20";
    // A zero revision is still printed rather than dropped.
    QTest::newRow("revision 0 still shown") << 2 << 1 << 0 << "Version 2 . 1 . 0";
}

void TestAboutDialog::versionText()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, text);
    const Version version{major, minor, revision};
    QCOMPARE(aboutVersionText(version), text);
    // Each opening loads afresh and shows the same text.
    for (int opening = 0; opening < 2; ++opening) {
        // The dialog lives on the stack, so each pass builds it anew and the check covers a second
        // construction.
        AboutDialog about(version, nullptr);
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), text);
    }
}

void TestAboutDialog::dialogFrame()
{
    AboutDialog about(Version{2, 0, 20}, nullptr);
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About Quizzle\u00AE"));
    QCOMPARE(about.size(), QSize(416, 121));
    // Equal minimum and maximum sizes mean the frame cannot be resized.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::Tool) || (flags & Qt::Dialog));
    // The child's object name labels the failure, so it names the control that sticks out.
    for (QWidget* child : about.findChildren<QWidget*>())
        QVERIFY2(about.rect().contains(child->geometry()), qPrintable(child->objectName()));
}

void TestAboutDialog::closeButtonAndAccessKey()
{
    AboutDialog about(Version{2, 0, 20}, nullptr);
    auto* close = about.findChild<QPushButton*>(QStringLiteral("cmdClose"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("&Close"));

    about.show();
    // The dialog must be active before the click and the key reach it.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!about.isVisible());

    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // Alt+C matches the "&" before C in the button's text.
    QTest::keyClick(&about, Qt::Key_C, Qt::AltModifier);
    // The access key presses the button as an animated click, a moment later.
    QTRY_VERIFY(!about.isVisible());
}

QTEST_MAIN(TestAboutDialog)
#include "test_aboutdialog.moc"
