<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>Location of program:</source>
        <translation>Ubicación del programa:</translation>
    </message>
    <message>
        <source>Where program stores user data:</source>
        <translation>Dónde guarda el programa los datos:</translation>
    </message>
    <message>
        <source>Open Dirs</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Opens the directory where the program was installed as well as the directory where the program data is stored.</source>
        <translation>Abre la carpeta del programa y la carpeta donde se guardan sus datos.</translation>
    </message>
    <message>
        <source>Prog Dirs</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>New User</source>
        <translation>Nuevo niño</translation>
    </message>
    <message>
        <source>Notes about this user</source>
        <translation>Notas sobre este niño</translation>
    </message>
    <message>
        <source>Show the next user</source>
        <translation>Siguiente niño</translation>
    </message>
    <message>
        <source>Show the previous user</source>
        <translation>Niño anterior</translation>
    </message>
    <message>
        <source>The user&apos;s name</source>
        <translation>El nombre del niño</translation>
    </message>
    <message>
        <source>Delete this user (This cannot be undone)</source>
        <translation>Borrar este niño (no se puede deshacer)</translation>
    </message>
    <message>
        <source>Add a new user</source>
        <translation>Añadir un niño</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Tallyfox 1.0</source>
        <translation>Tallyfox 1.0</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Finished! Here are the results.</source>
        <translation>¡Terminado! Aquí están los resultados.</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Datos del niño</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Niño:</translation>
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
        <translation>Borrar</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Nuevo niño</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Results report</source>
        <translation>Informe de resultados</translation>
    </message>
    <message>
        <source>Previous user</source>
        <translation>Niño anterior</translation>
    </message>
    <message>
        <source>Next user</source>
        <translation>Siguiente niño</translation>
    </message>
    <message>
        <source>Tallyfox Options</source>
        <translation>Opciones de Tallyfox</translation>
    </message>
    <message>
        <source>Confirm Quit</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>¡Ayuda!</translation>
    </message>
    <message>
        <source>Division Symbol</source>
        <translation>Signo dividir</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Auto-End</source>
        <translation>Fin auto</translation>
    </message>
    <message>
        <source>About Tallyfox</source>
        <translation>Acerca de Tallyfox</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tallyfox 1.0 (Revision 1)</source>
        <translation>Tallyfox 1.0 (revisión 1)</translation>
    </message>
    <message>
        <source>Ptca Tutor</source>
        <translation>Tutor de cálculo</translation>
    </message>
    <message>
        <source>EMail Us</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Go to Site</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Open Dirs</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Dirección de correo</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Page text</source>
        <translation>Texto de la página</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Correct... but slow</source>
        <translation>Bien, pero lento</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Bien!</translation>
    </message>
    <message>
        <source>Incorrect:</source>
        <translation>Mal:</translation>
    </message>
    <message>
        <source>Ready?</source>
        <translation>¿Listo?</translation>
    </message>
    <message>
        <source>Click screen to start</source>
        <translation>Clic para empezar</translation>
    </message>
