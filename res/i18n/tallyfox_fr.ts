<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>Location of program:</source>
        <translation>Emplacement du programme :</translation>
    </message>
    <message>
        <source>Where program stores user data:</source>
        <translation>Où le programme garde les données :</translation>
    </message>
    <message>
        <source>Open Dirs</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Opens the directory where the program was installed as well as the directory where the program data is stored.</source>
        <translation>Ouvre le dossier du programme et le dossier où sont gardées ses données.</translation>
    </message>
    <message>
        <source>Prog Dirs</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>New User</source>
        <translation>Nouvel enfant</translation>
    </message>
    <message>
        <source>Notes about this user</source>
        <translation>Notes sur cet enfant</translation>
    </message>
    <message>
        <source>Show the next user</source>
        <translation>Enfant suivant</translation>
    </message>
    <message>
        <source>Show the previous user</source>
        <translation>Enfant précédent</translation>
    </message>
    <message>
        <source>The user&apos;s name</source>
        <translation>Le nom de l&apos;enfant</translation>
    </message>
    <message>
        <source>Delete this user (This cannot be undone)</source>
        <translation>Supprimer cet enfant (impossible à annuler)</translation>
    </message>
    <message>
        <source>Add a new user</source>
        <translation>Ajouter un enfant</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Up</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Tallyfox 1.0</source>
        <translation>Tallyfox 1.0</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Finished! Here are the results.</source>
        <translation>Terminé ! Voici les résultats.</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Fiche de l&apos;enfant</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Enfant :</translation>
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
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Nouvel enfant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Results report</source>
        <translation>Bilan des résultats</translation>
    </message>
    <message>
        <source>Previous user</source>
        <translation>Enfant précédent</translation>
    </message>
    <message>
        <source>Next user</source>
        <translation>Enfant suivant</translation>
    </message>
    <message>
        <source>Tallyfox Options</source>
        <translation>Options de Tallyfox</translation>
    </message>
    <message>
        <source>Confirm Quit</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Aide !</translation>
    </message>
    <message>
        <source>Division Symbol</source>
        <translation>Signe diviser</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Suite</translation>
    </message>
    <message>
        <source>Auto-End</source>
        <translation>Fin auto</translation>
    </message>
    <message>
        <source>About Tallyfox</source>
        <translation>À propos de Tallyfox</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tallyfox 1.0 (Revision 1)</source>
        <translation>Tallyfox 1.0 (révision 1)</translation>
    </message>
    <message>
        <source>Ptca Tutor</source>
        <translation>Tuteur de calcul</translation>
    </message>
    <message>
        <source>EMail Us</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Go to Site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Open Dirs</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Adresse électronique</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Page text</source>
        <translation>Texte de la page</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Correct... but slow</source>
        <translation>Juste, mais lent</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>Incorrect:</source>
        <translation>Faux :</translation>
    </message>
    <message>
        <source>Ready?</source>
        <translation>Prêt ?</translation>
    </message>
    <message>
        <source>Click screen to start</source>
        <translation>Clique pour jouer</translation>
    </message>
