#include "ui/ModelText.h"

#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>

#include <array>

namespace karvel::ui {

namespace {

constexpr const char* kContext = "ModelText";

// The forms, with %1.. for the parts and %n for a count that decides the plural form.
constexpr std::array kForms{
    // Files and folders
    QT_TRANSLATE_NOOP("ModelText", "Cannot read \"%1\": %2"),
    QT_TRANSLATE_NOOP("ModelText", "Cannot write \"%1\": %2"),
    QT_TRANSLATE_NOOP("ModelText", "Cannot save \"%1\": %2"),
    QT_TRANSLATE_NOOP("ModelText", "Cannot create the folder \"%1\": %2"),
    QT_TRANSLATE_NOOP("ModelText", "%1; the old content is kept in \"%2\""),
    QT_TRANSLATE_NOOP("ModelText", "Nothing was saved: the old \"%1\" cannot be kept as \"%2\": %3"),
    QT_TRANSLATE_NOOP("ModelText", "Portable: files, settings and exported fonts in %1"),
    QT_TRANSLATE_NOOP("ModelText", "Program files: %1"),
    QT_TRANSLATE_NOOP("ModelText", "Your language databases and plug-ins: %1"),
    QT_TRANSLATE_NOOP("ModelText", "Settings: %1"), QT_TRANSLATE_NOOP("ModelText", "Exported fonts: %1"),
    QT_TRANSLATE_NOOP("ModelText", "Unsaved work kept for recovery: %1"),
    QT_TRANSLATE_NOOP("ModelText",
                      "The file name \"%1\" names no character format: '%2' is not a valid integer value"),
    // Database and plug-in files
    QT_TRANSLATE_NOOP("ModelText", "%1, line %2: %3"),
    QT_TRANSLATE_NOOP("ModelText", "the file ends where %1 is due"),
    QT_TRANSLATE_NOOP("ModelText", "'%1' is not a number (%2 is due)"),
    QT_TRANSLATE_NOOP("ModelText", "'%1' is not a valid integer value (%2)"),
    QT_TRANSLATE_NOOP("ModelText", "the signature offset"),
    QT_TRANSLATE_NOOP("ModelText", "the number of firmware versions"),
    QT_TRANSLATE_NOOP("ModelText", "a firmware version"), QT_TRANSLATE_NOOP("ModelText", "the image size"),
    QT_TRANSLATE_NOOP("ModelText", "a font offset"), QT_TRANSLATE_NOOP("ModelText", "a font width"),
    QT_TRANSLATE_NOOP("ModelText", "a font height"),
    // Merge, blocks, fonts
    QT_TRANSLATE_NOOP("ModelText", "Filesize %1 too big to merge ! "),
    QT_TRANSLATE_NOOP("ModelText", "The block end lies before the block start: there is no block to save."),
    QT_TRANSLATE_NOOP("ModelText", "The block starts outside the image: there is no block to save."),
    QT_TRANSLATE_NOOP("ModelText", "The block end lies before the block start: nothing to paste."),
    QT_TRANSLATE_NOOP("ModelText", "The block starts outside the image: nothing to paste."),
    QT_TRANSLATE_NOOP(
        "ModelText",
        "The block of %1 bytes does not fit between the current character and the end of the image."),
    QT_TRANSLATE_NOOP("ModelText", "'%1' is not a valid hexadecimal address"),
    QT_TRANSLATE_NOOP("ModelText", "Number of characters is not defined !"),
    QT_TRANSLATE_NOOP("ModelText", "Save \"%1\" fonts in :\n\n%2"),
    QT_TRANSLATE_NOOP("ModelText", "The glyph data of these fonts runs past the end of the image; only the "
                                   "bytes inside it were exported:%1"),
    // Glyph sheets, font files and imports
    // The font compare and the glyph port
    // The file dialogs: titles and the descriptions of their filters
    QT_TRANSLATE_NOOP("ModelText", "Open binary file"), QT_TRANSLATE_NOOP("ModelText", "Save binary file"),
    QT_TRANSLATE_NOOP("ModelText", "Load KRV plugin"), QT_TRANSLATE_NOOP("ModelText", "Merge file"),
    QT_TRANSLATE_NOOP("ModelText", "Save vkp"), QT_TRANSLATE_NOOP("ModelText", "binary and flash files"),
    QT_TRANSLATE_NOOP("ModelText", "binary file"), QT_TRANSLATE_NOOP("ModelText", "flash file"),
    QT_TRANSLATE_NOOP("ModelText", "all files"), QT_TRANSLATE_NOOP("ModelText", "All files"),
    QT_TRANSLATE_NOOP("ModelText", "KRV plugins"), QT_TRANSLATE_NOOP("ModelText", "v_klay patch"),
    QT_TRANSLATE_NOOP("ModelText", "BDF font"), QT_TRANSLATE_NOOP("ModelText", "PNG image"),
    QT_TRANSLATE_NOOP("ModelText", "Font file"),
    // The vkp patches read: their errors and warnings, and why a record is not written
    // The reference glyph from a font file
    // The vkp export
    QT_TRANSLATE_NOOP("ModelText", "No changes found!"), QT_TRANSLATE_NOOP("ModelText", "%1 vkp export"),
    // The names of edit steps
    QT_TRANSLATE_NOOP("ModelText", "Edit"), QT_TRANSLATE_NOOP("ModelText", "Port glyphs"),
    QT_TRANSLATE_NOOP("ModelText", "Import glyphs"), QT_TRANSLATE_NOOP("ModelText", "Paste"),
    QT_TRANSLATE_NOOP("ModelText", "Clear"), QT_TRANSLATE_NOOP("ModelText", "Write"),
    QT_TRANSLATE_NOOP("ModelText", "Paste block"), QT_TRANSLATE_NOOP("ModelText", "True Char Map"),
    QT_TRANSLATE_NOOP("ModelText", "Merge"), QT_TRANSLATE_NOOP("ModelText", "Roll left"),
    QT_TRANSLATE_NOOP("ModelText", "Roll right"), QT_TRANSLATE_NOOP("ModelText", "Roll up"),
    QT_TRANSLATE_NOOP("ModelText", "Roll down"), QT_TRANSLATE_NOOP("ModelText", "Roll page left"),
    QT_TRANSLATE_NOOP("ModelText", "Roll page right"), QT_TRANSLATE_NOOP("ModelText", "Roll page up"),
    QT_TRANSLATE_NOOP("ModelText", "Roll page down"), QT_TRANSLATE_NOOP("ModelText", "Draw"),
    QT_TRANSLATE_NOOP("ModelText", "Line"), QT_TRANSLATE_NOOP("ModelText", "Rectangle"),
    QT_TRANSLATE_NOOP("ModelText", "Filled rectangle"), QT_TRANSLATE_NOOP("ModelText", "Flood fill"),
    QT_TRANSLATE_NOOP("ModelText", "Select"), QT_TRANSLATE_NOOP("ModelText", "Delete"),
    QT_TRANSLATE_NOOP("ModelText", "Paste selection"), QT_TRANSLATE_NOOP("ModelText", "Revert to Opened"),
    QT_TRANSLATE_NOOP("ModelText", "Flip horizontally"), QT_TRANSLATE_NOOP("ModelText", "Flip vertically"),
    QT_TRANSLATE_NOOP("ModelText", "Rotate 180\u00B0"), QT_TRANSLATE_NOOP("ModelText", "Invert"),
    QT_TRANSLATE_NOOP("ModelText", "Shift left"), QT_TRANSLATE_NOOP("ModelText", "Shift right"),
    QT_TRANSLATE_NOOP("ModelText", "Shift up"), QT_TRANSLATE_NOOP("ModelText", "Shift down"),
    QT_TRANSLATE_NOOP("ModelText", "Embolden"), QT_TRANSLATE_NOOP("ModelText", "Fit width"),
    QT_TRANSLATE_NOOP("ModelText", "Apply patch %1"), QT_TRANSLATE_NOOP("ModelText", "Revert patch %1"),
    // The labels of the main window's regions
};

// A form taken apart: the pattern that matches its texts, and the number of each part in
// the order the pattern captures them (0 for the count).
struct FormPattern {
  QRegularExpression Pattern;
  QList<int> Parts;
};

FormPattern Parse(const QString& form) {
  FormPattern parsed;
  QString pattern = "^";
  const QRegularExpression marker("%(\\d|n)");
  qsizetype from = 0;
  for (auto match = marker.globalMatch(form); match.hasNext();) {
    const auto found = match.next();
    pattern += QRegularExpression::escape(form.mid(from, found.capturedStart() - from));
    const bool count = found.captured(1) == "n";
    pattern += count ? "(\\d+)" : "(.*?)";
    parsed.Parts << (count ? 0 : found.captured(1).toInt());
    from = found.capturedEnd();
  }
  pattern += QRegularExpression::escape(form.mid(from)) + "$";
  parsed.Pattern = QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
  return parsed;
}

// Puts each part in place of its %k in one pass, so that a part holding "%2" stays as it is.
QString FillIn(const QString& text, const QMap<int, QString>& parts) {
  QString filled;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1].isDigit() &&
        parts.contains(text[i + 1].digitValue())) {
      filled += parts[text[i + 1].digitValue()];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

} // namespace

QString ModelText(const QString& composed) {
  // The window shows line ends as "\n"; the forms are written so.
  const QString english = QString(composed).replace("\r\n", "\n");
  for (const char* form : kForms) {
    const QString source = QString::fromUtf8(form);
    const qsizetype firstMarker = source.indexOf('%');
    if (firstMarker < 0) {
      if (source == english) {
        return QCoreApplication::translate(kContext, form);
      }
      continue;
    }
    // Most texts differ from a form already in its fixed head or tail.
    const QString tail = source.mid(source.lastIndexOf('%') + 2);
    if (!english.startsWith(source.left(firstMarker)) || !english.endsWith(tail)) {
      continue;
    }
    const FormPattern parsed = Parse(source);
    const auto match = parsed.Pattern.match(english);
    if (!match.hasMatch()) {
      continue;
    }
    int count = -1;
    QMap<int, QString> parts;
    for (qsizetype k = 0; k < parsed.Parts.size(); ++k) {
      const QString part = match.captured(static_cast<int>(k + 1));
      if (parsed.Parts[k] == 0) {
        count = part.toInt();
      } else {
        parts[parsed.Parts[k]] = ModelText(part);
      }
    }
    return FillIn(QCoreApplication::translate(kContext, form, nullptr, count), parts);
  }
  return english;
}

QString ModelText(const std::string& english) {
  return ModelText(QString::fromStdString(english));
}

} // namespace karvel::ui
