<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindowMenus</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ModelText</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1; the old content is kept in &quot;%2&quot;</source>
        <translation>%1; der alte Inhalt liegt in „%2“</translation>
    </message>
    <message>
        <source>Nothing was saved: the old &quot;%1&quot; cannot be kept as &quot;%2&quot;: %3</source>
        <translation>Nichts wurde gespeichert: das alte „%1“ kann nicht als „%2“ behalten werden: %3</translation>
    </message>
    <message>
        <source>Portable: files, settings and exported fonts in %1</source>
        <translation>Portabel: Dateien, Einstellungen und exportierte Schriften in %1</translation>
    </message>
    <message>
        <source>Program files: %1</source>
        <translation>Programmdateien: %1</translation>
    </message>
    <message>
        <source>Your language databases and plug-ins: %1</source>
        <translation>Ihre Sprachdatenbanken und Plug-ins: %1</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>Exported fonts: %1</source>
        <translation>Exportierte Schriften: %1</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; names no character format: &apos;%2&apos; is not a valid integer value</source>
        <translation>Der Dateiname „%1“ nennt kein Zeichenformat: &apos;%2&apos; ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>the file ends where %1 is due</source>
        <translation>die Datei endet, wo %1 erwartet wird</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number (%2 is due)</source>
        <translation>&apos;%1&apos; ist keine Zahl (%2 wird erwartet)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value (%2)</source>
        <translation>&apos;%1&apos; ist keine gültige Ganzzahl (%2)</translation>
    </message>
    <message>
        <source>the signature offset</source>
        <translation>der Versatz der Signatur</translation>
    </message>
    <message>
        <source>the number of firmware versions</source>
        <translation>die Anzahl der Firmware-Versionen</translation>
    </message>
    <message>
        <source>a firmware version</source>
        <translation>eine Firmware-Version</translation>
    </message>
    <message>
        <source>the image size</source>
        <translation>die Abbildgröße</translation>
    </message>
    <message>
        <source>a font offset</source>
        <translation>ein Schriftversatz</translation>
    </message>
    <message>
        <source>a font width</source>
        <translation>eine Schriftbreite</translation>
    </message>
    <message>
        <source>a font height</source>
        <translation>eine Schrifthöhe</translation>
    </message>
    <message>
        <source>Filesize %1 too big to merge ! </source>
        <translation>Dateigröße %1 zu groß zum Einfügen ! </translation>
    </message>
    <message>
        <source>The block end lies before the block start: there is no block to save.</source>
        <translation>Das Blockende liegt vor dem Blockanfang: es gibt keinen Block zu speichern.</translation>
    </message>
    <message>
        <source>The block starts outside the image: there is no block to save.</source>
        <translation>Der Block beginnt außerhalb des Abbilds: es gibt keinen Block zu speichern.</translation>
    </message>
    <message>
        <source>The block end lies before the block start: nothing to paste.</source>
        <translation>Das Blockende liegt vor dem Blockanfang: nichts einzufügen.</translation>
    </message>
    <message>
        <source>The block starts outside the image: nothing to paste.</source>
        <translation>Der Block beginnt außerhalb des Abbilds: nichts einzufügen.</translation>
    </message>
    <message>
        <source>The block of %1 bytes does not fit between the current character and the end of the image.</source>
        <translation>Der Block von %1 Bytes passt nicht zwischen das aktuelle Zeichen und das Ende des Abbilds.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid hexadecimal address</source>
        <translation>&apos;%1&apos; ist keine gültige hexadezimale Adresse</translation>
    </message>
    <message>
        <source>Number of characters is not defined !</source>
        <translation>Anzahl der Zeichen ist nicht festgelegt !</translation>
    </message>
    <message>
        <source>Save &quot;%1&quot; fonts in :

%2</source>
        <translation>Schriften „%1“ speichern in :

