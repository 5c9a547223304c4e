// The language the program picks from the user's settings, the translations it ships, and
// German from end to end: the main window, a message box, the report and a printed sheet
// read back from its PDF file.
#include "core/reporttext.h"
#include "core/runstate.h"
#include "platform/fonts.h"
#include "platform/qtmessageboxes.h"
#include "platform/qtprinter.h"
#include "platform/translation.h"
#include "support/control.h"
#include "support/printcheck.h"
#include "support/testplatform.h"
#include "windows/mainwindow.h"
#include "windows/passworddialog.h"
#include "windows/practicesheetdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace quizzle;
using test::control;

class TestTranslation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void chosenLanguage_data();
    void chosenLanguage();
    void everyListedLanguageIsShipped();
    void englishAndUnknownLeaveTextsAlone_data();
    void englishAndUnknownLeaveTextsAlone();
    void germanMainWindowAndMessageBox();
    void germanReport();
    void germanPrintedSheet();
    void passwordBoxesSpokenWithoutColon_data();
    void passwordBoxesSpokenWithoutColon();
};

void TestTranslation::initTestCase()
{
    // Runs once before any test, so each window and the printed sheet below are drawn with the
    // substitutes already installed.
    installFontSubstitutes();
}

void TestTranslation::chosenLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    const auto row = [](const char* name, const QStringList& environment, const char* language) {
        QTest::newRow(name) << environment << QString::fromLatin1(language);
    };
    // An empty result means English, with no translation installed.
    row("nothing set", {}, "");
    row("LANG", {u"LANG=de_DE.UTF-8"_qs}, "de_DE");
    // LC_ALL outranks LC_MESSAGES, which outranks LANG, and a setting with an empty value is
    // passed over as if unset.
    row("LC_ALL before LANG", {u"LC_ALL=fr_FR.UTF-8"_qs, u"LANG=de_DE.UTF-8"_qs}, "fr_FR");
    row("LC_MESSAGES before LANG", {u"LC_MESSAGES=es_ES.UTF-8"_qs, u"LANG=de_DE.UTF-8"_qs},
        "es_ES");
    row("empty LC_ALL counts as unset", {u"LC_ALL="_qs, u"LANG=uk_UA.UTF-8"_qs}, "uk_UA");
    // LANGUAGE is a colon list read in order: "it:pt_BR:fr" skips two untranslated entries and
    // gives "fr", while an English entry such as "en_GB" ends the search with English.
    row("LANGUAGE before the locale", {u"LANGUAGE=uk:de"_qs, u"LANG=de_DE.UTF-8"_qs}, "uk");
    row("LANGUAGE passes over untranslated", {u"LANGUAGE=it:pt_BR:fr"_qs, u"LANG=de_DE.UTF-8"_qs},
        "fr");
    row("English in LANGUAGE ends the search", {u"LANGUAGE=en_GB:de"_qs, u"LANG=de_DE.UTF-8"_qs},
        "");
    // Under the C or POSIX locale LANGUAGE is ignored, but not under C.UTF-8; C.UTF-8 alone still
    // means English.
    row("LANGUAGE not heard under C", {u"LANGUAGE=de"_qs, u"LC_ALL=C"_qs}, "");
    row("LANGUAGE not heard under POSIX", {u"LANGUAGE=de"_qs, u"LANG=POSIX"_qs}, "");
    row("LANGUAGE heard under C.UTF-8", {u"LANGUAGE=de"_qs, u"LC_ALL=C.UTF-8"_qs}, "de");
    row("C.UTF-8 alone is English", {u"LC_ALL=C.UTF-8"_qs}, "");
    row("untranslated locale", {u"LANG=it_IT.UTF-8"_qs}, "");
    // Only language and territory are kept: "de_AT.ISO-8859-15@euro" loses its encoding and
    // modifier, leaving "de_AT".
    row("encoding and modifier dropped", {u"LANG=de_AT.ISO-8859-15@euro"_qs}, "de_AT");
}

void TestTranslation::chosenLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    // The environment is built from the row alone, so the machine's own settings cannot change the
    // result; each setting splits at its first "=", so "LC_ALL=" gives LC_ALL an empty value.
    QProcessEnvironment env;
    for (const QString& setting : std::as_const(environment))
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QCOMPARE(quizzle::chosenLanguage(env), language);
}

