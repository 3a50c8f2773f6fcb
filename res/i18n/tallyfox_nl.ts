<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>About</name>
    <message>
        <source>Location of program:</source>
        <translation>Locatie van het programma:</translation>
    </message>
    <message>
        <source>Where program stores user data:</source>
        <translation>Hier bewaart het programma de gegevens:</translation>
    </message>
    <message>
        <source>Open Dirs</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Opens the directory where the program was installed as well as the directory where the program data is stored.</source>
        <translation>Opent de map van het programma en de map waarin de gegevens staan.</translation>
    </message>
    <message>
        <source>Prog Dirs</source>
        <translation>Mappen</translation>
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
        <translation>Nieuw kind</translation>
    </message>
    <message>
        <source>Notes about this user</source>
        <translation>Notities over dit kind</translation>
    </message>
    <message>
        <source>Show the next user</source>
        <translation>Volgend kind tonen</translation>
    </message>
    <message>
        <source>Show the previous user</source>
        <translation>Vorig kind tonen</translation>
    </message>
    <message>
        <source>The user&apos;s name</source>
        <translation>De naam van het kind</translation>
    </message>
    <message>
        <source>Delete this user (This cannot be undone)</source>
        <translation>Dit kind wissen (kan niet ongedaan worden)</translation>
    </message>
    <message>
        <source>Add a new user</source>
        <translation>Een nieuw kind toevoegen</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Finished! Here are the results.</source>
        <translation>Klaar! Hier zijn de resultaten.</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Gegevens van het kind</translation>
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
        <translation>Wissen</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Nieuw kind</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
    <message>
        <source>Results report</source>
        <translation>Resultatenoverzicht</translation>
    </message>
    <message>
        <source>Previous user</source>
        <translation>Vorig kind</translation>
    </message>
    <message>
        <source>Next user</source>
        <translation>Volgend kind</translation>
    </message>
    <message>
        <source>Tallyfox Options</source>
        <translation>Tallyfox-opties</translation>
    </message>
    <message>
        <source>Confirm Quit</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Help!</translation>
    </message>
    <message>
        <source>Division Symbol</source>
        <translation>Deelteken</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparantie</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Auto-End</source>
        <translation>Auto-stop</translation>
    </message>
    <message>
        <source>About Tallyfox</source>
        <translation>Over Tallyfox</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Tallyfox 1.0 (Revision 1)</source>
        <translation>Tallyfox 1.0 (revisie 1)</translation>
    </message>
    <message>
        <source>Ptca Tutor</source>
        <translation>Rekentrainer</translation>
    </message>
    <message>
        <source>EMail Us</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Go to Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Open Dirs</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Page text</source>
        <translation>Paginatekst</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Correct... but slow</source>
        <translation>Goed, maar traag</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Goed zo!</translation>
    </message>
    <message>
        <source>Incorrect:</source>
        <translation>Fout:</translation>
    </message>
    <message>
        <source>Ready?</source>
        <translation>Klaar?</translation>
    </message>
    <message>
        <source>Click screen to start</source>
        <translation>Klik om te starten</translation>
    </message>
