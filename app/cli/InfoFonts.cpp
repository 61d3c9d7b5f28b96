/*
 * Reports what font discovery found in an image, either as keys of the info JSON object or as
 * aligned text lines. Both entry points stop early when no fonts were found; otherwise they call
 * BuildReport. BuildReport replays the editor's table listing on a scratch editor state and a
 * local copy of the font area. It walks each font row, lists that font's character sets and counts
 * the characters of each range record, then leaves the listing on the default row. The printers
 * read the area's offsets, the per-font rows and the labels of the area figures from that report.
 */
#include "app/cli/InfoFonts.h"

#include "core/MessageEnglish.h"
#include "core/NumberText.h"
#include "fonts/CharSetTable.h"
#include "fonts/FontAreaSummary.h"
#include "fonts/FontTable.h"
#include "fonts/TableSelection.h"
#include "views/FontAreaLabels.h"

#include <ostream>
#include <string_view>
#include <vector>

namespace karvel::cli {
namespace {

// The label's lines joined by lineEnd in place of its "\n".
std::string WithLineEnds(std::string text, std::string_view lineEnd) {
  // After each replacement the search resumes past the inserted text, so a lineEnd that itself
  // holds a newline, such as "\n  ", is not found again; "a\nb" with "\r\n" gives "a\r\nb".
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += lineEnd.size()) {
    text.replace(at, 1, lineEnd);
  }
  return text;
}

using nlohmann::json;

// One character-set row of a font: its record, its shown name and the character count of its range
// record.
struct SetRow {
  fonts::CharSetRecord set;
  std::string name;
  int count = 0;
};

// One listed font row, numbered from 1, with its sets filled only when the font has both set and
// range tables.
struct FontRow {
  int row = 0;
  firmware::FontRecord font;
  std::string name;
  char kind = ' ';
  std::vector<SetRow> sets;
};

// The tables as the editor fills them after discovery, rebuilt on a scratch state over the
// same image so that the command's own editor and analysis stay as they are.
struct FontReport {
  int defaultRow = 0;
  std::vector<FontRow> fonts;
  fonts::FontListing tables;
};

FontReport BuildReport(const core::Image& image, const firmware::Analysis& analysis) {
  FontReport report;
  core::EditorState scratch;
  // Copied so the listing works on a local area rather than on analysis.Area.
  firmware::FontArea area = analysis.Area;
  fonts::FontListing& t = report.tables;
  fonts::SizeFontList(area, t);
  fonts::FontContext ctx{.editor = scratch,
                         .image = image,
                         .area = area,
                         .listing = t,
                         .platformFamily = analysis.Id.PlatformFamily};
  // Fonts are listed before the default is chosen, and the default row is saved before the loop
  // below moves FontRow.
  fonts::ListFonts(ctx);
  fonts::SelectDefaultFont(ctx);
  report.defaultRow = t.FontRow;
  fonts::SummarizeFontArea(ctx);

  const fonts::RangeReader reader = ctx.Reader();
  for (int k = 1; k <= t.FontRows(); ++k) {
    FontRow row{k, area.Font(k), t.FontName(k), t.Kind(k), {}};
    // Sets are listed only for a font with both a set map offset and a ranges offset; other fonts
    // keep an empty set list.
    if (row.font.SetsOffset != 0 && row.font.RangesOffset != 0) {
      // ListFontSets lists the sets of the current FontRow, so the row is switched to k first.
      t.FontRow = k;
      fonts::ListFontSets(ctx);
      for (int r = 1; r <= t.SetRows(); ++r) {
        // Range records lie back to back from RangesOffset, so set row r starts r - 1 record sizes
        // in; with 12-byte records, row 3 is at RangesOffset + 24.
        const std::int64_t rec =
            row.font.RangesOffset + static_cast<std::int64_t>(r - 1) * reader.RecordSize();
        row.sets.push_back(
            {t.CharSetList[static_cast<std::size_t>(r)], t.SetName(r), reader.RangeCharCount(rec)});
      }
    }
    report.fonts.push_back(std::move(row));
  }
  // Leaves the listing on the default font row, as it was after SelectDefaultFont.
  t.FontRow = report.defaultRow;
  return report;
}

std::string Hex(std::int64_t value) {
  return core::Hex8(static_cast<std::uint32_t>(value));
}

} // namespace

