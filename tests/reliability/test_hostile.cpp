// Mouse events go through the window system, so they reach the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "core/password.h"
#include "core/practicesheet.h"
#include "core/problemrow.h"
#include "core/scoring.h"
#include "core/storedsettings.h"
#include "platform/qsettingsstore.h"
#include "support/maindriver.h"
#include "support/modalscript.h"
#include "windows/mainwindow.h"
#include "windows/practicesheetdialog.h"
#include "windows/twips.h"
#include "windows/widgets.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace quizzle;

namespace {

// Problems drawn for each operation per stored setting.
constexpr int kProblemsPerOperation = 400;

// The low and high bound of one operation's range, copied out of RunState.
struct Bounds
{
    int low, high;
};

Bounds boundsOf(const RunState& m, Operation op)
{
    return {m.ranges[op].low, m.ranges[op].high};
}

// Whether left (oper) right is a problem the range allows. Operation::Division ranges with no
// fitting problem fall back to 2 to 32. Operation::Multiplication keeps its products to four
// digits: the high bound stops at 99, and a range that starts above it gives way to 3
// to 12.
bool fitsRange(Operation oper, int left, int right, Bounds b)
{
    // E.g. a multiplication range of 5 to 200 is checked as 5 to 99, and one of 150 to 300 as 3 to
    // 12.
    if (oper == Operation::Multiplication)
        b = b.low > 99 ? Bounds{3, 12} : Bounds{b.low, std::min<int>(b.high, 99)};
    // For addition, subtraction and multiplication both operands must lie in the range; for
    // subtraction the left one must also be at least the right one. With 10 to 20, 15 - 12 fits
    // and 12 - 15 does not.
    if (oper != Operation::Division) {
        const bool inRange = left >= b.low && left <= b.high && right >= b.low && right <= b.high;
        return inRange && (oper != Operation::Subtraction || left >= right);
    }
    // The low bound plays no part for division. The dividend must divide exactly and stay at most
    // max(high, 32), and the divisor at most half that limit. With a high of 9 the limit is 32: 32
    // / 16 fits, and 34 / 17 fails on both counts.
    return right >= 1 && left >= 0 && left % right == 0 && left <= std::max<int>(b.high, 32) &&
           2 * right <= std::max<int>(b.high, 32);
}

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storedValues_data();
    void storedValues();
};

