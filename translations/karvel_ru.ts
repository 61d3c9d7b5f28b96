<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>MainWindowMenus</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Плагины</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>ModelText</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Не удаётся сохранить «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать папку «%1»: %2</translation>
    </message>
    <message>
        <source>%1; the old content is kept in &quot;%2&quot;</source>
        <translation>%1; прежнее содержимое сохранено в «%2»</translation>
    </message>
    <message>
        <source>Nothing was saved: the old &quot;%1&quot; cannot be kept as &quot;%2&quot;: %3</source>
        <translation>Ничего не сохранено: прежний «%1» нельзя сохранить как «%2»: %3</translation>
    </message>
    <message>
        <source>Portable: files, settings and exported fonts in %1</source>
        <translation>Переносная: файлы, настройки и выгруженные шрифты в %1</translation>
    </message>
    <message>
        <source>Program files: %1</source>
        <translation>Файлы программы: %1</translation>
    </message>
    <message>
        <source>Your language databases and plug-ins: %1</source>
        <translation>Ваши языковые базы и плагины: %1</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Настройки: %1</translation>
    </message>
    <message>
        <source>Exported fonts: %1</source>
        <translation>Выгруженные шрифты: %1</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; names no character format: &apos;%2&apos; is not a valid integer value</source>
        <translation>Имя файла «%1» не задаёт формат символов: &apos;%2&apos; - недопустимое целое число</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>the file ends where %1 is due</source>
        <translation>файл кончается там, где ожидается %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number (%2 is due)</source>
        <translation>&apos;%1&apos; - не число (ожидается %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value (%2)</source>
        <translation>&apos;%1&apos; - недопустимое целое число (%2)</translation>
    </message>
    <message>
        <source>the signature offset</source>
        <translation>смещение подписи</translation>
    </message>
    <message>
        <source>the number of firmware versions</source>
        <translation>число версий прошивки</translation>
    </message>
    <message>
        <source>a firmware version</source>
        <translation>версия прошивки</translation>
    </message>
    <message>
        <source>the image size</source>
        <translation>размер образа</translation>
    </message>
    <message>
        <source>a font offset</source>
        <translation>смещение шрифта</translation>
    </message>
    <message>
        <source>a font width</source>
        <translation>ширина шрифта</translation>
    </message>
    <message>
        <source>a font height</source>
        <translation>высота шрифта</translation>
    </message>
    <message>
        <source>Filesize %1 too big to merge ! </source>
        <translation>Размер файла %1 слишком велик для слияния ! </translation>
    </message>
    <message>
        <source>The block end lies before the block start: there is no block to save.</source>
        <translation>Конец блока лежит до его начала: сохранять нечего.</translation>
    </message>
    <message>
        <source>The block starts outside the image: there is no block to save.</source>
        <translation>Блок начинается за пределами образа: сохранять нечего.</translation>
    </message>
    <message>
        <source>The block end lies before the block start: nothing to paste.</source>
        <translation>Конец блока лежит до его начала: вставлять нечего.</translation>
    </message>
    <message>
        <source>The block starts outside the image: nothing to paste.</source>
        <translation>Блок начинается за пределами образа: вставлять нечего.</translation>
    </message>
    <message>
        <source>The block of %1 bytes does not fit between the current character and the end of the image.</source>
        <translation>Блок из %1 байт не помещается между текущим символом и концом образа.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid hexadecimal address</source>
        <translation>&apos;%1&apos; - недопустимый шестнадцатеричный адрес</translation>
    </message>
    <message>
        <source>Number of characters is not defined !</source>
        <translation>Число символов не определено !</translation>
    </message>
    <message>
        <source>Save &quot;%1&quot; fonts in :

%2</source>
        <translation>Сохранить шрифты «%1» в :

%2</translation>
    </message>
    <message>
        <source>The glyph data of these fonts runs past the end of the image; only the bytes inside it were exported:%1</source>
        <translation>Данные глифов этих шрифтов выходят за конец образа; выгружены только байты внутри него:%1</translation>
    </message>
    <message>
        <source>The sheet is %1 x %2 pixels, which fits the set at no whole scale; at scale 1 it is %3 x %4 pixels.</source>
        <translation>Лист размером %1 x %2 пикселей не подходит набору ни при каком целом масштабе; при масштабе 1 он должен быть %3 x %4 пикселей.</translation>
    </message>
    <message>
        <source>not a readable PNG file: %1</source>
        <translation>нечитаемый файл PNG: %1</translation>
    </message>
    <message>
        <source>the PNG picture has an unusable size (%1 x %2 pixels)</source>
        <translation>у картинки PNG непригодный размер (%1 x %2 пикселей)</translation>
    </message>
    <message>
        <source>the PNG file is damaged: %1</source>
        <translation>файл PNG повреждён: %1</translation>
    </message>
    <message>
        <source>FreeType could not be started.</source>
        <translation>Не удалось запустить FreeType.</translation>
    </message>
    <message>
        <source>Not a font file FreeType can read (%1).</source>
        <translation>Это не файл шрифта, который может прочитать FreeType (%1).</translation>
    </message>
    <message>
        <source>The font has no Unicode character map, so its glyphs cannot be matched to codes.</source>
        <translation>У шрифта нет таблицы символов Юникода, поэтому его глифы нельзя сопоставить кодам.</translation>
    </message>
    <message>
        <source>The font cannot be set to %1 pixels (%2).</source>
        <translation>Шрифт нельзя установить в %1 пикселей (%2).</translation>
    </message>
    <message>
        <source>The font&apos;s bitmaps cannot be selected (%1).</source>
        <translation>Растры шрифта нельзя выбрать (%1).</translation>
    </message>
    <message>
        <source>The font has neither outlines nor bitmaps.</source>
        <translation>У шрифта нет ни контуров, ни растров.</translation>
    </message>
    <message>
        <source>Imported %1 glyphs, %2 codes missing (%3), %4 pixels cropped.</source>
        <translation>Импортировано глифов: %1, недостающих кодов: %2 (%3), обрезано пикселей: %4.</translation>
    </message>
    <message>
        <source>Imported %1 glyphs, %2 codes missing, %3 pixels cropped.</source>
        <translation>Импортировано глифов: %1, недостающих кодов: %2, обрезано пикселей: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n character missing</source>
        <translation>
            <numerusform>%n символ отсутствует</numerusform>
            <numerusform>%n символа отсутствуют</numerusform>
            <numerusform>%n символов отсутствуют</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters missing</source>
        <translation>
            <numerusform>%n символ отсутствует</numerusform>
            <numerusform>%n символа отсутствуют</numerusform>
            <numerusform>%n символов отсутствуют</numerusform>
        </translation>
    </message>
    <message>
        <source>differs</source>
        <translation>различается</translation>
    </message>
    <message>
        <source>only in A</source>
        <translation>только в A</translation>
    </message>
    <message>
        <source>only in B</source>
        <translation>только в B</translation>
    </message>
    <message>
        <source>not in A</source>
        <translation>нет в A</translation>
    </message>
    <message>
        <source>not in B</source>
        <translation>нет в B</translation>
    </message>
    <message>
        <source>same</source>
        <translation>одинаков</translation>
    </message>
    <message>
        <source>format differs: %1 in A, %2 in B</source>
        <translation>формат различается: %1 в A, %2 в B</translation>
    </message>
    <message>
        <source>No changes found!</source>
        <translation>Изменений не найдено!</translation>
    </message>
    <message>
        <source>%1 vkp export</source>
        <translation>%1 экспорт vkp</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Port glyphs</source>
        <translation>Перенос глифов</translation>
    </message>
    <message>
        <source>Import glyphs</source>
        <translation>Импорт глифов</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Paste block</source>
        <translation>Вставка блока</translation>
    </message>
    <message>
        <source>True Char Map</source>
        <translation>Истинная карта</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Слияние</translation>
    </message>
    <message>
        <source>Roll left</source>
        <translation>Сдвиг влево</translation>
    </message>
    <message>
        <source>Roll right</source>
        <translation>Сдвиг вправо</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Сдвиг вверх</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Сдвиг вниз</translation>
    </message>
    <message>
        <source>Roll page left</source>
        <translation>Сдвиг страницы влево</translation>
    </message>
    <message>
        <source>Roll page right</source>
        <translation>Сдвиг страницы вправо</translation>
    </message>
    <message>
        <source>Roll page up</source>
        <translation>Сдвиг страницы вверх</translation>
    </message>
    <message>
        <source>Roll page down</source>
        <translation>Сдвиг страницы вниз</translation>
    </message>
    <message>
        <source>Read:    %1</source>
        <translation>Прочит.: %1</translation>
    </message>
    <message>
        <source>Current: %1</source>
        <translation>Текущая: %1</translation>
    </message>
    <message>
        <source>Start  :  %1
End   :  %2

Fonts size:  %3 k</source>
        <translation>Начало :  %1
Конец  :  %2

Размер:  %3 k</translation>
    </message>
    <message>
        <source>%1  Fonts   ( %2 char. )</source>
        <translation>%1  шрифтов  ( %2 симв. )</translation>
    </message>
    <message>
        <source> H.</source>
        <translation> В.</translation>
    </message>
    <message>
        <source> Font size/style</source>
        <translation> Размер/начертание</translation>
    </message>
    <message>
        <source> W.</source>
        <translation> Ш.</translation>
    </message>
    <message>
        <source> Char. set</source>
        <translation> Набор символов</translation>
    </message>
    <message>
        <source>base</source>
        <translation>база</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>строк: %1</translation>
    </message>
    <message>
        <source>%1 row</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>%1  char. sets</source>
        <translation>%1  наборов</translation>
    </message>
    <message>
        <source> Chars : %1  (%2)</source>
        <translation> Симв. : %1  (%2)</translation>
    </message>
    <message>
        <source> Chars : </source>
        <translation> Симв. : </translation>
    </message>
    <message>
        <source>Chars : </source>
        <translation>Симв. : </translation>
    </message>
</context>
<context>
    <name>karvel::ui::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language could not be stored in %1: %2</source>
        <translation>Не удалось сохранить язык в %1: %2</translation>
    </message>
    <message>
        <source>Karvel speaks the chosen language after a restart.</source>
        <translation>Karvel заговорит на выбранном языке после перезапуска.</translation>
    </message>
</context>
</TS>
