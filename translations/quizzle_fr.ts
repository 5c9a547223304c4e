<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AttemptText</name>
    <message>
        <source> - Correct</source>
        <extracomment>The verdict after an attempt in the report: &quot;12 + 7 = 19 - Correct&quot;.</extracomment>
        <translation> – Juste</translation>
    </message>
    <message>
        <source> - Wrong</source>
        <extracomment>The verdict after an attempt in the report: &quot;6 x 4 = 20 - Wrong&quot;.</extracomment>
        <translation> – Faux</translation>
    </message>
    <message>
        <source> - Assisted</source>
        <extracomment>The verdict after a problem solved for the pupil, in the report.</extracomment>
        <translation> – Avec aide</translation>
    </message>
</context>
<context>
    <name>ClassRecord</name>
    <message>
        <source>never</source>
        <extracomment>The last day practised of a pupil who never practised</extracomment>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <extracomment>Column heading: attempts on the 7 days ending today</extracomment>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Dernier entraînement</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Facts fluent of the facts in range: &quot;12 of 100&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4 facts fluent</source>
        <extracomment>A cell of the class view as a screen reader says it: &quot;Anna, Multiplication: 12 of 100 facts fluent&quot;</extracomment>
        <translation>%1, %2&#xa0;: %3 faits numériques maîtrisés sur %4</translation>
    </message>
    <message>
        <source>%1, attempts in the last 7 days: %2</source>
        <translation>%1, essais ces 7 derniers jours&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, last day practised: %2</source>
        <translation>%1, dernier entraînement&#xa0;: %2</translation>
    </message>
    <message>
        <source>Quizzle class progress, %1</source>
        <extracomment>The printed class view&apos;s heading: %1 is the day</extracomment>
        <translation>Quizzle – progrès de la classe, %1</translation>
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
        <translation>sans chrono</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds: &quot;2.5 s&quot;</extracomment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>not seen</source>
        <translation>pas encore vu</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>manqué</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>maîtrisé</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lent</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Premier nombre</translation>
    </message>
    <message>
        <source>Second number</source>
        <translation>Second nombre</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Median ms</source>
        <translation>Médiane ms</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A fact the pupil has not met: &quot;7 times 8: not seen&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <extracomment>&quot;3 of 4 right&quot;: right answers of all attempts at a fact</extracomment>
        <translation>%1 sur %2 justes</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>The usual time of a fact&apos;s first answers: &quot;2.1 seconds&quot;</extracomment>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <extracomment>&quot;7 times 8: fluent, 3 of 3 right, 2.1 seconds&quot;</extracomment>
        <translation>%1&#xa0;: %2, %3, %4</translation>
    </message>
    <message>
        <source>%1 of %2 facts fluent.</source>
        <extracomment>%1 facts of %2 in the range are fluent</extracomment>
        <translation>%1 faits numériques maîtrisés sur %2.</translation>
    </message>
    <message>
        <source>Attempts today: %1, in the last 7 days: %2.</source>
        <extracomment>%1 attempts today, %2 attempts in the 7 days ending today</extracomment>
        <translation>Essais aujourd&apos;hui&#xa0;: %1, ces 7 derniers jours&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Quizzle progress, %1</source>
        <translation>Progrès Quizzle, %1</translation>
    </message>
    <message>
        <source>Key: + fluent, ~ slow, . learning, x missed, blank not seen</source>
        <extracomment>The key to the marks of the printed grid</extracomment>
        <translation>Signes&#xa0;: + maîtrisé, ~ lent, . en cours, x manqué, vide pas encore vu</translation>
    </message>
    <message>
        <source>Quizzle progress of %1, %2</source>
        <extracomment>The printout&apos;s title for one pupil: %1 is the pupil&apos;s name, %2 the date</extracomment>
        <translation>Progrès Quizzle de %1, %2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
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
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source> Subtraction </source>
        <translation> Soustraction </translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source> Multipication </source>
        <translation> Multiplication </translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source> Division </source>
        <translation> Division </translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
</context>
<context>
    <name>Praise</name>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Very Good</source>
        <translation>Très bien</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Cool</translation>
    </message>
    <message>
        <source>Keep it up</source>
        <translation>Continue comme ça</translation>
    </message>
    <message>
        <source>Way to go</source>
        <translation>Bien joué</translation>
    </message>
    <message>
        <source>Right On</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Smashing</source>
        <translation>Génial</translation>
    </message>
    <message>
        <source>Splendid</source>
        <translation>Splendide</translation>
    </message>
    <message>
        <source>Superb</source>
        <translation>Superbe</translation>
    </message>
    <message>
        <source>Marvelous</source>
        <translation>Merveilleux</translation>
    </message>
    <message>
        <source>Wonderful</source>
        <translation>Magnifique</translation>
    </message>
    <message>
        <source>Fabulous</source>
        <translation>Fabuleux</translation>
    </message>
    <message>
        <source>Fantastic</source>
        <translation>Fantastique</translation>
    </message>
    <message>
        <source>Impressive</source>
        <translation>Chapeau</translation>
    </message>
    <message>
        <source>Exceptional</source>
        <translation>Exceptionnel</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Remarquable</translation>
    </message>
    <message>
        <source>Tremendous</source>
        <translation>Formidable</translation>
    </message>
    <message>
        <source>Brilliant</source>
        <translation>Brillant</translation>
    </message>
    <message>
        <source>Wow</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Spectacular</source>
        <translation>Spectaculaire</translation>
    </message>
    <message>
        <source>Stunning</source>
        <translation>Épatant</translation>
    </message>
    <message>
        <source>Amazing</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Incredible</source>
        <translation>Incroyable</translation>
    </message>
    <message>
        <source>You got it</source>
        <translation>Trouvé</translation>
    </message>
    <message>
        <source>You did it</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>You&apos;re right</source>
        <translation>Tu as raison</translation>
    </message>
    <message>
        <source>Yup. Let&apos;s move on</source>
        <translation>Oui&#xa0;! On continue</translation>
    </message>
