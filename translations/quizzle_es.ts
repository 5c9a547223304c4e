<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AttemptText</name>
    <message>
        <source> - Correct</source>
        <extracomment>The verdict after an attempt in the report: &quot;12 + 7 = 19 - Correct&quot;.</extracomment>
        <translation> – Correcto</translation>
    </message>
    <message>
        <source> - Wrong</source>
        <extracomment>The verdict after an attempt in the report: &quot;6 x 4 = 20 - Wrong&quot;.</extracomment>
        <translation> – Error</translation>
    </message>
    <message>
        <source> - Assisted</source>
        <extracomment>The verdict after a problem solved for the pupil, in the report.</extracomment>
        <translation> – Con ayuda</translation>
    </message>
</context>
<context>
    <name>ClassRecord</name>
    <message>
        <source>never</source>
        <extracomment>The last day practised of a pupil who never practised</extracomment>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <extracomment>Column heading: attempts on the 7 days ending today</extracomment>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Última práctica</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Facts fluent of the facts in range: &quot;12 of 100&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4 facts fluent</source>
        <extracomment>A cell of the class view as a screen reader says it: &quot;Anna, Multiplication: 12 of 100 facts fluent&quot;</extracomment>
        <translation>%1, %2: %3 de %4 hechos numéricos dominados</translation>
    </message>
    <message>
        <source>%1, attempts in the last 7 days: %2</source>
        <translation>%1, intentos en los últimos 7 días: %2</translation>
    </message>
    <message>
        <source>%1, last day practised: %2</source>
        <translation>%1, última práctica: %2</translation>
    </message>
    <message>
        <source>Quizzle class progress, %1</source>
        <extracomment>The printed class view&apos;s heading: %1 is the day</extracomment>
        <translation>Quizzle – progreso de la clase, %1</translation>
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
        <translation>sin tiempo</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds: &quot;2.5 s&quot;</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>not seen</source>
        <translation>sin ver</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>fallado</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>dominado</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lento</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendiendo</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Primer número</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Segundo número</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correctos</translation>
    </message>
    <message>
        <source>Median ms</source>
        <translation>Mediana ms</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A fact the pupil has not met: &quot;7 times 8: not seen&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>&quot;3 of 4 right&quot;: right answers of all attempts at a fact</extracomment>
        <translation>%1 de %2 correctos</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>The usual time of a fact&apos;s first answers: &quot;2.1 seconds&quot;</extracomment>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <extracomment>&quot;7 times 8: fluent, 3 of 3 right, 2.1 seconds&quot;</extracomment>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent.</source>
        <extracomment>%1 facts of %2 in the range are fluent</extracomment>
        <translation>%1 de %2 hechos numéricos dominados.</translation>
    </message>
    <message>
        <source>Attempts today: %1, in the last 7 days: %2.</source>
        <extracomment>%1 attempts today, %2 attempts in the 7 days ending today</extracomment>
        <translation>Intentos hoy: %1, en los últimos 7 días: %2.</translation>
    </message>
    <message>
        <source>Quizzle progress, %1</source>
        <translation>Progreso de Quizzle, %1</translation>
    </message>
    <message>
        <source>Key: + fluent, ~ slow, . learning, x missed, blank not seen</source>
        <extracomment>The key to the marks of the printed grid</extracomment>
        <translation>Signos: + dominado, ~ lento, . aprendiendo, x fallado, vacío sin ver</translation>
    </message>
    <message>
        <source>Quizzle progress of %1, %2</source>
        <extracomment>The printout&apos;s title for one pupil: %1 is the pupil&apos;s name, %2 the date</extracomment>
        <translation>Progreso de Quizzle de %1, %2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source> Addition </source>
        <translation> Suma </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source> Subtraction </source>
        <translation> Resta </translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source> Multipication </source>
        <translation> Multiplicación </translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source> Division </source>
        <translation> División </translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
</context>
<context>
    <name>Praise</name>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Muy bien</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Súper</translation>
    </message>
    <message>
        <source>Keep it up</source>
        <translation>Sigue así</translation>
    </message>
    <message>
        <source>Way to go</source>
        <translation>Bien hecho</translation>
    </message>
    <message>
        <source>Right On</source>
        <translation>Exacto</translation>
    </message>
    <message>
        <source>Smashing</source>
        <translation>Genial</translation>
    </message>
    <message>
        <source>Splendid</source>
        <translation>Espléndido</translation>
    </message>
    <message>
        <source>Superb</source>
        <translation>Bravo</translation>
    </message>
    <message>
        <source>Marvelous</source>
        <translation>Maravilloso</translation>
    </message>
    <message>
        <source>Wonderful</source>
        <translation>Estupendo</translation>
    </message>
    <message>
        <source>Fabulous</source>
        <translation>Fabuloso</translation>
    </message>
    <message>
        <source>Fantastic</source>
        <translation>Fantástico</translation>
    </message>
    <message>
        <source>Impressive</source>
        <translation>Impresionante</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <translation>Excepcional</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Sobresaliente</translation>
    </message>
    <message>
        <source>Tremendous</source>
        <translation>Tremendo</translation>
    </message>
    <message>
        <source>Brilliant</source>
        <translation>Brillante</translation>
    </message>
    <message>
        <source>Wow</source>
        <translation>Olé</translation>
    </message>
    <message>
        <source>Spectacular</source>
        <translation>Espectacular</translation>
    </message>
    <message>
        <source>Stunning</source>
        <translation>Asombroso</translation>
    </message>
    <message>
        <source>Amazing</source>
        <translation>Fenomenal</translation>
    </message>
    <message>
        <source>Incredible</source>
        <translation>Increíble</translation>
    </message>
    <message>
        <source>You got it</source>
        <translation>Eso es</translation>
    </message>
    <message>
        <source>You did it</source>
        <translation>Lo has conseguido</translation>
    </message>
    <message>
        <source>You&apos;re right</source>
        <translation>Tienes razón</translation>
    </message>
    <message>
        <source>Yup. Let&apos;s move on</source>
        <translation>Sí. Sigamos</translation>
    </message>
