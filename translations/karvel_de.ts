<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FilesMessages</name>
    <message>
        <source>syntax error</source>
        <translation>Syntaxfehler</translation>
    </message>
    <message>
        <source>pragma %1 is still %2 at the end of the file</source>
        <translation>Pragma %1 ist am Dateiende noch %2</translation>
    </message>
    <message>
        <source>pragma %1 is already %2</source>
        <translation>Pragma %1 ist schon %2</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>eingeschaltet</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>ausgeschaltet</translation>
    </message>
    <message>
        <source>unknown pragma &quot;%1&quot;</source>
        <translation>unbekanntes Pragma „%1“</translation>
    </message>
    <message>
        <source>the offset is still in force at the end of the file</source>
        <translation>der Offset gilt am Dateiende noch</translation>
    </message>
    <message>
        <source>unclosed /* comments out the rest of the file</source>
        <translation>nicht geschlossenes /* macht den Rest der Datei zum Kommentar</translation>
    </message>
    <message>
        <source>*/ without /*</source>
        <translation>*/ ohne /*</translation>
    </message>
    <message>
        <source>%1 above FFFFFFFF</source>
        <translation>%1 größer als FFFFFFFF</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>more than two data fields</source>
        <translation>mehr als zwei Datenfelder</translation>
    </message>
    <message>
        <source>no data after the address</source>
        <translation>keine Daten nach der Adresse</translation>
    </message>
    <message>
        <source>no new data</source>
        <translation>keine neuen Daten</translation>
    </message>
    <message>
        <source>old data shorter than new data</source>
        <translation>alte Daten kürzer als neue Daten</translation>
    </message>
    <message>
        <source>the offset puts the address below 0</source>
        <translation>der Offset macht die Adresse kleiner als 0</translation>
    </message>
    <message>
        <source>the offset puts the address past FFFFFFFF</source>
        <translation>der Offset macht die Adresse größer als FFFFFFFF</translation>
    </message>
    <message>
        <source>placeholder instead of patch data</source>
        <translation>Platzhalter statt Patch-Daten</translation>
    </message>
    <message>
        <source>0x takes 1 to 8 hexadecimal digits</source>
        <translation>0x verlangt 1 bis 8 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>0n takes 1 to 32 binary digits</source>
        <translation>0n verlangt 1 bis 32 Binärziffern</translation>
    </message>
    <message>
        <source>0i takes 1 to 3, 5, 8, 10, 13, 15, 17 or 20 digits</source>
        <translation>0i verlangt 1 bis 3, 5, 8, 10, 13, 15, 17 oder 20 Ziffern</translation>
    </message>
    <message>
        <source>0i number out of the range of its %1 byte</source>
        <translation>0i-Zahl passt nicht in ihr %1 Byte</translation>
    </message>
    <message>
        <source>0i number out of the range of its %1 bytes</source>
        <translation>0i-Zahl passt nicht in ihre %1 Bytes</translation>
    </message>
    <message>
        <source>\u only in &apos;...&apos; strings</source>
        <translation>\u nur in &apos;...&apos;-Zeichenketten</translation>
    </message>
    <message>
        <source>\x takes 2 hexadecimal digits</source>
        <translation>\x verlangt 2 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>\u takes 4 hexadecimal digits</source>
        <translation>\u verlangt 4 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>\x above 7E in a &quot;...&quot; string</source>
        <translation>\x über 7E in einer &quot;...&quot;-Zeichenkette</translation>
    </message>
    <message>
        <source>octal escape above 377</source>
        <translation>Oktal-Escape über 377</translation>
    </message>
    <message>
        <source>unknown escape in a string</source>
        <translation>unbekanntes Escape in einer Zeichenkette</translation>
    </message>
    <message>
        <source>unclosed string</source>
        <translation>nicht geschlossene Zeichenkette</translation>
    </message>
    <message>
        <source>unescaped /*, */ or // in a string</source>
        <translation>/*, */ oder // ohne Escape in einer Zeichenkette</translation>
    </message>
    <message>
        <source>odd number of hexadecimal digits</source>
        <translation>ungerade Anzahl Hexadezimalziffern</translation>
    </message>
    <message>
        <source>phone addresses taken from A0000000</source>
        <translation>Telefonadressen ab A0000000 gerechnet</translation>
    </message>
    <message>
        <source>the bytes at %1 reach past the image end</source>
        <translation>die Bytes bei %1 reichen über das Ende des Abbilds hinaus</translation>
    </message>
    <message>
        <source>not reverted: the patch disables undo here</source>
        <translation>nicht zurückgenommen: der Patch schaltet undo hier aus</translation>
    </message>
    <message>
        <source>no old data to revert to</source>
        <translation>keine alten Daten zum Zurücknehmen</translation>
    </message>
    <message>
        <source>already reverted; skipped</source>
        <translation>schon zurückgenommen; übersprungen</translation>
    </message>
    <message>
        <source>already applied; skipped</source>
        <translation>schon angewandt; übersprungen</translation>
    </message>
    <message>
        <source>holds neither the new nor the old bytes</source>
        <translation>enthält weder die neuen noch die alten Bytes</translation>
    </message>
    <message>
        <source>the old bytes differ from the image</source>
        <translation>die alten Bytes weichen vom Abbild ab</translation>
    </message>
    <message>
        <source>no old data; the bytes there are not checked</source>
        <translation>keine alten Daten; die Bytes dort werden nicht geprüft</translation>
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
        <source>The sheet is %1 x %2 pixels, which fits the set at no whole scale; at scale 1 it is %3 x %4 pixels.</source>
        <translation>Das Blatt ist %1 x %2 Pixel groß und passt bei keinem ganzen Maßstab zum Satz; bei Maßstab 1 hat es %3 x %4 Pixel.</translation>
    </message>
    <message>
        <source>FreeType could not be started.</source>
        <translation>FreeType konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Not a font file FreeType can read, or a damaged one (%1).</source>
        <translation>Keine Schriftdatei, die FreeType lesen kann, oder eine beschädigte (%1).</translation>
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
        <source>The font file is %1.</source>
        <translation>Die Schriftdatei ist %1.</translation>
    </message>
    <message>
        <source>damaged: %1 of the set cannot be read from it</source>
        <translation>beschädigt: %1 des Satzes lassen sich nicht daraus lesen</translation>
    </message>
    <message>
        <source>The font has no glyph for U+%1.</source>
        <translation>Die Schrift hat keine Glyphe für U+%1.</translation>
    </message>
    <message numerus="yes">
        <source>%n glyph</source>
        <translation>
            <numerusform>%n Glyphe</numerusform>
            <numerusform>%n Glyphen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n code</source>
        <translation>
            <numerusform>%n Code</numerusform>
            <numerusform>%n Codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixel</source>
        <translation>
            <numerusform>%n Pixel</numerusform>
            <numerusform>%n Pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1, %2 missing (%3), %4 cropped.</source>
        <translation>Importiert: %1; fehlend: %2 (%3); abgeschnitten: %4.</translation>
    </message>
    <message>
        <source>Imported %1, %2 missing, %3 cropped.</source>
        <translation>Importiert: %1; fehlend: %2; abgeschnitten: %3.</translation>
    </message>