</context>
<context>
    <name>PrinterText</name>
    <message>
        <source>The printer &quot;%1&quot; cannot be reached: the printing system did not answer or no longer knows the printer.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» est injoignable&#xa0;: le système d&apos;impression n&apos;a pas répondu ou ne connaît plus cette imprimante.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports an error. Check the printer and try again.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» est arrêtée ou signale une erreur. Vérifie l&apos;imprimante et réessaie.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written. Check that the folder exists and that you may write to it.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;». Vérifie que le dossier existe et que tu as le droit d&apos;y écrire.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas pu lancer l&apos;impression.</translation>
    </message>
    <message>
        <source>The printer could not begin a new page.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The print job could not be sent to the printer &quot;%1&quot;.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Impossible d&apos;envoyer l&apos;impression à l&apos;imprimante «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer.</source>
        <translation>Aucune imprimante par défaut n&apos;est configurée sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>RangeMessages</name>
    <message>
        <source>Multiplication answers can have at most 4 digits, but %1 x %1 = %2.</source>
        <extracomment>%1 is the highest multiplication number, %2 its square. A sentence of advice follows.</extracomment>
        <translation>Les résultats des multiplications ont au plus 4 chiffres, or %1 x %1 = %2.</translation>
    </message>
    <message>
        <source>Please change the highest multiplication number to %1 or less (%1 x %1 = %2).</source>
        <extracomment>%1 is the largest number whose square has 4 digits, %2 that square.</extracomment>
        <translation>Mets le plus grand nombre de la multiplication à %1 ou moins (%1 x %1 = %2).</translation>
    </message>
    <message>
        <source>Please change both multiplication numbers to %1 or less (%1 x %1 = %2).</source>
        <extracomment>%1 is the largest number whose square has 4 digits, %2 that square.</extracomment>
        <translation>Mets les deux nombres de la multiplication à %1 ou moins (%1 x %1 = %2).</translation>
    </message>
    <message>
        <source>No division problem fits from %1 to %2: the answers start at the lowest number and the numbers to divide end at the highest.</source>
        <extracomment>%1 and %2 are the lowest and highest division numbers. A sentence of advice follows.</extracomment>
        <translation>Aucun calcul de division ne tient entre %1 et %2&#xa0;: les résultats commencent au plus petit nombre et les nombres à diviser s&apos;arrêtent au plus grand.</translation>
    </message>
    <message>
        <source>Please change the lowest division number to %1 or less, or the highest to %2 or more.</source>
        <extracomment>%1 and %2 are the bounds that would give division problems.</extracomment>
        <translation>Mets le plus petit nombre de la division à %1 ou moins, ou le plus grand à %2 ou plus.</translation>
    </message>
    <message>
        <source>Please change the lowest division number to %1 or less.</source>
        <extracomment>%1 is the bound that would give division problems.</extracomment>
        <translation>Mets le plus petit nombre de la division à %1 ou moins.</translation>
    </message>
    <message>
        <source>The Minimum and Maximum numbers are the same!<byte value="xd"/>
This means that there is NO range of numbers to pick from. Please correct this then click Save again</source>
        <translation>Le plus petit et le plus grand nombre sont identiques&#xa0;!<byte value="xd"/>
Il n&apos;y a donc AUCUNE plage de nombres où choisir. Corrige cela, puis clique de nouveau sur Enregistrer</translation>
    </message>
    <message>
        <source>Quizzle - NO RANGE??</source>
        <translation>Quizzle – AUCUNE PLAGE&#xa0;??</translation>
    </message>
    <message>
        <source>Based on your Lowest and Highest numbers, the range of numbers will be too small. This means that the same numbers may appear in the math expressions repeatedly. To avoid this, please change the lowest and highest numbers so that there is at least a difference of 10 numbers between them.</source>
        <translation>Avec ton plus petit et ton plus grand nombre, la plage de nombres sera trop petite. Les mêmes nombres risquent alors de revenir souvent dans les calculs. Pour éviter cela, modifie le plus petit et le plus grand nombre afin qu&apos;il y ait au moins 10 d&apos;écart entre eux.</translation>
    </message>
    <message>
        <source>Range TOO Small</source>
        <translation>Plage TROP petite</translation>
    </message>
    <message>
        <source>Division numbers cannot be set to zero</source>
        <translation>Les nombres de la division ne peuvent pas être zéro</translation>
    </message>
    <message>
        <source>Numbers must be greater than zero</source>
        <translation>Les nombres doivent être plus grands que zéro</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>Total problems done today = %1</source>
        <extracomment>A total of the report, the first of two on its line: %1 is a count.</extracomment>
        <translation>Calculs faits aujourd&apos;hui = %1</translation>
    </message>
    <message>
        <source>Total Attempts = %1</source>
        <extracomment>A total of the report, after a tab: %1 is a count.</extracomment>
        <translation>Essais au total = %1</translation>
    </message>
    <message>
        <source>Total Correct Answers = %1</source>
        <extracomment>A total of the report, the first of two on its line: %1 is a count.</extracomment>
        <translation>Réponses justes au total = %1</translation>
    </message>
    <message>
        <source>Total Incorrect/Assisted Answers =%1</source>
        <extracomment>A total of the report, after a tab: %1 is a count. No blank before the number: the report has always been written so.</extracomment>
        <translation>Réponses fausses/avec aide =%1</translation>
    </message>
    <message>
        <source>Your Score = %1%</source>
        <extracomment>%1 is the score in per cent: &quot;67%&quot;.</extracomment>
        <translation>Ton score = %1&#xa0;%</translation>
    </message>
    <message>
        <source>Your Skill level = %1</source>
        <extracomment>%1 is the skill level, a number from 0 to 100.</extracomment>
        <translation>Ton niveau = %1</translation>
    </message>
    <message>
        <source>Quizzle™ Progress Report</source>
        <translation>Bilan des progrès Quizzle™</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <extracomment>The report&apos;s line naming who practised: %1 is the pupil&apos;s name.</extracomment>
        <translation>Élève&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Room:</source>
        <extracomment>The class or form the pupil is in.</extracomment>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Quizzle™  -  %1 Practice Sheet No. %2  -  %3    Printed %4</source>
        <extracomment>The printed sheet&apos;s footer, in small print across the page: %1 is the operation (&quot;Addition&quot;), %2 the sheet number, %3 the notice of the terms the sheets are given under, %4 the date (&quot;Dec-05-2026&quot;).</extracomment>
        <translation>Quizzle™  –  Fiche d&apos;exercices n°&#xa0;%2 – %1  –  %3    Imprimé le %4</translation>
    </message>
    <message>
        <source>Free to copy for classroom use</source>
        <translation>Reproduction autorisée pour la classe</translation>
    </message>
    <message>
        <source>Quizzle™  -  Answer Sheet</source>
        <translation>Quizzle™  –  Corrigé</translation>
    </message>
    <message>
        <source>Quizzle™  -  Answer Sheet  -  %1</source>
        <extracomment>The answer sheet&apos;s title for a pupil&apos;s sheet: %1 is the pupil&apos;s name</extracomment>
        <translation>Quizzle™  –  Corrigé  –  %1</translation>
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
        <translation>À propos de Quizzle®</translation>
    </message>
    <message>
        <source>Quizzle is practice software for pupils and teachers. It is provided as is, without warranty of any kind.</source>
        <translation>Quizzle est un logiciel d&apos;entraînement pour les élèves et les enseignants. Il est fourni tel quel, sans aucune garantie.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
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
        <translation>Progrès de la classe</translation>
    </message>
    <message>
        <source>Facts fluent of the facts in range, per operation; attempts in the last 7 days; the last day practised.</source>
        <translation>Faits numériques maîtrisés sur ceux de la plage, par opération&#xa0;; essais ces 7 derniers jours&#xa0;; dernier jour d’entraînement.</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Quizzle Class Progress</source>
        <translation>Quizzle – progrès de la classe</translation>
    </message>
    <message>
        <source>This computer&apos;s user</source>
        <translation>Utilisateur de cet ordinateur</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer. Do you want to save the class progress as a PDF file instead?</source>
        <translation>Aucune imprimante par défaut n&apos;est configurée sur cet ordinateur. Voulez-vous plutôt enregistrer le progrès de la classe dans un fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <source>The class progress could not be printed.</source>
        <translation>Impossible d&apos;imprimer le progrès de la classe.</translation>
    </message>
    <message>
        <source>The class progress could not be saved as a PDF file.</source>
        <translation>Impossible d&apos;enregistrer le progrès de la classe dans un fichier PDF.</translation>
    </message>
    <message>
        <source>quizzle-class</source>
        <translation>quizzle-classe</translation>
    </message>
