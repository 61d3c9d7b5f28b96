<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>MainWindowMenus</name>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Πρόσθετα</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Πλοήγηση</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Μπλοκ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
</context>
<context>
    <name>ModelText</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Αδύνατη η ανάγνωση του «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Αδύνατη η εγγραφή του «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Αδύνατη η αποθήκευση του «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Αδύνατη η δημιουργία του φακέλου «%1»: %2</translation>
    </message>
    <message>
        <source>%1; the old content is kept in &quot;%2&quot;</source>
        <translation>%1· το παλιό περιεχόμενο φυλάσσεται στο «%2»</translation>
    </message>
    <message>
        <source>Nothing was saved: the old &quot;%1&quot; cannot be kept as &quot;%2&quot;: %3</source>
        <translation>Τίποτα δεν αποθηκεύτηκε: το παλιό «%1» δεν μπορεί να φυλαχτεί ως «%2»: %3</translation>
    </message>
    <message>
        <source>Portable: files, settings and exported fonts in %1</source>
        <translation>Φορητό: αρχεία, ρυθμίσεις και εξαγόμενες γραμματοσειρές στο %1</translation>
    </message>
    <message>
        <source>Program files: %1</source>
        <translation>Αρχεία προγράμματος: %1</translation>
    </message>
    <message>
        <source>Your language databases and plug-ins: %1</source>
        <translation>Οι βάσεις γλωσσών και τα πρόσθετά σας: %1</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Ρυθμίσεις: %1</translation>
    </message>
    <message>
        <source>Exported fonts: %1</source>
        <translation>Εξαγόμενες γραμματοσειρές: %1</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; names no character format: &apos;%2&apos; is not a valid integer value</source>
        <translation>Το όνομα αρχείου «%1» δεν ορίζει μορφή χαρακτήρων: το &apos;%2&apos; δεν είναι έγκυρος ακέραιος</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, γραμμή %2: %3</translation>
    </message>
    <message>
        <source>the file ends where %1 is due</source>
        <translation>το αρχείο τελειώνει εκεί που αναμένεται %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number (%2 is due)</source>
        <translation>το &apos;%1&apos; δεν είναι αριθμός (αναμένεται %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value (%2)</source>
        <translation>το &apos;%1&apos; δεν είναι έγκυρος ακέραιος (%2)</translation>
    </message>
    <message>
        <source>the signature offset</source>
        <translation>η μετατόπιση της υπογραφής</translation>
    </message>
    <message>
        <source>the number of firmware versions</source>
        <translation>ο αριθμός εκδόσεων υλικολογισμικού</translation>
    </message>
    <message>
        <source>a firmware version</source>
        <translation>μια έκδοση υλικολογισμικού</translation>
    </message>
    <message>
        <source>the image size</source>
        <translation>το μέγεθος ειδώλου</translation>
    </message>
    <message>
        <source>a font offset</source>
        <translation>μια μετατόπιση γραμματοσειράς</translation>
    </message>
    <message>
        <source>a font width</source>
        <translation>ένα πλάτος γραμματοσειράς</translation>
    </message>
    <message>
        <source>a font height</source>
        <translation>ένα ύψος γραμματοσειράς</translation>
    </message>
    <message>
        <source>Filesize %1 too big to merge ! </source>
        <translation>Μέγεθος αρχείου %1 πολύ μεγάλο για συγχώνευση ! </translation>
    </message>
    <message>
        <source>The block end lies before the block start: there is no block to save.</source>
        <translation>Το τέλος του μπλοκ είναι πριν από την αρχή του: δεν υπάρχει μπλοκ για αποθήκευση.</translation>
    </message>
    <message>
        <source>The block starts outside the image: there is no block to save.</source>
        <translation>Το μπλοκ αρχίζει έξω από το είδωλο: δεν υπάρχει μπλοκ για αποθήκευση.</translation>
    </message>
    <message>
        <source>The block end lies before the block start: nothing to paste.</source>
        <translation>Το τέλος του μπλοκ είναι πριν από την αρχή του: τίποτα για επικόλληση.</translation>
    </message>
    <message>
        <source>The block starts outside the image: nothing to paste.</source>
        <translation>Το μπλοκ αρχίζει έξω από το είδωλο: τίποτα για επικόλληση.</translation>
    </message>
    <message>
        <source>The block of %1 bytes does not fit between the current character and the end of the image.</source>
        <translation>Το μπλοκ των %1 byte δεν χωρά ανάμεσα στον τρέχοντα χαρακτήρα και το τέλος του ειδώλου.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid hexadecimal address</source>
        <translation>το &apos;%1&apos; δεν είναι έγκυρη δεκαεξαδική διεύθυνση</translation>
    </message>
    <message>
        <source>Number of characters is not defined !</source>
        <translation>Ο αριθμός χαρακτήρων δεν έχει οριστεί !</translation>
    </message>
    <message>
        <source>Save &quot;%1&quot; fonts in :

%2</source>
        <translation>Αποθήκευση γραμματοσειρών «%1» στο :

%2</translation>
    </message>
    <message>
        <source>The glyph data of these fonts runs past the end of the image; only the bytes inside it were exported:%1</source>
        <translation>Τα δεδομένα γλύφων αυτών των γραμματοσειρών περνούν το τέλος του ειδώλου· εξήχθησαν μόνο τα byte μέσα σε αυτό:%1</translation>
    </message>
    <message>
        <source>The sheet is %1 x %2 pixels, which fits the set at no whole scale; at scale 1 it is %3 x %4 pixels.</source>
        <translation>Το φύλλο είναι %1 x %2 εικονοστοιχεία και δεν ταιριάζει στο σύνολο σε καμία ακέραια κλίμακα· σε κλίμακα 1 είναι %3 x %4 εικονοστοιχεία.</translation>
    </message>
    <message>
        <source>not a readable PNG file: %1</source>
        <translation>μη αναγνώσιμο αρχείο PNG: %1</translation>
    </message>
    <message>
        <source>the PNG picture has an unusable size (%1 x %2 pixels)</source>
        <translation>η εικόνα PNG έχει άχρηστο μέγεθος (%1 x %2 εικονοστοιχεία)</translation>
    </message>
    <message>
        <source>the PNG file is damaged: %1</source>
        <translation>το αρχείο PNG είναι κατεστραμμένο: %1</translation>
    </message>
    <message>
        <source>FreeType could not be started.</source>
        <translation>Το FreeType δεν μπόρεσε να ξεκινήσει.</translation>
    </message>
    <message>
        <source>Not a font file FreeType can read (%1).</source>
        <translation>Δεν είναι αρχείο γραμματοσειράς που διαβάζει το FreeType (%1).</translation>
    </message>
    <message>
        <source>The font has no Unicode character map, so its glyphs cannot be matched to codes.</source>
        <translation>Η γραμματοσειρά δεν έχει χάρτη χαρακτήρων Unicode, άρα οι γλύφοι της δεν αντιστοιχίζονται σε κωδικούς.</translation>
    </message>
    <message>
        <source>The font cannot be set to %1 pixels (%2).</source>
        <translation>Η γραμματοσειρά δεν μπορεί να οριστεί σε %1 εικονοστοιχεία (%2).</translation>
    </message>
    <message>
        <source>The font&apos;s bitmaps cannot be selected (%1).</source>
        <translation>Τα bitmap της γραμματοσειράς δεν μπορούν να επιλεγούν (%1).</translation>
    </message>
    <message>
        <source>The font has neither outlines nor bitmaps.</source>
        <translation>Η γραμματοσειρά δεν έχει ούτε περιγράμματα ούτε bitmap.</translation>
    </message>
    <message>
        <source>Imported %1 glyphs, %2 codes missing (%3), %4 pixels cropped.</source>
        <translation>Εισήχθησαν γλύφοι: %1, λείπουν κωδικοί: %2 (%3), αποκόπηκαν εικονοστοιχεία: %4.</translation>
    </message>
    <message>
        <source>Imported %1 glyphs, %2 codes missing, %3 pixels cropped.</source>
        <translation>Εισήχθησαν γλύφοι: %1, λείπουν κωδικοί: %2, αποκόπηκαν εικονοστοιχεία: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n character missing</source>
        <translation>
            <numerusform>λείπει %n χαρακτήρας</numerusform>
            <numerusform>λείπουν %n χαρακτήρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters missing</source>
        <translation>
            <numerusform>λείπει %n χαρακτήρας</numerusform>
            <numerusform>λείπουν %n χαρακτήρες</numerusform>
        </translation>
    </message>
    <message>
        <source>differs</source>
        <translation>διαφέρει</translation>
    </message>
    <message>
        <source>only in A</source>
        <translation>μόνο στο A</translation>
    </message>
    <message>
        <source>only in B</source>
        <translation>μόνο στο B</translation>
    </message>
    <message>
        <source>not in A</source>
        <translation>όχι στο A</translation>
    </message>
    <message>
        <source>not in B</source>
        <translation>όχι στο B</translation>
    </message>
    <message>
        <source>same</source>
        <translation>ίδιο</translation>
    </message>
    <message>
        <source>format differs: %1 in A, %2 in B</source>
        <translation>η μορφή διαφέρει: %1 στο A, %2 στο B</translation>
    </message>
    <message>
        <source>No changes found!</source>
        <translation>Δεν βρέθηκαν αλλαγές!</translation>
    </message>
    <message>
        <source>%1 vkp export</source>
        <translation>%1 εξαγωγή vkp</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Port glyphs</source>
        <translation>Μεταφορά γλύφων</translation>
    </message>
    <message>
        <source>Import glyphs</source>
        <translation>Εισαγωγή γλύφων</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Καθαρισμός</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Paste block</source>
        <translation>Επικόλληση μπλοκ</translation>
    </message>
    <message>
        <source>True Char Map</source>
        <translation>Πραγματικός χάρτης</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Συγχώνευση</translation>
    </message>
    <message>
        <source>Roll left</source>
        <translation>Κύλιση αριστερά</translation>
    </message>
    <message>
        <source>Roll right</source>
        <translation>Κύλιση δεξιά</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Κύλιση πάνω</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Κύλιση κάτω</translation>
    </message>
    <message>
        <source>Roll page left</source>
        <translation>Κύλιση σελίδας αριστερά</translation>
    </message>
    <message>
        <source>Roll page right</source>
        <translation>Κύλιση σελίδας δεξιά</translation>
    </message>
    <message>
        <source>Roll page up</source>
        <translation>Κύλιση σελίδας πάνω</translation>
    </message>
    <message>
        <source>Roll page down</source>
        <translation>Κύλιση σελίδας κάτω</translation>
    </message>
    <message>
        <source>Read:    %1</source>
        <translation>Αναγν.:  %1</translation>
    </message>
    <message>
        <source>Current: %1</source>
        <translation>Τρέχον:  %1</translation>
    </message>
    <message>
        <source>Start  :  %1
End   :  %2

Fonts size:  %3 k</source>
        <translation>Αρχή   :  %1
Τέλος  :  %2

Μέγεθος:  %3 k</translation>
    </message>
    <message>
        <source>%1  Fonts   ( %2 char. )</source>
        <translation>%1  γραμμ.  ( %2 χαρ. )</translation>
    </message>
    <message>
        <source> H.</source>
        <translation> Υ.</translation>
    </message>
    <message>
        <source> Font size/style</source>
        <translation> Μέγεθος/στυλ</translation>
    </message>
    <message>
        <source> W.</source>
        <translation> Π.</translation>
    </message>
    <message>
        <source> Char. set</source>
        <translation> Σύνολο χαρ.</translation>
    </message>
    <message>
        <source>base</source>
        <translation>βάση</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 γραμμές</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>γραμμή %1</translation>
    </message>
    <message>
        <source>%1  char. sets</source>
        <translation>%1  σύνολα</translation>
    </message>
    <message>
        <source> Chars : %1  (%2)</source>
        <translation> Χαρ. : %1  (%2)</translation>
    </message>
    <message>
        <source> Chars : </source>
        <translation> Χαρ. : </translation>
    </message>
    <message>
        <source>Chars : </source>
        <translation>Χαρ. : </translation>
    </message>
</context>
<context>
    <name>karvel::ui::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>The language could not be stored in %1: %2</source>
        <translation>Η γλώσσα δεν μπόρεσε να αποθηκευτεί στο %1: %2</translation>
    </message>
    <message>
        <source>Karvel speaks the chosen language after a restart.</source>
        <translation>Το Karvel θα μιλά την επιλεγμένη γλώσσα μετά από επανεκκίνηση.</translation>
    </message>
</context>
</TS>
