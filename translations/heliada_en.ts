<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>BerichtsDialog</name>
    <message>
        <source>Servicebericht</source>
        <translation>Service report</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Befunde</source>
        <translation>Findings</translation>
    </message>
    <message>
        <source>Ertrag</source>
        <translation>Yield</translation>
    </message>
    <message>
        <source>Betriebsstatistik</source>
        <translation>Operating statistics</translation>
    </message>
    <message>
        <source>Datenabdeckung</source>
        <translation>Data coverage</translation>
    </message>
    <message>
        <source>Tabellen der Eingänge</source>
        <translation>Input tables</translation>
    </message>
    <message>
        <source>Diagramme</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>je Woche, ab drei Monaten je Monat</source>
        <translation>per week, per month beyond three months</translation>
    </message>
    <message>
        <source>je Woche</source>
        <translation>per week</translation>
    </message>
    <message>
        <source>je Monat</source>
        <translation>per month</translation>
    </message>
    <message>
        <source>Anlage:</source>
        <translation>Installation:</translation>
    </message>
    <message>
        <source>Techniker:</source>
        <translation>Technician:</translation>
    </message>
</context>
<context>
    <name>BetriebsanalyseDialog</name>
    <message>
        <source>Betriebsanalyse</source>
        <translation>Operating analysis</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>PDF speichern...</source>
        <translation>Save PDF...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>vom %1 bis zum %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>Druckdatum</source>
        <translation>Printed on</translation>
    </message>
</context>
<context>
    <name>Chart3D</name>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Automatische Skalierung</source>
        <translation>Automatic scaling</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>PDF erstellen</source>
        <translation>Create PDF</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source> Tage</source>
        <translation> days</translation>
    </message>
    <message>
        <source>1 Tag</source>
        <translation>1 day</translation>
    </message>
</context>
<context>
    <name>ChartViewer</name>
    <message>
        <source>&quot;%1&quot; ausblenden</source>
        <translation>Hide &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Wert in Tabelle anzeigen</source>
        <translation>Show value in table</translation>
    </message>
</context>
<context>
    <name>CopyTable</name>
    <message>
        <source>Wert in Diagramm anzeigen</source>
        <translation>Show value in chart</translation>
    </message>
    <message>
        <source>Werte in Zwischenablage kopieren</source>
        <translation>Copy values to clipboard</translation>
    </message>
</context>
<context>
    <name>Datei</name>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>3D Diagramm</source>
        <translation>3D chart</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Eingänge</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Ausgänge</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Regler-Informationen</source>
        <translation>Controller information</translation>
    </message>
    <message>
        <source>Dieser Text wird auf dem Ausdruck erscheinen</source>
        <translation>This text will appear on the printout</translation>
    </message>
    <message>
        <source>maximal 5 Zeilen</source>
        <translation>at most 5 lines</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Logging öffnen</source>
        <translation>Open logging</translation>
    </message>
    <message>
        <source>Die Dateien konnte nicht geladen werden.</source>
        <translation>The files could not be loaded.</translation>
    </message>
    <message>
        <source>Warnung!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Keine Definitionsdatei gefunden!
Wollen sie mit Standard Bezeichnungen weitermachen?</source>
        <translation>No definition file found!
Do you want to continue with default names?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Dozuzivging exportieren</source>
        <translation>Export logging</translation>
    </message>
    <message>
        <source>Es ist kein Dozuzivging geladen.</source>
        <translation>No logging is loaded.</translation>
    </message>
    <message>
        <source>Ertrag dokumentieren</source>
        <translation>Document yield</translation>
    </message>
    <message>
        <source>Es ist kein Dozuzivging geladen!</source>
        <translation>No logging is loaded!</translation>
    </message>
    <message>
        <source>Auwählen der Konfiguration</source>
        <translation>Choosing the configuration</translation>
    </message>
    <message>
        <source>Einlesen der Daten...</source>
        <translation>Reading the data...</translation>
    </message>
    <message>
        <source>Die Definitionsdatei konnte nicht gelöscht werden:
%1</source>
        <translation>The definition file could not be deleted:
