<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AttemptText</name>
    <message>
        <source> - Correct</source>
        <extracomment>The verdict after an attempt in the report: &quot;12 + 7 = 19 - Correct&quot;.</extracomment>
        <translation> – Richtig</translation>
    </message>
    <message>
        <source> - Wrong</source>
        <extracomment>The verdict after an attempt in the report: &quot;6 x 4 = 20 - Wrong&quot;.</extracomment>
        <translation> – Falsch</translation>
    </message>
    <message>
        <source> - Assisted</source>
        <extracomment>The verdict after a problem solved for the pupil, in the report.</extracomment>
        <translation> – Mit Hilfe</translation>
    </message>
</context>
<context>
    <name>ClassRecord</name>
    <message>
        <source>never</source>
        <extracomment>The last day practised of a pupil who never practised</extracomment>
        <translation>nie</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <extracomment>Column heading: attempts on the 7 days ending today</extracomment>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Zuletzt geübt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Facts fluent of the facts in range: &quot;12 of 100&quot;</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4 facts fluent</source>
        <extracomment>A cell of the class view as a screen reader says it: &quot;Anna, Multiplication: 12 of 100 facts fluent&quot;</extracomment>
        <translation>%1, %2: %3 von %4 Grundaufgaben sicher</translation>
    </message>
    <message>
        <source>%1, attempts in the last 7 days: %2</source>
        <translation>%1, Versuche in den letzten 7 Tagen: %2</translation>
    </message>
    <message>
        <source>%1, last day practised: %2</source>
        <translation>%1, zuletzt geübt: %2</translation>
    </message>
    <message>
        <source>Quizzle class progress, %1</source>
        <extracomment>The printed class view&apos;s heading: %1 is the day</extracomment>
        <translation>Quizzle – Fortschritt der Klasse, %1</translation>
    </message>
</context>
<context>
    <name>FactRecord</name>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A problem as a screen reader says it: &quot;7 times 8&quot;</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>untimed</source>
        <translation>ohne Zeit</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds: &quot;2.5 s&quot;</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>not seen</source>
        <translation>nicht geübt</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>verfehlt</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>sicher</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>im Aufbau</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Erste Zahl</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Zweite Zahl</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Median ms</source>
        <translation>Median ms</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A fact the pupil has not met: &quot;7 times 8: not seen&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>&quot;3 of 4 right&quot;: right answers of all attempts at a fact</extracomment>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>The usual time of a fact&apos;s first answers: &quot;2.1 seconds&quot;</extracomment>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <extracomment>&quot;7 times 8: fluent, 3 of 3 right, 2.1 seconds&quot;</extracomment>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent.</source>
        <extracomment>%1 facts of %2 in the range are fluent</extracomment>
        <translation>%1 von %2 Grundaufgaben sicher.</translation>
    </message>
    <message>
        <source>Attempts today: %1, in the last 7 days: %2.</source>
        <extracomment>%1 attempts today, %2 attempts in the 7 days ending today</extracomment>
        <translation>Versuche heute: %1, in den letzten 7 Tagen: %2.</translation>
    </message>
    <message>
        <source>Quizzle progress, %1</source>
        <translation>Quizzle – Fortschritt, %1</translation>
    </message>
    <message>
        <source>Key: + fluent, ~ slow, . learning, x missed, blank not seen</source>
        <extracomment>The key to the marks of the printed grid</extracomment>
        <translation>Zeichen: + sicher, ~ langsam, . im Aufbau, x verfehlt, leer nicht geübt</translation>
    </message>
    <message>
        <source>Quizzle progress of %1, %2</source>
        <extracomment>The printout&apos;s title for one pupil: %1 is the pupil&apos;s name, %2 the date</extracomment>
        <translation>Quizzle – Fortschritt von %1, %2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source> Addition </source>
        <translation> Addition </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source> Subtraction </source>
        <translation> Subtraktion </translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source> Multipication </source>
        <translation> Multiplikation </translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source> Division </source>
        <translation> Division </translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Geteilt</translation>
    </message>
</context>
<context>
    <name>Praise</name>
    <message>
        <source>Excellent</source>
        <translation>Ausgezeichnet</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Cool</translation>
    </message>
    <message>
        <source>Keep it up</source>
        <translation>Weiter so</translation>
    </message>
    <message>
        <source>Way to go</source>
        <translation>Gut gemacht</translation>
    </message>
    <message>
        <source>Right On</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>Smashing</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>Splendid</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Superb</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Marvelous</source>
        <translation>Wunderbar</translation>
    </message>
    <message>
        <source>Wonderful</source>
        <translation>Toll</translation>
    </message>
    <message>
        <source>Fabulous</source>
        <translation>Fabelhaft</translation>
    </message>
    <message>
        <source>Fantastic</source>
        <translation>Fantastisch</translation>
    </message>
    <message>
        <source>Impressive</source>
        <translation>Beeindruckend</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <translation>Hervorragend</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Großartig</translation>
    </message>
    <message>
        <source>Tremendous</source>
        <translation>Bärenstark</translation>
    </message>
    <message>
        <source>Brilliant</source>
        <translation>Genial</translation>
    </message>
    <message>
        <source>Wow</source>
        <translation>Wow</translation>
    </message>
    <message>
        <source>Spectacular</source>
        <translation>Sensationell</translation>
    </message>
    <message>
        <source>Stunning</source>
        <translation>Umwerfend</translation>
    </message>
    <message>
        <source>Amazing</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Incredible</source>
        <translation>Unglaublich</translation>
    </message>
    <message>
        <source>You got it</source>
        <translation>Volltreffer</translation>
    </message>
    <message>
        <source>You did it</source>
        <translation>Geschafft</translation>
    </message>
    <message>
        <source>You&apos;re right</source>
        <translation>Du hast recht</translation>
    </message>
    <message>
        <source>Yup. Let&apos;s move on</source>
        <translation>Jep. Weiter geht&apos;s</translation>
    </message>
