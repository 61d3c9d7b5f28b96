<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>FilesMessages</name>
    <message>
        <source>syntax error</source>
        <translation>συντακτικό σφάλμα</translation>
    </message>
    <message>
        <source>pragma %1 is still %2 at the end of the file</source>
        <translation>το pragma %1 είναι ακόμη %2 στο τέλος του αρχείου</translation>
    </message>
    <message>
        <source>pragma %1 is already %2</source>
        <translation>το pragma %1 είναι ήδη %2</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>ενεργό</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>ανενεργό</translation>
    </message>
    <message>
        <source>unknown pragma &quot;%1&quot;</source>
        <translation>άγνωστο pragma «%1»</translation>
    </message>
    <message>
        <source>the offset is still in force at the end of the file</source>
        <translation>η μετατόπιση ισχύει ακόμη στο τέλος του αρχείου</translation>
    </message>
    <message>
        <source>unclosed /* comments out the rest of the file</source>
        <translation>το ανοιχτό /* κάνει σχόλιο όλο το υπόλοιπο αρχείο</translation>
    </message>
    <message>
        <source>*/ without /*</source>
        <translation>*/ χωρίς /*</translation>
    </message>
    <message>
        <source>%1 above FFFFFFFF</source>
        <translation>%1 πάνω από FFFFFFFF</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>μετατόπιση</translation>
    </message>
    <message>
        <source>address</source>
        <translation>διεύθυνση</translation>
    </message>
    <message>
        <source>more than two data fields</source>
        <translation>περισσότερα από δύο πεδία δεδομένων</translation>
    </message>
    <message>
        <source>no data after the address</source>
        <translation>κανένα δεδομένο μετά τη διεύθυνση</translation>
    </message>
    <message>
        <source>no new data</source>
        <translation>κανένα νέο δεδομένο</translation>
    </message>
    <message>
        <source>old data shorter than new data</source>
        <translation>τα παλιά δεδομένα είναι μικρότερα από τα νέα</translation>
    </message>
    <message>
        <source>the offset puts the address below 0</source>
        <translation>η μετατόπιση φέρνει τη διεύθυνση κάτω από 0</translation>
    </message>
    <message>
        <source>the offset puts the address past FFFFFFFF</source>
        <translation>η μετατόπιση φέρνει τη διεύθυνση πάνω από FFFFFFFF</translation>
    </message>
    <message>
        <source>placeholder instead of patch data</source>
        <translation>σύμβολο κράτησης θέσης αντί για δεδομένα επιδιόρθωσης</translation>
    </message>
    <message>
        <source>0x takes 1 to 8 hexadecimal digits</source>
        <translation>το 0x θέλει 1 έως 8 δεκαεξαδικά ψηφία</translation>
    </message>
    <message>
        <source>0n takes 1 to 32 binary digits</source>
        <translation>το 0n θέλει 1 έως 32 δυαδικά ψηφία</translation>
    </message>
    <message>
        <source>0i takes 1 to 3, 5, 8, 10, 13, 15, 17 or 20 digits</source>
        <translation>το 0i θέλει 1 έως 3, 5, 8, 10, 13, 15, 17 ή 20 ψηφία</translation>
    </message>
    <message>
        <source>0i number out of the range of its %1 byte</source>
        <translation>αριθμός 0i εκτός του εύρους του %1 byte του</translation>
    </message>
    <message>
        <source>0i number out of the range of its %1 bytes</source>
        <translation>αριθμός 0i εκτός του εύρους των %1 byte του</translation>
    </message>
    <message>
        <source>\u only in &apos;...&apos; strings</source>
        <translation>\u μόνο σε συμβολοσειρές &apos;...&apos;</translation>
    </message>
    <message>
        <source>\x takes 2 hexadecimal digits</source>
        <translation>το \x θέλει 2 δεκαεξαδικά ψηφία</translation>
    </message>
    <message>
        <source>\u takes 4 hexadecimal digits</source>
        <translation>το \u θέλει 4 δεκαεξαδικά ψηφία</translation>
    </message>
    <message>
        <source>\x above 7E in a &quot;...&quot; string</source>
        <translation>\x πάνω από 7E σε συμβολοσειρά &quot;...&quot;</translation>
    </message>
    <message>
        <source>octal escape above 377</source>
        <translation>οκταδική ακολουθία διαφυγής πάνω από 377</translation>
    </message>
    <message>
        <source>unknown escape in a string</source>
        <translation>άγνωστη ακολουθία διαφυγής σε συμβολοσειρά</translation>
    </message>
    <message>
        <source>unclosed string</source>
        <translation>ανοιχτή συμβολοσειρά</translation>
    </message>
    <message>
        <source>unescaped /*, */ or // in a string</source>
        <translation>/*, */ ή // χωρίς διαφυγή σε συμβολοσειρά</translation>
    </message>
    <message>
        <source>odd number of hexadecimal digits</source>
        <translation>περιττός αριθμός δεκαεξαδικών ψηφίων</translation>
    </message>
    <message>
        <source>phone addresses taken from A0000000</source>
        <translation>οι διευθύνσεις τηλεφώνου μετρήθηκαν από το A0000000</translation>
    </message>
    <message>
        <source>the bytes at %1 reach past the image end</source>
        <translation>τα byte στο %1 φτάνουν πέρα από το τέλος του ειδώλου</translation>
    </message>
    <message>
        <source>not reverted: the patch disables undo here</source>
        <translation>δεν αναιρέθηκε: η επιδιόρθωση απενεργοποιεί εδώ το undo</translation>
    </message>
    <message>
        <source>no old data to revert to</source>
        <translation>κανένα παλιό δεδομένο για αναίρεση</translation>
    </message>
    <message>
        <source>already reverted; skipped</source>
        <translation>έχει ήδη αναιρεθεί· παραλείφθηκε</translation>
    </message>
    <message>
        <source>already applied; skipped</source>
        <translation>έχει ήδη εφαρμοστεί· παραλείφθηκε</translation>
    </message>
    <message>
        <source>holds neither the new nor the old bytes</source>
        <translation>δεν έχει ούτε τα νέα ούτε τα παλιά byte</translation>
    </message>
    <message>
        <source>the old bytes differ from the image</source>
        <translation>τα παλιά byte διαφέρουν από το είδωλο</translation>
    </message>
    <message>
        <source>no old data; the bytes there are not checked</source>
        <translation>κανένα παλιό δεδομένο· τα byte εκεί δεν ελέγχονται</translation>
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
        <source>The sheet is %1 x %2 pixels, which fits the set at no whole scale; at scale 1 it is %3 x %4 pixels.</source>
        <translation>Το φύλλο είναι %1 x %2 εικονοστοιχεία και δεν ταιριάζει στο σύνολο σε καμία ακέραια κλίμακα· σε κλίμακα 1 είναι %3 x %4 εικονοστοιχεία.</translation>
    </message>
    <message>
        <source>FreeType could not be started.</source>
        <translation>Το FreeType δεν μπόρεσε να ξεκινήσει.</translation>
    </message>
    <message>
        <source>Not a font file FreeType can read, or a damaged one (%1).</source>
        <translation>Δεν είναι αρχείο γραμματοσειράς που διαβάζει το FreeType, ή είναι κατεστραμμένο (%1).</translation>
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
        <source>The font file is %1.</source>
        <translation>Το αρχείο γραμματοσειράς είναι %1.</translation>
    </message>
    <message>
        <source>damaged: %1 of the set cannot be read from it</source>
        <translation>κατεστραμμένο: %1 του συνόλου δεν διαβάζονται από αυτό</translation>
    </message>
    <message>
        <source>The font has no glyph for U+%1.</source>
        <translation>Η γραμματοσειρά δεν έχει γλύφο για U+%1.</translation>
    </message>
    <message numerus="yes">
        <source>%n glyph</source>
        <translation>
            <numerusform>%n γλύφος</numerusform>
            <numerusform>%n γλύφοι</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n code</source>
        <translation>
            <numerusform>%n κωδικός</numerusform>
            <numerusform>%n κωδικοί</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixel</source>
        <translation>
            <numerusform>%n εικονοστοιχείο</numerusform>
            <numerusform>%n εικονοστοιχεία</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1, %2 missing (%3), %4 cropped.</source>
        <translation>Εισήχθησαν: %1· λείπουν: %2 (%3)· αποκόπηκαν: %4.</translation>
    </message>
    <message>
        <source>Imported %1, %2 missing, %3 cropped.</source>
        <translation>Εισήχθησαν: %1· λείπουν: %2· αποκόπηκαν: %3.</translation>
    </message>
