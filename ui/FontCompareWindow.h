#pragma once
// Compare with Another Image: a second image opened read-only beside this one, its fonts
// compared with this image's row with row (or a pair of rows the user picks), the
// differences listed with both glyphs side by side. A double click goes to the glyph in this
// image; Port copies the selected differences, or those of a chosen set, into this image as
// one undoable step "Port glyphs" and lists the glyphs it skipped and why.

#include "fonts/ComparedImage.h"
#include "fonts/FontCompare.h"

#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace karvel::ui {

class EditorSession;
class UserDialogs;

class FontCompareWindow : public QWidget {
  Q_OBJECT
public:
  FontCompareWindow(EditorSession& session, UserDialogs& dialogs, QWidget* parent);

  // Queries
  QTableWidget* List() const { return list_; }
  QComboBox* FontA() const { return fontA_; }
  QComboBox* FontB() const { return fontB_; }
  QComboBox* PortSetRow() const { return setRow_; }
  QPlainTextEdit* Skipped() const { return skipped_; }
  QLabel* GlyphA() const { return glyphA_; }
  QLabel* GlyphB() const { return glyphB_; }
  // The difference a list row shows.
  const fonts::GlyphDifference& Difference(int listRow) const;

  // Changes
  // The file dialog, then OpenOther.
  void ChooseFile();
  // Reads and analyses the other image; false (with a message) when it cannot be read or
  // holds no font table.
  bool OpenOther(const QString& path);
  // The list anew from the chosen row pair.
  void Compare();
  // The font choices and the list anew when this image's bytes changed since the last
  // compare; a hidden window waits until it is shown.
  void RefreshIfChanged();
  void GoToDifference(int listRow);
  void PortSelected();
  void PortSet();

protected:
  void showEvent(QShowEvent* event) override;

private:
  struct Entry {
    std::size_t Pair = 0;
    std::size_t Index = 0;
  };
  void FillFontChoices();
  void FillSetChoices();
  void ShowSelectedGlyphs();
  // Ports codes of each pair (index into comparisons_) as one step.
  void Port(const std::map<std::size_t, std::vector<std::int32_t>>& codes, QStringList notes);
  fonts::FontSide SideA(std::size_t pair) const;
  fonts::FontSide SideB(std::size_t pair) const;

  EditorSession& session_;
  UserDialogs& dialogs_;
  std::unique_ptr<fonts::ComparedImage> other_;
  std::optional<std::uint64_t> comparedSerial_; // this image's bytes the list was made from
  std::vector<fonts::FontComparison> comparisons_;
  std::vector<Entry> entries_;
  QLabel* file_;
  QComboBox* fontA_;
  QComboBox* fontB_;
  QTableWidget* list_;
  QLabel* glyphA_;
  QLabel* glyphB_;
  QComboBox* setRow_;
  QPushButton* portSet_;
  QPushButton* port_;
  QPlainTextEdit* skipped_;
};

} // namespace karvel::ui
