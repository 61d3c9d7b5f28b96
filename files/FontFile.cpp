/*
 * Reads font files through FreeType loaded at run time: ReadFontFileFacts and ReadFontGlyphs each
 * build their own FreeType table of function pointers, open a library and a face over the caller's
 * bytes with the Unicode map selected, and let both close, face first, on return.
 * ReadFontFileFacts reports scalability, boldness and strike heights. ReadFontGlyphs sets the
 * pixel size or picks the nearest strike, renders each code in monochrome and copies it into a
 * FontBitmap. Each code lands in exactly one of Glyphs, Missing or Damaged, and SfntCutShort
 * decides whether a code the font lacks is missing or damaged.
 */
#include "files/FontFile.h"

#include "files/FilesMessages.h"
#include "platform/SharedLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace karvel::files {
namespace {

// Glyph bitmaps larger than this are refused as damaged, so that a hostile file cannot make
// the placement walk millions of pixels per glyph.
constexpr int kMaxBitmapSide = 1024;

static_assert(FREETYPE_MAJOR == 2, "the library's file name below is that of FreeType 2");

// The FreeType functions the reader calls, from the library loaded when a font file is first read.
struct FreeType {
  // Declared first so it is loaded before the members below look up their functions, since members
  // are initialised in declaration order.
  platform::SharedLibrary library{platform::SharedLibraryFile("freetype", 6)};
  decltype(&FT_Init_FreeType) init = library.Function<decltype(FT_Init_FreeType)>("FT_Init_FreeType");
  decltype(&FT_Done_FreeType) done = library.Function<decltype(FT_Done_FreeType)>("FT_Done_FreeType");
  decltype(&FT_New_Memory_Face) newMemoryFace =
      library.Function<decltype(FT_New_Memory_Face)>("FT_New_Memory_Face");
  decltype(&FT_Done_Face) doneFace = library.Function<decltype(FT_Done_Face)>("FT_Done_Face");
  decltype(&FT_Select_Charmap) selectCharmap =
      library.Function<decltype(FT_Select_Charmap)>("FT_Select_Charmap");
  decltype(&FT_Set_Pixel_Sizes) setPixelSizes =
      library.Function<decltype(FT_Set_Pixel_Sizes)>("FT_Set_Pixel_Sizes");
  decltype(&FT_Select_Size) selectSize = library.Function<decltype(FT_Select_Size)>("FT_Select_Size");
  decltype(&FT_Get_Char_Index) charIndex = library.Function<decltype(FT_Get_Char_Index)>("FT_Get_Char_Index");
  decltype(&FT_Load_Glyph) loadGlyph = library.Function<decltype(FT_Load_Glyph)>("FT_Load_Glyph");
  // FT_Error_String returns null when FreeType was built without error texts; FreeTypeReason
  // handles that case.
  decltype(&FT_Error_String) errorString = library.Function<decltype(FT_Error_String)>("FT_Error_String");
  decltype(&FT_Get_Sfnt_Table) sfntTable = library.Function<decltype(FT_Get_Sfnt_Table)>("FT_Get_Sfnt_Table");
};

// The done functions come from the loaded library, so each deleter carries the pointer instead of
// naming the function; unique_ptr never calls it for a null handle.
struct LibraryCloser {
  decltype(&FT_Done_FreeType) done;
  void operator()(FT_Library library) const { done(library); }
};
struct FaceCloser {
  decltype(&FT_Done_Face) done;
  void operator()(FT_Face face) const { done(face); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

// FreeType gives these metrics in 26.6 fixed point, 64 units a pixel; adding 32 before the shift
// rounds to the nearest pixel, so 1000 (15.625 pixels) becomes 16.
int RoundedPixels(FT_Pos value) {
  return static_cast<int>((value + 32) >> 6);
}

// The strike whose height is nearest pixelSize (the smaller one on a tie).
int NearestStrike(FT_Face face, int pixelSize) {
  // Starts from strike 0, so a face without strikes would get index 0; ReadFontGlyphs calls this
  // only when num_fixed_sizes is positive. With strikes of 10 and 14 and a pixelSize of 12, both
  // are 2 away and the tie keeps 10.
  int best = 0;
  for (int i = 1; i < face->num_fixed_sizes; ++i) {
    const int distance = std::abs(face->available_sizes[i].height - pixelSize);
    const int bestDistance = std::abs(face->available_sizes[best].height - pixelSize);
    if (distance < bestDistance ||
        (distance == bestDistance && face->available_sizes[i].height < face->available_sizes[best].height)) {
      best = i;
    }
  }
  return best;
}

// The inked pixels of a rendered glyph; false when the bitmap is of a kind this cannot read.
bool CopyBitmap(const FT_Bitmap& bitmap, FontBitmap& glyph) {
  const int width = static_cast<int>(bitmap.width);
  const int rows = static_cast<int>(bitmap.rows);
  if (width < 0 || rows < 0 || width > kMaxBitmapSide || rows > kMaxBitmapSide) {
    return false;
  }
  glyph.Width = width;
  glyph.Rows = rows;
  // Ink is sized and cleared before the pixel mode is checked, so a glyph with no pixels, such as
  // a space, succeeds with empty Ink whatever its mode.
  glyph.Ink.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows), 0);
  if (width == 0 || rows == 0) {
    return true;
  }
  const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
  // Only one-bit and 8-bit gray bitmaps are read; other modes or a missing buffer fail, and
  // ReadFontGlyphs then counts the code as damaged.
  if ((!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) || bitmap.buffer == nullptr) {
    return false;
  }
  const int stride = std::abs(bitmap.pitch);
  // Each row must hold its pixels: a mono row of width 10 needs 2 bytes, a gray row one byte per
  // pixel.
  if (stride < (mono ? (width + 7) / 8 : width)) {
    return false;
  }
  for (int y = 0; y < rows; ++y) {
    // A negative pitch stores the bottom row first.
    const unsigned char* line =
        bitmap.buffer + static_cast<std::ptrdiff_t>(bitmap.pitch > 0 ? y : rows - 1 - y) *
                            static_cast<std::ptrdiff_t>(stride);
    for (int x = 0; x < width; ++x) {
      // In mono the leftmost pixel is the high bit of each byte, so x = 9 reads bit 6 of byte 1;
      // gray pixels of 128 or more count as ink.
      const bool ink = mono ? (line[x / 8] >> (7 - x % 8) & 1) != 0 : line[x] >= 128;
      glyph.Ink[static_cast<std::size_t>(y * width + x)] = ink ? 1 : 0;
    }
  }
  return true;
}

// Reads four bytes from at with no bounds check; every caller first makes sure at + 4 lies within
// the file.
std::uint32_t BigEndian32(std::span<const std::uint8_t> file, std::size_t at) {
  return std::uint32_t{file[at]} << 24 | std::uint32_t{file[at + 1]} << 16 |
         std::uint32_t{file[at + 2]} << 8 | file[at + 3];
}

// An SFNT font (TrueType, OpenType, OpenType bitmap; the first of a collection) whose table
// directory names bytes past the end of the file was cut short. FreeType drops such tables
// silently, which can leave a bitmap font looking like an outline font without glyphs.
bool SfntCutShort(std::span<const std::uint8_t> file) {
  // Fewer than 12 bytes cannot hold an SFNT header, so such a file is taken as not SFNT rather
  // than cut short.
  if (file.size() < 12) {
    return false;
  }
  std::size_t directory = 0;
  // A collection keeps the offset of its first font's table directory at byte 12; a header too
  // short to hold it, or a directory without room for its 12-byte header, means the file was cut.
  if (BigEndian32(file, 0) == 0x74746366) { // "ttcf"
    if (file.size() < 16) {
      return true;
    }
    directory = BigEndian32(file, 12);
    if (directory > file.size() - 12) {
      return true;
    }
  }
  const std::uint32_t version = BigEndian32(file, directory);
  // Any other tag means the file is not SFNT at all, as with BDF or PCF, and nothing more is
  // checked.
  if (version != 0x00010000 && version != 0x4F54544F && version != 0x74727565) { // 1.0, "OTTO", "true"
    return false;
  }
  // The table count is the big-endian 16-bit value at bytes 4 and 5 of the directory; 16-byte
  // records follow its 12-byte header.
  const std::size_t tables = std::size_t{file[directory + 4]} << 8 | file[directory + 5];
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = directory + 12 + 16 * i;
    if (record + 16 > file.size()) {
      return true;
    }
    // Each record keeps its offset at byte 8 and its length at byte 12; the sum is taken in 64
    // bits so two large values cannot wrap. A 1000-byte file with a table at 900 of length 200
    // ends at 1100 and is cut short.
    const std::uint64_t end = std::uint64_t{BigEndian32(file, record + 8)} + BigEndian32(file, record + 12);
    if (end > file.size()) {
      return true;
    }
  }
  return false;
}

