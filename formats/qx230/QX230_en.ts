<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>QX230</name>
    <message>
        <source>Datei Öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Logging File (*.dlf)</source>
        <translation>Logging file (*.dlf)</translation>
    </message>
    <message>
        <source>RT400 logging öffnen...</source>
        <translation>Open RT400 logging...</translation>
    </message>
    <message>
        <source>2507 logging öffnen...</source>
        <translation>Open 2507 logging...</translation>
    </message>
    <message>
        <source>keine lesbare Logging-Datei</source>
        <translation>not a readable logging file</translation>
    </message>
    <message>
        <source>passt nicht zur ersten Datei (Version, Regler, Kanäle oder Zeitschritt)</source>
        <translation>does not match the first file (version, controller, channels or time step)</translation>
    </message>
    <message>
        <source>Diese Datei konnte nicht geöffnet werden.
</source>
        <translation>This file could not be opened.
</translation>
    </message>
    <message>
        <source>Diese Dateien konnten nicht geöffnet werden.
</source>
        <translation>These files could not be opened.
</translation>
    </message>
    <message>
        <source>%1 außerhalb des Zeitrasters</source>
        <translation>%1 outside the time grid</translation>
    </message>
    <message>
        <source>%1 mit falscher Prüfsumme</source>
        <translation>%1 with a wrong check sum</translation>
    </message>
    <message>
        <source>1 durch einen späteren im selben Zeitschritt ersetzt</source>
        <translation>1 replaced by a later one in the same time step</translation>
    </message>
    <message>
        <source>%1 durch spätere im selben Zeitschritt ersetzt</source>
        <translation>%1 replaced by later ones in the same time step</translation>
    </message>
    <message>
        <source>Ausgelassene Datensätze: </source>
        <translation>Records left out: </translation>
    </message>
    <message>
        <source>Nicht gelesene Dateien: %1 (nicht mehr lesbar oder anders aufgebaut als die erste Datei)</source>
        <translation>Files not read: %1 (no longer readable or built differently from the first file)</translation>
    </message>
    <message>
        <source>Das Logging ist zu groß: seine Zeitschritte und Kanäle passen nicht in den Arbeitsspeicher. Öffnen Sie weniger Dateien auf einmal.</source>
        <translation>The logging is too large: its time steps and channels do not fit into memory. Open fewer files at once.</translation>
    </message>
    <message>
        <source>Die Dateien sind leer.</source>
        <translation>The files are empty.</translation>
    </message>
    <message>
        <source>Kein Datensatz ist lesbar: alle Prüfsummen sind falsch.</source>
        <translation>No record is readable: every check sum is wrong.</translation>
    </message>
    <message>
        <source>Kein Datensatz liegt im Zeitraster der Dateien (Zeitstempel ungültig oder außerhalb der Tage der Dateien).</source>
        <translation>No record lies in the time grid of the files (time stamps invalid or outside the days of the files).</translation>
    </message>
    <message>
        <source>Die Dateien enthalten keine Datensätze.</source>
        <translation>The files hold no records.</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>Translation</name>
    <message>
        <source>Software:</source>
        <translation>Software:</translation>
    </message>
</context>
</TS>