void TestTranslation::everyListedLanguageIsShipped()
{
    QStringList listed = QStringLiteral(QUIZZLE_LANGUAGES).split(u':');
    // The comparison is order-sensitive, so translatedLanguages must return the languages sorted,
    // whatever order the build lists them in.
    listed.sort();
    QCOMPARE(translatedLanguages(), listed);
    for (const QString& language : std::as_const(listed)) {
        // Each Translation lives for one pass of the loop; while it does, the default locale's
        // language must match the code it was made with.
        const Translation translation(language);
        QVERIFY2(translation.isInstalled(), qPrintable(language));
        QCOMPARE(QLocale().name().section(u'_', 0, 0), language);
    }
}

void TestTranslation::englishAndUnknownLeaveTextsAlone_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("Italian, not translated") << QStringLiteral("it");
}

void TestTranslation::englishAndUnknownLeaveTextsAlone()
{
    QFETCH(QString, language);
    const QLocale before;
    const Translation translation(language);
    // Neither English, given as an empty code, nor an untranslated language installs anything: the
    // default locale stays as it was, and texts come back in English.
    QVERIFY(!translation.isInstalled());
    QCOMPARE(QLocale(), before);
    QCOMPARE(operationName(Operation::Multiplication), QStringLiteral("Multiplication"));
    QCOMPARE(MainWindow::tr("Select an Operation"), QStringLiteral("Select an Operation"));
}

void TestTranslation::germanMainWindowAndMessageBox()
{
    const QLocale before;
    {
        const Translation german(QStringLiteral("de"));
        QVERIFY(german.isInstalled());
        QCOMPARE(QLocale().language(), QLocale::German);

        test::TestPlatform tp;
        RunState run;
        MainWindow window(run, tp.platform());
        window.show();
        QCOMPARE(control<QLabel>(&window, "lblSelect")->text(), u"Wähle eine Rechenart"_qs);
        QCOMPARE(control<QLabel>(&window, "lbl_0")->text(), u"Bisher richtig ="_qs);
        QCOMPARE(control<QAbstractButton>(&window, "lblConfig")->text(), u"Einstellungen"_qs);
        // Clicking imgAction_2 selects Multiplication, and answering 0 then produces the German
        // message that repeats the typed answer.
        QTest::mouseClick(control(&window, "imgAction_2"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(&window, "lblOper")->text(), u"Multiplikation"_qs);
        QCOMPARE(control(&window, "imgOperPic_2")->accessibleName(), u"Mal"_qs);
        QTest::keyClicks(&window, QStringLiteral("0"));
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(control<QLabel>(&window, "lblTell")->text(), u"Hoppla! Deine Antwort: 0"_qs);

        // The message, through the platform's hook, and the box it is shown in.
        RunState empty;
        // A second window over an empty RunState has nothing to report, so clicking imgReport
        // raises a single message through the test platform, which records it instead of showing a
        // box.
        MainWindow fresh(empty, tp.platform());
        QTest::mouseClick(control(&fresh, "imgReport"), Qt::LeftButton);
        QCOMPARE(tp.messages.shown.size(), 1);
        const auto& shown = tp.messages.shown.first();
        QCOMPARE(shown.text, u"Noch nichts im Bericht – löse zuerst ein paar Aufgaben."_qs);
        QMessageBox box;
        // The recorded message is put into a real QMessageBox to check that its Yes and No buttons
        // are German too.
        setUpMessageBox(box, shown.text, shown.icon, MessageButtons::YesNo, shown.title);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), u"&Ja"_qs);
        QCOMPARE(box.button(QMessageBox::No)->text(), u"&Nein"_qs);
    }
    QCOMPARE(QLocale(), before);
    QCOMPARE(MainWindow::tr("Select an Operation"), QStringLiteral("Select an Operation"));
}

