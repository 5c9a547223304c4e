<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AttemptText</name>
    <message>
        <source> - Correct</source>
        <extracomment>The verdict after an attempt in the report: &quot;12 + 7 = 19 - Correct&quot;.</extracomment>
        <translation>: правильно</translation>
    </message>
    <message>
        <source> - Wrong</source>
        <extracomment>The verdict after an attempt in the report: &quot;6 x 4 = 20 - Wrong&quot;.</extracomment>
        <translation>: помилка</translation>
    </message>
    <message>
        <source> - Assisted</source>
        <extracomment>The verdict after a problem solved for the pupil, in the report.</extracomment>
        <translation>: з підказкою</translation>
    </message>
</context>
<context>
    <name>ClassRecord</name>
    <message>
        <source>never</source>
        <extracomment>The last day practised of a pupil who never practised</extracomment>
        <translation>ніколи</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <extracomment>Column heading: attempts on the 7 days ending today</extracomment>
        <translation>Останні 7 днів</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Останнє заняття</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Facts fluent of the facts in range: &quot;12 of 100&quot;</extracomment>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4 facts fluent</source>
        <extracomment>A cell of the class view as a screen reader says it: &quot;Anna, Multiplication: 12 of 100 facts fluent&quot;</extracomment>
        <translation>%1, %2: засвоєно %3 з %4 табличних випадків</translation>
    </message>
    <message>
        <source>%1, attempts in the last 7 days: %2</source>
        <translation>%1, спроби за останні 7 днів: %2</translation>
    </message>
    <message>
        <source>%1, last day practised: %2</source>
        <translation>%1, останнє заняття: %2</translation>
    </message>
    <message>
        <source>Quizzle class progress, %1</source>
        <extracomment>The printed class view&apos;s heading: %1 is the day</extracomment>
        <translation>Quizzle — успіхи класу, %1</translation>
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
        <translation>без часу</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds: &quot;2.5 s&quot;</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>not seen</source>
        <translation>ще не було</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>не розв&apos;язано</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>засвоєно</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>повільно</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>вивчається</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Перше число</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Друге число</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Спроби</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Median ms</source>
        <translation>Медіана, мс</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Останній день</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A fact the pupil has not met: &quot;7 times 8: not seen&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>&quot;3 of 4 right&quot;: right answers of all attempts at a fact</extracomment>
        <translation>%1 з %2 правильно</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>The usual time of a fact&apos;s first answers: &quot;2.1 seconds&quot;</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <extracomment>&quot;7 times 8: fluent, 3 of 3 right, 2.1 seconds&quot;</extracomment>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent.</source>
        <extracomment>%1 facts of %2 in the range are fluent</extracomment>
        <translation>Засвоєно табличних випадків: %1 з %2.</translation>
    </message>
    <message>
        <source>Attempts today: %1, in the last 7 days: %2.</source>
        <extracomment>%1 attempts today, %2 attempts in the 7 days ending today</extracomment>
        <translation>Спроби сьогодні: %1, за останні 7 днів: %2.</translation>
    </message>
    <message>
        <source>Quizzle progress, %1</source>
        <translation>Успіхи в Quizzle — %1</translation>
    </message>
    <message>
        <source>Key: + fluent, ~ slow, . learning, x missed, blank not seen</source>
        <extracomment>The key to the marks of the printed grid</extracomment>
        <translation>Позначки: + засвоєно, ~ повільно, . вивчається, x не розв&apos;язано, порожньо ще не було</translation>
    </message>
    <message>
        <source>Quizzle progress of %1, %2</source>
        <extracomment>The printout&apos;s title for one pupil: %1 is the pupil&apos;s name, %2 the date</extracomment>
        <translation>Успіхи в Quizzle: %1 — %2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Учень</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Addition</source>
        <translation>Додавання</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source> Addition </source>
        <translation> Додавання </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додавати</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Віднімання</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>мінус</translation>
    </message>
    <message>
        <source> Subtraction </source>
        <translation> Віднімання </translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Віднімати</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Множення</translation>
    </message>
    <message>
        <source>times</source>
        <translation>помножити на</translation>
    </message>
    <message>
        <source> Multipication </source>
        <translation> Множення </translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Множити</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Ділення</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>поділити на</translation>
    </message>
    <message>
        <source> Division </source>
        <translation> Ділення </translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Ділити</translation>
    </message>
</context>
<context>
    <name>Praise</name>
    <message>
        <source>Excellent</source>
        <translation>Відмінно</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Дуже добре</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Круто</translation>
    </message>
    <message>
        <source>Keep it up</source>
        <translation>Так тримати</translation>
    </message>
    <message>
        <source>Way to go</source>
        <translation>Молодець</translation>
    </message>
    <message>
        <source>Right On</source>
        <translation>Точно</translation>
    </message>
    <message>
        <source>Smashing</source>
        <translation>Блискуче</translation>
    </message>
    <message>
        <source>Splendid</source>
        <translation>Чудово</translation>
    </message>
    <message>
        <source>Superb</source>
        <translation>Супер</translation>
    </message>
    <message>
        <source>Marvelous</source>
        <translation>Дивовижно</translation>
    </message>
    <message>
        <source>Wonderful</source>
        <translation>Прекрасно</translation>
    </message>
    <message>
        <source>Fabulous</source>
        <translation>Казково</translation>
    </message>
    <message>
        <source>Fantastic</source>
        <translation>Фантастика</translation>
    </message>
    <message>
        <source>Impressive</source>
        <translation>Вражає</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <translation>Неперевершено</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Видатно</translation>
    </message>
    <message>
        <source>Tremendous</source>
        <translation>Потужно</translation>
    </message>
    <message>
        <source>Brilliant</source>
        <translation>Геніально</translation>
    </message>
    <message>
        <source>Wow</source>
        <translation>Ого</translation>
    </message>
    <message>
        <source>Spectacular</source>
        <translation>Ефектно</translation>
    </message>
    <message>
        <source>Stunning</source>
        <translation>Шикарно</translation>
    </message>
    <message>
        <source>Amazing</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Incredible</source>
        <translation>Неймовірно</translation>
    </message>
    <message>
        <source>You got it</source>
        <translation>Влучно</translation>
    </message>
    <message>
        <source>You did it</source>
        <translation>Вийшло</translation>
    </message>
    <message>
        <source>You&apos;re right</source>
        <translation>Твоя правда</translation>
    </message>
    <message>
        <source>Yup. Let&apos;s move on</source>
        <translation>Ага. Йдемо далі</translation>
    </message>
