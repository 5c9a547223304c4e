// Practice that adapts to the pupil, through the real main window and progress window over
// a record in a temporary folder.
#include "core/factrecord.h"
#include "platform/recordstore.h"
#include "support/maindriver.h"
#include "support/modalscript.h"
#include "support/recorddrill.h"
#include "windows/practicerecorder.h"

#include <QAccessible>
#include <QCheckBox>
#include <QListWidget>
#include <QTest>

using namespace quizzle;
using namespace quizzle::test;
using namespace Qt::StringLiterals;

namespace {

// "Who is practising?": chooses the entry of that number.
ModalScript::Action choose(int number)
{
    return [number](QDialog* w) {
        auto* list = control<QListWidget>(w, "lstPupils");
        QTest::keyClick(list, char('0' + number));
        QTest::keyClick(list, Qt::Key_Return);
    };
}

// The drill over a record, with what it shows and the adapting switch.
struct Drill : RecordDrill
{
    using RecordDrill::RecordDrill;
    Fact shown() const
    {
        const DrillSession& s = driver->window->session();
        return factOf(*s.operation(), s.left(), s.right());
    }
    // Clicks the switch in the progress window; what it shows before and after.
    QPair<bool, bool> clickSwitch(bool passwordGiven)
    {
        QPair<bool, bool> states;
        ModalScript script;
        script.then(QStringLiteral("frmProgress"), [&](QDialog* w) {
            auto* box = control<QCheckBox>(w, "chkAdapts");
            QVERIFY(box->isEnabled());
            // Its text is what a screen reader says of it.
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box);
            QVERIFY(spoken);
            QCOMPARE(spoken->text(QAccessible::Name), u"Practice adapts to the pupil"_qs);
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
            states.first = box->isChecked();
            box->click();
            states.second = box->isChecked();
            w->accept();
        });
        if (!passwordGiven)
            script.then(QStringLiteral("frmPword"), [](QDialog* w) { w->reject(); });
        const QStringList problems = driver->throughKeys({Qt::Key_F8}, script);
        if (!problems.isEmpty())
            qWarning() << problems;
        return states;
    }
};

} // namespace

class TestAdaptiveDrill : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void switchBehindThePassword();
    void offDrawsAsWithoutARecord();
    void missedFactComesBack();
    void missedFactComesBackWhenThePupilIsChosenAgain();
};

void TestAdaptiveDrill::switchBehindThePassword()
{
    TestPlatform tp;
    Drill drill(tp);
    QCOMPARE(drill.clickSwitch(false), qMakePair(false, false)); // the password was not given
    QVERIFY(!drill.store.adapts());
    QVERIFY(!drill.driver->window->recorder().adapts());

    tp.settings->write(QStringLiteral("NoPass"), QStringLiteral("1"));
    QCOMPARE(drill.clickSwitch(true), qMakePair(false, true));
    QVERIFY(drill.store.adapts());
    QVERIFY(drill.driver->window->recorder().adapts());
    QCOMPARE(drill.clickSwitch(true), qMakePair(true, false));
    QVERIFY(!drill.store.adapts());
}

void TestAdaptiveDrill::offDrawsAsWithoutARecord()
{
    // The switch off (as it starts): the same problems as a window that keeps no record.
    TestPlatform recorded, plain;
    Drill drill(recorded);
    MainDriver without(plain);
    for (MainDriver* d : {drill.driver.get(), &without})
        d->type(u"*"_qs);
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(drill.driver->window->session().left(), without.window->session().left());
        QCOMPARE(drill.driver->window->session().right(), without.window->session().right());
        for (MainDriver* d : {drill.driver.get(), &without}) {
            if (i % 4 == 1)
                d->answerWrong();
            d->answerRight();
        }
    }
    QCOMPARE(drill.store.attemptCount(), 15);
}

void TestAdaptiveDrill::missedFactComesBack()
{
    TestPlatform tp;
    tp.settings->write(QStringLiteral("NoPass"), QStringLiteral("1"));
    Fact missed;
    {
        Drill drill(tp);
        QCOMPARE(drill.clickSwitch(true), qMakePair(false, true));
        drill.driver->type(u"*"_qs);
        missed = drill.shown();
        drill.driver->answerWrong();
        drill.driver->answerRight();
        QList<Fact> next;
        for (int i = 0; i < 5; ++i) {
            next.append(drill.shown());
            drill.driver->answerRight();
        }
        QVERIFY2(next.first() != missed, "the missed fact came back as the very next one");
        QVERIFY2(next.contains(missed), "the missed fact did not come back within 5 problems");
    }
    // The pupil's next session: Quizzle started again on the same record.
    Drill again(tp);
    QVERIFY(again.driver->window->recorder().adapts());
    again.driver->type(u"*"_qs);
    QCOMPARE(again.shown(), missed);
}

void TestAdaptiveDrill::missedFactComesBackWhenThePupilIsChosenAgain()
{
    TestPlatform tp;
    {
        // Ann practises with the switch on, Ben without; Ann chosen last.
        RecordStore store(tp.recordFolder());
        store.open();
        const qint64 ben = store.addPupil(u"Ben"_qs, false);
        const qint64 ann = store.addPupil(u"Ann"_qs, false);
        QVERIFY(store.choosePupil(ben, 1000));
        QVERIFY(store.choosePupil(ann, 2000));
        QVERIFY(store.setAdapts(true));
    }
    ModalScript start;
    start.then(u"frmWho"_qs, choose(1));
    Drill drill(tp, &start);
    MainDriver& d = *drill.driver;
    QCOMPARE(d.shared.pupil.name, u"Ann"_qs);
    QVERIFY(d.window->recorder().adapts());
    d.type(u"*"_qs);
    const Fact missed = drill.shown();
    d.answerWrong();
    d.answerRight();
    for (int i = 0; i < 3; ++i)
        d.answerRight();

    // Ben's run does not adapt; Ann's next one begins with what she missed.
    ModalScript toBen;
    toBen.then(u"frmWho"_qs, choose(2));
    QVERIFY(d.throughKeys({Qt::Key_F9}, toBen).isEmpty());
    QCOMPARE(d.shared.pupil.name, u"Ben"_qs);
    QVERIFY(!d.window->recorder().adapts());
    QVERIFY(d.shared.pupilSession.isEmpty());
    ModalScript toAnn;
    toAnn.then(u"frmWho"_qs, choose(2));
    QVERIFY(d.throughKeys({Qt::Key_F9}, toAnn).isEmpty());
    QCOMPARE(d.shared.pupil.name, u"Ann"_qs);
    QVERIFY(d.window->recorder().adapts());
    d.type(u"*"_qs);
    QCOMPARE(drill.shown(), missed);
}

QTEST_MAIN(TestAdaptiveDrill)
#include "test_adaptivedrill.moc"
