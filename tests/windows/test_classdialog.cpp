/*
 * Builds pupil records in a temporary folder through the Class helper, then opens ClassDialog over
 * them and checks its table, what a screen reader hears of it, its CSV export and printout, its
 * opening from the progress window, and its Tab order. Class hands its store to the TestPlatform,
 * so every dialog built from tp.platform() afterwards reads that record. smallRanges gives every
 * test the same ranges, so the counts in the table are fixed.
 */
#include "core/classrecord.h"
#include "core/runstate.h"
#include "platform/recordstore.h"
#include "support/maindriver.h"
#include "support/modalscript.h"
#include "windows/classdialog.h"
#include "windows/practicerecorder.h"
#include "windows/progressdialog.h"

#include <QAccessible>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace quizzle;
using namespace quizzle::test;

namespace {

// A record in tp's folder: with names, pupils listed in that order, each with attempts
// "sign left right verdict" (R right within a second, W wrong) made today.
struct Class
{
    // The TestPlatform keeps a pointer to this store, so a Class must outlive every window built
    // from that platform.
    explicit Class(TestPlatform& tp) : store(tp.recordFolder())
    {
        store.open();
        tp.record = &store;
        today = tp.clock.today();
    }
    qint64 add(const QString& name, const QStringList& attempts)
    {
        const qint64 id = store.addPupil(name, false);
        // Choosing the new pupil makes the attempts that practise adds next count as this pupil's;
        // rowPerPupil relies on this to keep Anna's and Ben's figures apart.
        store.choosePupil(id, 1);
        practise(attempts);
        return id;
    }
    void practise(const QStringList& attempts)
    {
        for (const QString& line : attempts) {
            // "* 3 4 R" splits into the sign, the two numbers and the verdict.
            const QStringList p = line.split(u' ');
            RecordedAttempt a;
            a.day = today;
            // Any sign other than + and * is recorded as division.
            a.operation = p.at(0) == u"+"   ? Operation::Addition
                          : p.at(0) == u"*" ? Operation::Multiplication
                                            : Operation::Division;
            a.left = p.at(1).toInt();
            a.right = p.at(2).toInt();
            // Any verdict other than R counts as wrong.
            a.verdict = p.at(3) == u"R" ? AttemptVerdict::Right : AttemptVerdict::Wrong;
            a.answer = QStringLiteral("1");
            // Every attempt takes 900 ms, within the one second that the struct's comment calls a
            // right answer in time.
            a.responseMs = 900;
            store.add(a);
        }
    }
    RecordStore store;
    QDate today;
};

// Addition 1 to 3 and multiplication 2 to 4 each span three numbers, which matches the 9 facts the
// table reports for each of them.
RunState smallRanges()
{
    RunState run;
    run.ranges[Operation::Addition] = {1, 3};
    run.ranges[Operation::Subtraction] = {1, 3};
    run.ranges[Operation::Multiplication] = {2, 4};
    run.ranges[Operation::Division] = {2, 12};
    return run;
}

QString spokenFocus(QTableWidget* table)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
    // With no accessible interface or no focused cell, this gives an empty text.
    QAccessibleInterface* cell = view ? view->focusChild() : nullptr;
    return cell ? cell->text(QAccessible::Name) : QString();
}

} // namespace

class TestClassDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowPerPupil();
    void withoutPupilsTheComputersUser();
    void exportsEveryPupilsFacts();
    void printsTheTable();
    void openedFromProgressBehindThePassword();
    void everyControlByTab();
};

