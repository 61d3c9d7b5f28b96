#pragma once
// The editor state: the current character decoded into a pixel matrix, the positions in the
// image, the format, flags, options and font buttons. The image bytes themselves live in the
// core::Document beside it, whose steps can be undone; the state keeps the view of them.
// How they are shown (colours, cell sizes, the pointer) is the window's business.

#include "core/AppFolders.h"

#include <array>
#include <cstdint>
#include <string>

namespace karvel::core {

constexpr int kMatrixColumns = 56;
constexpr int kMatrixRows = 49; // row 0 is the width byte, rows 1..48 the glyph
constexpr int kCharsPerPage = 32;
constexpr int kFontButtonCount = 12;

// 56 x 49 pixels of 0 or 1, stored column by column and addressed [column][row].
using CharMatrix = std::array<std::array<std::uint8_t, kMatrixRows>, kMatrixColumns>;

// The three items of the flags list, in list order.
struct GlyphFlags {
  bool TrueCharImage = false;
  bool HideWidthBytes = false;
  bool AcwCalculation = true;
};

// The switches of the Options menu and the CharMap check box.
struct OptionSwitches {
  bool AutoWrite = false;
  bool Zoomx2 = true;
  bool SizePrefix = true;
  bool AddrPrefix = false;
  bool Test = false;
  bool CharMap = false; // not stored in the settings file
};

// One of the twelve font buttons bt1..bt12: what a database record, a plug-in or the script
// buttons put there. Index 0 of the arrays below is unused so that button k sits at [k].
struct FontButton {
  std::string Caption = "-";
  std::string Hint;
  std::int32_t FontOffset = 0;
  std::uint8_t FormatWidth = 0;  // FontFormat: width
  std::uint8_t FormatHeight = 0; // FontFormat: height
};

// Where the font in force was last chosen.
enum class FontChoice {
  Button, // one of the font buttons, or the first one a database record or plug-in filled
  Table,  // a row of the font or character-set table
};

// The count of the block's whole characters, as last taken.
struct BlockCharCount {
  enum class Stage {
    Start,   // nothing counted since the program started
    Cleared, // the count was dropped: the block was reset or the set table refilled
    Counted, // Chars holds the count
  };
  Stage Last = Stage::Start;
  std::int64_t Chars = 0;
  bool Shown = true; // New hides it, and so does a block or set with no count to show

  bool operator==(const BlockCharCount&) const = default;
};

struct EditorState {
  // Image: its name and size. The size is the document's, set with it on New and Open
  // (core::ReplaceImage); edits never change it.
  std::string FileName = "blank.bin";
  std::string OpenedFile; // the file last read by Open; empty until then
  std::int32_t ImageSize = 0;

  // Character format; BytesPerRow and CharSize are derived on every use.
  std::uint8_t CharWidth = 8;
  std::uint8_t CharHeight = 12;
  int BytesPerRow() const { return CharWidth / 8; }
  int CharSize() const { return CharHeight * BytesPerRow() + 1; }
  int PageSize() const { return kCharsPerPage * CharSize(); }

  // Positions in the image
  std::int32_t PageStart = 0;
  std::int32_t CurOffset = 0;
  std::int32_t BlockStart = 0;
  std::int32_t BlockEnd = 0;
  std::int32_t NavStep = 0;

  // Character matrix and its internal clipboard
  CharMatrix WorkingGlyph{};
  CharMatrix GlyphClipboard{};
  bool ClipFilled = false; // Paste is enabled after the first Copy

  GlyphFlags Flags;
  OptionSwitches Options;
  // 1 when "ACW calculation" is on: row 0 is then kept out of editing and rolling.
  std::uint8_t StartRow() const { return Flags.AcwCalculation ? 1 : 0; }

  // Font buttons; FontSlot 255 means none is selected.
  std::array<FontButton, kFontButtonCount + 1> FontButtons{};
  std::uint8_t FontSlot = 255;
  // A choice in the font or character-set table keeps FontSlot as it was, but the selected
  // button no longer names the font in force until a button is chosen again.
  FontChoice LastFontChoice = FontChoice::Button;

  // The whole characters counted in the block, shown beside the block markers.
  BlockCharCount BlockChars;

  // Application strings
  AppFolders AppDir; // where companion files are read and krv.ini and fonts are written
  std::string AppVersion;
  std::string AppTitle;
  std::string BuildNumber;
};

} // namespace karvel::core