</context>
<context>
    <name>FontsMessages</name>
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
    <message numerus="yes">
        <source>%n character missing</source>
        <translation>
            <numerusform>%n Zeichen fehlt</numerusform>
            <numerusform>%n Zeichen fehlen</numerusform>
        </translation>
    </message>
    <message>
        <source>No font table was found in &quot;%1&quot;</source>
        <translation>In „%1“ wurde keine Schrifttabelle gefunden</translation>
    </message>
</context>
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
        <source>Open binary file</source>
        <translation>Binärdatei öffnen</translation>
    </message>
    <message>
        <source>Save binary file</source>
        <translation>Binärdatei speichern</translation>
    </message>
    <message>
        <source>Load KRV plugin</source>
        <translation>KRV-Plug-in laden</translation>
    </message>
    <message>
        <source>Merge file</source>
        <translation>Datei einfügen</translation>
    </message>
    <message>
        <source>Save vkp</source>
        <translation>vkp speichern</translation>
    </message>
    <message>
        <source>binary and flash files</source>
        <translation>Binär- und Flash-Dateien</translation>
    </message>
    <message>
        <source>binary file</source>
        <translation>Binärdatei</translation>
    </message>
    <message>
        <source>flash file</source>
        <translation>Flash-Datei</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>alle Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>KRV plugins</source>
        <translation>KRV-Plug-ins</translation>
    </message>
    <message>
        <source>v_klay patch</source>
        <translation>v_klay-Patch</translation>
    </message>
    <message>
        <source>BDF font</source>
        <translation>BDF-Schrift</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>Font file</source>
        <translation>Schriftdatei</translation>
    </message>
    <message>
        <source>Unsaved work kept for recovery: %1</source>
        <translation>Ungesicherte Arbeit zur Wiederherstellung: %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Paste selection</source>
        <translation>Auswahl einfügen</translation>
    </message>
    <message>
        <source>Revert to Opened</source>
        <translation>Zurücksetzen wie beim Öffnen</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Waagerecht spiegeln</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Senkrecht spiegeln</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Um 180° drehen</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Embolden</source>
        <translation>Fetter machen</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Breite anpassen</translation>
    </message>
    <message>
        <source>Apply patch %1</source>
        <translation>Patch %1 anwenden</translation>
    </message>
    <message>
        <source>Revert patch %1</source>
        <translation>Patch %1 zurücknehmen</translation>
    </message>
