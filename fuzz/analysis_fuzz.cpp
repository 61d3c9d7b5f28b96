// Structure-aware fuzzing of everything that runs after an image is read: identification,
// discovery, the font table, every font's character sets, the jump to each set with its code
// labels and glyph, the script buttons, the font-area summary and the export plan, and the
// font tools that take a damaged image as their second one: the compare with the intact
// image, the port from it, and text drawn in its fonts. Inputs patch valid synthetic images,
// so that the font code is reached at all.
#include "fuzz/AnalysisInput.h"
#include "fuzz/FuzzInput.h"

#include "core/GlyphCodec.h"
#include "files/Edits.h"
#include "firmware/FontDiscovery.h"
#include "firmware/ImageSurvey.h"
#include "firmware/Pointers.h"
#include "fonts/CharCodes.h"
#include "fonts/CharSetTable.h"
#include "fonts/FontAreaSummary.h"
#include "fonts/FontCompare.h"
#include "fonts/FontExport.h"
#include "fonts/GlyphPort.h"
#include "fonts/ImageAnalysis.h"
#include "fonts/ScriptButtons.h"
#include "fonts/ScriptSwitches.h"
#include "fonts/TableSelection.h"
#include "fonts/TextRender.h"
#include "fuzz/ScratchFile.h"
#include "tests/support/FirmwareImageBuilder.h"
#include "tests/support/FirmwareRecordText.h"
#include "tests/support/FontImageBuilder.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

