<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>FilesMessages</name>
    <message>
        <source>syntax error</source>
        <translation>синтаксическая ошибка</translation>
    </message>
    <message>
        <source>pragma %1 is still %2 at the end of the file</source>
        <translation>прагма %1 в конце файла всё ещё %2</translation>
    </message>
    <message>
        <source>pragma %1 is already %2</source>
        <translation>прагма %1 уже %2</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>включена</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>выключена</translation>
    </message>
    <message>
        <source>unknown pragma &quot;%1&quot;</source>
        <translation>неизвестная прагма «%1»</translation>
    </message>
    <message>
        <source>the offset is still in force at the end of the file</source>
        <translation>смещение всё ещё действует в конце файла</translation>
    </message>
    <message>
        <source>unclosed /* comments out the rest of the file</source>
        <translation>незакрытый /* превращает в комментарий весь остаток файла</translation>
    </message>
    <message>
        <source>*/ without /*</source>
        <translation>*/ без /*</translation>
    </message>
    <message>
        <source>%1 above FFFFFFFF</source>
        <translation>%1 больше FFFFFFFF</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>смещение</translation>
    </message>
    <message>
        <source>address</source>
        <translation>адрес</translation>
    </message>
    <message>
        <source>more than two data fields</source>
        <translation>больше двух полей данных</translation>
    </message>
    <message>
        <source>no data after the address</source>
        <translation>нет данных после адреса</translation>
    </message>
    <message>
        <source>no new data</source>
        <translation>нет новых данных</translation>
    </message>
    <message>
        <source>old data shorter than new data</source>
        <translation>старые данные короче новых</translation>
    </message>
    <message>
        <source>the offset puts the address below 0</source>
        <translation>со смещением адрес меньше 0</translation>
    </message>
    <message>
        <source>the offset puts the address past FFFFFFFF</source>
        <translation>со смещением адрес больше FFFFFFFF</translation>
    </message>
    <message>
        <source>placeholder instead of patch data</source>
        <translation>заполнитель вместо данных патча</translation>
    </message>
    <message>
        <source>0x takes 1 to 8 hexadecimal digits</source>
        <translation>после 0x нужно от 1 до 8 шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>0n takes 1 to 32 binary digits</source>
        <translation>после 0n нужно от 1 до 32 двоичных цифр</translation>
    </message>
    <message>
        <source>0i takes 1 to 3, 5, 8, 10, 13, 15, 17 or 20 digits</source>
        <translation>после 0i нужно от 1 до 3, 5, 8, 10, 13, 15, 17 или 20 цифр</translation>
    </message>
    <message>
        <source>0i number out of the range of its %1 byte</source>
        <translation>число 0i не помещается в свой %1 байт</translation>
    </message>
    <message>
        <source>0i number out of the range of its %1 bytes</source>
        <translation>число 0i не помещается в свои байты (%1)</translation>
    </message>
    <message>
        <source>\u only in &apos;...&apos; strings</source>
        <translation>\u допустимо только в строках &apos;...&apos;</translation>
    </message>
    <message>
        <source>\x takes 2 hexadecimal digits</source>
        <translation>после \x нужны 2 шестнадцатеричные цифры</translation>
    </message>
    <message>
        <source>\u takes 4 hexadecimal digits</source>
        <translation>после \u нужны 4 шестнадцатеричные цифры</translation>
    </message>
    <message>
        <source>\x above 7E in a &quot;...&quot; string</source>
        <translation>\x больше 7E в строке &quot;...&quot;</translation>
    </message>
    <message>
        <source>octal escape above 377</source>
        <translation>восьмеричная escape-последовательность больше 377</translation>
    </message>
    <message>
        <source>unknown escape in a string</source>
        <translation>неизвестная escape-последовательность в строке</translation>
    </message>
    <message>
        <source>unclosed string</source>
        <translation>незакрытая строка</translation>
    </message>
    <message>
        <source>unescaped /*, */ or // in a string</source>
        <translation>неэкранированные /*, */ или // в строке</translation>
    </message>
    <message>
        <source>odd number of hexadecimal digits</source>
        <translation>нечётное число шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>phone addresses taken from A0000000</source>
        <translation>адреса телефона отсчитаны от A0000000</translation>
    </message>
    <message>
        <source>the bytes at %1 reach past the image end</source>
        <translation>байты по адресу %1 выходят за конец образа</translation>
    </message>
    <message>
        <source>not reverted: the patch disables undo here</source>
        <translation>не откачено: здесь патч отключает undo</translation>
    </message>
    <message>
        <source>no old data to revert to</source>
        <translation>нет старых данных для отката</translation>
    </message>
    <message>
        <source>already reverted; skipped</source>
        <translation>уже откачено; пропущено</translation>
    </message>
    <message>
        <source>already applied; skipped</source>
        <translation>уже применено; пропущено</translation>
    </message>
    <message>
        <source>holds neither the new nor the old bytes</source>
        <translation>нет ни новых, ни старых байтов</translation>
    </message>
    <message>
        <source>the old bytes differ from the image</source>
        <translation>старые байты отличаются от образа</translation>
    </message>
    <message>
        <source>no old data; the bytes there are not checked</source>
        <translation>нет старых данных; байты там не проверяются</translation>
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
        <source>The sheet is %1 x %2 pixels, which fits the set at no whole scale; at scale 1 it is %3 x %4 pixels.</source>
        <translation>Лист размером %1 x %2 пикселей не подходит набору ни при каком целом масштабе; при масштабе 1 он должен быть %3 x %4 пикселей.</translation>
    </message>
    <message>
        <source>FreeType could not be started.</source>
        <translation>Не удалось запустить FreeType.</translation>
    </message>
    <message>
        <source>Not a font file FreeType can read, or a damaged one (%1).</source>
        <translation>Это не файл шрифта, который может прочитать FreeType, или он повреждён (%1).</translation>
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
        <source>The font file is %1.</source>
        <translation>Файл шрифта %1.</translation>
    </message>
    <message>
        <source>damaged: %1 of the set cannot be read from it</source>
        <translation>повреждён: из него нельзя прочитать %1 набора</translation>
    </message>
    <message>
        <source>The font has no glyph for U+%1.</source>
        <translation>В шрифте нет глифа для U+%1.</translation>
    </message>
    <message numerus="yes">
        <source>%n glyph</source>
        <translation>
            <numerusform>%n глиф</numerusform>
            <numerusform>%n глифа</numerusform>
            <numerusform>%n глифов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n code</source>
        <translation>
            <numerusform>%n код</numerusform>
            <numerusform>%n кода</numerusform>
            <numerusform>%n кодов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixel</source>
        <translation>
            <numerusform>%n пиксель</numerusform>
            <numerusform>%n пикселя</numerusform>
            <numerusform>%n пикселей</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1, %2 missing (%3), %4 cropped.</source>
        <translation>Импортировано: %1; недостаёт: %2 (%3); обрезано: %4.</translation>
    </message>
    <message>
        <source>Imported %1, %2 missing, %3 cropped.</source>
        <translation>Импортировано: %1; недостаёт: %2; обрезано: %3.</translation>
    </message>