</context>
<context>
    <name>PrinterText</name>
    <message>
        <source>The printer &quot;%1&quot; cannot be reached: the printing system did not answer or no longer knows the printer.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>No se puede acceder a la impresora «%1»: el sistema de impresión no ha respondido o ya no reconoce la impresora.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports an error. Check the printer and try again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>La impresora «%1» está detenida o indica un error. Revisa la impresora e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written. Check that the folder exists and that you may write to it.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>No se pudo escribir el archivo «%1». Comprueba que la carpeta existe y que tienes permiso para escribir en ella.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>La impresora «%1» no pudo iniciar el trabajo de impresión.</translation>
    </message>
    <message>
        <source>The printer could not begin a new page.</source>
        <translation>La impresora no pudo empezar una página nueva.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>No se pudo escribir el archivo «%1».</translation>
    </message>
    <message>
        <source>The print job could not be sent to the printer &quot;%1&quot;.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>No se pudo enviar el trabajo de impresión a la impresora «%1».</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer.</source>
        <translation>No hay ninguna impresora predeterminada configurada en este equipo.</translation>
    </message>
</context>
<context>
    <name>RangeMessages</name>
    <message>
        <source>Multiplication answers can have at most 4 digits, but %1 x %1 = %2.</source>
        <extracomment>%1 is the highest multiplication number, %2 its square. A sentence of advice follows.</extracomment>
        <translation>Los resultados de la multiplicación pueden tener como máximo 4 cifras, pero %1 x %1 = %2.</translation>
    </message>
    <message>
        <source>Please change the highest multiplication number to %1 or less (%1 x %1 = %2).</source>
        <extracomment>%1 is the largest number whose square has 4 digits, %2 that square.</extracomment>
        <translation>Cambia el número mayor de la multiplicación a %1 o menos (%1 x %1 = %2).</translation>
    </message>
    <message>
        <source>Please change both multiplication numbers to %1 or less (%1 x %1 = %2).</source>
        <extracomment>%1 is the largest number whose square has 4 digits, %2 that square.</extracomment>
        <translation>Cambia los dos números de la multiplicación a %1 o menos (%1 x %1 = %2).</translation>
    </message>
    <message>
        <source>No division problem fits from %1 to %2: the answers start at the lowest number and the numbers to divide end at the highest.</source>
        <extracomment>%1 and %2 are the lowest and highest division numbers. A sentence of advice follows.</extracomment>
        <translation>Ningún ejercicio de división cabe entre %1 y %2: los resultados empiezan en el número menor y los números que se dividen terminan en el mayor.</translation>
    </message>
    <message>
        <source>Please change the lowest division number to %1 or less, or the highest to %2 or more.</source>
        <extracomment>%1 and %2 are the bounds that would give division problems.</extracomment>
        <translation>Cambia el número menor de la división a %1 o menos, o el mayor a %2 o más.</translation>
    </message>
    <message>
        <source>Please change the lowest division number to %1 or less.</source>
        <extracomment>%1 is the bound that would give division problems.</extracomment>
        <translation>Cambia el número menor de la división a %1 o menos.</translation>
    </message>
    <message>
        <source>The Minimum and Maximum numbers are the same!<byte value="xd"/>
This means that there is NO range of numbers to pick from. Please correct this then click Save again</source>
        <translation>¡El número menor y el mayor son iguales!<byte value="xd"/>
Así NO hay ningún rango de números entre los que elegir. Corrígelo y vuelve a hacer clic en Guardar</translation>
    </message>
    <message>
        <source>Quizzle - NO RANGE??</source>
        <translation>Quizzle – ¿¿SIN RANGO??</translation>
    </message>
    <message>
        <source>Based on your Lowest and Highest numbers, the range of numbers will be too small. This means that the same numbers may appear in the math expressions repeatedly. To avoid this, please change the lowest and highest numbers so that there is at least a difference of 10 numbers between them.</source>
        <translation>Con tu número menor y tu número mayor, el rango de números será demasiado pequeño. Así, los mismos números pueden salir una y otra vez en los ejercicios. Para evitarlo, cambia el número menor y el mayor de forma que haya una diferencia de al menos 10 entre ellos.</translation>
    </message>
    <message>
        <source>Range TOO Small</source>
        <translation>Rango DEMASIADO pequeño</translation>
    </message>
    <message>
        <source>Division numbers cannot be set to zero</source>
        <translation>Los números de la división no pueden ser cero</translation>
    </message>
    <message>
        <source>Numbers must be greater than zero</source>
        <translation>Los números deben ser mayores que cero</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>Total problems done today = %1</source>
        <extracomment>A total of the report, the first of two on its line: %1 is a count.</extracomment>
        <translation>Ejercicios hechos hoy = %1</translation>
    </message>
    <message>
        <source>Total Attempts = %1</source>
        <extracomment>A total of the report, after a tab: %1 is a count.</extracomment>
        <translation>Intentos en total = %1</translation>
    </message>
    <message>
        <source>Total Correct Answers = %1</source>
        <extracomment>A total of the report, the first of two on its line: %1 is a count.</extracomment>
        <translation>Correctas en total = %1</translation>
    </message>
    <message>
        <source>Total Incorrect/Assisted Answers =%1</source>
        <extracomment>A total of the report, after a tab: %1 is a count. No blank before the number: the report has always been written so.</extracomment>
        <translation>Incorrectas/con ayuda =%1</translation>
    </message>
    <message>
        <source>Your Score = %1%</source>
        <extracomment>%1 is the score in per cent: &quot;67%&quot;.</extracomment>
        <translation>Tu puntuación = %1&#xa0;%</translation>
    </message>
    <message>
        <source>Your Skill level = %1</source>
        <extracomment>%1 is the skill level, a number from 0 to 100.</extracomment>
        <translation>Tu nivel = %1</translation>
    </message>
    <message>
        <source>Quizzle™ Progress Report</source>
        <translation>Informe de progreso de Quizzle™</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <extracomment>The report&apos;s line naming who practised: %1 is the pupil&apos;s name.</extracomment>
        <translation>Alumno: %1</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Room:</source>
        <extracomment>The class or form the pupil is in.</extracomment>
        <translation>Curso:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Quizzle™  -  %1 Practice Sheet No. %2  -  %3    Printed %4</source>
        <extracomment>The printed sheet&apos;s footer, in small print across the page: %1 is the operation (&quot;Addition&quot;), %2 the sheet number, %3 the notice of the terms the sheets are given under, %4 the date (&quot;Dec-05-2026&quot;).</extracomment>
        <translation>Quizzle™  –  Hoja de ejercicios n.º&#xa0;%2 – %1  –  %3    Impreso el %4</translation>
    </message>
    <message>
        <source>Free to copy for classroom use</source>
        <translation>Copia libre para uso en clase</translation>
    </message>
    <message>
        <source>Quizzle™  -  Answer Sheet</source>
        <translation>Quizzle™  –  Solucionario</translation>
    </message>
    <message>
        <source>Quizzle™  -  Answer Sheet  -  %1</source>
        <extracomment>The answer sheet&apos;s title for a pupil&apos;s sheet: %1 is the pupil&apos;s name</extracomment>
        <translation>Quizzle™  –  Solucionario  –  %1</translation>
    </message>
