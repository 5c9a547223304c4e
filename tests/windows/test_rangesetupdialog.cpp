/*
 * Qt Test cases for RangeSetupDialog, the window that edits a low and high number for each of the
 * four operations plus the praise setting, and saves them to a SettingsStore. Fixture writes
 * chosen settings to a store, loads a RunState from it through loadSettings, opens the dialog over
 * that state and types into its boxes as a user would. globals flattens a RunState into nine ints
 * in kKeys order, and loaded rebuilds what the next start would read, so after a save the tests
 * can compare the window's state with the store. The tests cover layout and accessibility, key,
 * paste and drop filtering, refused saves with their message, reversed ranges being swapped,
 * closing without saving, and writes that fail part way.
 */
#include "windows/rangesetupdialog.h"

#include "core/rangecheck.h"
#include "core/runstate.h"
#include "core/storedsettings.h"
#include "platform/qsettingsstore.h"
#include "support/failingstore.h"
#include "support/testplatform.h"
#include "windows/widgets.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMimeData>
#include <QTest>

#include "support/rangetexts.h"

#include <array>
#include <memory>

using namespace quizzle;
using test::rangesWith;
using test::usableRanges;
using Shown = test::ScriptedMessageBoxes::Shown;

// Registering RangeProblem lets it be used as a QTest data column.
Q_DECLARE_METATYPE(quizzle::RangeProblem)

namespace {

// Order matches kKeys' first eight and globals: addition, subtraction, multiplication, division,
// low before high in each.
const QStringList kBoxNames{QStringLiteral("txtLP"), QStringLiteral("txtHP"),
                            QStringLiteral("txtLM"), QStringLiteral("txtHM"),
                            QStringLiteral("txtLT"), QStringLiteral("txtHT"),
                            QStringLiteral("txtLD"), QStringLiteral("txtHD")};
// Index 8, Praise, has no box; the check box stands for it.
const QStringList kKeys{
    QStringLiteral("Add-Low"),    QStringLiteral("Add-High"),  QStringLiteral("Minus-Low"),
    QStringLiteral("Minus-High"), QStringLiteral("Multi-Low"), QStringLiteral("Multi-High"),
    QStringLiteral("Div-Low"),    QStringLiteral("Div-High"),  QStringLiteral("Praise")};
// Returned by storedTexts for a key never written, so an absent key can be told apart from any
// stored text.
const QString kMissing = QStringLiteral("<missing>");
// The program's default box texts followed by "1" for praise on, in kKeys order.
const QStringList kDefaultTexts = test::programDefaults() + QStringList{QStringLiteral("1")};

// Settings by key, or box texts by box name.
using TextMap = QMap<QString, QString>;

using Globals = std::array<int, 9>;
// Values come out in kKeys order, so index i of the result lines up with kKeys[i].
Globals globals(const RunState& m)
{
    return {m.ranges[Operation::Addition].low,
            m.ranges[Operation::Addition].high,
            m.ranges[Operation::Subtraction].low,
            m.ranges[Operation::Subtraction].high,
            m.ranges[Operation::Multiplication].low,
            m.ranges[Operation::Multiplication].high,
            m.ranges[Operation::Division].low,
            m.ranges[Operation::Division].high,
            m.usePraise};
}

// What the program would load from the store now.
Globals loaded(const SettingsStore& store)
{
    // A fresh RunState means only the store's contents, plus the loader's defaults, decide the
    // result.
    RunState m;
    loadSettings(m, store);
    return globals(m);
}

// One text per key in kKeys order, with kMissing for each key the store lacks.
QStringList storedTexts(const SettingsStore& store)
{
    QStringList texts;
    for (const QString& key : kKeys)
        texts << store.read(key, kMissing);
    return texts;
}

// One setup window over a test platform, with the globals loaded from its store.
struct Fixture
{
    // stored: settings written to the store before the program loads them.
    explicit Fixture(SettingsStore* store = nullptr, const TextMap& stored = {})
    {
        // With no store given, the platform's own settings store is used.
        SettingsStore& s = store ? *store : *tp.settings;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            s.write(it.key(), it.value());
        // Settings are loaded before the dialog is built because the dialog fills its boxes from
        // shared when it is constructed.
        loadSettings(shared, s);
        window = std::make_unique<RangeSetupDialog>(shared, tp.platform(store), nullptr);
        // The window is shown so visibility, focus and result checks act on a live window.
        window->show();
    }