namespace karvel::fuzzing {
namespace {

using testing::FontImageBuilder;
using testing::FontLayout;
using testing::FontSpec;
using testing::LayoutOptions;
using testing::SetSpec;

struct Span {
  std::int64_t start = 0;
  std::int64_t length = 1;
};

// A base image with the places of its font structures.
struct BaseImage {
  core::Image image;
  std::int64_t flashBase = 0;
  std::array<Span, static_cast<std::size_t>(Region::Count)> regions{};
  std::vector<std::int64_t> pointerSlots; // image offsets of every firmware pointer laid out
};

struct BaseSpec {
  std::size_t size;
  const char* family;
  const char* platform; // platform text before the signature; empty for the 32 MiB layout
  std::int64_t signature;
  std::int32_t baseShift;
  std::int64_t area; // negative: counted back from the image end
  bool descriptor;
  bool presenceMaps;
};

constexpr std::array<BaseSpec, kBaseImages> kBases{{
    {0x80000, "x55", "SG55", 0x7FF80, 0, 0x20000, true, false},
    {0x80000, "x65", "SG65", 0x7FF80, 0, 0x10000, true, true},
    {0x80000, "x35", "epp35", 0x7FF80, 0, 0x30000, false, false},
    {0x80000, "x75", "SG75", 0x7FF80, 0, -0xC000, false, false},
    {0x100000, "x55", "SG57", 0xBFF80, 0x40000, 0x20000, true, false},
    {0x400000, "x75", "SG75", 0x7FF80, 0, -0x10000, true, false},
    {0x800000, "x55", "SG55", 0x8FC80, 0, 0x100000, false, false},
    {0x1000000, "x65", "SG65", 0xF7FF80, 0, 0x200000, true, true},
    {0x2000000, "x65", "", 0, 0, 0x40000, true, true},
}};

std::vector<FontSpec> FontsFor(const BaseSpec& spec) {
  std::vector<FontSpec> fonts = testing::SampleFonts();
  if (spec.presenceMaps) {
    // A sparse set: its characters are listed by presence map 1.
    fonts[2].Sets.push_back(SetSpec{0xE900, 0xFF, 1, 2});
    fonts[0].Sets.push_back(SetSpec{0xF380, 0xFF, 0, 1});
  }
  return fonts;
}

LayoutOptions OptionsFor(const BaseSpec& spec) {
  LayoutOptions options;
  options.Descriptor = spec.descriptor;
  if (spec.presenceMaps) {
    std::vector<std::uint8_t> first(128, 0xFF);
    std::vector<std::uint8_t> second(128, 0xFF);
    for (int i = 0; i < 10; ++i) {
      first[static_cast<std::size_t>(3 * i)] = static_cast<std::uint8_t>(i);
      second[static_cast<std::size_t>(127 - i)] = static_cast<std::uint8_t>(i);
    }
    options.PresenceMaps = {first, second};
  }
  return options;
}

std::unique_ptr<BaseImage> Build(const BaseSpec& spec) {
  const auto size = static_cast<std::int64_t>(spec.size);
  FontImageBuilder builder(spec.size, spec.family, spec.baseShift);
  if (spec.size >= 0x400000) {
    // Erased flash: also keeps the pointer scans of large images quick under the sanitizers.
    builder.Raw().Bytes(0, std::vector<std::uint8_t>(spec.size, 0xFF));
  }
  // The signature block comes from the firmware builder.
  testing::FirmwareImageBuilder firmware(spec.size);
  std::int64_t sigStart = 0;
  std::int64_t sigLength = 0;
  if (spec.platform[0] != '\0') {
    firmware.Signature(static_cast<std::size_t>(spec.signature), {"S65", "lg6", spec.platform, 0x50});
    sigStart = spec.signature - 0x60;
    sigLength = 0x68;
  } else {
    firmware.AlternativeSignature("EL71", 0x2C);
    sigStart = 0x200;
    sigLength = 0x690;
  }
  const auto& sig = firmware.Data();
  builder.Raw().Bytes(static_cast<std::size_t>(sigStart),
                      std::vector<std::uint8_t>(sig.begin() + sigStart, sig.begin() + sigStart + sigLength));

  const std::vector<FontSpec> fonts = FontsFor(spec);
  const LayoutOptions options = OptionsFor(spec);
  const std::int64_t areaOffset = spec.area >= 0 ? spec.area : size + spec.area;
  const FontLayout layout = builder.Layout(areaOffset, fonts, options);

  auto base = std::make_unique<BaseImage>();
  base->flashBase = builder.FlashBase();
  const int d = builder.RecordSize();
  const std::int64_t fontCount = static_cast<std::int64_t>(fonts.size());
  const std::int64_t descriptor =
      layout.DescOffset >= 0 ? layout.DescOffset : layout.TableOffset + 12 * (fontCount + 1);
  const std::int64_t glyphStart = layout.GlyphOffset.front().front();
  const std::int64_t codeMap = layout.CharMapOffset != 0 ? layout.CharMapOffset : glyphStart;
  auto& r = base->regions;
  r[static_cast<std::size_t>(Region::Descriptor)] = {descriptor, 12};
  r[static_cast<std::size_t>(Region::FontTable)] = {layout.TableOffset, 12 * (fontCount + 1)};
  r[static_cast<std::size_t>(Region::RangeRecords)] = {
      layout.RangesOffset.front(), layout.SetsOffset.front() - layout.RangesOffset.front()};
  r[static_cast<std::size_t>(Region::SetMaps)] = {layout.SetsOffset.front(), 512 * fontCount};
  r[static_cast<std::size_t>(Region::CodeMap)] = {codeMap, std::max<std::int64_t>(glyphStart - codeMap, 64)};
  r[static_cast<std::size_t>(Region::Signature)] = {sigStart, sigLength};
  r[static_cast<std::size_t>(Region::Glyphs)] = {glyphStart, layout.GlyphEnd - glyphStart};
  r[static_cast<std::size_t>(Region::ImageEnd)] = {size - 4096, 4096};
  r[static_cast<std::size_t>(Region::Whole)] = {0, size};

  auto& slots = base->pointerSlots;
  for (std::int64_t f = 0; f < fontCount; ++f) {
    slots.push_back(layout.TableOffset + 12 * f + 4);
    slots.push_back(layout.TableOffset + 12 * f + 8);
  }
  slots.push_back(descriptor);
  slots.push_back(descriptor + (std::string_view(spec.family) == "x65" ? 8 : 6));
  for (std::size_t f = 0; f < fonts.size(); ++f) {
    for (std::size_t s = 0; s < fonts[f].Sets.size(); ++s) {
      slots.push_back(layout.RangesOffset[f] + static_cast<std::int64_t>(s) * d + d - 4);
    }
  }
  for (std::size_t j = 0; j < options.PresenceMaps.size(); ++j) {
    slots.push_back(layout.CharMapOffset + 4 * static_cast<std::int64_t>(j));
  }
  base->image = builder.Build();
  return base;
}

// Built on first use and kept: the large ones take a while.
BaseImage& Base(std::size_t index) {
  static std::array<std::unique_ptr<BaseImage>, kBaseImages> cache;
  if (!cache[index]) {
    cache[index] = Build(kBases[index]);
  }
  return *cache[index];
}

// The patches applied to the image, and the bytes they replaced.
class Patcher {
public:
  Patcher(core::Image& image, const BaseImage& base) : image_(image), base_(base) {}
  ~Patcher() {
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
      image_.Write(it->first, it->second);
    }
  }
  Patcher(const Patcher&) = delete;
  Patcher& operator=(const Patcher&) = delete;

