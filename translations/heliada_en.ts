<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
    <context>
        <name>Befunde</name>
        <message>
            <source>keine</source>
            <translation>none</translation>
        </message>
        <message>
            <source>%1 Hinweise</source>
            <translation>%1 notes</translation>
        </message>
        <message>
            <source>1 Hinweis</source>
            <translation>1 note</translation>
        </message>
        <message>
            <source>%1 Warnungen</source>
            <translation>%1 warnings</translation>
        </message>
        <message>
            <source>1 Warnung</source>
            <translation>1 warning</translation>
        </message>
        <message>
            <source>%1 Fehler</source>
            <translation>%1 faults</translation>
        </message>
        <message>
            <source>1 Fehler</source>
            <translation>1 fault</translation>
        </message>
        <message>
            <source>Messwert unplausibel</source>
            <translation>Implausible reading</translation>
        </message>
        <message>
            <source>Der Fühler ist unterbrochen, kurzgeschlossen oder falsch angeschlossen. Solange er so misst, regelt die Anlage blind.</source>
            <translation>The sensor is open, shorted or wrongly connected. While it reads like this, the system controls blind.</translation>
        </message>
        <message>
            <source>Fühler hängt</source>
            <translation>Sensor stuck</translation>
        </message>
        <message>
            <source>Der Kollektorfühler bewegt sich tagsüber nicht: Fühler, Leitung oder Eingang sind vermutlich defekt, die Solarpumpe schaltet dann nach einem falschen Wert.</source>
            <translation>The collector sensor does not move by day: sensor, cable or input are probably faulty, and the solar pump then switches on a wrong value.</translation>
        </message>
        <message>
            <source>Sprünge im Messwert</source>
            <translation>Jumps in the reading</translation>
        </message>
        <message>
            <source>Der Wert ändert sich schneller, als sich das Medium erwärmen oder abkühlen kann: Wackelkontakt oder Störung auf der Fühlerleitung.</source>
            <translation>The value changes faster than the medium can heat up or cool down: a loose contact or interference on the sensor cable.</translation>
        </message>
        <message>
            <source>Pumpe läuft ohne Wärmetransport</source>
            <translation>Pump runs without moving heat</translation>
        </message>
        <message>
            <source>Die Solarpumpe läuft, aber es wird keine Wärme transportiert: Luft im Kreis, zu wenig Druck, blockierte Pumpe oder geschlossenes Ventil.</source>
            <translation>The solar pump runs but no heat is moved: air in the loop, too little pressure, a blocked pump or a closed valve.</translation>
        </message>
        <message>
            <source>Kollektor heiß, Pumpe aus</source>
            <translation>Collector hot, pump off</translation>
        </message>
        <message>
            <source>Der Kollektor ist lange viel wärmer als der Speicher, die Pumpe läuft aber nicht: Pumpe, Relais oder Regeleinstellung prüfen.</source>
            <translation>The collector is much warmer than the store for a long time, but the pump does not run: check the pump, the relay and the controller settings.</translation>
        </message>
        <message>
            <source>Pumpe nachts oder bei kaltem Kollektor</source>
            <translation>Pump at night or with a cold collector</translation>
        </message>
        <message>
            <source>Die Solarpumpe läuft nachts oder mit einem Kollektor, der kälter als der Speicher ist, und trägt so Wärme aus dem Speicher: Handbetrieb, vertauschte Fühler oder Schwerkraftzirkulation.</source>
            <translation>The solar pump runs at night or with a collector colder than the store and so carries heat out of the store: manual mode, swapped sensors or thermosiphoning.</translation>
        </message>
        <message>
            <source>Kollektor in Stagnation</source>
            <translation>Collector in stagnation</translation>
        </message>
        <message>
            <source>Der Kollektor stand über seiner Stagnationstemperatur. Gelegentlich ist das an sonnigen Tagen mit vollem Speicher normal, häufig altert es den Wärmeträger.</source>
            <translation>The collector stood above its stagnation temperature. Now and then this is normal on sunny days with a full store; often, it ages the heat transfer fluid.</translation>
        </message>
        <message>
            <source>Speicher überhitzt</source>
            <translation>Store overheated</translation>
        </message>
        <message>
            <source>Der Speicher war heißer als seine Höchsttemperatur: Verbrühungsgefahr und Kalk; Speichermaximum und Nachheizung prüfen.</source>
            <translation>The store was hotter than its maximum: risk of scalding and scale; check the store maximum and the reheating.</translation>
        </message>
        <message>
            <source>Nachheizung trotz Solarertrag</source>
            <translation>Reheating despite solar yield</translation>
        </message>
        <message>
            <source>Die Nachheizung lief, während die Solaranlage lieferte und der Speicher oben schon warm genug war: Sonnenwärme wird verschenkt; Zeiten und Sollwert der Nachheizung prüfen.</source>
            <translation>The reheating ran while the solar loop delivered and the store top was warm enough already: solar heat is wasted; check the reheating's times and set point.</translation>
        </message>
        <message>
            <source>Takten</source>
            <translation>Short cycling</translation>
        </message>
        <message>
            <source>Der Ausgang schaltet an diesem Tag sehr oft nur kurz ein: Hysterese, Fühlerposition oder Leistung passen nicht; das verschleißt Pumpe, Relais oder Brenner.</source>
            <translation>The output switches on very often for a short time on this day: hysteresis, sensor position or power do not fit; this wears out the pump, relay or burner.</translation>
        </message>
        <message>
            <source>Nachheizung hört nicht auf</source>
            <translation>Reheating never stops</translation>
        </message>
        <message>
            <source>Die Nachheizung lief ohne Pause sehr lange: Thermostat, Fühler oder Sollwert der Nachheizung prüfen.</source>
            <translation>The reheating ran for a very long time without a break: check the thermostat, the sensor and the set point of the reheating.</translation>
        </message>
        <message>
            <source>Wärmemengenzähler unplausibel</source>
            <translation>Heat meter implausible</translation>
        </message>
        <message>
            <source>Der Wärmemengenzähler läuft rückwärts oder steht, obwohl die Solarpumpe lief: Zähler, Durchflussmesser oder deren Einstellung prüfen.</source>
            <translation>The heat meter counts backwards or stands still although the solar pump ran: check the meter, the flow meter and their settings.</translation>
        </message>
        <message>
            <source>Sonniger Tag ohne Ertrag</source>
            <translation>Sunny day without yield</translation>
        </message>
        <message>
            <source>Der Kollektor wurde heiß, aber der Tag brachte keinen Ertrag, obwohl der Speicher nicht voll war: Pumpe, Regelung oder Zähler prüfen. Die Nachheizung deckt so einen Ausfall sonst unbemerkt.</source>
            <translation>The collector got hot but the day brought no yield although the store was not full: check the pump, the controller and the meter. Otherwise the reheating covers such a failure unnoticed.</translation>
        </message>
        <message>
            <source>Datenlücke</source>
            <translation>Data gap</translation>
        </message>
        <message>
            <source>Der Regler hat in dieser Zeit nichts aufgezeichnet (ausgeschaltet, Speicher voll, Datei fehlt). Regeln sehen in diese Zeit nicht hinein.</source>
            <translation>The controller recorded nothing in this time (switched off, memory full, file missing). The rules cannot look into this time.</translation>
        </message>
        <message>
            <source>Ausgelassene Datensätze</source>
            <translation>Records left out</translation>
        </message>
        <message>
            <source>Das Einlesen hat Datensätze ausgelassen (beschädigt oder außerhalb des Zeitrasters); die Zeit zeigt, wo einzelne Datensätze fehlen.</source>
            <translation>Reading left records out (damaged or outside the time grid); the time shows where single records are missing.</translation>
        </message>
        <message>
            <source>Tag mit wenigen Daten</source>
            <translation>Day with little data</translation>
        </message>
        <message>
            <source>An diesem Tag fehlt ein guter Teil der Datensätze; Tageswerte wie Ertrag und Laufzeit sind zu niedrig.</source>
            <translation>A good part of this day's records is missing; daily figures such as yield and running time are too low.</translation>
        </message>
        <message>
            <source>Unplausibel unter</source>
            <translation>Implausible below</translation>
        </message>
        <message>
            <source>Unplausibel über</source>
            <translation>Implausible above</translation>
        </message>
        <message>
            <source>Kollektorfühler hängt tagsüber nach</source>
            <translation>Collector sensor stuck by day after</translation>
        </message>
        <message>
            <source>Tag beginnt um (Uhr)</source>
            <translation>Day begins at (hour)</translation>
        </message>
        <message>
            <source>Tag endet um (Uhr)</source>
            <translation>Day ends at (hour)</translation>
        </message>
        <message>
            <source>Sprung Speicher größer als</source>
            <translation>Jump of the store above</translation>
        </message>
        <message>
            <source>Sprung Kollektor, Vorlauf, Rücklauf größer als</source>
            <translation>Jump of collector, flow, return above</translation>
        </message>
        <message>
            <source>Sprung Außentemperatur größer als</source>
            <translation>Jump of the outdoor temperature above</translation>
        </message>
        <message>
            <source>Kein Wärmetransport: ΔT Kollektor–Speicher unter</source>
            <translation>No heat moved: ΔT collector–store below</translation>
        </message>
        <message>
            <source>Kein Wärmetransport (ΔT) über</source>
            <translation>No heat moved (ΔT) for more than</translation>
        </message>
        <message>
            <source>Kein Durchfluss: unter</source>
            <translation>No flow: below</translation>
        </message>
        <message>
            <source>Pumpe ohne Durchfluss über</source>
            <translation>Pump without flow for more than</translation>
        </message>
        <message>
            <source>Pumpe aus: Kollektor wärmer als Speicher um</source>
            <translation>Pump off: collector warmer than the store by</translation>
        </message>
        <message>
            <source>Pumpe aus bei heißem Kollektor über</source>
            <translation>Pump off with a hot collector for more than</translation>
        </message>
        <message>
            <source>Speicher gilt als voll ab (Pumpe darf dann aus sein)</source>
            <translation>Store counts as full from (the pump may be off then)</translation>
        </message>
        <message>
            <source>Kollektorschutz ab (Pumpe darf dann aus sein)</source>
            <translation>Collector protection from (the pump may be off then)</translation>
        </message>
        <message>
            <source>Nacht beginnt um (Uhr)</source>
            <translation>Night begins at (hour)</translation>
        </message>
        <message>
            <source>Nacht endet um (Uhr)</source>
            <translation>Night ends at (hour)</translation>
        </message>
        <message>
            <source>Pumpe bei Kollektor kälter als Speicher um</source>
            <translation>Pump with the collector colder than the store by</translation>
        </message>
        <message>
            <source>Pumpe nachts oder bei kaltem Kollektor über</source>
            <translation>Pump at night or with a cold collector for more than</translation>
        </message>
        <message>
            <source>Stagnation ab</source>
            <translation>Stagnation from</translation>
        </message>
        <message>
            <source>Stagnation am Tag länger als</source>
            <translation>Stagnation per day longer than</translation>
        </message>
        <message>
            <source>Speicher überhitzt ab</source>
            <translation>Store overheated from</translation>
        </message>
        <message>
            <source>Speicher überhitzt am Tag länger als</source>
            <translation>Store overheated per day longer than</translation>
        </message>
        <message>
            <source>Nachheizung unnötig ab Speicher oben</source>
            <translation>Reheating needless from store top</translation>
        </message>
        <message>
            <source>Nachheizung trotz Solar über</source>
            <translation>Reheating despite solar for more than</translation>
        </message>
        <message>
            <source>Frostschutz: Pumpenlauf ab Kollektor unter (zählt nicht als Takten)</source>
            <translation>Frost protection: pump runs starting with the collector below (not counted as cycling)</translation>
        </message>
        <message>
            <source>Kurzzyklus: Phase kürzer als</source>
            <translation>Short cycle: phase shorter than</translation>
        </message>
        <message>
            <source>Takten ab Kurzzyklen am Tag</source>
            <translation>Short cycling from short cycles per day</translation>
        </message>
        <message>
            <source>Nachheizung ohne Pause länger als</source>
            <translation>Reheating without a break longer than</translation>
        </message>
        <message>
            <source>Zähler rückwärts um mehr als</source>
            <translation>Meter backwards by more than</translation>
        </message>
        <message>
            <source>Zähler steht, obwohl die Pumpe am Tag lief, länger als</source>
            <translation>Meter stands although the pump ran that day for more than</translation>
        </message>
        <message>
            <source>Sonniger Tag: Kollektor erreicht</source>
            <translation>Sunny day: collector reaches</translation>
        </message>
        <message>
            <source>Kein Ertrag: Tagesertrag unter</source>
            <translation>No yield: daily yield below</translation>
        </message>
        <message>
            <source>Datenlücke ab</source>
            <translation>Data gap from</translation>
        </message>
        <message>
            <source>Tag mit wenigen Daten: Abdeckung unter</source>
            <translation>Day with little data: coverage below</translation>
        </message>
        <message>
            <source>Grenze</source>
            <translation>Limit</translation>
        </message>
        <message>
            <source>max.</source>
            <translation>max.</translation>
        </message>
        <message>
            <source>Sprung</source>
            <translation>jump</translation>
        </message>
        <message>
            <source>Pumpe</source>
            <translation>pump</translation>
        </message>
        <message>
            <source>Durchfluss</source>
            <translation>Flow rate</translation>
        </message>
        <message>
            <source>über</source>
            <translation>for</translation>
        </message>
        <message>
            <source>Anzahl</source>
            <translation>count</translation>
        </message>
        <message>
            <source>Rückgang</source>
            <translation>decrease</translation>
        </message>
        <message>
            <source>Ertrag</source>
            <translation>yield</translation>
        </message>
        <message>
            <source>Abdeckung</source>
            <translation>coverage</translation>
        </message>
        <message>
            <source>Hinweis</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Warnung</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Fehler</source>
            <translation>Fault</translation>
        </message>
        <message>
            <source>Nicht geprüft: eine Rolle fehlt.</source>
            <translation>Not checked: a role is missing.</translation>
        </message>
    </context>
    <context>
        <name>BefundeDialog</name>
        <message>
            <source>Grenzen der Befunde</source>
            <translation>Limits of the findings</translation>
        </message>
        <message>
            <source>Ab diesen Werten melden die Regeln einen Befund. Höhere Grenzen melden weniger, aber auch echte Fehler später.</source>
            <translation>From these values on the rules report a finding. Higher limits report less, but real faults later too.</translation>
        </message>
        <message>
            <source>Grenze</source>
            <translation>Limit</translation>
        </message>
        <message>
            <source>Wert</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Standardwerte</source>
            <translation>Defaults</translation>
        </message>
    </context>
    <context>
        <name>BefundeSeite</name>
        <message>
            <source>Schwere</source>
            <translation>Severity</translation>
        </message>
        <message>
            <source>Regel</source>
            <translation>Rule</translation>
        </message>
        <message>
            <source>Kanäle</source>
            <translation>Channels</translation>
        </message>
        <message>
            <source>Von</source>
            <translation>From</translation>
        </message>
        <message>
            <source>Bis</source>
            <translation>To</translation>
        </message>
        <message>
            <source>Kennzahl</source>
            <translation>Figure</translation>
        </message>
        <message>
            <source>Bedeutung</source>
            <translation>Meaning</translation>
        </message>
        <message>
            <source>Alle Befunde im Diagramm schattieren</source>
            <translation>Shade all findings in the chart</translation>
        </message>
        <message>
            <source>Grenzen...</source>
            <translation>Limits...</translation>
        </message>
        <message>
            <source>Die Befunde werden berechnet...</source>
            <translation>The findings are being computed...</translation>
        </message>
        <message>
            <source>Keine Befunde: keine Regel hat in diesem Logging etwas gefunden.</source>
            <translation>No findings: no rule found anything in this logging.</translation>
        </message>
        <message>
            <source>Doppelklick zeigt die Zeit des Befunds im Diagramm.</source>
            <translation>A double-click shows the finding's time in the chart.</translation>
        </message>
        <message>
            <source>%1 (es fehlt: %2)</source>
            <translation>%1 (missing: %2)</translation>
        </message>
        <message>
            <source>Nicht geprüft: %1. Rollen legen Sie unter "Auswahl" fest.</source>
            <translation>Not checked: %1. Set roles on the "Auswahl" tab.</translation>
        </message>
        <message>
            <source>Befunde</source>
            <translation>Findings</translation>
        </message>
        <message>
            <source>Befunde (%1)</source>
            <translation>Findings (%1)</translation>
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
            <source>"%1" ausblenden</source>
            <translation>Hide "%1"</translation>
        </message>
        <message>
            <source>"%1" ist ausgeblendet. Ein Klick zeigt den Kanal wieder.</source>
            <translation>"%1" is hidden. A click shows the channel again.</translation>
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
            <source>Einlesen der Daten...</source>
            <translation>Reading the data...</translation>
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
            <source>Rollen der Kanäle...</source>
            <translation>Channel roles...</translation>
        </message>
        <message>
            <source>Auswählen der Konfiguration</source>
            <translation>Choose the configuration</translation>
        </message>
        <message>
            <source>Konfiguration entfernen</source>
            <translation>Remove configuration</translation>
        </message>
        <message>
            <source>Wollen Sie die Konfiguration "%1" endgültig löschen?</source>
            <translation>Do you want to delete the configuration "%1" for good?</translation>
        </message>
        <message>
            <source>Löschen</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Die Konfiguration "%1" konnte nicht gelöscht werden:
