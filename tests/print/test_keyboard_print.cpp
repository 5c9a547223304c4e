// A teacher prints a practice sheet with the keyboard alone, from the main window to the
// printer: the password, the choice, the real confirmation box and the CUPS test queue.
#include "platform/qtmessageboxes.h"
#include "platform/qtprinter.h"
#include "support/modalscript.h"
#include "support/printcheck.h"
#include "support/testplatform.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>

using namespace quizzle;
using test::ModalScript;

namespace {

// The job title, by which the printed PDF is found; its number 101 is also what SheetNo must hold
// afterwards.
const QString kTitle = QStringLiteral("Quizzle Practice Sheet No. 101");

// Sends the key to the focused widget when that belongs to window, otherwise to window itself, so
// each key reaches the dialog being handled.
void press(QWidget* window, Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, key);
}

} // namespace

class TestKeyboardPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sheetPrintedByKeyboardAlone();
};

void TestKeyboardPrint::sheetPrintedByKeyboardAlone()
{
    QtPrintService printers;
    // Without a default printer the test skips rather than fails.
    if (!printers.hasDefaultPrinter())
        QSKIP("no default printer: run through ctest, whose cups fixture sets up the queue");
    test::TestPlatform tp;
    QtMessageBoxes messages;
    RunState shared;
    MainWindow window(shared,
                      Platform{*tp.settings, tp.random, tp.clock, printers, messages, tp.version});
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The PDFs already in the queue's folder under this title, so the wait below picks out only
    // the new one.
    const QStringList before = test::cupsPdfFiles(kTitle);

    ModalScript script;
    QString confirmation;
    // Each step handles the next modal dialog with the given object name, in order.
    script
        .then(QStringLiteral("frmPword"),
              [](QDialog* w) {
                  // Typed into whatever has focus when the password dialog opens.
                  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("bluekite"));
                  press(w, Qt::Key_Return);
              })
        .then(QStringLiteral("frmTeacher"),
              [](QDialog* w) {
                  press(w, Qt::Key_Right); // subtraction
                  press(w, Qt::Key_Tab);   // the print options: practice sheet only
                  press(w, Qt::Key_Tab);   // the printer
                  press(w, Qt::Key_Return);
                  press(w, Qt::Key_Escape);
              })
        // The confirmation, a message box (it has no object name): Enter says Yes.
        .then(QString(), [&confirmation](QDialog* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                confirmation = box->text();
            press(w, Qt::Key_Return);
        });
    // F7 on the main window opens the first dialog and sets the script going.
    script.run([&] { QTest::keyClick(&window, Qt::Key_F7); });
    QVERIFY2(script.problems.isEmpty(), qPrintable(script.problems.join(u'\n')));
    QVERIFY(script.finished());
    // The confirmation names the operation chosen with the arrow key.
    QVERIFY(confirmation.startsWith(QStringLiteral(" Subtraction selected -")));

    const QString path = test::waitForCupsPdf(kTitle, before);
    QVERIFY2(!path.isEmpty(), "the practice sheet never reached the queue's folder");
    const QString text = test::pdfText(path);
    QFile::remove(path);
    QVERIFY(text.contains(QStringLiteral("Subtraction Practice Sheet No. 101")));
    // Printing the sheet stores its number under SheetNo.
    QCOMPARE(tp.settings->read(QStringLiteral("SheetNo"), QString()), QStringLiteral("101"));
    // The main window stays open once the sheet is printed.
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TestKeyboardPrint)
#include "test_keyboard_print.moc"
