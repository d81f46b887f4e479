<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ConverterWindow</name>
    <message>
        <location filename="../converter/ConverterWindow.cpp" line="+49"/>
        <source>VEKQuote File Converter</source>
        <translation>Convertisseur de fichiers VEKQuote</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select File To Convert</source>
        <translation>Choisir le fichier à convertir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text Files (*.*)</source>
        <extracomment>The open dialog&apos;s file type; &quot;(*.*)&quot; stays as it is.</extracomment>
        <translation>Fichiers texte (*.*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File to convert</source>
        <translation>Fichier à convertir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Layout of the file</source>
        <translation>Format du fichier</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>New Line (Each Quote is one line long)</source>
        <extracomment>The first of the three layouts a file can be converted from, one a line of a list 385 pixels wide that grows to a longer text.</extracomment>
        <translation>Nouvelle ligne (une citation par ligne)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Blank Line ( A Blank Line between each Quote)</source>
        <extracomment>The second layout, in the same list.</extracomment>
        <translation>Ligne vide simple (une ligne vide entre les citations)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%% (A Line Containing %% Other Double Blanks to be removed)</source>
        <extracomment>The third layout, in the same list. &quot;%%&quot; is the separator line itself, no placeholder, and stays as it is.</extracomment>
        <translation>%% (une ligne contenant %% ; autres lignes vides supprimées)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>GO</source>
        <extracomment>A button 57 pixels wide beside its picture: keep it short.</extracomment>
        <translation>Lancer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quit</source>
        <extracomment>A button 57 pixels wide beside its picture: keep it short.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Original File Will be Renamed to .bak </source>
        <extracomment>&quot;.bak&quot; is the ending of the copy&apos;s file name and stays as it is; the label grows to its text. The English ends in a space, a translation need not.</extracomment>
        <translation>Le fichier d&apos;origine sera renommé en .bak </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Status</source>
        <extracomment>The status bar&apos;s name, said by a screen reader.</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Quotes %1</source>
        <extracomment>How many quotes are converted so far.</extracomment>
        <translation>Citations : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quotes %1, File Converted: %2</source>
        <extracomment>The status line once a file is converted: the count of quotes, then the file&apos;s path.</extracomment>
        <translation>Citations : %1, fichier converti : %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1
is in the viewer&apos;s layout already: its quotes are separated by two empty lines. Converting it again would cut them up.</source>
        <extracomment>Asked before a file is converted; %1 is the file&apos;s path, on a line of its own.</extracomment>
        <translation>%1
est déjà au format de la visionneuse : ses citations sont séparées par deux lignes vides. Le convertir à nouveau les découperait.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1.bak
is there already, and may hold the file as it was before an earlier conversion. Replace it with the file as it is now, or keep it and convert nothing?</source>
        <extracomment>Asked before a file is converted; %1.bak is the path of the copy, on a line of its own.</extracomment>
        <translation>%1.bak
existe déjà et contient peut-être le fichier tel qu&apos;il était avant une conversion précédente. Faut-il le remplacer par le fichier dans son état actuel, ou le conserver et ne rien convertir ?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
</context>
<context>
    <name>PopupWindow</name>
    <message>
        <location filename="../popup/PopupWindow.cpp" line="+55"/>
        <source>VEK Quote Display</source>
        <extracomment>The popup&apos;s window title, seen only in the task bar and the window list.</extracomment>
        <translation>Citation VEK Quote</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Display</source>
        <extracomment>Stands where the quote goes until one is set, and stays when the quote file cannot be read. An &quot;&amp;&quot; would underline the letter after it.</extracomment>
        <translation>Affichage</translation>
    </message>
</context>
<context>
    <name>vq::AboutBox</name>
    <message>
        <location filename="../viewer/AboutBox.cpp" line="+72"/>
        <source>Program Version %1</source>
        <extracomment>The first line of the box of program information; %1 is the version, as 1.3.0.1.</extracomment>
        <translation>Version du programme %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created %1</source>
        <extracomment>%1 is the date the program file was written, in the user&apos;s short date format.</extracomment>
        <translation>Créé le %1</translation>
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
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Version:</source>
        <extracomment>A label 48 pixels wide (8 point text) before the version number: shorten it if it is longer.</extracomment>
        <translation>Version :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Program Information</source>
        <translation>Informations sur le programme</translation>
    </message>
</context>
<context>
    <name>vq::CommandLine</name>
    <message>
        <location filename="../desktop/CommandLine.cpp" line="+42"/>
        <source>Usage: %1 [OPTION]... [FILE]</source>
        <extracomment>--help: %1 is the program&apos;s command; [OPTION] and [FILE] are what may follow it.</extracomment>
        <translation>Utilisation : %1 [OPTION]... [FICHIER]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Usage: %1 [OPTION]...</source>
        <extracomment>--help: %1 is the program&apos;s command; [OPTION] is what may follow it.</extracomment>
        <translation>Utilisation : %1 [OPTION]...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <extracomment>--help: the option lines; keep the options and the column they start in.</extracomment>
        <translation>  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FILE:</source>
        <translation>FICHIER :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Qt&apos;s own options, such as -style and -platform, are accepted too.</source>
        <translation>Les options propres à Qt, comme -style et -platform, sont aussi acceptées.</translation>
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
        <translation>Licence GPLv3+ : GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre. Vous êtes libre de le modifier et de le redistribuer.
Ce logiciel n&apos;est accompagné d&apos;ABSOLUMENT AUCUNE GARANTIE, dans les limites permises par la loi.
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: %2; try &apos;%1 --help&apos;</source>
        <extracomment>A wrong command line: %1 is the program&apos;s command, %2 what is wrong.</extracomment>
        <translation>%1 : %2 ; essayez « %1 --help »</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file name is empty</source>
        <translation>le nom de fichier est vide</translation>
    </message>
</context>
<context>
    <name>vq::FavouritesDialog</name>
    <message>
        <location filename="../viewer/FavouritesDialog.cpp" line="+59"/>
        <source>VEKQuote - Add Quote</source>
        <extracomment>The title of the window that adds a quote to the favourites file.</extracomment>
        <translation>VEKQuote - Ajouter une citation</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quote to Add</source>
        <translation>Citation à ajouter</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>The favourites file was written in the Windows-1252 encoding, which cannot hold every character of this quote. It is now saved as UTF-8, so that nothing is lost: the quotes already in it are unchanged, and the new one is added whole.

%1</source>
        <translation>Le fichier des favoris était enregistré dans l&apos;encodage Windows-1252, qui ne peut pas contenir tous les caractères de cette citation. Il est désormais enregistré en UTF-8, afin que rien ne soit perdu : les citations qu&apos;il contenait déjà restent inchangées et la nouvelle est ajoutée en entier.

%1</translation>
    </message>
    <message>
        <location filename="../viewer/FavouritesEncoding.cpp" line="+20"/>
        <source>The file is written in UTF-16 but ends in half a character (it has an odd number of bytes), so nothing can be added after it without changing its last line. It was left as it is. Open it in a text editor, save it again, and add the quote once more.</source>
        <translation>Le fichier est en UTF-16 mais se termine par un demi-caractère (il compte un nombre impair d&apos;octets) ; on ne peut donc rien lui ajouter sans modifier sa dernière ligne. Il a été laissé tel quel. Ouvrez-le dans un éditeur de texte, enregistrez-le à nouveau, puis ajoutez encore une fois la citation.</translation>
    </message>
</context>
<context>
    <name>vq::FileFailure</name>
    <message>
        <location filename="../files/FileLocation.h" line="+29"/>
        <source>%1 is a link owned by another user</source>
        <translation>%1 est un lien qui appartient à un autre utilisateur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a link, and a copy is never written through a link</source>
        <translation>%1 est un lien ; une copie n&apos;est jamais écrite à travers un lien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <location filename="../files/FileLock.h" line="+29"/>
        <source>Another program kept the file locked</source>
        <translation>Un autre programme a gardé le fichier verrouillé</translation>
    </message>
    <message>
        <location filename="../files/RegularFile.cpp" line="+134"/>
        <source>Is a folder, not a file</source>
        <translation>C&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a device, not a file</source>
        <translation>C&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a named pipe, not a file</source>
        <translation>C&apos;est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a socket, not a file</source>
        <translation>C&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../quotedata/CaseFold.h" line="+20"/>
        <source>ICU cannot fold case: %1</source>
        <translation>ICU ne peut pas convertir la casse : %1</translation>
    </message>
    <message>
        <location filename="../quotedata/QuoteFile.cpp" line="+38"/>
        <source>text too long for a quote file</source>
        <translation>texte trop long pour un fichier de citations</translation>
    </message>
    <message>
        <location filename="../settings/IniFile.cpp" line="+361"/>
        <source>A settings line cannot hold a line break</source>
        <translation>Une ligne de réglages ne peut pas contenir de saut de ligne</translation>
    </message>
    <message>
        <location filename="../desktop/FailureDisplay.cpp" line="+75"/>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot open file </source>
        <extracomment>Said when no file was chosen, so no name follows; the English keeps the space where a name would stand, a translation need not.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <location filename="../converter/ConverterWindow.cpp" line="-47"/>
        <source>No file was chosen</source>
        <translation>Aucun fichier n&apos;a été choisi</translation>
    </message>
</context>
<context>
    <name>vq::HelpWindow</name>
    <message>
        <location filename="../widgets/HelpWindow.cpp" line="+26"/>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the program&apos;s title, such as &quot;VEK Quote&quot;.</extracomment>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The help document was not found.</source>
        <translation>Le document d&apos;aide est introuvable.</translation>
    </message>
</context>
<context>
    <name>vq::MainWindow</name>
    <message numerus="yes">
        <location filename="../viewer/MainWindow.cpp" line="+71"/>
        <source>%n file(s) passed over</source>
        <extracomment>Below the quote, when a folder is open: how many of its files add no quote.</extracomment>
        <translation>
            <numerusform>%n fichier ignoré</numerusform>
            <numerusform>%n fichiers ignorés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: holds no quote</source>
        <extracomment>A line of the hint of the files passed over; %1 is a file&apos;s name.</extracomment>
        <translation>%1 : ne contient aucune citation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <extracomment>A line of the hint of the files passed over: %1 is a file&apos;s name, %2 why it cannot be read.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Sorting the names…</source>
        <extracomment>In the list of quote names, greyed out, while a big file&apos;s names are put in order.</extracomment>
        <translation>Tri des noms…</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Files Passed Over</source>
        <translation>Fichiers ignorés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Status</source>
        <extracomment>Spoken name of the line at the window&apos;s foot that tells what went wrong.</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Quote Number</source>
        <extracomment>Tooltip of the number of the quote on show, between the two triangles.</extracomment>
        <translation>Numéro de la citation</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Font Size Changer</source>
        <extracomment>Tooltip and spoken name of the small up-and-down button that sets the text size.</extracomment>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Exit Countdown 
Click to Cancel</source>
        <extracomment>Tooltip of the red seconds counting down to the program&apos;s end, on two lines.</extracomment>
        <translation>Compte à rebours avant fermeture 
Cliquez pour annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit Countdown</source>
        <translation>Compte à rebours avant fermeture</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Quote</source>
        <extracomment>Spoken name of the box that shows the quote.</extracomment>
        <translation>Citation</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Quote List</source>
        <extracomment>Spoken name of the drop-down list of the quotes&apos; names.</extracomment>
        <translation>Liste des citations</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;File</source>
        <extracomment>The menus of the bar and its one command (Search): no two of them may share a letter.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>   Total Quotes %1  </source>
        <extracomment>At the toolbar&apos;s right edge; keep the spaces around it, which part it from the buttons.</extracomment>
        <translation>   Citations : %1  </translation>
    </message>
    <message>
        <location line="+75"/>
        <source>VEKQuote : %1</source>
        <extracomment>The window&apos;s title: the program&apos;s name and the file of the quote on show.</extracomment>
        <translation>VEKQuote : %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close Without Saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Text Files (*.txt);;All Files (*)</source>
        <extracomment>The open dialog&apos;s two file types; the patterns in brackets and &quot;;;&quot; between them stay as they are.</extracomment>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../viewer/MainWindowCommands.cpp" line="+19"/>
        <source>Select Quote File</source>
        <translation>Choisir un fichier de citations</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open</source>
        <extracomment>File menu: opens a quote file.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Folder…</source>
        <translation>Ouvrir un dossier…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Random Quote (Ctrl+R)</source>
        <translation>Citation au hasard (Ctrl+R)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Random Quote</source>
        <translation>Citation au hasard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New &amp;Random Quote</source>
        <translation>Nouvelle citation au &amp;hasard</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>Back</source>
        <extracomment>Back to the quote shown before this one: a View menu item and the spoken name of the arrow button.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Last Displayed Quote (Ctrl+L)</source>
        <translation>Dernière citation affichée (Ctrl+L)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Last Displayed Quote</source>
        <translation>&amp;Dernière citation affichée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show Previous Quote (Ctrl + P)</source>
        <translation>Afficher la citation précédente (Ctrl + P)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous</source>
        <extracomment>View menu: the quote before this one in the file.</extracomment>
        <translation>Précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Previous Quote</source>
        <translation>Citation &amp;précédente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show Next Quote (Ctrl + N)</source>
        <translation>Afficher la citation suivante (Ctrl + N)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <extracomment>View menu: the quote after this one in the file.</extracomment>
        <translation>Suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next Quote</source>
        <translation>Citation &amp;suivante</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy to Clipboard (Ctrl + C)</source>
        <translation>Copier dans le presse-papiers (Ctrl + C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy </source>
        <extracomment>Edit menu: copies the quote. The English ends in a space; keep one at the end.</extracomment>
        <translation>Copier </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy To Clipboard</source>
        <translation>&amp;Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Find Quote (Ctrl + F)</source>
        <translation>Rechercher une citation (Ctrl + F)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Search</source>
        <extracomment>A command of the menu bar itself, beside the menus: its letter must differ from theirs.</extracomment>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Set Screen
Saver Text</source>
        <extracomment>A tooltip on two lines.</extracomment>
        <translation>Définir le texte de
l&apos;économiseur d&apos;écran</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set Marque Text</source>
        <extracomment>Edit menu: makes the quote the screen saver&apos;s scrolling text.</extracomment>
        <translation>Définir le texte défilant</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add Quote To Favourites (Ctrl + A)</source>
        <translation>Ajouter la citation aux favoris (Ctrl + A)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add current to favourites</source>
        <translation>Ajouter la citation aux favoris</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add To FavQuote File</source>
        <extracomment>&quot;FavQuote&quot; is the name of the favourites file and stays as it is.</extracomment>
        <translation>&amp;Ajouter au fichier FavQuote</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>P&amp;opup Settings…</source>
        <extracomment>Edit menu: opens the window with the popup&apos;s options.</extracomment>
        <translation>Réglages de la fenêtre &amp;surgissante…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Increase Font Size</source>
        <translation>Agrandir le texte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Decrease Font Size</source>
        <translation>Réduire le texte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit (Ctrl + X)</source>
        <translation>Quitter (Ctrl + X)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>Context menu: ends the program; no letter, as the key Ctrl+X is shown beside it.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About Vek Quote</source>
        <translation>À propos de Vek Quote</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <extracomment>Help menu: opens the box with the program&apos;s version.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help</source>
        <extracomment>Help menu: opens the help document.</extracomment>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>vq::PopupSettingsDialog</name>
    <message>
        <location filename="../viewer/PopupSettingsDialog.cpp" line="+88"/>
        <source>Popup Settings</source>
        <extracomment>The title of the window with the popup&apos;s options.</extracomment>
        <translation>Réglages de la fenêtre surgissante</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show a quote when I &amp;log in</source>
        <translation>Afficher une citation à l&apos;&amp;ouverture de session</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adds the popup to the programs your desktop starts when you log in; switched off, it is taken out of them again.</source>
        <translation>Ajoute la fenêtre surgissante aux applications que votre bureau lance à l&apos;ouverture de session ; décochée, elle en est retirée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>once</source>
        <extracomment>In the box of minutes between showings, for 0: one quote, then the popup ends.</extracomment>
        <translation>une fois</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show a new quote &amp;every</source>
        <extracomment>The first part of &quot;Show a new quote every [N] minutes&quot;.</extracomment>
        <translation>Afficher une nouvelle citation &amp;toutes les</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>minutes</source>
        <extracomment>The last part of &quot;Show a new quote every [N] minutes&quot;.</extracomment>
        <translation>minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The popup then waits without a window between showings, using no processor time, and ends when this is set back to “once”.</source>
        <translation>La fenêtre surgissante attend alors sans fenêtre entre deux citations, sans utiliser le processeur, et s&apos;arrête quand on revient à « une fois ».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Not between</source>
        <translation>&amp;Pas entre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quiet from</source>
        <translation>Calme à partir de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quiet until</source>
        <translation>Calme jusqu&apos;à</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>and</source>
        <extracomment>Between the two times of &quot;Not between [HH:MM] and [HH:MM]&quot;.</extracomment>
        <translation>et</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No quote is shown in these hours, which may run past midnight; the next comes when they end.</source>
        <translation>Aucune citation n&apos;est affichée pendant ces heures, qui peuvent passer minuit ; la suivante vient quand elles sont finies.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Window</source>
        <translation>&amp;Fenêtre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>N&amp;otification</source>
        <translation>&amp;Notification</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show as:</source>
        <translation>Afficher en :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A window stays on top of the others for 20 seconds; a notification comes where the desktop shows its messages. Automatic takes the notification where a window cannot be kept on top.</source>
        <translation>Une fenêtre reste 20 secondes au-dessus des autres ; une notification apparaît là où le bureau affiche ses messages. Automatique choisit la notification là où une fenêtre ne peut rester au premier plan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quote of the &amp;day</source>
        <translation>Citation du &amp;jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The same quote all day long, and a new one the next day.</source>
        <translation>La même citation toute la journée, une nouvelle le lendemain.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>any length</source>
        <extracomment>In the box of the longest quote shown, for 0: no limit.</extracomment>
        <translation>toute longueur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Only quotes &amp;up to</source>
        <extracomment>The first part of &quot;Only quotes up to [N] characters&quot;.</extracomment>
        <translation>&amp;Seulement les citations jusqu&apos;à</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>characters</source>
        <extracomment>The last part of &quot;Only quotes up to [N] characters&quot;.</extracomment>
        <translation>caractères</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longer quotes are never shown; when none is short enough, the shortest is.</source>
        <translation>Les citations plus longues ne sont jamais affichées ; si aucune n&apos;est assez courte, la plus courte l&apos;est.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>When the viewer has a folder open:</source>
        <extracomment>Above the options that only a folder of quote files has.</extracomment>
        <translation>Quand la visionneuse a un dossier ouvert :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every &amp;quote equally likely</source>
        <translation>Chaque &amp;citation aussi probable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every f&amp;ile equally likely</source>
        <translation>Chaque fic&amp;hier aussi probable</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A file of many quotes comes up more often than a small one.</source>
        <translation>Un fichier de nombreuses citations revient plus souvent qu&apos;un petit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each file as often as any other, whatever its size.</source>
        <translation>Chaque fichier aussi souvent que les autres, quelle que soit sa taille.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files to draw from</source>
        <translation>Fichiers où puiser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Files to draw from:</source>
        <translation>F&amp;ichiers où puiser :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The popup leaves the files you uncheck out.</source>
        <translation>La fenêtre surgissante laisse de côté les fichiers décochés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Close</source>
        <translation>Fe&amp;rmer</translation>
    </message>
</context>
<context>
    <name>vq::PopupShowings</name>
    <message>
        <location filename="../popup/PopupShowings.cpp" line="+125"/>
        <source>Show in Viewer</source>
        <extracomment>The action of the popup&apos;s notification: opens the viewer on the quote&apos;s file.</extracomment>
        <translation>Afficher dans la visionneuse</translation>
    </message>
</context>
<context>
    <name>vq::ProgramDescription</name>
    <message>
        <location filename="../viewer/ViewerProgram.cpp" line="+19"/>
        <source>Shows quotes from a quote file: at random, by number, by name or by a text they hold.</source>
        <translation>Affiche les citations d&apos;un fichier de citations : au hasard, par numéro, par nom ou par un texte qu&apos;elles contiennent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>open FILE as the quote file, or a folder as one book of all its quote files; it is remembered for the next start, as a file chosen with Open.</source>
        <translation>ouvrir FICHIER comme fichier de citations, ou un dossier comme un seul recueil de tous ses fichiers de citations ; il est retenu pour le prochain démarrage, comme un fichier choisi avec Ouvrir.</translation>
    </message>
    <message>
        <location filename="../converter/main.cpp" line="+11"/>
        <source>Rewrites a file of quotes laid out one a line, with blank lines or with %% lines between them
into the layout of VEK Quote, keeping the file as it was in FILE.bak.</source>
        <translation>Réécrit au format de VEK Quote un fichier de citations disposées une par ligne, séparées par des
lignes vides ou par des lignes %%, en gardant le fichier tel qu&apos;il était dans FICHIER.bak.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>put FILE into the file name box, as the browse button does; nothing is converted before GO.</source>
        <translation>placer FICHIER dans la zone du nom de fichier, comme le fait le bouton Parcourir ; rien n&apos;est converti avant un clic sur Lancer.</translation>
    </message>
    <message>
        <location filename="../popup/PopupProgram.cpp" line="+17"/>
        <source>Shows a random quote from the viewer&apos;s quote file on top of the other windows for 20 seconds
or until it is double-clicked.</source>
        <translation>Affiche une citation au hasard du fichier de citations de la visionneuse, au-dessus des autres
fenêtres, pendant 20 secondes ou jusqu&apos;à un double-clic.</translation>
    </message>
</context>
<context>
    <name>vq::QuoteBook</name>
    <message>
        <location filename="../viewer/QuoteBook.h" line="+37"/>
        <source>Please Select New Quote File</source>
        <extracomment>The one quote shown when no quote file can be read: it asks for a file to be opened.</extracomment>
        <translation>Veuillez choisir un nouveau fichier de citations</translation>
    </message>
</context>
<context>
    <name>vq::SearchDialog</name>
    <message>
        <location filename="../viewer/SearchDialog.cpp" line="+60"/>
        <source>Search Quotes</source>
        <translation>Rechercher des citations</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Matching Quotes</source>
        <translation>Citations trouvées</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Search Text</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Find</source>
        <extracomment>Spoken name of the button that searches, a picture of binoculars.</extracomment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Close</source>
        <extracomment>Tooltip and spoken name of the button that closes the search window.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>No quote holds “%1”.</source>
        <extracomment>Shown in the empty result list; %1 is the text searched for.</extracomment>
        <translation>Aucune citation ne contient « %1 ».</translation>
    </message>
</context>
<context>
    <name>vq::VersionInfo</name>
    <message>
        <location filename="../desktop/VersionInfo.cpp" line="+22"/>
        <source>Contact: %1</source>
        <extracomment>In the About box; %1 is the makers&apos; mail address.</extracomment>
        <translation>Contact : %1</translation>
    </message>
</context>
</TS>