</context>
<context>
    <name>FontsMessages</name>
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
    <message numerus="yes">
        <source>%n character missing</source>
        <translation>
            <numerusform>%n символ отсутствует</numerusform>
            <numerusform>%n символа отсутствуют</numerusform>
            <numerusform>%n символов отсутствуют</numerusform>
        </translation>
    </message>
    <message>
        <source>No font table was found in &quot;%1&quot;</source>
        <translation>В «%1» не найдена таблица шрифтов</translation>
    </message>
</context>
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
        <source>Open binary file</source>
        <translation>Открыть двоичный файл</translation>
    </message>
    <message>
        <source>Save binary file</source>
        <translation>Сохранить двоичный файл</translation>
    </message>
    <message>
        <source>Load KRV plugin</source>
        <translation>Загрузить плагин KRV</translation>
    </message>
    <message>
        <source>Merge file</source>
        <translation>Файл для слияния</translation>
    </message>
    <message>
        <source>Save vkp</source>
        <translation>Сохранить vkp</translation>
    </message>
    <message>
        <source>binary and flash files</source>
        <translation>двоичные и флеш-файлы</translation>
    </message>
    <message>
        <source>binary file</source>
        <translation>двоичный файл</translation>
    </message>
    <message>
        <source>flash file</source>
        <translation>флеш-файл</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>все файлы</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>KRV plugins</source>
        <translation>Плагины KRV</translation>
    </message>
    <message>
        <source>v_klay patch</source>
        <translation>патч v_klay</translation>
    </message>
    <message>
        <source>BDF font</source>
        <translation>Шрифт BDF</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Изображение PNG</translation>
    </message>
    <message>
        <source>Font file</source>
        <translation>Файл шрифта</translation>
    </message>
    <message>
        <source>Unsaved work kept for recovery: %1</source>
        <translation>Несохранённая работа для восстановления: %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Закрашенный прямоугольник</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Paste selection</source>
        <translation>Вставка выделения</translation>
    </message>
    <message>
        <source>Revert to Opened</source>
        <translation>Возврат как при открытии</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>Отражение по горизонтали</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Отражение по вертикали</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Поворот на 180°</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Смещение влево</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Смещение вправо</translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation>Смещение вверх</translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation>Смещение вниз</translation>
    </message>
    <message>
        <source>Embolden</source>
        <translation>Утолщение</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Подгонка ширины</translation>
    </message>
    <message>
        <source>Apply patch %1</source>
        <translation>Применение патча %1</translation>
    </message>
    <message>
        <source>Revert patch %1</source>
        <translation>Откат патча %1</translation>
    </message>
