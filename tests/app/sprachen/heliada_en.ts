<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small English program translation for the language switch tests. -->
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>MainWindow</name>
    <message><source>Deutsch</source><translation>English</translation></message>
    <message><source>Datei</source><translation>File</translation></message>
    <message><source>Optionen</source><translation>Options</translation></message>
    <message><source>Hilfe</source><translation>Help</translation></message>
    <message><source>Sprache</source><translation>Language</translation></message>
    <message><source>Logging-Dateien (%1)</source><translation>Logging files (%1)</translation></message>
</context>
<context>
    <name>Datei</name>
    <message><source>Diagramm</source><translation>Chart</translation></message>
    <message><source>Auswahl</source><translation>Selection</translation></message>
</context>
</TS>