</context>
<context>
    <name>PrinterText</name>
    <message>
        <source>The printer &quot;%1&quot; cannot be reached: the printing system did not answer or no longer knows the printer.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Принтер «%1» недоступний: система друку не відповіла або більше не знає цього принтера.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports an error. Check the printer and try again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Принтер «%1» зупинено або він повідомляє про помилку. Перевір принтер і спробуй ще раз.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written. Check that the folder exists and that you may write to it.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Не вдалося записати файл «%1». Перевір, чи існує тека і чи маєш ти право запису в неї.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Принтер «%1» не зміг розпочати друк.</translation>
    </message>
    <message>
        <source>The printer could not begin a new page.</source>
        <translation>Принтер не зміг почати нову сторінку.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Не вдалося записати файл «%1».</translation>
    </message>
    <message>
        <source>The print job could not be sent to the printer &quot;%1&quot;.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Не вдалося надіслати завдання друку на принтер «%1».</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer.</source>
        <translation>На цьому комп&apos;ютері не налаштовано типовий принтер.</translation>
    </message>
</context>
<context>
    <name>RangeMessages</name>
    <message>
        <source>Multiplication answers can have at most 4 digits, but %1 x %1 = %2.</source>
        <extracomment>%1 is the highest multiplication number, %2 its square. A sentence of advice follows.</extracomment>
        <translation>Відповідь у множенні може мати щонайбільше 4 цифри, але %1 x %1 = %2.</translation>
    </message>
    <message>
        <source>Please change the highest multiplication number to %1 or less (%1 x %1 = %2).</source>
        <extracomment>%1 is the largest number whose square has 4 digits, %2 that square.</extracomment>
        <translation>Зроби найбільше число для множення не більшим за %1 (%1 x %1 = %2).</translation>
    </message>
    <message>
        <source>Please change both multiplication numbers to %1 or less (%1 x %1 = %2).</source>
        <extracomment>%1 is the largest number whose square has 4 digits, %2 that square.</extracomment>
        <translation>Зроби обидва числа для множення не більшими за %1 (%1 x %1 = %2).</translation>
    </message>
    <message>
        <source>No division problem fits from %1 to %2: the answers start at the lowest number and the numbers to divide end at the highest.</source>
        <extracomment>%1 and %2 are the lowest and highest division numbers. A sentence of advice follows.</extracomment>
        <translation>Від %1 до %2 не вміщується жоден приклад на ділення: відповіді починаються з найменшого числа, а ділені закінчуються на найбільшому.</translation>
    </message>
    <message>
        <source>Please change the lowest division number to %1 or less, or the highest to %2 or more.</source>
        <extracomment>%1 and %2 are the bounds that would give division problems.</extracomment>
        <translation>Зроби найменше число для ділення не більшим за %1 або найбільше — не меншим за %2.</translation>
    </message>
    <message>
        <source>Please change the lowest division number to %1 or less.</source>
        <extracomment>%1 is the bound that would give division problems.</extracomment>
        <translation>Зроби найменше число для ділення не більшим за %1.</translation>
    </message>
    <message>
        <source>The Minimum and Maximum numbers are the same!<byte value="xd"/>
This means that there is NO range of numbers to pick from. Please correct this then click Save again</source>
        <translation>Найменше і найбільше числа однакові!<byte value="xd"/>
Отже, НЕМАЄ діапазону, з якого можна вибирати числа. Виправ це й знову натисни «Зберегти»</translation>
    </message>
    <message>
        <source>Quizzle - NO RANGE??</source>
        <translation>Quizzle — БЕЗ ДІАПАЗОНУ??</translation>
    </message>
    <message>
        <source>Based on your Lowest and Highest numbers, the range of numbers will be too small. This means that the same numbers may appear in the math expressions repeatedly. To avoid this, please change the lowest and highest numbers so that there is at least a difference of 10 numbers between them.</source>
        <translation>З такими найменшим і найбільшим числами діапазон буде замалий. Тоді в прикладах можуть раз у раз траплятися ті самі числа. Щоб цього уникнути, зміни найменше й найбільше числа так, щоб різниця між ними була щонайменше 10.</translation>
    </message>
    <message>
        <source>Range TOO Small</source>
        <translation>Діапазон ЗАМАЛИЙ</translation>
    </message>
    <message>
        <source>Division numbers cannot be set to zero</source>
        <translation>Числа для ділення не можуть дорівнювати нулю</translation>
    </message>
    <message>
        <source>Numbers must be greater than zero</source>
        <translation>Числа мають бути більші за нуль</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>Total problems done today = %1</source>
        <extracomment>A total of the report, the first of two on its line: %1 is a count.</extracomment>
        <translation>Усього прикладів сьогодні = %1</translation>
    </message>
    <message>
        <source>Total Attempts = %1</source>
        <extracomment>A total of the report, after a tab: %1 is a count.</extracomment>
        <translation>Усього спроб = %1</translation>
    </message>
    <message>
        <source>Total Correct Answers = %1</source>
        <extracomment>A total of the report, the first of two on its line: %1 is a count.</extracomment>
        <translation>Усього правильних = %1</translation>
    </message>
    <message>
        <source>Total Incorrect/Assisted Answers =%1</source>
        <extracomment>A total of the report, after a tab: %1 is a count. No blank before the number: the report has always been written so.</extracomment>
        <translation>Неправильних/з підказкою =%1</translation>
    </message>
    <message>
        <source>Your Score = %1%</source>
        <extracomment>%1 is the score in per cent: &quot;67%&quot;.</extracomment>
        <translation>Твій результат = %1%</translation>
    </message>
    <message>
        <source>Your Skill level = %1</source>
        <extracomment>%1 is the skill level, a number from 0 to 100.</extracomment>
        <translation>Твій рівень = %1</translation>
    </message>
    <message>
        <source>Quizzle™ Progress Report</source>
        <translation>Звіт про успіхи Quizzle™</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <extracomment>The report&apos;s line naming who practised: %1 is the pupil&apos;s name.</extracomment>
        <translation>Учень: %1</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>Name:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Room:</source>
        <extracomment>The class or form the pupil is in.</extracomment>
        <translation>Клас:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Quizzle™  -  %1 Practice Sheet No. %2  -  %3    Printed %4</source>
        <extracomment>The printed sheet&apos;s footer, in small print across the page: %1 is the operation (&quot;Addition&quot;), %2 the sheet number, %3 the notice of the terms the sheets are given under, %4 the date (&quot;Dec-05-2026&quot;).</extracomment>
        <translation>Quizzle™  —  Аркуш вправ №&#xa0;%2 — %1  —  %3    Друк: %4</translation>
    </message>
    <message>
        <source>Free to copy for classroom use</source>
        <translation>Можна копіювати для занять у класі</translation>
    </message>
    <message>
        <source>Quizzle™  -  Answer Sheet</source>
        <translation>Quizzle™  —  Аркуш відповідей</translation>
    </message>
    <message>
        <source>Quizzle™  -  Answer Sheet  -  %1</source>
        <extracomment>The answer sheet&apos;s title for a pupil&apos;s sheet: %1 is the pupil&apos;s name</extracomment>
        <translation>Quizzle™  —  Аркуш відповідей  —  %1</translation>
    </message>
