<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
</context>
</TS>