</context>
<context>
    <name>quizzle::AboutDialog</name>
    <message>
        <source>Version %1 . %2 . %3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers: &quot;Version 2 . 0 . 20&quot;.</extracomment>
        <translation>Versión %1 . %2 . %3</translation>
    </message>
    <message>
        <source>About Quizzle®</source>
        <translation>Acerca de Quizzle®</translation>
    </message>
    <message>
        <source>Quizzle is practice software for pupils and teachers. It is provided as is, without warranty of any kind.</source>
        <translation>Quizzle es un programa de práctica para alumnos y docentes. Se ofrece tal cual, sin ninguna garantía.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>How a screen reader reads the version: %1 the numbers, as in &quot;2.0.20&quot;.</extracomment>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>quizzle::ClassDialog</name>
    <message>
        <source>Class Progress</source>
        <translation>Progreso de la clase</translation>
    </message>
    <message>
        <source>Facts fluent of the facts in range, per operation; attempts in the last 7 days; the last day practised.</source>
        <translation>Hechos numéricos dominados de los del rango, por operación; intentos en los últimos 7 días; último día de práctica.</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Quizzle Class Progress</source>
        <translation>Quizzle – progreso de la clase</translation>
    </message>
    <message>
        <source>This computer&apos;s user</source>
        <translation>Usuario de este ordenador</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer. Do you want to save the class progress as a PDF file instead?</source>
        <translation>No hay ninguna impresora predeterminada en este ordenador. ¿Desea guardar el progreso de la clase como archivo PDF?</translation>
    </message>
    <message>
        <source>The class progress could not be printed.</source>
        <translation>No se pudo imprimir el progreso de la clase.</translation>
    </message>
    <message>
        <source>The class progress could not be saved as a PDF file.</source>
        <translation>No se pudo guardar el progreso de la clase como archivo PDF.</translation>
    </message>
    <message>
        <source>quizzle-class</source>
        <translation>quizzle-clase</translation>
    </message>