void TestHostile::storedValues_data()
{
    // A row fills one of the two columns: the values list, or a non-empty byte array that replaces
    // the settings file.
    QTest::addColumn<QStringList>("values"); // "key=value", written through the store
    QTest::addColumn<QByteArray>("file");    // or the settings file as raw bytes

    const QStringList rangeKeys{QStringLiteral("Add-Low"),   QStringLiteral("Add-High"),
                                QStringLiteral("Minus-Low"), QStringLiteral("Minus-High"),
                                QStringLiteral("Multi-Low"), QStringLiteral("Multi-High"),
                                QStringLiteral("Div-Low"),   QStringLiteral("Div-High")};
    // The same text goes to the eight range keys and to Praise, SheetNo and NoPass, eleven entries
    // in all.
    const auto everyKey = [&](const QString& value) {
        QStringList values;
        for (const QString& key :
             rangeKeys + QStringList{QStringLiteral("Praise"), QStringLiteral("SheetNo"),
                                     QStringLiteral("NoPass")})
            values << key + u'=' + value;
        return values;
    };
    // The list must hold eight bounds, in the order of rangeKeys: low then high for each
    // operation.
    const auto ranges = [&](const QList<int>& bounds) {
        QStringList values;
        for (int i = 0; i < rangeKeys.size(); ++i)
            values << rangeKeys[i] + u'=' + QString::number(bounds[i]);
        return values;
    };
    const auto division = [&](int low, int high) {
        return QStringList{QStringLiteral("Div-Low=%1").arg(low),
                           QStringLiteral("Div-High=%1").arg(high)};
    };

    // Each text goes to every key: empty, letters, exponent and hex forms, leading spaces and
    // signs, a decimal point, non-ASCII digits, and values just outside the 16-bit signed range.
    for (const char* value : {"", "abc", "1e3", " 12", "0x10", "-5", "99999", "12.5", "+7",
                              "\u0661\u0662", "32768", "-32769", " ", "1 2"})
        QTest::addRow("every key '%s'", value)
            << everyKey(QString::fromUtf8(value)) << QByteArray();
    QTest::newRow("four-digit bounds")
        << ranges({1000, 9999, 1000, 9999, 1000, 9999, 1000, 9999}) << QByteArray();
    QTest::newRow("four-digit high bounds")
        << ranges({5, 1000, 2, 4000, 3, 1200, 2, 9999}) << QByteArray();
    QTest::newRow("low above high") << ranges({90, 10, 500, 2, 12, 3, 99, 4}) << QByteArray();
    QTest::newRow("zeros") << ranges({0, 0, 0, 0, 0, 0, 0, 0}) << QByteArray();
    QTest::newRow("widest ranges") << ranges({1, 999, 0, 999, 0, 999, 1, 999}) << QByteArray();
    QTest::newRow("highest bounds")
        << ranges({999, 999, 999, 999, 999, 999, 999, 999}) << QByteArray();
    // Operation::Division ranges without a problem that fits, or with divisors that leave none.
    for (const auto& [low, high] : std::initializer_list<std::pair<int, int>>{{0, 0},
                                                                              {0, 1},
                                                                              {1, 1},
                                                                              {2, 3},
                                                                              {5, 9},
                                                                              {17, 32},
                                                                              {10, 30},
                                                                              {5, 32},
                                                                              {500, 999},
                                                                              {999, 999},
                                                                              {334, 999},
                                                                              {0, 999}})
        QTest::addRow("division %d to %d", low, high) << division(low, high) << QByteArray();
    QTest::newRow("sheet number at the 32-bit limit")
        << QStringList{QStringLiteral("SheetNo=2147483647"), QStringLiteral("NoPass=1")}
        << QByteArray();
    QTest::newRow("sheet number far beyond")
        << QStringList{QStringLiteral("SheetNo=99999999999999"), QStringLiteral("NoPass=7")}
        << QByteArray();

    // The rows from here on write the raw file and leave the values list empty.
    QTest::newRow("not INI")
        << QStringList{}
        << QByteArray("[Settings\nAdd-Low==5=\n[[[]]]\nDiv-High\n\\\\\n=\n@Variant(\n");
    QTest::newRow("values of other types")
        << QStringList{}
        << QByteArray("[Settings]\nAdd-Low=@Rect(1 2 3 4)\nAdd-High=@Variant(\\0\\0\\0\\x7f\\0\\0"
                      "\\0\\x5)\nMinus-Low=@ByteArray(12)\nMinus-High=1, 2, 3\n"
                      "Div-Low=@Invalid()\nDiv-High=\"\\0\"\nSheetNo=@Variant(garbage\n");
    QTest::newRow("empty file") << QStringList{} << QByteArray(" ");
    QTest::newRow("NUL bytes") << QStringList{} << QByteArray(4096, '\0');
    // 64 KiB of random bytes from a fixed seed, so every run writes the same garbage.
    QByteArray garbage(65536, Qt::Uninitialized);
    QRandomGenerator bytes(20260505);
    for (char& c : garbage)
        c = char(bytes.bounded(256));
    QTest::newRow("binary garbage") << QStringList{} << garbage;
    // The good section comes first, followed by the first 2048 garbage bytes.
    QTest::newRow("garbage after a good section")
        << QStringList{} << QByteArray("[Settings]\nAdd-Low=7\nAdd-High=70\n") + garbage.left(2048);
    // A value of 9 behind a million zeros.
    QTest::newRow("a million digits")
        << QStringList{QStringLiteral("Add-High=") + QString(1000000, u'0') + u'9'} << QByteArray();
}

