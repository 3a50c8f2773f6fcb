<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>About</name>
    <message>
        <source>Location of program:</source>
        <translation>Położenie programu:</translation>
    </message>
    <message>
        <source>Where program stores user data:</source>
        <translation>Tu program przechowuje dane:</translation>
    </message>
    <message>
        <source>Open Dirs</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Opens the directory where the program was installed as well as the directory where the program data is stored.</source>
        <translation>Otwiera folder programu oraz folder, w którym są jego dane.</translation>
    </message>
    <message>
        <source>Prog Dirs</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>New User</source>
        <translation>Nowe dziecko</translation>
    </message>
    <message>
        <source>Notes about this user</source>
        <translation>Notatki o tym dziecku</translation>
    </message>
    <message>
        <source>Show the next user</source>
        <translation>Następne dziecko</translation>
    </message>
    <message>
        <source>Show the previous user</source>
        <translation>Poprzednie dziecko</translation>
    </message>
    <message>
        <source>The user&apos;s name</source>
        <translation>Imię dziecka</translation>
    </message>
    <message>
        <source>Delete this user (This cannot be undone)</source>
        <translation>Usuń to dziecko (nie można cofnąć)</translation>
    </message>
    <message>
        <source>Add a new user</source>
        <translation>Dodaj nowe dziecko</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Tallyfox 1.0</source>
        <translation>Tallyfox 1.0</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Finished! Here are the results.</source>
        <translation>Koniec! Oto wyniki.</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Dane dziecka</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Dziecko:</translation>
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
        <translation>Usuń</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Nowe dziecko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notatki:</translation>
    </message>
    <message>
        <source>Results report</source>
        <translation>Raport wyników</translation>
    </message>
    <message>
        <source>Previous user</source>
        <translation>Poprzednie dziecko</translation>
    </message>
    <message>
        <source>Next user</source>
        <translation>Następne dziecko</translation>
    </message>
    <message>
        <source>Tallyfox Options</source>
        <translation>Opcje Tallyfox</translation>
    </message>
    <message>
        <source>Confirm Quit</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Pomoc!</translation>
    </message>
    <message>
        <source>Division Symbol</source>
        <translation>Znak dzielenia</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Prześwit</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Auto-End</source>
        <translation>Auto-koniec</translation>
    </message>
    <message>
        <source>About Tallyfox</source>
        <translation>O Tallyfox</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Tallyfox 1.0 (Revision 1)</source>
        <translation>Tallyfox 1.0 (wersja 1)</translation>
    </message>
    <message>
        <source>Ptca Tutor</source>
        <translation>Trener liczenia</translation>
    </message>
    <message>
        <source>EMail Us</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Go to Site</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Open Dirs</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>Page text</source>
        <translation>Tekst strony</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Correct... but slow</source>
        <translation>Dobrze, ale wolno</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Dobrze!</translation>
    </message>
    <message>
        <source>Incorrect:</source>
        <translation>Źle:</translation>
    </message>
    <message>
        <source>Ready?</source>
        <translation>Gotowy?</translation>
    </message>
    <message>
        <source>Click screen to start</source>
        <translation>Kliknij, by zacząć</translation>
    </message>