</context>
<context>
    <name>ViewsMessages</name>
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
        <translation>Bas.</translation>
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
    <name>karvel::ui::BlockBar</name>
    <message>
        <source>Enter block start address in hex</source>
        <translation>Blockanfang hexadezimal eingeben</translation>
    </message>
    <message>
        <source>Enter block end address in hex</source>
        <translation>Blockende hexadezimal eingeben</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Save block</source>
        <translation>Block speichern</translation>
    </message>
    <message>
        <source>Set Block Start marker</source>
        <translation>Blockanfang setzen</translation>
    </message>
    <message>
        <source>Set Block end marker</source>
        <translation>Blockende setzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset block markers</source>
        <translation>Blockmarken zurücksetzen</translation>
    </message>
</context>
<context>
    <name>karvel::ui::BottomRow</name>
    <message>
        <source>Save Fonts</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>karvel::ui::CodesGroup</name>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Position    : </source>
        <translation>Position  : </translation>
    </message>
    <message>
        <source>Lgp. code : </source>
        <translation>Lgp-Code : </translation>
    </message>
    <message>
        <source>Unicode   :  </source>
        <translation>Unicode   :  </translation>
    </message>
</context>
<context>
    <name>karvel::ui::EditActions</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear char image</source>
        <translation>Zeichenbild leeren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy char image</source>
        <translation>Zeichenbild kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste char image</source>
        <translation>Zeichenbild einfügen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Read char image from memory</source>
        <translation>Zeichenbild aus dem Speicher lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Write char image to memory</source>
        <translation>Zeichenbild in den Speicher schreiben</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>karvel::ui::FileMenuController</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>karvel::ui::FontAreaGroup</name>
    <message>
        <source>Font Area</source>
        <translation>Schriftbereich</translation>
    </message>
</context>
<context>
    <name>karvel::ui::FontCompareWindow</name>
    <message>
        <source>Port set</source>
        <translation>Satz übertragen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Compare with Another Image</source>
        <translation>Mit anderem Abbild vergleichen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Unterschied</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Font of this image</source>
        <translation>Schrift dieses Abbilds</translation>
    </message>
    <message>
        <source>of the other image</source>
        <translation>des anderen Abbilds</translation>
    </message>
    <message>
        <source>This image</source>
        <translation>Dieses Abbild</translation>
    </message>
    <message>
        <source>Other image</source>
        <translation>Anderes Abbild</translation>
    </message>
    <message>
        <source>All of set</source>
        <translation>Ganzer Satz</translation>
    </message>
    <message>
        <source>Compare with another image</source>
        <translation>Mit anderem Abbild vergleichen</translation>
    </message>
    <message>
        <source>No font table was found in &quot;%1&quot;.</source>
        <translation>In „%1“ wurde keine Schrifttabelle gefunden.</translation>
    </message>
    <message>
        <source>All fonts</source>
        <translation>Alle Schriften</translation>
    </message>
    <message>
        <source>Same row</source>
        <translation>Gleiche Zeile</translation>
    </message>
    <message>
        <source>Set %1 is not in the other image&apos;s font.</source>
        <translation>Satz %1 ist nicht in der Schrift des anderen Abbilds.</translation>
    </message>
    <message>
        <source>Font %1 %2: %3</source>
        <translation>Schrift %1 %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n glyph.</source>
        <translation>
            <numerusform>%n Glyphe kopiert.</numerusform>
            <numerusform>%n Glyphen kopiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n glyphs.</source>
        <translation>
            <numerusform>%n Glyphe kopiert.</numerusform>
            <numerusform>%n Glyphen kopiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karvel::ui::FormatPanel</name>
    <message>
        <source>Char format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Character width</source>
        <translation>Zeichenbreite</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Character height</source>
        <translation>Zeichenhöhe</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>True Char Image</source>
        <translation>Echtes Bild</translation>
    </message>
    <message>
        <source>Hide width bytes</source>
        <translation>Breite verbergen</translation>
    </message>
    <message>
        <source>ACW calculation</source>
        <translation>Breite berechnen</translation>
    </message>