    QLineEdit* box(const QString& name) const { return window->findChild<QLineEdit*>(name); }
    QCheckBox* praise() const { return window->findChild<QCheckBox*>(QStringLiteral("chkPraise")); }
    template <typename T = QWidget> T* control(const QString& name) const
    {
        return window->findChild<T*>(name);
    }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const QString& name : kBoxNames)
            texts << box(name)->text();
        return texts;
    }
    // Types into a box as a user would: everything selected, then the keys.
    void type(const QString& name, const QString& text) const
    {
        QLineEdit* b = box(name);
        b->setFocus();
        b->selectAll();
        // An empty text sends Backspace to clear the selected text, because the loop below types
        // nothing.
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Backspace);
        for (const QChar c : text) {
            // ASCII goes through keyClick as a character; anything else is sent with the character
            // as both key code and text.
            if (c.unicode() < 0x80)
                QTest::keyClick(b, char(c.unicode()));
            else // keyboards with other digits report the character as the key
                QTest::sendKeyEvent(QTest::Click, b, Qt::Key(c.unicode()), QString(c), {});
        }
    }
    // texts needs at least as many entries as there are boxes.
    void typeAll(const QStringList& texts) const
    {
        for (int i = 0; i < kBoxNames.size(); ++i)
            type(kBoxNames[i], texts[i]);
    }
    void clickSave() const
    {
        auto* save = control<PictureButton>(QStringLiteral("imgSave2"));
        save->show(); // as the pointer over the resting picture leaves it
        QTest::mouseClick(save, Qt::LeftButton);
    }
    // Hidden alone could also be a reject; the result check tells the two apart.
    bool accepted() const { return !window->isVisible() && window->result() == QDialog::Accepted; }

    // tp is declared first and window last, so the window is destroyed before the RunState it was
    // built over and the platform it uses.
    test::TestPlatform tp;
    RunState shared;
    std::unique_ptr<RangeSetupDialog> window;
};

} // namespace

class TestRangeSetupDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showsTheDesign();
    void loadsFromTheGlobals();
    void refusedSave_data();
    void refusedSave();
    void reversedRangeIsSwappedAndStored();
    void savesAgainstWhatWasLoaded_data();
    void savesAgainstWhatWasLoaded();
    void saveStoresEveryBoxUnchanged_data();
    void saveStoresEveryBoxUnchanged();
    void enterMovesDownTheTabOrder();
    void onlyDigitsAreTyped_data();
    void onlyDigitsAreTyped();
    void editingKeysStillWork();
    void pasteAndDropLetOnlyDigitsIn();
    void closeDiscardsTheEdits_data();
    void closeDiscardsTheEdits();
    void saveButtonSwapsUnderThePointer();
    void unwritableStoreIsReported();
    void storeFailingPartWayIsRolledBack_data();
    void storeFailingPartWayIsRolledBack();
};

