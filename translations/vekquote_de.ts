<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ConverterWindow</name>
    <message>
        <location filename="../converter/ConverterWindow.cpp" line="+49"/>
        <source>VEKQuote File Converter</source>
        <translation>VEKQuote-Dateikonverter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select File To Convert</source>
        <translation>Zu konvertierende Datei auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Files (*.*)</source>
        <extracomment>The open dialog&apos;s file type; &quot;(*.*)&quot; stays as it is.</extracomment>
        <translation>Textdateien (*.*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File to convert</source>
        <translation>Zu konvertierende Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Layout of the file</source>
        <translation>Aufbau der Datei</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>New Line (Each Quote is one line long)</source>
        <extracomment>The first of the three layouts a file can be converted from, one a line of a list 385 pixels wide that grows to a longer text.</extracomment>
        <translation>Neue Zeile (jedes Zitat ist eine Zeile lang)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Blank Line ( A Blank Line between each Quote)</source>
        <extracomment>The second layout, in the same list.</extracomment>
        <translation>Einzelne Leerzeile (eine Leerzeile zwischen den Zitaten)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%% (A Line Containing %% Other Double Blanks to be removed)</source>
        <extracomment>The third layout, in the same list. &quot;%%&quot; is the separator line itself, no placeholder, and stays as it is.</extracomment>
        <translation>%% (Zeile mit %%; andere doppelte Leerzeilen werden entfernt)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>GO</source>
        <extracomment>A button 57 pixels wide beside its picture: keep it short.</extracomment>
        <translation>LOS</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quit</source>
        <extracomment>A button 57 pixels wide beside its picture: keep it short.</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Original File Will be Renamed to .bak </source>
        <extracomment>&quot;.bak&quot; is the ending of the copy&apos;s file name and stays as it is; the label grows to its text. The English ends in a space, a translation need not.</extracomment>
        <translation>Originaldatei wird in .bak umbenannt </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Status</source>
        <extracomment>The status bar&apos;s name, said by a screen reader.</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Quotes %1</source>
        <extracomment>How many quotes are converted so far.</extracomment>
        <translation>Zitate: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quotes %1, File Converted: %2</source>
        <extracomment>The status line once a file is converted: the count of quotes, then the file&apos;s path.</extracomment>
        <translation>Zitate: %1, Datei konvertiert: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1
is in the viewer&apos;s layout already: its quotes are separated by two empty lines. Converting it again would cut them up.</source>
        <extracomment>Asked before a file is converted; %1 is the file&apos;s path, on a line of its own.</extracomment>
        <translation>%1
hat bereits den Aufbau des Betrachters: Die Zitate darin sind durch zwei Leerzeilen getrennt. Eine erneute Konvertierung würde sie zerstückeln.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1.bak
is there already, and may hold the file as it was before an earlier conversion. Replace it with the file as it is now, or keep it and convert nothing?</source>
        <extracomment>Asked before a file is converted; %1.bak is the path of the copy, on a line of its own.</extracomment>
        <translation>%1.bak
ist bereits vorhanden und enthält möglicherweise die Datei, wie sie vor einer früheren Konvertierung war. Soll sie durch die Datei in ihrem jetzigen Zustand ersetzt werden, oder soll sie behalten und nichts konvertiert werden?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
</context>
<context>
    <name>PopupWindow</name>
    <message>
        <location filename="../popup/PopupWindow.cpp" line="+55"/>
        <source>VEK Quote Display</source>
        <extracomment>The popup&apos;s window title, seen only in the task bar and the window list.</extracomment>
        <translation>VEK Quote – Anzeige</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Display</source>
        <extracomment>Stands where the quote goes until one is set, and stays when the quote file cannot be read. An &quot;&amp;&quot; would underline the letter after it.</extracomment>
        <translation>Anzeige</translation>
    </message>
</context>
<context>
    <name>vq::AboutBox</name>
    <message>
        <location filename="../viewer/AboutBox.cpp" line="+72"/>
        <source>Program Version %1</source>
        <extracomment>The first line of the box of program information; %1 is the version, as 1.3.0.1.</extracomment>
        <translation>Programmversion %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created %1</source>
        <extracomment>%1 is the date the program file was written, in the user&apos;s short date format.</extracomment>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copyright %1</source>
        <extracomment>%1 is the year and the holder of the copyright.</extracomment>
        <translation>Copyright %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>Über VEK Quote</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Version:</source>
        <extracomment>A label 48 pixels wide (8 point text) before the version number: shorten it if it is longer.</extracomment>
        <translation>Version:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Program Information</source>
        <translation>Programminformationen</translation>
    </message>
</context>
<context>
    <name>vq::CommandLine</name>
    <message>
        <location filename="../desktop/CommandLine.cpp" line="+42"/>
        <source>Usage: %1 [OPTION]... [FILE]</source>
        <extracomment>--help: %1 is the program&apos;s command; [OPTION] and [FILE] are what may follow it.</extracomment>
        <translation>Aufruf: %1 [OPTION]... [DATEI]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Usage: %1 [OPTION]...</source>
        <extracomment>--help: %1 is the program&apos;s command; [OPTION] is what may follow it.</extracomment>
        <translation>Aufruf: %1 [OPTION]...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <extracomment>--help: the option lines; keep the options and the column they start in.</extracomment>
        <translation>  -h, --help     diese Hilfe anzeigen und beenden
  -v, --version  Versionsinformation anzeigen und beenden
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FILE:</source>
        <translation>DATEI:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Qt&apos;s own options, such as -style and -platform, are accepted too.</source>
        <translation>Qts eigene Optionen wie -style und -platform werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Copyright (C) %1</source>
        <extracomment>--version: %1 is the year and the holders of the copyright.</extracomment>
        <translation>Copyright (C) %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <extracomment>--version: the licence lines as GNU programs print them.</extracomment>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie können sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: %2; try &apos;%1 --help&apos;</source>
        <extracomment>A wrong command line: %1 is the program&apos;s command, %2 what is wrong.</extracomment>
        <translation>%1: %2; „%1 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file name is empty</source>
        <translation>der Dateiname ist leer</translation>
    </message>
</context>
<context>
    <name>vq::FavouritesDialog</name>
    <message>
        <location filename="../viewer/FavouritesDialog.cpp" line="+59"/>
        <source>VEKQuote - Add Quote</source>
        <extracomment>The title of the window that adds a quote to the favourites file.</extracomment>
        <translation>VEKQuote – Zitat hinzufügen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quote to Add</source>
        <translation>Hinzuzufügendes Zitat</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <extracomment>A button 75 pixels wide with a picture: keep it short.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <extracomment>A button 75 pixels wide with a picture: keep it short.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The favourites file was written in the Windows-1252 encoding, which cannot hold every character of this quote. It is now saved as UTF-8, so that nothing is lost: the quotes already in it are unchanged, and the new one is added whole.

%1</source>
        <translation>Die Favoritendatei war in der Kodierung Windows-1252 geschrieben, die nicht jedes Zeichen dieses Zitats darstellen kann. Sie wird nun als UTF-8 gespeichert, damit nichts verloren geht: Die Zitate darin bleiben unverändert, und das neue wird vollständig hinzugefügt.

%1</translation>
    </message>
    <message>
        <location filename="../viewer/FavouritesEncoding.cpp" line="+20"/>
        <source>The file is written in UTF-16 but ends in half a character (it has an odd number of bytes), so nothing can be added after it without changing its last line. It was left as it is. Open it in a text editor, save it again, and add the quote once more.</source>
        <translation>Die Datei ist in UTF-16 geschrieben, endet aber mit einem halben Zeichen (sie hat eine ungerade Anzahl von Bytes). Daher lässt sich nichts anfügen, ohne ihre letzte Zeile zu verändern. Sie wurde unverändert gelassen. Öffnen Sie sie in einem Texteditor, speichern Sie sie erneut und fügen Sie das Zitat noch einmal hinzu.</translation>
    </message>
</context>
<context>
    <name>vq::FileFailure</name>
    <message>
        <location filename="../files/FileLocation.h" line="+29"/>
        <source>%1 is a link owned by another user</source>
        <translation>%1 ist eine Verknüpfung, die einem anderen Benutzer gehört</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a link, and a copy is never written through a link</source>
        <translation>%1 ist eine Verknüpfung, und eine Kopie wird nie über eine Verknüpfung geschrieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <location filename="../files/FileLock.h" line="+29"/>
        <source>Another program kept the file locked</source>
        <translation>Ein anderes Programm hielt die Datei gesperrt</translation>
    </message>
    <message>
        <location filename="../files/RegularFile.cpp" line="+134"/>
        <source>Is a folder, not a file</source>
        <translation>Ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a device, not a file</source>
        <translation>Ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a named pipe, not a file</source>
        <translation>Ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a socket, not a file</source>
        <translation>Ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../quotedata/CaseFold.h" line="+20"/>
        <source>ICU cannot fold case: %1</source>
        <translation>ICU kann die Groß-/Kleinschreibung nicht angleichen: %1</translation>
    </message>
    <message>
        <location filename="../quotedata/QuoteFile.cpp" line="+38"/>
        <source>text too long for a quote file</source>
        <translation>Text zu lang für eine Zitatdatei</translation>
    </message>
    <message>
        <location filename="../settings/IniFile.cpp" line="+361"/>
        <source>A settings line cannot hold a line break</source>
        <translation>Eine Zeile der Einstellungen darf keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <location filename="../desktop/FailureDisplay.cpp" line="+75"/>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open file </source>
        <extracomment>Said when no file was chosen, so no name follows; the English keeps the space where a name would stand, a translation need not.</extracomment>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../converter/ConverterWindow.cpp" line="-47"/>
        <source>No file was chosen</source>
        <translation>Es wurde keine Datei gewählt</translation>
    </message>
</context>
<context>
    <name>vq::HelpWindow</name>
    <message>
        <location filename="../widgets/HelpWindow.cpp" line="+26"/>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the program&apos;s title, such as &quot;VEK Quote&quot;.</extracomment>
        <translation>Hilfe zu %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The help document was not found.</source>
        <translation>Das Hilfedokument wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>vq::MainWindow</name>
    <message numerus="yes">
        <location filename="../viewer/MainWindow.cpp" line="+71"/>
        <source>%n file(s) passed over</source>
        <extracomment>Below the quote, when a folder is open: how many of its files add no quote.</extracomment>
        <translation>
            <numerusform>%n Datei übergangen</numerusform>
            <numerusform>%n Dateien übergangen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: holds no quote</source>
        <extracomment>A line of the hint of the files passed over; %1 is a file&apos;s name.</extracomment>
        <translation>%1: enthält kein Zitat</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <extracomment>A line of the hint of the files passed over: %1 is a file&apos;s name, %2 why it cannot be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Sorting the names…</source>
        <extracomment>In the list of quote names, greyed out, while a big file&apos;s names are put in order.</extracomment>
        <translation>Die Namen werden sortiert …</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Files Passed Over</source>
        <translation>Übergangene Dateien</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Status</source>
        <extracomment>Spoken name of the line at the window&apos;s foot that tells what went wrong.</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Quote Number</source>
        <extracomment>Tooltip of the number of the quote on show, between the two triangles.</extracomment>
        <translation>Zitatnummer</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Font Size Changer</source>
        <extracomment>Tooltip and spoken name of the small up-and-down button that sets the text size.</extracomment>
        <translation>Schriftgröße ändern</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Exit Countdown 
Click to Cancel</source>
        <extracomment>Tooltip of the red seconds counting down to the program&apos;s end, on two lines.</extracomment>
        <translation>Countdown zum Beenden 
Zum Abbrechen klicken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit Countdown</source>
        <translation>Countdown zum Beenden</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Quote</source>
        <extracomment>Spoken name of the box that shows the quote.</extracomment>
        <translation>Zitat</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Quote List</source>
        <extracomment>Spoken name of the drop-down list of the quotes&apos; names.</extracomment>
        <translation>Zitatliste</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;File</source>
        <extracomment>The menus of the bar and its one command (Search): no two of them may share a letter.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>   Total Quotes %1  </source>
        <extracomment>At the toolbar&apos;s right edge; keep the spaces around it, which part it from the buttons.</extracomment>
        <translation>   Zitate gesamt: %1  </translation>
    </message>
    <message>
        <location line="+75"/>
        <source>VEKQuote : %1</source>
        <extracomment>The window&apos;s title: the program&apos;s name and the file of the quote on show.</extracomment>
        <translation>VEKQuote : %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close Without Saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Text Files (*.txt);;All Files (*)</source>
        <extracomment>The open dialog&apos;s two file types; the patterns in brackets and &quot;;;&quot; between them stay as they are.</extracomment>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../viewer/MainWindowCommands.cpp" line="+19"/>
        <source>Select Quote File</source>
        <translation>Zitatdatei auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open</source>
        <extracomment>File menu: opens a quote file.</extracomment>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Folder…</source>
        <translation>Ordner öffnen …</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Random Quote (Ctrl+R)</source>
        <translation>Zufälliges Zitat (Strg+R)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Random Quote</source>
        <translation>Zufälliges Zitat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Random Quote</source>
        <translation>Neues &amp;zufälliges Zitat</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>Back</source>
        <extracomment>Back to the quote shown before this one: a View menu item and the spoken name of the arrow button.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Last Displayed Quote (Ctrl+L)</source>
        <translation>Zuletzt angezeigtes Zitat (Strg+L)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Last Displayed Quote</source>
        <translation>Zu&amp;letzt angezeigtes Zitat</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show Previous Quote (Ctrl + P)</source>
        <translation>Vorheriges Zitat anzeigen (Strg + P)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous</source>
        <extracomment>View menu: the quote before this one in the file.</extracomment>
        <translation>Vorheriges Zitat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Previous Quote</source>
        <translation>&amp;Vorheriges Zitat</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show Next Quote (Ctrl + N)</source>
        <translation>Nächstes Zitat anzeigen (Strg + N)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <extracomment>View menu: the quote after this one in the file.</extracomment>
        <translation>Nächstes Zitat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next Quote</source>
        <translation>&amp;Nächstes Zitat</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy to Clipboard (Ctrl + C)</source>
        <translation>In die Zwischenablage kopieren (Strg + C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy </source>
        <extracomment>Edit menu: copies the quote. The English ends in a space; keep one at the end.</extracomment>
        <translation>Kopieren </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy To Clipboard</source>
        <translation>In die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Find Quote (Ctrl + F)</source>
        <translation>Zitat suchen (Strg + F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Search</source>
        <extracomment>A command of the menu bar itself, beside the menus: its letter must differ from theirs.</extracomment>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Set Screen
Saver Text</source>
        <extracomment>A tooltip on two lines.</extracomment>
        <translation>Text für den
Bildschirmschoner festlegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set Marque Text</source>
        <extracomment>Edit menu: makes the quote the screen saver&apos;s scrolling text.</extracomment>
        <translation>Laufschrift festlegen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Quote To Favourites (Ctrl + A)</source>
        <translation>Zitat zu den Favoriten hinzufügen (Strg + A)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add current to favourites</source>
        <translation>Aktuelles Zitat zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add To FavQuote File</source>
        <extracomment>&quot;FavQuote&quot; is the name of the favourites file and stays as it is.</extracomment>
        <translation>Zur FavQuote-Datei &amp;hinzufügen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>P&amp;opup Settings…</source>
        <extracomment>Edit menu: opens the window with the popup&apos;s options.</extracomment>
        <translation>Einstellungen der &amp;Einblendung …</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Increase Font Size</source>
        <translation>Schrift vergrößern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Decrease Font Size</source>
        <translation>Schrift verkleinern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit (Ctrl + X)</source>
        <translation>Beenden (Strg + X)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>Context menu: ends the program; no letter, as the key Ctrl+X is shown beside it.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About Vek Quote</source>
        <translation>Über VEK Quote</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <extracomment>Help menu: opens the box with the program&apos;s version.</extracomment>
        <translation>Über VEK Quote</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help</source>
        <extracomment>Help menu: opens the help document.</extracomment>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>vq::PopupSettingsDialog</name>
    <message>
        <location filename="../viewer/PopupSettingsDialog.cpp" line="+88"/>
        <source>Popup Settings</source>
        <extracomment>The title of the window with the popup&apos;s options.</extracomment>
        <translation>Einstellungen der Einblendung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show a quote when I &amp;log in</source>
        <translation>Beim Anmelden ein Zitat &amp;zeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adds the popup to the programs your desktop starts when you log in; switched off, it is taken out of them again.</source>
        <translation>Nimmt die Einblendung in die Programme auf, die Ihr Desktop beim Anmelden startet; ausgeschaltet, wird sie dort wieder herausgenommen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>once</source>
        <extracomment>In the box of minutes between showings, for 0: one quote, then the popup ends.</extracomment>
        <translation>einmal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show a new quote &amp;every</source>
        <extracomment>The first part of &quot;Show a new quote every [N] minutes&quot;.</extracomment>
        <translation>Ein neues Zitat &amp;alle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>minutes</source>
        <extracomment>The last part of &quot;Show a new quote every [N] minutes&quot;.</extracomment>
        <translation>Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The popup then waits without a window between showings, using no processor time, and ends when this is set back to “once”.</source>
        <translation>Die Einblendung wartet dann zwischen zwei Zitaten ohne Fenster und ohne Rechenzeit, und sie endet, sobald hier wieder „einmal“ steht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Not between</source>
        <translation>&amp;Nicht zwischen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quiet from</source>
        <translation>Ruhe ab</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet until</source>
        <translation>Ruhe bis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>and</source>
        <extracomment>Between the two times of &quot;Not between [HH:MM] and [HH:MM]&quot;.</extracomment>
        <translation>und</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No quote is shown in these hours, which may run past midnight; the next comes when they end.</source>
        <translation>In diesen Stunden, auch über Mitternacht hinweg, erscheint kein Zitat; das nächste kommt, wenn sie vorbei sind.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>N&amp;otification</source>
        <translation>&amp;Benachrichtigung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Automatic</source>
        <translation>Automat&amp;isch</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show as:</source>
        <translation>Zeigen als:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A window stays on top of the others for 20 seconds; a notification comes where the desktop shows its messages. Automatic takes the notification where a window cannot be kept on top.</source>
        <translation>Ein Fenster bleibt 20 Sekunden lang über den anderen; eine Benachrichtigung erscheint dort, wo der Desktop seine Meldungen zeigt. Automatisch wählt die Benachrichtigung, wo ein Fenster nicht oben bleiben kann.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quote of the &amp;day</source>
        <translation>Zitat des &amp;Tages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The same quote all day long, and a new one the next day.</source>
        <translation>Den ganzen Tag dasselbe Zitat, am nächsten Tag ein neues.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>any length</source>
        <extracomment>In the box of the longest quote shown, for 0: no limit.</extracomment>
        <translation>beliebig lang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Only quotes &amp;up to</source>
        <extracomment>The first part of &quot;Only quotes up to [N] characters&quot;.</extracomment>
        <translation>Nur Zitate &amp;mit höchstens</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>characters</source>
        <extracomment>The last part of &quot;Only quotes up to [N] characters&quot;.</extracomment>
        <translation>Zeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longer quotes are never shown; when none is short enough, the shortest is.</source>
        <translation>Längere Zitate erscheinen nie; ist keines kurz genug, erscheint das kürzeste.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>When the viewer has a folder open:</source>
        <extracomment>Above the options that only a folder of quote files has.</extracomment>
        <translation>Wenn der Betrachter einen Ordner geöffnet hat:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every &amp;quote equally likely</source>
        <translation>Jedes Zitat &amp;gleich wahrscheinlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every f&amp;ile equally likely</source>
        <translation>Jede &amp;Datei gleich wahrscheinlich</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A file of many quotes comes up more often than a small one.</source>
        <translation>Eine Datei mit vielen Zitaten kommt öfter an die Reihe als eine kleine.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each file as often as any other, whatever its size.</source>
        <translation>Jede Datei so oft wie jede andere, wie groß sie auch ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files to draw from</source>
        <translation>Dateien, aus denen gezogen wird</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Files to draw from:</source>
        <translation>Zitate aus diesen Dat&amp;eien:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The popup leaves the files you uncheck out.</source>
        <translation>Dateien ohne Haken lässt die Einblendung aus.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>vq::PopupShowings</name>
    <message>
        <location filename="../popup/PopupShowings.cpp" line="+125"/>
        <source>Show in Viewer</source>
        <extracomment>The action of the popup&apos;s notification: opens the viewer on the quote&apos;s file.</extracomment>
        <translation>Im Betrachter öffnen</translation>
    </message>
</context>
<context>
    <name>vq::ProgramDescription</name>
    <message>
        <location filename="../viewer/ViewerProgram.cpp" line="+19"/>
        <source>Shows quotes from a quote file: at random, by number, by name or by a text they hold.</source>
        <translation>Zeigt Zitate aus einer Zitatdatei: zufällig, nach Nummer, nach Name oder nach einem Text, den sie enthalten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>open FILE as the quote file, or a folder as one book of all its quote files; it is remembered for the next start, as a file chosen with Open.</source>
        <translation>DATEI als Zitatdatei öffnen oder einen Ordner als ein Buch aus all seinen Zitatdateien; die Wahl wird für den nächsten Start gespeichert, wie bei einer mit „Öffnen“ gewählten Datei.</translation>
    </message>
    <message>
        <location filename="../converter/main.cpp" line="+11"/>
        <source>Rewrites a file of quotes laid out one a line, with blank lines or with %% lines between them
into the layout of VEK Quote, keeping the file as it was in FILE.bak.</source>
        <translation>Schreibt eine Zitatdatei mit einem Zitat je Zeile, mit Leerzeilen oder mit %%-Zeilen dazwischen
in den Aufbau von VEK Quote um und bewahrt die Datei im alten Zustand in DATEI.bak auf.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>put FILE into the file name box, as the browse button does; nothing is converted before GO.</source>
        <translation>DATEI in das Feld für den Dateinamen eintragen, wie es der Auswahlknopf tut; vor LOS wird nichts konvertiert.</translation>
    </message>
    <message>
        <location filename="../popup/PopupProgram.cpp" line="+17"/>
        <source>Shows a random quote from the viewer&apos;s quote file on top of the other windows for 20 seconds
or until it is double-clicked.</source>
        <translation>Zeigt ein zufälliges Zitat aus der Zitatdatei des Betrachters 20 Sekunden lang über den anderen Fenstern
oder bis es doppelt angeklickt wird.</translation>
    </message>
</context>
<context>
    <name>vq::QuoteBook</name>
    <message>
        <location filename="../viewer/QuoteBook.h" line="+37"/>
        <source>Please Select New Quote File</source>
        <extracomment>The one quote shown when no quote file can be read: it asks for a file to be opened.</extracomment>
        <translation>Bitte wählen Sie eine neue Zitatdatei</translation>
    </message>
</context>
<context>
    <name>vq::SearchDialog</name>
    <message>
        <location filename="../viewer/SearchDialog.cpp" line="+60"/>
        <source>Search Quotes</source>
        <translation>Zitate durchsuchen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Matching Quotes</source>
        <translation>Gefundene Zitate</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Search Text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Find</source>
        <extracomment>Spoken name of the button that searches, a picture of binoculars.</extracomment>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Close</source>
        <extracomment>Tooltip and spoken name of the button that closes the search window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>No quote holds “%1”.</source>
        <extracomment>Shown in the empty result list; %1 is the text searched for.</extracomment>
        <translation>Kein Zitat enthält „%1“.</translation>
    </message>
</context>
<context>
    <name>vq::VersionInfo</name>
    <message>
        <location filename="../desktop/VersionInfo.cpp" line="+22"/>
        <source>Contact: %1</source>
        <extracomment>In the About box; %1 is the makers&apos; mail address.</extracomment>
        <translation>Kontakt: %1</translation>
    </message>
</context>
</TS>
