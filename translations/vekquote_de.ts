<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ConverterWindow</name>
    <message>
        <location filename="../converter/ConverterWindow.cpp" line="+48"/>
        <source>VEKQuote File Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select File To Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Layout of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>New Line (Each Quote is one line long)</source>
        <extracomment>The three layouts a file can be converted from, one a line of a list 385 pixels wide that grows to a longer text. &quot;%%&quot; is the separator line itself and stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single Blank Line ( A Blank Line between each Quote)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%% (A Line Containing %% Other Double Blanks to be removed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>GO</source>
        <extracomment>A button 57 pixels wide beside its picture: keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quit</source>
        <extracomment>A button 57 pixels wide beside its picture: keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Original File Will be Renamed to .bak </source>
        <extracomment>&quot;.bak&quot; is the ending of the copy&apos;s file name and stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Quotes %1</source>
        <extracomment>How many quotes are converted so far.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quotes %1, File Converted: %2</source>
        <extracomment>The status line once a file is converted: the count of quotes, then the file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1
is in the viewer&apos;s layout already: its quotes are separated by two empty lines. Converting it again would cut them up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1.bak
is there already, and may hold the file as it was before an earlier conversion. Replace it with the file as it is now, or keep it and convert nothing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vq::FavouritesDialog</name>
    <message>
        <location filename="../viewer/FavouritesDialog.cpp" line="+127"/>
        <source>The favourites file was written in the Windows-1252 encoding, which cannot hold every character of this quote. It is now saved as UTF-8, so that nothing is lost: the quotes already in it are unchanged, and the new one is added whole.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../viewer/FavouritesEncoding.cpp" line="+20"/>
        <source>The file is written in UTF-16 but ends in half a character (it has an odd number of bytes), so nothing can be added after it without changing its last line. It was left as it is. Open it in a text editor, save it again, and add the quote once more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vq::FileFailure</name>
    <message>
        <location filename="../files/FileLocation.h" line="+29"/>
        <source>%1 is a link owned by another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../files/FileLock.h" line="+29"/>
        <source>Another program kept the file locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../files/RegularFile.cpp" line="+134"/>
        <source>Is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a named pipe, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a socket, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../desktop/FailureDisplay.cpp" line="+76"/>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vq::SearchDialog</name>
    <message>
        <location filename="../viewer/SearchDialog.cpp" line="+148"/>
        <source>No quote holds “%1”.</source>
        <extracomment>Shown in the empty result list; %1 is the text searched for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