</context>
<context>
    <name>quizzle::MainWindow</name>
    <message>
        <source>equals</source>
        <translation>igual a</translation>
    </message>
    <message>
        <source> Exit </source>
        <translation> Salir </translation>
    </message>
    <message>
        <source>Skill bar</source>
        <translation>Barra de nivel</translation>
    </message>
    <message>
        <source>About Quizzle</source>
        <translation>Acerca de Quizzle</translation>
    </message>
    <message>
        <source>Print Sheets</source>
        <translation>Hojas</translation>
    </message>
    <message>
        <source> Print Practice Sheets </source>
        <translation> Imprimir hojas de ejercicios </translation>
    </message>
    <message>
        <source>Use the Numpad keys to enter your answers quickly. The object is to solve as many expressions in as little time as possible.</source>
        <translation>Usa el teclado numérico para escribir rápido tus respuestas. El objetivo es resolver el mayor número de ejercicios en el menor tiempo posible.</translation>
    </message>
    <message>
        <source>Your Skill Level =</source>
        <translation>Tu nivel =</translation>
    </message>
    <message>
        <source>quick sums, sharp minds</source>
        <translation>cálculo rápido, mente ágil</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source> Set up Number ranges </source>
        <translation> Ajustar rangos de números </translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source> View Progress Report </source>
        <translation> Ver el informe de progreso </translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Click here, or press F2 to solve problem</source>
        <translation>Haz clic aquí o pulsa F2 para resolver el ejercicio</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nueva ronda</translation>
    </message>
    <message>
        <source> Click to begin a New session </source>
        <translation> Haz clic para empezar una nueva ronda </translation>
    </message>
    <message>
        <source>Select an Operation</source>
        <translation>Elige una operación</translation>
    </message>
    <message>
        <source>Problem No.</source>
        <translation>Ejercicio n.º</translation>
    </message>
    <message>
        <source>0 %</source>
        <extracomment>The score before the first answer.</extracomment>
        <translation>0 %</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Correct Answers so far =</source>
        <translation>Respuestas correctas =</translation>
    </message>
    <message>
        <source>Incorrect Answers so far = </source>
        <extracomment>The blank at the end is the design&apos;s.</extracomment>
        <translation>Respuestas incorrectas = </translation>
    </message>
    <message>
        <source>Answers solved by Assistance =</source>
        <translation>Resueltas con ayuda =</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>version %1.%2</source>
        <extracomment>The short version in the corner: %1 the major number, %2 the revision.</extracomment>
        <translation>versión %1.%2</translation>
    </message>
    <message>
        <source>Type the answer and press the Enter key to continue</source>
        <translation>Escribe la respuesta y pulsa Intro para continuar</translation>
    </message>
    <message>
        <source>Answer max 4 numbers</source>
        <translation>Respuesta: máximo 4 cifras</translation>
    </message>
    <message>
        <source>Correct !!</source>
        <translation>¡¡Correcto!!</translation>
    </message>
    <message>
        <source>%1 !!</source>
        <extracomment>After a right answer: %1 is a praise word (&quot;Excellent&quot;, &quot;Way to go&quot;).</extracomment>
        <translation>¡¡%1!!</translation>
    </message>
    <message>
        <source>Next one! Type the Answer and press the Enter key to continue</source>
        <translation>¡Siguiente! Escribe la respuesta y pulsa Intro para continuar</translation>
    </message>
    <message>
        <source>Oops! You entered %1</source>
        <extracomment>After a wrong answer: %1 is the answer the pupil typed, in digits.</extracomment>
        <translation>¡Uy! Has escrito %1</translation>
    </message>
    <message>
        <source>Try again, or click the Solve button (or press F2) to skip this question</source>
        <translation>Inténtalo otra vez o pulsa Resolver (o F2) para saltar este ejercicio</translation>
    </message>
    <message>
        <source>Nothing to Report for now - solve some math expressions first.</source>
        <translation>Todavía no hay nada en el informe: primero resuelve algunos ejercicios.</translation>
    </message>
    <message>
        <source>%1 %2 %3 equals</source>
        <extracomment>What a screen reader says for the problem on show: &quot;12 plus 7 equals&quot;. %1 and %3 are the numbers, %2 the operation&apos;s spoken sign (&quot;plus&quot;, &quot;times&quot;).</extracomment>
        <translation>%1 %2 %3 igual a</translation>
    </message>
    <message>
        <source> (%1)</source>
        <extracomment>Follows a tool tip&apos;s words: %1 is the key that does the same, such as &quot;F5&quot;.</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>%1 %2 %3 equals %4</source>
        <extracomment>A solved problem as a screen reader says it: &quot;12 times 7 equals 84&quot;. %1 and %3 are the numbers, %2 the operation&apos;s spoken sign, %4 the answer.</extracomment>
        <translation>%1 %2 %3 igual a %4</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <extracomment>Told to screen readers with each new problem: %1 is the problem number, %2 the problem as spoken (&quot;12 times 7 equals&quot;).</extracomment>
        <translation>Ejercicio %1: %2</translation>
    </message>
    <message>
        <source>Score %1, skill level %2</source>
        <extracomment>Told to screen readers after each answer: %1 is the score (&quot;83 %&quot;), %2 the skill level (a number from 0 to 100).</extracomment>
        <translation>Puntuación %1, nivel %2</translation>
    </message>
    <message>
        <source>Quizzle. To start, press plus, minus, star or slash. Type each answer and press Enter. F2 shows the answer, F3 reads your answer back, F1 repeats this, Esc ends.</source>
        <extracomment>Told to screen readers at start and on F1. Name the keys as they are called in the language; the keys are the same.</extracomment>
        <translation>Quizzle. Para empezar, pulsa más, menos, asterisco o barra. Escribe cada respuesta y pulsa Intro. F2 muestra la respuesta, F3 lee tu respuesta, F1 repite esto, Esc termina.</translation>
    </message>
    <message>
        <source>Press F1 to hear what to do and which keys to use</source>
        <extracomment>The tool tip of the main window&apos;s face.</extracomment>
        <translation>Pulsa F1 para oír qué hacer y qué teclas usar</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <extracomment>Told to screen readers on Backspace: %1 is the digit taken away.</extracomment>
        <translation>%1 borrado</translation>
    </message>
    <message>
        <source>%1 %2 %3, no answer yet</source>
        <extracomment>F3 before a digit is typed: %1 and %3 are the numbers, %2 the spoken sign (&quot;7 times 8, no answer yet&quot;).</extracomment>
        <translation>%1 %2 %3, aún sin respuesta</translation>
    </message>
    <message>
        <source>%1 %2 %3, your answer %4</source>
        <extracomment>F3 reads back the problem and the answer typed so far: %1 and %3 are the numbers, %2 the spoken sign, %4 the answer (&quot;7 times 8, your answer 54&quot;).</extracomment>
        <translation>%1 %2 %3, tu respuesta %4</translation>
    </message>
    <message>
        <source>Fact &amp;Progress</source>
        <translation>&amp;Progreso de los hechos numéricos</translation>
    </message>
    <message>
        <source> Fact Progress </source>
        <translation> Progreso de los hechos numéricos </translation>
    </message>
    <message>
        <source>F8 shows your progress with each fact.</source>
        <translation>F8 muestra tu progreso en cada hecho numérico.</translation>
    </message>
    <message>
        <source>F9 asks who is practising.</source>
        <extracomment>Told to screen readers after the keys, when pupils are listed.</extracomment>
        <translation>F9 pregunta quién practica.</translation>
    </message>
    <message>
        <source>%1 is practising.</source>
        <extracomment>Told to screen readers when a pupil is chosen: %1 is the pupil&apos;s name.</extracomment>
        <translation>Practica %1.</translation>
    </message>
    <message>
        <source>Quizzle — %1</source>
        <extracomment>The main window&apos;s title while a pupil practises (the task bar shows it): %1 is the pupil&apos;s name.</extracomment>
        <translation>Quizzle — %1</translation>
    </message>
    <message>
        <source>&amp;Who is practising?</source>
        <translation>¿&amp;Quién practica?</translation>
    </message>
    <message>
        <source> Who is practising? </source>
        <translation> ¿Quién practica? </translation>
    </message>
    <message>
        <source>P&amp;upils...</source>
        <translation>&amp;Alumnos…</translation>
    </message>
    <message>
        <source> Add, rename or remove pupils </source>
        <translation> Añadir, renombrar o quitar alumnos </translation>
    </message>