</context>
<context>
    <name>ViewsMessages</name>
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
    <name>karvel::ui::BlockBar</name>
    <message>
        <source>Enter block start address in hex</source>
        <translation>Введите адрес начала блока (шестн.)</translation>
    </message>
    <message>
        <source>Enter block end address in hex</source>
        <translation>Введите адрес конца блока (шестн.)</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>Save block</source>
        <translation>Сохранить блок</translation>
    </message>
    <message>
        <source>Set Block Start marker</source>
        <translation>Поставить маркер начала блока</translation>
    </message>
    <message>
        <source>Set Block end marker</source>
        <translation>Поставить маркер конца блока</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Reset block markers</source>
        <translation>Сбросить маркеры блока</translation>
    </message>
</context>
<context>
    <name>karvel::ui::BottomRow</name>
    <message>
        <source>Save Fonts</source>
        <translation>Выгрузить</translation>
    </message>
</context>
<context>
    <name>karvel::ui::CodesGroup</name>
    <message>
        <source>Codes</source>
        <translation>Коды</translation>
    </message>
    <message>
        <source>Position    : </source>
        <translation>Позиция : </translation>
    </message>
    <message>
        <source>Lgp. code : </source>
        <translation>Код Lgp. : </translation>
    </message>
    <message>
        <source>Unicode   :  </source>
        <translation>Юникод  : </translation>
    </message>
</context>
<context>
    <name>karvel::ui::EditActions</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Повторить последнее отменённое изменение</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear char image</source>
        <translation>Очистить образ символа</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy char image</source>
        <translation>Копировать образ символа</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste char image</source>
        <translation>Вставить образ символа</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Read char image from memory</source>
        <translation>Прочитать образ символа из памяти</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Write char image to memory</source>
        <translation>Записать образ символа в память</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
</context>
<context>
    <name>karvel::ui::FileMenuController</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
</context>
<context>
    <name>karvel::ui::FontAreaGroup</name>
    <message>
        <source>Font Area</source>
        <translation>Область шрифтов</translation>
    </message>