void TestClassDialog::rowPerPupil()
{
    TestPlatform tp;
    Class c(tp);
    c.add(u"Anna"_qs, {u"* 3 4 R"_qs, u"* 3 4 R"_qs, u"+ 2 2 W"_qs});
    c.add(u"Ben"_qs, {u"/ 12 6 R"_qs});
    const RunState run = smallRanges();
    ClassDialog window(run, tp.platform(), nullptr);
    window.show();
    auto* table = control<QTableWidget>(&window, "tblClass");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 7);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), u"Pupil"_qs);
    QCOMPARE(table->horizontalHeaderItem(3)->text(), u"Multiplication"_qs);
    QCOMPARE(table->item(0, 0)->text(), u"Anna"_qs);
    // Anna's one addition attempt was wrong, so none of her addition facts count, while her two
    // right answers to 3 × 4 count one multiplication fact.
    QCOMPARE(table->item(0, 1)->text(), u"0 of 9"_qs);
    QCOMPARE(table->item(0, 3)->text(), u"1 of 9"_qs);
    QCOMPARE(table->item(0, 5)->text(), u"3"_qs);
    QCOMPARE(table->item(1, 0)->text(), u"Ben"_qs);
    QCOMPARE(table->item(1, 4)->text(), u"0 of 12"_qs);
    QCOMPARE(table->item(1, 5)->text(), u"1"_qs);
    QCOMPARE(table->item(1, 6)->text(), QLocale().toString(c.today, QLocale::ShortFormat));

    // A screen reader hears the pupil and the column with each figure.
    table->setFocus();
    // Starting at column 2, Right moves the focus to column 3, Multiplication.
    table->setCurrentCell(0, 2);
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(spokenFocus(table), u"Anna, Multiplication: 1 of 9 facts fluent"_qs);
    // Down keeps the column and moves to Ben's row.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(spokenFocus(table), u"Ben, Multiplication: 0 of 9 facts fluent"_qs);
}

void TestClassDialog::withoutPupilsTheComputersUser()
{
    TestPlatform tp;
    Class c(tp);
    // With no pupil added, the attempts belong to nobody, and the table shows them in one row
    // under the computer's user.
    c.practise({u"+ 2 3 W"_qs, u"+ 2 3 R"_qs});
    const RunState run = smallRanges();
    ClassDialog window(run, tp.platform(), nullptr);
    auto* table = control<QTableWidget>(&window, "tblClass");
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), u"This computer's user"_qs);
    QCOMPARE(table->item(0, 5)->text(), u"2"_qs);

    // Without a record there is nobody to show, and nothing to print.
    TestPlatform none;
    ClassDialog empty(run, none.platform(), nullptr);
    QCOMPARE(control<QTableWidget>(&empty, "tblClass")->rowCount(), 0);
    QVERIFY(!control<QPushButton>(&empty, "cmdPrint")->isEnabled());
    QVERIFY(!control<QPushButton>(&empty, "cmdExport")->isEnabled());
}