%1</translation>
    </message>
    <message>
        <source>Fehler in der Definitionsdatei</source>
        <translation>Error in the definition file</translation>
    </message>
    <message>
        <source>Die Definitionsdatei ist größer als %1 MB und wurde nicht gelesen:
%2
Die Kanäle erhalten Standard Bezeichnungen.</source>
        <translation>The definition file is larger than %1 MB and was not read:
%2
The channels get default names.</translation>
    </message>
    <message>
        <source>Die Kanäle konnten nicht gruppiert werden!
Wollen Sie ohne gruppierung fortfahren?</source>
        <translation>The channels could not be grouped!
Do you want to continue without grouping?</translation>
    </message>
    <message>
        <source>Das Logging ist zu groß: für seine Daten reicht der Arbeitsspeicher nicht aus. Öffnen Sie weniger Dateien auf einmal.</source>
        <translation>The logging is too large: there is not enough memory for its data. Open fewer files at once.</translation>
    </message>
    <message>
        <source>Es ist beim einlesen des Dozuzivgings ein Fehler aufgetreten.</source>
        <translation>An error occurred while reading the logging.</translation>
    </message>
    <message>
        <source>Fehler beim Einlesen</source>
        <translation>Error while reading</translation>
    </message>
    <message>
        <source>Betriebsanalyse</source>
        <translation>Operating analysis</translation>
    </message>
    <message>
        <source>Servicebericht</source>
        <translation>Service report</translation>
    </message>
    <message>
        <source>Ein Servicebericht wird gerade geschrieben.</source>
        <translation>A service report is being written.</translation>
    </message>
    <message>
        <source>Der Servicebericht wird geschrieben ...</source>
        <translation>Writing the service report ...</translation>
    </message>
</context>
<context>
    <name>Definition</name>
    <message>
        <source>Konfiguration speichern</source>
        <translation>Save configuration</translation>
    </message>
    <message>
        <source>Beschreibung eingeben</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Geben Sie eine kurze Beschreibung ein.</source>
        <translation>Enter a short description.</translation>
    </message>
    <message>
        <source>Beschreibung ungültig</source>
        <translation>Invalid description</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht als Beschreibung gewählt werden. Wollen Sie eine andere Beschreibung eingeben oder den Vorgang abbrechen?</source>
        <translation>&quot;%1&quot; cannot be used as a description. Do you want to enter another description or cancel?</translation>
    </message>
    <message>
        <source>Datei existiert bereits</source>
        <translation>File already exists</translation>
    </message>
    <message>
        <source>Eine Konfiguration mit der Beschreibung &quot;%1&quot; existiert bereits. Wollen Sie diese überschreiben?</source>
        <translation>A configuration with the description &quot;%1&quot; already exists. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Wollen Sie eine andere Beschreibung eingeben oder den Vorgang abbrechen?</source>
        <translation>Do you want to enter another description or cancel?</translation>
    </message>
    <message>
        <source>Die neue Konfiguration konnte nicht gepspeichert werden.</source>
        <translation>The new configuration could not be saved.</translation>
    </message>
    <message>
        <source>Das speichern der Konfiguration wurde abgebrochen.</source>
        <translation>Saving the configuration was cancelled.</translation>
    </message>
    <message>
        <source>Konfiguration wurde erfolgreich gespeichert.</source>
        <translation>The configuration was saved.</translation>
    </message>
    <message>
        <source>Wollen Sie die aktuelle Konfiguration überschreiben?</source>
        <translation>Do you want to overwrite the current configuration?</translation>
    </message>
