<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The English translation of the test plug-in QXMemo's menus. -->
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Testplugin</name>
    <message><source>Speicher</source><translation>Memory</translation></message>
    <message><source>Auslesen</source><translation>Read out</translation></message>
    <message><source>Wartung</source><translation>Service</translation></message>
</context>
</TS>