  void Apply(FuzzInput& in) {
    const std::uint8_t op = in.U8();
    const auto kind = static_cast<PatchKind>((op >> 4) & 3);
    const Span& region = RegionOf(op & 0x0F);
    switch (kind) {
    case PatchKind::Bytes: {
      const std::int64_t at = region.start + in.U16() % region.length;
      const std::size_t length = in.U8() % 32 + 1;
      Write(at, in.Bytes(length));
      break;
    }
    case PatchKind::Fill: {
      const std::int64_t at = region.start + in.U16() % region.length;
      const std::size_t length = in.U16() % 2048 + 1;
      const std::vector<std::uint8_t> fill(length, in.U8());
      Write(at, fill);
      break;
    }
    case PatchKind::Pointer: {
      const auto& slots = base_.pointerSlots;
      const std::int64_t slot = slots[in.U8() % slots.size()];
      const Span& target = RegionOf(in.U8());
      const std::int64_t offset = target.start + in.U16() % target.length;
      const auto delta = static_cast<std::int16_t>(in.U16());
      const auto addr =
          static_cast<std::int32_t>(static_cast<std::uint32_t>(offset + delta + base_.flashBase));
      const auto bytes = firmware::EncodePointer(addr, firmware::PointerPageSize(image_.Size()));
      Write(slot, bytes);
      break;
    }
    case PatchKind::Raw: {
      const std::uint32_t raw = in.U32();
      const std::int64_t size = image_.Size();
      const std::int64_t at =
          (raw & 0x80000000u) != 0 ? size - 1 - (raw & 0xFFFF) : (raw & 0x7FFFFFFF) % size;
      Write(at, in.Bytes(in.U8() % 32 + 1));
      break;
    }
    }
  }

private:
  const Span& RegionOf(int index) const {
    return base_.regions[static_cast<std::size_t>(index % static_cast<int>(Region::Count))];
  }
  void Write(std::int64_t at, std::span<const std::uint8_t> bytes) {
    const auto old = image_.Slice(at, static_cast<std::int64_t>(bytes.size()));
    if (old.empty()) {
      return;
    }
    undo_.emplace_back(at, std::vector<std::uint8_t>(old.begin(), old.end()));
    image_.Write(at, bytes);
  }