</context>
<context>
    <name>FontsMessages</name>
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
    <message numerus="yes">
        <source>%n character missing</source>
        <translation>
            <numerusform>λείπει %n χαρακτήρας</numerusform>
            <numerusform>λείπουν %n χαρακτήρες</numerusform>
        </translation>
    </message>
    <message>
        <source>No font table was found in &quot;%1&quot;</source>
        <translation>Δεν βρέθηκε πίνακας γραμματοσειρών στο «%1»</translation>
    </message>
</context>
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
        <source>Open binary file</source>
        <translation>Άνοιγμα δυαδικού αρχείου</translation>
    </message>
    <message>
        <source>Save binary file</source>
        <translation>Αποθήκευση δυαδικού αρχείου</translation>
    </message>
    <message>
        <source>Load KRV plugin</source>
        <translation>Φόρτωση πρόσθετου KRV</translation>
    </message>
    <message>
        <source>Merge file</source>
        <translation>Αρχείο συγχώνευσης</translation>
    </message>
    <message>
        <source>Save vkp</source>
        <translation>Αποθήκευση vkp</translation>
    </message>
    <message>
        <source>binary and flash files</source>
        <translation>δυαδικά αρχεία και αρχεία flash</translation>
    </message>
    <message>
        <source>binary file</source>
        <translation>δυαδικό αρχείο</translation>
    </message>
    <message>
        <source>flash file</source>
        <translation>αρχείο flash</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>όλα τα αρχεία</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Όλα τα αρχεία</translation>
    </message>
    <message>
        <source>KRV plugins</source>
        <translation>Πρόσθετα KRV</translation>
    </message>
    <message>
        <source>v_klay patch</source>
        <translation>επιδιόρθωση v_klay</translation>
    </message>
    <message>
        <source>BDF font</source>
        <translation>Γραμματοσειρά BDF</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Εικόνα PNG</translation>
    </message>
    <message>
        <source>Font file</source>
        <translation>Αρχείο γραμματοσειράς</translation>
    </message>
    <message>
        <source>Unsaved work kept for recovery: %1</source>
        <translation>Μη αποθηκευμένη εργασία για ανάκτηση: %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Σχεδίαση</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Γεμάτο ορθογώνιο</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Γέμισμα</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Paste selection</source>
        <translation>Επικόλληση επιλογής</translation>
    </message>
    <message>
        <source>Revert to Opened</source>
        <translation>Επαναφορά όπως στο άνοιγμα</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Οριζόντιος κατοπτρισμός</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Κάθετος κατοπτρισμός</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Περιστροφή 180°</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Αντιστροφή</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Μετατόπιση αριστερά</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Μετατόπιση δεξιά</translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation>Μετατόπιση πάνω</translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation>Μετατόπιση κάτω</translation>
    </message>
    <message>
        <source>Embolden</source>
        <translation>Πάχυνση</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Προσαρμογή πλάτους</translation>
    </message>
    <message>
        <source>Apply patch %1</source>
        <translation>Εφαρμογή επιδιόρθωσης %1</translation>
    </message>
    <message>
        <source>Revert patch %1</source>
        <translation>Αναίρεση επιδιόρθωσης %1</translation>
    </message>