</context>
<context>
    <name>karvel::ui::FontCompareWindow</name>
    <message>
        <source>Port set</source>
        <translation>Перенести набор</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Перенести</translation>
    </message>
    <message>
        <source>Compare with Another Image</source>
        <translation>Сравнение с другим образом</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Различие</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Font of this image</source>
        <translation>Шрифт этого образа</translation>
    </message>
    <message>
        <source>of the other image</source>
        <translation>другого образа</translation>
    </message>
    <message>
        <source>This image</source>
        <translation>Этот образ</translation>
    </message>
    <message>
        <source>Other image</source>
        <translation>Другой образ</translation>
    </message>
    <message>
        <source>All of set</source>
        <translation>Весь набор</translation>
    </message>
    <message>
        <source>Compare with another image</source>
        <translation>Сравнить с другим образом</translation>
    </message>
    <message>
        <source>No font table was found in &quot;%1&quot;.</source>
        <translation>В «%1» не найдена таблица шрифтов.</translation>
    </message>
    <message>
        <source>All fonts</source>
        <translation>Все шрифты</translation>
    </message>
    <message>
        <source>Same row</source>
        <translation>Та же строка</translation>
    </message>
    <message>
        <source>Set %1 is not in the other image&apos;s font.</source>
        <translation>Набора %1 нет в шрифте другого образа.</translation>
    </message>
    <message>
        <source>Font %1 %2: %3</source>
        <translation>Шрифт %1 %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n glyph.</source>
        <translation>
            <numerusform>Скопирован %n глиф.</numerusform>
            <numerusform>Скопировано %n глифа.</numerusform>
            <numerusform>Скопировано %n глифов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n glyphs.</source>
        <translation>
            <numerusform>Скопирован %n глиф.</numerusform>
            <numerusform>Скопировано %n глифа.</numerusform>
            <numerusform>Скопировано %n глифов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karvel::ui::FormatPanel</name>
    <message>
        <source>Char format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Шир.:</translation>
    </message>
    <message>
        <source>Character width</source>
        <translation>Ширина символа</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Выс.:</translation>
    </message>
    <message>
        <source>Character height</source>
        <translation>Высота символа</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Флаги</translation>
    </message>
    <message>
        <source>True Char Image</source>
        <translation>Истинный образ</translation>
    </message>
    <message>
        <source>Hide width bytes</source>
        <translation>Скрыть ширину</translation>
    </message>
    <message>
        <source>ACW calculation</source>
        <translation>Расчёт ширины</translation>
    </message>
</context>
<context>
    <name>karvel::ui::GlyphImportDialog</name>
    <message>
        <source>Import glyphs from %1</source>
        <translation>Импорт глифов из %1</translation>
    </message>
    <message>
        <source>As they are</source>
        <translation>Как есть</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Импортированные</translation>
    </message>
    <message>
        <source>Pixel size</source>
        <translation>Размер в пикселях</translation>
    </message>
    <message>
        <source>Rows above the baseline</source>
        <translation>Строк над базовой линией</translation>
    </message>
</context>
<context>
    <name>karvel::ui::GlyphOverviewWindow</name>
    <message>
        <source>Glyph Overview</source>
        <translation>Обзор глифов</translation>
    </message>
    <message>
        <source>%1x</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>Every set of the font</source>
        <translation>Все наборы шрифта</translation>
    </message>
    <message>
        <source>Find: character, U+0416 or 0416</source>
        <translation>Найти: символ, U+0416 или 0416</translation>
    </message>
    <message>
        <source>Revert to Opened</source>
        <translation>Вернуть как при открытии</translation>
    </message>
    <message>
        <source>Put the selected glyphs back as the file held them when it was opened</source>
        <translation>Вернуть выбранные глифы такими, какими они были в файле при открытии</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>No font table was found in this image.</source>
        <translation>В этом образе не найдена таблица шрифтов.</translation>
    </message>
    <message>
        <source>The selected set holds no glyphs.</source>
        <translation>В выбранном наборе нет глифов.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::GlyphTransferController</name>
    <message>
        <source>No font table was found in this image, so there is no font set to export or import.</source>
        <translation>В этом образе не найдена таблица шрифтов, поэтому нет набора шрифта для экспорта или импорта.</translation>
    </message>
    <message>
        <source>The selected font has no character set with glyphs in the selected row.</source>
        <translation>У выбранного шрифта нет набора символов с глифами в выбранной строке.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>Export font as BDF</source>
        <translation>Экспорт шрифта в BDF</translation>
    </message>
    <message>
        <source>Export set as BDF</source>
        <translation>Экспорт набора в BDF</translation>
    </message>
    <message>
        <source>Export set as PNG sheet</source>
        <translation>Экспорт набора в лист PNG</translation>
    </message>
    <message>
        <source>Import glyphs from PNG sheet</source>
        <translation>Импорт глифов из листа PNG</translation>
    </message>
    <message>
        <source>Import glyphs from font file</source>
        <translation>Импорт глифов из файла шрифта</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no glyph for any code of the selected set.</source>
        <translation>В «%1» нет глифа ни для одного кода выбранного набора.</translation>
    </message>
    <message>
        <source>No font table was found in this image, so there are no fonts to restyle.</source>
        <translation>В этом образе не найдена таблица шрифтов, поэтому переоформлять нечего.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::GoToCharacterDialog</name>
    <message>
        <source>Type a character, U+0416 or 0416.</source>
        <translation>Введите символ, U+0416 или 0416.</translation>
    </message>
    <message>
        <source>The font has no glyph for U+%1.</source>
        <translation>В шрифте нет глифа для U+%1.</translation>
    </message>
    <message>
        <source>Go to Character</source>
        <translation>Перейти к символу</translation>
    </message>
    <message>
        <source>Ж, U+0416 or 0416</source>
        <translation>Ж, U+0416 или 0416</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Символ</translation>
    </message>