  core::Image& image_;
  const BaseImage& base_;
  std::vector<std::pair<std::int64_t, std::vector<std::uint8_t>>> undo_;
};

// A program folder whose language packs hold a record for every base image, so that an
// image whose font table is not found goes on into the database and its buttons.
const std::string& AppDir() {
  static const std::string dir = [] {
    const std::string root = Scratch().File("app");
    std::string records;
    for (const BaseSpec& spec : kBases) {
      testing::ButtonSpecs buttons;
      const auto size = static_cast<std::int32_t>(spec.size);
      const std::int32_t offsets[] = {0x20000, size - 5, -3, size, 0x7FF00, 0x10};
      for (std::size_t k = 0; k < buttons.size(); ++k) {
        buttons[k] = {k % 3 == 2 ? "-" : "F", "font", offsets[k % 6], static_cast<int>(8 * (k % 8)),
                      static_cast<int>(2 + 5 * k)};
      }
      records += testing::DatabaseRecordText("Siemens S65", "S65", std::to_string(spec.signature), {"80"},
                                             std::to_string(spec.size), buttons);
    }
    for (const char* code : {"rus", "gre", "num"}) {
      const std::string path = root + "/lang/" + code + "/siemens.ini";
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      WriteScratch(path, std::span(reinterpret_cast<const std::uint8_t*>(records.data()), records.size()));
    }
    return root;
  }();
  return dir;
}

void Consume(const std::optional<fonts::CharCodes>& codes) {
  if (codes) {
    volatile std::int64_t sink = codes->Position + codes->LeadByte + codes->TrailByte + codes->UnicodeLow;
    (void)sink;
  }
}

// The selected set, as the editor shows it: its first glyph and the codes of a few
// characters of the set.
void VisitSet(fonts::FontContext& ctx, std::uint8_t codeSeed) {
  core::EditorState& ed = ctx.editor;
  core::ReadWorkingGlyph(ed, ctx.image);
  const std::int32_t start = ed.PageStart;
  for (int k : {0, 1, codeSeed % 128, 127, 128}) {
    ed.CurOffset = static_cast<std::int32_t>(start + static_cast<std::int64_t>(k) * ed.CharSize());
    Consume(fonts::CurrentCharCodes(ctx));
    core::ReadWorkingGlyph(ed, ctx.image);
  }
  const fonts::RangeReader reader = ctx.Reader();
  fonts::CodeInput in;
  in.Set = ctx.listing.SelectedSet();
  in.SetFirstCode = ctx.listing.SetFirstCode;
  in.CurOffset = ed.CurOffset;
  in.BlockStart = ed.BlockStart;
  in.CharSize = ed.CharSize();
  in.k = codeSeed;
  Consume(fonts::ComputeCodes(in, &reader));
  ed.CurOffset = start;

  for (char kind : {'C', 'N'}) {
    for (const auto& item : fonts::ExportItems(ctx, kind, in.Set.Base)) {
      if (item.Size < 0) {
        __builtin_trap();
      }
    }
  }
  (void)fonts::PlanFontExport(ctx);
}

// A base image as built, analysed as Open analyses it: the intact side of the compare.
struct Reference {
  core::Image image;
  firmware::FontArea area;
};

const Reference& IntactReference(std::size_t index) {
  static std::array<std::unique_ptr<Reference>, kBaseImages> cache;
  if (!cache[index]) {
    auto reference = std::make_unique<Reference>();
    reference->image = Build(kBases[index])->image;
    core::EditorState editor;
    editor.ImageSize = reference->image.Size();
    firmware::Analysis analysis;
    firmware::AnalysisContext context;
    context.AppDir = AppDir();
    (void)fonts::AnalyzeImage(editor, reference->image, analysis, context, nullptr);
    reference->area = analysis.Area;
    cache[index] = std::move(reference);
  }
  return *cache[index];
}

// Small images are also ported into for real, and the port undone.
constexpr std::int64_t kPortedImageLimit = 0x100000;

// The intact image against the damaged one, row with row and with another row, both ways
// round; the port plans must stay inside the image they write, and a port undone must give
// the intact image back.
void CompareWithDamaged(const Reference& intact, const core::Image& damaged, const firmware::FontArea& area,
                        std::uint8_t seed) {
  for (const int row : fonts::CommonFontRows(intact.area, area)) {
    for (const int rowB : {row, 1 + (row + seed) % firmware::kMaxFonts}) {
      const fonts::FontSide a = fonts::ReadFontSide(intact.image, intact.area, row);
      const fonts::FontSide b = fonts::ReadFontSide(damaged, area, rowB);
      const fonts::FontComparison c = fonts::CompareFonts(a, b);
      (void)fonts::CompareFonts(b, a);
      const fonts::PortPlan plan = fonts::PlanPort(a, b, c.Codes(fonts::GlyphChange::Differs));
      for (const fonts::GlyphWrite& write : plan.Writes) {
        if (write.Offset < 0 ||
            write.Offset + static_cast<std::int64_t>(write.Bytes.size()) > intact.image.Size()) {
          __builtin_trap();
        }
      }
      for (const fonts::GlyphSet& set : a.Sets) {
        (void)fonts::SetDifferences(a, b, c, set.Row);
      }
      if (!plan.Writes.empty() && intact.image.Size() <= kPortedImageLimit) {
        core::Document document(intact.image);
        core::EditorState editor;
        (void)files::ApplyEdit(editor, document, files::PortEdit(plan));
        (void)document.Undo();
        if (!std::ranges::equal(document.Content().Bytes(), intact.image.Bytes())) {
          __builtin_trap();
        }
      }
      const fonts::RenderedText text =
          fonts::RenderText(damaged, b.Sets, U"Aa \u0416\n\uE901\uF3FF!", 1 + seed % 3);
      // An empty picture has no size; any other is drawn whole.
      const bool drawn = !text.TooLarge && text.Width > 0 && text.Height > 0;
      if (drawn && (text.Picture.Width() != text.Width || text.Picture.Height() != text.Height)) {
        __builtin_trap();
      }
    }
  }
}

} // namespace