</context>
<context>
    <name>ViewsMessages</name>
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
        <translation>βάσ.</translation>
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
    <name>karvel::ui::BlockBar</name>
    <message>
        <source>Enter block start address in hex</source>
        <translation>Δώστε τη διεύθυνση αρχής μπλοκ σε δεκαεξαδικό</translation>
    </message>
    <message>
        <source>Enter block end address in hex</source>
        <translation>Δώστε τη διεύθυνση τέλους μπλοκ σε δεκαεξαδικό</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Μπλ.</translation>
    </message>
    <message>
        <source>Save block</source>
        <translation>Αποθήκευση μπλοκ</translation>
    </message>
    <message>
        <source>Set Block Start marker</source>
        <translation>Ορισμός δείκτη αρχής μπλοκ</translation>
    </message>
    <message>
        <source>Set Block end marker</source>
        <translation>Ορισμός δείκτη τέλους μπλοκ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαν.</translation>
    </message>
    <message>
        <source>Reset block markers</source>
        <translation>Επαναφορά δεικτών μπλοκ</translation>
    </message>
</context>
<context>
    <name>karvel::ui::BottomRow</name>
    <message>
        <source>Save Fonts</source>
        <translation>Εξαγωγή</translation>
    </message>
</context>
<context>
    <name>karvel::ui::CodesGroup</name>
    <message>
        <source>Codes</source>
        <translation>Κωδικοί</translation>
    </message>
    <message>
        <source>Position    : </source>
        <translation>Θέση     : </translation>
    </message>
    <message>
        <source>Lgp. code : </source>
        <translation>Κωδ. Lgp. : </translation>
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
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Αναίρεση της τελευταίας αλλαγής</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Επανάληψη της αλλαγής που αναιρέθηκε τελευταία</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Καθαρισμός</translation>
    </message>
    <message>
        <source>Clear char image</source>
        <translation>Καθαρισμός εικόνας χαρακτήρα</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Copy char image</source>
        <translation>Αντιγραφή εικόνας χαρακτήρα</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Paste char image</source>
        <translation>Επικόλληση εικόνας χαρακτήρα</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Read char image from memory</source>
        <translation>Ανάγνωση εικόνας χαρακτήρα από τη μνήμη</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Write char image to memory</source>
        <translation>Εγγραφή εικόνας χαρακτήρα στη μνήμη</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Αναίρεση: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Επανάληψη: %1</translation>
    </message>
</context>
<context>
    <name>karvel::ui::FileMenuController</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Αποθήκευση αλλαγών στο %1;</translation>
    </message>