</context>
<context>
    <name>DrillScreen</name>
    <message>
        <source>Problem</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Session time</source>
        <translation>Tiempo de la sesión</translation>
    </message>
    <message>
        <source>Problem time</source>
        <translation>Tiempo de la cuenta</translation>
    </message>
    <message>
        <source>Session score</source>
        <translation>Puntos de la sesión</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>Puntos totales</translation>
    </message>
    <message>
        <source>Type the answer. M opens the menu.</source>
        <translation>Escribe la respuesta. M abre el menú.</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Niño:</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>session time</comment>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sesión:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Cuenta:</translation>
    </message>
    <message>
        <source>Total:</source>
        <comment>lifetime score</comment>
        <translation>Total:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>ReadMe.htm</source>
        <translation>ReadMe.es.htm</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Mode:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sesión:</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Tiempo total:</translation>
    </message>
    <message>
        <source>Average Time:</source>
        <translation>Tiempo medio:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Tallyfox menu</source>
        <translation>Menú de Tallyfox</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Añadir niño</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>On Top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progreso de %1</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Are you sure that you want to exit Tallyfox?</source>
        <translation>¿Seguro que quieres salir de Tallyfox?</translation>
    </message>
    <message>
        <source>Yes, close please</source>
        <translation>Sí, cerrar</translation>
    </message>
    <message>
        <source>No, keep running</source>
        <translation>No, seguir</translation>
    </message>
    <message>
        <source>Thanks for trying Tallyfox. We hope you like it.</source>
        <translation>Gracias por probar Tallyfox. ¡Esperamos que te guste!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Open ReadMe</source>
        <translation>Abrir la guía</translation>
    </message>
    <message>
        <source>Delete this user? This cannot be undone.</source>
        <translation>¿Borrar este niño? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Yes, delete user</source>
        <translation>Sí, borrar</translation>
    </message>
    <message>
        <source>No, do not delete</source>
        <translation>No, no borrar</translation>
    </message>
    <message>
        <source>Tallyfox could not open its ReadMe:</source>
        <translation>Tallyfox no pudo abrir la guía:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Delete this user? This cannot be undone. The user&apos;s answer history is deleted too.</source>
        <translation>¿Borrar este niño? No se puede deshacer. Su historial también se borra.</translation>
    </message>
    <message>
        <source>Open Data Folder</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The answer history could not be read. It was kept as &quot;History.sqlite Damaged&quot; and a new history was started.</source>
        <translation>No se pudo leer el historial. Se guardó como «History.sqlite Damaged» y empieza uno nuevo.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Tallyfox could not write the file:</source>
        <translation>Tallyfox no pudo escribir el archivo:</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>Add</source>
        <translation>Adi</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Res</translation>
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
        <translation>Cdr</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Manual Advance</source>
        <translation>Avance manual</translation>
    </message>
    <message>
        <source>Auto Advance</source>
        <translation>Avance automático</translation>
    </message>
    <message>
        <source>Don&apos;t Auto-End</source>
        <translation>Sin fin automático</translation>
    </message>
    <message>
        <source>End after 10 questions</source>
        <translation>Fin tras 10 cuentas</translation>
    </message>
    <message>
        <source>End after 20 questions</source>
        <translation>Fin tras 20 cuentas</translation>
    </message>
    <message>
        <source>End after 50 questions</source>
        <translation>Fin tras 50 cuentas</translation>
    </message>
    <message>
        <source>End after 100 questions</source>
        <translation>Fin tras 100 cuentas</translation>
    </message>
    <message>
        <source>Shows the ReadMe</source>
        <translation>Muestra la guía</translation>
    </message>
    <message>
        <source>Confirm exit order prior to closing Tallyfox</source>
        <translation>Preguntar antes de cerrar Tallyfox</translation>
    </message>
    <message>
        <source>Tallyfox transparency percentage (Will not change until &apos;Transparent&apos; is toggled)</source>
        <translation>Transparencia de Tallyfox en porcentaje (se aplica al volver a activar &apos;Transparente&apos;)</translation>
    </message>
    <message>
        <source>Selects the type of problems</source>
        <translation>Elige cómo se escriben las divisiones</translation>
    </message>
    <message>
        <source>Makes the next problem be either shown automatically or after a prompt</source>
        <translation>La siguiente cuenta aparece sola o tras un clic</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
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
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
    <message>
        <source> answer</source>
        <translation> respuesta</translation>
    </message>
    <message>
        <source> answers</source>
        <translation> respuestas</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>sin respuestas</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>correctas</translation>
    </message>
    <message>
        <source>not enough data</source>
        <translation>faltan datos</translation>
    </message>
    <message>
        <source>Progress of</source>
        <translation>Progreso de</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Evolución</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Aún no hay respuestas</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Trend: accuracy (bars) and average time (line)</source>
        <translation>Evolución: aciertos (barras) y tiempo medio (línea)</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source>Per session</source>
        <translation>Por sesión</translation>
    </message>
    <message>
        <source>Trend per day or per session</source>
        <translation>Evolución por día o por sesión</translation>
    </message>
    <message>
        <source>Hardest facts</source>
        <translation>Cuentas más difíciles</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Tiempo medio</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportar PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The answer history cannot be read.</source>
        <translation>No se puede leer el historial.</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exportar historial</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export page</source>
        <translation>Exportar página</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Not enough data</source>
        <translation>Faltan datos</translation>
    </message>
    <message>
        <source>points</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>Results Report</source>
        <translation>Informe de resultados</translation>
    </message>
    <message>
        <source>D Grade</source>
        <translation>Nota D</translation>
    </message>
    <message>
        <source>C Grade</source>
        <translation>Nota C</translation>
    </message>
    <message>
        <source>B Grade</source>
        <translation>Nota B</translation>
    </message>
    <message>
        <source>A Grade</source>
        <translation>Nota A</translation>
    </message>
    <message>
        <source>A+ Grade</source>
        <translation>Nota A+</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1 plus %2</source>
        <translation>%1 más %2</translation>
    </message>
    <message>
        <source>%1 minus %2</source>
        <translation>%1 menos %2</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <translation>%1 dividido entre %2</translation>
    </message>
    <message>
        <source>%1 squared</source>
        <translation>%1 al cuadrado</translation>
    </message>
</context>
<context>
    <name>Time</name>
    <message>
        <source>Scs</source>
        <translation>seg</translation>
    </message>
    <message>
        <source>Dys</source>
        <translation>d</translation>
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