</context>
<context>
    <name>quizzle::MainWindow</name>
    <message>
        <source>equals</source>
        <translation>égale</translation>
    </message>
    <message>
        <source> Exit </source>
        <translation> Quitter </translation>
    </message>
    <message>
        <source>Skill bar</source>
        <translation>Barre de niveau</translation>
    </message>
    <message>
        <source>About Quizzle</source>
        <translation>À propos de Quizzle</translation>
    </message>
    <message>
        <source>Print Sheets</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source> Print Practice Sheets </source>
        <translation> Imprimer des fiches </translation>
    </message>
    <message>
        <source>Use the Numpad keys to enter your answers quickly. The object is to solve as many expressions in as little time as possible.</source>
        <translation>Utilise le pavé numérique pour taper vite tes réponses. Le but est de résoudre le plus de calculs possible en un minimum de temps.</translation>
    </message>
    <message>
        <source>Your Skill Level =</source>
        <translation>Ton niveau =</translation>
    </message>
    <message>
        <source>quick sums, sharp minds</source>
        <translation>calcul rapide, esprit vif</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source> Set up Number ranges </source>
        <translation> Régler les plages de nombres </translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source> View Progress Report </source>
        <translation> Voir le bilan des progrès </translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Click here, or press F2 to solve problem</source>
        <translation>Clique ici ou appuie sur F2 pour résoudre le calcul</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Nouvelle série</translation>
    </message>
    <message>
        <source> Click to begin a New session </source>
        <translation> Clique pour commencer une nouvelle série </translation>
    </message>
    <message>
        <source>Select an Operation</source>
        <translation>Choisis une opération</translation>
    </message>
    <message>
        <source>Problem No.</source>
        <translation>Calcul n°</translation>
    </message>
    <message>
        <source>0 %</source>
        <extracomment>The score before the first answer.</extracomment>
        <translation>0 %</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Correct Answers so far =</source>
        <translation>Réponses justes =</translation>
    </message>
    <message>
        <source>Incorrect Answers so far = </source>
        <extracomment>The blank at the end is the design&apos;s.</extracomment>
        <translation>Réponses fausses = </translation>
    </message>
    <message>
        <source>Answers solved by Assistance =</source>
        <translation>Résolus avec aide =</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>version %1.%2</source>
        <extracomment>The short version in the corner: %1 the major number, %2 the revision.</extracomment>
        <translation>version %1.%2</translation>
    </message>
    <message>
        <source>Type the answer and press the Enter key to continue</source>
        <translation>Tape la réponse et appuie sur Entrée pour continuer</translation>
    </message>
    <message>
        <source>Answer max 4 numbers</source>
        <translation>Réponse&#xa0;: 4 chiffres maximum</translation>
    </message>
    <message>
        <source>Correct !!</source>
        <translation>Juste&#xa0;!!</translation>
    </message>
    <message>
        <source>%1 !!</source>
        <extracomment>After a right answer: %1 is a praise word (&quot;Excellent&quot;, &quot;Way to go&quot;).</extracomment>
        <translation>%1&#xa0;!!</translation>
    </message>
    <message>
        <source>Next one! Type the Answer and press the Enter key to continue</source>
        <translation>Calcul suivant&#xa0;! Tape la réponse et appuie sur Entrée pour continuer</translation>
    </message>
    <message>
        <source>Oops! You entered %1</source>
        <extracomment>After a wrong answer: %1 is the answer the pupil typed, in digits.</extracomment>
        <translation>Oups&#xa0;! Tu as tapé %1</translation>
    </message>
    <message>
        <source>Try again, or click the Solve button (or press F2) to skip this question</source>
        <translation>Réessaie, ou clique sur Résoudre (ou appuie sur F2) pour passer ce calcul</translation>
    </message>
    <message>
        <source>Nothing to Report for now - solve some math expressions first.</source>
        <translation>Rien dans le bilan pour l&apos;instant – résous d&apos;abord quelques calculs.</translation>
    </message>
    <message>
        <source>%1 %2 %3 equals</source>
        <extracomment>What a screen reader says for the problem on show: &quot;12 plus 7 equals&quot;. %1 and %3 are the numbers, %2 the operation&apos;s spoken sign (&quot;plus&quot;, &quot;times&quot;).</extracomment>
        <translation>%1 %2 %3 égale</translation>
    </message>
    <message>
        <source> (%1)</source>
        <extracomment>Follows a tool tip&apos;s words: %1 is the key that does the same, such as &quot;F5&quot;.</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>%1 %2 %3 equals %4</source>
        <extracomment>A solved problem as a screen reader says it: &quot;12 times 7 equals 84&quot;. %1 and %3 are the numbers, %2 the operation&apos;s spoken sign, %4 the answer.</extracomment>
        <translation>%1 %2 %3 égale %4</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <extracomment>Told to screen readers with each new problem: %1 is the problem number, %2 the problem as spoken (&quot;12 times 7 equals&quot;).</extracomment>
        <translation>Calcul %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Score %1, skill level %2</source>
        <extracomment>Told to screen readers after each answer: %1 is the score (&quot;83 %&quot;), %2 the skill level (a number from 0 to 100).</extracomment>
        <translation>Score %1, niveau %2</translation>
    </message>
    <message>
        <source>Quizzle. To start, press plus, minus, star or slash. Type each answer and press Enter. F2 shows the answer, F3 reads your answer back, F1 repeats this, Esc ends.</source>
        <extracomment>Told to screen readers at start and on F1. Name the keys as they are called in the language; the keys are the same.</extracomment>
        <translation>Quizzle. Pour commencer, appuie sur plus, moins, étoile ou barre oblique. Tape chaque réponse et appuie sur Entrée. F2 montre la réponse, F3 relit ta réponse, F1 répète ceci, Échap termine.</translation>
    </message>
    <message>
        <source>Press F1 to hear what to do and which keys to use</source>
        <extracomment>The tool tip of the main window&apos;s face.</extracomment>
        <translation>Appuie sur F1 pour entendre quoi faire et quelles touches utiliser</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <extracomment>Told to screen readers on Backspace: %1 is the digit taken away.</extracomment>
        <translation>%1 effacé</translation>
    </message>
    <message>
        <source>%1 %2 %3, no answer yet</source>
        <extracomment>F3 before a digit is typed: %1 and %3 are the numbers, %2 the spoken sign (&quot;7 times 8, no answer yet&quot;).</extracomment>
        <translation>%1 %2 %3, pas encore de réponse</translation>
    </message>
    <message>
        <source>%1 %2 %3, your answer %4</source>
        <extracomment>F3 reads back the problem and the answer typed so far: %1 and %3 are the numbers, %2 the spoken sign, %4 the answer (&quot;7 times 8, your answer 54&quot;).</extracomment>
        <translation>%1 %2 %3, ta réponse %4</translation>
    </message>
    <message>
        <source>Fact &amp;Progress</source>
        <translation>&amp;Progrès des faits numériques</translation>
    </message>
    <message>
        <source> Fact Progress </source>
        <translation> Progrès des faits numériques </translation>
    </message>
    <message>
        <source>F8 shows your progress with each fact.</source>
        <translation>F8 montre tes progrès pour chaque fait numérique.</translation>
    </message>
    <message>
        <source>F9 asks who is practising.</source>
        <extracomment>Told to screen readers after the keys, when pupils are listed.</extracomment>
        <translation>F9 demande qui s&apos;exerce.</translation>
    </message>
    <message>
        <source>%1 is practising.</source>
        <extracomment>Told to screen readers when a pupil is chosen: %1 is the pupil&apos;s name.</extracomment>
        <translation>%1 s&apos;exerce.</translation>
    </message>
    <message>
        <source>Quizzle — %1</source>
        <extracomment>The main window&apos;s title while a pupil practises (the task bar shows it): %1 is the pupil&apos;s name.</extracomment>
        <translation>Quizzle — %1</translation>
    </message>
    <message>
        <source>&amp;Who is practising?</source>
        <translation>&amp;Qui s&apos;exerce&#xa0;?</translation>
    </message>
    <message>
        <source> Who is practising? </source>
        <translation> Qui s&apos;exerce&#xa0;? </translation>
    </message>
    <message>
        <source>P&amp;upils...</source>
        <translation>É&amp;lèves…</translation>
    </message>
    <message>
        <source> Add, rename or remove pupils </source>
        <translation> Ajouter, renommer ou retirer des élèves </translation>
    </message>