</context>
<context>
    <name>quizzle::NewPasswordDialog</name>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>C&amp;urrent password:</source>
        <translation>Contraseña ac&amp;tual:</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Nueva contraseña:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Repítela:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The current password is not right.</source>
        <translation>La contraseña actual no es correcta.</translation>
    </message>
    <message>
        <source>Please type the new password.</source>
        <translation>Escribe la nueva contraseña.</translation>
    </message>
    <message>
        <source>The two new passwords differ; please type them again.</source>
        <translation>Las contraseñas no coinciden; escríbelas otra vez.</translation>
    </message>
    <message>
        <source>The new password could not be saved in the settings.</source>
        <translation>No se pudo guardar la nueva contraseña en la configuración.</translation>
    </message>
    <message>
        <source>The password has been changed.</source>
        <translation>Se ha cambiado la contraseña.</translation>
    </message>
</context>
<context>
    <name>quizzle::PasswordDialog</name>
    <message>
        <source>Password required to proceed</source>
        <translation>Se necesita la contraseña</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Practice Sheets may only be printed by authorized persons (such as a teacher). If you are an authorized person, please check your installation documentation for the password.</source>
        <translation>Solo las personas autorizadas (por ejemplo, un docente) pueden imprimir las hojas de ejercicios. Si es tu caso, busca la contraseña en la documentación de instalación.</translation>
    </message>
    <message>
        <source>INCORRECT PASSWORD</source>
        <translation>CONTRASEÑA INCORRECTA</translation>
    </message>
    <message>
        <source>DO NOT ASK FOR PASSWORD FROM NOW ON (this computer only)</source>
        <translation>NO VOLVER A PEDIR LA CONTRASEÑA (solo en este equipo)</translation>
    </message>
    <message>
        <source>Note - You will only be prompted for the password once per Quizzle session.</source>
        <translation>Nota: la contraseña solo se pide una vez por cada sesión de Quizzle.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Password accepted! If you do not want to go through this Password screen in future, you can turn it off by checking the option below.</source>
        <translation>¡Contraseña aceptada! Si no quieres volver a pasar por esta pantalla de contraseña, puedes desactivarla marcando la opción de abajo.</translation>
    </message>
    <message>
        <source>The choice whether to ask for the password could not be saved in the settings. The password will be asked for again in a later session.</source>
        <translation>No se pudo guardar en la configuración si se debe pedir la contraseña. La contraseña se volverá a pedir en una próxima sesión.</translation>
    </message>
</context>
<context>
    <name>quizzle::PracticeRecorder</name>
    <message>
        <source>The record of past practice was damaged. It has been kept as %1, and a new record has been started.</source>
        <extracomment>%1 is the path of the damaged file, now kept under a new name.</extracomment>
        <translation>El historial de la práctica anterior estaba dañado. Se ha conservado como %1 y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>The record of past practice at %1 was made by a newer Quizzle. It is kept as it is; practice is not recorded.</source>
        <extracomment>%1 is the path of the record file.</extracomment>
        <translation>El historial de la práctica anterior en %1 lo creó un Quizzle más reciente. Se deja como está; la práctica no se guarda.</translation>
    </message>
    <message>
        <source>Practice cannot be recorded: %1 cannot be written. The drill goes on without a record.</source>
        <extracomment>%1 is the path of the folder or file that cannot be written.</extracomment>
        <translation>La práctica no se puede guardar: no se puede escribir en %1. La práctica sigue sin historial.</translation>
    </message>
</context>
<context>
    <name>quizzle::PracticeSheetDialog</name>
    <message>
        <source>Print Practice sheet only (one page printed)</source>
        <translation>Imprimir solo la hoja de ejercicios (una página)</translation>
    </message>
    <message>
        <source>Print Practice sheet and Answer sheet (two pages printed)</source>
        <translation>Imprimir hoja de ejercicios y solucionario (dos páginas)</translation>
    </message>
    <message>
        <source>Practice sheet only</source>
        <translation>Solo hoja de ejercicios</translation>
    </message>
    <message>
        <source>Practice sheet and answer sheet</source>
        <translation>Hoja de ejercicios y solucionario</translation>
    </message>
    <message>
        <source> Close </source>
        <translation> Cerrar </translation>
    </message>
    <message>
        <source>Print Practice Sheets</source>
        <translation>Imprimir hojas de ejercicios</translation>
    </message>
    <message>
        <source>Print Practice Sheets to printer</source>
        <translation>Imprimir hojas de ejercicios en la impresora</translation>
    </message>
    <message>
        <source>Prints each page with 35 math problems formatted into 5 columns by 7 rows, and can optionally include the Answer Sheet. Make sure your Printer is connected and ready to use, then follow these 3 steps -</source>
        <translation>Imprime en cada página 35 ejercicios en 5 columnas y 7 filas y, si quieres, también el solucionario. Comprueba que la impresora está conectada y lista, y sigue estos 3 pasos –</translation>
    </message>
    <message>
        <source>1. Select an Operation -</source>
        <translation>1. Elige una operación –</translation>
    </message>
    <message>
        <source>2. Select ONE option -</source>
        <translation>2. Elige UNA opción –</translation>
    </message>
    <message>
        <source>3. Click Printer icon below to begin printing -</source>
        <translation>3. Haz clic en la impresora de abajo –</translation>
    </message>
    <message>
        <source>The ranges of numbers used in the printed sheets are based on your settings. To revise these ranges, close this window and click on the Setup button from the main screen.</source>
        <translation>Los rangos de números de las hojas impresas dependen de tu configuración. Para cambiarlos, cierra esta ventana y haz clic en Ajustes en la pantalla principal.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Pages to print</source>
        <translation>Páginas a imprimir</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>sin marcar</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>marcado</translation>
    </message>
    <message>
        <source> Print practice Sheet </source>
        <translation> Imprimir la hoja </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Cambiar contraseña…</translation>
    </message>
    <message>
        <source>The number of the last practice sheet printed could not be read from the settings. Numbering starts again with sheet %1, so sheets printed earlier may carry the same numbers.</source>
        <extracomment>%1 is the number of the next sheet printed.</extracomment>
        <translation>No se pudo leer de la configuración el número de la última hoja de ejercicios impresa. La numeración vuelve a empezar en la hoja %1, así que hojas impresas antes pueden tener los mismos números.</translation>
    </message>
    <message>
        <source>The number of the last practice sheet printed (%1) could not be saved in the settings. The next sheets printed may repeat numbers already used.</source>
        <extracomment>%1 is the sheet number.</extracomment>
        <translation>No se pudo guardar en la configuración el número de la última hoja de ejercicios impresa (%1). Las próximas hojas pueden repetir números ya usados.</translation>
    </message>
    <message>
        <source>%1selected -</source>
        <extracomment>The choice so far: %1 is the operation with a blank on each side (&quot; Addition &quot;); the pages to print follow on the next line.</extracomment>
        <translation>%1elegida –</translation>
    </message>
    <message>
        <source>Continue with Print job?</source>
        <translation>¿Continuar con la impresión?</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.