void TestTranslation::germanReport()
{
    const Translation german(QStringLiteral("de"));
    RunState run;
    // Two attempts, one right and one wrong, give 50 %; the fixed date makes the header's "Dez. 05
    // 2026" predictable.
    run.log.append({12, Operation::Addition, 7, QStringLiteral("19"), Outcome::Correct});
    run.log.append({6, Operation::Multiplication, 4, QStringLiteral("20"), Outcome::Wrong});
    run.report = {2, 1, 1};
    run.skillText = QStringLiteral("4.5");
    const QString report = composeReport(run, QDate(2026, 12, 5));
    QVERIFY2(report.startsWith(u"Quizzle™-Fortschrittsbericht\t\tDez. 05 2026\r\n\r\n"_qs),
             qPrintable(report));
    // German sets a no-break space before the percent sign, and report lines end in CRLF.
    for (const QString& part :
         {u"Aufgaben heute insgesamt = 2\tVersuche insgesamt = 2\r\n"_qs,
          u"Deine Trefferquote = 50\u00a0%"_qs, u"Deine Leistungsstufe = 4.5"_qs,
          u"1.  12 + 7 = 19 – Richtig\t\t2.  6 x 4 = 20 – Falsch\r\n"_qs})
        QVERIFY2(report.contains(part), qPrintable(part));
}

void TestTranslation::germanPrintedSheet()
{
    const Translation german(QStringLiteral("de"));
    QTemporaryDir dir;
    test::TestPlatform tp;
    QtPrintService printers;
    // The print path checked here runs with no default printer: it asks for a file name, answered
    // by fileNameAnswer, and the caption it asks with is recorded.
    QVERIFY(!printers.hasDefaultPrinter());
    const QString path = dir.filePath(QStringLiteral("blatt.pdf"));
    tp.messages.fileNameAnswer = path;
    RunState run;
    {
        PracticeSheetDialog window(run, tp.platform(nullptr, &printers), nullptr);
        window.show();
        // imgOper_3 selects Division, which the first of the two messages names.
        QTest::mouseClick(control(&window, "imgOper_3"), Qt::LeftButton);
        QTest::mouseClick(control(&window, "imgPrint"), Qt::LeftButton);
        window.close();
    }
    QCOMPARE(tp.messages.fileNameCaptions, QStringList{u"Übungsblatt als PDF speichern"_qs});
    QCOMPARE(tp.messages.shown.size(), 2);
    QVERIFY2(tp.messages.shown.at(0).text.startsWith(u" Division gewählt –\r\n"_qs),
             qPrintable(tp.messages.shown.at(0).text));

    QString error;
    // simplified() folds line breaks and runs of blanks into single spaces, so each part matches
    // however the PDF splits its text; an empty result carries the reason in error.
    const QString text = test::pdfText(path, &error).simplified();
    QVERIFY2(!text.isEmpty(), qPrintable(error));
    for (const QString& part :
         {u"Name:"_qs, u"Klasse:"_qs, u"Datum:"_qs, u"Übungsblatt Nr. 101 – Division"_qs,
          u"Kopieren für den Unterricht erlaubt"_qs, u"Gedruckt am Dez.-05-2026"_qs})
        QVERIFY2(text.contains(part), qPrintable(part + u" in " + text));
}

// A password box is named by its caption, less the colon and the blank some languages set
// before it (French: a no-break space).
void TestTranslation::passwordBoxesSpokenWithoutColon_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    // An empty language installs nothing, giving the English captions.
    QTest::newRow("English") << QString()
                             << QStringList{u"Current password"_qs, u"New password"_qs,
                                            u"Type it again"_qs};
    QTest::newRow("French") << u"fr"_qs
                            << QStringList{u"Mot de passe actuel"_qs, u"Nouveau mot de passe"_qs,
                                           u"Retape-le"_qs};
    QTest::newRow("Spanish, the mark inside a word")
        << u"es"_qs << QStringList{u"Contraseña actual"_qs, u"Nueva contraseña"_qs, u"Repítela"_qs};
}

void TestTranslation::passwordBoxesSpokenWithoutColon()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    const Translation translation(language);
    test::TestPlatform tp;
    RunState run;
    NewPasswordDialog dialog(run, tp.platform(), nullptr);
    // The box names and the expected names are paired by index, so both lists must keep the same
    // order.
    const QStringList boxes{u"txtOldPword"_qs, u"txtNewPword"_qs, u"txtAgain"_qs};
    for (qsizetype i = 0; i < boxes.size(); ++i)
        QCOMPARE(control<QLineEdit>(&dialog, qPrintable(boxes.at(i)))->accessibleName(),
                 names.at(i));
}

QTEST_MAIN(TestTranslation)
#include "test_translation.moc"