</context>
<context>
    <name>quizzle::NewPasswordDialog</name>
    <message>
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>C&amp;urrent password:</source>
        <translation>&amp;Mot de passe actuel&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Type it again:</source>
        <translation>&amp;Retape-le&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The current password is not right.</source>
        <translation>Le mot de passe actuel n&apos;est pas le bon.</translation>
    </message>
    <message>
        <source>Please type the new password.</source>
        <translation>Tape le nouveau mot de passe.</translation>
    </message>
    <message>
        <source>The two new passwords differ; please type them again.</source>
        <translation>Les deux mots de passe diffèrent&#xa0;; retape-les.</translation>
    </message>
    <message>
        <source>The new password could not be saved in the settings.</source>
        <translation>Le nouveau mot de passe n&apos;a pas pu être enregistré dans les réglages.</translation>
    </message>
    <message>
        <source>The password has been changed.</source>
        <translation>Le mot de passe a été changé.</translation>
    </message>
</context>
<context>
    <name>quizzle::PasswordDialog</name>
    <message>
        <source>Password required to proceed</source>
        <translation>Mot de passe requis</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Practice Sheets may only be printed by authorized persons (such as a teacher). If you are an authorized person, please check your installation documentation for the password.</source>
        <translation>Seules les personnes autorisées (un enseignant, par exemple) peuvent imprimer les fiches d&apos;exercices. Si c&apos;est ton cas, cherche le mot de passe dans la documentation d&apos;installation.</translation>
    </message>
    <message>
        <source>INCORRECT PASSWORD</source>
        <translation>MOT DE PASSE INCORRECT</translation>
    </message>
    <message>
        <source>DO NOT ASK FOR PASSWORD FROM NOW ON (this computer only)</source>
        <translation>NE PLUS DEMANDER LE MOT DE PASSE (cet ordinateur seulement)</translation>
    </message>
    <message>
        <source>Note - You will only be prompted for the password once per Quizzle session.</source>
        <translation>Remarque&#xa0;: le mot de passe n&apos;est demandé qu&apos;une fois par session de Quizzle.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Password accepted! If you do not want to go through this Password screen in future, you can turn it off by checking the option below.</source>
        <translation>Mot de passe accepté&#xa0;! Si tu ne veux plus passer par cet écran de mot de passe, tu peux le désactiver en cochant l&apos;option ci-dessous.</translation>
    </message>
    <message>
        <source>The choice whether to ask for the password could not be saved in the settings. The password will be asked for again in a later session.</source>
        <translation>Ton choix de demander ou non le mot de passe n&apos;a pas pu être enregistré dans les réglages. Le mot de passe sera de nouveau demandé lors d&apos;une prochaine session.</translation>
    </message>