Save the sheets as PDF files instead?</source>
        <translation>No hay ninguna impresora configurada en este equipo.

¿Guardar las hojas como archivos PDF?</translation>
    </message>
    <message>
        <source>The practice sheet could not be saved.

%1

No sheet number was used up.</source>
        <extracomment>%1 is the reason, in a sentence or two.</extracomment>
        <translation>No se pudo guardar la hoja de ejercicios.

%1

No se ha gastado ningún número de hoja.</translation>
    </message>
    <message>
        <source>The practice sheet could not be printed.

%1

No sheet number was used up; you can start the print job again when the printer is ready.</source>
        <extracomment>%1 is the reason, in a sentence or two.</extracomment>
        <translation>No se pudo imprimir la hoja de ejercicios.

%1

No se ha gastado ningún número de hoja; puedes volver a imprimir cuando la impresora esté lista.</translation>
    </message>
    <message>
        <source>Practice Sheet No. %1 was printed, but its answer sheet could not be.

%2

Save the answer sheet as a PDF file instead?</source>
        <extracomment>%1 is the sheet number, %2 the reason in a sentence or two.</extracomment>
        <translation>La hoja de ejercicios n.º&#xa0;%1 se imprimió, pero su solucionario no.

%2

¿Guardar el solucionario como archivo PDF?</translation>
    </message>
    <message>
        <source>The answer sheet could not be saved.

%1</source>
        <extracomment>%1 is the reason, in a sentence or two.</extracomment>
        <translation>No se pudo guardar el solucionario.

%1</translation>
    </message>
    <message>
        <source>Quizzle Answer Sheet No. %1</source>
        <extracomment>%1 is the sheet number.</extracomment>
        <translation>Solucionario de Quizzle n.º&#xa0;%1</translation>
    </message>
    <message>
        <source>Save the answer sheet as PDF</source>
        <translation>Guardar el solucionario como PDF</translation>
    </message>
    <message>
        <source>Answer Sheet %1.pdf</source>
        <extracomment>A file name: %1 is the sheet number.</extracomment>
        <translation>Solucionario %1.pdf</translation>
    </message>
    <message>
        <source>Quizzle Practice Sheet No. %1</source>
        <extracomment>%1 is the sheet number.</extracomment>
        <translation>Hoja de ejercicios de Quizzle n.º&#xa0;%1</translation>
    </message>
    <message>
        <source>Save the practice sheet as PDF</source>
        <translation>Guardar la hoja de ejercicios como PDF</translation>
    </message>
    <message>
        <source>Practice Sheet %1.pdf</source>
        <extracomment>A file name: %1 is the sheet number.</extracomment>
        <translation>Hoja de ejercicios %1.pdf</translation>
    </message>
    <message>
        <source>Numbers from %1 to %2</source>
        <extracomment>A screen reader&apos;s description of an operation of the practice sheets: the lowest and the highest number its problems use.</extracomment>
        <translation>Números del %1 al %2</translation>
    </message>
    <message>
        <source>Prints the sheets chosen above</source>
        <translation>Imprime las hojas elegidas arriba</translation>
    </message>
    <message>
        <source>P&amp;upil:</source>
        <translation>&amp;Alumno:</translation>
    </message>
    <message>
        <source>The pupil whose name is printed on the sheets</source>
        <translation>El alumno cuyo nombre se imprime en las hojas de ejercicios</translation>
    </message>
    <message>
        <source>From the pupil&apos;s &amp;trouble facts</source>
        <translation>Hechos numéricos &amp;difíciles del alumno</translation>
    </message>
    <message>
        <source>Problems from the facts the pupil missed or answers slowly, most missed first</source>
        <translation>Ejercicios de los hechos numéricos que el alumno ha fallado o cuya respuesta da despacio, los más fallados primero</translation>
    </message>
    <message>
        <source>No name</source>
        <extracomment>The choice of pupil for a sheet that carries no name</extracomment>
        <translation>Sin nombre</translation>
    </message>
</context>
<context>
    <name>quizzle::ProgressChartPlugin</name>
    <message>
        <source>Facts fluent</source>
        <translation>Hechos numéricos dominados</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Progress over days chart; the table beside it has the figures</source>
        <translation>Gráfico del progreso por días; la tabla de al lado tiene las cifras</translation>
    </message>