// The labels, fixed size, group grid, accessible names and both save pictures match the window's
// layout.
void TestRangeSetupDialog::showsTheDesign()
{
    Fixture f;
    QCOMPARE(f.control<QLabel>(QStringLiteral("Label3"))->text(),
             QStringLiteral("-- Configuration options --"));
    QVERIFY(f.control<QLabel>(QStringLiteral("Label3"))->font().bold());
    QCOMPARE(f.control<QLabel>(QStringLiteral("lblConfig"))->text(),
             QStringLiteral("Set up the range of Numbers to be used for each operation (1-999)"));
    QCOMPARE(f.control<QLabel>(QStringLiteral("Label2"))->text(),
             QStringLiteral("Click the Save button (disk icon ->) to save your changes, otherwise "
                            "click the X button on the upper-right corner to cancel."));
    QCOMPARE(f.praise()->text(), QStringLiteral("Use praise after each correct answer"));
    QCOMPARE(f.window->size(), QSize(548, 337));

    // Groups in a two-by-two grid, bold headings, each holding its picture and boxes.
    const QStringList titles{QStringLiteral("Addition range"), QStringLiteral("Subtraction range"),
                             QStringLiteral("Multiplication range"),
                             QStringLiteral("Division range")};
    const QStringList signs{QStringLiteral("plus"), QStringLiteral("minus"),
                            QStringLiteral("times"), QStringLiteral("divided by")};
    QList<QGroupBox*> groups;
    // Each picture img_N sits in its operation's group, and boxes 2N and 2N+1 belong to the same
    // group.
    for (int oper = 0; oper < 4; ++oper) {
        auto* img = f.control<Picture>(QStringLiteral("img_%1").arg(oper));
        QVERIFY(img);
        auto* group = qobject_cast<QGroupBox*>(img->parentWidget());
        QVERIFY(group);
        QCOMPARE(group->title(), titles[oper]);
        QVERIFY(group->font().bold());
        QCOMPARE(f.box(kBoxNames[2 * oper])->parentWidget(), group);
        QCOMPARE(f.box(kBoxNames[2 * oper + 1])->parentWidget(), group);
        QVERIFY(!f.box(kBoxNames[2 * oper])->font().bold());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(img);
        QCOMPARE(a->role(), QAccessible::Graphic);
        QCOMPARE(a->text(QAccessible::Name), signs[oper]);
        groups << group;
    }
    // Groups 0 and 1 share a row and groups 0 and 2 a column; group 3 takes group 1's column and
    // group 2's row.
    QCOMPARE(groups[0]->y(), groups[1]->y());
    QVERIFY(groups[0]->x() < groups[1]->x());
    QCOMPARE(groups[0]->x(), groups[2]->x());
    QVERIFY(groups[0]->y() < groups[2]->y());
    QCOMPARE(groups[3]->pos(), QPoint(groups[1]->x(), groups[2]->y()));

    const QStringList boxNames{QStringLiteral("Addition lowest number"),
                               QStringLiteral("Addition highest number"),
                               QStringLiteral("Subtraction lowest number"),
                               QStringLiteral("Subtraction highest number"),
                               QStringLiteral("Multiplication lowest number"),
                               QStringLiteral("Multiplication highest number"),
                               QStringLiteral("Division lowest number"),
                               QStringLiteral("Division highest number")};
    for (int i = 0; i < kBoxNames.size(); ++i) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.box(kBoxNames[i]));
        QCOMPARE(a->role(), QAccessible::EditableText);
        QCOMPARE(a->text(QAccessible::Name), boxNames[i]);
        // Three characters cover the 1 to 999 range named in lblConfig.
        QCOMPARE(f.box(kBoxNames[i])->maxLength(), 3);
    }

    auto* save = f.control<PictureButton>(QStringLiteral("imgSave"));
    auto* save2 = f.control<PictureButton>(QStringLiteral("imgSave2"));
    QVERIFY(save->isVisible());
    QVERIFY(!save2->isVisible());
    // Both save pictures share one geometry, so swapping them does not move the button.
    QCOMPARE(save->geometry(), save2->geometry());
    for (PictureButton* button : {save, save2}) {
        QCOMPARE(button->toolTip(), QStringLiteral("Save and close"));
        // Tab reaches it; a click leaves the focus where it was.
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Save"));
    }
    auto* exit = f.control<TextButton>(QStringLiteral("lblExit"));
    QCOMPARE(exit->text(), QStringLiteral("X"));
    QCOMPARE(exit->toolTip(), QStringLiteral(" Close "));
}

// The dialog built after shared was changed shows the new values, while f.window, built before the
// change, still shows the store's defaults: boxes are filled once, at construction.
void TestRangeSetupDialog::loadsFromTheGlobals()
{
    Fixture f;
    f.shared.ranges[Operation::Addition].low = 7;
    f.shared.ranges[Operation::Addition].high = 70;
    f.shared.ranges[Operation::Subtraction].low = 1;
    f.shared.ranges[Operation::Subtraction].high = 999;
    f.shared.ranges[Operation::Multiplication].low = 4;
    f.shared.ranges[Operation::Multiplication].high = 20;
    f.shared.ranges[Operation::Division].low = 3;
    f.shared.ranges[Operation::Division].high = 45;
    // usePraise 0 leaves the box unticked.
    f.shared.usePraise = 0;
    RangeSetupDialog window(f.shared, f.tp.platform(), nullptr);
    QStringList texts;
    for (const QString& name : kBoxNames)
        texts << window.findChild<QLineEdit*>(name)->text();
    QCOMPARE(texts, QStringList({QStringLiteral("7"), QStringLiteral("70"), QStringLiteral("1"),
                                 QStringLiteral("999"), QStringLiteral("4"), QStringLiteral("20"),
                                 QStringLiteral("3"), QStringLiteral("45")}));
    QVERIFY(!window.findChild<QCheckBox*>(QStringLiteral("chkPraise"))->isChecked());
    // The defaults of the empty store, praise on.
    QCOMPARE(f.boxTexts(),
             QStringList({QStringLiteral("5"), QStringLiteral("25"), QStringLiteral("2"),
                          QStringLiteral("30"), QStringLiteral("3"), QStringLiteral("12"),
                          QStringLiteral("2"), QStringLiteral("32")}));
    QVERIFY(f.praise()->isChecked());
}

