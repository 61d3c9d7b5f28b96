/*
 * Renders text in two passes. LayOut turns each character into a Placed entry, holding its record
 * and advance or a frame for a missing code, and groups the entries into lines. RenderText sums
 * the advances to size the picture, refuses it past kMaxRenderPixels, then draws line by line.
 * Missing codes are gathered while laying out, so they are reported even when the picture is too
 * large.
 */
#include "fonts/TextRender.h"

#include "fonts/FontsMessages.h"
#include "fonts/GlyphLookup.h"

#include <algorithm>

namespace karvel::fonts {
namespace {

// One character placed on a line: its glyph record, or none for a frame.
struct Placed {
  // This is empty for a missing code, whose Record then stays empty and is never drawn.
  std::optional<FoundGlyph> Glyph;
  GlyphRecord Record;
  int Advance = 0;
};

GlyphRecord RecordOf(const core::Image& image, const FoundGlyph& found, const GlyphPatch& patch) {
  // The patch is used only at the same offset and at exactly the set's record size; otherwise the
  // image bytes are read.
  if (found.Glyph.Offset == patch.Offset &&
      static_cast<std::int64_t>(patch.Record.size()) == found.Set->RecordSize()) {
    return GlyphRecord{patch.Record.front(), {patch.Record.begin() + 1, patch.Record.end()}};
  }
  return ReadGlyph(image, *found.Set, found.Glyph);
}

std::vector<std::vector<Placed>> LayOut(const std::vector<GlyphSet>& sets, std::u32string_view text,
                                        const core::Image& image, const GlyphPatch& patch,
                                        RenderedText& result) {
  // A missing character is as wide as the first set's format, or 8 when there are no sets.
  const int frameWidth = sets.empty() ? 8 : sets.front().Width;
  std::vector<std::vector<Placed>> lines(1);
  for (const char32_t c : text) {
    if (c == U'\n') {
      lines.emplace_back();
      continue;
    }
    const auto code = static_cast<std::int32_t>(c);
    std::optional<FoundGlyph> glyph = FindGlyph(sets, code);
    if (glyph) {
      GlyphRecord record = RecordOf(image, *glyph, patch);
      // The pen moves on by the width byte, not by the set's format width.
      const int advance = record.WidthByte;
      lines.back().push_back({glyph, std::move(record), advance});
      continue;
    }
    ++result.MissingCount;
    // A linear search keeps Missing free of duplicates and in first-appearance order.
    if (std::find(result.Missing.begin(), result.Missing.end(), code) == result.Missing.end()) {
      result.Missing.push_back(code);
    }
    lines.back().push_back({std::nullopt, {}, frameWidth});
  }
  return lines;
}

void DrawGlyph(core::Raster& picture, const GlyphSet& set, const GlyphRecord& record, int left, int top,
               int scale) {
  // Columns are drawn up to the width byte, but never past the format width.
  const int columns = std::min<int>(record.WidthByte, set.Width);
  for (int y = 0; y < set.Height; ++y) {
    for (int x = 0; x < columns; ++x) {
      if (record.Pixel(set.BytesPerRow(), x, y)) {
        picture.FillRect(left + x * scale, top + y * scale, left + (x + 1) * scale, top + (y + 1) * scale,
                         kTextInk);
      }
    }
  }
}

} // namespace

core::Message MissingText(int count) {
  return core::Message(messages::CharactersMissing, core::Count{count});
}

RenderedText RenderText(const core::Image& image, const std::vector<GlyphSet>& sets, std::u32string_view text,
                        int scale, const GlyphPatch& patch) {
  // Clamping before any multiplication keeps a negative or huge scale from sizing the picture.
  scale = std::clamp(scale, 1, 64);
  RenderedText result;
  const std::vector<std::vector<Placed>> lines = LayOut(sets, text, image, patch, result);
  const int lineHeight = FontHeight(sets);
  std::int64_t width = 0;
  for (const auto& line : lines) {
    std::int64_t advance = 0;
    for (const Placed& p : line) {
      advance += p.Advance;
    }
    width = std::max(width, advance);
  }
  const std::int64_t scaledWidth = width * scale;
  const std::int64_t scaledHeight =
      std::int64_t{lineHeight} * static_cast<std::int64_t>(lines.size()) * scale;
  // Each side is also tested alone, so a text with zero height but a huge width is still refused.
  if (scaledWidth * scaledHeight > kMaxRenderPixels || scaledWidth > kMaxRenderPixels ||
      scaledHeight > kMaxRenderPixels) {
    result.TooLarge = true;
    result.Width = scaledWidth;
    result.Height = scaledHeight;
    return result;
  }
  result.Width = scaledWidth;
  result.Height = scaledHeight;
  // The checks above bound both sides by kMaxRenderPixels before they are narrowed to int.
  result.Picture = core::Raster(static_cast<int>(scaledWidth), static_cast<int>(scaledHeight), kTextPaper);
  const int frameHeight = lineHeight * scale;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const int top = static_cast<int>(row) * frameHeight;
    int pen = 0;
    for (const Placed& p : lines[row]) {
      if (p.Glyph) {
        DrawGlyph(result.Picture, *p.Glyph->Set, p.Record, pen, top, scale);
      } else {
        // The frame spans the advance, so a frame width of 8 at scale 3 runs 24 pixels from the
        // pen.
        const int right = pen + p.Advance * scale;
        // A one-pixel frame at scale 1 stays one font pixel wide when scaled.
        result.Picture.FillRect(pen, top, right, top + scale, kTextInk);
        result.Picture.FillRect(pen, top + frameHeight - scale, right, top + frameHeight, kTextInk);
        result.Picture.FillRect(pen, top, pen + scale, top + frameHeight, kTextInk);
        result.Picture.FillRect(right - scale, top, right, top + frameHeight, kTextInk);
      }
      pen += p.Advance * scale;
    }
  }
  return result;
}

} // namespace karvel::fonts