void Run(FuzzInput& in) {
  const std::size_t index = kBasePick[in.U8() % kBasePick.size()];
  BaseImage& base = Base(index);
  const std::uint8_t options = in.U8();

  core::EditorState editor;
  const core::Image& image = base.image;
  editor.ImageSize = image.Size();

  Patcher patcher(base.image, base);
  for (int p = 0; p < kMaxPatches && !in.Empty(); ++p) {
    patcher.Apply(in);
  }

  // A survey in two parts, split anywhere, finds the markers the searches find.
  firmware::ImageSurvey survey(image.Size());
  const std::size_t split = image.Bytes().size() * options / 256;
  survey.Survey(image.Bytes(), split, image.Bytes().size(), 1);
  survey.Survey(image.Bytes(), 0, split, 0);
  for (const std::string_view family : {"x35", "x65"}) {
    if (firmware::FindFontMarker(image, family, &survey) != firmware::FindFontMarker(image, family)) {
      __builtin_trap();
    }
  }

  firmware::Analysis analysis;
  analysis.Db.LangCode = std::string(kLangCodes[options & 7]);
  firmware::AnalysisContext context;
  context.AppDir = AppDir();
  context.Flash16Fix = (options & 8) != 0;
  fonts::FontListing tables;
  (void)fonts::AnalyzeImage(editor, image, analysis, context, &tables);

  fonts::FontContext ctx{
      editor,      image, analysis.Area, tables, analysis.Id.PlatformFamily, context, analysis.Id.PhoneModel,
      &analysis.Db};
  const auto codeSeed = static_cast<std::uint8_t>(options >> 4 | (options & 0xF0) >> 1);
  constexpr int kSetRowsVisited = 40;
  for (int row = 1; row <= tables.FontRows(); ++row) {
    fonts::ChooseFontRow(ctx, row);
    const int sets = tables.SetRows();
    for (int s = 1; s <= sets; ++s) {
      if (s > kSetRowsVisited && s != sets) {
        continue;
      }
      fonts::ChooseSetRow(ctx, s);
      VisitSet(ctx, codeSeed);
      fonts::FollowSelectedSet(ctx);
    }
    fonts::ScrollCharSetTable(ctx, sets);
  }

  (void)fonts::SwitchToCyrillic(ctx, analysis);
  (void)fonts::SwitchToGreek(ctx, analysis);
  (void)fonts::SwitchToIcons(ctx, analysis);
  (void)fonts::SwitchToNumbers(ctx, analysis);
  (void)fonts::SwitchToEnglish(ctx, analysis);
  for (std::int32_t script : {0, 0x80, 0x380, 0x400, 0xE400, 0xFF80}) {
    fonts::AssignScriptFonts(ctx, script);
    fonts::AssignNumberFonts(ctx, script);
  }
  fonts::SummarizeFontArea(ctx);
  core::ReadWorkingGlyph(editor, image);
  CompareWithDamaged(IntactReference(index), image, analysis.Area, codeSeed);
}

} // namespace karvel::fuzzing