</context>
<context>
    <name>karvel::ui::GlyphImportDialog</name>
    <message>
        <source>Import glyphs from %1</source>
        <translation>Glyphen aus %1 importieren</translation>
    </message>
    <message>
        <source>As they are</source>
        <translation>Wie sie sind</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>Pixel size</source>
        <translation>Pixelgröße</translation>
    </message>
    <message>
        <source>Rows above the baseline</source>
        <translation>Zeilen über der Grundlinie</translation>
    </message>
</context>
<context>
    <name>karvel::ui::GlyphOverviewWindow</name>
    <message>
        <source>Glyph Overview</source>
        <translation>Glyphenübersicht</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Every set of the font</source>
        <translation>Alle Sätze der Schrift</translation>
    </message>
    <message>
        <source>Find: character, U+0416 or 0416</source>
        <translation>Suchen: Zeichen, U+0416 oder 0416</translation>
    </message>
    <message>
        <source>Revert to Opened</source>
        <translation>Zurücksetzen wie beim Öffnen</translation>
    </message>
    <message>
        <source>Put the selected glyphs back as the file held them when it was opened</source>
        <translation>Die gewählten Glyphen so zurücksetzen, wie die Datei sie beim Öffnen enthielt</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>No font table was found in this image.</source>
        <translation>In diesem Abbild wurde keine Schrifttabelle gefunden.</translation>
    </message>
    <message>
        <source>The selected set holds no glyphs.</source>
        <translation>Der gewählte Satz enthält keine Glyphen.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::GlyphTransferController</name>
    <message>
        <source>No font table was found in this image, so there is no font set to export or import.</source>
        <translation>In diesem Abbild wurde keine Schrifttabelle gefunden, daher gibt es keinen Schriftsatz zum Exportieren oder Importieren.</translation>
    </message>
    <message>
        <source>The selected font has no character set with glyphs in the selected row.</source>
        <translation>Die gewählte Schrift hat in der gewählten Zeile keinen Zeichensatz mit Glyphen.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Export font as BDF</source>
        <translation>Schrift als BDF exportieren</translation>
    </message>
    <message>
        <source>Export set as BDF</source>
        <translation>Satz als BDF exportieren</translation>
    </message>
    <message>
        <source>Export set as PNG sheet</source>
        <translation>Satz als PNG-Blatt exportieren</translation>
    </message>
    <message>
        <source>Import glyphs from PNG sheet</source>
        <translation>Glyphen aus PNG-Blatt importieren</translation>
    </message>
    <message>
        <source>Import glyphs from font file</source>
        <translation>Glyphen aus Schriftdatei importieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no glyph for any code of the selected set.</source>
        <translation>„%1“ hat für keinen Code des gewählten Satzes eine Glyphe.</translation>
    </message>
    <message>
        <source>No font table was found in this image, so there are no fonts to restyle.</source>
        <translation>In diesem Abbild wurde keine Schrifttabelle gefunden, es gibt also keine Schriften umzugestalten.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::GoToCharacterDialog</name>
    <message>
        <source>Type a character, U+0416 or 0416.</source>
        <translation>Geben Sie ein Zeichen, U+0416 oder 0416 ein.</translation>
    </message>
    <message>
        <source>The font has no glyph for U+%1.</source>
        <translation>Die Schrift hat keine Glyphe für U+%1.</translation>
    </message>
    <message>
        <source>Go to Character</source>
        <translation>Gehe zu Zeichen</translation>
    </message>
    <message>
        <source>Ж, U+0416 or 0416</source>
        <translation>Ж, U+0416 oder 0416</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