%2
%3</source>
            <translation>The configuration "%1" could not be deleted:
%2
%3</translation>
        </message>
        <message>
            <source>kein Format-Plug-in liest diese Datei</source>
            <translation>no format plug-in reads this file</translation>
        </message>
        <message>
            <source>Die Dateien konnten nicht geöffnet werden.</source>
            <translation>The files could not be opened.</translation>
        </message>
        <message>
            <source>Diese Datei konnte nicht geöffnet werden:</source>
            <translation>This file could not be opened:</translation>
        </message>
        <message>
            <source>Diese Dateien konnten nicht geöffnet werden:</source>
            <translation>These files could not be opened:</translation>
        </message>
        <message>
            <source>Logging exportieren</source>
            <translation>Export logging</translation>
        </message>
        <message>
            <source>Es ist kein Logging geladen.</source>
            <translation>No logging is loaded.</translation>
        </message>
        <message>
            <source>Es ist kein Logging geladen!</source>
            <translation>No logging is loaded!</translation>
        </message>
        <message>
            <source>Beim Einlesen des Loggings ist ein Fehler aufgetreten.</source>
            <translation>An error occurred while reading the logging.</translation>
        </message>
        <message>
            <source>Auwählen der Konfiguration</source>
            <translation>Choosing the configuration</translation>
        </message>
        <message>
            <source>Die Definitionsdatei konnte nicht gelöscht werden:
