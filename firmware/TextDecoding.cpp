/*
 * Decodes text either as UTF-8 or as windows-1251. ReadSequence reads one strict UTF-8 sequence
 * and backs the validity checks and DecodeUtf8. Cp1251CodePoint maps single bytes through a table,
 * and Cp1251ToUtf8 re-encodes them with AppendUtf8. DecodeRecordText picks one of the two for a
 * whole file. Utf8Characters splits text by lead bytes alone, without checking what follows them.
 */
#include "firmware/TextDecoding.h"

#include <array>

namespace karvel::firmware {
namespace {

// Code points of windows-1251 bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char32_t, 64> kCp1251High{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// At most three bytes are written, enough for the windows-1251 code points, which all lie below
// U+10000: U+0410 becomes D0 90.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Length of the UTF-8 sequence led by b, 0 when b cannot lead one.
std::size_t SequenceLength(unsigned char b) {
  // 0xC0 and 0xC1 could only lead overlong two-byte forms, and 0xF5 and up only code points above
  // U+10FFFF, so they lead nothing.
  if (b < 0x80) {
    return 1;
  }
  if (b >= 0xC2 && b <= 0xDF) {
    return 2;
  }
  if (b >= 0xE0 && b <= 0xEF) {
    return 3;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    return 4;
  }
  return 0;
}

// A valid UTF-8 sequence: its code point and its length in bytes.
struct Sequence {
  char32_t Code = 0;
  std::size_t Length = 0; // 0: no valid sequence starts there
};

Sequence ReadSequence(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  const std::size_t length = SequenceLength(lead);
  if (length == 0 || i + length > text.size()) {
    return {};
  }
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for two, three or four bytes. For
  // D0 90, 0xD0 & 0x1F = 0x10, and (0x10 << 6) | 0x10 = 0x410.
  char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      return {};
    }
    code = (code << 6) | (next & 0x3Fu);
  }
  // The second byte decides these cases: E0 needs at least A0, ED at most 9F, F0 at least 90 and
  // F4 at most 8F.
  if (length >= 3) {
    const auto second = static_cast<unsigned char>(text[i + 1]);
    // Overlong forms, UTF-16 surrogates and code points above U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
      return {};
    }
  }
  return {code, length};
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::size_t InvalidUtf8Offset(std::string_view text) {
  // A sequence cut short by the end of the text counts as invalid at its lead byte.
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = ReadSequence(text, i).Length;
    if (length == 0) {
      return i;
    }
    i += length;
  }
  return text.size();
}

bool IsValidUtf8(std::string_view text) {
  return InvalidUtf8Offset(text) == text.size();
}

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string codes;
  codes.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Sequence sequence = ReadSequence(text, i);
    codes.push_back(sequence.Length > 0 ? sequence.Code : kReplacement);
    // After an invalid byte only one byte is skipped, so each following byte is tried as a new
    // lead.
    i += sequence.Length > 0 ? sequence.Length : 1;
  }
  return codes;
}

char32_t Cp1251CodePoint(std::uint8_t byte) {
  if (byte < 0x80) {
    return byte;
  }
  // Bytes 0xC0..0xFF run in order from U+0410 to U+044F; 0x80..0xBF index the table at byte -
  // 0x80.
  return byte < 0xC0 ? kCp1251High[byte - 0x80] : static_cast<char32_t>(0x0410 + (byte - 0xC0));
}

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    AppendUtf8(out, Cp1251CodePoint(static_cast<std::uint8_t>(c)));
  }
  return out;
}

std::string DecodeRecordText(std::string_view bytes) {
  // The choice is made for the whole text: one invalid byte anywhere decodes every byte as
  // windows-1251. Pure ASCII comes out the same either way, and the mark is dropped only on the
  // UTF-8 path.
  if (IsValidUtf8(bytes)) {
    if (bytes.starts_with(kByteOrderMark)) {
      bytes.remove_prefix(kByteOrderMark.size());
    }
    return std::string(bytes);
  }
  return Cp1251ToUtf8(bytes);
}

std::vector<std::string> Utf8Characters(std::string_view text) {
  std::vector<std::string> chars;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
    // A lead byte that leads nothing, or a sequence running past the end, becomes a one-byte
    // piece; continuation bytes are taken as they are.
    if (length == 0 || i + length > text.size()) {
      length = 1;
    }
    chars.emplace_back(text.substr(i, length));
    i += length;
  }
  return chars;
}

} // namespace karvel::firmware