</context>
<context>
    <name>karvel::ui::FontAreaGroup</name>
    <message>
        <source>Font Area</source>
        <translation>Περιοχή γραμμ.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::FontCompareWindow</name>
    <message>
        <source>Port set</source>
        <translation>Μεταφορά συνόλου</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Μεταφορά</translation>
    </message>
    <message>
        <source>Compare with Another Image</source>
        <translation>Σύγκριση με άλλο είδωλο</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Γραμματοσειρά</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Χαρακτήρας</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Διαφορά</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Άνοιγμα...</translation>
    </message>
    <message>
        <source>Font of this image</source>
        <translation>Γραμματοσειρά αυτού του ειδώλου</translation>
    </message>
    <message>
        <source>of the other image</source>
        <translation>του άλλου ειδώλου</translation>
    </message>
    <message>
        <source>This image</source>
        <translation>Αυτό το είδωλο</translation>
    </message>
    <message>
        <source>Other image</source>
        <translation>Άλλο είδωλο</translation>
    </message>
    <message>
        <source>All of set</source>
        <translation>Όλο το σύνολο</translation>
    </message>
    <message>
        <source>Compare with another image</source>
        <translation>Σύγκριση με άλλο είδωλο</translation>
    </message>
    <message>
        <source>No font table was found in &quot;%1&quot;.</source>
        <translation>Δεν βρέθηκε πίνακας γραμματοσειρών στο «%1».</translation>
    </message>
    <message>
        <source>All fonts</source>
        <translation>Όλες οι γραμματοσειρές</translation>
    </message>
    <message>
        <source>Same row</source>
        <translation>Ίδια γραμμή</translation>
    </message>
    <message>
        <source>Set %1 is not in the other image&apos;s font.</source>
        <translation>Το σύνολο %1 δεν υπάρχει στη γραμματοσειρά του άλλου ειδώλου.</translation>
    </message>
    <message>
        <source>Font %1 %2: %3</source>
        <translation>Γραμματοσειρά %1 %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n glyph.</source>
        <translation>
            <numerusform>Αντιγράφηκε %n γλύφος.</numerusform>
            <numerusform>Αντιγράφηκαν %n γλύφοι.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n glyphs.</source>
        <translation>
            <numerusform>Αντιγράφηκε %n γλύφος.</numerusform>
            <numerusform>Αντιγράφηκαν %n γλύφοι.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karvel::ui::FormatPanel</name>
    <message>
        <source>Char format</source>
        <translation>Μορφή</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Πλάτ.:</translation>
    </message>
    <message>
        <source>Character width</source>
        <translation>Πλάτος χαρακτήρα</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Ύψος:</translation>
    </message>
    <message>
        <source>Character height</source>
        <translation>Ύψος χαρακτήρα</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Σημαίες</translation>
    </message>
    <message>
        <source>True Char Image</source>
        <translation>Πραγμ. εικόνα</translation>
    </message>
    <message>
        <source>Hide width bytes</source>
        <translation>Χωρίς πλάτος</translation>
    </message>
    <message>
        <source>ACW calculation</source>
        <translation>Υπολ. πλάτους</translation>
    </message>
</context>
<context>
    <name>karvel::ui::GlyphImportDialog</name>
    <message>
        <source>Import glyphs from %1</source>
        <translation>Εισαγωγή γλύφων από %1</translation>
    </message>
    <message>
        <source>As they are</source>
        <translation>Όπως είναι</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Εισηγμένοι</translation>
    </message>
    <message>
        <source>Pixel size</source>
        <translation>Μέγεθος σε εικονοστοιχεία</translation>
    </message>
    <message>
        <source>Rows above the baseline</source>
        <translation>Γραμμές πάνω από τη γραμμή βάσης</translation>
    </message>
</context>
<context>
    <name>karvel::ui::GlyphOverviewWindow</name>
    <message>
        <source>Glyph Overview</source>
        <translation>Επισκόπηση γλύφων</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Every set of the font</source>
        <translation>Όλα τα σύνολα της γραμματοσειράς</translation>
    </message>
    <message>
        <source>Find: character, U+0416 or 0416</source>
        <translation>Εύρεση: χαρακτήρας, U+0416 ή 0416</translation>
    </message>
    <message>
        <source>Revert to Opened</source>
        <translation>Επαναφορά όπως στο άνοιγμα</translation>
    </message>
    <message>
        <source>Put the selected glyphs back as the file held them when it was opened</source>
        <translation>Επαναφορά των επιλεγμένων γλύφων όπως ήταν στο αρχείο όταν άνοιξε</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>No font table was found in this image.</source>
        <translation>Δεν βρέθηκε πίνακας γραμματοσειρών σε αυτό το είδωλο.</translation>
    </message>
    <message>
        <source>The selected set holds no glyphs.</source>
        <translation>Το επιλεγμένο σύνολο δεν έχει γλύφους.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::GlyphTransferController</name>
    <message>
        <source>No font table was found in this image, so there is no font set to export or import.</source>
        <translation>Δεν βρέθηκε πίνακας γραμματοσειρών σε αυτό το είδωλο, άρα δεν υπάρχει σύνολο για εξαγωγή ή εισαγωγή.</translation>
    </message>
    <message>
        <source>The selected font has no character set with glyphs in the selected row.</source>
        <translation>Η επιλεγμένη γραμματοσειρά δεν έχει σύνολο χαρακτήρων με γλύφους στην επιλεγμένη γραμμή.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Αδύνατη η ανάγνωση του «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Αδύνατη η εγγραφή του «%1»: %2</translation>
    </message>
    <message>
        <source>Export font as BDF</source>
        <translation>Εξαγωγή γραμματοσειράς ως BDF</translation>
    </message>
    <message>
        <source>Export set as BDF</source>
        <translation>Εξαγωγή συνόλου ως BDF</translation>
    </message>
    <message>
        <source>Export set as PNG sheet</source>
        <translation>Εξαγωγή συνόλου ως φύλλο PNG</translation>
    </message>
    <message>
        <source>Import glyphs from PNG sheet</source>
        <translation>Εισαγωγή γλύφων από φύλλο PNG</translation>
    </message>
    <message>
        <source>Import glyphs from font file</source>
        <translation>Εισαγωγή γλύφων από αρχείο γραμματοσειράς</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no glyph for any code of the selected set.</source>
        <translation>Το «%1» δεν έχει γλύφο για κανέναν κωδικό του επιλεγμένου συνόλου.</translation>
    </message>
    <message>
        <source>No font table was found in this image, so there are no fonts to restyle.</source>
        <translation>Δεν βρέθηκε πίνακας γραμματοσειρών σε αυτό το αρχείο εικόνας, οπότε δεν υπάρχουν γραμματοσειρές για αναμόρφωση.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::GoToCharacterDialog</name>
    <message>
        <source>Type a character, U+0416 or 0416.</source>
        <translation>Πληκτρολογήστε χαρακτήρα, U+0416 ή 0416.</translation>
    </message>
    <message>
        <source>The font has no glyph for U+%1.</source>
        <translation>Η γραμματοσειρά δεν έχει γλύφο για U+%1.</translation>
    </message>
    <message>
        <source>Go to Character</source>
        <translation>Μετάβαση σε χαρακτήρα</translation>
    </message>
    <message>
        <source>Ж, U+0416 or 0416</source>
        <translation>Ж, U+0416 ή 0416</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Μετάβαση</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Χαρακτήρας</translation>
    </message>