</context>
<context>
    <name>karvel::ui::HelpActions</name>
    <message>
        <source>The history of changes is missing. It was looked for in:
%1</source>
        <translation>История изменений не найдена. Её искали здесь:
%1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>The manual is missing. It was looked for in:
%1</source>
        <translation>Руководство не найдено. Его искали здесь:
%1</translation>
    </message>
    <message>
        <source>The description of the file format is missing. It was looked for in:
%1</source>
        <translation>Описание формата файлов не найдено. Его искали здесь:
%1</translation>
    </message>
</context>
<context>
    <name>karvel::ui::HexAddressEdit</name>
    <message>
        <source>Enter hex address</source>
        <translation>Введите адрес (шестн.)</translation>
    </message>
</context>
<context>
    <name>karvel::ui::HistoryWindow</name>
    <message>
        <source>The list above tells what changed from one version to the next.</source>
        <translation>Список выше говорит, что изменилось от версии к версии.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
</context>
<context>
    <name>karvel::ui::InfoLabelClipboard</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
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
<context>
    <name>karvel::ui::MainWindowActions</name>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Слить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save vkp</source>
        <translation>Сохранить vkp</translation>
    </message>
    <message>
        <source>Save block</source>
        <translation>Сохранить блок</translation>
    </message>
    <message>
        <source>Export set as BDF...</source>
        <translation>Экспорт набора в BDF...</translation>
    </message>
    <message>
        <source>Export font as BDF...</source>
        <translation>Экспорт шрифта в BDF...</translation>
    </message>
    <message>
        <source>Export set as PNG sheet...</source>
        <translation>Экспорт набора в лист PNG...</translation>
    </message>
    <message>
        <source>Import glyphs from PNG sheet...</source>
        <translation>Импорт глифов из листа PNG...</translation>
    </message>
    <message>
        <source>Import glyphs from font file...</source>
        <translation>Импорт глифов из файла шрифта...</translation>
    </message>
    <message>
        <source>Compare with Another Image...</source>
        <translation>Сравнить с другим образом...</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Просмотр текста</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Paste block</source>
        <translation>Вставить блок</translation>
    </message>
    <message>
        <source>True Char Map</source>
        <translation>Истинная карта</translation>
    </message>
    <message>
        <source>Reset markers</source>
        <translation>Сбросить маркеры</translation>
    </message>
    <message>
        <source>AutoWrite</source>
        <translation>Автозапись</translation>
    </message>
    <message>
        <source>Zoom x2</source>
        <translation>Масштаб x2</translation>
    </message>
    <message>
        <source>Size prefix</source>
        <translation>Префикс размера</translation>
    </message>
    <message>
        <source>Addr prefix</source>
        <translation>Префикс адреса</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Формат файла</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Numbers </source>
        <translation>Цифры </translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Recover Unsaved Work...</source>
        <translation>Восстановить несохранённую работу...</translation>
    </message>
    <message>
        <source>Apply vkp Patch...</source>
        <translation>Применить патч vkp...</translation>
    </message>
    <message>
        <source>Revert vkp Patch...</source>
        <translation>Откатить патч vkp...</translation>
    </message>
    <message>
        <source>Show Reference...</source>
        <translation>Показать образец...</translation>
    </message>
    <message>
        <source>Show a glyph faintly under the canvas; click again to hide it</source>
        <translation>Показать глиф бледно под холстом; повторный щелчок скрывает его</translation>
    </message>
    <message>
        <source>Go to Character...</source>
        <translation>Перейти к символу...</translation>
    </message>
    <message>
        <source>Glyph Overview</source>
        <translation>Обзор глифов</translation>
    </message>
    <message>
        <source>Restyle All Fonts...</source>
        <translation>Переоформить все шрифты...</translation>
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
        <translation>- символ</translation>
    </message>
    <message>
        <source>- page</source>
        <translation>- страница</translation>
    </message>
    <message>
        <source>+ 1</source>
        <translation>+ 1</translation>
    </message>
    <message>
        <source>+ char</source>
        <translation>+ символ</translation>
    </message>
    <message>
        <source>+ page</source>
        <translation>+ страница</translation>
    </message>