</context>
<context>
    <name>quizzle::AboutDialog</name>
    <message>
        <source>Version %1 . %2 . %3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers: &quot;Version 2 . 0 . 20&quot;.</extracomment>
        <translation>Версія %1 . %2 . %3</translation>
    </message>
    <message>
        <source>About Quizzle®</source>
        <translation>Про Quizzle®</translation>
    </message>
    <message>
        <source>Quizzle is practice software for pupils and teachers. It is provided as is, without warranty of any kind.</source>
        <translation>Quizzle — програма для тренування учнів і вчителів. Вона надається «як є», без жодних гарантій.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>How a screen reader reads the version: %1 the numbers, as in &quot;2.0.20&quot;.</extracomment>
        <translation>Версія %1</translation>
    </message>
</context>
<context>
    <name>quizzle::ClassDialog</name>
    <message>
        <source>Class Progress</source>
        <translation>Успіхи класу</translation>
    </message>
    <message>
        <source>Facts fluent of the facts in range, per operation; attempts in the last 7 days; the last day practised.</source>
        <translation>Засвоєні табличні випадки з усіх випадків діапазону, для кожної дії; спроби за останні 7 днів; останній день занять.</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Учні</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Друкувати</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Експортувати CSV…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Quizzle Class Progress</source>
        <translation>Quizzle — успіхи класу</translation>
    </message>
    <message>
        <source>This computer&apos;s user</source>
        <translation>Користувач цього комп&apos;ютера</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer. Do you want to save the class progress as a PDF file instead?</source>
        <translation>На цьому комп&apos;ютері не налаштовано типового принтера. Зберегти успіхи класу у файл PDF?</translation>
    </message>
    <message>
        <source>The class progress could not be printed.</source>
        <translation>Не вдалося надрукувати успіхи класу.</translation>
    </message>
    <message>
        <source>The class progress could not be saved as a PDF file.</source>
        <translation>Не вдалося зберегти успіхи класу у файл PDF.</translation>
    </message>
    <message>
        <source>quizzle-class</source>
        <translation>quizzle-клас</translation>
    </message>