%2</translation>
    </message>
    <message>
        <source>The glyph data of these fonts runs past the end of the image; only the bytes inside it were exported:%1</source>
        <translation>Die Glyphendaten dieser Schriften reichen über das Ende des Abbilds; nur die Bytes darin wurden exportiert:%1</translation>
    </message>
    <message>
        <source>The sheet is %1 x %2 pixels, which fits the set at no whole scale; at scale 1 it is %3 x %4 pixels.</source>
        <translation>Das Blatt ist %1 x %2 Pixel groß und passt bei keinem ganzen Maßstab zum Satz; bei Maßstab 1 hat es %3 x %4 Pixel.</translation>
    </message>
    <message>
        <source>not a readable PNG file: %1</source>
        <translation>keine lesbare PNG-Datei: %1</translation>
    </message>
    <message>
        <source>the PNG picture has an unusable size (%1 x %2 pixels)</source>
        <translation>das PNG-Bild hat eine unbrauchbare Größe (%1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>the PNG file is damaged: %1</source>
        <translation>die PNG-Datei ist beschädigt: %1</translation>
    </message>
    <message>
        <source>FreeType could not be started.</source>
        <translation>FreeType konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Not a font file FreeType can read (%1).</source>
        <translation>Keine Schriftdatei, die FreeType lesen kann (%1).</translation>
    </message>
    <message>
        <source>The font has no Unicode character map, so its glyphs cannot be matched to codes.</source>
        <translation>Die Schrift hat keine Unicode-Zeichentabelle, daher lassen sich ihre Glyphen keinen Codes zuordnen.</translation>
    </message>
    <message>
        <source>The font cannot be set to %1 pixels (%2).</source>
        <translation>Die Schrift lässt sich nicht auf %1 Pixel setzen (%2).</translation>
    </message>
    <message>
        <source>The font&apos;s bitmaps cannot be selected (%1).</source>
        <translation>Die Bitmaps der Schrift lassen sich nicht wählen (%1).</translation>
    </message>
    <message>
        <source>The font has neither outlines nor bitmaps.</source>
        <translation>Die Schrift hat weder Umrisse noch Bitmaps.</translation>
    </message>
    <message>
        <source>Imported %1 glyphs, %2 codes missing (%3), %4 pixels cropped.</source>
        <translation>%1 Glyphen importiert, %2 Codes fehlen (%3), %4 Pixel abgeschnitten.</translation>
    </message>
    <message>
        <source>Imported %1 glyphs, %2 codes missing, %3 pixels cropped.</source>
        <translation>%1 Glyphen importiert, %2 Codes fehlen, %3 Pixel abgeschnitten.</translation>
    </message>
    <message numerus="yes">
        <source>%n character missing</source>
        <translation>
            <numerusform>%n Zeichen fehlt</numerusform>
            <numerusform>%n Zeichen fehlen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters missing</source>
        <translation>
            <numerusform>%n Zeichen fehlt</numerusform>
            <numerusform>%n Zeichen fehlen</numerusform>
        </translation>
    </message>
    <message>
        <source>differs</source>
        <translation>verschieden</translation>
    </message>
    <message>
        <source>only in A</source>
        <translation>nur in A</translation>
    </message>
    <message>
        <source>only in B</source>
        <translation>nur in B</translation>
    </message>
    <message>
        <source>not in A</source>
        <translation>nicht in A</translation>
    </message>
    <message>
        <source>not in B</source>
        <translation>nicht in B</translation>
    </message>
    <message>
        <source>same</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>format differs: %1 in A, %2 in B</source>
        <translation>Format verschieden: %1 in A, %2 in B</translation>
    </message>
    <message>
        <source>No changes found!</source>
        <translation>Keine Änderungen gefunden!</translation>
    </message>
    <message>
        <source>%1 vkp export</source>
        <translation>%1 vkp-Export</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <source>Port glyphs</source>
        <translation>Glyphen übertragen</translation>
    </message>
    <message>
        <source>Import glyphs</source>
        <translation>Glyphen importieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Paste block</source>
        <translation>Block einfügen</translation>
    </message>
    <message>
        <source>True Char Map</source>
        <translation>Echte Zeichenkarte</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Einfügen der Datei</translation>
    </message>
    <message>
        <source>Roll left</source>
        <translation>Nach links rollen</translation>
    </message>
    <message>
        <source>Roll right</source>
        <translation>Nach rechts rollen</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Nach oben rollen</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Nach unten rollen</translation>
    </message>
    <message>
        <source>Roll page left</source>
        <translation>Seite nach links rollen</translation>
    </message>
    <message>
        <source>Roll page right</source>
        <translation>Seite nach rechts rollen</translation>
    </message>
    <message>
        <source>Roll page up</source>
        <translation>Seite nach oben rollen</translation>
    </message>
    <message>
        <source>Roll page down</source>
        <translation>Seite nach unten rollen</translation>
    </message>
    <message>
        <source>Read:    %1</source>
        <translation>Gelesen: %1</translation>
    </message>
    <message>
        <source>Current: %1</source>
        <translation>Aktuell: %1</translation>
    </message>
    <message>
        <source>Start  :  %1
End   :  %2

Fonts size:  %3 k</source>
        <translation>Anfang :  %1
Ende   :  %2

Größe:  %3 k</translation>
    </message>
    <message>
        <source>%1  Fonts   ( %2 char. )</source>
        <translation>%1  Schriften ( %2 Zeich. )</translation>
    </message>
    <message>
        <source> H.</source>
        <translation> H.</translation>
    </message>
    <message>
        <source> Font size/style</source>
        <translation> Größe/Stil</translation>
    </message>
    <message>
        <source> W.</source>
        <translation> B.</translation>
    </message>
    <message>
        <source> Char. set</source>
        <translation> Zeichensatz</translation>
    </message>
    <message>
        <source>base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1  char. sets</source>
        <translation>%1  Zeichensätze</translation>
    </message>
    <message>
        <source> Chars : %1  (%2)</source>
        <translation> Zeichen : %1  (%2)</translation>
    </message>
    <message>
        <source> Chars : </source>
        <translation> Zeichen : </translation>
    </message>
    <message>
        <source>Chars : </source>
        <translation>Zeichen : </translation>
    </message>
</context>
<context>
    <name>karvel::ui::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language could not be stored in %1: %2</source>
        <translation>Die Sprache konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Karvel speaks the chosen language after a restart.</source>
        <translation>Karvel spricht die gewählte Sprache nach einem Neustart.</translation>
    </message>
</context>
</TS>
