#pragma once
// Text drawn in a font as the phone draws it: each character's glyph columns up to its width
// byte, the pen moving on by the width byte, one line of the font's height per text line.
// A character the font lacks is drawn as a frame as wide as the format of the font's first
// set. Shared by the preview window and `karvel-cli render`.

#include "core/Image.h"
#include "core/Message.h"
#include "core/Raster.h"
#include "fonts/SetGlyphs.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace karvel::fonts {

inline constexpr core::Color kTextInk = 0x000000;
inline constexpr core::Color kTextPaper = 0xFFFFFF;
// Larger renderings are refused, so that a long text at a high scale cannot ask for
// gigabytes.
inline constexpr std::int64_t kMaxRenderPixels = std::int64_t{1} << 26;

struct RenderedText {
  core::Raster Picture;   // ink on paper, each font pixel a Scale x Scale block
  std::int64_t Width = 0; // the picture's size, also when it is too large to be drawn
  std::int64_t Height = 0;
  bool TooLarge = false; // more than kMaxRenderPixels: the picture stays empty
  // Code points the font lacks, each once, in order of first appearance.
  std::vector<std::int32_t> Missing;
  int MissingCount = 0; // characters of the text drawn as frames
};

// "3 characters missing"; "1 character missing".
core::Message MissingText(int count);

// A record drawn in place of the image's bytes at Offset: the glyph being edited, whose
// strokes are not written yet.
struct GlyphPatch {
  std::int64_t Offset = -1;
  std::vector<std::uint8_t> Record; // used only when as long as the set's records
};

// '\n' starts a line. scale is clamped to 1..64.
RenderedText RenderText(const core::Image& image, const std::vector<GlyphSet>& sets, std::u32string_view text,
                        int scale = 1, const GlyphPatch& patch = {});

} // namespace karvel::fonts
