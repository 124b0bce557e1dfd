<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Translation</name>
    <message>
        <location filename="translation.cpp" line="11"/>
        <source>Software:</source>
        <translation>Software:</translation>
    </message>
</context>
</TS>