</context>
<context>
    <name>karvel::ui::NavigationBar</name>
    <message>
        <source>Hex offset</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Decrease offset by 1</source>
        <translation>Уменьшить смещение на 1</translation>
    </message>
    <message>
        <source>Increase offset by 1</source>
        <translation>Увеличить смещение на 1</translation>
    </message>
    <message>
        <source>Decrease offset by 2</source>
        <translation>Уменьшить смещение на 2</translation>
    </message>
    <message>
        <source>Increase offset by 2</source>
        <translation>Увеличить смещение на 2</translation>
    </message>
    <message>
        <source>Decrease offset by charsize</source>
        <translation>Уменьшить смещение на размер символа</translation>
    </message>
    <message>
        <source>Increase offset by charsize</source>
        <translation>Увеличить смещение на размер символа</translation>
    </message>
    <message>
        <source>Decrease offset by charsize x 32</source>
        <translation>Уменьшить смещение на размер символа x 32</translation>
    </message>
    <message>
        <source>Increase offset by charsize x 32</source>
        <translation>Увеличить смещение на размер символа x 32</translation>
    </message>
</context>
<context>
    <name>karvel::ui::PatchExportWindow</name>
    <message>
        <source>Smart</source>
        <translation>Умный</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Save vkp</source>
        <translation>Сохр. vkp</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Выравн.:</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Выравнивание</translation>
    </message>
</context>
<context>
    <name>karvel::ui::ProgramFooter</name>
    <message>
        <source>Karvel is free software under the GNU General Public License, version 3 or later; no warranty.</source>
        <translation>Karvel - свободная программа (GNU GPL версии 3 или новее); без гарантий.</translation>
    </message>
    <message>
        <source>Version: %1 build %2</source>
        <translation>Версия: %1 сборка %2</translation>
    </message>
</context>
<context>
    <name>karvel::ui::RecoveryController</name>
    <message>
        <source>1 edit</source>
        <translation>1 правка</translation>
    </message>
    <message>
        <source>%1 edits</source>
        <translation>правок: %1</translation>
    </message>
    <message>
        <source>%1 has unsaved changes from %2 (%3). Recover them?</source>
        <translation>В %1 есть несохранённые изменения от %2 (%3). Восстановить их?</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Recovered changes</source>
        <translation>Восстановленные изменения</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>%1 has unsaved changes from %2 (%3), but the file is no longer the one they were made on, so they cannot be put on it. Save them as a vkp patch instead?</source>
        <translation>В %1 есть несохранённые изменения от %2 (%3), но файл уже не тот, на котором они сделаны, поэтому применить их нельзя. Сохранить их вместо этого как vkp-патч?</translation>
    </message>
    <message>
        <source>Save as vkp patch...</source>
        <translation>Сохранить как vkp-патч...</translation>
    </message>
    <message>
        <source>Save vkp</source>
        <translation>Сохранить vkp</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>There is no unsaved work to recover.</source>
        <translation>Нет несохранённой работы для восстановления.</translation>
    </message>
    <message>
        <source>a new image</source>
        <translation>новый образ</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Восстановление несохранённой работы</translation>
    </message>
    <message>
        <source>Unsaved work of programs that ended:</source>
        <translation>Несохранённая работа завершившихся программ:</translation>
    </message>