</context>
<context>
    <name>DrillScreen</name>
    <message>
        <source>Problem</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Dziecko</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Session time</source>
        <translation>Czas sesji</translation>
    </message>
    <message>
        <source>Problem time</source>
        <translation>Czas zadania</translation>
    </message>
    <message>
        <source>Session score</source>
        <translation>Wynik sesji</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Wynik ogólny</translation>
    </message>
    <message>
        <source>Type the answer. M opens the menu.</source>
        <translation>Wpisz odpowiedź. M otwiera menu.</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>session time</comment>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sesja:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Teraz:</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>lifetime score</comment>
        <translation>Razem:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>ReadMe.htm</source>
        <translation>ReadMe.pl.htm</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Mode:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sesja:</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Czas łączny:</translation>
    </message>
    <message>
        <source>Average Time:</source>
        <translation>Czas średni:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Tallyfox menu</source>
        <translation>Menu Tallyfox</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Dziecko</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Edytuj: %1</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Dodaj dziecko</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przezroczyste</translation>
    </message>
    <message>
        <source>On Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opcje...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Postępy: %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Are you sure that you want to exit Tallyfox?</source>
        <translation>Na pewno zamknąć Tallyfox?</translation>
    </message>
    <message>
        <source>Yes, close please</source>
        <translation>Tak, zamknij</translation>
    </message>
    <message>
        <source>No, keep running</source>
        <translation>Nie, graj dalej</translation>
    </message>
    <message>
        <source>Thanks for trying Tallyfox. We hope you like it.</source>
        <translation>Dziękujemy za wypróbowanie Tallyfox. Miłej zabawy!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Open ReadMe</source>
        <translation>Otwórz instrukcję</translation>
    </message>
    <message>
        <source>Delete this user? This cannot be undone.</source>
        <translation>Usunąć to dziecko? Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>Yes, delete user</source>
        <translation>Tak, usuń</translation>
    </message>
    <message>
        <source>No, do not delete</source>
        <translation>Nie, zostaw</translation>
    </message>
    <message>
        <source>Tallyfox could not open its ReadMe:</source>
        <translation>Tallyfox nie mógł otworzyć instrukcji:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopiuj ścieżkę</translation>
    </message>
    <message>
        <source>Delete this user? This cannot be undone. The user&apos;s answer history is deleted too.</source>
        <translation>Usunąć to dziecko? Tego nie można cofnąć. Jego historia też zostanie usunięta.</translation>
    </message>
    <message>
        <source>Open Data Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The answer history could not be read. It was kept as &quot;History.sqlite Damaged&quot; and a new history was started.</source>
        <translation>Nie można odczytać historii. Zachowano ją jako „History.sqlite Damaged” i zaczęto nową.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Tallyfox could not write the file:</source>
        <translation>Tallyfox nie mógł zapisać pliku:</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Add</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Mul</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Div</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Squ</source>
        <translation>x²</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Manual Advance</source>
        <translation>Dalej ręcznie</translation>
    </message>
    <message>
        <source>Auto Advance</source>
        <translation>Dalej samo</translation>
    </message>
    <message>
        <source>Don&apos;t Auto-End</source>
        <translation>Bez auto-końca</translation>
    </message>
    <message>
        <source>End after 10 questions</source>
        <translation>Koniec po 10 zadaniach</translation>
    </message>
    <message>
        <source>End after 20 questions</source>
        <translation>Koniec po 20 zadaniach</translation>
    </message>
    <message>
        <source>End after 50 questions</source>
        <translation>Koniec po 50 zadaniach</translation>
    </message>
    <message>
        <source>End after 100 questions</source>
        <translation>Koniec po 100 zadaniach</translation>
    </message>
    <message>
        <source>Shows the ReadMe</source>
        <translation>Pokazuje instrukcję</translation>
    </message>
    <message>
        <source>Confirm exit order prior to closing Tallyfox</source>
        <translation>Pytaj przed zamknięciem Tallyfox</translation>
    </message>
    <message>
        <source>Tallyfox transparency percentage (Will not change until &apos;Transparent&apos; is toggled)</source>
        <translation>Przezroczystość Tallyfox w procentach (działa po ponownym włączeniu &apos;Przezroczyste&apos;)</translation>
    </message>
    <message>
        <source>Selects the type of problems</source>
        <translation>Wybiera zapis dzielenia</translation>
    </message>
    <message>
        <source>Makes the next problem be either shown automatically or after a prompt</source>
        <translation>Następne zadanie pojawia się samo lub po kliknięciu</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Jan</source>
        <translation>sty</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>lut</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>kwi</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>cze</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>lip</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>wrz</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>paź</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>gru</translation>
    </message>
    <message>
        <source> answer</source>
        <translation> odpowiedź</translation>
    </message>
    <message>
        <source> answers</source>
        <translation> odpowiedzi</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>not enough data</source>
        <translation>za mało danych</translation>
    </message>
    <message>
        <source>Progress of</source>
        <translation>Postępy:</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Przebieg</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Jeszcze brak odpowiedzi</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Opanowanie</translation>
    </message>
    <message>
        <source>Trend: accuracy (bars) and average time (line)</source>
        <translation>Przebieg: trafność (słupki) i średni czas (linia)</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Na dzień</translation>
    </message>
    <message>
        <source>Per session</source>
        <translation>Na sesję</translation>
    </message>
    <message>
        <source>Trend per day or per session</source>
        <translation>Przebieg na dzień lub na sesję</translation>
    </message>
    <message>
        <source>Hardest facts</source>
        <translation>Najtrudniejsze zadania</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Średni czas</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Eksport CSV...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Eksport PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The answer history cannot be read.</source>
        <translation>Nie można odczytać historii.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Eksportuj historię</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export page</source>
        <translation>Eksportuj stronę</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Not enough data</source>
        <translation>Za mało danych</translation>
    </message>
    <message>
        <source>points</source>
        <translation>pkt</translation>
    </message>
    <message>
        <source>Results Report</source>
        <translation>Raport wyników</translation>
    </message>
    <message>
        <source>D Grade</source>
        <translation>Ocena D</translation>
    </message>
    <message>
        <source>C Grade</source>
        <translation>Ocena C</translation>
    </message>
    <message>
        <source>B Grade</source>
        <translation>Ocena B</translation>
    </message>
    <message>
        <source>A Grade</source>
        <translation>Ocena A</translation>
    </message>
    <message>
        <source>A+ Grade</source>
        <translation>Ocena A+</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>of</source>
        <translation>z</translation>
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
        <translation>%1 razy %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 podzielone przez %2</translation>
    </message>
    <message>
        <source>%1 squared</source>
        <translation>%1 do kwadratu</translation>
    </message>
</context>
<context>
    <name>Time</name>
    <message>
        <source>Scs</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Dys</source>
        <translation>d</translation>
    </message>
    <message>
        <source>Hrs</source>
        <translation>godz</translation>
    </message>
    <message>
        <source>Mns</source>
        <translation>min</translation>
    </message>
</context>
</TS>