</context>
<context>
    <name>karvel::ui::HelpActions</name>
    <message>
        <source>The history of changes is missing. It was looked for in:
%1</source>
        <translation>Der Änderungsverlauf fehlt. Gesucht wurde in:
%1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The manual is missing. It was looked for in:
%1</source>
        <translation>Das Handbuch fehlt. Gesucht wurde in:
%1</translation>
    </message>
    <message>
        <source>The description of the file format is missing. It was looked for in:
%1</source>
        <translation>Die Beschreibung des Dateiformats fehlt. Gesucht wurde in:
%1</translation>
    </message>
</context>
<context>
    <name>karvel::ui::HexAddressEdit</name>
    <message>
        <source>Enter hex address</source>
        <translation>Adresse hexadezimal eingeben</translation>
    </message>
</context>
<context>
    <name>karvel::ui::HistoryWindow</name>
    <message>
        <source>The list above tells what changed from one version to the next.</source>
        <translation>Die Liste oben sagt, was sich von Version zu Version geändert hat.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>karvel::ui::InfoLabelClipboard</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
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
<context>
    <name>karvel::ui::MainWindowActions</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save vkp</source>
        <translation>vkp speichern</translation>
    </message>
    <message>
        <source>Save block</source>
        <translation>Block speichern</translation>
    </message>
    <message>
        <source>Export set as BDF...</source>
        <translation>Satz als BDF exportieren...</translation>
    </message>
    <message>
        <source>Export font as BDF...</source>
        <translation>Schrift als BDF exportieren...</translation>
    </message>
    <message>
        <source>Export set as PNG sheet...</source>
        <translation>Satz als PNG-Blatt exportieren...</translation>
    </message>
    <message>
        <source>Import glyphs from PNG sheet...</source>
        <translation>Glyphen aus PNG-Blatt importieren...</translation>
    </message>
    <message>
        <source>Import glyphs from font file...</source>
        <translation>Glyphen aus Schriftdatei importieren...</translation>
    </message>
    <message>
        <source>Compare with Another Image...</source>
        <translation>Mit anderem Abbild vergleichen...</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Textvorschau</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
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
        <source>Reset markers</source>
        <translation>Marken zurücksetzen</translation>
    </message>
    <message>
        <source>AutoWrite</source>
        <translation>Autom. schreiben</translation>
    </message>
    <message>
        <source>Zoom x2</source>
        <translation>Zoom x2</translation>
    </message>
    <message>
        <source>Size prefix</source>
        <translation>Größenpräfix</translation>
    </message>
    <message>
        <source>Addr prefix</source>
        <translation>Adresspräfix</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Numbers </source>
        <translation>Ziffern </translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Recover Unsaved Work...</source>
        <translation>Ungespeicherte Arbeit wiederherstellen...</translation>
    </message>
    <message>
        <source>Apply vkp Patch...</source>
        <translation>vkp-Patch anwenden...</translation>
    </message>
    <message>
        <source>Revert vkp Patch...</source>
        <translation>vkp-Patch zurücknehmen...</translation>
    </message>
    <message>
        <source>Show Reference...</source>
        <translation>Vorlage zeigen...</translation>
    </message>
    <message>
        <source>Show a glyph faintly under the canvas; click again to hide it</source>
        <translation>Eine Glyphe blass unter der Zeichenfläche zeigen; erneuter Klick blendet sie aus</translation>
    </message>
    <message>
        <source>Go to Character...</source>
        <translation>Gehe zu Zeichen...</translation>
    </message>
    <message>
        <source>Glyph Overview</source>
        <translation>Glyphenübersicht</translation>
    </message>
    <message>
        <source>Restyle All Fonts...</source>
        <translation>Alle Schriften umgestalten...</translation>
    </message>