void TestHostile::storedValues()
{
    QFETCH(QStringList, values);
    QFETCH(QByteArray, file);

    test::TestPlatform tp;
    for (const QString& value : values) {
        // Only the first '=' splits, so the key is the text before it and the value is everything
        // after, which may be empty.
        const qsizetype eq = value.indexOf(u'=');
        QVERIFY(tp.settings->write(value.left(eq), value.mid(eq + 1)));
    }
    if (!file.isEmpty()) {
        // The store is dropped before the file is overwritten, and a new one is opened afterwards
        // so that it reads the raw bytes.
        tp.settings.reset();
        QFile raw(tp.settingsPath());
        QVERIFY(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
        raw.write(file);
        raw.close();
        tp.settings = std::make_unique<QSettingsStore>(tp.settingsPath());
    }
    test::MainDriver d(tp);
    QVERIFY(d.exposed);
    // The gate is not under test here: the password counts as given in this run. Writing
    // NoPass instead would rewrite the file before start-up reads it.
    d.shared.passwordGrant = passwordRecordInForce(*tp.settings);
    for (const Operation oper : kOperations) {
        const Bounds b = boundsOf(d.shared, oper);
        // Whatever was stored, each range the run ends up with must satisfy 0 <= low <= high <=
        // kMaxBound.
        QVERIFY2(b.low >= 0 && b.low <= b.high && b.high <= kMaxBound,
                 qPrintable(QStringLiteral("range %1 to %2").arg(b.low).arg(b.high)));
    }

    const QRect face = d.window->rect();
    for (const Operation oper : kOperations) {
        // New comes first, then the operation button at that operation's index, so each operation
        // starts from a fresh problem.
        d.click(QStringLiteral("imgNew"));
        d.click(QStringLiteral("imgAction_%1").arg(indexOf(oper)));
        QCOMPARE(d.window->session().operation(), oper);
        for (int n = 0; n < kProblemsPerOperation; ++n) {
            const int left = d.window->session().left();
            const int right = d.window->session().right();
            QVERIFY2(fitsRange(oper, left, right, boundsOf(d.shared, oper)),
                     qPrintable(QStringLiteral("%1%2%3").arg(left).arg(logSign(oper)).arg(right)));
            const RowLayout row = layoutRow(left, right);
            // A row takes one cell per digit picture of each operand, plus two for the sign and
            // the equals sign.
            QCOMPARE(row.cells,
                     int(operandPictures(left).size() + operandPictures(right).size()) + 2);
            for (const QString& name : {QStringLiteral("imgLnum_0"), QStringLiteral("imgLnum_1"),
                                        QStringLiteral("imgLnum_2"), QStringLiteral("imgRnum_0"),
                                        QStringLiteral("imgRnum_1"), QStringLiteral("imgRnum_2"),
                                        QStringLiteral("imgOper"), QStringLiteral("imgEqual")}) {
                auto* cell = d.window->findChild<Picture*>(name);
                if (cell->isVisible())
                    QVERIFY2(face.contains(cell->geometry()), qPrintable(name));
            }
            // The answer, all four digits of room, still inside the window.
            QVERIFY(d.answerLeft() + kMaxAnswerDigits * px(kCellWidth) <= face.width());
            // Even steps press F2 and odd steps type the right answer and Enter. Each kind adds
            // one log line, which the count of 1600 below relies on.
            if (n % 2 == 0) {
                d.press({Qt::Key_F2});
            } else {
                // Every answer can be typed, whatever the store held.
                const QString answer = QString::number(correctAnswer(oper, left, right));
                QVERIFY2(answer.size() <= kMaxAnswerDigits, qPrintable(answer));
                d.type(answer + u'\r');
            }
        }
    }
    // Four operations times 400 problems each give 1600 log lines.
    QCOMPARE(d.shared.log.size(), 4 * kProblemsPerOperation);

    // A sheet job of every operation, practice and answer sheet, on the recording printer.
    const int lastBefore =
        parseSheetNo(tp.settings->read(QStringLiteral("SheetNo"), QStringLiteral("100")))
            .value_or(100);
    QStringList problems;
    test::ModalScript script;
    script.then(QStringLiteral("frmTeacher"), [&problems, &d](QDialog* modal) {
        auto* teacher = qobject_cast<PracticeSheetDialog*>(modal);
        // Any other window is closed and recorded as a problem, so the script can still return.
        if (!teacher) {
            problems << QStringLiteral("not the sheet window: ") +
                            QLatin1String(modal->metaObject()->className());
            modal->close();
            return;
        }
        QTest::mouseClick(teacher->findChild<QWidget*>(QStringLiteral("lblPrint_1")),
                          Qt::LeftButton);
        // Choosing each operation's picture and printing makes one job of two documents per
        // operation.
        for (const Operation oper : kOperations) {
            QTest::mouseClick(
                teacher->findChild<QWidget*>(QStringLiteral("imgOper_%1").arg(indexOf(oper))),
                Qt::LeftButton);
            QTest::mouseClick(teacher->findChild<QWidget*>(QStringLiteral("imgPrint")),
                              Qt::LeftButton);
            for (const QString& record : teacher->sheet().records) {
                const SheetRecord r = parseSheetRecord(record);
                // The expected answer is worked out again from the parsed record; a zero divisor
                // gives -1 instead of dividing.
                const int answer = oper == Operation::Addition         ? r.left + r.right
                                   : oper == Operation::Subtraction    ? r.left - r.right
                                   : oper == Operation::Multiplication ? r.left * r.right
                                   : r.right != 0                      ? r.left / r.right
                                                                       : -1;
                // The sheets put the larger number first for every operation but division.
                const bool ordered = oper == Operation::Division || r.left >= r.right;
                if (!fitsRange(oper, r.left, r.right, boundsOf(d.shared, oper)) || !ordered ||
                    r.answer != answer)
                    problems << operationName(oper) + QStringLiteral(" record ") + record;
            }
        }
        QTest::mouseClick(teacher->findChild<QWidget*>(QStringLiteral("lblExit")), Qt::LeftButton);
    });
    problems << d.through(QStringLiteral("imgTeacher"), script);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    // Four jobs of two pages give eight documents.
    QCOMPARE(tp.printers.documents.size(), size_t(8));
    for (size_t i = 0; i < tp.printers.documents.size(); ++i) {
        const test::RecordedDocument& doc = tp.printers.documents[i];
        QVERIFY(doc.ended);
        // Pages share their job's number: documents 0 and 1 get lastBefore + 1, and documents 6
        // and 7 get lastBefore + 4, with the practice sheet at the even index.
        const int number = lastBefore + 1 + int(i / 2);
        QCOMPARE(doc.title, QStringLiteral("Quizzle %1 No. %2")
                                .arg(i % 2 == 0 ? QStringLiteral("Practice Sheet")
                                                : QStringLiteral("Answer Sheet"))
                                .arg(number));
        // Every text step must start at or right of the left edge and end within the printable
        // width, and its top must lie between 0 and 10.5 inches.
        for (const test::PrintStep& s : doc.steps) {
            if (s.kind != test::PrintStep::Text)
                continue;
            QCOMPARE(s.unit, Printer::Unit::Inches);
            const double width = test::RecordingPrinter::widthInches(s.text, s.fontSize);
            QVERIFY2(s.x1 >= 0 &&
                         s.x1 + width <= test::RecordingPrintService::kPrintableWidthInches &&
                         s.y1 >= 0 && s.y1 <= 10.5,
                     qPrintable(QStringLiteral("'%1' at %2, %3").arg(s.text).arg(s.x1).arg(s.y1)));
        }
    }
    // Closing the sheet window stored the number, also over a damaged file, which is
    // kept beside it unchanged.
    QCOMPARE(tp.settings->read(QStringLiteral("SheetNo"), QString()),
             QString::number(lastBefore + 4));
    // A new store over the same path reads the same number, so it reached the disk.
    QCOMPARE(QSettingsStore(tp.settingsPath()).read(QStringLiteral("SheetNo"), QString()),
             QString::number(lastBefore + 4));
    QFile aside(tp.settingsPath() + QStringLiteral(".damaged"));
    // Only some raw-file rows cause a file to be set aside; where one exists, it must hold the
    // bytes written before start-up.
    if (aside.exists()) {
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), file);
    }
    // No warning may appear at any point in the run, whatever the store held.
    for (const auto& shown : tp.messages.shown)
        QVERIFY2(shown.icon != MessageBoxes::Icon::Warning, qPrintable(shown.text));
}

QTEST_MAIN(TestHostile)
#include "test_hostile.moc"