</context>
<context>
    <name>PrinterText</name>
    <message>
        <source>The printer &quot;%1&quot; cannot be reached: the printing system did not answer or no longer knows the printer.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Der Drucker „%1“ ist nicht erreichbar: Das Drucksystem antwortet nicht oder kennt den Drucker nicht mehr.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports an error. Check the printer and try again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Der Drucker „%1“ ist angehalten oder meldet einen Fehler. Prüfe den Drucker und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written. Check that the folder exists and that you may write to it.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden. Prüfe, ob der Ordner existiert und ob du darin schreiben darfst.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Der Drucker „%1“ konnte den Druckauftrag nicht starten.</translation>
    </message>
    <message>
        <source>The printer could not begin a new page.</source>
        <translation>Der Drucker konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The print job could not be sent to the printer &quot;%1&quot;.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Der Druckauftrag konnte nicht an den Drucker „%1“ gesendet werden.</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer.</source>
        <translation>Auf diesem Computer ist kein Standarddrucker eingerichtet.</translation>
    </message>
</context>
<context>
    <name>RangeMessages</name>
    <message>
        <source>Multiplication answers can have at most 4 digits, but %1 x %1 = %2.</source>
        <extracomment>%1 is the highest multiplication number, %2 its square. A sentence of advice follows.</extracomment>
        <translation>Ergebnisse der Multiplikation dürfen höchstens 4 Ziffern haben, aber %1 x %1 = %2.</translation>
    </message>
    <message>
        <source>Please change the highest multiplication number to %1 or less (%1 x %1 = %2).</source>
        <extracomment>%1 is the largest number whose square has 4 digits, %2 that square.</extracomment>
        <translation>Ändere bitte die größte Zahl der Multiplikation auf %1 oder weniger (%1 x %1 = %2).</translation>
    </message>
    <message>
        <source>Please change both multiplication numbers to %1 or less (%1 x %1 = %2).</source>
        <extracomment>%1 is the largest number whose square has 4 digits, %2 that square.</extracomment>
        <translation>Ändere bitte beide Zahlen der Multiplikation auf %1 oder weniger (%1 x %1 = %2).</translation>
    </message>
    <message>
        <source>No division problem fits from %1 to %2: the answers start at the lowest number and the numbers to divide end at the highest.</source>
        <extracomment>%1 and %2 are the lowest and highest division numbers. A sentence of advice follows.</extracomment>
        <translation>Von %1 bis %2 passt keine Divisionsaufgabe: Die Ergebnisse beginnen bei der kleinsten Zahl und die zu teilenden Zahlen enden bei der größten.</translation>
    </message>
    <message>
        <source>Please change the lowest division number to %1 or less, or the highest to %2 or more.</source>
        <extracomment>%1 and %2 are the bounds that would give division problems.</extracomment>
        <translation>Ändere bitte die kleinste Zahl der Division auf %1 oder weniger oder die größte auf %2 oder mehr.</translation>
    </message>
    <message>
        <source>Please change the lowest division number to %1 or less.</source>
        <extracomment>%1 is the bound that would give division problems.</extracomment>
        <translation>Ändere bitte die kleinste Zahl der Division auf %1 oder weniger.</translation>
    </message>
    <message>
        <source>The Minimum and Maximum numbers are the same!<byte value="xd"/>
This means that there is NO range of numbers to pick from. Please correct this then click Save again</source>
        <translation>Die kleinste und die größte Zahl sind gleich!<byte value="xd"/>
Damit gibt es KEINEN Zahlenbereich, aus dem gewählt werden kann. Bitte korrigiere das und klicke dann noch einmal auf Speichern</translation>
    </message>
    <message>
        <source>Quizzle - NO RANGE??</source>
        <translation>Quizzle – KEIN BEREICH??</translation>
    </message>
    <message>
        <source>Based on your Lowest and Highest numbers, the range of numbers will be too small. This means that the same numbers may appear in the math expressions repeatedly. To avoid this, please change the lowest and highest numbers so that there is at least a difference of 10 numbers between them.</source>
        <translation>Mit deiner kleinsten und größten Zahl wird der Zahlenbereich zu klein. Dann können in den Aufgaben immer wieder dieselben Zahlen vorkommen. Damit das nicht passiert, ändere bitte die kleinste und die größte Zahl so, dass sie mindestens 10 auseinanderliegen.</translation>
    </message>
    <message>
        <source>Range TOO Small</source>
        <translation>Bereich ZU KLEIN</translation>
    </message>
    <message>
        <source>Division numbers cannot be set to zero</source>
        <translation>Die Zahlen für die Division dürfen nicht null sein</translation>
    </message>
    <message>
        <source>Numbers must be greater than zero</source>
        <translation>Die Zahlen müssen größer als null sein</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>Total problems done today = %1</source>
        <extracomment>A total of the report, the first of two on its line: %1 is a count.</extracomment>
        <translation>Aufgaben heute insgesamt = %1</translation>
    </message>
    <message>
        <source>Total Attempts = %1</source>
        <extracomment>A total of the report, after a tab: %1 is a count.</extracomment>
        <translation>Versuche insgesamt = %1</translation>
    </message>
    <message>
        <source>Total Correct Answers = %1</source>
        <extracomment>A total of the report, the first of two on its line: %1 is a count.</extracomment>
        <translation>Richtig insgesamt = %1</translation>
    </message>
    <message>
        <source>Total Incorrect/Assisted Answers =%1</source>
        <extracomment>A total of the report, after a tab: %1 is a count. No blank before the number: the report has always been written so.</extracomment>
        <translation>Falsch/mit Hilfe insgesamt =%1</translation>
    </message>
    <message>
        <source>Your Score = %1%</source>
        <extracomment>%1 is the score in per cent: &quot;67%&quot;.</extracomment>
        <translation>Deine Trefferquote = %1&#xa0;%</translation>
    </message>
    <message>
        <source>Your Skill level = %1</source>
        <extracomment>%1 is the skill level, a number from 0 to 100.</extracomment>
        <translation>Deine Leistungsstufe = %1</translation>
    </message>
    <message>
        <source>Quizzle™ Progress Report</source>
        <translation>Quizzle™-Fortschrittsbericht</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <extracomment>The report&apos;s line naming who practised: %1 is the pupil&apos;s name.</extracomment>
        <translation>Schüler: %1</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Room:</source>
        <extracomment>The class or form the pupil is in.</extracomment>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Quizzle™  -  %1 Practice Sheet No. %2  -  %3    Printed %4</source>
        <extracomment>The printed sheet&apos;s footer, in small print across the page: %1 is the operation (&quot;Addition&quot;), %2 the sheet number, %3 the notice of the terms the sheets are given under, %4 the date (&quot;Dec-05-2026&quot;).</extracomment>
        <translation>Quizzle™  –  Übungsblatt Nr.&#xa0;%2 – %1  –  %3    Gedruckt am %4</translation>
    </message>
    <message>
        <source>Free to copy for classroom use</source>
        <translation>Kopieren für den Unterricht erlaubt</translation>
    </message>
    <message>
        <source>Quizzle™  -  Answer Sheet</source>
        <translation>Quizzle™  –  Lösungsblatt</translation>
    </message>
    <message>
        <source>Quizzle™  -  Answer Sheet  -  %1</source>
        <extracomment>The answer sheet&apos;s title for a pupil&apos;s sheet: %1 is the pupil&apos;s name</extracomment>
        <translation>Quizzle™  –  Lösungsblatt  –  %1</translation>
    </message>