</context>
<context>
    <name>karvel::ui::NavigationActions</name>
    <message>
        <source>- 1</source>
        <translation>- 1</translation>
    </message>
    <message>
        <source>- char</source>
        <translation>- Zeichen</translation>
    </message>
    <message>
        <source>- page</source>
        <translation>- Seite</translation>
    </message>
    <message>
        <source>+ 1</source>
        <translation>+ 1</translation>
    </message>
    <message>
        <source>+ char</source>
        <translation>+ Zeichen</translation>
    </message>
    <message>
        <source>+ page</source>
        <translation>+ Seite</translation>
    </message>
</context>
<context>
    <name>karvel::ui::NavigationBar</name>
    <message>
        <source>Hex offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Decrease offset by 1</source>
        <translation>Offset um 1 verringern</translation>
    </message>
    <message>
        <source>Increase offset by 1</source>
        <translation>Offset um 1 erhöhen</translation>
    </message>
    <message>
        <source>Decrease offset by 2</source>
        <translation>Offset um 2 verringern</translation>
    </message>
    <message>
        <source>Increase offset by 2</source>
        <translation>Offset um 2 erhöhen</translation>
    </message>
    <message>
        <source>Decrease offset by charsize</source>
        <translation>Offset um eine Zeichengröße verringern</translation>
    </message>
    <message>
        <source>Increase offset by charsize</source>
        <translation>Offset um eine Zeichengröße erhöhen</translation>
    </message>
    <message>
        <source>Decrease offset by charsize x 32</source>
        <translation>Offset um Zeichengröße x 32 verringern</translation>
    </message>
    <message>
        <source>Increase offset by charsize x 32</source>
        <translation>Offset um Zeichengröße x 32 erhöhen</translation>
    </message>
</context>
<context>
    <name>karvel::ui::PatchExportWindow</name>
    <message>
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Save vkp</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Ausricht.:</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichtung</translation>
    </message>
</context>
<context>
    <name>karvel::ui::ProgramFooter</name>
    <message>
        <source>Karvel is free software under the GNU General Public License, version 3 or later; no warranty.</source>
        <translation>Karvel ist freie Software (GNU GPL, Version 3 oder später); ohne Gewähr.</translation>
    </message>
    <message>
        <source>Version: %1 build %2</source>
        <translation>Version: %1 Build %2</translation>
    </message>
</context>
<context>
    <name>karvel::ui::RecoveryController</name>
    <message>
        <source>1 edit</source>
        <translation>1 Änderung</translation>
    </message>
    <message>
        <source>%1 edits</source>
        <translation>%1 Änderungen</translation>
    </message>
    <message>
        <source>%1 has unsaved changes from %2 (%3). Recover them?</source>
        <translation>%1 hat ungespeicherte Änderungen vom %2 (%3). Wiederherstellen?</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Recovered changes</source>
        <translation>Wiederhergestellte Änderungen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>%1 has unsaved changes from %2 (%3), but the file is no longer the one they were made on, so they cannot be put on it. Save them as a vkp patch instead?</source>
        <translation>%1 hat ungespeicherte Änderungen vom %2 (%3), aber die Datei ist nicht mehr die, an der sie gemacht wurden, daher lassen sie sich nicht anwenden. Stattdessen als vkp-Patch speichern?</translation>
    </message>
    <message>
        <source>Save as vkp patch...</source>
        <translation>Als vkp-Patch speichern...</translation>
    </message>
    <message>
        <source>Save vkp</source>
        <translation>vkp speichern</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>There is no unsaved work to recover.</source>
        <translation>Es gibt keine ungespeicherte Arbeit wiederherzustellen.</translation>
    </message>
    <message>
        <source>a new image</source>
        <translation>ein neues Abbild</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Ungespeicherte Arbeit wiederherstellen</translation>
    </message>
    <message>
        <source>Unsaved work of programs that ended:</source>
        <translation>Ungespeicherte Arbeit beendeter Programme:</translation>
    </message>
