<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vq::MainWindow</name>
    <message numerus="yes">
        <source>%n file(s) passed over</source>
        <translation>
            <numerusform>%n Datei übergangen</numerusform>
            <numerusform>%n Dateien übergangen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: holds no quote</source>
        <translation>%1: enthält kein Zitat</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Random Quote (Ctrl+R)</source>
        <translation>Zufälliges Zitat (Strg+R)</translation>
    </message>
    <message>
        <source>New &amp;Random Quote</source>
        <translation>Neues &amp;zufälliges Zitat</translation>
    </message>
</context>
</TS>
