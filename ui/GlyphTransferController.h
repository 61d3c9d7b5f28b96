#pragma once
// The File menu's glyph exports and imports for the font and set selected in the font and
// set tables: a set or a whole font as BDF, a set as a PNG sheet, a sheet or a font file back
// into the set. Each import is one undoable step "Import glyphs"; the font-file import shows
// its preview first. Restyle All Fonts takes a family of font files into every font at once.

#include "core/ByteBuffer.h"
#include "fonts/SetGlyphs.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace karvel::ui {

class EditorSession;
class MainWindowActions;
class UserDialogs;
struct FileDialogRequest;

class GlyphTransferController : public QObject {
  Q_OBJECT
public:
  GlyphTransferController(EditorSession& session, const MainWindowActions& actions, UserDialogs& dialogs,
                          QWidget* window);

  void ExportSetBdf();
  void ExportFontBdf();
  void ExportSetPng();
  void ImportPng();
  // Opens the preview (window-modal, not blocking); Apply in it writes the glyphs.
  void ImportFontFile();
  // Opens Restyle All Fonts (window-modal, not blocking); Apply in it writes every font's
  // glyphs as one step "Restyle all fonts".
  void RestyleAllFonts();

private:
  struct SetAndFile {
    fonts::GlyphSet Set;
    QString Path;
  };
  // The set selected in the tables, or nothing with the reason shown.
  std::optional<fonts::GlyphSet> SelectedSet();
  // The selected set and the file the dialog of request chose; nothing when there is no set
  // or the user cancelled.
  std::optional<SetAndFile> SetAndChosenFile(bool save, const FileDialogRequest& request);
  // The whole file, or nothing with the reason shown.
  std::optional<core::ByteBuffer> ReadChosenFile(const QString& path);
  // Writes the file atomically; a failure is shown.
  void WriteChosenFile(const QString& path, std::span<const std::uint8_t> bytes);
  void ExportBdf(bool wholeFont);
  // Writes the records (one per glyph of the set) as one step "Import glyphs".
  void ApplyRecords(const fonts::GlyphSet& set, std::vector<fonts::GlyphRecord> records);

  EditorSession& session_;
  UserDialogs& dialogs_;
  QWidget* window_;
};

} // namespace karvel::ui
