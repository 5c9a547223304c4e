<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Drift</name>
    <message>
        <source>Your Score = %1%</source>
        <translation>Dein Ergebnis = %1 %</translation>
    </message>
    <message>
        <source>Total Attempts = %1</source>
        <translation>Versuche insgesamt = %1</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Kennwort eingeben</translation>
    </message>
    <message>
        <source>Correct Answers so far =</source>
        <translation>Bisher richtig =</translation>
    </message>
    <message>
        <source>Print Practice Sheets</source>
        <translation>Übungsblätter &amp;drucken</translation>
    </message>
    <message>
        <source>Not yet translated: Score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