</context>
<context>
    <name>quizzle::MainWindow</name>
    <message>
        <source>equals</source>
        <translation>дорівнює</translation>
    </message>
    <message>
        <source> Exit </source>
        <translation> Вийти </translation>
    </message>
    <message>
        <source>Skill bar</source>
        <translation>Шкала рівня</translation>
    </message>
    <message>
        <source>About Quizzle</source>
        <translation>Про Quizzle</translation>
    </message>
    <message>
        <source>Print Sheets</source>
        <translation>Друк аркушів</translation>
    </message>
    <message>
        <source> Print Practice Sheets </source>
        <translation> Друкувати аркуші вправ </translation>
    </message>
    <message>
        <source>Use the Numpad keys to enter your answers quickly. The object is to solve as many expressions in as little time as possible.</source>
        <translation>Користуйся цифровою клавіатурою, щоб швидко вводити відповіді. Мета — розв&apos;язати якомога більше прикладів за якомога коротший час.</translation>
    </message>
    <message>
        <source>Your Skill Level =</source>
        <translation>Твій рівень =</translation>
    </message>
    <message>
        <source>quick sums, sharp minds</source>
        <translation>рахуй швидко, думай кмітливо</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source> Set up Number ranges </source>
        <translation> Задати діапазони чисел </translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Звіт</translation>
    </message>
    <message>
        <source> View Progress Report </source>
        <translation> Показати звіт про успіхи </translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Розв&apos;язати</translation>
    </message>
    <message>
        <source>Click here, or press F2 to solve problem</source>
        <translation>Клацни тут або натисни F2, щоб розв&apos;язати приклад</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Новий раунд</translation>
    </message>
    <message>
        <source> Click to begin a New session </source>
        <translation> Клацни, щоб почати новий раунд </translation>
    </message>
    <message>
        <source>Select an Operation</source>
        <translation>Вибери дію</translation>
    </message>
    <message>
        <source>Problem No.</source>
        <translation>Приклад №</translation>
    </message>
    <message>
        <source>0 %</source>
        <extracomment>The score before the first answer.</extracomment>
        <translation>0 %</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Correct Answers so far =</source>
        <translation>Правильних відповідей =</translation>
    </message>
    <message>
        <source>Incorrect Answers so far = </source>
        <extracomment>The blank at the end is the design&apos;s.</extracomment>
        <translation>Неправильних відповідей = </translation>
    </message>
    <message>
        <source>Answers solved by Assistance =</source>
        <translation>Розв&apos;язано з підказкою =</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Твоя відповідь</translation>
    </message>
    <message>
        <source>version %1.%2</source>
        <extracomment>The short version in the corner: %1 the major number, %2 the revision.</extracomment>
        <translation>версія %1.%2</translation>
    </message>
    <message>
        <source>Type the answer and press the Enter key to continue</source>
        <translation>Введи відповідь і натисни Enter, щоб продовжити</translation>
    </message>
    <message>
        <source>Answer max 4 numbers</source>
        <translation>Відповідь: не більше 4 цифр</translation>
    </message>
    <message>
        <source>Correct !!</source>
        <translation>Правильно!!</translation>
    </message>
    <message>
        <source>%1 !!</source>
        <extracomment>After a right answer: %1 is a praise word (&quot;Excellent&quot;, &quot;Way to go&quot;).</extracomment>
        <translation>%1!!</translation>
    </message>
    <message>
        <source>Next one! Type the Answer and press the Enter key to continue</source>
        <translation>Наступний приклад! Введи відповідь і натисни Enter, щоб продовжити</translation>
    </message>
    <message>
        <source>Oops! You entered %1</source>
        <extracomment>After a wrong answer: %1 is the answer the pupil typed, in digits.</extracomment>
        <translation>Ой! Твоя відповідь: %1</translation>
    </message>
    <message>
        <source>Try again, or click the Solve button (or press F2) to skip this question</source>
        <translation>Спробуй ще раз або натисни «Розв&apos;язати» (чи F2), щоб пропустити приклад</translation>
    </message>
    <message>
        <source>Nothing to Report for now - solve some math expressions first.</source>
        <translation>Поки що звіт порожній — спершу розв&apos;яжи кілька прикладів.</translation>
    </message>
    <message>
        <source>%1 %2 %3 equals</source>
        <extracomment>What a screen reader says for the problem on show: &quot;12 plus 7 equals&quot;. %1 and %3 are the numbers, %2 the operation&apos;s spoken sign (&quot;plus&quot;, &quot;times&quot;).</extracomment>
        <translation>%1 %2 %3 дорівнює</translation>
    </message>
    <message>
        <source> (%1)</source>
        <extracomment>Follows a tool tip&apos;s words: %1 is the key that does the same, such as &quot;F5&quot;.</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>%1 %2 %3 equals %4</source>
        <extracomment>A solved problem as a screen reader says it: &quot;12 times 7 equals 84&quot;. %1 and %3 are the numbers, %2 the operation&apos;s spoken sign, %4 the answer.</extracomment>
        <translation>%1 %2 %3 дорівнює %4</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <extracomment>Told to screen readers with each new problem: %1 is the problem number, %2 the problem as spoken (&quot;12 times 7 equals&quot;).</extracomment>
        <translation>Приклад %1: %2</translation>
    </message>
    <message>
        <source>Score %1, skill level %2</source>
        <extracomment>Told to screen readers after each answer: %1 is the score (&quot;83 %&quot;), %2 the skill level (a number from 0 to 100).</extracomment>
        <translation>Результат %1, рівень %2</translation>
    </message>
    <message>
        <source>Quizzle. To start, press plus, minus, star or slash. Type each answer and press Enter. F2 shows the answer, F3 reads your answer back, F1 repeats this, Esc ends.</source>
        <extracomment>Told to screen readers at start and on F1. Name the keys as they are called in the language; the keys are the same.</extracomment>
        <translation>Quizzle. Щоб почати, натисни плюс, мінус, зірочку або скісну риску. Введи кожну відповідь і натисни Enter. F2 показує відповідь, F3 читає твою відповідь, F1 повторює це, Esc завершує.</translation>
    </message>
    <message>
        <source>Press F1 to hear what to do and which keys to use</source>
        <extracomment>The tool tip of the main window&apos;s face.</extracomment>
        <translation>Натисни F1, щоб почути, що робити і які клавіші є</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <extracomment>Told to screen readers on Backspace: %1 is the digit taken away.</extracomment>
        <translation>%1 стерто</translation>
    </message>
    <message>
        <source>%1 %2 %3, no answer yet</source>
        <extracomment>F3 before a digit is typed: %1 and %3 are the numbers, %2 the spoken sign (&quot;7 times 8, no answer yet&quot;).</extracomment>
        <translation>%1 %2 %3, відповіді ще немає</translation>
    </message>
    <message>
        <source>%1 %2 %3, your answer %4</source>
        <extracomment>F3 reads back the problem and the answer typed so far: %1 and %3 are the numbers, %2 the spoken sign, %4 the answer (&quot;7 times 8, your answer 54&quot;).</extracomment>
        <translation>%1 %2 %3, твоя відповідь %4</translation>
    </message>
    <message>
        <source>Fact &amp;Progress</source>
        <translation>&amp;Успіхи табличних випадків</translation>
    </message>
    <message>
        <source> Fact Progress </source>
        <translation> Успіхи табличних випадків </translation>
    </message>
    <message>
        <source>F8 shows your progress with each fact.</source>
        <translation>F8 показує твої успіхи з кожним табличним випадком.</translation>
    </message>
    <message>
        <source>F9 asks who is practising.</source>
        <extracomment>Told to screen readers after the keys, when pupils are listed.</extracomment>
        <translation>F9 питає, хто вправляється.</translation>
    </message>
    <message>
        <source>%1 is practising.</source>
        <extracomment>Told to screen readers when a pupil is chosen: %1 is the pupil&apos;s name.</extracomment>
        <translation>Вправляється %1.</translation>
    </message>
    <message>
        <source>Quizzle — %1</source>
        <extracomment>The main window&apos;s title while a pupil practises (the task bar shows it): %1 is the pupil&apos;s name.</extracomment>
        <translation>Quizzle — %1</translation>
    </message>
    <message>
        <source>&amp;Who is practising?</source>
        <translation>&amp;Хто вправляється?</translation>
    </message>
    <message>
        <source> Who is practising? </source>
        <translation> Хто вправляється? </translation>
    </message>
    <message>
        <source>P&amp;upils...</source>
        <translation>У&amp;чні…</translation>
    </message>
    <message>
        <source> Add, rename or remove pupils </source>
        <translation> Додати, перейменувати чи вилучити учнів </translation>
    </message>
