/*
 * Fills a six-button column for one 128-code block. AssignColumn walks the font table and keeps
 * fonts of the wanted kind whose set map has an entry for the block. It writes each such font's
 * glyph offset, caption, format and hint into the next button. The public functions choose the
 * column and the kind, then label the column through ctx.db when it is present.
 */
#include "fonts/ScriptButtons.h"

#include "core/NumberText.h"
#include "fonts/RangeReader.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace karvel::fonts {
namespace {

// A phone model that begins with these letters never gets font 1 in a script column.
constexpr std::string_view kSkipFirstFontModel = "SLI";

struct ScriptName {
  std::int32_t Base;
  const char* Code;
};

constexpr std::array<ScriptName, 13> kScriptCodes{{
    {0x80, "lat1"},
    {0x100, "latA"},
    {0x180, "latB"},
    {0x380, "gre"},
    {0x400, "cyr"},
    {0x580, "heb"},
    {0x900, "hind"},
    {0xE00, "thai"},
    {0x1E80, "latE"},
    {0xE400, "ico"},
    {0xE900, "ara1"},
    {0xE980, "arab"},
    {0xF380, "mal"},
}};

// One or two letters of the font's name: "Bold Normal" gives BN, "Large" gives L.
std::string CaptionOf(const std::string& name) {
  // rfind at position 0 tests for a prefix. The second letter is index 5, the one after "Bold ".
  if (name.rfind("Bold", 0) == 0 && name.size() >= 6) {
    return {name[0], name[5]};
  }
  return name.empty() ? std::string("-") : name.substr(0, 1);
}

void ShowCode(firmware::ShownCode* code, const std::string& text) {
  if (code != nullptr) {
    code->Text = text;
    code->Visible = true;
  }
}

// Fills the six buttons after c0 with the fonts of the given kind that hold the block.
void AssignColumn(FontContext& ctx, std::int32_t base, int c0, char kind, bool skipFirstFont) {
  auto& buttons = ctx.editor.FontButtons;
  // Captions are reset first, so slots with no matching font show "-" and not an earlier font.
  for (int i = 1; i <= 6; ++i) {
    buttons[static_cast<std::size_t>(c0 + i)].Caption = "-";
  }
  const RangeReader reader = ctx.Reader();
  const firmware::Pointers& ptr = reader.Ptr();
  const int d = reader.RecordSize();
  // The base is cut to 16 bits and divided by 128, so base 0x400 reads set-map entry 8.
  const std::int64_t block = static_cast<std::uint16_t>(base) / kBlockSize;
  int slot = 1;
  for (int k = 1; k <= ctx.area.FontCount && k <= firmware::kMaxFonts; ++k) {
    if (ctx.listing.Kind(k) != kind) {
      continue;
    }
    if (slot > 6) {
      break;
    }
    if (skipFirstFont && k == 1) {
      continue;
    }
    const firmware::FontRecord& font = ctx.area.Font(k);
    // Without a valid set-map pointer the font's blocks are unknown.
    if (font.SetsOffset == 0) {
      continue;
    }
    // The set-map byte for the block indexes the font's range records, and 0xFF means the font
    // lacks the block.
    const int e = ptr.ByteAt(font.SetsOffset + block);
    if (e == 0xFF) {
      continue;
    }
    // Record e lies e * d bytes past the font's range records.
    const std::int64_t r = font.RangesOffset + static_cast<std::int64_t>(e) * d;
    core::FontButton& button = buttons[static_cast<std::size_t>(c0 + slot)];
    button.FontOffset = static_cast<std::int32_t>(reader.GlyphOffset(r));
    const std::string& name = ctx.listing.FontName(k);
    button.Caption = CaptionOf(name);
    button.FormatWidth = static_cast<std::uint8_t>(8 * reader.WidthBytes(r));
    button.FormatHeight = static_cast<std::uint8_t>(font.Height);
    button.Hint =
        name + "\r\n" + std::to_string(button.FormatWidth) + "x" + std::to_string(button.FormatHeight);
    ++slot;
  }
}

} // namespace

std::string ScriptCode(std::int32_t base) {
  for (const ScriptName& script : kScriptCodes) {
    if (script.Base == base) {
      return script.Code;
    }
  }
  return core::Hex4(static_cast<std::uint16_t>(base));
}

void AssignScriptFonts(FontContext& ctx, std::int32_t base) {
  // Base 0 fills the right column, starting at button 7, and every other base fills the left
  // column.
  const bool right = base == 0;
  const bool sli = ctx.phoneModel.compare(0, kSkipFirstFontModel.size(), kSkipFirstFontModel) == 0;
  AssignColumn(ctx, base, right ? 6 : 0, 'C', sli);
  if (ctx.db == nullptr) {
    return;
  }
  ShowCode(&ctx.db->LeftColumnCode, ScriptCode(base));
  if (right) {
    // For base 0, the left label that ShowCode set is replaced with lat1.
    ctx.db->RightColumnCode.Text = "eng";
    ctx.db->LeftColumnCode.Text = "lat1";
    ctx.db->RightColumnCode.Visible = true;
  }
}

void AssignNumberFonts(FontContext& ctx, std::int32_t base) {
  AssignColumn(ctx, base, 0, 'N', false);
  ShowCode(ctx.db != nullptr ? &ctx.db->LeftColumnCode : nullptr, "num");
}

void FollowSelectedSet(FontContext& ctx) {
  if (!ctx.area.FontsFound) {
    return;
  }
  const std::int32_t b = ctx.listing.SelectedSet().Base;
  if (ctx.listing.Kind(ctx.listing.FontRow) == 'N') {
    // For a numbers font, the set at 0x80 leaves the buttons unchanged.
    if (b != 0x80) {
      AssignNumberFonts(ctx, b);
    }
    return;
  }
  // Base 0 fills both columns, the right one first and then the left one with block 0x80.
  if (b == 0) {
    AssignScriptFonts(ctx, 0);
    AssignScriptFonts(ctx, 0x80);
    return;
  }
  // These three bases leave the buttons unchanged.
  if (b == 0xE480 || b == 0xF400 || b == 0xF480) {
    return;
  }
  AssignScriptFonts(ctx, b);
}

} // namespace karvel::fonts