std::string FreeTypeReason(const FreeType& ft, FT_Error error) {
  const char* text = ft.errorString(error);
  return text != nullptr ? text : "FreeType error " + std::to_string(error);
}

// The library and its face, closed face first.
struct OpenedFace {
  // Members are destroyed in reverse order of declaration, so declaring the library first is what
  // closes the face before it.
  Library library;
  Face face;
};

// The file opened with its Unicode map selected.
core::Result<OpenedFace> OpenFace(const FreeType& ft, std::span<const std::uint8_t> file) {
  FT_Library rawLibrary = nullptr;
  // The library's Error text is checked before any looked-up pointer is called, so a FreeType that
  // failed to load reports FreeTypeNotStarted.
  if (!ft.library.Error().empty() || ft.init(&rawLibrary) != 0) {
    return core::Problem(core::Message(messages::FreeTypeNotStarted));
  }
  // The library is owned before the face is opened, so every early return below still closes it.
  OpenedFace opened{Library(rawLibrary, LibraryCloser{ft.done}), Face(nullptr, FaceCloser{ft.doneFace})};
  FT_Face rawFace = nullptr;
  // FreeType reads the caller's bytes in place while the face lives, so file must outlive the
  // returned OpenedFace; face index 0 takes the first font of a collection.
  if (const FT_Error error =
          ft.newMemoryFace(rawLibrary, file.data(), static_cast<FT_Long>(file.size()), 0, &rawFace);
      error != 0) {
    return core::Problem(core::Message(messages::NotAFontFile, {FreeTypeReason(ft, error)}));
  }
  opened.face.reset(rawFace);
  if (ft.selectCharmap(rawFace, FT_ENCODING_UNICODE) != 0) {
    return core::Problem(core::Message(messages::NoUnicodeMap));
  }
  return opened;
}

} // namespace