</context>
<context>
    <name>quizzle::NewPasswordDialog</name>
    <message>
        <source>Change password</source>
        <translation>Змінити пароль</translation>
    </message>
    <message>
        <source>C&amp;urrent password:</source>
        <translation>&amp;Поточний пароль:</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Новий пароль:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Ще раз:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>The current password is not right.</source>
        <translation>Поточний пароль неправильний.</translation>
    </message>
    <message>
        <source>Please type the new password.</source>
        <translation>Введи новий пароль.</translation>
    </message>
    <message>
        <source>The two new passwords differ; please type them again.</source>
        <translation>Нові паролі не збігаються; введи їх ще раз.</translation>
    </message>
    <message>
        <source>The new password could not be saved in the settings.</source>
        <translation>Не вдалося зберегти новий пароль у налаштуваннях.</translation>
    </message>
    <message>
        <source>The password has been changed.</source>
        <translation>Пароль змінено.</translation>
    </message>
</context>
<context>
    <name>quizzle::PasswordDialog</name>
    <message>
        <source>Password required to proceed</source>
        <translation>Потрібен пароль</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Введи пароль</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Practice Sheets may only be printed by authorized persons (such as a teacher). If you are an authorized person, please check your installation documentation for the password.</source>
        <translation>Друкувати аркуші вправ можуть лише уповноважені особи (наприклад, учитель). Якщо це ти, знайди пароль у документації до встановлення.</translation>
    </message>
    <message>
        <source>INCORRECT PASSWORD</source>
        <translation>НЕПРАВИЛЬНИЙ ПАРОЛЬ</translation>
    </message>
    <message>
        <source>DO NOT ASK FOR PASSWORD FROM NOW ON (this computer only)</source>
        <translation>БІЛЬШЕ НЕ ПИТАТИ ПАРОЛЬ (лише на цьому комп&apos;ютері)</translation>
    </message>
    <message>
        <source>Note - You will only be prompted for the password once per Quizzle session.</source>
        <translation>Примітка: пароль запитується лише один раз за сеанс роботи з Quizzle.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Password accepted! If you do not want to go through this Password screen in future, you can turn it off by checking the option below.</source>
        <translation>Пароль прийнято! Якщо не хочеш більше бачити це вікно пароля, вимкни його, позначивши параметр нижче.</translation>
    </message>
    <message>
        <source>The choice whether to ask for the password could not be saved in the settings. The password will be asked for again in a later session.</source>
        <translation>Не вдалося зберегти в налаштуваннях, чи запитувати пароль. Пароль буде знову запитано під час наступного сеансу.</translation>
    </message>
</context>
<context>
    <name>quizzle::PracticeRecorder</name>
    <message>
        <source>The record of past practice was damaged. It has been kept as %1, and a new record has been started.</source>
        <extracomment>%1 is the path of the damaged file, now kept under a new name.</extracomment>
        <translation>Журнал попередніх вправ був пошкоджений. Його збережено як %1, і розпочато новий журнал.</translation>
    </message>
    <message>
        <source>The record of past practice at %1 was made by a newer Quizzle. It is kept as it is; practice is not recorded.</source>
        <extracomment>%1 is the path of the record file.</extracomment>
        <translation>Журнал попередніх вправ %1 створено новішою версією Quizzle. Його залишено без змін; вправи не записуються.</translation>
    </message>
    <message>
        <source>Practice cannot be recorded: %1 cannot be written. The drill goes on without a record.</source>
        <extracomment>%1 is the path of the folder or file that cannot be written.</extracomment>
        <translation>Вправи неможливо записати: до %1 не можна записувати. Тренування триває без журналу.</translation>
    </message>
</context>
<context>
    <name>quizzle::PracticeSheetDialog</name>
    <message>
        <source>Print Practice sheet only (one page printed)</source>
        <translation>Друкувати лише аркуш вправ (одна сторінка)</translation>
    </message>
    <message>
        <source>Print Practice sheet and Answer sheet (two pages printed)</source>
        <translation>Друкувати аркуш вправ і аркуш відповідей (дві сторінки)</translation>
    </message>
    <message>
        <source>Practice sheet only</source>
        <translation>Лише аркуш вправ</translation>
    </message>
    <message>
        <source>Practice sheet and answer sheet</source>
        <translation>Аркуш вправ і аркуш відповідей</translation>
    </message>
    <message>
        <source> Close </source>
        <translation> Закрити </translation>
    </message>
    <message>
        <source>Print Practice Sheets</source>
        <translation>Друк аркушів вправ</translation>
    </message>
    <message>
        <source>Print Practice Sheets to printer</source>
        <translation>Друк аркушів вправ на принтері</translation>
    </message>
    <message>
        <source>Prints each page with 35 math problems formatted into 5 columns by 7 rows, and can optionally include the Answer Sheet. Make sure your Printer is connected and ready to use, then follow these 3 steps -</source>
        <translation>Друкує на кожній сторінці 35 прикладів у 5 стовпців і 7 рядків, за бажанням — з аркушем відповідей. Перевір, чи принтер підключено й готовий, і виконай ці 3 кроки —</translation>
    </message>
    <message>
        <source>1. Select an Operation -</source>
        <translation>1. Вибери дію —</translation>
    </message>
    <message>
        <source>2. Select ONE option -</source>
        <translation>2. Вибери ОДИН варіант —</translation>
    </message>
    <message>
        <source>3. Click Printer icon below to begin printing -</source>
        <translation>3. Натисни значок принтера нижче, щоб почати друк —</translation>
    </message>
    <message>
        <source>The ranges of numbers used in the printed sheets are based on your settings. To revise these ranges, close this window and click on the Setup button from the main screen.</source>
        <translation>Діапазони чисел на надрукованих аркушах залежать від твоїх налаштувань. Щоб змінити їх, закрий це вікно й натисни «Параметри» в головному вікні.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Pages to print</source>
        <translation>Сторінки для друку</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>не вибрано</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>вибрано</translation>
    </message>
    <message>
        <source> Print practice Sheet </source>
        <translation> Друкувати аркуш вправ </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Змінити пароль…</translation>
    </message>
    <message>
        <source>The number of the last practice sheet printed could not be read from the settings. Numbering starts again with sheet %1, so sheets printed earlier may carry the same numbers.</source>
        <extracomment>%1 is the number of the next sheet printed.</extracomment>
        <translation>Не вдалося прочитати з налаштувань номер останнього надрукованого аркуша вправ. Нумерація почнеться знову з аркуша %1, тож раніше надруковані аркуші можуть мати ті самі номери.</translation>
    </message>
    <message>
        <source>The number of the last practice sheet printed (%1) could not be saved in the settings. The next sheets printed may repeat numbers already used.</source>
        <extracomment>%1 is the sheet number.</extracomment>
        <translation>Не вдалося зберегти в налаштуваннях номер останнього надрукованого аркуша вправ (%1). Наступні аркуші можуть повторити вже використані номери.</translation>
    </message>
    <message>
        <source>%1selected -</source>
        <extracomment>The choice so far: %1 is the operation with a blank on each side (&quot; Addition &quot;); the pages to print follow on the next line.</extracomment>
        <translation>%1вибрано —</translation>
    </message>
    <message>
        <source>Continue with Print job?</source>
        <translation>Продовжити друк?</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.