</context>
<context>
    <name>karvel::ui::HelpActions</name>
    <message>
        <source>The history of changes is missing. It was looked for in:
%1</source>
        <translation>Το ιστορικό αλλαγών λείπει. Αναζητήθηκε σε:
%1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Αδύνατη η ανάγνωση του «%1»: %2</translation>
    </message>
    <message>
        <source>The manual is missing. It was looked for in:
%1</source>
        <translation>Το εγχειρίδιο λείπει. Αναζητήθηκε σε:
%1</translation>
    </message>
    <message>
        <source>The description of the file format is missing. It was looked for in:
%1</source>
        <translation>Η περιγραφή της μορφής αρχείου λείπει. Αναζητήθηκε σε:
%1</translation>
    </message>
</context>
<context>
    <name>karvel::ui::HexAddressEdit</name>
    <message>
        <source>Enter hex address</source>
        <translation>Δώστε διεύθυνση σε δεκαεξαδικό</translation>
    </message>
</context>
<context>
    <name>karvel::ui::HistoryWindow</name>
    <message>
        <source>The list above tells what changed from one version to the next.</source>
        <translation>Η παραπάνω λίστα λέει τι άλλαξε από έκδοση σε έκδοση.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
</context>
<context>
    <name>karvel::ui::InfoLabelClipboard</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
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
<context>
    <name>karvel::ui::MainWindowActions</name>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Συγχώνευση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save vkp</source>
        <translation>Αποθήκευση vkp</translation>
    </message>
    <message>
        <source>Save block</source>
        <translation>Αποθήκευση μπλοκ</translation>
    </message>
    <message>
        <source>Export set as BDF...</source>
        <translation>Εξαγωγή συνόλου ως BDF...</translation>
    </message>
    <message>
        <source>Export font as BDF...</source>
        <translation>Εξαγωγή γραμματοσειράς ως BDF...</translation>
    </message>
    <message>
        <source>Export set as PNG sheet...</source>
        <translation>Εξαγωγή συνόλου ως φύλλο PNG...</translation>
    </message>
    <message>
        <source>Import glyphs from PNG sheet...</source>
        <translation>Εισαγωγή γλύφων από φύλλο PNG...</translation>
    </message>
    <message>
        <source>Import glyphs from font file...</source>
        <translation>Εισαγωγή γλύφων από αρχείο γραμματοσειράς...</translation>
    </message>
    <message>
        <source>Compare with Another Image...</source>
        <translation>Σύγκριση με άλλο είδωλο...</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Προεπισκόπηση κειμένου</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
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
        <source>Reset markers</source>
        <translation>Επαναφορά δεικτών</translation>
    </message>
    <message>
        <source>AutoWrite</source>
        <translation>Αυτόματη εγγραφή</translation>
    </message>
    <message>
        <source>Zoom x2</source>
        <translation>Μεγέθυνση x2</translation>
    </message>
    <message>
        <source>Size prefix</source>
        <translation>Πρόθεμα μεγέθους</translation>
    </message>
    <message>
        <source>Addr prefix</source>
        <translation>Πρόθεμα διεύθυνσης</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Δοκιμή</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Μορφή αρχείου</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Κυριλλικά</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Εικονίδια</translation>
    </message>
    <message>
        <source>Numbers </source>
        <translation>Αριθμοί </translation>
    </message>
    <message>
        <source>English</source>
        <translation>Αγγλικά</translation>
    </message>
    <message>
        <source>Recover Unsaved Work...</source>
        <translation>Ανάκτηση μη αποθηκευμένης εργασίας...</translation>
    </message>
    <message>
        <source>Apply vkp Patch...</source>
        <translation>Εφαρμογή επιδιόρθωσης vkp...</translation>
    </message>
    <message>
        <source>Revert vkp Patch...</source>
        <translation>Αναίρεση επιδιόρθωσης vkp...</translation>
    </message>
    <message>
        <source>Show Reference...</source>
        <translation>Εμφάνιση αναφοράς...</translation>
    </message>
    <message>
        <source>Show a glyph faintly under the canvas; click again to hide it</source>
        <translation>Εμφάνιση γλύφου αχνά κάτω από τον καμβά· νέο κλικ τον κρύβει</translation>
    </message>
    <message>
        <source>Go to Character...</source>
        <translation>Μετάβαση σε χαρακτήρα...</translation>
    </message>
    <message>
        <source>Glyph Overview</source>
        <translation>Επισκόπηση γλύφων</translation>
    </message>
    <message>
        <source>Restyle All Fonts...</source>
        <translation>Αναμόρφωση όλων των γραμματοσειρών...</translation>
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
        <translation>- χαρακτήρας</translation>
    </message>
    <message>
        <source>- page</source>
        <translation>- σελίδα</translation>
    </message>
    <message>
        <source>+ 1</source>
        <translation>+ 1</translation>
    </message>
    <message>
        <source>+ char</source>
        <translation>+ χαρακτήρας</translation>
    </message>
    <message>
        <source>+ page</source>
        <translation>+ σελίδα</translation>
    </message>