</context>
<context>
    <name>karvel::ui::ReferenceDialog</name>
    <message>
        <source>Show Reference</source>
        <translation>Vorlage zeigen</translation>
    </message>
    <message>
        <source>A, U+0041 or 0041</source>
        <translation>A, U+0041 oder 0041</translation>
    </message>
    <message>
        <source>From Font File...</source>
        <translation>Aus Schriftdatei...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Type a character, U+0041 or 0041.</source>
        <translation>Geben Sie ein Zeichen, U+0041 oder 0041 ein.</translation>
    </message>
    <message>
        <source>The chosen set has no glyph for U+%1.</source>
        <translation>Der gewählte Satz hat keine Glyphe für U+%1.</translation>
    </message>
    <message>
        <source>Reference glyph from a font file</source>
        <translation>Vorlage-Glyphe aus einer Schriftdatei</translation>
    </message>
</context>
<context>
    <name>karvel::ui::RestyleFontsDialog</name>
    <message>
        <source>Restyle All Fonts</source>
        <translation>Alle Schriften umgestalten</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Takes</source>
        <translation>Nimmt</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Add file...</source>
        <translation>Datei hinzufügen...</translation>
    </message>
    <message>
        <source>Clear files</source>
        <translation>Dateien entfernen</translation>
    </message>
    <message>
        <source>Sample, in each font as it is and restyled</source>
        <translation>Beispiel in jeder Schrift: wie sie ist und umgestaltet</translation>
    </message>
    <message>
        <source>Font files of the family</source>
        <translation>Schriftdateien der Familie</translation>
    </message>
    <message>
        <source>Add a font file of the family</source>
        <translation>Eine Schriftdatei der Familie hinzufügen</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>bitmap %1 px</source>
        <translation>Bitmap %1 px</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>fett</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Auslassen</translation>
    </message>
    <message>
        <source>%1 at %2 px</source>
        <translation>%1 mit %2 px</translation>
    </message>
    <message>
        <source>%1 at %2 px, centred</source>
        <translation>%1 mit %2 px, zentriert</translation>
    </message>
    <message>
        <source>%1 at %2 px, cropped</source>
        <translation>%1 mit %2 px, beschnitten</translation>
    </message>
    <message>
        <source>%1 rendered at %2 px</source>
        <translation>%1, gezeichnet mit %2 px</translation>
    </message>
    <message>
        <source>no file fits</source>
        <translation>keine Datei passt</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>ausgelassen</translation>
    </message>
    <message>
        <source>Set %1: %2 imported, %3 missing, %4 cropped</source>
        <translation>Satz %1: %2 importiert, %3 fehlen, %4 beschnitten</translation>
    </message>
    <message>
        <source>Add the font files of the family.</source>
        <translation>Fügen Sie die Schriftdateien der Familie hinzu.</translation>
    </message>
    <message>
        <source>%1 would be imported.</source>
        <translation>%1 würden importiert.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::RollGroup</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Roll char image</source>
        <translation>Bild rollen</translation>
    </message>
    <message>
        <source>CharMap</source>
        <translation>Karte</translation>
    </message>
</context>
<context>
    <name>karvel::ui::RowAddressGrid</name>
    <message>
        <source>Click to advance</source>
        <translation>Klicken zum Weiterblättern</translation>
    </message>
</context>
<context>
    <name>karvel::ui::TextPreviewWindow</name>
    <message>
        <source>Text Preview</source>
        <translation>Textvorschau</translation>
    </message>
    <message>
        <source>Type text to see it in the selected font</source>
        <translation>Text eingeben, um ihn in der gewählten Schrift zu sehen</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>The text is too long to show</source>
        <translation>Der Text ist zu lang zum Anzeigen</translation>
    </message>
    <message>
        <source>No font selected</source>
        <translation>Keine Schrift gewählt</translation>
    </message>
</context>
<context>
    <name>karvel::ui::ToolGroup</name>
    <message>
        <source>Pencil: left sets, right clears, middle inverts</source>
        <translation>Stift: links setzt, rechts löscht, Mitte kehrt um</translation>
    </message>
    <message>
        <source>Line (Shift: horizontal, vertical or diagonal)</source>
        <translation>Linie (Umschalt: waagerecht, senkrecht oder diagonal)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Select: drag inside to move, Delete clears, Ctrl+C and Ctrl+V copy and paste, Escape drops</source>
        <translation>Auswahl: innen ziehen verschiebt, Entf löscht, Strg+C und Strg+V kopieren und einfügen, Esc hebt auf</translation>
    </message>
