/*
 * Ports glyphs from B into A. PlanPort decides per code whether to copy or skip, SetDifferences
 * picks one set's differing codes from a comparison, and WritePortedGlyphs writes the planned
 * bytes. Only WritePortedGlyphs changes the document.
 */
#include "fonts/GlyphPort.h"

#include "fonts/FontsMessages.h"
#include "fonts/GlyphLookup.h"

#include <algorithm>
#include <set>

namespace karvel::fonts {
namespace {

std::string FormatText(const GlyphSet& set) {
  return std::to_string(set.Width) + "x" + std::to_string(set.Height);
}

} // namespace

std::vector<std::int32_t> PortPlan::CopiedCodes() const {
  std::vector<std::int32_t> codes;
  codes.reserve(Writes.size());
  for (const GlyphWrite& w : Writes) {
    codes.push_back(w.Code);
  }
  return codes;
}

PortPlan PlanPort(const FontSide& a, const FontSide& b, const std::vector<std::int32_t>& codes) {
  PortPlan plan;
  std::set<std::int32_t> seen;
  for (const std::int32_t code : codes) {
    // A repeated code is dropped without a Skipped entry.
    if (!seen.insert(code).second) {
      continue;
    }
    const std::optional<FoundGlyph> ga = FindGlyph(a.Sets, code);
    const std::optional<FoundGlyph> gb = FindGlyph(b.Sets, code);
    if (!ga || !gb) {
      // When both fonts lack the code, the reason is NotInA because ga is tested first.
      plan.Skipped.push_back({code, core::Message(ga ? messages::NotInB : messages::NotInA)});
      continue;
    }
    // Width counts only through bytes per row, so two sets of different pixel width can still
    // match.
    if (ga->Set->BytesPerRow() != gb->Set->BytesPerRow() || ga->Set->Height != gb->Set->Height) {
      plan.Skipped.push_back(
          {code, core::Message(messages::FormatDiffers, {FormatText(*ga->Set), FormatText(*gb->Set)})});
      continue;
    }
    if (!GlyphsDiffer(a, *ga, b, *gb)) {
      plan.Skipped.push_back({code, core::Message(messages::Same)});
      continue;
    }
    // The bytes are B's record, read at B's glyph offset, and they are written at A's glyph
    // offset.
    GlyphWrite write{code, ga->Glyph.Offset, {}};
    const std::int64_t size = gb->Set->RecordSize();
    write.Bytes.reserve(static_cast<std::size_t>(size));
    for (std::int64_t i = 0; i < size; ++i) {
      write.Bytes.push_back(b.Image->ByteAt(gb->Glyph.Offset + i));
    }
    plan.Writes.push_back(std::move(write));
  }
  return plan;
}

std::optional<std::vector<std::int32_t>> SetDifferences(const FontSide& a, const FontSide& b,
                                                        const FontComparison& comparison, int setRow) {
  // A's set is found by row, while B needs only some set with the same Base, whatever its row.
  const auto setA =
      std::find_if(a.Sets.begin(), a.Sets.end(), [&](const GlyphSet& s) { return s.Row == setRow; });
  if (setA == a.Sets.end() ||
      std::none_of(b.Sets.begin(), b.Sets.end(), [&](const GlyphSet& s) { return s.Base == setA->Base; })) {
    return std::nullopt;
  }
  std::vector<std::int32_t> codes;
  for (const GlyphDifference& d : comparison.Differences) {
    // Only Differs entries of that row count. An empty result means the set matches, which is not
    // the same as nullopt.
    if (d.Change == GlyphChange::Differs && d.SetA == setRow) {
      codes.push_back(d.Code);
    }
  }
  return codes;
}

void WritePortedGlyphs(core::Document& document, const PortPlan& plan) {
  for (const GlyphWrite& write : plan.Writes) {
    document.Write(write.Offset, write.Bytes);
  }
}

} // namespace karvel::fonts