</context>
<context>
    <name>karvel::ui::NavigationBar</name>
    <message>
        <source>Hex offset</source>
        <translation>Διεύθ.</translation>
    </message>
    <message>
        <source>Decrease offset by 1</source>
        <translation>Μείωση μετατόπισης κατά 1</translation>
    </message>
    <message>
        <source>Increase offset by 1</source>
        <translation>Αύξηση μετατόπισης κατά 1</translation>
    </message>
    <message>
        <source>Decrease offset by 2</source>
        <translation>Μείωση μετατόπισης κατά 2</translation>
    </message>
    <message>
        <source>Increase offset by 2</source>
        <translation>Αύξηση μετατόπισης κατά 2</translation>
    </message>
    <message>
        <source>Decrease offset by charsize</source>
        <translation>Μείωση μετατόπισης κατά ένα μέγεθος χαρακτήρα</translation>
    </message>
    <message>
        <source>Increase offset by charsize</source>
        <translation>Αύξηση μετατόπισης κατά ένα μέγεθος χαρακτήρα</translation>
    </message>
    <message>
        <source>Decrease offset by charsize x 32</source>
        <translation>Μείωση μετατόπισης κατά μέγεθος χαρακτήρα x 32</translation>
    </message>
    <message>
        <source>Increase offset by charsize x 32</source>
        <translation>Αύξηση μετατόπισης κατά μέγεθος χαρακτήρα x 32</translation>
    </message>
</context>
<context>
    <name>karvel::ui::PatchExportWindow</name>
    <message>
        <source>Smart</source>
        <translation>Έξυπνο</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Ασφαλ.</translation>
    </message>
    <message>
        <source>Save vkp</source>
        <translation>Αποθ. vkp</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Στοίχιση:</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Στοίχιση</translation>
    </message>
</context>
<context>
    <name>karvel::ui::ProgramFooter</name>
    <message>
        <source>Karvel is free software under the GNU General Public License, version 3 or later; no warranty.</source>
        <translation>Το Karvel είναι ελεύθερο λογισμικό (GNU GPL 3 ή νεότερη)· χωρίς εγγύηση.</translation>
    </message>
    <message>
        <source>Version: %1 build %2</source>
        <translation>Έκδοση: %1 build %2</translation>
    </message>
</context>
<context>
    <name>karvel::ui::RecoveryController</name>
    <message>
        <source>1 edit</source>
        <translation>1 επεξεργασία</translation>
    </message>
    <message>
        <source>%1 edits</source>
        <translation>%1 επεξεργασίες</translation>
    </message>
    <message>
        <source>%1 has unsaved changes from %2 (%3). Recover them?</source>
        <translation>Το %1 έχει μη αποθηκευμένες αλλαγές από %2 (%3). Να ανακτηθούν;</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Ανάκτηση</translation>
    </message>
    <message>
        <source>Recovered changes</source>
        <translation>Ανακτημένες αλλαγές</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Όχι τώρα</translation>
    </message>
    <message>
        <source>%1 has unsaved changes from %2 (%3), but the file is no longer the one they were made on, so they cannot be put on it. Save them as a vkp patch instead?</source>
        <translation>Το %1 έχει μη αποθηκευμένες αλλαγές από %2 (%3), αλλά το αρχείο δεν είναι πια αυτό στο οποίο έγιναν, άρα δεν μπορούν να εφαρμοστούν. Να αποθηκευτούν αντί γι&apos; αυτό ως επιδιόρθωση vkp;</translation>
    </message>
    <message>
        <source>Save as vkp patch...</source>
        <translation>Αποθήκευση ως επιδιόρθωση vkp...</translation>
    </message>
    <message>
        <source>Save vkp</source>
        <translation>Αποθήκευση vkp</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Αδύνατη η εγγραφή του %1: %2</translation>
    </message>
    <message>
        <source>There is no unsaved work to recover.</source>
        <translation>Δεν υπάρχει μη αποθηκευμένη εργασία για ανάκτηση.</translation>
    </message>
    <message>
        <source>a new image</source>
        <translation>ένα νέο είδωλο</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Ανάκτηση μη αποθηκευμένης εργασίας</translation>
    </message>
    <message>
        <source>Unsaved work of programs that ended:</source>
        <translation>Μη αποθηκευμένη εργασία προγραμμάτων που τερμάτισαν:</translation>
    </message>
</context>
<context>
    <name>karvel::ui::ReferenceDialog</name>
    <message>
        <source>Show Reference</source>
        <translation>Εμφάνιση αναφοράς</translation>
    </message>
    <message>
        <source>A, U+0041 or 0041</source>
        <translation>A, U+0041 ή 0041</translation>
    </message>
    <message>
        <source>From Font File...</source>
        <translation>Από αρχείο γραμματοσειράς...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Χαρακτήρας</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Γραμματοσειρά</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Σύνολο</translation>
    </message>
    <message>
        <source>Type a character, U+0041 or 0041.</source>
        <translation>Πληκτρολογήστε χαρακτήρα, U+0041 ή 0041.</translation>
    </message>
    <message>
        <source>The chosen set has no glyph for U+%1.</source>
        <translation>Το επιλεγμένο σύνολο δεν έχει γλύφο για U+%1.</translation>
    </message>
    <message>
        <source>Reference glyph from a font file</source>
        <translation>Γλύφος αναφοράς από αρχείο γραμματοσειράς</translation>
    </message>