</context>
<context>
    <name>Diagramm</name>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Vorheriger Tag</source>
        <translation>Previous day</translation>
    </message>
    <message>
        <source>Nächster Tag</source>
        <translation>Next day</translation>
    </message>
    <message>
        <source>Zeitbereich</source>
        <translation>Time range</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Fadenkreuz und Zoom</source>
        <translation>Cross-hair and zoom</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>PDF erstellen</source>
        <translation>Create PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Drucken und PDF</source>
        <translation>Print and PDF</translation>
    </message>
    <message>
        <source>Aktive Funktionen: </source>
        <translation>Active functions: </translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Kein Kanal ausgewählt</source>
        <translation>No channel selected</translation>
    </message>
    <message>
        <source>Es ist aktuell kein Kanal aktiviert, Sie müssen unter Auswahl mindenstens einen Kanal aktivieren.</source>
        <translation>No channel is switched on at the moment; switch on at least one channel under Selection.</translation>
    </message>
    <message>
        <source>5 Minuten</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>15 Minuten</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 Minuten</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 Stunde</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>2 Stunden</source>
        <translation>2 hours</translation>
    </message>
    <message>
        <source>4 Stunden</source>
        <translation>4 hours</translation>
    </message>
    <message>
        <source>12 Stunden</source>
        <translation>12 hours</translation>
    </message>
    <message>
        <source>1 Tag</source>
        <translation>1 day</translation>
    </message>
    <message>
        <source>2 Tage</source>
        <translation>2 days</translation>
    </message>
    <message>
        <source>4 Tage</source>
        <translation>4 days</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>2 Wochen</source>
        <translation>2 weeks</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>2 Monate</source>
        <translation>2 months</translation>
    </message>
    <message>
        <source>6 Monate</source>
        <translation>6 months</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>2 Jahre</source>
        <translation>2 years</translation>
    </message>
    <message>
        <source>Eingänge</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Ausgänge</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Pdf speichern</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Pdf (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source> wurde erfolgreich gespeichert.</source>
        <translation> was saved.</translation>
    </message>
    <message>
        <source> konnte nicht gespeichert werden.</source>
        <translation> could not be saved.</translation>
    </message>
    <message>
        <source>Tabellarische Werte</source>
        <translation>Tabular values</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Zuviele Daten ausgewählt.</source>
        <translation>Too much data selected.</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich mehr als 10 Seiten drucken?</source>
        <translation>Do you really want to print more than 10 pages?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Element</name>
    <message>
        <source>Farbe wählen</source>
        <translation>Choose colour</translation>
    </message>
</context>
<context>
    <name>ErtragsDialog</name>
    <message>
        <source>heliada</source>
        <translation>heliada</translation>
    </message>
    <message>
        <source>Ertrag vom</source>
        <translation>Yield from</translation>
    </message>
    <message>
        <source>bis zum</source>
        <translation>to</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Datei: &lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;File: &lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ertragsprotokoll</source>
        <translation>Yield report</translation>
    </message>
    <message>
        <source>vom </source>
        <translation>from </translation>
    </message>
    <message>
        <source> bis zum </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>Druckdatum</source>
        <translation>Printed on</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Gesamtsumme</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>PDF...</source>
        <translation>PDF...</translation>
    </message>
    <message>
        <source>%1 pro Tag [kWh]</source>
        <translation>%1 per day [kWh]</translation>
    </message>
    <message>
        <source>Summe %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>%1: Zuwachs dieses kWh-Zählers des Reglers am Tag (letzter minus erster Wert des Tages).</source>
        <translation>%1: the increase of this kWh counter of the controller over the day (the day's last minus its first value).</translation>
    </message>
    <message>
        <source>Die Zähler messen verschieden: eine Wärmemenge wird aus Durchfluss und Temperaturdifferenz berechnet, ein Solarertrag zählt der Regler selbst, oft in ganzen kWh. Sie können daher voneinander abweichen; Tage mit Lücken zählen nur den aufgezeichneten Teil.</source>
        <translation>The counters measure differently: a heat quantity is computed from flow and temperature difference, a solar yield is counted by the controller itself, often in whole kWh. They may therefore differ; days with gaps count only the recorded part.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Exportdatei speichern</source>
        <translation>Save export file</translation>
    </message>
    <message>
        <source>Exportdatei (*.txt)</source>
        <translation>Export file (*.txt)</translation>
    </message>
    <message>
        <source>Exportieren erfolgreich!</source>
        <translation>Export successful!</translation>
    </message>
    <message>
        <source>Das Logging wurde erfolgreich exportiert.
</source>
        <translation>The logging was exported.
</translation>
    </message>
    <message>
        <source>Fehler beim exportieren!</source>
        <translation>Error while exporting!</translation>
    </message>
    <message>
        <source>Das Logging konnte nicht exportiert werden.</source>
        <translation>The logging could not be exported.</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Unable to launch Qt Assistant (%1)</source>
        <translation>Unable to launch Qt Assistant (%1)</translation>
    </message>
</context>
<context>
    <name>LanguageChooser</name>
    <message>
        <source>heliada</source>
        <translation>heliada</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>n.V.</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Bilanzwerte</source>
        <translation>Balance values</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Deutsch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>heliada</source>
        <translation>heliada</translation>
    </message>
    <message>
        <source>Logging exportieren</source>
        <translation>Export logging</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Konfiguration speichern</source>
        <translation>Save configuration</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Über heliada...</source>
        <translation>About heliada...</translation>
    </message>
    <message>
        <source>Logging öffnen...</source>
        <translation>Open logging...</translation>
    </message>
    <message>
        <source>MemoPlug lesen</source>
        <translation>Read MemoPlug</translation>
    </message>
    <message>
        <source>Ertrag dokumentieren...</source>
        <translation>Document yield...</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:10pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p align=&quot;center&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Öffnen Sie unter Datei ein Logging.&lt;/p&gt;
&lt;p align=&quot;center&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Oder legen Sie die Dateien hier per Drag&amp;amp;Drop ab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:10pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p align=&quot;center&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Open a logging under File.&lt;/p&gt;
&lt;p align=&quot;center&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Or drop the files here.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Logging Datei (</source>
        <translation>Logging file (</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mär</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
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
        <source>Okt</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dez</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Betriebsanalyse...</source>
        <translation>Operating analysis...</translation>
    </message>
    <message>
        <source>Servicebericht als PDF...</source>
        <translation>Service report as PDF...</translation>
    </message>
</context>
<context>
    <name>Tabelle</name>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Vorheriger Tag</source>
        <translation>Previous day</translation>
    </message>
    <message>
        <source>Nächster Tag</source>
        <translation>Next day</translation>
    </message>
    <message>
        <source>Wert n.V.</source>
        <translation>Value n/a</translation>
    </message>
    <message>
        <source>Kein Kanal ausgewählt</source>
        <translation>No channel selected</translation>
    </message>
    <message>
        <source>Es ist aktuell kein Kanal aktiviert, Sie müssen unter Auswahl mindenstens einen Kanal aktivieren.</source>
        <translation>No channel is switched on at the moment; switch on at least one channel under Selection.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>VersionsDialog</name>
    <message>
        <source>Über heliada</source>
        <translation>About heliada</translation>
    </message>
    <message>
        <source>© Kalorix</source>
        <translation>© Kalorix</translation>
    </message>
    <message>
        <source>Alle Rechte vorbehalten</source>
        <translation>All rights reserved</translation>
    </message>
</context>
<context>
    <name>analysetabellen</name>
    <message>
        <source>Ausgänge im Zeitraum</source>
        <translation>Outputs over the period</translation>
    </message>
    <message>
        <source>Keine Ausgänge aufgezeichnet.</source>
        <translation>No outputs recorded.</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Stunden an</source>
        <translation>Hours on</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Starts</translation>
    </message>
    <message>
        <source>kürzeste Laufzeit [min]</source>
        <translation>Shortest run [min]</translation>
    </message>
    <message>
        <source>mittlere Laufzeit [min]</source>
        <translation>Mean run [min]</translation>
    </message>
    <message>
        <source>längste Laufzeit [min]</source>
        <translation>Longest run [min]</translation>
    </message>
    <message>
        <source>Kurzzyklen</source>
        <translation>Short cycles</translation>
    </message>
    <message>
        <source>Mittelwert an</source>
        <translation>Mean while on</translation>
    </message>
    <message>
        <source>Kurzzyklen: Laufzeiten kürzer als %1 Minuten. Mittelwert an: bei modulierenden Ausgängen der mittlere Wert während der Laufzeit.</source>
        <translation>Short cycles: runs shorter than %1 minutes. Mean while on: for modulating outputs the mean value while running.</translation>
    </message>
    <message>
        <source>Ausgänge pro Tag (Stunden an / Starts)</source>
        <translation>Outputs per day (hours on / starts)</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Eingänge pro Tag (Minimum / Mittel / Maximum)</source>
        <translation>Inputs per day (minimum / mean / maximum)</translation>
    </message>
    <message>
        <source>Datenabdeckung</source>
        <translation>Data coverage</translation>
    </message>
    <message>
        <source>Datensätze</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Zeitpunkte</source>
        <translation>Slots</translation>
    </message>
    <message>
        <source>Abdeckung</source>
        <translation>Coverage</translation>
    </message>
    <message>
        <source>Lücken</source>
        <translation>Gaps</translation>
    </message>
    <message>
        <source>%1 bis %2 (%3 fehlen)</source>
        <translation>%1 to %2 (%3 missing)</translation>
    </message>
    <message>
        <source>Beim Einlesen ausgelassen:</source>
        <translation>Left out while reading:</translation>
    </message>
</context>
<context>
    <name>diagrammdruck</name>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>servicebericht</name>
    <message>
        <source>Verlauf am %1</source>
        <translation>Course on %1</translation>
    </message>
    <message>
        <source>Verlauf vom %1 bis %2</source>
        <translation>Course from %1 to %2</translation>
    </message>
    <message>
        <source>%1 Tage</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>ab 99 %</source>
        <translation>99 % and more</translation>
    </message>
    <message>
        <source>90 bis 99 %</source>
        <translation>90 to 99 %</translation>
    </message>
    <message>
        <source>unter 90 %</source>
        <translation>below 90 %</translation>
    </message>
    <message>
        <source>kein Datensatz</source>
        <translation>no record</translation>
    </message>
    <message>
        <source>außerhalb des Zeitraums</source>
        <translation>outside the period</translation>
    </message>
    <message>
        <source>Ohne Datensatz und daher ohne Diagrammseite: %1 Monate (%2).</source>
        <translation>Without a record and so without a chart page: %1 months (%2).</translation>
    </message>
    <message>
        <source>Ohne Datensatz und daher ohne Diagrammseite: %1 Zeitabschnitte (%2).</source>
        <translation>Without a record and so without a chart page: %1 periods (%2).</translation>
    </message>
    <message>
        <source>Der Bericht hätte %1 Seiten, höchstens %2 sind möglich. Bitte einen kürzeren Zeitraum oder weniger Inhalte wählen.</source>
        <translation>The report would have %1 pages; at most %2 are possible. Please choose a shorter period or fewer contents.</translation>
    </message>
    <message>
        <source>Servicebericht %1 bis %2</source>
        <translation>Service report %1 to %2</translation>
    </message>
    <message>
        <source>Servicebericht %1, %2 bis %3</source>
        <translation>Service report %1, %2 to %3</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>servicebericht::Aufbau</name>
    <message>
        <source>Servicebericht</source>
        <translation>Service report</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>%1 bis %2 (%3 Tage)</source>
        <translation>%1 to %2 (%3 days)</translation>
    </message>
    <message>
        <source>Regler</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>%1 Datensätze aus einer Datei</source>
        <translation>%1 records from one file</translation>
    </message>
    <message>
        <source>%1 Datensätze aus %2 Dateien</source>
        <translation>%1 records from %2 files</translation>
    </message>
    <message>
        <source>Kanaldefinition</source>
        <translation>Channel definition</translation>
    </message>
    <message>
        <source>Erstellt</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Techniker</source>
        <translation>Technician</translation>
    </message>
    <message>
        <source>Kennzahlen</source>
        <translation>Key figures</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Anmerkung</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1 im Zeitraum</source>
        <translation>%1 over the period</translation>
    </message>
    <message>
        <source>Mittel pro Tag</source>
        <translation>Mean per day</translation>
    </message>
    <message>
        <source>Bester Tag</source>
        <translation>Best day</translation>
    </message>
    <message>
        <source>%1: Stunden an</source>
        <translation>%1: hours on</translation>
    </message>
    <message>
        <source>%1: Starts</source>
        <translation>%1: starts</translation>
    </message>
    <message>
        <source>Kurzzyklen aller Ausgänge</source>
        <translation>Short cycles of all outputs</translation>
    </message>
    <message>
        <source>Laufzeiten unter %1 min</source>
        <translation>runs under %1 min</translation>
    </message>
    <message>
        <source>Datenabdeckung</source>
        <translation>Data coverage</translation>
    </message>
    <message>
        <source>%1 von %2 Zeitpunkten</source>
        <translation>%1 of %2 slots</translation>
    </message>
    <message>
        <source>Größte Lücke</source>
        <translation>Largest gap</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 pro Tag [kWh]</source>
        <translation>%1 per day [kWh]</translation>
    </message>
    <message>
        <source>%1 pro Monat [kWh]</source>
        <translation>%1 per month [kWh]</translation>
    </message>
    <message>
        <source>Ertrag</source>
        <translation>Yield</translation>
    </message>
    <message>
        <source>Die Aufzeichnung hat keinen Kanal in kWh.</source>
        <translation>The logging has no channel in kWh.</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Summe %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>Gesamtsumme</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Ausgänge im Zeitraum</source>
        <translation>Outputs over the period</translation>
    </message>
    <message>
        <source>Keine Ausgänge aufgezeichnet.</source>
        <translation>No outputs recorded.</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Stunden an</source>
        <translation>Hours on</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Starts</translation>
    </message>
    <message>
        <source>kürzeste Laufzeit [min]</source>
        <translation>shortest run [min]</translation>
    </message>
    <message>
        <source>mittlere Laufzeit [min]</source>
        <translation>mean run [min]</translation>
    </message>
    <message>
        <source>längste Laufzeit [min]</source>
        <translation>longest run [min]</translation>
    </message>
    <message>
        <source>Kurzzyklen</source>
        <translation>Short cycles</translation>
    </message>
    <message>
        <source>Mittelwert an [%]</source>
        <translation>Mean while on [%]</translation>
    </message>
    <message>
        <source>Kurzzyklen: Laufzeiten kürzer als %1 Minuten. Mittelwert an: bei modulierenden Ausgängen der mittlere Wert während der Laufzeit.</source>
        <translation>Short cycles: runs shorter than %1 minutes. Mean while on: for modulating outputs the mean value while running.</translation>
    </message>
    <message>
        <source>%1: Stunden an pro Monat</source>
        <translation>%1: hours on per month</translation>
    </message>
    <message>
        <source>%1: Stunden an pro Tag</source>
        <translation>%1: hours on per day</translation>
    </message>
    <message>
        <source>Ausgänge pro Monat</source>
        <translation>Outputs per month</translation>
    </message>
    <message>
        <source>Ausgänge pro Tag</source>
        <translation>Outputs per day</translation>
    </message>
    <message>
        <source>%1 Stunden an</source>
        <translation>%1 hours on</translation>
    </message>
    <message>
        <source>%1 Starts</source>
        <translation>%1 starts</translation>
    </message>
    <message>
        <source>Eingänge pro Monat (Minimum, Mittel, Maximum)</source>
        <translation>Inputs per month (minimum, mean, maximum)</translation>
    </message>
    <message>
        <source>Eingänge pro Tag (Minimum, Mittel, Maximum)</source>
        <translation>Inputs per day (minimum, mean, maximum)</translation>
    </message>
    <message>
        <source>%1 Min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 Mittel</source>
        <translation>%1 mean</translation>
    </message>
    <message>
        <source>%1 Max</source>
        <translation>%1 max</translation>
    </message>
    <message>
        <source>Im Kalender: die ersten %1 Monate mit Datensätzen; %2 Monate des Zeitraums ohne Datensatz.</source>
        <translation>In the calendar: the first %1 months with records; %2 months of the period without a record.</translation>
    </message>
    <message>
        <source>Datensätze</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Zeitpunkte</source>
        <translation>Slots</translation>
    </message>
    <message>
        <source>Abdeckung [%]</source>
        <translation>Coverage [%]</translation>
    </message>
    <message>
        <source>Lücken</source>
        <translation>Gaps</translation>
    </message>
    <message>
        <source>%1 weitere</source>
        <translation>%1 more</translation>
    </message>
    <message>
        <source>Beim Einlesen ausgelassen:</source>
        <translation>Left out while reading:</translation>
    </message>
</context>
<context>
    <name>tabellendokument</name>
    <message>
        <source>Wert n.V.</source>
        <translation>Value n/a</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source> bis </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Druckdatum</source>
        <translation>Printed on</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
</context>
</TS>
