// The program's message boxes, as a screen reader and the keyboard meet them. A screen
// reader speaks a box that opens as an alert with its title, then the text of the labels
// in it that label no other control (Orca does so with Qt's bridge); Enter answers with
// the default button and Esc with No.
#include "platform/qtmessageboxes.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace quizzle;
using Answer = MessageBoxes::Answer;
using Buttons = MessageBoxes::Buttons;
using Icon = MessageBoxes::Icon;

namespace {

struct Reading
{
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList texts; // what the box's unrelated static texts say
};

// What the box says to a screen reader.
Reading read(QWidget* box)
{
    Reading reading;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    reading.role = iface->role();
    reading.name = iface->text(QAccessible::Name);
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child->role() == QAccessible::StaticText && !child->state().invisible &&
            child->relations(QAccessible::Labelled).isEmpty() &&
            !child->text(QAccessible::Name).isEmpty())
            reading.texts << child->text(QAccessible::Name);
    }
    return reading;
}

// Shows a box and, once it is up, reads it and presses key in it.
Answer answer(Icon icon, Buttons buttons, const QString& title, Qt::Key key, Reading& reading)
{
    QTimer::singleShot(0, [&reading, key] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        reading = read(box);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == box ? focus : box, key);
    });
    QtMessageBoxes boxes;
    return boxes.show(nullptr, QStringLiteral("Continue with Print job?"), icon, buttons, title);
}

} // namespace

class TestQtMessageBoxes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readAndAnsweredByKeyboard_data();
    void readAndAnsweredByKeyboard();
};

void TestQtMessageBoxes::readAndAnsweredByKeyboard_data()
{
    QTest::addColumn<Icon>("icon");
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("key");
    QTest::addColumn<Answer>("expected");
    QTest::addColumn<QString>("name");
    QTest::newRow("OK box, Enter") << Icon::Information << Buttons::Ok << QString()
                                   << int(Qt::Key_Return) << Answer::Ok << "Quizzle";
    QTest::newRow("Yes/No, Enter says Yes") << Icon::Question << Buttons::YesNo << "Print Report"
                                            << int(Qt::Key_Return) << Answer::Yes << "Print Report";
    QTest::newRow("Yes/No, Esc says No") << Icon::Information << Buttons::YesNo << QString()
                                         << int(Qt::Key_Escape) << Answer::No << "Quizzle";
}

void TestQtMessageBoxes::readAndAnsweredByKeyboard()
{
    QFETCH(Icon, icon);
    QFETCH(Buttons, buttons);
    QFETCH(QString, title);
    QFETCH(int, key);
    QFETCH(Answer, expected);
    QFETCH(QString, name);
    Reading reading;
    QCOMPARE(answer(icon, buttons, title, Qt::Key(key), reading), expected);
    QCOMPARE(reading.role, QAccessible::AlertMessage);
    QCOMPARE(reading.name, name);
    QCOMPARE(reading.texts, QStringList{QStringLiteral("Continue with Print job?")});
}

QTEST_MAIN(TestQtMessageBoxes)
#include "test_qtmessageboxes.moc"