</context>
<context>
    <name>karvel::ui::RestyleFontsDialog</name>
    <message>
        <source>Restyle All Fonts</source>
        <translation>Αναμόρφωση όλων των γραμματοσειρών</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Ύψος</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Πηγή</translation>
    </message>
    <message>
        <source>Takes</source>
        <translation>Παίρνει</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Σύνολα</translation>
    </message>
    <message>
        <source>Add file...</source>
        <translation>Προσθήκη αρχείου...</translation>
    </message>
    <message>
        <source>Clear files</source>
        <translation>Αφαίρεση αρχείων</translation>
    </message>
    <message>
        <source>Sample, in each font as it is and restyled</source>
        <translation>Δείγμα σε κάθε γραμματοσειρά: όπως είναι και αναμορφωμένο</translation>
    </message>
    <message>
        <source>Font files of the family</source>
        <translation>Αρχεία γραμματοσειρών της οικογένειας</translation>
    </message>
    <message>
        <source>Add a font file of the family</source>
        <translation>Προσθήκη αρχείου γραμματοσειράς της οικογένειας</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>outline</source>
        <translation>διανυσματική</translation>
    </message>
    <message>
        <source>bitmap %1 px</source>
        <translation>bitmap %1 px</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>έντονη</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Παράλειψη</translation>
    </message>
    <message>
        <source>%1 at %2 px</source>
        <translation>%1 στα %2 px</translation>
    </message>
    <message>
        <source>%1 at %2 px, centred</source>
        <translation>%1 στα %2 px, στο κέντρο</translation>
    </message>
    <message>
        <source>%1 at %2 px, cropped</source>
        <translation>%1 στα %2 px, περικομμένη</translation>
    </message>
    <message>
        <source>%1 rendered at %2 px</source>
        <translation>%1, σχεδιασμένη στα %2 px</translation>
    </message>
    <message>
        <source>no file fits</source>
        <translation>κανένα αρχείο δεν ταιριάζει</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>παραλείπεται</translation>
    </message>
    <message>
        <source>Set %1: %2 imported, %3 missing, %4 cropped</source>
        <translation>Σύνολο %1: %2 εισήχθησαν, %3 λείπουν, %4 περικόπηκαν</translation>
    </message>
    <message>
        <source>Add the font files of the family.</source>
        <translation>Προσθέστε τα αρχεία γραμματοσειρών της οικογένειας.</translation>
    </message>
    <message>
        <source>%1 would be imported.</source>
        <translation>Θα εισαχθούν: %1.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::RollGroup</name>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Roll char image</source>
        <translation>Κύλιση εικόνας</translation>
    </message>
    <message>
        <source>CharMap</source>
        <translation>Χάρτης</translation>
    </message>
</context>
<context>
    <name>karvel::ui::RowAddressGrid</name>
    <message>
        <source>Click to advance</source>
        <translation>Κάντε κλικ για προώθηση</translation>
    </message>
</context>
<context>
    <name>karvel::ui::TextPreviewWindow</name>
    <message>
        <source>Text Preview</source>
        <translation>Προεπισκόπηση κειμένου</translation>
    </message>
    <message>
        <source>Type text to see it in the selected font</source>
        <translation>Πληκτρολογήστε κείμενο για να το δείτε στην επιλεγμένη γραμματοσειρά</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Αντιγραφή εικόνας</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>The text is too long to show</source>
        <translation>Το κείμενο είναι πολύ μεγάλο για εμφάνιση</translation>
    </message>
    <message>
        <source>No font selected</source>
        <translation>Δεν επιλέχθηκε γραμματοσειρά</translation>
    </message>
</context>
<context>
    <name>karvel::ui::ToolGroup</name>
    <message>
        <source>Pencil: left sets, right clears, middle inverts</source>
        <translation>Μολύβι: αριστερό ορίζει, δεξί σβήνει, μεσαίο αντιστρέφει</translation>
    </message>
    <message>
        <source>Line (Shift: horizontal, vertical or diagonal)</source>
        <translation>Γραμμή (Shift: οριζόντια, κάθετη ή διαγώνια)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Γεμάτο ορθογώνιο</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Γέμισμα</translation>
    </message>
    <message>
        <source>Select: drag inside to move, Delete clears, Ctrl+C and Ctrl+V copy and paste, Escape drops</source>
        <translation>Επιλογή: σύρσιμο μέσα μετακινεί, Delete σβήνει, Ctrl+C και Ctrl+V αντιγράφουν και επικολλούν, Escape ακυρώνει</translation>
    </message>