</context>
<context>
    <name>quizzle::AboutDialog</name>
    <message>
        <source>Version %1 . %2 . %3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers: &quot;Version 2 . 0 . 20&quot;.</extracomment>
        <translation>Version %1 . %2 . %3</translation>
    </message>
    <message>
        <source>About Quizzle®</source>
        <translation>Über Quizzle®</translation>
    </message>
    <message>
        <source>Quizzle is practice software for pupils and teachers. It is provided as is, without warranty of any kind.</source>
        <translation>Quizzle ist ein Übungsprogramm für Schüler und Lehrkräfte. Es wird ohne jegliche Gewährleistung bereitgestellt.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>How a screen reader reads the version: %1 the numbers, as in &quot;2.0.20&quot;.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>quizzle::ClassDialog</name>
    <message>
        <source>Class Progress</source>
        <translation>Fortschritt der Klasse</translation>
    </message>
    <message>
        <source>Facts fluent of the facts in range, per operation; attempts in the last 7 days; the last day practised.</source>
        <translation>Sichere Grundaufgaben von allen Grundaufgaben im Zahlenbereich, je Rechenart; Versuche in den letzten 7 Tagen; der letzte Tag mit Übung.</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportieren (CSV)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Quizzle Class Progress</source>
        <translation>Quizzle – Fortschritt der Klasse</translation>
    </message>
    <message>
        <source>This computer&apos;s user</source>
        <translation>Benutzer dieses Computers</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer. Do you want to save the class progress as a PDF file instead?</source>
        <translation>Auf diesem Computer ist kein Standarddrucker eingerichtet. Möchten Sie den Fortschritt der Klasse stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>The class progress could not be printed.</source>
        <translation>Der Fortschritt der Klasse konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The class progress could not be saved as a PDF file.</source>
        <translation>Der Fortschritt der Klasse konnte nicht als PDF-Datei gespeichert werden.</translation>
    </message>
    <message>
        <source>quizzle-class</source>
        <translation>quizzle-klasse</translation>
    </message>