void TestClassDialog::exportsEveryPupilsFacts()
{
    TestPlatform tp;
    Class c(tp);
    const qint64 anna = c.add(u"Anna"_qs, {u"* 3 4 R"_qs, u"+ 2 2 W"_qs});
    const qint64 ben = c.add(u"Ben, Jr"_qs, {u"/ 12 6 R"_qs});
    const QString path = tp.m_dir.filePath(QStringLiteral("class.csv"));
    // The file prompt returns this path, so the export writes there without asking.
    tp.messages.fileNameAnswer = path;
    const RunState run = smallRanges();
    ClassDialog window(run, tp.platform(), nullptr);
    control<QPushButton>(&window, "cmdExport")->click();
    QVERIFY(tp.messages.shown.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = parseCsv(file.readAll());
    // The header and three seen facts: 3 × 4 and 2 + 2 for Anna, 12 / 6 for Ben. "Ben, Jr" holds a
    // comma, so its field must come back whole.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0), csvHeader(true));
    QList<QStringList> expected;
    // Rows are expected pupil by pupil in the order they were added, each pupil's facts operation
    // by operation in kOperations order.
    for (const auto& [name, id] : {std::pair{u"Anna"_qs, anna}, std::pair{u"Ben, Jr"_qs, ben}}) {
        const FactRecord record = c.store.read(id);
        for (const Operation op : kOperations) {
            for (const FactSummary& s : record.seenFacts(op))
                expected << csvFields(s, name);
        }
    }
    QCOMPARE(rows.mid(1), expected);
}

void TestClassDialog::printsTheTable()
{
    TestPlatform tp;
    Class c(tp);
    c.add(u"Anna"_qs, {u"* 3 4 R"_qs, u"* 3 4 R"_qs});
    c.add(u"Ben"_qs, {u"+ 1 1 R"_qs});
    const RunState run = smallRanges();
    ClassDialog window(run, tp.platform(), nullptr);
    control<QPushButton>(&window, "cmdPrint")->click();
    QCOMPARE(tp.printers.documents.size(), size_t(1));
    const RecordedDocument& doc = tp.printers.documents.front();
    QCOMPARE(doc.title, u"Quizzle Class Progress"_qs);
    QVERIFY(doc.ended);
    QString printed;
    for (const PrintStep& step : doc.steps)
        printed += step.text;
    // The printed text, joined across all steps, must equal classText for the dialog's own rows
    // and today's date.
    QCOMPARE(printed, classText(window.rows(), tp.clock.today()));
    QVERIFY(printed.contains(u"Anna "_qs));
    QVERIFY(printed.contains(u"Ben "_qs));
}

void TestClassDialog::openedFromProgressBehindThePassword()
{
    TestPlatform tp;
    Class c(tp);
    c.practise({u"* 3 4 R"_qs});
    MainDriver d(tp);
    // The recorder opens the record after the window starts, so the test waits for it.
    QTRY_VERIFY(d.window->recorder().isOpen());

    ModalScript refused;
    refused.then(QStringLiteral("frmProgress"), [](QDialog* w) {
        auto* button = control<QPushButton>(w, "cmdClass");
        QVERIFY(button->isEnabled());
        button->click();
        w->accept();
    });
    // Refusing the password keeps the class window shut, so seen ends with frmPword.
    refused.then(QStringLiteral("frmPword"), [](QDialog* w) { w->reject(); });
    QVERIFY(d.throughKeys({Qt::Key_F8}, refused).isEmpty());
    QCOMPARE(refused.seen, (QStringList{u"frmProgress"_qs, u"frmPword"_qs}));

    // With NoPass set, no password window comes between the progress window and the class window.
    tp.settings->write(QStringLiteral("NoPass"), QStringLiteral("1"));
    ModalScript open;
    int rows = 0;
    open.then(QStringLiteral("frmProgress"), [](QDialog* w) {
        control<QPushButton>(w, "cmdClass")->click();
        w->accept();
    });
    open.then(QStringLiteral("frmClass"), [&rows](QDialog* w) {
        rows = control<QTableWidget>(w, "tblClass")->rowCount();
        w->accept();
    });
    QVERIFY(d.throughKeys({Qt::Key_F8}, open).isEmpty());
    QCOMPARE(open.seen, (QStringList{u"frmProgress"_qs, u"frmClass"_qs}));
    // The single attempt recorded with no pupil makes one row.
    QCOMPARE(rows, 1);
}

void TestClassDialog::everyControlByTab()
{
    TestPlatform tp;
    Class c(tp);
    c.add(u"Anna"_qs, {u"* 3 4 R"_qs});
    const RunState run = smallRanges();
    ClassDialog window(run, tp.platform(), nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList reached;
    // Eight presses go round the four expected controls at least twice; names already reached are
    // skipped.
    for (int i = 0; i < 8; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (!reached.contains(focus->objectName()))
            reached << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Sorting checks which controls Tab reaches, not the order it reaches them in.
    reached.sort();
    QCOMPARE(reached,
             (QStringList{u"cmdClose"_qs, u"cmdExport"_qs, u"cmdPrint"_qs, u"tblClass"_qs}));
    QVERIFY(!control(&window, "tblClass")->accessibleName().isEmpty());
}

QTEST_MAIN(TestClassDialog)
#include "test_classdialog.moc"