</context>
<context>
    <name>karvel::ui::TransformActions</name>
    <message>
        <source>Flip Horizontally</source>
        <translation>Οριζόντιος κατοπτρισμός</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Κάθετος κατοπτρισμός</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Περιστροφή 180°</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Αντιστροφή</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Μετατόπιση αριστερά</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Μετατόπιση δεξιά</translation>
    </message>
    <message>
        <source>Shift Up</source>
        <translation>Μετατόπιση πάνω</translation>
    </message>
    <message>
        <source>Shift Down</source>
        <translation>Μετατόπιση κάτω</translation>
    </message>
    <message>
        <source>Embolden</source>
        <translation>Πάχυνση</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Προσαρμογή πλάτους</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Μετασχηματισμός</translation>
    </message>
</context>
<context>
    <name>karvel::ui::VkpPatchController</name>
    <message>
        <source>Revert vkp patch</source>
        <translation>Αναίρεση επιδιόρθωσης vkp</translation>
    </message>
    <message>
        <source>Apply vkp patch</source>
        <translation>Εφαρμογή επιδιόρθωσης vkp</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Αδύνατη η ανάγνωση του &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Every record of %1 is already reverted; nothing changed.</source>
        <translation>Όλες οι εγγραφές του %1 έχουν ήδη αναιρεθεί· τίποτα δεν άλλαξε.</translation>
    </message>
    <message>
        <source>Every record of %1 is already applied; nothing changed.</source>
        <translation>Όλες οι εγγραφές του %1 έχουν ήδη εφαρμοστεί· τίποτα δεν άλλαξε.</translation>
    </message>
    <message>
        <source>The patch holds no records; nothing changed.</source>
        <translation>Η επιδιόρθωση δεν έχει εγγραφές· τίποτα δεν άλλαξε.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::VkpPatchDialog</name>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Είδος</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Γραμματοσειρά</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Σύνολο</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Χαρακτήρας</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Πριν</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Μετά</translation>
    </message>
    <message>
        <source>Revert patch %1</source>
        <translation>Αναίρεση επιδιόρθωσης %1</translation>
    </message>
    <message>
        <source>Apply patch %1</source>
        <translation>Εφαρμογή επιδιόρθωσης %1</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Revert anyway</source>
        <translation>Αναίρεση παρ’ όλα αυτά</translation>
    </message>
    <message>
        <source>Apply anyway</source>
        <translation>Εφαρμογή παρ’ όλα αυτά</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Σφάλματα και προειδοποιήσεις</translation>
    </message>
    <message>
        <source>Glyphs changed</source>
        <translation>Γλύφοι που αλλάζουν</translation>
    </message>
    <message>
        <source>Other bytes changed</source>
        <translation>Άλλα byte που αλλάζουν</translation>
    </message>
    <message>
        <source>The patch cannot be reverted: see the errors below.</source>
        <translation>Η επιδιόρθωση δεν μπορεί να αναιρεθεί: δείτε τα σφάλματα παρακάτω.</translation>
    </message>
    <message>
        <source>The patch has errors and cannot be applied: see below.</source>
        <translation>Η επιδιόρθωση έχει σφάλματα και δεν μπορεί να εφαρμοστεί: δείτε παρακάτω.</translation>
    </message>
    <message>
        <source>Lines %1 hold neither the patch&apos;s new nor its old bytes. Revert anyway only if you know why.</source>
        <translation>Οι γραμμές %1 δεν έχουν ούτε τα νέα ούτε τα παλιά byte της επιδιόρθωσης. Αναιρέστε την μόνο αν ξέρετε γιατί.</translation>
    </message>
    <message>
        <source>Lines %1: the image holds other bytes than the patch&apos;s old data; the patch may not fit this firmware. Apply anyway only if you know why.</source>
        <translation>Στις γραμμές %1 το είδωλο έχει άλλα byte από τα παλιά δεδομένα της επιδιόρθωσης· ίσως δεν ταιριάζει σε αυτό το υλικολογισμικό. Εφαρμόστε την μόνο αν ξέρετε γιατί.</translation>
    </message>
    <message>
        <source>Every record is already reverted.</source>
        <translation>Όλες οι εγγραφές έχουν ήδη αναιρεθεί.</translation>
    </message>
    <message>
        <source>Every record is already applied.</source>
        <translation>Όλες οι εγγραφές έχουν ήδη εφαρμοστεί.</translation>
    </message>
    <message>
        <source>%1, %2 to write.</source>
        <translation>%1, %2 προς εγγραφή.</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 εγγραφή</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 εγγραφές</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 already reverted.</source>
        <translation>Ήδη αναιρεμένα: %1.</translation>
    </message>
    <message>
        <source>%1 already applied.</source>
        <translation>Ήδη εφαρμοσμένα: %1.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>σφάλμα</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>διαφέρει</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>%1: 1 byte</source>
        <translation>%1: 1 byte</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1: %2 byte</translation>
    </message>
    <message>
        <source>No errors or warnings</source>
        <translation>Δεν υπάρχουν σφάλματα ή προειδοποιήσεις</translation>
    </message>
    <message>
        <source>The patch holds no records.</source>
        <translation>Η επιδιόρθωση δεν έχει εγγραφές.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::WidthPanel</name>
    <message>
        <source>Char width:</source>
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>Read:</source>
        <translation>Αναγν.:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Τρέχον:</translation>
    </message>
    <message>
        <source>Hatched pixels beyond the width byte that the next write clears: %1</source>
        <translation>Διαγραμμισμένα εικονοστοιχεία πέρα από το byte πλάτους που θα καθαρίσει η επόμενη εγγραφή: %1</translation>
    </message>
</context>
</TS>