%1</source>
            <translation>The definition file could not be deleted:
%1</translation>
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
            <source>"%1" kann nicht als Beschreibung gewählt werden. Wollen Sie eine andere Beschreibung eingeben oder den Vorgang abbrechen?</source>
            <translation>"%1" cannot be used as a description. Do you want to enter another description or cancel?</translation>
        </message>
        <message>
            <source>Datei existiert bereits</source>
            <translation>File already exists</translation>
        </message>
        <message>
            <source>Eine Konfiguration mit der Beschreibung "%1" existiert bereits. Wollen Sie diese überschreiben?</source>
            <translation>A configuration with the description "%1" already exists. Do you want to overwrite it?</translation>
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
        <message>
            <source>Zu viele Daten ausgewählt: Die Tabelle nimmt höchstens %1 Datensätze auf. Wählen Sie ein kürzeres Zeitfenster.</source>
            <translation>Too much data selected: the table takes at most %1 records. Choose a shorter time window.</translation>
        </message>
        <message>
            <source>PDF speichern</source>
            <translation>Save PDF</translation>
        </message>
        <message>
            <source>PDF-Dateien (*.pdf)</source>
            <translation>PDF files (*.pdf)</translation>
        </message>
        <message>
            <source>Ausgänge [h/Tag]</source>
            <translation>Outputs [h/day]</translation>
        </message>
        <message>
            <source>Gesamtes Logging</source>
            <translation>Whole logging</translation>
        </message>
        <message>
            <source>%1 Tage</source>
            <translation>%1 days</translation>
        </message>
        <message>
            <source>%1 Std.</source>
            <translation>%1 h</translation>
        </message>
        <message>
            <source>%1 Min.</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>Tag (%1: erster Tag, %2: letzter Tag)</source>
            <translation>Day (%1: first day, %2: last day)</translation>
        </message>
        <message>
            <source>Zeitbereich (%1/%2: ein Fenster zurück/vor)</source>
            <translation>Time range (%1/%2: one window back/on)</translation>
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
            <source>Zuviele Daten ausgewählt.</source>
            <translation>Too much data selected.</translation>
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
            <source>&lt;p&gt;&lt;span style=" font-size:8pt;"&gt;Datei: &lt;/span&gt;&lt;/p&gt;</source>
            <translation>&lt;p&gt;&lt;span style=" font-size:8pt;"&gt;File: &lt;/span&gt;&lt;/p&gt;</translation>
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
            <source>Drucktext</source>
            <translation>Print text</translation>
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
            <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:10pt; font-weight:600; font-style:normal;"&gt;