</context>
<context>
    <name>DrillScreen</name>
    <message>
        <source>Problem</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Session time</source>
        <translation>Temps de la séance</translation>
    </message>
    <message>
        <source>Problem time</source>
        <translation>Temps du calcul</translation>
    </message>
    <message>
        <source>Session score</source>
        <translation>Score de la séance</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Score total</translation>
    </message>
    <message>
        <source>Type the answer. M opens the menu.</source>
        <translation>Tape la réponse. M ouvre le menu.</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>session time</comment>
        <translation>Tout :</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Séance:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Calcul:</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>lifetime score</comment>
        <translation>Total :</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>ReadMe.htm</source>
        <translation>ReadMe.fr.htm</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Mode:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Séance :</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Temps total :</translation>
    </message>
    <message>
        <source>Average Time:</source>
        <translation>Temps moyen :</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Tallyfox menu</source>
        <translation>Menu de Tallyfox</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Ajouter un enfant</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>On Top</source>
        <translation>Au premier plan</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progrès de %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Are you sure that you want to exit Tallyfox?</source>
        <translation>Veux-tu vraiment quitter Tallyfox ?</translation>
    </message>
    <message>
        <source>Yes, close please</source>
        <translation>Oui, quitter</translation>
    </message>
    <message>
        <source>No, keep running</source>
        <translation>Non, continuer</translation>
    </message>
    <message>
        <source>Thanks for trying Tallyfox. We hope you like it.</source>
        <translation>Merci d’essayer Tallyfox. Nous espérons qu’il te plaira.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Open ReadMe</source>
        <translation>Ouvrir le guide</translation>
    </message>
    <message>
        <source>Delete this user? This cannot be undone.</source>
        <translation>Supprimer cet enfant ? C’est définitif.</translation>
    </message>
    <message>
        <source>Yes, delete user</source>
        <translation>Oui, supprimer</translation>
    </message>
    <message>
        <source>No, do not delete</source>
        <translation>Non, garder</translation>
    </message>
    <message>
        <source>Tallyfox could not open its ReadMe:</source>
        <translation>Tallyfox n’a pas pu ouvrir le guide :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Delete this user? This cannot be undone. The user&apos;s answer history is deleted too.</source>
        <translation>Supprimer cet enfant ? C’est définitif. Son historique est supprimé aussi.</translation>
    </message>
    <message>
        <source>Open Data Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The answer history could not be read. It was kept as &quot;History.sqlite Damaged&quot; and a new history was started.</source>
        <translation>L’historique n’a pas pu être lu. Il est gardé sous « History.sqlite Damaged » et un nouveau commence.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Tallyfox could not write the file:</source>
        <translation>Tallyfox n’a pas pu écrire le fichier :</translation>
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
        <translation>Sou</translation>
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
        <translation>Car</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Manual Advance</source>
        <translation>Suite manuelle</translation>
    </message>
    <message>
        <source>Auto Advance</source>
        <translation>Suite automatique</translation>
    </message>
    <message>
        <source>Don&apos;t Auto-End</source>
        <translation>Pas de fin auto</translation>
    </message>
    <message>
        <source>End after 10 questions</source>
        <translation>Fin après 10 calculs</translation>
    </message>
    <message>
        <source>End after 20 questions</source>
        <translation>Fin après 20 calculs</translation>
    </message>
    <message>
        <source>End after 50 questions</source>
        <translation>Fin après 50 calculs</translation>
    </message>
    <message>
        <source>End after 100 questions</source>
        <translation>Fin après 100 calculs</translation>
    </message>
    <message>
        <source>Shows the ReadMe</source>
        <translation>Affiche le guide</translation>
    </message>
    <message>
        <source>Confirm exit order prior to closing Tallyfox</source>
        <translation>Demander avant de quitter Tallyfox</translation>
    </message>
    <message>
        <source>Tallyfox transparency percentage (Will not change until &apos;Transparent&apos; is toggled)</source>
        <translation>Transparence de Tallyfox en pour cent (s&apos;applique quand &apos;Transparent&apos; est réactivé)</translation>
    </message>
    <message>
        <source>Selects the type of problems</source>
        <translation>Choisit comment les divisions s’écrivent</translation>
    </message>
    <message>
        <source>Makes the next problem be either shown automatically or after a prompt</source>
        <translation>Le calcul suivant vient tout seul ou après un clic</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
    <message>
        <source> answer</source>
        <translation> réponse</translation>
    </message>
    <message>
        <source> answers</source>
        <translation> réponses</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>aucune réponse</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>justes</translation>
    </message>
    <message>
        <source>not enough data</source>
        <translation>pas assez de données</translation>
    </message>
    <message>
        <source>Progress of</source>
        <translation>Progrès de</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Évolution</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Pas encore de réponses</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Maîtrise</translation>
    </message>
    <message>
        <source>Trend: accuracy (bars) and average time (line)</source>
        <translation>Évolution : justesse (barres) et temps moyen (ligne)</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>Per session</source>
        <translation>Par séance</translation>
    </message>
    <message>
        <source>Trend per day or per session</source>
        <translation>Évolution par jour ou par séance</translation>
    </message>
    <message>
        <source>Hardest facts</source>
        <translation>Calculs les plus durs</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Temps moyen</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter CSV...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exporter PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The answer history cannot be read.</source>
        <translation>L’historique ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exporter l’historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export page</source>
        <translation>Exporter la page</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Not enough data</source>
        <translation>Pas assez de données</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Results Report</source>
        <translation>Bilan des résultats</translation>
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
        <translation>Niveau</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>of</source>
        <translation>sur</translation>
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
        <translation>%1 moins %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 divisé par %2</translation>
    </message>
    <message>
        <source>%1 squared</source>
        <translation>%1 au carré</translation>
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
        <translation>j</translation>
    </message>
    <message>
        <source>Hrs</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Mns</source>
        <translation>min</translation>
    </message>
</context>
</TS>
