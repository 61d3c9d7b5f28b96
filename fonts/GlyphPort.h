#pragma once
// Carrying glyphs from another image's font into this one: each chosen code's record of B
// is written over A's record of the same code (files::PortEdit makes that one undoable step).
// A glyph whose format (bytes per row or height) differs between the two is not copied.

#include "core/Document.h"
#include "core/Message.h"
#include "fonts/FontCompare.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace karvel::fonts {

struct GlyphWrite {
  std::int32_t Code = 0;
  std::int64_t Offset = 0; // A's record
  std::vector<std::uint8_t> Bytes;
};

struct SkippedGlyph {
  std::int32_t Code = 0;
  core::Message Reason; // "same", "not in A", "not in B" or "format differs: ..."
  bool operator==(const SkippedGlyph&) const = default;
};

struct PortPlan {
  std::vector<GlyphWrite> Writes; // in the order the codes were asked for
  std::vector<SkippedGlyph> Skipped;

  // Queries
  std::vector<std::int32_t> CopiedCodes() const;
};

// What porting codes from b into a writes and what it skips; a code asked for twice is
// taken once.
PortPlan PlanPort(const FontSide& a, const FontSide& b, const std::vector<std::int32_t>& codes);

// The codes that differ and sit in A's set setRow; none when A's font has no such set or B's
// font has no set of the same block.
std::optional<std::vector<std::int32_t>> SetDifferences(const FontSide& a, const FontSide& b,
                                                        const FontComparison& comparison, int setRow);

// Writes the plan's records into the document, inside whatever step is open.
void WritePortedGlyphs(core::Document& document, const PortPlan& plan);

} // namespace karvel::fonts
