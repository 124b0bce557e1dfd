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
        <source>Dateien, die mitten in einem Datensatz enden: %1 (der Rest ist nicht gelesen)</source>
        <translation>Files that end in the middle of a record: %1 (the rest is not read)</translation>
    </message>
    <message>
        <source>Die Dateiköpfe versprechen weit mehr Zeitschritte oder Kanäle, als die Datensätze füllen können: die Dateien sind beschädigt.</source>
        <translation>The file headers promise far more time steps or channels than the records can fill: the files are damaged.</translation>
    </message>
    <message>
        <source>andere Version (%1) als die erste Datei (%2)</source>
        <translation>another version (%1) than the first file (%2)</translation>
    </message>
    <message>
        <source>von einem anderen Regler als die erste Datei</source>
        <translation>from another controller than the first file</translation>
    </message>
    <message>
        <source>andere Kanalanzahl (%1) als die erste Datei (%2)</source>
        <translation>another channel count (%1) than the first file (%2)</translation>
    </message>
    <message>
        <source>anderes Intervall (%1 s) als die erste Datei (%2 s)</source>
        <translation>another interval (%1 s) than the first file (%2 s)</translation>
    </message>
    <message>
        <source>keine Logging-Datei (Endung nicht „.dlf“)</source>
        <translation>not a logging file (the suffix is not “.dlf”)</translation>
    </message>
    <message>
        <source>die Datei ist nicht vorhanden</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>keine Berechtigung, die Datei zu lesen</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <source>die Datei lässt sich nicht öffnen</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>keine Logging-Datei (der Dateianfang passt nicht)</source>
        <translation>not a logging file (the start of the file does not match)</translation>
    </message>
    <message>
        <source>Dateikopf beschädigt (unbekannte Version %1)</source>
        <translation>file header damaged (unknown version %1)</translation>
    </message>
    <message>
        <source>Dateikopf beschädigt (die Datei endet im Kopf)</source>
        <translation>file header damaged (the file ends inside its header)</translation>
    </message>
    <message>
        <source>Dateikopf beschädigt (Intervall 0)</source>
        <translation>file header damaged (interval 0)</translation>
    </message>
    <message>
        <source>Dateikopf beschädigt (ungültige Zeitschrittlänge)</source>
        <translation>file header damaged (invalid time step length)</translation>
    </message>
    <message>
        <source>kein Datum im Dateinamen (erwartet wie „S230602.dlf“)</source>
        <translation>no date in the file name (expected like “S230602.dlf”)</translation>
    </message>
    <message>
        <source>Dateikopf beschädigt (%1 Kanäle, ein Regler zeichnet höchstens %2 auf)</source>
        <translation>file header damaged (%1 channels; a controller records at most %2)</translation>
    </message>
    <message>
        <source>die Datei enthält keine Datensätze</source>
        <translation>the file holds no records</translation>
    </message>
    <message>
        <source>Dateikopf unplausibel (%1 Tage in Schritten von %2 s für %3 Datensätze)</source>
        <translation>file header implausible (%1 days in steps of %2 s for %3 records)</translation>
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
