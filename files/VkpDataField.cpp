#include "files/VkpDataField.h"

#include "files/FilesMessages.h"
#include "firmware/TextDecoding.h"

#include <array>
#include <string>

namespace karvel::files {
namespace {

using Bytes = std::vector<std::uint8_t>;
// Empty when the item was read, else what is wrong with it.
using Fault = std::optional<core::Message>;

bool IsHexDigit(char c) {
  return DigitValue(c) >= 0;
}

// A letter that is no hexadecimal digit, or `?`: what templates write where digits belong.
bool IsPlaceholderChar(char c) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return c == '?' || (letter && !IsHexDigit(c));
}

// XX, YY, ??, NNNN and the like where a digit is due.
bool AtPlaceholder(const VkpCursor& c) {
  return IsPlaceholderChar(c.Peek()) && (IsPlaceholderChar(c.Peek(1)) || IsHexDigit(c.Peek(1)));
}

void PutLittleEndian(Bytes& out, unsigned __int128 value, int size) {
  for (int i = 0; i < size; ++i) {
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

// Digits of base at the cursor, at most 40 of them kept in value; the count of all.
int ReadDigits(VkpCursor& c, int base, unsigned __int128& value) {
  int count = 0;
  value = 0;
  for (int d = DigitValue(c.Peek()); d >= 0 && d < base; d = DigitValue(c.Peek())) {
    if (count < 40) {
      value = value * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    }
    ++count;
    c.Advance();
  }
  return count;
}

// 0x and 1 to 8 hexadecimal digits, or 0n and 1 to 32 binary digits: as many bytes as the
// digits need, little-endian.
Fault ReadPrefixed(VkpCursor& c, Bytes& out, int base, int maxDigits, int digitsPerByte) {
  c.Advance(2);
  unsigned __int128 value = 0;
  if (AtPlaceholder(c)) {
    return core::Message(messages::Placeholder);
  }
  const int digits = ReadDigits(c, base, value);
  if (digits == 0 || digits > maxDigits) {
    return core::Message(base == 16 ? messages::HexDigitCount : messages::BinaryDigitCount);
  }
  PutLittleEndian(out, value, (digits + digitsPerByte - 1) / digitsPerByte);
  return std::nullopt;
}

// The bytes a decimal of this many digits takes; 0 for a count that sets no size.
int DecimalSize(int digits) {
  constexpr std::array<std::pair<int, int>, 7> kSizes{
      {{5, 2}, {8, 3}, {10, 4}, {13, 5}, {15, 6}, {17, 7}, {20, 8}}};
  if (digits >= 1 && digits <= 3) {
    return 1;
  }
  for (const auto& [count, size] : kSizes) {
    if (digits == count) {
      return size;
    }
  }
  return 0;
}

// 0i, an optional sign and decimal digits, whose count sets the size.
Fault ReadDecimal(VkpCursor& c, Bytes& out) {
  c.Advance(2);
  const char sign = c.Peek();
  const bool isSigned = sign == '+' || sign == '-';
  if (isSigned) {
    c.Advance();
  }
  if (AtPlaceholder(c)) {
    return core::Message(messages::Placeholder);
  }
  unsigned __int128 value = 0;
  const int digits = ReadDigits(c, 10, value);
  const int size = DecimalSize(digits);
  if (size == 0) {
    return core::Message(messages::DecimalDigitCount);
  }
  const unsigned __int128 range = static_cast<unsigned __int128>(1) << (8 * size);
  const unsigned __int128 limit = isSigned ? (sign == '-' ? range / 2 : range / 2 - 1) : range - 1;
  if (value > limit) {
    return core::Message(size == 1 ? messages::DecimalOutOfByte : messages::DecimalOutOfBytes, {size});
  }
  PutLittleEndian(out, sign == '-' ? range - value : value, size);
  return std::nullopt;
}

void PutChar(Bytes& out, char32_t code, bool wide) {
  out.push_back(static_cast<std::uint8_t>(code));
  if (wide) {
    out.push_back(static_cast<std::uint8_t>(code >> 8));
  }
}

// The escape after a backslash inside a string; wide for '...'.
Fault ReadEscape(VkpCursor& c, Bytes& out, bool wide) {
  constexpr std::string_view kPlain = "abtrnvfe\\/*\"'` ";
  constexpr std::array<std::uint8_t, 15> kPlainBytes{0x07, 0x08, 0x09, 0x0D, 0x0A, 0x0B, 0x0C, 0x1B,
                                                     '\\', '/',  '*',  '"',  '\'', '`',  ' '};
  const char e = c.Peek();
  if (const std::size_t at = kPlain.find(e); at != std::string_view::npos && e != '\0') {
    c.Advance();
    PutChar(out, kPlainBytes[at], wide);
    return std::nullopt;
  }
  if (e == 'x' || e == 'u') {
    const int digits = e == 'x' ? 2 : 4;
    if (e == 'u' && !wide) {
      return core::Message(messages::UnicodeEscapeInNarrow);
    }
    c.Advance();
    unsigned value = 0;
    for (int i = 0; i < digits; ++i) {
      if (!IsHexDigit(c.Peek())) {
        return core::Message(e == 'x' ? messages::HexEscapeDigits : messages::UnicodeEscapeDigits);
      }
      value = value * 16 + static_cast<unsigned>(DigitValue(c.Peek()));
      c.Advance();
    }
    if (e == 'x' && !wide && value > 0x7E) {
      return core::Message(messages::HexEscapeAbove7E);
    }
    PutChar(out, value, wide);
    return std::nullopt;
  }
  if (e >= '0' && e <= '7') {
    unsigned value = 0;
    for (int i = 0; i < 3 && c.Peek() >= '0' && c.Peek() <= '7'; ++i) {
      value = value * 8 + static_cast<unsigned>(c.Peek() - '0');
      c.Advance();
    }
    if (value > 0377) {
      return core::Message(messages::OctalEscapeAbove377);
    }
    PutChar(out, value, wide);
    return std::nullopt;
  }
  return core::Message(messages::UnknownEscape);
}

// "..." gives its windows-1251 bytes, '...' each character in UTF-16LE.
Fault ReadString(VkpCursor& c, Bytes& out) {
  const char quote = c.Peek();
  const bool wide = quote == '\'';
  c.Advance();
  for (;;) {
    if (c.AtEnd() || c.AtLineEnd()) {
      return core::Message(messages::UnclosedString);
    }
    if (c.Peek() == quote) {
      c.Advance();
      return std::nullopt;
    }
    // Tools that take comments out before they read strings would cut the string there.
    if (c.StartsWith("/*") || c.StartsWith("*/") || c.StartsWith("//")) {
      return core::Message(messages::CommentInString);
    }
    if (c.Peek() == '\\') {
      c.Advance();
      if (c.AtLineEnd()) {
        c.SkipLineEnd();
      } else if (Fault fault = ReadEscape(c, out, wide)) {
        return fault;
      }
      continue;
    }
    const auto byte = static_cast<std::uint8_t>(c.Peek());
    PutChar(out, wide ? firmware::Cp1251CodePoint(byte) : byte, wide);
    c.Advance();
  }
}

// What ends a field: a blank, the line end, a comment or a stray comment close.
bool AtFieldEnd(const VkpCursor& c) {
  return c.AtStatementEnd() || c.AtBlank() || c.AtComment() || c.StartsWith("*/");
}

// One item. A comment may follow it directly: real patches write `AA;note`.
Fault ReadItem(VkpCursor& c, Bytes& out) {
  const char first = c.Peek();
  if (first == '"' || first == '\'') {
    return ReadString(c, out);
  }
  if (first == '0') {
    switch (c.Peek(1)) {
    case 'x':
    case 'X':
      return ReadPrefixed(c, out, 16, 8, 2);
    case 'n':
    case 'N':
      return ReadPrefixed(c, out, 2, 32, 8);
    case 'i':
    case 'I':
      return ReadDecimal(c, out);
    default:
      break;
    }
  }
  if (AtPlaceholder(c)) {
    return core::Message(messages::Placeholder);
  }
  if (!IsHexDigit(first)) {
    return core::Message(messages::SyntaxError);
  }
  if (!IsHexDigit(c.Peek(1))) {
    return core::Message(messages::OddHexDigits);
  }
  out.push_back(static_cast<std::uint8_t>(DigitValue(first) * 16 + DigitValue(c.Peek(1))));
  c.Advance(2);
  return std::nullopt;
}

} // namespace

DataField ReadDataField(VkpCursor& c) {
  DataField field;
  while (!AtFieldEnd(c)) {
    if (c.AtContinuation()) {
      c.SkipContinuation();
      continue;
    }
    if (c.Peek() == ',') {
      c.Advance();
      continue;
    }
    const int line = c.Line();
    if (Fault fault = ReadItem(c, field.Bytes)) {
      field.Error = VkpMessage{line, std::move(*fault)};
      return field;
    }
  }
  return field;
}

} // namespace karvel::files