// Each row gives the box texts typed, the problem expected, the title and icon of the message, and
// the box texts while the message shows and afterwards.
void TestRangeSetupDialog::refusedSave_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<RangeProblem>("problem");
    QTest::addColumn<QString>("title");
    QTest::addColumn<MessageBoxes::Icon>("icon");
    QTest::addColumn<QStringList>("after");

    const auto info = MessageBoxes::Icon::Information;
    // Ranges are checked in operation order and each reversed one is swapped when it is reached:
    // here addition fails first, so subtraction's 40 and 10 stay unswapped.
    QTest::newRow("addition 20 to 20, nothing swapped")
        << rangesWith({{0, "20"}, {1, "20"}, {2, "40"}, {3, "10"}}) << RangeProblem::SameNumbers
        << QStringLiteral("Quizzle - NO RANGE??") << MessageBoxes::Icon::Question
        << rangesWith({{0, "20"}, {1, "20"}, {2, "40"}, {3, "10"}});
    // Two empty boxes count as the same number.
    QTest::newRow("empty boxes") << rangesWith({{6, ""}, {7, ""}}) << RangeProblem::SameNumbers
                                 << QStringLiteral("Quizzle - NO RANGE??")
                                 << MessageBoxes::Icon::Question << rangesWith({{6, ""}, {7, ""}});
    // Subtraction's 40 and 10 are swapped before multiplication 5 to 14 is refused.
    QTest::newRow("multiplication 5 to 14, with a swap shown")
        << rangesWith({{2, "40"}, {3, "10"}, {4, "5"}, {5, "14"}}) << RangeProblem::TooSmall
        << QStringLiteral("Range TOO Small") << info
        << rangesWith({{2, "10"}, {3, "40"}, {4, "5"}, {5, "14"}});
    QTest::newRow("division 0 to 50")
        << rangesWith({{6, "0"}, {7, "50"}}) << RangeProblem::DivisionZero << QString() << info
        << rangesWith({{6, "0"}, {7, "50"}});
    QTest::newRow("addition 0 to 30")
        << rangesWith({{0, "0"}, {1, "30"}}) << RangeProblem::ZeroElsewhere << QString() << info
        << rangesWith({{0, "0"}, {1, "30"}});
    QTest::newRow("multiplication 999 to 100, with a swap shown")
        << rangesWith({{4, "999"}, {5, "100"}}) << RangeProblem::ProductsTooLong << QString()
        << info << rangesWith({{4, "100"}, {5, "999"}});
    // 5 to 100 is refused like 999 to 100, so the refusal does not hinge on the swap.
    QTest::newRow("multiplication 5 to 100")
        << rangesWith({{4, "5"}, {5, "100"}}) << RangeProblem::ProductsTooLong << QString() << info
        << rangesWith({{4, "5"}, {5, "100"}});
    QTest::newRow("division 20 to 30")
        << rangesWith({{6, "20"}, {7, "30"}}) << RangeProblem::DivisionEmpty << QString() << info
        << rangesWith({{6, "20"}, {7, "30"}});
}

void TestRangeSetupDialog::refusedSave()
{
    QFETCH(QStringList, boxes);
    QFETCH(RangeProblem, problem);
    QFETCH(QString, title);
    QFETCH(MessageBoxes::Icon, icon);
    QFETCH(QStringList, after);

    Fixture f;
    const Globals before = globals(f.shared);
    f.typeAll(boxes);
    QStringList whileShown;
    // onShow runs while the message is up, so it records what the boxes showed at that moment,
    // swap included.
    f.tp.messages.onShow = [&f, &whileShown](const Shown&) { whileShown = f.boxTexts(); };
    f.clickSave();

    QCOMPARE(whileShown, after);
    QCOMPARE(f.tp.messages.shown.size(), 1);
    const Shown& shown = f.tp.messages.shown.front();
    // The expected text comes from rangeMessage over the texts the boxes show, swap included.
    QCOMPARE(shown.text, rangeMessage({problem, test::toTexts(after)})->text);
    QCOMPARE(shown.icon, icon);
    QCOMPARE(shown.buttons, MessageBoxes::Buttons::Ok);
    QCOMPARE(shown.title, title);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.boxTexts(), after);
    // A refused save leaves shared untouched, and the store still has no key written.
    QCOMPARE(globals(f.shared), before);
    QCOMPARE(storedTexts(*f.tp.settings), QStringList(kKeys.size(), kMissing));
}