</context>
<context>
    <name>quizzle::PracticeRecorder</name>
    <message>
        <source>The record of past practice was damaged. It has been kept as %1, and a new record has been started.</source>
        <extracomment>%1 is the path of the damaged file, now kept under a new name.</extracomment>
        <translation>L&apos;historique des exercices passés était endommagé. Il a été conservé sous le nom %1, et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The record of past practice at %1 was made by a newer Quizzle. It is kept as it is; practice is not recorded.</source>
        <extracomment>%1 is the path of the record file.</extracomment>
        <translation>L&apos;historique des exercices passés, %1, a été créé par un Quizzle plus récent. Il reste tel quel&#xa0;; les exercices ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>Practice cannot be recorded: %1 cannot be written. The drill goes on without a record.</source>
        <extracomment>%1 is the path of the folder or file that cannot be written.</extracomment>
        <translation>Les exercices ne peuvent pas être enregistrés&#xa0;: impossible d&apos;écrire dans %1. L&apos;entraînement continue sans historique.</translation>
    </message>
</context>
<context>
    <name>quizzle::PracticeSheetDialog</name>
    <message>
        <source>Print Practice sheet only (one page printed)</source>
        <translation>Imprimer la fiche seule (une page)</translation>
    </message>
    <message>
        <source>Print Practice sheet and Answer sheet (two pages printed)</source>
        <translation>Imprimer la fiche et son corrigé (deux pages)</translation>
    </message>
    <message>
        <source>Practice sheet only</source>
        <translation>Fiche seule</translation>
    </message>
    <message>
        <source>Practice sheet and answer sheet</source>
        <translation>Fiche et corrigé</translation>
    </message>
    <message>
        <source> Close </source>
        <translation> Fermer </translation>
    </message>
    <message>
        <source>Print Practice Sheets</source>
        <translation>Imprimer les fiches</translation>
    </message>
    <message>
        <source>Print Practice Sheets to printer</source>
        <translation>Imprimer des fiches d&apos;exercices sur l&apos;imprimante</translation>
    </message>
    <message>
        <source>Prints each page with 35 math problems formatted into 5 columns by 7 rows, and can optionally include the Answer Sheet. Make sure your Printer is connected and ready to use, then follow these 3 steps -</source>
        <translation>Imprime sur chaque page 35 calculs répartis en 5 colonnes et 7 lignes, avec le corrigé si tu le souhaites. Vérifie que ton imprimante est branchée et prête, puis suis ces 3 étapes –</translation>
    </message>
    <message>
        <source>1. Select an Operation -</source>
        <translation>1. Choisis une opération –</translation>
    </message>
    <message>
        <source>2. Select ONE option -</source>
        <translation>2. Choisis UNE option –</translation>
    </message>
    <message>
        <source>3. Click Printer icon below to begin printing -</source>
        <translation>3. Clique sur l&apos;imprimante ci-dessous –</translation>
    </message>
    <message>
        <source>The ranges of numbers used in the printed sheets are based on your settings. To revise these ranges, close this window and click on the Setup button from the main screen.</source>
        <translation>Les plages de nombres des fiches imprimées dépendent de tes réglages. Pour les modifier, ferme cette fenêtre et clique sur Réglages dans l&apos;écran principal.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Pages to print</source>
        <translation>Pages à imprimer</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>non coché</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>coché</translation>
    </message>
    <message>
        <source> Print practice Sheet </source>
        <translation> Imprimer la fiche </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Nouveau mot de passe…</translation>
    </message>
    <message>
        <source>The number of the last practice sheet printed could not be read from the settings. Numbering starts again with sheet %1, so sheets printed earlier may carry the same numbers.</source>
        <extracomment>%1 is the number of the next sheet printed.</extracomment>
        <translation>Le numéro de la dernière fiche imprimée n&apos;a pas pu être lu dans les réglages. La numérotation reprend à la fiche %1&#xa0;: des fiches imprimées plus tôt peuvent donc porter les mêmes numéros.</translation>
    </message>
    <message>
        <source>The number of the last practice sheet printed (%1) could not be saved in the settings. The next sheets printed may repeat numbers already used.</source>
        <extracomment>%1 is the sheet number.</extracomment>
        <translation>Le numéro de la dernière fiche imprimée (%1) n&apos;a pas pu être enregistré dans les réglages. Les prochaines fiches risquent de reprendre des numéros déjà utilisés.</translation>
    </message>
    <message>
        <source>%1selected -</source>
        <extracomment>The choice so far: %1 is the operation with a blank on each side (&quot; Addition &quot;); the pages to print follow on the next line.</extracomment>
        <translation>%1choisie –</translation>
    </message>
    <message>
        <source>Continue with Print job?</source>
        <translation>Lancer l&apos;impression&#xa0;?</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.