</context>
<context>
    <name>karvel::ui::ReferenceDialog</name>
    <message>
        <source>Show Reference</source>
        <translation>Показать образец</translation>
    </message>
    <message>
        <source>A, U+0041 or 0041</source>
        <translation>A, U+0041 или 0041</translation>
    </message>
    <message>
        <source>From Font File...</source>
        <translation>Из файла шрифта...</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Набор</translation>
    </message>
    <message>
        <source>Type a character, U+0041 or 0041.</source>
        <translation>Введите символ, U+0041 или 0041.</translation>
    </message>
    <message>
        <source>The chosen set has no glyph for U+%1.</source>
        <translation>В выбранном наборе нет глифа для U+%1.</translation>
    </message>
    <message>
        <source>Reference glyph from a font file</source>
        <translation>Глиф-образец из файла шрифта</translation>
    </message>
</context>
<context>
    <name>karvel::ui::RestyleFontsDialog</name>
    <message>
        <source>Restyle All Fonts</source>
        <translation>Переоформить все шрифты</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Takes</source>
        <translation>Берёт</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Наборы</translation>
    </message>
    <message>
        <source>Add file...</source>
        <translation>Добавить файл...</translation>
    </message>
    <message>
        <source>Clear files</source>
        <translation>Убрать файлы</translation>
    </message>
    <message>
        <source>Sample, in each font as it is and restyled</source>
        <translation>Образец каждым шрифтом: как есть и в новом облике</translation>
    </message>
    <message>
        <source>Font files of the family</source>
        <translation>Файлы шрифтов семейства</translation>
    </message>
    <message>
        <source>Add a font file of the family</source>
        <translation>Добавить файл шрифта семейства</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>outline</source>
        <translation>векторный</translation>
    </message>
    <message>
        <source>bitmap %1 px</source>
        <translation>растровый %1 пикс.</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>жирный</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>%1 at %2 px</source>
        <translation>%1, %2 пикс.</translation>
    </message>
    <message>
        <source>%1 at %2 px, centred</source>
        <translation>%1, %2 пикс., по центру</translation>
    </message>
    <message>
        <source>%1 at %2 px, cropped</source>
        <translation>%1, %2 пикс., с обрезкой</translation>
    </message>
    <message>
        <source>%1 rendered at %2 px</source>
        <translation>%1, отрисован в %2 пикс.</translation>
    </message>
    <message>
        <source>no file fits</source>
        <translation>ни один файл не подходит</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>пропущен</translation>
    </message>
    <message>
        <source>Set %1: %2 imported, %3 missing, %4 cropped</source>
        <translation>Набор %1: импортировано %2, недостаёт %3, обрезано %4</translation>
    </message>
    <message>
        <source>Add the font files of the family.</source>
        <translation>Добавьте файлы шрифтов семейства.</translation>
    </message>
    <message>
        <source>%1 would be imported.</source>
        <translation>Будет импортировано: %1.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::RollGroup</name>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Roll char image</source>
        <translation>Сдвиг образа</translation>
    </message>
    <message>
        <source>CharMap</source>
        <translation>Карта</translation>
    </message>
</context>
<context>
    <name>karvel::ui::RowAddressGrid</name>
    <message>
        <source>Click to advance</source>
        <translation>Щёлкните, чтобы продвинуться</translation>
    </message>
</context>
<context>
    <name>karvel::ui::TextPreviewWindow</name>
    <message>
        <source>Text Preview</source>
        <translation>Просмотр текста</translation>
    </message>
    <message>
        <source>Type text to see it in the selected font</source>
        <translation>Введите текст, чтобы увидеть его выбранным шрифтом</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>The text is too long to show</source>
        <translation>Текст слишком длинный для показа</translation>
    </message>
    <message>
        <source>No font selected</source>
        <translation>Шрифт не выбран</translation>
    </message>
</context>
<context>
    <name>karvel::ui::ToolGroup</name>
    <message>
        <source>Pencil: left sets, right clears, middle inverts</source>
        <translation>Карандаш: левая ставит, правая стирает, средняя инвертирует</translation>
    </message>
    <message>
        <source>Line (Shift: horizontal, vertical or diagonal)</source>
        <translation>Линия (Shift: горизонтально, вертикально или по диагонали)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Закрашенный прямоугольник</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Select: drag inside to move, Delete clears, Ctrl+C and Ctrl+V copy and paste, Escape drops</source>
        <translation>Выделение: перетаскивание внутри двигает, Delete стирает, Ctrl+C и Ctrl+V копируют и вставляют, Escape снимает</translation>
    </message>