// Swapping a reversed range is no problem: the save goes through with the pair stored in order.
void TestRangeSetupDialog::reversedRangeIsSwappedAndStored()
{
    // The other ranges stay as the window opened them, multiplication 3 to 12 among them.
    Fixture f;
    // txtLM and txtHM are subtraction's boxes, kKeys index 2 and 3.
    f.type(QStringLiteral("txtLM"), QStringLiteral("40"));
    f.type(QStringLiteral("txtHM"), QStringLiteral("10"));
    f.clickSave();

    QVERIFY(f.tp.messages.shown.isEmpty());
    QCOMPARE(f.box(QStringLiteral("txtLM"))->text(), QStringLiteral("10"));
    QCOMPARE(f.box(QStringLiteral("txtHM"))->text(), QStringLiteral("40"));
    QStringList expected = kDefaultTexts;
    expected[2] = QStringLiteral("10");
    expected[3] = QStringLiteral("40");
    QCOMPARE(storedTexts(*f.tp.settings), expected);
    // Subtraction's 40 and 10 come back as 10 to 40; the other values are the defaults, with
    // praise at 1.
    QCOMPARE(globals(f.shared), (Globals{5, 25, 10, 40, 3, 12, 2, 32, 1}));
    QVERIFY(f.accepted());
}

// Rows give settings stored before loading, box edits, the problem expected, and the nine stored
// texts after an accepted save.
void TestRangeSetupDialog::savesAgainstWhatWasLoaded_data()
{
    QTest::addColumn<TextMap>("stored");
    QTest::addColumn<TextMap>("typed");
    QTest::addColumn<RangeProblem>("problem");
    QTest::addColumn<QStringList>("saved"); // the nine stored texts after an accepted save

    // The appended "0" is praise, which the test unticks in every row.
    const auto saved = [](std::initializer_list<std::pair<int, const char*>> changes) {
        return test::rangesWith(test::programDefaults(), changes) << QStringLiteral("0");
    };
    const TextMap stored59{{QStringLiteral("Add-Low"), QStringLiteral("5")},
                           {QStringLiteral("Add-High"), QStringLiteral("9")}};
    const TextMap storedDivision{{QStringLiteral("Div-Low"), QStringLiteral("20")},
                                 {QStringLiteral("Div-High"), QStringLiteral("30")}};

    QTest::newRow("program's own ranges, praise switched off")
        << TextMap() << TextMap() << RangeProblem::None << saved({});
    QTest::newRow("only addition edited")
        << TextMap()
        << TextMap{{QStringLiteral("txtLP"), QStringLiteral("10")},
                   {QStringLiteral("txtHP"), QStringLiteral("50")}}
        << RangeProblem::None << saved({{0, "10"}, {1, "50"}});
    // 12 and 3 typed the other way round are swapped back to the default 3 and 12, so the stored
    // texts equal the defaults.
    QTest::newRow("multiplication 3 to 12 typed the other way round")
        << TextMap()
        << TextMap{{QStringLiteral("txtLT"), QStringLiteral("12")},
                   {QStringLiteral("txtHT"), QStringLiteral("3")}}
        << RangeProblem::None << saved({});
    // An unedited stored range can pass where an edit of the same operation is refused: addition 5
    // to 9 stored is kept, while editing its low to 4 gives TooSmall.
    QTest::newRow("multiplication low edited to 4")
        << TextMap() << TextMap{{QStringLiteral("txtLT"), QStringLiteral("4")}}
        << RangeProblem::TooSmall << QStringList();
    QTest::newRow("stored addition 5 to 9 kept")
        << stored59 << TextMap() << RangeProblem::None << saved({{0, "5"}, {1, "9"}});
    QTest::newRow("stored addition 5 to 9, low edited to 4")
        << stored59 << TextMap{{QStringLiteral("txtLP"), QStringLiteral("4")}}
        << RangeProblem::TooSmall << QStringList();
    // Unedited stored division 20 to 30 and multiplication 3 to 999 are still refused.
    QTest::newRow("stored division 20 to 30")
        << storedDivision << TextMap() << RangeProblem::DivisionEmpty << QStringList();
    QTest::newRow("stored division 20 to 30, low mended to 15")
        << storedDivision << TextMap{{QStringLiteral("txtLD"), QStringLiteral("15")}}
        << RangeProblem::None << saved({{6, "15"}, {7, "30"}});
    QTest::newRow("stored multiplication 3 to 999")
        << TextMap{{QStringLiteral("Multi-High"), QStringLiteral("999")}} << TextMap()
        << RangeProblem::ProductsTooLong << QStringList();
}