Save the sheets as PDF files instead?</source>
        <translation>Aucune imprimante n&apos;est configurée sur cet ordinateur.

Enregistrer plutôt les fiches en fichiers PDF&#xa0;?</translation>
    </message>
    <message>
        <source>The practice sheet could not be saved.

%1

No sheet number was used up.</source>
        <extracomment>%1 is the reason, in a sentence or two.</extracomment>
        <translation>La fiche d&apos;exercices n&apos;a pas pu être enregistrée.

%1

Aucun numéro de fiche n&apos;a été utilisé.</translation>
    </message>
    <message>
        <source>The practice sheet could not be printed.

%1

No sheet number was used up; you can start the print job again when the printer is ready.</source>
        <extracomment>%1 is the reason, in a sentence or two.</extracomment>
        <translation>La fiche d&apos;exercices n&apos;a pas pu être imprimée.

%1

Aucun numéro de fiche n&apos;a été utilisé&#xa0;; tu pourras relancer l&apos;impression quand l&apos;imprimante sera prête.</translation>
    </message>
    <message>
        <source>Practice Sheet No. %1 was printed, but its answer sheet could not be.

%2

Save the answer sheet as a PDF file instead?</source>
        <extracomment>%1 is the sheet number, %2 the reason in a sentence or two.</extracomment>
        <translation>La fiche d&apos;exercices n°&#xa0;%1 a été imprimée, mais pas son corrigé.

%2

Enregistrer plutôt le corrigé en fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <source>The answer sheet could not be saved.

%1</source>
        <extracomment>%1 is the reason, in a sentence or two.</extracomment>
        <translation>Le corrigé n&apos;a pas pu être enregistré.

%1</translation>
    </message>
    <message>
        <source>Quizzle Answer Sheet No. %1</source>
        <extracomment>%1 is the sheet number.</extracomment>
        <translation>Corrigé Quizzle n°&#xa0;%1</translation>
    </message>
    <message>
        <source>Save the answer sheet as PDF</source>
        <translation>Enregistrer le corrigé en PDF</translation>
    </message>
    <message>
        <source>Answer Sheet %1.pdf</source>
        <extracomment>A file name: %1 is the sheet number.</extracomment>
        <translation>Corrigé %1.pdf</translation>
    </message>
    <message>
        <source>Quizzle Practice Sheet No. %1</source>
        <extracomment>%1 is the sheet number.</extracomment>
        <translation>Fiche d&apos;exercices Quizzle n°&#xa0;%1</translation>
    </message>
    <message>
        <source>Save the practice sheet as PDF</source>
        <translation>Enregistrer la fiche d&apos;exercices en PDF</translation>
    </message>
    <message>
        <source>Practice Sheet %1.pdf</source>
        <extracomment>A file name: %1 is the sheet number.</extracomment>
        <translation>Fiche d&apos;exercices %1.pdf</translation>
    </message>
    <message>
        <source>Numbers from %1 to %2</source>
        <extracomment>A screen reader&apos;s description of an operation of the practice sheets: the lowest and the highest number its problems use.</extracomment>
        <translation>Nombres de %1 à %2</translation>
    </message>
    <message>
        <source>Prints the sheets chosen above</source>
        <translation>Imprime les fiches choisies ci-dessus</translation>
    </message>
    <message>
        <source>P&amp;upil:</source>
        <translation>É&amp;lève&#xa0;:</translation>
    </message>
    <message>
        <source>The pupil whose name is printed on the sheets</source>
        <translation>L&apos;élève dont le nom est imprimé sur les fiches d&apos;exercices</translation>
    </message>
    <message>
        <source>From the pupil&apos;s &amp;trouble facts</source>
        <translation>Faits numériques &amp;difficiles de l&apos;élève</translation>
    </message>
    <message>
        <source>Problems from the facts the pupil missed or answers slowly, most missed first</source>
        <translation>Des calculs tirés des faits numériques que l&apos;élève a manqués ou dont il donne la réponse lentement, les plus souvent manqués d&apos;abord</translation>
    </message>
    <message>
        <source>No name</source>
        <extracomment>The choice of pupil for a sheet that carries no name</extracomment>
        <translation>Sans nom</translation>
    </message>
</context>
<context>
    <name>quizzle::ProgressChartPlugin</name>
    <message>
        <source>Facts fluent</source>
        <translation>Faits numériques maîtrisés</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Progress over days chart; the table beside it has the figures</source>
        <translation>Graphique du progrès jour par jour ; le tableau à côté donne les chiffres</translation>
    </message>
