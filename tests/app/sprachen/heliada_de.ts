<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The German program translation of the language switch tests: the
     source texts are German, so it only names its language. -->
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>MainWindow</name>
    <message><source>Deutsch</source><translation>Deutsch</translation></message>
</context>
</TS>
