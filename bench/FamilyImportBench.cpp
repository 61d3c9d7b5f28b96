// Restyling every font of a 32 MiB image (four fonts of three sets: ASCII, Latin-1 and
// Cyrillic) from a family of BDF strikes 12, 14 and 16: the plan, the import of every set and
// the one step that writes them, against the same twelve sets imported one by one as the
// glyph import does. The family should cost about what the twelve imports cost, well under a
// second in a Release build.
#include "bench/BenchImage.h"
#include "core/Document.h"
#include "files/Edits.h"
#include "files/FamilyImport.h"
#include "files/SetGlyphEdits.h"
#include "firmware/FontDiscovery.h"
#include "tests/support/FamilyBdf.h"

#include <benchmark/benchmark.h>

namespace {

using namespace karvel;

struct Restyle {
  core::Image image;
  firmware::FontArea area;
  std::vector<files::FamilyTarget> targets;
  std::vector<std::vector<std::uint8_t>> bytes;
  std::vector<files::FamilyFile> files;
};

const Restyle& Fixture() {
  static const Restyle fixture = [] {
    Restyle r;
    testing::FontImageBuilder builder = bench::SignedNoiseImage();
    std::vector<testing::FontSpec> fonts;
    for (const int height : {16, 14, 13, 12}) {
      fonts.push_back({height, {{0x0000, 0x20, 0x7E, 2}, {0x0080, 0x20, 0x7F, 2}, {0x0400, 0x00, 0x5F, 2}}});
    }
    builder.Layout(bench::kBenchImageSize - 0x100000, fonts);
    r.image = builder.Build();
    firmware::DiscoverFontArea(r.image, "x65", 0, r.area);
    for (int font = 1; font <= 4; ++font) {
      files::FamilyTarget target{font, fonts[static_cast<std::size_t>(font - 1)].Height, "Normal", {1, 2, 3}};
      r.targets.push_back(target);
    }
    for (const int strike : {12, 14, 16}) {
      r.bytes.push_back(testing::BytesOf(testing::FamilyBdf(strike, "Medium", 0x20, 0x45F)));
      r.files.push_back({"f.bdf", files::ReadFontFileFacts(r.bytes.back()).Value()});
    }
    return r;
  }();
  return fixture;
}

void BM_ImportSetBySet(benchmark::State& state) {
  const Restyle& r = Fixture();
  const std::vector<files::PlannedFont> plan = files::PlanFamily(r.targets, r.files);
  for (auto _ : state) {
    core::EditorState editor;
    core::Document document{core::Image(r.image.Bytes())};
    for (const files::PlannedFont& font : plan) {
      for (const fonts::GlyphSet& set : fonts::ReadFontSets(document.Content(), r.area, font.Font)) {
        const auto read = files::ReadFontGlyphs(r.bytes[static_cast<std::size_t>(font.Source.File)],
                                                files::SetCodes(set), font.Source.PixelSize);
        const files::FontGlyphs& glyphs = read.Value();
        files::GlyphImport import =
            files::PlaceGlyphs(set, files::ReadSetGlyphs(document.Content(), set), glyphs, glyphs.Ascent);
        files::ApplyEdit(editor, document, files::ImportEdit(set, std::move(import.Records)));
      }
    }
    benchmark::DoNotOptimize(document.Content().Bytes().data());
  }
}
BENCHMARK(BM_ImportSetBySet)->Unit(benchmark::kMillisecond);

void BM_RestyleAllFonts(benchmark::State& state) {
  const Restyle& r = Fixture();
  for (auto _ : state) {
    core::EditorState editor;
    core::Document document{core::Image(r.image.Bytes())};
    const std::vector<files::PlannedFont> plan = files::PlanFamily(r.targets, r.files);
    auto import = files::ImportFamily(document.Content(), r.area, plan, r.bytes);
    files::ApplyEdit(editor, document,
                     files::RestyleEdit(files::RestyledSets(std::get<files::FamilyImport>(import))));
    benchmark::DoNotOptimize(document.Content().Bytes().data());
  }
}
BENCHMARK(BM_RestyleAllFonts)->Unit(benchmark::kMillisecond);

} // namespace