</context>
<context>
    <name>quizzle::MainWindow</name>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source> Exit </source>
        <translation> Beenden </translation>
    </message>
    <message>
        <source>Skill bar</source>
        <translation>Leistungsbalken</translation>
    </message>
    <message>
        <source>About Quizzle</source>
        <translation>Über Quizzle</translation>
    </message>
    <message>
        <source>Print Sheets</source>
        <translation>Übungsblätter</translation>
    </message>
    <message>
        <source> Print Practice Sheets </source>
        <translation> Übungsblätter drucken </translation>
    </message>
    <message>
        <source>Use the Numpad keys to enter your answers quickly. The object is to solve as many expressions in as little time as possible.</source>
        <translation>Mit dem Ziffernblock gibst du deine Antworten schnell ein. Ziel ist es, so viele Aufgaben wie möglich in möglichst kurzer Zeit zu lösen.</translation>
    </message>
    <message>
        <source>Your Skill Level =</source>
        <translation>Deine Leistungsstufe =</translation>
    </message>
    <message>
        <source>quick sums, sharp minds</source>
        <translation>flink rechnen, klug denken</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source> Set up Number ranges </source>
        <translation> Zahlenbereiche festlegen </translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source> View Progress Report </source>
        <translation> Fortschrittsbericht ansehen </translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Click here, or press F2 to solve problem</source>
        <translation>Klicke hier oder drücke F2, um die Aufgabe zu lösen</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Neue Runde</translation>
    </message>
    <message>
        <source> Click to begin a New session </source>
        <translation> Klicke, um eine neue Runde zu beginnen </translation>
    </message>
    <message>
        <source>Select an Operation</source>
        <translation>Wähle eine Rechenart</translation>
    </message>
    <message>
        <source>Problem No.</source>
        <translation>Aufgabe Nr.</translation>
    </message>
    <message>
        <source>0 %</source>
        <extracomment>The score before the first answer.</extracomment>
        <translation>0 %</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Trefferquote</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>Correct Answers so far =</source>
        <translation>Bisher richtig =</translation>
    </message>
    <message>
        <source>Incorrect Answers so far = </source>
        <extracomment>The blank at the end is the design&apos;s.</extracomment>
        <translation>Bisher falsch = </translation>
    </message>
    <message>
        <source>Answers solved by Assistance =</source>
        <translation>Mit Hilfe gelöst =</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>version %1.%2</source>
        <extracomment>The short version in the corner: %1 the major number, %2 the revision.</extracomment>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>Type the answer and press the Enter key to continue</source>
        <translation>Tippe die Antwort ein und drücke die Eingabetaste</translation>
    </message>
    <message>
        <source>Answer max 4 numbers</source>
        <translation>Antwort: höchstens 4 Ziffern</translation>
    </message>
    <message>
        <source>Correct !!</source>
        <translation>Richtig!!</translation>
    </message>
    <message>
        <source>%1 !!</source>
        <extracomment>After a right answer: %1 is a praise word (&quot;Excellent&quot;, &quot;Way to go&quot;).</extracomment>
        <translation>%1!!</translation>
    </message>
    <message>
        <source>Next one! Type the Answer and press the Enter key to continue</source>
        <translation>Nächste Aufgabe! Tippe die Antwort ein und drücke die Eingabetaste</translation>
    </message>
    <message>
        <source>Oops! You entered %1</source>
        <extracomment>After a wrong answer: %1 is the answer the pupil typed, in digits.</extracomment>
        <translation>Hoppla! Deine Antwort: %1</translation>
    </message>
    <message>
        <source>Try again, or click the Solve button (or press F2) to skip this question</source>
        <translation>Versuch es noch mal oder klicke auf Lösen (oder F2), um die Aufgabe zu überspringen</translation>
    </message>
    <message>
        <source>Nothing to Report for now - solve some math expressions first.</source>
        <translation>Noch nichts im Bericht – löse zuerst ein paar Aufgaben.</translation>
    </message>
    <message>
        <source>%1 %2 %3 equals</source>
        <extracomment>What a screen reader says for the problem on show: &quot;12 plus 7 equals&quot;. %1 and %3 are the numbers, %2 the operation&apos;s spoken sign (&quot;plus&quot;, &quot;times&quot;).</extracomment>
        <translation>%1 %2 %3 gleich</translation>
    </message>
    <message>
        <source> (%1)</source>
        <extracomment>Follows a tool tip&apos;s words: %1 is the key that does the same, such as &quot;F5&quot;.</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>%1 %2 %3 equals %4</source>
        <extracomment>A solved problem as a screen reader says it: &quot;12 times 7 equals 84&quot;. %1 and %3 are the numbers, %2 the operation&apos;s spoken sign, %4 the answer.</extracomment>
        <translation>%1 %2 %3 gleich %4</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <extracomment>Told to screen readers with each new problem: %1 is the problem number, %2 the problem as spoken (&quot;12 times 7 equals&quot;).</extracomment>
        <translation>Aufgabe %1: %2</translation>
    </message>
    <message>
        <source>Score %1, skill level %2</source>
        <extracomment>Told to screen readers after each answer: %1 is the score (&quot;83 %&quot;), %2 the skill level (a number from 0 to 100).</extracomment>
        <translation>Trefferquote %1, Leistungsstufe %2</translation>
    </message>
    <message>
        <source>Quizzle. To start, press plus, minus, star or slash. Type each answer and press Enter. F2 shows the answer, F3 reads your answer back, F1 repeats this, Esc ends.</source>
        <extracomment>Told to screen readers at start and on F1. Name the keys as they are called in the language; the keys are the same.</extracomment>
        <translation>Quizzle. Zum Beginnen drücke Plus, Minus, Stern oder Schrägstrich. Tippe jede Antwort ein und drücke die Eingabetaste. F2 zeigt die Antwort, F3 liest deine Antwort vor, F1 wiederholt dies, Esc beendet.</translation>
    </message>
    <message>
        <source>Press F1 to hear what to do and which keys to use</source>
        <extracomment>The tool tip of the main window&apos;s face.</extracomment>
        <translation>Drücke F1, um zu hören, was zu tun ist und welche Tasten es gibt</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <extracomment>Told to screen readers on Backspace: %1 is the digit taken away.</extracomment>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 %2 %3, no answer yet</source>
        <extracomment>F3 before a digit is typed: %1 and %3 are the numbers, %2 the spoken sign (&quot;7 times 8, no answer yet&quot;).</extracomment>
        <translation>%1 %2 %3, noch keine Antwort</translation>
    </message>
    <message>
        <source>%1 %2 %3, your answer %4</source>
        <extracomment>F3 reads back the problem and the answer typed so far: %1 and %3 are the numbers, %2 the spoken sign, %4 the answer (&quot;7 times 8, your answer 54&quot;).</extracomment>
        <translation>%1 %2 %3, deine Antwort %4</translation>
    </message>
    <message>
        <source>Fact &amp;Progress</source>
        <translation>&amp;Fortschritt der Grundaufgaben</translation>
    </message>
    <message>
        <source> Fact Progress </source>
        <translation> Fortschritt der Grundaufgaben </translation>
    </message>
    <message>
        <source>F8 shows your progress with each fact.</source>
        <translation>F8 zeigt deinen Fortschritt bei jeder Grundaufgabe.</translation>
    </message>
    <message>
        <source>F9 asks who is practising.</source>
        <extracomment>Told to screen readers after the keys, when pupils are listed.</extracomment>
        <translation>F9 fragt, wer übt.</translation>
    </message>
    <message>
        <source>%1 is practising.</source>
        <extracomment>Told to screen readers when a pupil is chosen: %1 is the pupil&apos;s name.</extracomment>
        <translation>%1 übt.</translation>
    </message>
    <message>
        <source>Quizzle — %1</source>
        <extracomment>The main window&apos;s title while a pupil practises (the task bar shows it): %1 is the pupil&apos;s name.</extracomment>
        <translation>Quizzle — %1</translation>
    </message>
    <message>
        <source>&amp;Who is practising?</source>
        <translation>&amp;Wer übt?</translation>
    </message>
    <message>
        <source> Who is practising? </source>
        <translation> Wer übt? </translation>
    </message>
    <message>
        <source>P&amp;upils...</source>
        <translation>&amp;Schüler…</translation>
    </message>
    <message>
        <source> Add, rename or remove pupils </source>
        <translation> Schüler hinzufügen, umbenennen oder entfernen </translation>
    </message>
