<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>Location of program:</source>
        <translation>Ort des Programms:</translation>
    </message>
    <message>
        <source>Where program stores user data:</source>
        <translation>Hier speichert das Programm die Daten:</translation>
    </message>
    <message>
        <source>Open Dirs</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Opens the directory where the program was installed as well as the directory where the program data is stored.</source>
        <translation>Öffnet den Ordner des Programms und den Ordner, in dem seine Daten liegen.</translation>
    </message>
    <message>
        <source>Prog Dirs</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>New User</source>
        <translation>Neues Kind</translation>
    </message>
    <message>
        <source>Notes about this user</source>
        <translation>Notizen zu diesem Kind</translation>
    </message>
    <message>
        <source>Show the next user</source>
        <translation>Nächstes Kind zeigen</translation>
    </message>
    <message>
        <source>Show the previous user</source>
        <translation>Vorheriges Kind zeigen</translation>
    </message>
    <message>
        <source>The user&apos;s name</source>
        <translation>Der Name des Kindes</translation>
    </message>
    <message>
        <source>Delete this user (This cannot be undone)</source>
        <translation>Dieses Kind löschen (kann nicht rückgängig gemacht werden)</translation>
    </message>
    <message>
        <source>Add a new user</source>
        <translation>Ein neues Kind hinzufügen</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Tallyfox 1.0</source>
        <translation>Tallyfox 1.0</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Finished! Here are the results.</source>
        <translation>Fertig! Hier sind die Ergebnisse.</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Angaben zum Kind</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Neues Kind</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Results report</source>
        <translation>Ergebnisbericht</translation>
    </message>
    <message>
        <source>Previous user</source>
        <translation>Vorheriges Kind</translation>
    </message>
    <message>
        <source>Next user</source>
        <translation>Nächstes Kind</translation>
    </message>
    <message>
        <source>Tallyfox Options</source>
        <translation>Tallyfox-Einstellungen</translation>
    </message>
    <message>
        <source>Confirm Quit</source>
        <translation>Beenden?</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Hilfe!</translation>
    </message>
    <message>
        <source>Division Symbol</source>
        <translation>Geteilt-Zeichen</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Auto-End</source>
        <translation>Auto-Ende</translation>
    </message>
    <message>
        <source>About Tallyfox</source>
        <translation>Über Tallyfox</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tallyfox 1.0 (Revision 1)</source>
        <translation>Tallyfox 1.0 (Revision 1)</translation>
    </message>
    <message>
        <source>Ptca Tutor</source>
        <translation>Rechentrainer</translation>
    </message>
    <message>
        <source>EMail Us</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Go to Site</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Open Dirs</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Page text</source>
        <translation>Seitentext</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Correct... but slow</source>
        <translation>Gut, aber langsam</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Incorrect:</source>
        <translation>Falsch:</translation>
    </message>
    <message>
        <source>Ready?</source>
        <translation>Bereit?</translation>
    </message>
    <message>
        <source>Click screen to start</source>
        <translation>Klick zum Start</translation>
    </message>
