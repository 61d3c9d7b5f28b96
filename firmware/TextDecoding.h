#pragma once
// Database and plug-in files are 8-bit text in the Windows code page of their language;
// Russian ones are windows-1251. Text that is valid UTF-8 is taken as it is.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace karvel::firmware {

bool IsValidUtf8(std::string_view text);
// The offset of the first byte that starts no valid UTF-8 sequence; text.size() when none.
std::size_t InvalidUtf8Offset(std::string_view text);
// The code points of UTF-8 text; a byte that starts no valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// The code point of a windows-1251 byte; U+FFFD for the byte the code page leaves undefined.
char32_t Cp1251CodePoint(std::uint8_t byte);

// Each byte as its windows-1251 character, in UTF-8. Bytes the code page leaves undefined
// become U+FFFD.
std::string Cp1251ToUtf8(std::string_view text);

// UTF-8 text of a database or plug-in file: as it is when valid UTF-8 (a leading byte order
// mark dropped), else decoded as windows-1251.
std::string DecodeRecordText(std::string_view bytes);

// The characters of a UTF-8 text, each as its own string.
std::vector<std::string> Utf8Characters(std::string_view text);

} // namespace karvel::firmware