</context>
<context>
    <name>quizzle::NewPasswordDialog</name>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>C&amp;urrent password:</source>
        <translation>&amp;Bisheriges Passwort:</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Neues Passwort:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The current password is not right.</source>
        <translation>Das bisherige Passwort stimmt nicht.</translation>
    </message>
    <message>
        <source>Please type the new password.</source>
        <translation>Bitte gib das neue Passwort ein.</translation>
    </message>
    <message>
        <source>The two new passwords differ; please type them again.</source>
        <translation>Die Passwörter sind verschieden; gib sie neu ein.</translation>
    </message>
    <message>
        <source>The new password could not be saved in the settings.</source>
        <translation>Das neue Passwort konnte nicht in den Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>The password has been changed.</source>
        <translation>Das Passwort wurde geändert.</translation>
    </message>
</context>
<context>
    <name>quizzle::PasswordDialog</name>
    <message>
        <source>Password required to proceed</source>
        <translation>Passwort erforderlich</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Practice Sheets may only be printed by authorized persons (such as a teacher). If you are an authorized person, please check your installation documentation for the password.</source>
        <translation>Übungsblätter dürfen nur berechtigte Personen (zum Beispiel Lehrkräfte) drucken. Wenn du berechtigt bist, findest du das Passwort in der Installationsanleitung.</translation>
    </message>
    <message>
        <source>INCORRECT PASSWORD</source>
        <translation>FALSCHES PASSWORT</translation>
    </message>
    <message>
        <source>DO NOT ASK FOR PASSWORD FROM NOW ON (this computer only)</source>
        <translation>PASSWORT AB JETZT NICHT MEHR ABFRAGEN (nur dieser Computer)</translation>
    </message>
    <message>
        <source>Note - You will only be prompted for the password once per Quizzle session.</source>
        <translation>Hinweis: Das Passwort wird nur einmal pro Quizzle-Sitzung abgefragt.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Password accepted! If you do not want to go through this Password screen in future, you can turn it off by checking the option below.</source>
        <translation>Passwort angenommen! Wenn du dieses Passwortfenster künftig nicht mehr sehen möchtest, kannst du es mit der Option unten abschalten.</translation>
    </message>
    <message>
        <source>The choice whether to ask for the password could not be saved in the settings. The password will be asked for again in a later session.</source>
        <translation>Deine Wahl, ob nach dem Passwort gefragt werden soll, konnte nicht in den Einstellungen gespeichert werden. Das Passwort wird in einer späteren Sitzung wieder abgefragt.</translation>
    </message>
</context>
<context>
    <name>quizzle::PracticeRecorder</name>
    <message>
        <source>The record of past practice was damaged. It has been kept as %1, and a new record has been started.</source>
        <extracomment>%1 is the path of the damaged file, now kept under a new name.</extracomment>
        <translation>Der Verlauf der bisherigen Übung war beschädigt. Er wurde als %1 aufbewahrt, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The record of past practice at %1 was made by a newer Quizzle. It is kept as it is; practice is not recorded.</source>
        <extracomment>%1 is the path of the record file.</extracomment>
        <translation>Der Verlauf der bisherigen Übung unter %1 stammt von einem neueren Quizzle. Er bleibt unverändert; die Übung wird nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>Practice cannot be recorded: %1 cannot be written. The drill goes on without a record.</source>
        <extracomment>%1 is the path of the folder or file that cannot be written.</extracomment>
        <translation>Die Übung kann nicht aufgezeichnet werden: %1 ist nicht beschreibbar. Es geht ohne Verlauf weiter.</translation>
    </message>
</context>
<context>
    <name>quizzle::PracticeSheetDialog</name>
    <message>
        <source>Print Practice sheet only (one page printed)</source>
        <translation>Nur Übungsblatt drucken (eine Seite)</translation>
    </message>
    <message>
        <source>Print Practice sheet and Answer sheet (two pages printed)</source>
        <translation>Übungsblatt und Lösungsblatt drucken (zwei Seiten)</translation>
    </message>
    <message>
        <source>Practice sheet only</source>
        <translation>Nur Übungsblatt</translation>
    </message>
    <message>
        <source>Practice sheet and answer sheet</source>
        <translation>Übungsblatt und Lösungsblatt</translation>
    </message>
    <message>
        <source> Close </source>
        <translation> Schließen </translation>
    </message>
    <message>
        <source>Print Practice Sheets</source>
        <translation>Übungsblätter drucken</translation>
    </message>
    <message>
        <source>Print Practice Sheets to printer</source>
        <translation>Übungsblätter auf dem Drucker ausgeben</translation>
    </message>
    <message>
        <source>Prints each page with 35 math problems formatted into 5 columns by 7 rows, and can optionally include the Answer Sheet. Make sure your Printer is connected and ready to use, then follow these 3 steps -</source>
        <translation>Druckt auf jede Seite 35 Rechenaufgaben in 5 Spalten und 7 Zeilen, auf Wunsch mit Lösungsblatt. Prüfe, ob dein Drucker angeschlossen und bereit ist, und folge dann diesen 3 Schritten –</translation>
    </message>
    <message>
        <source>1. Select an Operation -</source>
        <translation>1. Wähle eine Rechenart –</translation>
    </message>
    <message>
        <source>2. Select ONE option -</source>
        <translation>2. Wähle EINE Option –</translation>
    </message>
    <message>
        <source>3. Click Printer icon below to begin printing -</source>
        <translation>3. Klicke unten auf das Druckersymbol –</translation>
    </message>
    <message>
        <source>The ranges of numbers used in the printed sheets are based on your settings. To revise these ranges, close this window and click on the Setup button from the main screen.</source>
        <translation>Die Zahlenbereiche auf den gedruckten Blättern richten sich nach deinen Einstellungen. Um sie zu ändern, schließe dieses Fenster und klicke im Hauptfenster auf Einstellungen.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>Pages to print</source>
        <translation>Druckumfang</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>nicht gewählt</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>gewählt</translation>
    </message>
    <message>
        <source> Print practice Sheet </source>
        <translation> Übungsblatt drucken </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Passwort ändern…</translation>
    </message>
    <message>
        <source>The number of the last practice sheet printed could not be read from the settings. Numbering starts again with sheet %1, so sheets printed earlier may carry the same numbers.</source>
        <extracomment>%1 is the number of the next sheet printed.</extracomment>
        <translation>Die Nummer des zuletzt gedruckten Übungsblatts konnte nicht aus den Einstellungen gelesen werden. Die Nummerierung beginnt wieder bei Blatt %1, daher können früher gedruckte Blätter dieselben Nummern tragen.</translation>
    </message>
    <message>
        <source>The number of the last practice sheet printed (%1) could not be saved in the settings. The next sheets printed may repeat numbers already used.</source>
        <extracomment>%1 is the sheet number.</extracomment>
        <translation>Die Nummer des zuletzt gedruckten Übungsblatts (%1) konnte nicht in den Einstellungen gespeichert werden. Die nächsten Blätter können bereits verwendete Nummern wiederholen.</translation>
    </message>
    <message>
        <source>%1selected -</source>
        <extracomment>The choice so far: %1 is the operation with a blank on each side (&quot; Addition &quot;); the pages to print follow on the next line.</extracomment>
        <translation>%1gewählt –</translation>
    </message>
    <message>
        <source>Continue with Print job?</source>
        <translation>Druckauftrag starten?</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.

