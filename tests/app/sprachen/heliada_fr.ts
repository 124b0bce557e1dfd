<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small French program translation for the language switch tests. -->
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>MainWindow</name>
    <message><source>Deutsch</source><translation>Français</translation></message>
    <message><source>Datei</source><translation>Fichier</translation></message>
    <message><source>Hilfe</source><translation>Aide</translation></message>
</context>
<context>
    <name>Datei</name>
    <message><source>Diagramm</source><translation>Diagramme</translation></message>
</context>
</TS>