void AddFontInfo(json& info, const core::Image& image, const firmware::Analysis& analysis) {
  const firmware::FontArea& area = analysis.Area;
  info["fonts_found"] = area.FontsFound;
  // These keys are set to null first, so the object has the same keys whether or not fonts were
  // found.
  const char* keys[] = {"flash_base",      "font_table_offset", "font_desc_offset",
                        "char_map_offset", "range_record_size", "default_font_row"};
  for (const char* key : keys) {
    info[key] = nullptr;
  }
  info["fonts"] = json::array();
  info["font_area"] = nullptr;
  if (!area.FontsFound) {
    return;
  }
  const FontReport report = BuildReport(image, analysis);
  info["flash_base"] = area.FlashBase;
  info["font_table_offset"] = area.FontTableOffset;
  // A descriptor offset at or past the image's end is written as null, as the text form prints
  // "none".
  info["font_desc_offset"] = area.FontDescOffset < image.Size() ? json(area.FontDescOffset) : json(nullptr);
  info["char_map_offset"] = area.CharMapOffset;
  info["range_record_size"] = area.RangeRecordSize;
  info["default_font_row"] = report.defaultRow;
  for (const FontRow& f : report.fonts) {
    json sets = json::array();
    // Set rows are numbered from 1 in the output, matching the listing's own row numbers.
    for (std::size_t i = 0; i < f.sets.size(); ++i) {
      const SetRow& s = f.sets[i];
      sets.push_back({{"row", i + 1},
                      {"width", s.set.Width},
                      {"name", s.name},
                      {"base", s.set.Base},
                      {"glyph_offset", s.set.GlyphOffset},
                      {"first", s.set.First},
                      {"last", s.set.Last},
                      {"count", s.count}});
    }
    info["fonts"].push_back({{"row", f.row},
                             {"height", f.font.Height},
                             {"name", f.name},
                             {"kind", std::string(1, f.kind)},
                             {"ranges_offset", f.font.RangesOffset},
                             {"sets_offset", f.font.SetsOffset},
                             {"range_count", f.font.RangeCount},
                             {"sets", std::move(sets)}});
  }
  // Without area figures the default-constructed figures are written, while the labels are built
  // from the optional itself.
  const fonts::FontAreaFigures figures = report.tables.Figures.value_or(fonts::FontAreaFigures{});
  const views::FontAreaLabels labels = views::FontAreaLabelsOf(report.tables.Figures);
  info["font_area"] = {{"start", figures.Start},
                       {"end", figures.End - 1},
                       {"total", figures.Total},
                       {"kilobytes", figures.Kilobytes},
                       {"indicator", labels.Indicator},
                       {"label", WithLineEnds(core::EnglishText(labels.Summary), "\r\n")},
                       {"fontrow", core::EnglishText(labels.FontCount)}};
}

void PrintFontInfo(std::ostream& out, const core::Image& image, const firmware::Analysis& analysis) {
  const firmware::FontArea& area = analysis.Area;
  out << "Fonts found:      " << (area.FontsFound ? "yes" : "no") << "\n";
  if (!area.FontsFound) {
    return;
  }
  const FontReport report = BuildReport(image, analysis);
  out << "Flash base:       " << area.FlashBase << " (0x" << Hex(area.FlashBase) << ")\n";
  out << "Font table:       " << Hex(area.FontTableOffset) << "\n";
  // The same end-of-image test as in AddFontInfo decides between the offset and "none".
  out << "Font descriptor:  " << (area.FontDescOffset < image.Size() ? Hex(area.FontDescOffset) : "none")
      << "\n";
  // A code map offset of 0 is shown as "none".
  out << "Code map:         " << (area.CharMapOffset != 0 ? Hex(area.CharMapOffset) : "none") << "\n";
  out << "Range record:     " << area.RangeRecordSize << " bytes\n";
  out << "Default font:     row " << report.defaultRow << "\n";
  out << "Fonts:\n";
  for (const FontRow& f : report.fonts) {
    out << "  " << f.row << "  H " << f.font.Height << "  " << f.name << "  " << f.kind << "  ranges "
        << Hex(f.font.RangesOffset) << "  set map " << Hex(f.font.SetsOffset) << "  " << f.font.RangeCount
        << " ranges\n";
    for (std::size_t i = 0; i < f.sets.size(); ++i) {
      const SetRow& s = f.sets[i];
      // substr drops leading hex digits: Base keeps those after the fourth and First those after
      // the sixth, while Last keeps two more digits when it exceeds 0xFF.
      out << "      " << i + 1 << "  W " << s.set.Width << "  " << Hex(s.set.Base).substr(4) << "  " << s.name
          << "  glyphs " << Hex(s.set.GlyphOffset) << "  first " << Hex(s.set.First).substr(6) << "  last "
          << Hex(s.set.Last).substr(s.set.Last > 0xFF ? 4 : 6) << "  " << s.count << " chars\n";
    }
  }
  const views::FontAreaLabels labels = views::FontAreaLabelsOf(report.tables.Figures);
  out << "Font area:\n";
  // Each newline of the summary is replaced with a newline and two spaces, so every line of the
  // label is indented.
  out << "  " << WithLineEnds(core::EnglishText(labels.Summary), "\n  ") << "\n";
  out << "  " << core::EnglishText(labels.FontCount)
      << (labels.Indicator == "!" ? "  ! more than 8192 bytes not covered by the fonts" : "") << "\n";
}

} // namespace karvel::cli