Save the sheets as PDF files instead?</source>
        <translation>На цьому комп&apos;ютері не налаштовано жодного принтера.

Зберегти аркуші як файли PDF?</translation>
    </message>
    <message>
        <source>The practice sheet could not be saved.

%1

No sheet number was used up.</source>
        <extracomment>%1 is the reason, in a sentence or two.</extracomment>
        <translation>Не вдалося зберегти аркуш вправ.

%1

Жоден номер аркуша не використано.</translation>
    </message>
    <message>
        <source>The practice sheet could not be printed.

%1

No sheet number was used up; you can start the print job again when the printer is ready.</source>
        <extracomment>%1 is the reason, in a sentence or two.</extracomment>
        <translation>Не вдалося надрукувати аркуш вправ.

%1

Жоден номер аркуша не використано; можна знову запустити друк, коли принтер буде готовий.</translation>
    </message>
    <message>
        <source>Practice Sheet No. %1 was printed, but its answer sheet could not be.

%2

Save the answer sheet as a PDF file instead?</source>
        <extracomment>%1 is the sheet number, %2 the reason in a sentence or two.</extracomment>
        <translation>Аркуш вправ №&#xa0;%1 надруковано, але аркуш відповідей — ні.

%2

Зберегти аркуш відповідей як файл PDF?</translation>
    </message>
    <message>
        <source>The answer sheet could not be saved.

%1</source>
        <extracomment>%1 is the reason, in a sentence or two.</extracomment>
        <translation>Не вдалося зберегти аркуш відповідей.

%1</translation>
    </message>
    <message>
        <source>Quizzle Answer Sheet No. %1</source>
        <extracomment>%1 is the sheet number.</extracomment>
        <translation>Аркуш відповідей Quizzle №&#xa0;%1</translation>
    </message>
    <message>
        <source>Save the answer sheet as PDF</source>
        <translation>Зберегти аркуш відповідей як PDF</translation>
    </message>
    <message>
        <source>Answer Sheet %1.pdf</source>
        <extracomment>A file name: %1 is the sheet number.</extracomment>
        <translation>Аркуш відповідей %1.pdf</translation>
    </message>
    <message>
        <source>Quizzle Practice Sheet No. %1</source>
        <extracomment>%1 is the sheet number.</extracomment>
        <translation>Аркуш вправ Quizzle №&#xa0;%1</translation>
    </message>
    <message>
        <source>Save the practice sheet as PDF</source>
        <translation>Зберегти аркуш вправ як PDF</translation>
    </message>
    <message>
        <source>Practice Sheet %1.pdf</source>
        <extracomment>A file name: %1 is the sheet number.</extracomment>
        <translation>Аркуш вправ %1.pdf</translation>
    </message>
    <message>
        <source>Numbers from %1 to %2</source>
        <extracomment>A screen reader&apos;s description of an operation of the practice sheets: the lowest and the highest number its problems use.</extracomment>
        <translation>Числа від %1 до %2</translation>
    </message>
    <message>
        <source>Prints the sheets chosen above</source>
        <translation>Друкує вибрані вище аркуші</translation>
    </message>
    <message>
        <source>P&amp;upil:</source>
        <translation>&amp;Учень:</translation>
    </message>
    <message>
        <source>The pupil whose name is printed on the sheets</source>
        <translation>Учень, чиє ім&apos;я друкується на аркушах вправ</translation>
    </message>
    <message>
        <source>From the pupil&apos;s &amp;trouble facts</source>
        <translation>Складні &amp;табличні випадки учня</translation>
    </message>
    <message>
        <source>Problems from the facts the pupil missed or answers slowly, most missed first</source>
        <translation>Приклади з табличних випадків, які учень не розв&apos;язав або на які дає відповідь повільно, спершу ті, що не розв&apos;язано найчастіше</translation>
    </message>
    <message>
        <source>No name</source>
        <extracomment>The choice of pupil for a sheet that carries no name</extracomment>
        <translation>Без імені</translation>
    </message>
</context>
<context>
    <name>quizzle::ProgressChartPlugin</name>
    <message>
        <source>Facts fluent</source>
        <translation>Засвоєні табличні випадки</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Спроби</translation>
    </message>
    <message>
        <source>Progress over days chart; the table beside it has the figures</source>
        <translation>Діаграма успіхів за днями; таблиця поруч містить числа</translation>
    </message>