core::Result<FontFileFacts> ReadFontFileFacts(std::span<const std::uint8_t> file) {
  const FreeType ft;
  auto opened = OpenFace(ft, file);
  if (!opened) {
    return opened.Error();
  }
  const FT_Face face = opened.Value().face.get();
  FontFileFacts facts;
  facts.Outline = FT_IS_SCALABLE(face);
  facts.Bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  // Bitmap-only OpenType files often leave the style bits clear and say it in the weight class.
  if (const auto* os2 = static_cast<const TT_OS2*>(ft.sfntTable(face, FT_SFNT_OS2));
      os2 != nullptr && os2->version != 0xFFFF) {
    // FreeType marks an absent OS/2 table with version 0xFFFF; a weight class of 600 or more sets
    // Bold, and either source alone is enough.
    facts.Bold = facts.Bold || os2->usWeightClass >= 600;
  }
  // Strikes are listed only for a face without outlines, so an outline font that also carries
  // bitmaps reports none.
  if (!facts.Outline && face->available_sizes != nullptr) {
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
      facts.Strikes.push_back(face->available_sizes[i].height);
    }
  }
  if (!facts.Outline && facts.Strikes.empty()) {
    return core::Problem(core::Message(messages::NoOutlinesNorBitmaps));
  }
  return facts;
}

core::Result<FontGlyphs> ReadFontGlyphs(std::span<const std::uint8_t> file,
                                        std::span<const std::int32_t> codes, int pixelSize) {
  // A size of 0 or 300 becomes 1 or 255 before FreeType sees it.
  pixelSize = std::clamp(pixelSize, kMinFontPixelSize, kMaxFontPixelSize);
  const FreeType ft;
  auto opened = OpenFace(ft, file);
  if (!opened) {
    return opened.Error();
  }
  const Face& face = opened.Value().face;
  FontGlyphs result;
  if (FT_IS_SCALABLE(face.get())) {
    // A width of 0 tells FreeType to take the height for both.
    if (const FT_Error error = ft.setPixelSizes(face.get(), 0, static_cast<FT_UInt>(pixelSize)); error != 0) {
      return core::Problem(core::Message(messages::FontSizeRefused, {pixelSize, FreeTypeReason(ft, error)}));
    }
    result.PixelSize = pixelSize;
  } else if (face->num_fixed_sizes > 0 && face->available_sizes != nullptr) {
    const int strike = NearestStrike(face.get(), pixelSize);
    if (const FT_Error error = ft.selectSize(face.get(), strike); error != 0) {
      return core::Problem(core::Message(messages::BitmapsRefused, {FreeTypeReason(ft, error)}));
    }
    // A bitmap font cannot scale, so PixelSize is the chosen strike's height: 10 when 12 was asked
    // and the strikes are 10 and 14.
    result.PixelSize = face->available_sizes[strike].height;
  } else {
    return core::Problem(core::Message(messages::NoOutlinesNorBitmaps));
  }
  // The ascender of the size just set or selected, rounded to whole pixels.
  result.Ascent = RoundedPixels(face->size->metrics.ascender);
  // Checked once for the file, not for each code.
  const bool cutShort = SfntCutShort(file);
  for (const std::int32_t code : codes) {
    const FT_UInt index = ft.charIndex(face.get(), static_cast<FT_ULong>(code));
    FontBitmap glyph;
    glyph.Code = code;
    // Index 0 means FreeType found no glyph; in a cut-short file the table that would map the code
    // may have been dropped, so the code counts as damaged rather than missing.
    if (index == 0) {
      (cutShort ? result.Damaged : result.Missing).push_back(code);
      continue;
    }
    // FT_LOAD_RENDER with FT_LOAD_TARGET_MONO asks for a one-bit rendering; a load error, a
    // non-bitmap result or a bitmap CopyBitmap refuses all make the code damaged.
    if (ft.loadGlyph(face.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_BITMAP || !CopyBitmap(face->glyph->bitmap, glyph)) {
      result.Damaged.push_back(code);
      continue;
    }
    glyph.Left = face->glyph->bitmap_left;
    glyph.Top = face->glyph->bitmap_top;
    // The advance stays in 26.6 units, unrounded.
    glyph.Advance = face->glyph->advance.x;
    result.Glyphs.push_back(std::move(glyph));
  }
  return result;
}

// Nests the counted Glyphs text into DamagedGlyphs' %1.
core::Message DamagedGlyphsText(std::size_t count) {
  return core::Message(messages::DamagedGlyphs,
                       {core::Message(messages::Glyphs, core::Count{static_cast<std::int64_t>(count)})});
}

} // namespace karvel::files
