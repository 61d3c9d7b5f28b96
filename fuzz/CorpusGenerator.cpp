// Writes the seed corpora of the fuzz targets into <folder>/<target>/: small inputs in each
// target's layout, built from the fixture builders' texts and the layouts the targets
// document. Run: karvel_seed_corpora fuzz/corpus
#include "fuzz/AnalysisInput.h"
#include "fuzz/FuzzInput.h"

#include "files/GlyphSheet.h"
#include "files/PngCodec.h"
#include "tests/support/FirmwareRecordText.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <tuple>
#include <vector>

namespace karvel::fuzzing {
namespace {

namespace fs = std::filesystem;

class CorpusWriter {
public:
  explicit CorpusWriter(fs::path root) : root_(std::move(root)) {}

  void Write(const std::string& target, const std::string& name, const FuzzOutput& out) {
    const fs::path folder = root_ / target;
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(out.Data().data()),
               static_cast<std::streamsize>(out.Data().size()));
  }

private:
  fs::path root_;
};

// The first pick byte that selects base image index.
std::uint8_t PickOf(int index) {
  for (std::size_t b = 0; b < kBasePick.size(); ++b) {
    if (kBasePick[b] == index) {
      return static_cast<std::uint8_t>(b);
    }
  }
  return 0;
}

FuzzOutput AnalysisStart(int base, std::uint8_t options) {
  FuzzOutput out;
  out.U8(PickOf(base)).U8(options);
  return out;
}

void WriteAnalysis(CorpusWriter& w) {
  for (int base = 0; base < kBaseImages; ++base) {
    w.Write("analysis", "base" + std::to_string(base),
            AnalysisStart(base, static_cast<std::uint8_t>(base % 8 | 0x58)));
  }
  // The descriptor counts no fonts; the code-map pointer leaves the image.
  auto out = AnalysisStart(1, 0x09);
  out.U8(Op(PatchKind::Bytes, Region::Descriptor)).U16(4).U8(0).U8(0);
  out.U8(Op(PatchKind::Pointer, Region::Descriptor))
      .U8(9)
      .U8(static_cast<std::uint8_t>(Region::ImageEnd))
      .U16(4095)
      .U16(2);
  w.Write("analysis", "descriptor", out);
  // Every block of the set maps names range record 0, and record 0 claims 255 width bytes.
  out = AnalysisStart(0, 0x21);
  out.U8(Op(PatchKind::Fill, Region::SetMaps)).U16(0).U16(1023).U8(0);
  out.U8(Op(PatchKind::Bytes, Region::RangeRecords)).U16(4).U8(0).U8(0xFF);
  w.Write("analysis", "setmaps", out);
  // Glyph pointers at the last bytes of the image and past it; a sparse set's map at the end.
  out = AnalysisStart(3, 0x32);
  for (std::uint8_t slot = 10; slot < 14; ++slot) {
    out.U8(Op(PatchKind::Pointer, Region::FontTable))
        .U8(slot)
        .U8(static_cast<std::uint8_t>(Region::ImageEnd));
    out.U16(static_cast<std::uint16_t>(4090 + slot)).U16(static_cast<std::uint16_t>(slot - 12));
  }
  w.Write("analysis", "glyphs-at-end", out);
  // A range whose last code lies below its first, and a font taller than any.
  out = AnalysisStart(4, 0x43);
  out.U8(Op(PatchKind::Bytes, Region::RangeRecords)).U16(1).U8(2).U8(0x7F).U8(0x10).U8(0x00);
  out.U8(Op(PatchKind::Bytes, Region::FontTable)).U16(12).U8(1).U8(0x40).U8(0x00);
  w.Write("analysis", "ranges", out);
  // The platform text names another family, so records are read with another size.
  out = AnalysisStart(0, 0x00);
  out.U8(Op(PatchKind::Bytes, Region::Signature)).U16(0).U8(4).U8('e').U8('p').U8('p').U8('3').U8('5');
  w.Write("analysis", "family", out);
  // No font marker: the firmware database's record gives the buttons instead.
  out = AnalysisStart(0, 0x01);
  out.U8(Op(PatchKind::Fill, Region::RangeRecords)).U16(0).U16(255).U8(0);
  w.Write("analysis", "database", out);
  // The 32 MiB layout with a presence map pointer into the middle of the font table.
  out = AnalysisStart(8, 0x13);
  out.U8(Op(PatchKind::Pointer, Region::CodeMap))
      .U8(25)
      .U8(static_cast<std::uint8_t>(Region::FontTable))
      .U16(6)
      .U16(0);
  out.U8(Op(PatchKind::Raw, Region::Whole)).U32(0x80000002u).U8(3).U8(0x20).U8(0x7E).U8(0x00).U8(0x02);
  w.Write("analysis", "large", out);
}

testing::ButtonSpecs Buttons(std::int32_t offset) {
  testing::ButtonSpecs buttons;
  for (int k = 0; k < 12; ++k) {
    auto& b = buttons[static_cast<std::size_t>(k)];
    b.Caption = k < 5 ? std::string(1, static_cast<char>('A' + k)) : "-";
    b.Hint = "font " + std::to_string(k + 1);
    b.Offset = offset + 0x1000 * k;
    b.Width = 8 * (1 + k % 3);
    b.Height = 10 + k;
  }
  return buttons;
}

FuzzOutput Database(std::uint8_t mode, const std::string& text) {
  FuzzOutput out;
  out.U8(mode).Text(text);
  return out;
}

void WriteDatabase(CorpusWriter& w) {
  using testing::DatabaseRecordText;
  const std::string other =
      DatabaseRecordText("Siemens S65", "S65", "0", {"47", "50"}, "524288", Buttons(0x100));
  const std::string match =
      DatabaseRecordText("Siemens C65", "C65", "0", {"10", "80"}, "524288", Buttons(0x7F000));
  w.Write("database", "match", Database(0, other + match));
  w.Write("database", "match-lf",
          Database(3, DatabaseRecordText("C65", "C65", "524160", {"80"}, "524288", Buttons(0x20000), "\n")));
  w.Write("database", "f16",
          Database(12, DatabaseRecordText("C65", "C65", "0", {"80"}, "16777216", Buttons(-8))));
  w.Write("database", "bad-number", Database(0, "C65\r\nC65\r\n0\r\n2\r\n80\r\nx81\r\n"));
  w.Write("database", "plugin", Database(1, testing::PluginText("My plug-in", "524288", Buttons(0x7FFF0))));
  w.Write("database", "plugin-load", Database(2, testing::PluginText("Plug", "524288", Buttons(0x400))));
}

FuzzOutput Settings(std::uint8_t flags, std::int16_t align, const std::string& text) {
  FuzzOutput out;
  out.U8(flags).U16(static_cast<std::uint16_t>(align)).Text(text);
  return out;
}

void WriteSettings(CorpusWriter& w) {
  w.Write("settings", "full",
          Settings(0x5A, 16,
                   "[Options]\r\nAutoWrite=1\r\nZoomx2=0\r\nSizePrefix=1\r\nAddrPrefix=0\r\n"
                   "Test=0\r\nF16=1\r\n\r\n[Defaults]\r\nTCI=0\r\nHWB=1\r\nACWC=1\r\n"
                   "defX=16\r\ndefY=$10\r\nFileSize=0x840\r\nFileName=\"blank.bin\"\r\n"
                   "LFlang=rus\r\n\r\n[Vkp]\r\nSmartMode=1\r\nSafeMode=0\r\nAlign=32\r\n"));
  w.Write("settings", "empty", Settings(0xFF, -20, ""));
  w.Write("settings", "mac-bom", Settings(0x81, 300, "\xEF\xBB\xBF[options]\rtest = 2\r[VKP]\rAlign=-1"));
  w.Write("settings", "twice",
          Settings(0x24, 1, "; hand edited\n[Options]\nTest=0\n[Vkp]\n[OPTIONS]\nF16=1\nF16=0\n"));
  w.Write("settings", "open-bracket", Settings(0x0A, 0x2C24, "["));
  w.Write(
      "settings", "windows",
      Settings(0x11, 0, "[Windows]\r\nGlyphOverview=10,-20,0x230,480\r\nmain = 1, 2, 3\r\nMAIN=0,0,1,1\r\n"));
}

FuzzOutput Vkp(std::uint8_t flags, std::int16_t align, std::uint16_t length, std::int16_t delta) {
  FuzzOutput out;
  out.U8(flags).U16(static_cast<std::uint16_t>(align)).U16(length).U16(static_cast<std::uint16_t>(delta));
  return out;
}

void WriteVkp(CorpusWriter& w) {
  // Changes across a 4096-byte block border and at the last byte, the image shorter.
  auto out = Vkp(0x03, 16, 9000, -100);
  out.U8(3).U8(0x11).U8(0x22).U8(0x33);
  for (std::uint16_t at : {0, 1, 4095, 4096, 4097, 4200, 8899}) {
    out.U16(at).U8(0xEE);
  }
  w.Write("vkp", "smart-safe", out);
  out = Vkp(0x14, 1, 300, 50);
  out.U8(1).U8(0xFF).U16(299).U8(0).U16(320).U8(1);
  w.Write("vkp", "align-one", out);
  out = Vkp(0x06, 255, 70, 0);
  out.U8(0);
  for (std::uint16_t at = 2; at < 70; at += 9) {
    out.U16(at).U8(static_cast<std::uint8_t>(at));
  }
  w.Write("vkp", "plain-firmware", out);
  out = Vkp(0x1B, -7, 5, 0);
  out.Text("abcdeabXdeZZ");
  w.Write("vkp", "raw", out);
}

void WriteVkpPatch(CorpusWriter& w) {
  // Image bytes count up from the fill byte: at 0x200 of an image filled from 0 stand 00 01 02.
  const auto patch = [&](const char* name, std::uint16_t size, std::uint8_t fill, const std::string& text) {
    FuzzOutput out;
    out.U16(size).U8(fill).Text(text);
    w.Write("vkp_patch", name, out);
  };
  patch("export", 0x400, 0,
        ";KARVEL 5.3 build 225 vkp export, 12.12.2026 at 21:55:25\r\n;notice\r\n\r\n"
        "00000200: 0001 A1A2\r\n00000205: 05 A6\r\n");
  patch("items", 0x400, 0x10,
        "100: 0x1234,0n101,0i-00002 \"A\\x41\\101\\n\"\r\n"
        "110: '\xC1\\u0416' AABB\\\r\n  CCDD ; tail\r\n120: 0i18446744073709551615\r\n");
  patch("pragmas-offsets", 0x300, 0xF0,
        "#pragma enable old_equal_ff\n+100\n/* block\ncomment */ 0: AA\n-0x50\n60: BB // c\n+0\n"
        "#pragma disable old_equal_ff\n#pragma disable undo\n10: 00 01 # c\n#pragma enable undo\r");
  patch("faults", 0x40, 0,
        "10: ABC\n11: XXYY\n12: 0i1234\n13: AA;c\n14: \"a/*\"\n#pragma once\n15: AABB CC\n*/\n/* open");
  patch("overlap", 0x20, 0, "4: 04 AA\n4: AA BB\n1C: 1C1D1E1F 0x44434241\n");
  // Comments right after data in every form of field, as real patches write them.
  patch("comments-after-data", 0x400, 0,
        "200: 0001 A1A2; \"!\"\r\n210: A0A1,A2A3;   RamStby\r\n220: 0x1234//c\r\n224: 0n1/*c*/\r\n"
        "225: 0i099#c\r\n226: 2627 \"ab\";c\r\n228: 28/*c*/B8\r\n");
  // Addresses as the phone sees them, the flash from A0000000, also after an offset line.
  patch("phone-addresses", 0x400, 0,
        "A0000200: 0001 A1A2;c\r\n+10\r\nA0000200: 1011 B1B2 // 210\r\n+0\r\nA0000300: 0001 C1C2\r\n");
}

FuzzOutput Codec(std::uint8_t width, std::uint8_t height, std::uint8_t flags, std::uint16_t size,
                 std::int16_t curFromEnd, std::int16_t pageFromEnd) {
  FuzzOutput out;
  out.U8(width).U8(height).U8(flags).U16(size).U8(0x35).U8(0x4D);
  out.U16(static_cast<std::uint16_t>(curFromEnd)).U16(static_cast<std::uint16_t>(pageFromEnd));
  return out;
}

void WriteCodec(CorpusWriter& w) {
  // Every width, the current character straddling the image end: read, edit, write, roll.
  for (std::uint8_t n = 0; n < 7; ++n) {
    auto out = Codec(n, static_cast<std::uint8_t>(n * 5 + 10), 0x04, static_cast<std::uint16_t>(200 + 97 * n),
                     static_cast<std::int16_t>(n * 9 + 3), 64);
    out.U8(0).U8(14).U8(n).U8(5).U8(1).U8(2).U8(5).U8(7).U8(9).U8(3).U8(13).U8(23);
    w.Write("codec", "width" + std::to_string(8 * (n + 1)), out);
  }
  // CharMap rolls of a page that runs past the end, copy and paste, mouse painting.
  auto out = Codec(1, 33, 0x1D, 700, 40, 300);
  out.U8(11).U8(9).U8(3).U8(10).U8(4).U8(12).U8(19).U8(0).U16(20).U16(30).U8(20).U8(1).U16(60).U16(30);
  out.U8(21).U8(3).U8(22).U8(1).U16(70).U16(200).U8(2);
  w.Write("codec", "charmap", out);
  // The clamped extremes and raw formats, in a tiny image.
  out = Codec(0x86, 0x80 | 48, 0xFF, 3, 1, -2);
  out.U8(0).U8(1).U8(15).U8(0x80).U8(0x80).U8(1).U8(15).U8(0xFF).U8(0xFF).U8(2).U8(23);
  w.Write("codec", "extremes", out);
}

FuzzOutput SheetStart(std::uint8_t width, std::uint8_t height, std::uint8_t count, std::uint8_t mode) {
  FuzzOutput out;
  out.U8(width).U8(height).U8(count).U8(3).U8(mode);
  return out;
}

void WriteSheet(CorpusWriter& w) {
  // Sheets as the export draws them, as PNG files: 8 x 12 at scale 2, 24 x 5 at scale 1.
  for (const auto& [widthIndex, height, count, scale] : {std::tuple{0, 12, 20, 2}, std::tuple{2, 5, 33, 1}}) {
    const int width = 8 * (1 + widthIndex);
    std::vector<fonts::GlyphRecord> glyphs;
    for (int i = 0; i < count; ++i) {
      std::vector<std::uint8_t> rows(static_cast<std::size_t>(height * width / 8));
      for (std::size_t b = 0; b < rows.size(); ++b) {
        rows[b] = static_cast<std::uint8_t>(i * 29 + b * 7);
      }
      glyphs.push_back({static_cast<std::uint8_t>(i % (width + 3)), rows});
    }
    auto out = SheetStart(static_cast<std::uint8_t>(widthIndex), static_cast<std::uint8_t>(height - 2),
                          static_cast<std::uint8_t>(count), 1);
    out.Bytes(files::EncodePng(files::DrawGlyphSheet(glyphs, width, height, scale)));
    w.Write("sheet", "png-" + std::to_string(width) + "x" + std::to_string(height), out);
  }
  // A drawn raster of the size one 8 x 2 glyph needs at scale 1 (145 x 5), and one a pixel off.
  auto out = SheetStart(0, 0, 1, 0);
  out.U16(145).U16(5).U8(0x1B).U8(0x55).U8(0xE4);
  w.Write("sheet", "raster-fits", out);
  out = SheetStart(0, 0, 1, 0);
  out.U16(146).U16(5).U8(0x00);
  w.Write("sheet", "raster-off", out);
}

// A BDF font of two 8 x 8 glyphs at U+0410 and U+0411, one reaching out of its cell.
const char* const kTinyBdf = "STARTFONT 2.1\nFONT -Seed-Tiny-Medium-R-Normal--8-80-72-72-C-80-ISO10646-1\n"
                             "SIZE 8 72 72\nFONTBOUNDINGBOX 10 10 -1 -2\nSTARTPROPERTIES 4\n"
                             "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nFONT_ASCENT 7\n"
                             "FONT_DESCENT 1\nENDPROPERTIES\nCHARS 2\nSTARTCHAR A\nENCODING 1040\n"
                             "SWIDTH 1000 0\nDWIDTH 8 0\nBBX 8 8 0 -1\nBITMAP\n18\n24\n42\n7E\n42\n42\n"
                             "42\n00\nENDCHAR\nSTARTCHAR B\nENCODING 1041\nSWIDTH 1250 0\nDWIDTH 10 0\n"
                             "BBX 10 10 -1 -2\nBITMAP\nFFC0\n8040\n8040\n8040\n8040\n8040\n8040\n8040\n"
                             "8040\nFFC0\nENDCHAR\nENDFONT\n";

void WriteFontFile(CorpusWriter& w) {
  for (const auto& [name, width, height, size, baseline] :
       {std::tuple{"bdf-native", 0, 6, 8, 7}, std::tuple{"bdf-small-cell", 0, 3, 8, 3},
        std::tuple{"bdf-wide", 1, 14, 16, 12}}) {
    FuzzOutput out;
    out.U8(static_cast<std::uint8_t>(width)).U8(static_cast<std::uint8_t>(height));
    out.U8(static_cast<std::uint8_t>(size - 1)).U8(static_cast<std::uint8_t>(baseline)).U8(8);
    out.Text(kTinyBdf);
    w.Write("fontfile", name, out);
  }
}

void WriteRecovery(CorpusWriter& w) {
  // A change of two writes, unwritten strokes, then a record cut off.
  FuzzOutput out;
  out.U16(600).U8(4);
  out.U8(2).U8(2).U16(10).U8(3).Text("abcxyz").U16(590).U8(1).Text("pq");
  out.U8(4).U8(1).U16(300).U8(2).Text("mnop");
  out.U8(2).U8(1).U16(599).U8(1).Text("st");
  out.U8(1).U8(5).U8(0x20).U8(0).U8(0).U8(0).U8(1);
  w.Write("recovery", "changes-strokes-cut", out);
  // A write past the image's end, then an unknown kind.
  out = FuzzOutput();
  out.U16(64).U8(2).U8(2).U8(1).U16(60).U8(8).Text("0123456789abcdef").U8(6).U8(0);
  w.Write("recovery", "outside", out);
}

} // namespace
} // namespace karvel::fuzzing

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: karvel_seed_corpora FOLDER\n";
    return 2;
  }
  karvel::fuzzing::CorpusWriter writer(argv[1]);
  karvel::fuzzing::WriteAnalysis(writer);
  karvel::fuzzing::WriteDatabase(writer);
  karvel::fuzzing::WriteSettings(writer);
  karvel::fuzzing::WriteVkp(writer);
  karvel::fuzzing::WriteVkpPatch(writer);
  karvel::fuzzing::WriteCodec(writer);
  karvel::fuzzing::WriteSheet(writer);
  karvel::fuzzing::WriteFontFile(writer);
  karvel::fuzzing::WriteRecovery(writer);
  return 0;
}