</context>
<context>
    <name>quizzle::ProgressDialog</name>
    <message>
        <source>Fact Progress</source>
        <translation>Успіхи табличних випадків</translation>
    </message>
    <message>
        <source>Quizzle Fact Progress</source>
        <translation>Quizzle — успіхи табличних випадків</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Дії</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Табличні випадки</translation>
    </message>
    <message>
        <source>Progress over days</source>
        <translation>Успіхи за днями</translation>
    </message>
    <message>
        <source>&amp;Fast within:</source>
        <translation>&amp;Швидко протягом:</translation>
    </message>
    <message>
        <source>A right first answer within this time counts as fast</source>
        <translation>Правильна перша відповідь за цей час вважається швидкою</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Друкувати</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Експортувати CSV…</translation>
    </message>
    <message>
        <source>Forget the &amp;record...</source>
        <translation>&amp;Очистити журнал…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>The record is kept on this computer only, in %1</source>
        <extracomment>%1 is the path of the record file</extracomment>
        <translation>Журнал зберігається лише на цьому комп&apos;ютері, у %1</translation>
    </message>
    <message>
        <source>Practice is not recorded.</source>
        <translation>Вправи не записуються.</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Табличний випадок</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунди</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <translation>Засвоєні табличні випадки</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Спроби</translation>
    </message>
    <message>
        <source>Forget the record? Attempts it holds: %1. They are deleted from this computer, with any damaged copies kept aside.</source>
        <extracomment>%1 is the number of attempts the record holds</extracomment>
        <translation>Очистити журнал? Спроб у ньому: %1. Їх буде видалено з цього комп&apos;ютера разом з відкладеними пошкодженими копіями.</translation>
    </message>
    <message>
        <source>Forget the record</source>
        <translation>Очистити журнал</translation>
    </message>
    <message>
        <source>quizzle-facts</source>
        <translation>quizzle-табличні-випадки</translation>
    </message>
    <message>
        <source>The fact progress could not be printed.</source>
        <translation>Не вдалося надрукувати успіхи табличних випадків.</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer. Do you want to save the fact progress as a PDF file instead?</source>
        <translation>На цьому комп&apos;ютері не налаштовано типового принтера. Зберегти успіхи табличних випадків у файл PDF?</translation>
    </message>
    <message>
        <source>The fact progress could not be saved as a PDF file.</source>
        <translation>Не вдалося зберегти успіхи табличних випадків у файл PDF.</translation>
    </message>
    <message>
        <source>Practice &amp;adapts to the pupil</source>
        <translation>Вправи &amp;підлаштовуються під учня</translation>
    </message>
    <message>
        <source>Missed facts come back soon and again the next time; new facts come a few at a time</source>
        <translation>Табличні випадки, які не розв&apos;язано, повертаються незабаром і наступного разу; нові з&apos;являються по кілька</translation>
    </message>
    <message>
        <source>Fact Progress — %1</source>
        <extracomment>The title of the progress window while a pupil practises: %1 is the pupil&apos;s name.</extracomment>
        <translation>Успіхи табличних випадків — %1</translation>
    </message>
    <message>
        <source>P&amp;upils...</source>
        <translation>&amp;Учні…</translation>
    </message>
    <message>
        <source>C&amp;lass...</source>
        <translation>&amp;Клас…</translation>
    </message>
    <message>
        <source>Every pupil&apos;s progress side by side</source>
        <translation>Успіхи всіх учнів поруч</translation>
    </message>
    <message>
        <source>Forget the record of every pupil? Attempts it holds: %1. They are deleted from this computer, with the list of pupils and any damaged copies kept aside.</source>
        <extracomment>%1 is the number of attempts of all pupils together</extracomment>
        <translation>Очистити журнал усіх учнів? Спроб у ньому: %1. Їх буде видалено з цього комп&apos;ютера разом зі списком учнів і відкладеними пошкодженими копіями.</translation>
    </message>
</context>
<context>
    <name>quizzle::PupilChooser</name>
    <message>
        <source>Who is practising?</source>
        <translation>Хто вправляється?</translation>
    </message>
    <message>
        <source>&amp;Who is practising?</source>
        <translation>&amp;Хто вправляється?</translation>
    </message>
    <message>
        <source>%1.  %2</source>
        <extracomment>An entry of &quot;Who is practising?&quot;: %1 is its number, %2 the pupil&apos;s name.</extracomment>
        <translation>%1.  %2</translation>
    </message>
    <message>
        <source>Type the number or the first letters of your name, or use the arrow keys, then press Enter.</source>
        <translation>Набери номер або перші літери свого імені чи скористайся стрілками, тоді натисни Enter.</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>&amp;Вправлятися</translation>
    </message>
    <message>
        <source>&amp;End Quizzle</source>
        <translation>&amp;Завершити Quizzle</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>quizzle::PupilsDialog</name>
    <message>
        <source>Pupils</source>
        <translation>Учні</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Учні:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Ім&apos;я:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Додати</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Перейменувати</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Вилучити…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Pupils cannot be kept, as practice is not recorded on this computer.</source>
        <translation>Учнів не можна зберегти, бо на цьому комп&apos;ютері журнал не ведеться.</translation>
    </message>
    <message>
        <source>Type the pupil&apos;s name first.</source>
        <translation>Спершу введіть ім&apos;я учня.</translation>
    </message>
    <message>
        <source>A name may have at most %1 characters.</source>
        <extracomment>%1 is the most characters a name may have (40)</extracomment>
        <translation>Ім&apos;я може мати щонайбільше %1 символів.</translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <extracomment>%1 is the name typed</extracomment>
        <translation>Уже є учень на ім&apos;я %1.</translation>
    </message>
    <message>
        <source>The record kept so far holds %1 attempts. Should it become the record of %2?

If not, %2 begins with an empty record, and the record so far is kept apart.</source>
        <extracomment>%1 is the number of attempts, %2 the new pupil&apos;s name</extracomment>
        <translation>Журнал, який вівся досі, містить спроб: %1. Зробити його журналом учня %2?

Якщо ні, %2 почне з порожнього журналу, а попередній журнал збережеться окремо.</translation>
    </message>
    <message>
        <source>First pupil</source>
        <translation>Перший учень</translation>
    </message>
    <message>
        <source>The pupil could not be kept: the record cannot be written.</source>
        <translation>Не вдалося зберегти учня: журнал не можна записати.</translation>
    </message>
    <message>
        <source>%1 added.</source>
        <extracomment>Told to screen readers: %1 is the name added</extracomment>
        <translation>Додано: %1.</translation>
    </message>
    <message>
        <source>Renamed to %1.</source>
        <extracomment>Told to screen readers: %1 is the pupil&apos;s new name</extracomment>
        <translation>Перейменовано на %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the pupils? Attempts that go with them: %2.</source>
        <extracomment>%1 is the pupil&apos;s name, %2 the number of attempts deleted with them</extracomment>
        <translation>Вилучити %1 зі списку учнів? Спроб, які зникнуть разом: %2.</translation>
    </message>
    <message>
        <source>Remove a pupil</source>
        <translation>Вилучити учня</translation>
    </message>
    <message>
        <source>The pupil could not be removed: the record cannot be written.</source>
        <translation>Не вдалося вилучити учня: журнал не можна записати.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <extracomment>Told to screen readers: %1 is the name removed</extracomment>
        <translation>Вилучено: %1.</translation>
    </message>