</context>
<context>
    <name>DrillScreen</name>
    <message>
        <source>Problem</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Session time</source>
        <translation>Zeit der Runde</translation>
    </message>
    <message>
        <source>Problem time</source>
        <translation>Zeit der Aufgabe</translation>
    </message>
    <message>
        <source>Session score</source>
        <translation>Punkte der Runde</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Punkte insgesamt</translation>
    </message>
    <message>
        <source>Type the answer. M opens the menu.</source>
        <translation>Tippe die Antwort. M öffnet das Menü.</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>session time</comment>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Runde:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Jetzt:</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>lifetime score</comment>
        <translation>Alle:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>ReadMe.htm</source>
        <translation>ReadMe.de.htm</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Mode:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Runde:</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Gesamtzeit:</translation>
    </message>
    <message>
        <source>Average Time:</source>
        <translation>Mittlere Zeit:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Tallyfox menu</source>
        <translation>Tallyfox-Menü</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Zahlenraum</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Kind hinzufügen</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Durchsichtig</translation>
    </message>
    <message>
        <source>On Top</source>
        <translation>Immer oben</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Tallyfox</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Fortschritt von %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Are you sure that you want to exit Tallyfox?</source>
        <translation>Möchtest du Tallyfox wirklich beenden?</translation>
    </message>
    <message>
        <source>Yes, close please</source>
        <translation>Ja, bitte beenden</translation>
    </message>
    <message>
        <source>No, keep running</source>
        <translation>Nein, weitermachen</translation>
    </message>
    <message>
        <source>Thanks for trying Tallyfox. We hope you like it.</source>
        <translation>Danke, dass du Tallyfox ausprobierst. Viel Spaß!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Open ReadMe</source>
        <translation>Anleitung öffnen</translation>
    </message>
    <message>
        <source>Delete this user? This cannot be undone.</source>
        <translation>Dieses Kind löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Yes, delete user</source>
        <translation>Ja, Kind löschen</translation>
    </message>
    <message>
        <source>No, do not delete</source>
        <translation>Nein, nicht löschen</translation>
    </message>
    <message>
        <source>Tallyfox could not open its ReadMe:</source>
        <translation>Tallyfox konnte die Anleitung nicht öffnen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Delete this user? This cannot be undone. The user&apos;s answer history is deleted too.</source>
        <translation>Dieses Kind löschen? Das kann nicht rückgängig gemacht werden. Auch seine Antworten werden gelöscht.</translation>
    </message>
    <message>
        <source>Open Data Folder</source>
        <translation>Datenordner öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The answer history could not be read. It was kept as &quot;History.sqlite Damaged&quot; and a new history was started.</source>
        <translation>Die Antworten konnten nicht gelesen werden. Sie liegen jetzt in „History.sqlite Damaged“, und neue werden gesammelt.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Tallyfox could not write the file:</source>
        <translation>Tallyfox konnte die Datei nicht schreiben:</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Sub</translation>
    </message>
    <message>
        <source>Mul</source>
        <translation>Mul</translation>
    </message>
    <message>
        <source>Div</source>
        <translation>Div</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Squ</source>
        <translation>Qdr</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Manual Advance</source>
        <translation>Weiter per Klick</translation>
    </message>
    <message>
        <source>Auto Advance</source>
        <translation>Automatisch weiter</translation>
    </message>
    <message>
        <source>Don&apos;t Auto-End</source>
        <translation>Kein Auto-Ende</translation>
    </message>
    <message>
        <source>End after 10 questions</source>
        <translation>Ende nach 10 Fragen</translation>
    </message>
    <message>
        <source>End after 20 questions</source>
        <translation>Ende nach 20 Fragen</translation>
    </message>
    <message>
        <source>End after 50 questions</source>
        <translation>Ende nach 50 Fragen</translation>
    </message>
    <message>
        <source>End after 100 questions</source>
        <translation>Ende nach 100 Fragen</translation>
    </message>
    <message>
        <source>Shows the ReadMe</source>
        <translation>Zeigt die Anleitung</translation>
    </message>
    <message>
        <source>Confirm exit order prior to closing Tallyfox</source>
        <translation>Vor dem Beenden von Tallyfox nachfragen</translation>
    </message>
    <message>
        <source>Tallyfox transparency percentage (Will not change until &apos;Transparent&apos; is toggled)</source>
        <translation>Transparenz von Tallyfox in Prozent (wirkt erst, wenn &apos;Durchsichtig&apos; neu eingeschaltet wird)</translation>
    </message>
    <message>
        <source>Selects the type of problems</source>
        <translation>Wählt, wie Geteilt-Aufgaben aussehen</translation>
    </message>
    <message>
        <source>Makes the next problem be either shown automatically or after a prompt</source>
        <translation>Die nächste Aufgabe kommt von selbst oder nach einem Klick</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source> answer</source>
        <translation> Antwort</translation>
    </message>
    <message>
        <source> answers</source>
        <translation> Antworten</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>keine Antworten</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>not enough data</source>
        <translation>zu wenig Daten</translation>
    </message>
    <message>
        <source>Progress of</source>
        <translation>Fortschritt von</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Noch keine Antworten</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Können</translation>
    </message>
    <message>
        <source>Trend: accuracy (bars) and average time (line)</source>
        <translation>Verlauf: richtig (Balken) und mittlere Zeit (Linie)</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Pro Tag</translation>
    </message>
    <message>
        <source>Per session</source>
        <translation>Pro Runde</translation>
    </message>
    <message>
        <source>Trend per day or per session</source>
        <translation>Verlauf pro Tag oder pro Runde</translation>
    </message>
    <message>
        <source>Hardest facts</source>
        <translation>Schwerste Aufgaben</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Mittlere Zeit</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV speichern...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>PDF speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The answer history cannot be read.</source>
        <translation>Die Antworten können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Antworten speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export page</source>
        <translation>Seite speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Not enough data</source>
        <translation>Zu wenig Daten</translation>
    </message>
    <message>
        <source>points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Results Report</source>
        <translation>Ergebnisbericht</translation>
    </message>
    <message>
        <source>D Grade</source>
        <translation>Note D</translation>
    </message>
    <message>
        <source>C Grade</source>
        <translation>Note C</translation>
    </message>
    <message>
        <source>B Grade</source>
        <translation>Note B</translation>
    </message>
    <message>
        <source>A Grade</source>
        <translation>Note A</translation>
    </message>
    <message>
        <source>A+ Grade</source>
        <translation>Note A+</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 geteilt durch %2</translation>
    </message>
    <message>
        <source>%1 squared</source>
        <translation>%1 zum Quadrat</translation>
    </message>
</context>
<context>
    <name>Time</name>
    <message>
        <source>Scs</source>
        <translation>Sek</translation>
    </message>
    <message>
        <source>Dys</source>
        <translation>Tg</translation>
    </message>
    <message>
        <source>Hrs</source>
        <translation>Std</translation>
    </message>
    <message>
        <source>Mns</source>
        <translation>Min</translation>
    </message>
</context>
</TS>