void TestRangeSetupDialog::savesAgainstWhatWasLoaded()
{
    QFETCH(TextMap, stored);
    QFETCH(TextMap, typed);
    QFETCH(RangeProblem, problem);
    QFETCH(QStringList, saved);

    // The stored settings reach the store before loadSettings runs, so shared starts from them.
    Fixture f(nullptr, stored);
    const Globals before = globals(f.shared);
    const QStringList storedBefore = storedTexts(*f.tp.settings);
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        f.type(it.key(), it.value());
    f.praise()->setChecked(false);
    f.clickSave();

    if (problem == RangeProblem::None) {
        QVERIFY(f.tp.messages.shown.isEmpty());
        QVERIFY(f.accepted());
        QCOMPARE(storedTexts(*f.tp.settings), saved);
        // After a good save, shared equals what a reload of the store gives.
        QCOMPARE(globals(f.shared), loaded(*f.tp.settings));
        return;
    }
    QCOMPARE(f.tp.messages.shown.size(), 1);
    const Shown& shown = f.tp.messages.shown.front();
    // The message is rebuilt from the texts the boxes show after the save attempt.
    const std::optional<RangeMessage> message =
        rangeMessage({problem, test::toTexts(f.boxTexts())});
    QCOMPARE(shown.text, message->text);
    QCOMPARE(shown.title, message->title);
    QCOMPARE(shown.icon, MessageBoxes::Icon::Information);
    QVERIFY(f.window->isVisible());
    QCOMPARE(globals(f.shared), before);
    // A refused save leaves every stored text as it was before typing.
    QCOMPARE(storedTexts(*f.tp.settings), storedBefore);
}

void TestRangeSetupDialog::saveStoresEveryBoxUnchanged_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("praise");
    QTest::addColumn<Globals>("expected");

    // Leading zeros are stored as typed, "007", yet load as 7.
    QTest::newRow("praise off, leading zeros, multiplication 5 to 15")
        << QStringList({QStringLiteral("007"), QStringLiteral("030"), QStringLiteral("1"),
                        QStringLiteral("999"), QStringLiteral("5"), QStringLiteral("15"),
                        QStringLiteral("12"), QStringLiteral("144")})
        << false << Globals{7, 30, 1, 999, 5, 15, 12, 144, 0};
    QTest::newRow("praise on") << usableRanges() << true << Globals{5, 25, 2, 30, 3, 13, 2, 32, 1};
}

void TestRangeSetupDialog::saveStoresEveryBoxUnchanged()
{
    QFETCH(QStringList, boxes);
    QFETCH(bool, praise);
    QFETCH(Globals, expected);

    Fixture f;
    // shared and the box start opposite to the wanted value, so the click below has to flip it.
    f.shared.usePraise = praise ? 0 : 1;
    f.praise()->setChecked(!praise);
    f.typeAll(boxes);
    // A click five pixels in from the left, halfway down, toggles the box as a user's click would.
    QTest::mouseClick(f.praise(), Qt::LeftButton, {}, QPoint(5, f.praise()->height() / 2));
    QCOMPARE(f.praise()->isChecked(), praise);
    f.clickSave();

    QVERIFY(f.tp.messages.shown.isEmpty());
    QVERIFY(f.accepted());
    // Stored texts are the box texts exactly as typed, followed by "1" or "0" for praise.
    QCOMPARE(storedTexts(*f.tp.settings),
             boxes + QStringList{praise ? QStringLiteral("1") : QStringLiteral("0")});
    QCOMPARE(globals(f.shared), expected);
    // The next start-up reads the stored texts back as the same numbers.
    QCOMPARE(loaded(QSettingsStore(f.tp.settingsPath())), expected);
}

// Enter moves the focus to the next box and, from the last box, to chkPraise, without saving or
// changing any text.
void TestRangeSetupDialog::enterMovesDownTheTabOrder()
{
    Fixture f;
    // The window has to be active before the focus widget can be read.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(QApplication::focusWidget(), f.box(QStringLiteral("txtLP")));
    const QStringList before = f.boxTexts();

    const QStringList order = kBoxNames.mid(1) + QStringList{QStringLiteral("chkPraise")};
    for (const QString& next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    QCOMPARE(f.boxTexts(), before);
    QVERIFY(f.window->isVisible());
    // Enter on the keypad does the same; Tab keeps its usual role.
    f.box(QStringLiteral("txtLT"))->setFocus();
    QTest::keyClick(f.box(QStringLiteral("txtLT")), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), f.box(QStringLiteral("txtHT")));
    QTest::keyClick(f.box(QStringLiteral("txtHT")), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.box(QStringLiteral("txtLD")));
}

void TestRangeSetupDialog::onlyDigitsAreTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Only ASCII digits get in: "a1-b2 .3" leaves "123".
    QTest::newRow("letters and signs dropped")
        << QStringLiteral("a1-b2 .3") << QStringLiteral("123");
    // The fourth digit is stopped by the three-character limit.
    QTest::newRow("no fourth character") << QStringLiteral("1234") << QStringLiteral("123");
    // Digits outside ASCII are dropped, leaving only the "4".
    QTest::newRow("non-ASCII digits dropped")
        << QStringLiteral("4\u0663\uFF15") << QStringLiteral("4");
}