</context>
<context>
    <name>quizzle::RangeSetupDialog</name>
    <message>
        <source> Close </source>
        <translation> Закрити </translation>
    </message>
    <message>
        <source>-- Configuration options --</source>
        <translation>-- Параметри --</translation>
    </message>
    <message>
        <source>Set up the range of Numbers to be used for each operation (1-999)</source>
        <translation>Задай діапазон чисел для кожної дії (1–999)</translation>
    </message>
    <message>
        <source>%1 range</source>
        <extracomment>Heading of an operation&apos;s two boxes: %1 is the operation (&quot;Addition&quot;).</extracomment>
        <translation>%1 – діапазон чисел</translation>
    </message>
    <message>
        <source>Highest number</source>
        <translation>Найбільше число</translation>
    </message>
    <message>
        <source>Lowest number</source>
        <translation>Найменше число</translation>
    </message>
    <message>
        <source>%1 highest number</source>
        <extracomment>A range box&apos;s name for screen readers: %1 is the operation (&quot;Addition&quot;).</extracomment>
        <translation>%1 – найбільше число</translation>
    </message>
    <message>
        <source>%1 lowest number</source>
        <extracomment>A range box&apos;s name for screen readers: %1 is the operation (&quot;Addition&quot;).</extracomment>
        <translation>%1 – найменше число</translation>
    </message>
    <message>
        <source>Use praise after each correct answer</source>
        <translation>Хвалити після кожної правильної відповіді</translation>
    </message>
    <message>
        <source>Click the Save button (disk icon -&gt;) to save your changes, otherwise click the X button on the upper-right corner to cancel.</source>
        <translation>Натисни «Зберегти» (значок дискети -&gt;), щоб зберегти зміни, або X у правому верхньому куті, щоб скасувати.</translation>
    </message>
    <message>
        <source>Save and close</source>
        <translation>Зберегти і закрити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Your changes could not be saved, because the settings cannot be written. Please make sure your settings file can be written, then click Save again.</source>
        <translation>Не вдалося зберегти твої зміни, бо налаштування неможливо записати. Переконайся, що файл налаштувань доступний для запису, і знову натисни «Зберегти».</translation>
    </message>
    <message>
        <source>To save your changes, press Tab until the Save button and then Enter; to cancel, press Esc.</source>
        <extracomment>What a screen reader says for the text about the Save and X buttons: the same with the keys of this window.</extracomment>
        <translation>Щоб зберегти зміни, натискай Tab до кнопки «Зберегти», а потім Enter; щоб скасувати, натисни Esc.</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Told to screen readers for a range box left empty.</extracomment>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>Stores the ranges and closes the window</source>
        <translation>Зберігає діапазони і закриває вікно</translation>
    </message>
</context>
<context>
    <name>quizzle::RecordFiles</name>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Зберегти як PDF</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Експортувати CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <extracomment>%1 is the path of the file</extracomment>
        <translation>Не вдалося записати файл %1.</translation>
    </message>
</context>
<context>
    <name>quizzle::ReportDialog</name>
    <message>
        <source>Quizzle Progress Report</source>
        <translation>Звіт про успіхи Quizzle</translation>
    </message>
    <message>
        <source> Close </source>
        <translation> Закрити </translation>
    </message>
    <message>
        <source>-- Progress Report --</source>
        <translation>-- Звіт про успіхи --</translation>
    </message>
    <message>
        <source> Right click for Options </source>
        <translation> Клацни правою кнопкою: параметри </translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Звіт про успіхи</translation>
    </message>
    <message>
        <source>Right-click Report window for clipboard options</source>
        <translation>Клацни правою кнопкою у звіті — копіювання в буфер обміну</translation>
    </message>
    <message>
        <source> Print Report </source>
        <translation> Друкувати звіт </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Друк звіту</translation>
    </message>
    <message>
        <source>This will print a hard copy of the Progress Report to the printer. Do you wish to continue?</source>
        <translation>Звіт про успіхи буде надруковано на принтері. Продовжити?</translation>
    </message>
    <message>
        <source>The Progress Report could not be printed.</source>
        <translation>Не вдалося надрукувати звіт про успіхи.</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer, so the Progress Report cannot be printed.

Do you want to save it as a PDF file instead?</source>
        <translation>На цьому комп&apos;ютері не налаштовано типовий принтер, тому звіт про успіхи не можна надрукувати.

Зберегти його як файл PDF?</translation>
    </message>
    <message>
        <source>Save the Progress Report as PDF</source>
        <translation>Зберегти звіт про успіхи як PDF</translation>
    </message>
    <message>
        <source>The Progress Report could not be saved as a PDF file.</source>
        <translation>Не вдалося зберегти звіт про успіхи як файл PDF.</translation>
    </message>
    <message>
        <source>The Progress Report was saved as
%1</source>
        <extracomment>%1 is the path of the PDF file.</extracomment>
        <translation>Звіт про успіхи збережено як
%1</translation>
    </message>
    <message>
        <source>Press the Menu key or Shift+F10 in the report for clipboard options</source>
        <extracomment>What a screen reader says for the text about right-clicking: the same with keys.</extracomment>
        <translation>Натисни клавішу меню або Shift+F10 у звіті, щоб побачити параметри буфера обміну</translation>
    </message>
    <message numerus="yes">
        <source>Clipboard menu, %n items</source>
        <extracomment>Told to screen readers as the report&apos;s clipboard menu opens: %n is the number of its items.</extracomment>
        <translation>
            <numerusform>Меню буфера обміну, %n пункт</numerusform>
            <numerusform>Меню буфера обміну, %n пункти</numerusform>
            <numerusform>Меню буфера обміну, %n пунктів</numerusform>
        </translation>
    </message>
    <message>
        <source>Asks first, then prints the report</source>
        <translation>Спершу питає, потім друкує звіт</translation>
    </message>
</context>
</TS>