</context>
<context>
    <name>quizzle::ProgressDialog</name>
    <message>
        <source>Fact Progress</source>
        <translation>Progrès des faits numériques</translation>
    </message>
    <message>
        <source>Quizzle Fact Progress</source>
        <translation>Quizzle – progrès des faits numériques</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Faits numériques</translation>
    </message>
    <message>
        <source>Progress over days</source>
        <translation>Progrès jour par jour</translation>
    </message>
    <message>
        <source>&amp;Fast within:</source>
        <translation>&amp;Rapide en moins de&#xa0;:</translation>
    </message>
    <message>
        <source>A right first answer within this time counts as fast</source>
        <translation>Une première réponse juste dans ce délai compte comme rapide</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>Forget the &amp;record...</source>
        <translation>Effacer l&apos;&amp;historique…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The record is kept on this computer only, in %1</source>
        <extracomment>%1 is the path of the record file</extracomment>
        <translation>L&apos;historique reste sur cet ordinateur seulement, dans %1</translation>
    </message>
    <message>
        <source>Practice is not recorded.</source>
        <translation>Les exercices ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Fait numérique</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <translation>Faits numériques maîtrisés</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Forget the record? Attempts it holds: %1. They are deleted from this computer, with any damaged copies kept aside.</source>
        <extracomment>%1 is the number of attempts the record holds</extracomment>
        <translation>Effacer l&apos;historique&#xa0;? Essais qu&apos;il contient&#xa0;: %1. Ils sont supprimés de cet ordinateur, avec les copies endommagées mises de côté.</translation>
    </message>
    <message>
        <source>Forget the record</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>quizzle-facts</source>
        <translation>quizzle-faits-numeriques</translation>
    </message>
    <message>
        <source>The fact progress could not be printed.</source>
        <translation>Impossible d&apos;imprimer le progrès des faits numériques.</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer. Do you want to save the fact progress as a PDF file instead?</source>
        <translation>Aucune imprimante par défaut n&apos;est configurée sur cet ordinateur. Voulez-vous plutôt enregistrer le progrès des faits numériques dans un fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <source>The fact progress could not be saved as a PDF file.</source>
        <translation>Impossible d&apos;enregistrer le progrès des faits numériques dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Practice &amp;adapts to the pupil</source>
        <translation>L&apos;entraînement s&apos;&amp;adapte à l&apos;élève</translation>
    </message>
    <message>
        <source>Missed facts come back soon and again the next time; new facts come a few at a time</source>
        <translation>Les faits numériques manqués reviennent bientôt, puis la fois suivante&#xa0;; les nouveaux arrivent quelques-uns à la fois</translation>
    </message>
    <message>
        <source>Fact Progress — %1</source>
        <extracomment>The title of the progress window while a pupil practises: %1 is the pupil&apos;s name.</extracomment>
        <translation>Progrès des faits numériques — %1</translation>
    </message>
    <message>
        <source>P&amp;upils...</source>
        <translation>É&amp;lèves…</translation>
    </message>
    <message>
        <source>C&amp;lass...</source>
        <translation>&amp;Classe…</translation>
    </message>
    <message>
        <source>Every pupil&apos;s progress side by side</source>
        <translation>Les progrès de chaque élève côte à côte</translation>
    </message>
    <message>
        <source>Forget the record of every pupil? Attempts it holds: %1. They are deleted from this computer, with the list of pupils and any damaged copies kept aside.</source>
        <extracomment>%1 is the number of attempts of all pupils together</extracomment>
        <translation>Effacer l&apos;historique de tous les élèves&#xa0;? Essais qu&apos;il contient&#xa0;: %1. Ils sont supprimés de cet ordinateur, avec la liste des élèves et les copies endommagées mises de côté.</translation>
    </message>
</context>
<context>
    <name>quizzle::PupilChooser</name>
    <message>
        <source>Who is practising?</source>
        <translation>Qui s&apos;exerce&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Who is practising?</source>
        <translation>&amp;Qui s&apos;exerce&#xa0;?</translation>
    </message>
    <message>
        <source>%1.  %2</source>
        <extracomment>An entry of &quot;Who is practising?&quot;: %1 is its number, %2 the pupil&apos;s name.</extracomment>
        <translation>%1.  %2</translation>
    </message>
    <message>
        <source>Type the number or the first letters of your name, or use the arrow keys, then press Enter.</source>
        <translation>Tape le numéro ou les premières lettres de ton nom, ou utilise les flèches, puis appuie sur Entrée.</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>&amp;S&apos;exercer</translation>
    </message>
    <message>
        <source>&amp;End Quizzle</source>
        <translation>Q&amp;uitter Quizzle</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>quizzle::PupilsDialog</name>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>&amp;Pupils:</source>
        <translation>É&amp;lèves&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Re&amp;move...</source>
        <translation>Re&amp;tirer…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Pupils cannot be kept, as practice is not recorded on this computer.</source>
        <translation>Les élèves ne peuvent pas être inscrits, car aucun historique n&apos;est tenu sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Type the pupil&apos;s name first.</source>
        <translation>Tapez d&apos;abord le nom de l&apos;élève.</translation>
    </message>
    <message>
        <source>A name may have at most %1 characters.</source>
        <extracomment>%1 is the most characters a name may have (40)</extracomment>
        <translation>Un nom a au plus %1 caractères.</translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <extracomment>%1 is the name typed</extracomment>
        <translation>Il y a déjà un élève nommé %1.</translation>
    </message>
    <message>
        <source>The record kept so far holds %1 attempts. Should it become the record of %2?

If not, %2 begins with an empty record, and the record so far is kept apart.</source>
        <extracomment>%1 is the number of attempts, %2 the new pupil&apos;s name</extracomment>
        <translation>L&apos;historique tenu jusqu&apos;ici contient %1 essais. Doit-il devenir l&apos;historique de %2&#xa0;?