</context>
<context>
    <name>DrillScreen</name>
    <message>
        <source>Problem</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Oordeel</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Session time</source>
        <translation>Tijd van de ronde</translation>
    </message>
    <message>
        <source>Problem time</source>
        <translation>Tijd van de som</translation>
    </message>
    <message>
        <source>Session score</source>
        <translation>Score van de ronde</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Totale score</translation>
    </message>
    <message>
        <source>Type the answer. M opens the menu.</source>
        <translation>Typ het antwoord. M opent het menu.</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>session time</comment>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Ronde:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Soort:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Som:</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>lifetime score</comment>
        <translation>Totaal:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>ReadMe.htm</source>
        <translation>ReadMe.nl.htm</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Mode:</source>
        <translation>Soort:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Ronde:</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Totale tijd:</translation>
    </message>
    <message>
        <source>Average Time:</source>
        <translation>Gemiddelde tijd:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Tallyfox menu</source>
        <translation>Tallyfox-menu</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Soort som</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bewerken</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Kind toevoegen</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Doorzichtig</translation>
    </message>
    <message>
        <source>On Top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Voortgang van %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Are you sure that you want to exit Tallyfox?</source>
        <translation>Wil je Tallyfox echt afsluiten?</translation>
    </message>
    <message>
        <source>Yes, close please</source>
        <translation>Ja, afsluiten</translation>
    </message>
    <message>
        <source>No, keep running</source>
        <translation>Nee, doorgaan</translation>
    </message>
    <message>
        <source>Thanks for trying Tallyfox. We hope you like it.</source>
        <translation>Bedankt dat je Tallyfox probeert. Veel plezier!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Open ReadMe</source>
        <translation>Handleiding openen</translation>
    </message>
    <message>
        <source>Delete this user? This cannot be undone.</source>
        <translation>Dit kind wissen? Dat kan niet ongedaan worden.</translation>
    </message>
    <message>
        <source>Yes, delete user</source>
        <translation>Ja, wissen</translation>
    </message>
    <message>
        <source>No, do not delete</source>
        <translation>Nee, niet wissen</translation>
    </message>
    <message>
        <source>Tallyfox could not open its ReadMe:</source>
        <translation>Tallyfox kon de handleiding niet openen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pad kopiëren</translation>
    </message>
    <message>
        <source>Delete this user? This cannot be undone. The user&apos;s answer history is deleted too.</source>
        <translation>Dit kind wissen? Dat kan niet ongedaan worden. Ook de antwoorden worden gewist.</translation>
    </message>
    <message>
        <source>Open Data Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The answer history could not be read. It was kept as &quot;History.sqlite Damaged&quot; and a new history was started.</source>
        <translation>De antwoorden konden niet gelezen worden. Ze staan nu in „History.sqlite Damaged” en er begint een nieuwe lijst.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Tallyfox could not write the file:</source>
        <translation>Tallyfox kon het bestand niet schrijven:</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Add</source>
        <translation>Opt</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Aft</translation>
    </message>
    <message>
        <source>Mul</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Div</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Squ</source>
        <translation>Kw</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Manual Advance</source>
        <translation>Handmatig verder</translation>
    </message>
    <message>
        <source>Auto Advance</source>
        <translation>Automatisch verder</translation>
    </message>
    <message>
        <source>Don&apos;t Auto-End</source>
        <translation>Geen auto-stop</translation>
    </message>
    <message>
        <source>End after 10 questions</source>
        <translation>Stop na 10 sommen</translation>
    </message>
    <message>
        <source>End after 20 questions</source>
        <translation>Stop na 20 sommen</translation>
    </message>
    <message>
        <source>End after 50 questions</source>
        <translation>Stop na 50 sommen</translation>
    </message>
    <message>
        <source>End after 100 questions</source>
        <translation>Stop na 100 sommen</translation>
    </message>
    <message>
        <source>Shows the ReadMe</source>
        <translation>Toont de handleiding</translation>
    </message>
    <message>
        <source>Confirm exit order prior to closing Tallyfox</source>
        <translation>Vragen voordat Tallyfox sluit</translation>
    </message>
    <message>
        <source>Tallyfox transparency percentage (Will not change until &apos;Transparent&apos; is toggled)</source>
        <translation>Transparantie van Tallyfox in procent (werkt pas als &apos;Doorzichtig&apos; opnieuw wordt aangezet)</translation>
    </message>
    <message>
        <source>Selects the type of problems</source>
        <translation>Kiest hoe deelsommen eruitzien</translation>
    </message>
    <message>
        <source>Makes the next problem be either shown automatically or after a prompt</source>
        <translation>De volgende som komt vanzelf of na een klik</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec</translation>
    </message>
    <message>
        <source> answer</source>
        <translation> antwoord</translation>
    </message>
    <message>
        <source> answers</source>
        <translation> antwoorden</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>geen antwoorden</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>goed</translation>
    </message>
    <message>
        <source>not enough data</source>
        <translation>te weinig gegevens</translation>
    </message>
    <message>
        <source>Progress of</source>
        <translation>Voortgang van</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Verloop</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Nog geen antwoorden</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Beheersing</translation>
    </message>
    <message>
        <source>Trend: accuracy (bars) and average time (line)</source>
        <translation>Verloop: goed (balken) en gemiddelde tijd (lijn)</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Per dag</translation>
    </message>
    <message>
        <source>Per session</source>
        <translation>Per ronde</translation>
    </message>
    <message>
        <source>Trend per day or per session</source>
        <translation>Verloop per dag of per ronde</translation>
    </message>
    <message>
        <source>Hardest facts</source>
        <translation>Moeilijkste sommen</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Gemiddelde tijd</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV opslaan...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>PDF opslaan...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The answer history cannot be read.</source>
        <translation>De antwoorden kunnen niet gelezen worden.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Antwoorden opslaan</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Export page</source>
        <translation>Pagina opslaan</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Not enough data</source>
        <translation>Te weinig gegevens</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punten</translation>
    </message>
    <message>
        <source>Results Report</source>
        <translation>Resultatenoverzicht</translation>
    </message>
    <message>
        <source>D Grade</source>
        <translation>Cijfer D</translation>
    </message>
    <message>
        <source>C Grade</source>
        <translation>Cijfer C</translation>
    </message>
    <message>
        <source>B Grade</source>
        <translation>Cijfer B</translation>
    </message>
    <message>
        <source>A Grade</source>
        <translation>Cijfer A</translation>
    </message>
    <message>
        <source>A+ Grade</source>
        <translation>Cijfer A+</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>of</source>
        <translation>van</translation>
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
        <translation>%1 min %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 keer %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 gedeeld door %2</translation>
    </message>
    <message>
        <source>%1 squared</source>
        <translation>%1 kwadraat</translation>
    </message>
</context>
<context>
    <name>Time</name>
    <message>
        <source>Scs</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>Dys</source>
        <translation>dg</translation>
    </message>
    <message>
        <source>Hrs</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>Mns</source>
        <translation>min</translation>
    </message>
</context>
</TS>
