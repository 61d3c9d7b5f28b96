#pragma once
// What the glyph export and import commands share: the image opened as the editor opens it,
// the font and set the user named, and the edited image written whole.

#include "app/cli/CommandFiles.h"
#include "app/cli/Commands.h"

#include "core/ByteBuffer.h"
#include "core/Document.h"
#include "core/EditorState.h"
#include "firmware/Analysis.h"
#include "fonts/SetGlyphs.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace karvel::cli {

inline constexpr int kNothingToDo = 1;
inline constexpr int kBadFile = kFileUnusable;

struct FontSetArgs {
  std::string image;
  int font = 0;
  int set = 0; // 0: every set of the font, where the command allows it
};

// The image with the sets of the font the user named.
struct OpenedFont {
  core::EditorState editor;
  core::Document document;
  firmware::Analysis analysis;
  std::vector<fonts::GlyphSet> sets;
  const fonts::GlyphSet* set = nullptr; // the set named by --set, if one was
};

// Adds IMAGE, --font and (when setRequired is set or the set is optional) --set.
void AddFontSetOptions(CLI::App& cmd, FontSetArgs& args, bool setRequired);

// --from, the file to import (required), and -o EDITED, the image to write.
void AddImportFileOptions(CLI::App& cmd, std::string& from, const std::string& fromHelp,
                          const std::string& fromName, std::string& edited);

// Opens the image, reads the font's sets and finds the set named; nullopt when done, else the
// exit status, the reason written to io.err (2 the image cannot be read, 1 no font table, no
// such font or set, or a set without glyphs).
std::optional<int> OpenFontSets(const FontSetArgs& args, OpenedFont& opened, Io io);

// Writes records (one per glyph of set) into the image as one step, saves the image to edited
// and prints the summary line; the exit status.
struct ImportCounts {
  int Imported = 0;
  std::vector<std::int32_t> Missing;
  std::int64_t Cropped = 0;
};
int SaveImport(OpenedFont& opened, const fonts::GlyphSet& set, std::span<const fonts::GlyphRecord> records,
               const ImportCounts& counts, const std::string& edited, Io io);

} // namespace karvel::cli