</context>
<context>
    <name>quizzle::ProgressDialog</name>
    <message>
        <source>Fact Progress</source>
        <translation>Progreso de los hechos numéricos</translation>
    </message>
    <message>
        <source>Quizzle Fact Progress</source>
        <translation>Quizzle – progreso de los hechos numéricos</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Hechos numéricos</translation>
    </message>
    <message>
        <source>Progress over days</source>
        <translation>Progreso por días</translation>
    </message>
    <message>
        <source>&amp;Fast within:</source>
        <translation>&amp;Rápido en menos de:</translation>
    </message>
    <message>
        <source>A right first answer within this time counts as fast</source>
        <translation>Una primera respuesta correcta en este tiempo cuenta como rápida</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>Forget the &amp;record...</source>
        <translation>&amp;Borrar el historial…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The record is kept on this computer only, in %1</source>
        <extracomment>%1 is the path of the record file</extracomment>
        <translation>El historial se guarda solo en este ordenador, en %1</translation>
    </message>
    <message>
        <source>Practice is not recorded.</source>
        <translation>La práctica no se guarda.</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Hecho numérico</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correctos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <translation>Hechos numéricos dominados</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Forget the record? Attempts it holds: %1. They are deleted from this computer, with any damaged copies kept aside.</source>
        <extracomment>%1 is the number of attempts the record holds</extracomment>
        <translation>¿Borrar el historial? Intentos que contiene: %1. Se borran de este ordenador, junto con las copias dañadas apartadas.</translation>
    </message>
    <message>
        <source>Forget the record</source>
        <translation>Borrar el historial</translation>
    </message>
    <message>
        <source>quizzle-facts</source>
        <translation>quizzle-hechos</translation>
    </message>
    <message>
        <source>The fact progress could not be printed.</source>
        <translation>No se pudo imprimir el progreso de los hechos numéricos.</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer. Do you want to save the fact progress as a PDF file instead?</source>
        <translation>No hay ninguna impresora predeterminada en este ordenador. ¿Desea guardar el progreso de los hechos numéricos como archivo PDF?</translation>
    </message>
    <message>
        <source>The fact progress could not be saved as a PDF file.</source>
        <translation>No se pudo guardar el progreso de los hechos numéricos como archivo PDF.</translation>
    </message>
    <message>
        <source>Practice &amp;adapts to the pupil</source>
        <translation>La práctica se a&amp;dapta al alumno</translation>
    </message>
    <message>
        <source>Missed facts come back soon and again the next time; new facts come a few at a time</source>
        <translation>Los hechos numéricos fallados vuelven pronto y otra vez la próxima vez; los nuevos llegan pocos a la vez</translation>
    </message>
    <message>
        <source>Fact Progress — %1</source>
        <extracomment>The title of the progress window while a pupil practises: %1 is the pupil&apos;s name.</extracomment>
        <translation>Progreso de los hechos numéricos — %1</translation>
    </message>
    <message>
        <source>P&amp;upils...</source>
        <translation>&amp;Alumnos…</translation>
    </message>
    <message>
        <source>C&amp;lass...</source>
        <translation>C&amp;lase…</translation>
    </message>
    <message>
        <source>Every pupil&apos;s progress side by side</source>
        <translation>El progreso de cada alumno, uno al lado del otro</translation>
    </message>
    <message>
        <source>Forget the record of every pupil? Attempts it holds: %1. They are deleted from this computer, with the list of pupils and any damaged copies kept aside.</source>
        <extracomment>%1 is the number of attempts of all pupils together</extracomment>
        <translation>¿Borrar el historial de todos los alumnos? Intentos que contiene: %1. Se borran de este ordenador, junto con la lista de alumnos y las copias dañadas apartadas.</translation>
    </message>
</context>
<context>
    <name>quizzle::PupilChooser</name>
    <message>
        <source>Who is practising?</source>
        <translation>¿Quién practica?</translation>
    </message>
    <message>
        <source>&amp;Who is practising?</source>
        <translation>¿&amp;Quién practica?</translation>
    </message>
    <message>
        <source>%1.  %2</source>
        <extracomment>An entry of &quot;Who is practising?&quot;: %1 is its number, %2 the pupil&apos;s name.</extracomment>
        <translation>%1.  %2</translation>
    </message>
    <message>
        <source>Type the number or the first letters of your name, or use the arrow keys, then press Enter.</source>
        <translation>Teclea el número o las primeras letras de tu nombre, o usa las flechas, y pulsa Intro.</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>&amp;Practicar</translation>
    </message>
    <message>
        <source>&amp;End Quizzle</source>
        <translation>&amp;Salir de Quizzle</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>quizzle::PupilsDialog</name>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>&amp;Alumnos:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>&amp;Quitar…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Pupils cannot be kept, as practice is not recorded on this computer.</source>
        <translation>No se pueden guardar alumnos, porque en este ordenador no se lleva historial.</translation>
    </message>
    <message>
        <source>Type the pupil&apos;s name first.</source>
        <translation>Escriba primero el nombre del alumno.</translation>
    </message>
    <message>
        <source>A name may have at most %1 characters.</source>
        <extracomment>%1 is the most characters a name may have (40)</extracomment>
        <translation>Un nombre tiene como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <extracomment>%1 is the name typed</extracomment>
        <translation>Ya hay un alumno llamado %1.</translation>
    </message>
    <message>
        <source>The record kept so far holds %1 attempts. Should it become the record of %2?

If not, %2 begins with an empty record, and the record so far is kept apart.</source>
        <extracomment>%1 is the number of attempts, %2 the new pupil&apos;s name</extracomment>
        <translation>El historial guardado hasta ahora contiene %1 intentos. ¿Debe pasar a ser el historial de %2?

Si no, %2 empieza con un historial vacío, y el historial anterior se guarda aparte.</translation>
    </message>
    <message>
        <source>First pupil</source>
        <translation>Primer alumno</translation>
    </message>
    <message>
        <source>The pupil could not be kept: the record cannot be written.</source>
        <translation>No se pudo guardar el alumno: no se puede escribir el historial.</translation>
    </message>
    <message>
        <source>%1 added.</source>
        <extracomment>Told to screen readers: %1 is the name added</extracomment>
        <translation>Alumno añadido: %1.</translation>
    </message>
    <message>
        <source>Renamed to %1.</source>
        <extracomment>Told to screen readers: %1 is the pupil&apos;s new name</extracomment>
        <translation>Renombrado a %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the pupils? Attempts that go with them: %2.</source>
        <extracomment>%1 is the pupil&apos;s name, %2 the number of attempts deleted with them</extracomment>
        <translation>¿Quitar a %1 de los alumnos? Intentos que se borran con él: %2.</translation>
    </message>
    <message>
        <source>Remove a pupil</source>
        <translation>Quitar un alumno</translation>
    </message>
    <message>
        <source>The pupil could not be removed: the record cannot be written.</source>
        <translation>No se pudo quitar el alumno: no se puede escribir el historial.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <extracomment>Told to screen readers: %1 is the name removed</extracomment>
        <translation>Alumno quitado: %1.</translation>
    </message>