void TestRangeSetupDialog::onlyDigitsAreTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Fixture f;
    f.type(QStringLiteral("txtHT"), typed);
    QCOMPARE(f.box(QStringLiteral("txtHT"))->text(), shown);
}

// Trace: "19", Backspace gives "1", then "13"; Home and "2" give "213"; Delete removes the "1"
// after the cursor, leaving "23".
void TestRangeSetupDialog::editingKeysStillWork()
{
    Fixture f;
    QLineEdit* box = f.box(QStringLiteral("txtLD"));
    f.type(QStringLiteral("txtLD"), QStringLiteral("19"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, '3');
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, '2');
    QCOMPARE(box->text(), QStringLiteral("213"));
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QStringLiteral("23"));
}

void TestRangeSetupDialog::pasteAndDropLetOnlyDigitsIn()
{
    Fixture f;
    QLineEdit* box = f.box(QStringLiteral("txtLM"));
    const auto paste = [box](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        return box->text();
    };
    // A paste holding any non-digit is refused as a whole, leaving the loaded "2" in place.
    QCOMPARE(paste(QStringLiteral("12a")), QStringLiteral("2"));
    // A paste that is too long is cut to the three-character limit instead of being refused.
    QCOMPARE(paste(QStringLiteral("1234")), QStringLiteral("123"));
    QCOMPARE(paste(QStringLiteral("42")), QStringLiteral("42"));

    const auto drop = [box](const QString& text) {
        // The box is cleared first, so a refused drop leaves it empty.
        box->clear();
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        QDropEvent dropped(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &dropped);
        return box->text();
    };
    // "12a" is refused whole, as the paste was; "77" gets in.
    QCOMPARE(drop(QStringLiteral("12a")), QString());
    QCOMPARE(drop(QStringLiteral("77")), QStringLiteral("77"));
}

void TestRangeSetupDialog::closeDiscardsTheEdits_data()
{
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("X clicked") << false;
    QTest::newRow("Esc pressed in a box") << true;
}

// Esc in a box or a click on X rejects the window: no message, nothing stored, shared unchanged.
void TestRangeSetupDialog::closeDiscardsTheEdits()
{
    QFETCH(bool, byEsc);
    Fixture f;
    const Globals before = globals(f.shared);
    f.typeAll(rangesWith({{0, "11"}, {1, "99"}, {7, "40"}}));
    f.praise()->setChecked(false);
    if (byEsc)
        QTest::keyClick(f.box(QStringLiteral("txtHD")), Qt::Key_Escape);
    else
        QTest::mouseClick(f.control<TextButton>(QStringLiteral("lblExit")), Qt::LeftButton);

    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.window->result(), int(QDialog::Rejected));
    QVERIFY(f.tp.messages.shown.isEmpty());
    QCOMPARE(globals(f.shared), before);
    QCOMPARE(storedTexts(*f.tp.settings), QStringList(kKeys.size(), kMissing));

    // A new window over the same shared still shows the defaults 5 and 32 with praise ticked, so
    // none of the edits reached the state.
    RangeSetupDialog again(f.shared, f.tp.platform(), nullptr);
    QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("txtLP"))->text(), QStringLiteral("5"));
    QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("txtHD"))->text(), QStringLiteral("32"));
    QVERIFY(again.findChild<QCheckBox*>(QStringLiteral("chkPraise"))->isChecked());
}

// Hovering imgSave swaps it for imgSave2, and hovering lblExit enlarges its font from 12 to 14
// points; moving to the window's corner undoes both.
void TestRangeSetupDialog::saveButtonSwapsUnderThePointer()
{
    Fixture f;
    // Mouse moves only produce enter and leave events once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    auto* save = f.control<PictureButton>(QStringLiteral("imgSave"));
    auto* save2 = f.control<PictureButton>(QStringLiteral("imgSave2"));
    auto* exit = f.control<TextButton>(QStringLiteral("lblExit"));

    QTest::mouseMove(save, save->rect().center());
    QVERIFY(!save->isVisible());
    QVERIFY(save2->isVisible());
    // A move inside imgSave2 keeps it shown, so the swap does not flicker back.
    QTest::mouseMove(save2, save2->rect().center() + QPoint(1, 1));
    QVERIFY(save2->isVisible());

    QTest::mouseMove(exit, exit->rect().center());
    QCOMPARE(exit->font().pointSizeF(), 14.0);
    QTest::mouseMove(f.window.get(), QPoint(3, f.window->height() - 3));
    QCOMPARE(exit->font().pointSizeF(), 12.0);
    QVERIFY(save->isVisible());
    QVERIFY(!save2->isVisible());
}