Save the sheets as PDF files instead?</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet.

Möchtest du die Blätter stattdessen als PDF-Dateien speichern?</translation>
    </message>
    <message>
        <source>The practice sheet could not be saved.

%1

No sheet number was used up.</source>
        <extracomment>%1 is the reason, in a sentence or two.</extracomment>
        <translation>Das Übungsblatt konnte nicht gespeichert werden.

%1

Es wurde keine Blattnummer verbraucht.</translation>
    </message>
    <message>
        <source>The practice sheet could not be printed.

%1

No sheet number was used up; you can start the print job again when the printer is ready.</source>
        <extracomment>%1 is the reason, in a sentence or two.</extracomment>
        <translation>Das Übungsblatt konnte nicht gedruckt werden.

%1

Es wurde keine Blattnummer verbraucht; du kannst den Druck erneut starten, sobald der Drucker bereit ist.</translation>
    </message>
    <message>
        <source>Practice Sheet No. %1 was printed, but its answer sheet could not be.

%2

Save the answer sheet as a PDF file instead?</source>
        <extracomment>%1 is the sheet number, %2 the reason in a sentence or two.</extracomment>
        <translation>Übungsblatt Nr.&#xa0;%1 wurde gedruckt, das zugehörige Lösungsblatt aber nicht.

%2

Möchtest du das Lösungsblatt stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>The answer sheet could not be saved.

%1</source>
        <extracomment>%1 is the reason, in a sentence or two.</extracomment>
        <translation>Das Lösungsblatt konnte nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>Quizzle Answer Sheet No. %1</source>
        <extracomment>%1 is the sheet number.</extracomment>
        <translation>Quizzle-Lösungsblatt Nr.&#xa0;%1</translation>
    </message>
    <message>
        <source>Save the answer sheet as PDF</source>
        <translation>Lösungsblatt als PDF speichern</translation>
    </message>
    <message>
        <source>Answer Sheet %1.pdf</source>
        <extracomment>A file name: %1 is the sheet number.</extracomment>
        <translation>Lösungsblatt %1.pdf</translation>
    </message>
    <message>
        <source>Quizzle Practice Sheet No. %1</source>
        <extracomment>%1 is the sheet number.</extracomment>
        <translation>Quizzle-Übungsblatt Nr.&#xa0;%1</translation>
    </message>
    <message>
        <source>Save the practice sheet as PDF</source>
        <translation>Übungsblatt als PDF speichern</translation>
    </message>
    <message>
        <source>Practice Sheet %1.pdf</source>
        <extracomment>A file name: %1 is the sheet number.</extracomment>
        <translation>Übungsblatt %1.pdf</translation>
    </message>
    <message>
        <source>Numbers from %1 to %2</source>
        <extracomment>A screen reader&apos;s description of an operation of the practice sheets: the lowest and the highest number its problems use.</extracomment>
        <translation>Zahlen von %1 bis %2</translation>
    </message>
    <message>
        <source>Prints the sheets chosen above</source>
        <translation>Druckt die oben gewählten Blätter</translation>
    </message>
    <message>
        <source>P&amp;upil:</source>
        <translation>&amp;Schüler:</translation>
    </message>
    <message>
        <source>The pupil whose name is printed on the sheets</source>
        <translation>Der Schüler, dessen Name auf die Übungsblätter gedruckt wird</translation>
    </message>
    <message>
        <source>From the pupil&apos;s &amp;trouble facts</source>
        <translation>Schwierige &amp;Grundaufgaben des Schülers</translation>
    </message>
    <message>
        <source>Problems from the facts the pupil missed or answers slowly, most missed first</source>
        <translation>Aufgaben aus den Grundaufgaben, die der Schüler verfehlt oder langsam beantwortet, die am häufigsten verfehlten zuerst</translation>
    </message>
    <message>
        <source>No name</source>
        <extracomment>The choice of pupil for a sheet that carries no name</extracomment>
        <translation>Ohne Namen</translation>
    </message>
</context>
<context>
    <name>quizzle::ProgressChartPlugin</name>
    <message>
        <source>Facts fluent</source>
        <translation>Grundaufgaben sicher</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Progress over days chart; the table beside it has the figures</source>
        <translation>Diagramm des Fortschritts nach Tagen; die Tabelle daneben hat die Zahlen</translation>
    </message>