</context>
<context>
    <name>quizzle::RangeSetupDialog</name>
    <message>
        <source> Close </source>
        <translation> Cerrar </translation>
    </message>
    <message>
        <source>-- Configuration options --</source>
        <translation>-- Ajustes --</translation>
    </message>
    <message>
        <source>Set up the range of Numbers to be used for each operation (1-999)</source>
        <translation>Elige el rango de números que se usará en cada operación (1–999)</translation>
    </message>
    <message>
        <source>%1 range</source>
        <extracomment>Heading of an operation&apos;s two boxes: %1 is the operation (&quot;Addition&quot;).</extracomment>
        <translation>%1 – rango de números</translation>
    </message>
    <message>
        <source>Highest number</source>
        <translation>Número mayor</translation>
    </message>
    <message>
        <source>Lowest number</source>
        <translation>Número menor</translation>
    </message>
    <message>
        <source>%1 highest number</source>
        <extracomment>A range box&apos;s name for screen readers: %1 is the operation (&quot;Addition&quot;).</extracomment>
        <translation>%1 – número mayor</translation>
    </message>
    <message>
        <source>%1 lowest number</source>
        <extracomment>A range box&apos;s name for screen readers: %1 is the operation (&quot;Addition&quot;).</extracomment>
        <translation>%1 – número menor</translation>
    </message>
    <message>
        <source>Use praise after each correct answer</source>
        <translation>Felicitar tras cada respuesta correcta</translation>
    </message>
    <message>
        <source>Click the Save button (disk icon -&gt;) to save your changes, otherwise click the X button on the upper-right corner to cancel.</source>
        <translation>Haz clic en Guardar (icono del disquete -&gt;) para guardar tus cambios o en la X de arriba a la derecha para cancelar.</translation>
    </message>
    <message>
        <source>Save and close</source>
        <translation>Guardar y cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Your changes could not be saved, because the settings cannot be written. Please make sure your settings file can be written, then click Save again.</source>
        <translation>No se pudieron guardar tus cambios porque no se puede escribir la configuración. Asegúrate de que se pueda escribir en tu archivo de configuración y vuelve a hacer clic en Guardar.</translation>
    </message>
    <message>
        <source>To save your changes, press Tab until the Save button and then Enter; to cancel, press Esc.</source>
        <extracomment>What a screen reader says for the text about the Save and X buttons: the same with the keys of this window.</extracomment>
        <translation>Para guardar los cambios, pulsa Tab hasta el botón Guardar y luego Intro; para cancelar, pulsa Esc.</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Told to screen readers for a range box left empty.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Stores the ranges and closes the window</source>
        <translation>Guarda los rangos y cierra la ventana</translation>
    </message>
</context>
<context>
    <name>quizzle::RecordFiles</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <extracomment>%1 is the path of the file</extracomment>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
</context>
<context>
    <name>quizzle::ReportDialog</name>
    <message>
        <source>Quizzle Progress Report</source>
        <translation>Informe de progreso de Quizzle</translation>
    </message>
    <message>
        <source> Close </source>
        <translation> Cerrar </translation>
    </message>
    <message>
        <source>-- Progress Report --</source>
        <translation>-- Informe de progreso --</translation>
    </message>
    <message>
        <source> Right click for Options </source>
        <translation> Clic derecho: opciones </translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Informe de progreso</translation>
    </message>
    <message>
        <source>Right-click Report window for clipboard options</source>
        <translation>Clic derecho en el informe: opciones del portapapeles</translation>
    </message>
    <message>
        <source> Print Report </source>
        <translation> Imprimir informe </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimir informe</translation>
    </message>
    <message>
        <source>This will print a hard copy of the Progress Report to the printer. Do you wish to continue?</source>
        <translation>El informe de progreso se va a imprimir en la impresora. ¿Quieres continuar?</translation>
    </message>
    <message>
        <source>The Progress Report could not be printed.</source>
        <translation>No se pudo imprimir el informe de progreso.</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer, so the Progress Report cannot be printed.

Do you want to save it as a PDF file instead?</source>
        <translation>No hay ninguna impresora predeterminada configurada en este equipo, así que no se puede imprimir el informe de progreso.

¿Quieres guardarlo como archivo PDF?</translation>
    </message>
    <message>
        <source>Save the Progress Report as PDF</source>
        <translation>Guardar el informe de progreso como PDF</translation>
    </message>
    <message>
        <source>The Progress Report could not be saved as a PDF file.</source>
        <translation>No se pudo guardar el informe de progreso como archivo PDF.</translation>
    </message>
    <message>
        <source>The Progress Report was saved as
%1</source>
        <extracomment>%1 is the path of the PDF file.</extracomment>
        <translation>El informe de progreso se guardó como
%1</translation>
    </message>
    <message>
        <source>Press the Menu key or Shift+F10 in the report for clipboard options</source>
        <extracomment>What a screen reader says for the text about right-clicking: the same with keys.</extracomment>
        <translation>Pulsa la tecla Menú o Mayús+F10 en el informe para las opciones del portapapeles</translation>
    </message>
    <message numerus="yes">
        <source>Clipboard menu, %n items</source>
        <extracomment>Told to screen readers as the report&apos;s clipboard menu opens: %n is the number of its items.</extracomment>
        <translation>
            <numerusform>Menú del portapapeles, %n elemento</numerusform>
            <numerusform>Menú del portapapeles, %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Asks first, then prints the report</source>
        <translation>Pregunta primero y luego imprime el informe</translation>
    </message>
</context>
</TS>