void TestRangeSetupDialog::unwritableStoreIsReported()
{
    // A folder that is a regular file cannot hold the settings file, even for root.
    test::TestPlatform scratch;
    const QString blocker = scratch.m_dir.filePath(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The settings file's folder is a regular file, so no write can succeed.
    QSettingsStore unwritable(blocker + QStringLiteral("/quizzle.ini"));

    Fixture f(&unwritable);
    const Globals before = globals(f.shared);
    const QStringList edits = rangesWith({{0, "10"}, {1, "90"}});
    f.typeAll(edits);
    f.clickSave();

    // One warning is shown, saying the settings could not be saved.
    QCOMPARE(f.tp.messages.shown.size(), 1);
    const Shown& shown = f.tp.messages.shown.front();
    QVERIFY(shown.text.contains(QStringLiteral("could not be saved")));
    QCOMPARE(shown.icon, MessageBoxes::Icon::Warning);
    QVERIFY(f.window->isVisible());
    // The edits stay in the boxes and the window stays open.
    QCOMPARE(f.boxTexts(), edits);
    QCOMPARE(globals(f.shared), before);
    QCOMPARE(loaded(unwritable), before);
    // A fresh store over the same path shows nothing reached disk.
    QCOMPARE(loaded(QSettingsStore(unwritable.fileName())), before);
}

void TestRangeSetupDialog::storeFailingPartWayIsRolledBack_data()
{
    // nth counts writes from 1 in kKeys order, so 3 is Minus-Low and 9 is Praise; onwards also
    // fails every later write, the restoring writes among them.
    QTest::addColumn<int>("nth");
    QTest::addColumn<bool>("onwards");
    QTest::newRow("third write refused") << 3 << false;
    QTest::newRow("Praise refused") << 9 << false;
    QTest::newRow("third write on refused, restore too") << 3 << true;
}

void TestRangeSetupDialog::storeFailingPartWayIsRolledBack()
{
    QFETCH(int, nth);
    QFETCH(bool, onwards);

    // Texts that load differently from their look: leading zeros, and a reversed pair
    // the loader swaps.
    test::TestPlatform seed;
    // Addition "007" to "40" loads as 7 to 40, subtraction "40" to "10" loads swapped as 10 to 40,
    // the missing keys take their defaults, and praise is on.
    const QStringList old{QStringLiteral("007"),
                          QStringLiteral("40"),
                          QStringLiteral("40"),
                          QStringLiteral("10"),
                          kMissing,
                          kMissing,
                          kMissing,
                          kMissing,
                          QStringLiteral("1")};
    for (int i = 0; i < kKeys.size(); ++i) {
        if (old[i] != kMissing)
            QVERIFY(seed.settings->write(kKeys[i], old[i]));
    }
    // Only the nth write (from 1) fails, or the nth and every one after it.
    test::FailingStore store(*seed.settings, [nth, onwards](const QString&, int n) {
        return n == nth || (onwards && n > nth);
    });

    Fixture f(&store);
    const Globals before = globals(f.shared);
    QCOMPARE(before, (Globals{7, 40, 10, 40, 3, 12, 2, 32, 1}));
    // Each of the first four texts differs from the seeded ones, so every write below changes the
    // store.
    f.typeAll(rangesWith({{0, "20"}, {1, "60"}, {2, "15"}, {3, "50"}}));
    f.praise()->setChecked(false);
    f.clickSave();

    QCOMPARE(f.tp.messages.shown.size(), 1);
    QCOMPARE(f.tp.messages.shown.front().icon, MessageBoxes::Icon::Warning);
    QVERIFY(f.window->isVisible());
    // Whatever happened to the store, the globals are what the next start loads.
    const Globals fromFile = loaded(QSettingsStore(seed.settingsPath()));
    QCOMPARE(globals(f.shared), fromFile);
    QCOMPARE(loaded(*seed.settings), fromFile);
    // Exact stored texts are only predictable when the restoring writes are allowed.
    if (!onwards) {
        QCOMPARE(globals(f.shared), before);
        QStringList expectedTexts = old;
        // Keys written before are put back; one that was missing now holds its default.
        for (int i = 0; i < nth; ++i) {
            if (expectedTexts[i] == kMissing)
                expectedTexts[i] = kDefaultTexts[i];
        }
        QCOMPARE(storedTexts(QSettingsStore(seed.settingsPath())), expectedTexts);
    }
}

QTEST_MAIN(TestRangeSetupDialog)
#include "test_rangesetupdialog.moc"