&lt;p align="center" style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Öffnen Sie unter Datei ein Logging.&lt;/p&gt;
&lt;p align="center" style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Oder legen Sie die Dateien hier per Drag&amp;amp;Drop ab.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'MS Shell Dlg 2'; font-size:10pt; font-weight:600; font-style:normal;"&gt;
&lt;p align="center" style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Open a logging under File.&lt;/p&gt;
&lt;p align="center" style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Or drop the files here.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <message>
            <source>Logging-Dateien (%1)</source>
            <translation>Logging files (%1)</translation>
        </message>
        <message>
            <source>Diagramm drucken...</source>
            <translation>Print chart...</translation>
        </message>
        <message>
            <source>%1 – %2 – %3 bis %4</source>
            <translation>%1 – %2 – %3 to %4</translation>
        </message>
        <message>
            <source>Logging Datei (</source>
            <translation>Logging file (</translation>
        </message>
    </context>
    <context>
        <name>Rolle</name>
        <message>
            <source>keine</source>
            <translation>none</translation>
        </message>
        <message>
            <source>Kollektor</source>
            <translation>Collector</translation>
        </message>
        <message>
            <source>Speicher oben</source>
            <translation>Store top</translation>
        </message>
        <message>
            <source>Speicher unten</source>
            <translation>Store bottom</translation>
        </message>
        <message>
            <source>Vorlauf</source>
            <translation>Flow</translation>
        </message>
        <message>
            <source>Rücklauf</source>
            <translation>Return</translation>
        </message>
        <message>
            <source>Außentemperatur</source>
            <translation>Outdoor temperature</translation>
        </message>
        <message>
            <source>Solarpumpe</source>
            <translation>Solar pump</translation>
        </message>
        <message>
            <source>Nachheizung</source>
            <translation>Reheating</translation>
        </message>
        <message>
            <source>Wärmemenge</source>
            <translation>Heat quantity</translation>
        </message>
        <message>
            <source>Solarleistung</source>
            <translation>Solar power</translation>
        </message>
        <message>
            <source>Durchfluss</source>
            <translation>Flow rate</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
    </context>
    <context>
        <name>RollenDialog</name>
        <message>
            <source>Rollen der Kanäle</source>
            <translation>Channel roles</translation>
        </message>
        <message>
            <source>Die Befunde finden Kollektor, Speicher, Pumpen und Zähler über diese Rollen. "Vorschlag" nimmt, was Name und Einheit nahelegen.</source>
            <translation>The findings find collector, store, pumps and meters through these roles. "Proposal" takes what name and unit suggest.</translation>
        </message>
        <message>
            <source>Vorschlag: %1</source>
            <translation>Proposal: %1</translation>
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
        <message>
            <source>Schließen</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Erstellt am %1</source>
            <translation>Built on %1</translation>
        </message>
        <message>
            <source>Format-Plug-in %1</source>
            <translation>Format plug-in %1</translation>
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
        <name>servicebericht</name>
        <message>
            <source>Servicebericht</source>
            <translation>Service report</translation>
        </message>
        <message>
            <source>Zeitraum %1 bis %2</source>
            <translation>Period %1 to %2</translation>
        </message>
        <message>
            <source>Bezeichnung</source>
            <translation>Designation</translation>
        </message>
        <message>
            <source>Dateien</source>
            <translation>Files</translation>
        </message>
        <message>
            <source>%1 bis %2 (%3 Dateien)</source>
            <translation>%1 to %2 (%3 files)</translation>
        </message>
        <message>
            <source>Definitionsdatei</source>
            <translation>Definition file</translation>
        </message>
        <message>
            <source>keine</source>
            <translation>none</translation>
        </message>
        <message>
            <source>Aufzeichnung</source>
            <translation>Recording</translation>
        </message>
        <message>
            <source>%1 bis %2, %3 Datensätze</source>
            <translation>%1 to %2, %3 records</translation>
        </message>
        <message>
            <source>Regler</source>
            <translation>Controller</translation>
        </message>
        <message>
            <source>Drucktext</source>
            <translation>Print text</translation>
        </message>
        <message>
            <source>Druckdatum</source>
            <translation>Printed on</translation>
        </message>
        <message>
            <source>Ertrag</source>
            <translation>Yield</translation>
        </message>
        <message>
            <source>Die Aufzeichnung hat keinen Kanal in kWh.</source>
            <translation>The recording has no channel in kWh.</translation>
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
            <source>Drucktext</source>
            <translation>Print text</translation>
        </message>
        <message>
            <source>Datum</source>
            <translation>Date</translation>
        </message>
    </context>
    <context>
        <name>HinweisLeiste</name>
        <message>
            <source>1 Datensatz ausgelassen</source>
            <translation>1 record left out</translation>
        </message>
        <message>
            <source>%1 Datensätze ausgelassen</source>
            <translation>%1 records left out</translation>
        </message>
        <message>
            <source>1 Datei endet vorzeitig</source>
            <translation>1 file ends early</translation>
        </message>
        <message>
            <source>%1 Dateien enden vorzeitig</source>
            <translation>%1 files end early</translation>
        </message>
        <message>
            <source>1 Datei nicht gelesen</source>
            <translation>1 file not read</translation>
        </message>
        <message>
            <source>%1 Dateien nicht gelesen</source>
            <translation>%1 files not read</translation>
        </message>
        <message>
            <source>Details</source>
            <translation>Details</translation>
        </message>
    </context>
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
        <name>diagrammdruck</name>
        <message>
            <source>%1 bis %2</source>
            <translation>%1 to %2</translation>
        </message>
    </context>
    <context>
        <name>servicebericht::Aufbau</name>
        <message>
            <source>Nicht geprüft: %1.</source>
            <translation>Not checked: %1.</translation>
        </message>
        <message>
            <source>%1 (es fehlt: %2)</source>
            <translation>%1 (missing: %2)</translation>
        </message>
        <message>
            <source>%1 weitere Befunde sind hier nicht aufgeführt.</source>
            <translation>%1 more findings are not listed here.</translation>
        </message>
        <message>
            <source>Kennzahl</source>
            <translation>Figure</translation>
        </message>
        <message>
            <source>Keine Befunde: keine Regel hat im Zeitraum etwas gefunden.</source>
            <translation>No findings: no rule found anything in the period.</translation>
        </message>
        <message>
            <source>Zeit</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>Kanäle</source>
            <translation>Channels</translation>
        </message>
        <message>
            <source>Regel</source>
            <translation>Rule</translation>
        </message>
        <message>
            <source>Schwere</source>
            <translation>Severity</translation>
        </message>
        <message>
            <source>Die wichtigsten Befunde</source>
            <translation>The most important findings</translation>
        </message>
        <message>
            <source>Befunde</source>
            <translation>Findings</translation>
        </message>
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
</TS>