Sinon, %2 commence avec un historique vide, et l&apos;historique actuel est gardé à part.</translation>
    </message>
    <message>
        <source>First pupil</source>
        <translation>Premier élève</translation>
    </message>
    <message>
        <source>The pupil could not be kept: the record cannot be written.</source>
        <translation>L&apos;élève n&apos;a pas pu être enregistré&#xa0;: l&apos;historique ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>%1 added.</source>
        <extracomment>Told to screen readers: %1 is the name added</extracomment>
        <translation>Élève ajouté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Renamed to %1.</source>
        <extracomment>Told to screen readers: %1 is the pupil&apos;s new name</extracomment>
        <translation>Renommé en %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the pupils? Attempts that go with them: %2.</source>
        <extracomment>%1 is the pupil&apos;s name, %2 the number of attempts deleted with them</extracomment>
        <translation>Retirer %1 des élèves&#xa0;? Essais supprimés avec lui&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Remove a pupil</source>
        <translation>Retirer un élève</translation>
    </message>
    <message>
        <source>The pupil could not be removed: the record cannot be written.</source>
        <translation>L&apos;élève n&apos;a pas pu être retiré&#xa0;: l&apos;historique ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>%1 removed.</source>
        <extracomment>Told to screen readers: %1 is the name removed</extracomment>
        <translation>Élève retiré&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>quizzle::RangeSetupDialog</name>
    <message>
        <source> Close </source>
        <translation> Fermer </translation>
    </message>
    <message>
        <source>-- Configuration options --</source>
        <translation>-- Réglages --</translation>
    </message>
    <message>
        <source>Set up the range of Numbers to be used for each operation (1-999)</source>
        <translation>Choisis la plage de nombres utilisée pour chaque opération (1–999)</translation>
    </message>
    <message>
        <source>%1 range</source>
        <extracomment>Heading of an operation&apos;s two boxes: %1 is the operation (&quot;Addition&quot;).</extracomment>
        <translation>%1 – plage de nombres</translation>
    </message>
    <message>
        <source>Highest number</source>
        <translation>Plus grand nombre</translation>
    </message>
    <message>
        <source>Lowest number</source>
        <translation>Plus petit nombre</translation>
    </message>
    <message>
        <source>%1 highest number</source>
        <extracomment>A range box&apos;s name for screen readers: %1 is the operation (&quot;Addition&quot;).</extracomment>
        <translation>%1 – plus grand nombre</translation>
    </message>
    <message>
        <source>%1 lowest number</source>
        <extracomment>A range box&apos;s name for screen readers: %1 is the operation (&quot;Addition&quot;).</extracomment>
        <translation>%1 – plus petit nombre</translation>
    </message>
    <message>
        <source>Use praise after each correct answer</source>
        <translation>Féliciter après chaque réponse juste</translation>
    </message>
    <message>
        <source>Click the Save button (disk icon -&gt;) to save your changes, otherwise click the X button on the upper-right corner to cancel.</source>
        <translation>Clique sur Enregistrer (icône disquette -&gt;) pour garder tes modifications, ou sur le X en haut à droite pour annuler.</translation>
    </message>
    <message>
        <source>Save and close</source>
        <translation>Enregistrer et fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Your changes could not be saved, because the settings cannot be written. Please make sure your settings file can be written, then click Save again.</source>
        <translation>Tes modifications n&apos;ont pas pu être enregistrées, car les réglages ne peuvent pas être écrits. Vérifie que ton fichier de réglages est accessible en écriture, puis clique de nouveau sur Enregistrer.</translation>
    </message>
    <message>
        <source>To save your changes, press Tab until the Save button and then Enter; to cancel, press Esc.</source>
        <extracomment>What a screen reader says for the text about the Save and X buttons: the same with the keys of this window.</extracomment>
        <translation>Pour enregistrer tes modifications, appuie sur Tab jusqu&apos;au bouton Enregistrer, puis sur Entrée&#xa0;; pour annuler, appuie sur Échap.</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Told to screen readers for a range box left empty.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Stores the ranges and closes the window</source>
        <translation>Enregistre les plages et ferme la fenêtre</translation>
    </message>
</context>
<context>
    <name>quizzle::RecordFiles</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <extracomment>%1 is the path of the file</extracomment>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
</context>
<context>
    <name>quizzle::ReportDialog</name>
    <message>
        <source>Quizzle Progress Report</source>
        <translation>Bilan des progrès Quizzle</translation>
    </message>
    <message>
        <source> Close </source>
        <translation> Fermer </translation>
    </message>
    <message>
        <source>-- Progress Report --</source>
        <translation>-- Bilan des progrès --</translation>
    </message>
    <message>
        <source> Right click for Options </source>
        <translation> Clic droit pour les options </translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Bilan des progrès</translation>
    </message>
    <message>
        <source>Right-click Report window for clipboard options</source>
        <translation>Clic droit dans le bilan pour copier dans le presse-papiers</translation>
    </message>
    <message>
        <source> Print Report </source>
        <translation> Imprimer le bilan </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimer le bilan</translation>
    </message>
    <message>
        <source>This will print a hard copy of the Progress Report to the printer. Do you wish to continue?</source>
        <translation>Le bilan des progrès va être imprimé sur l&apos;imprimante. Veux-tu continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The Progress Report could not be printed.</source>
        <translation>Le bilan des progrès n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>No default printer is set up on this computer, so the Progress Report cannot be printed.

Do you want to save it as a PDF file instead?</source>
        <translation>Aucune imprimante par défaut n&apos;est configurée sur cet ordinateur&#xa0;: le bilan des progrès ne peut donc pas être imprimé.

Veux-tu plutôt l&apos;enregistrer en fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <source>Save the Progress Report as PDF</source>
        <translation>Enregistrer le bilan des progrès en PDF</translation>
    </message>
    <message>
        <source>The Progress Report could not be saved as a PDF file.</source>
        <translation>Le bilan des progrès n&apos;a pas pu être enregistré en fichier PDF.</translation>
    </message>
    <message>
        <source>The Progress Report was saved as
%1</source>
        <extracomment>%1 is the path of the PDF file.</extracomment>
        <translation>Le bilan des progrès a été enregistré sous
%1</translation>
    </message>
    <message>
        <source>Press the Menu key or Shift+F10 in the report for clipboard options</source>
        <extracomment>What a screen reader says for the text about right-clicking: the same with keys.</extracomment>
        <translation>Appuie sur la touche Menu ou Maj+F10 dans le bilan pour les options du presse-papiers</translation>
    </message>
    <message numerus="yes">
        <source>Clipboard menu, %n items</source>
        <extracomment>Told to screen readers as the report&apos;s clipboard menu opens: %n is the number of its items.</extracomment>
        <translation>
            <numerusform>Menu du presse-papiers, %n élément</numerusform>
            <numerusform>Menu du presse-papiers, %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Asks first, then prints the report</source>
        <translation>Demande d&apos;abord, puis imprime le bilan</translation>
    </message>
</context>
</TS>