</context>
<context>
    <name>karvel::ui::TransformActions</name>
    <message>
        <source>Flip Horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Повернуть на 180°</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инвертировать</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>Shift Up</source>
        <translation>Сдвинуть вверх</translation>
    </message>
    <message>
        <source>Shift Down</source>
        <translation>Сдвинуть вниз</translation>
    </message>
    <message>
        <source>Embolden</source>
        <translation>Сделать жирным</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Подогнать ширину</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Преобразовать</translation>
    </message>
</context>
<context>
    <name>karvel::ui::VkpPatchController</name>
    <message>
        <source>Revert vkp patch</source>
        <translation>Откатить патч vkp</translation>
    </message>
    <message>
        <source>Apply vkp patch</source>
        <translation>Применить патч vkp</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>Every record of %1 is already reverted; nothing changed.</source>
        <translation>Все записи %1 уже откачены; ничего не изменено.</translation>
    </message>
    <message>
        <source>Every record of %1 is already applied; nothing changed.</source>
        <translation>Все записи %1 уже применены; ничего не изменено.</translation>
    </message>
    <message>
        <source>The patch holds no records; nothing changed.</source>
        <translation>В патче нет записей; ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::VkpPatchDialog</name>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Набор</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Revert patch %1</source>
        <translation>Откатить патч %1</translation>
    </message>
    <message>
        <source>Apply patch %1</source>
        <translation>Применить патч %1</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Откатить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Revert anyway</source>
        <translation>Всё равно откатить</translation>
    </message>
    <message>
        <source>Apply anyway</source>
        <translation>Всё равно применить</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Ошибки и предупреждения</translation>
    </message>
    <message>
        <source>Glyphs changed</source>
        <translation>Изменённые глифы</translation>
    </message>
    <message>
        <source>Other bytes changed</source>
        <translation>Другие изменённые байты</translation>
    </message>
    <message>
        <source>The patch cannot be reverted: see the errors below.</source>
        <translation>Патч нельзя откатить: см. ошибки ниже.</translation>
    </message>
    <message>
        <source>The patch has errors and cannot be applied: see below.</source>
        <translation>В патче есть ошибки, его нельзя применить: см. ниже.</translation>
    </message>
    <message>
        <source>Lines %1 hold neither the patch&apos;s new nor its old bytes. Revert anyway only if you know why.</source>
        <translation>В строках %1 нет ни новых, ни старых байтов патча. Откатывайте всё равно, только если знаете почему.</translation>
    </message>
    <message>
        <source>Lines %1: the image holds other bytes than the patch&apos;s old data; the patch may not fit this firmware. Apply anyway only if you know why.</source>
        <translation>В строках %1 образ содержит другие байты, чем старые данные патча; патч может не подходить к этой прошивке. Применяйте всё равно, только если знаете почему.</translation>
    </message>
    <message>
        <source>Every record is already reverted.</source>
        <translation>Все записи уже откачены.</translation>
    </message>
    <message>
        <source>Every record is already applied.</source>
        <translation>Все записи уже применены.</translation>
    </message>
    <message>
        <source>%1, %2 to write.</source>
        <translation>Будет записано - %1, %2.</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 запись</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>записей: %1</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 байт</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>байтов: %1</translation>
    </message>
    <message>
        <source>%1 already reverted.</source>
        <translation>Уже откачено: %1.</translation>
    </message>
    <message>
        <source>%1 already applied.</source>
        <translation>Уже применено: %1.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>отличается</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>предупреждение</translation>
    </message>
    <message>
        <source>%1: 1 byte</source>
        <translation>%1: 1 байт</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1 (байтов: %2)</translation>
    </message>
    <message>
        <source>No errors or warnings</source>
        <translation>Ошибок и предупреждений нет</translation>
    </message>
    <message>
        <source>The patch holds no records.</source>
        <translation>В патче нет записей.</translation>
    </message>
</context>
<context>
    <name>karvel::ui::WidthPanel</name>
    <message>
        <source>Char width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Read:</source>
        <translation>Прочит.:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Текущая:</translation>
    </message>
    <message>
        <source>Hatched pixels beyond the width byte that the next write clears: %1</source>
        <translation>Заштрихованные пиксели за байтом ширины, которые очистит следующая запись: %1</translation>
    </message>
</context>
</TS>