</context>
<context>
    <name>quizzle::ProgressDialog</name>
    <message>
        <source>Fact Progress</source>
        <translation>Fortschritt der Grundaufgaben</translation>
    </message>
    <message>
        <source>Quizzle Fact Progress</source>
        <translation>Quizzle – Fortschritt der Grundaufgaben</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Rechenarten</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Grundaufgaben</translation>
    </message>
    <message>
        <source>Progress over days</source>
        <translation>Fortschritt nach Tagen</translation>
    </message>
    <message>
        <source>&amp;Fast within:</source>
        <translation>Sch&amp;nell innerhalb von:</translation>
    </message>
    <message>
        <source>A right first answer within this time counts as fast</source>
        <translation>Eine richtige erste Antwort innerhalb dieser Zeit zählt als schnell</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportieren (CSV)…</translation>
    </message>
    <message>
        <source>Forget the &amp;record...</source>
        <translation>&amp;Verlauf löschen…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The record is kept on this computer only, in %1</source>
        <extracomment>%1 is the path of the record file</extracomment>
        <translation>Der Verlauf bleibt nur auf diesem Computer, in %1</translation>
    </message>
    <message>
        <source>Practice is not recorded.</source>
        <translation>Die Übung wird nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Grundaufgabe</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <translation>Grundaufgaben sicher</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Forget the record? Attempts it holds: %1. They are deleted from this computer, with any damaged copies kept aside.</source>
        <extracomment>%1 is the number of attempts the record holds</extracomment>
        <translation>Verlauf löschen? Versuche darin: %1. Sie werden von diesem Computer gelöscht, ebenso beiseitegelegte beschädigte Kopien.</translation>
    </message>
    <message>
        <source>Forget the record</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>quizzle-facts</source>
        <translation>quizzle-grundaufgaben</translation>
    </message>
    <message>
        <source>The fact progress could not be printed.</source>
        <translation>Der Fortschritt der Grundaufgaben konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer. Do you want to save the fact progress as a PDF file instead?</source>
        <translation>Auf diesem Computer ist kein Standarddrucker eingerichtet. Möchten Sie den Fortschritt der Grundaufgaben stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>The fact progress could not be saved as a PDF file.</source>
        <translation>Der Fortschritt der Grundaufgaben konnte nicht als PDF-Datei gespeichert werden.</translation>
    </message>
    <message>
        <source>Practice &amp;adapts to the pupil</source>
        <translation>Übung passt sich dem Schüler &amp;an</translation>
    </message>
    <message>
        <source>Missed facts come back soon and again the next time; new facts come a few at a time</source>
        <translation>Verfehlte Grundaufgaben kommen bald und beim nächsten Mal wieder; neue Grundaufgaben kommen nur wenige auf einmal</translation>
    </message>
    <message>
        <source>Fact Progress — %1</source>
        <extracomment>The title of the progress window while a pupil practises: %1 is the pupil&apos;s name.</extracomment>
        <translation>Fortschritt der Grundaufgaben — %1</translation>
    </message>
    <message>
        <source>P&amp;upils...</source>
        <translation>Sch&amp;üler…</translation>
    </message>
    <message>
        <source>C&amp;lass...</source>
        <translation>&amp;Klasse…</translation>
    </message>
    <message>
        <source>Every pupil&apos;s progress side by side</source>
        <translation>Der Fortschritt aller Schüler nebeneinander</translation>
    </message>
    <message>
        <source>Forget the record of every pupil? Attempts it holds: %1. They are deleted from this computer, with the list of pupils and any damaged copies kept aside.</source>
        <extracomment>%1 is the number of attempts of all pupils together</extracomment>
        <translation>Verlauf aller Schüler löschen? Versuche darin: %1. Sie werden von diesem Computer gelöscht, ebenso die Liste der Schüler und beiseitegelegte beschädigte Kopien.</translation>
    </message>
</context>
<context>
    <name>quizzle::PupilChooser</name>
    <message>
        <source>Who is practising?</source>
        <translation>Wer übt?</translation>
    </message>
    <message>
        <source>&amp;Who is practising?</source>
        <translation>&amp;Wer übt?</translation>
    </message>
    <message>
        <source>%1.  %2</source>
        <extracomment>An entry of &quot;Who is practising?&quot;: %1 is its number, %2 the pupil&apos;s name.</extracomment>
        <translation>%1.  %2</translation>
    </message>
    <message>
        <source>Type the number or the first letters of your name, or use the arrow keys, then press Enter.</source>
        <translation>Tippe die Nummer oder die ersten Buchstaben deines Namens, oder nimm die Pfeiltasten, dann drücke Enter.</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <source>&amp;End Quizzle</source>
        <translation>Quizzle &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>quizzle::PupilsDialog</name>
    <message>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Schüler:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Entfernen…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Pupils cannot be kept, as practice is not recorded on this computer.</source>
        <translation>Schüler können nicht eingetragen werden, da auf diesem Computer kein Verlauf geführt wird.</translation>
    </message>
    <message>
        <source>Type the pupil&apos;s name first.</source>
        <translation>Zuerst den Namen des Schülers eingeben.</translation>
    </message>
    <message>
        <source>A name may have at most %1 characters.</source>
        <extracomment>%1 is the most characters a name may have (40)</extracomment>
        <translation>Ein Name hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <extracomment>%1 is the name typed</extracomment>
        <translation>Es gibt schon einen Schüler namens %1.</translation>
    </message>
    <message>
        <source>The record kept so far holds %1 attempts. Should it become the record of %2?

If not, %2 begins with an empty record, and the record so far is kept apart.</source>
        <extracomment>%1 is the number of attempts, %2 the new pupil&apos;s name</extracomment>
        <translation>Der bisherige Verlauf enthält %1 Versuche. Soll er der Verlauf von %2 werden?

Wenn nicht, beginnt %2 mit einem leeren Verlauf, und der bisherige Verlauf bleibt getrennt erhalten.</translation>
    </message>
    <message>
        <source>First pupil</source>
        <translation>Erster Schüler</translation>
    </message>
    <message>
        <source>The pupil could not be kept: the record cannot be written.</source>
        <translation>Der Schüler konnte nicht eingetragen werden: der Verlauf kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 added.</source>
        <extracomment>Told to screen readers: %1 is the name added</extracomment>
        <translation>%1 hinzugefügt.</translation>
    </message>
    <message>
        <source>Renamed to %1.</source>
        <extracomment>Told to screen readers: %1 is the pupil&apos;s new name</extracomment>
        <translation>Umbenannt in %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the pupils? Attempts that go with them: %2.</source>
        <extracomment>%1 is the pupil&apos;s name, %2 the number of attempts deleted with them</extracomment>
        <translation>%1 aus den Schülern entfernen? Versuche, die mit gelöscht werden: %2.</translation>
    </message>
    <message>
        <source>Remove a pupil</source>
        <translation>Schüler entfernen</translation>
    </message>
    <message>
        <source>The pupil could not be removed: the record cannot be written.</source>
        <translation>Der Schüler konnte nicht entfernt werden: der Verlauf kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <extracomment>Told to screen readers: %1 is the name removed</extracomment>
        <translation>%1 entfernt.</translation>
    </message>