</context>
<context>
    <name>karvel::ui::TransformActions</name>
    <message>
        <source>Flip Horizontally</source>
        <translation>Waagerecht spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Senkrecht spiegeln</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Um 180° drehen</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Shift Up</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Shift Down</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Embolden</source>
        <translation>Fetter machen</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Breite anpassen</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Umformen</translation>
    </message>
</context>
<context>
    <name>karvel::ui::VkpPatchController</name>
    <message>
        <source>Revert vkp patch</source>
        <translation>vkp-Patch zurücknehmen</translation>
    </message>
    <message>
        <source>Apply vkp patch</source>
        <translation>vkp-Patch anwenden</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Every record of %1 is already reverted; nothing changed.</source>
        <translation>Alle Einträge von %1 sind schon zurückgenommen; nichts geändert.</translation>
    </message>
    <message>
        <source>Every record of %1 is already applied; nothing changed.</source>
        <translation>Alle Einträge von %1 sind schon angewandt; nichts geändert.</translation>
    </message>
    <message>
        <source>The patch holds no records; nothing changed.</source>
        <translation>Der Patch enthält keine Einträge; nichts geändert.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::VkpPatchDialog</name>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Revert patch %1</source>
        <translation>Patch %1 zurücknehmen</translation>
    </message>
    <message>
        <source>Apply patch %1</source>
        <translation>Patch %1 anwenden</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Revert anyway</source>
        <translation>Trotzdem zurücknehmen</translation>
    </message>
    <message>
        <source>Apply anyway</source>
        <translation>Trotzdem anwenden</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Fehler und Warnungen</translation>
    </message>
    <message>
        <source>Glyphs changed</source>
        <translation>Geänderte Glyphen</translation>
    </message>
    <message>
        <source>Other bytes changed</source>
        <translation>Andere geänderte Bytes</translation>
    </message>
    <message>
        <source>The patch cannot be reverted: see the errors below.</source>
        <translation>Der Patch kann nicht zurückgenommen werden: siehe die Fehler unten.</translation>
    </message>
    <message>
        <source>The patch has errors and cannot be applied: see below.</source>
        <translation>Der Patch hat Fehler und kann nicht angewandt werden: siehe unten.</translation>
    </message>
    <message>
        <source>Lines %1 hold neither the patch&apos;s new nor its old bytes. Revert anyway only if you know why.</source>
        <translation>Die Zeilen %1 enthalten weder die neuen noch die alten Bytes des Patches. Nehmen Sie ihn nur zurück, wenn Sie wissen, warum.</translation>
    </message>
    <message>
        <source>Lines %1: the image holds other bytes than the patch&apos;s old data; the patch may not fit this firmware. Apply anyway only if you know why.</source>
        <translation>In den Zeilen %1 enthält das Abbild andere Bytes als die alten Daten des Patches; der Patch passt vielleicht nicht zu dieser Firmware. Wenden Sie ihn nur an, wenn Sie wissen, warum.</translation>
    </message>
    <message>
        <source>Every record is already reverted.</source>
        <translation>Alle Einträge sind schon zurückgenommen.</translation>
    </message>
    <message>
        <source>Every record is already applied.</source>
        <translation>Alle Einträge sind schon angewandt.</translation>
    </message>
    <message>
        <source>%1, %2 to write.</source>
        <translation>%1, %2 zu schreiben.</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 already reverted.</source>
        <translation>%1 schon zurückgenommen.</translation>
    </message>
    <message>
        <source>%1 already applied.</source>
        <translation>%1 schon angewandt.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>weicht ab</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>%1: 1 byte</source>
        <translation>%1: 1 Byte</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1: %2 Bytes</translation>
    </message>
    <message>
        <source>No errors or warnings</source>
        <translation>Keine Fehler oder Warnungen</translation>
    </message>
    <message>
        <source>The patch holds no records.</source>
        <translation>Der Patch enthält keine Einträge.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::WidthPanel</name>
    <message>
        <source>Char width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Read:</source>
        <translation>Gelesen:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Aktuell:</translation>
    </message>
    <message>
        <source>Hatched pixels beyond the width byte that the next write clears: %1</source>
        <translation>Schraffierte Pixel hinter dem Breitenbyte, die der nächste Schreibvorgang löscht: %1</translation>
    </message>
</context>
</TS>