</context>
<context>
    <name>quizzle::RangeSetupDialog</name>
    <message>
        <source> Close </source>
        <translation> Schließen </translation>
    </message>
    <message>
        <source>-- Configuration options --</source>
        <translation>-- Einstellungen --</translation>
    </message>
    <message>
        <source>Set up the range of Numbers to be used for each operation (1-999)</source>
        <translation>Lege für jede Rechenart den Zahlenbereich fest (1–999)</translation>
    </message>
    <message>
        <source>%1 range</source>
        <extracomment>Heading of an operation&apos;s two boxes: %1 is the operation (&quot;Addition&quot;).</extracomment>
        <translation>%1 – Zahlenbereich</translation>
    </message>
    <message>
        <source>Highest number</source>
        <translation>Größte Zahl</translation>
    </message>
    <message>
        <source>Lowest number</source>
        <translation>Kleinste Zahl</translation>
    </message>
    <message>
        <source>%1 highest number</source>
        <extracomment>A range box&apos;s name for screen readers: %1 is the operation (&quot;Addition&quot;).</extracomment>
        <translation>%1 – größte Zahl</translation>
    </message>
    <message>
        <source>%1 lowest number</source>
        <extracomment>A range box&apos;s name for screen readers: %1 is the operation (&quot;Addition&quot;).</extracomment>
        <translation>%1 – kleinste Zahl</translation>
    </message>
    <message>
        <source>Use praise after each correct answer</source>
        <translation>Nach jeder richtigen Antwort loben</translation>
    </message>
    <message>
        <source>Click the Save button (disk icon -&gt;) to save your changes, otherwise click the X button on the upper-right corner to cancel.</source>
        <translation>Klicke auf Speichern (Disketten-Symbol -&gt;), um deine Änderungen zu sichern, oder auf das X oben rechts, um abzubrechen.</translation>
    </message>
    <message>
        <source>Save and close</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Your changes could not be saved, because the settings cannot be written. Please make sure your settings file can be written, then click Save again.</source>
        <translation>Deine Änderungen konnten nicht gespeichert werden, weil die Einstellungen nicht geschrieben werden können. Sorge dafür, dass deine Einstellungsdatei beschreibbar ist, und klicke dann noch einmal auf Speichern.</translation>
    </message>
    <message>
        <source>To save your changes, press Tab until the Save button and then Enter; to cancel, press Esc.</source>
        <extracomment>What a screen reader says for the text about the Save and X buttons: the same with the keys of this window.</extracomment>
        <translation>Um deine Änderungen zu speichern, drücke die Tabulatortaste bis zum Knopf Speichern und dann die Eingabetaste; zum Abbrechen drücke Esc.</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Told to screen readers for a range box left empty.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Stores the ranges and closes the window</source>
        <translation>Speichert die Zahlenbereiche und schließt das Fenster</translation>
    </message>
</context>
<context>
    <name>quizzle::RecordFiles</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <extracomment>%1 is the path of the file</extracomment>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>quizzle::ReportDialog</name>
    <message>
        <source>Quizzle Progress Report</source>
        <translation>Quizzle-Fortschrittsbericht</translation>
    </message>
    <message>
        <source> Close </source>
        <translation> Schließen </translation>
    </message>
    <message>
        <source>-- Progress Report --</source>
        <translation>-- Fortschrittsbericht --</translation>
    </message>
    <message>
        <source> Right click for Options </source>
        <translation> Rechtsklick für Optionen </translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Fortschrittsbericht</translation>
    </message>
    <message>
        <source>Right-click Report window for clipboard options</source>
        <translation>Rechtsklick in den Bericht für die Zwischenablage</translation>
    </message>
    <message>
        <source> Print Report </source>
        <translation> Bericht drucken </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>This will print a hard copy of the Progress Report to the printer. Do you wish to continue?</source>
        <translation>Der Fortschrittsbericht wird auf dem Drucker ausgedruckt. Möchtest du fortfahren?</translation>
    </message>
    <message>
        <source>The Progress Report could not be printed.</source>
        <translation>Der Fortschrittsbericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer, so the Progress Report cannot be printed.

Do you want to save it as a PDF file instead?</source>
        <translation>Auf diesem Computer ist kein Standarddrucker eingerichtet, daher kann der Fortschrittsbericht nicht gedruckt werden.

Möchtest du ihn stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save the Progress Report as PDF</source>
        <translation>Fortschrittsbericht als PDF speichern</translation>
    </message>
    <message>
        <source>The Progress Report could not be saved as a PDF file.</source>
        <translation>Der Fortschrittsbericht konnte nicht als PDF-Datei gespeichert werden.</translation>
    </message>
    <message>
        <source>The Progress Report was saved as
%1</source>
        <extracomment>%1 is the path of the PDF file.</extracomment>
        <translation>Der Fortschrittsbericht wurde gespeichert als
%1</translation>
    </message>
    <message>
        <source>Press the Menu key or Shift+F10 in the report for clipboard options</source>
        <extracomment>What a screen reader says for the text about right-clicking: the same with keys.</extracomment>
        <translation>Drücke im Bericht die Menütaste oder Umschalt+F10 für die Optionen der Zwischenablage</translation>
    </message>
    <message numerus="yes">
        <source>Clipboard menu, %n items</source>
        <extracomment>Told to screen readers as the report&apos;s clipboard menu opens: %n is the number of its items.</extracomment>
        <translation>
            <numerusform>Menü der Zwischenablage, %n Eintrag</numerusform>
            <numerusform>Menü der Zwischenablage, %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Asks first, then prints the report</source>
        <translation>Fragt zuerst und druckt dann den Bericht</translation>
    </message>
</context>
</TS>
