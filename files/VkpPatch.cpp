#include "files/VkpPatch.h"

#include "core/MessageEnglish.h"
#include "core/NumberText.h"
#include "files/FilesMessages.h"
#include "files/VkpCursor.h"
#include "files/VkpDataField.h"
#include "firmware/TextDecoding.h"

#include <algorithm>
#include <array>
#include <optional>

namespace karvel::files {
namespace {

// The highest address or offset allowed. HexNumber saturates one above it, so a larger value stays
// detectable without overflowing.
constexpr std::int64_t kMaxAddress = 0xFFFFFFFF;

struct PragmaName {
  std::string_view Name;
  bool VkpPragmas::*Flag;
};

constexpr std::array<PragmaName, 5> kPragmas{
    {{"warn_no_old_on_apply", &VkpPragmas::WarnNoOldOnApply},
     {"warn_if_new_exist_on_apply", &VkpPragmas::WarnIfNewExistOnApply},
     {"warn_if_old_exist_on_undo", &VkpPragmas::WarnIfOldExistOnUndo},
     {"undo", &VkpPragmas::Undo},
     {"old_equal_ff", &VkpPragmas::OldEqualFF}}};

core::Message EnabledText(bool enabled) {
  return core::Message(enabled ? messages::Enabled : messages::Disabled);
}

class PatchReader {
public:
  explicit PatchReader(std::string_view text) : c_(text) {}

  VkpPatch Read() {
    while (!c_.AtEnd()) {
      Statement();
    }
    const VkpPragmas start;
    for (const PragmaName& p : kPragmas) {
      if (pragmas_.*p.Flag != start.*p.Flag) {
        Warn(pragmaLines_[static_cast<std::size_t>(&p - kPragmas.data())],
             core::Message(messages::PragmaStillAtEnd, {p.Name, EnabledText(pragmas_.*p.Flag)}));
      }
    }
    if (offset_ != 0) {
      Warn(offsetLine_, core::Message(messages::OffsetInForceAtEnd));
    }
    // Warnings raised at the end name earlier lines, so sorting is needed. The stable sort keeps
    // messages of one line in the order they were raised.
    const auto byLine = [](const VkpMessage& a, const VkpMessage& b) { return a.Line < b.Line; };
    std::ranges::stable_sort(patch_.Errors, byLine);
    std::ranges::stable_sort(patch_.Warnings, byLine);
    return std::move(patch_);
  }

private:
  void Fail(int line, core::Message text) { patch_.Errors.push_back({line, std::move(text)}); }
  void Warn(int line, core::Message text) { patch_.Warnings.push_back({line, std::move(text)}); }

  // Blanks, block comments, stray comment closes and continued lines, which part items as
  // a blank does.
  void SkipGap() {
    // Loops until none of the gap forms is at the cursor, since they may follow one another in any
    // mix.
    for (;;) {
      if (c_.AtBlank()) {
        c_.Advance();
      } else if (c_.AtContinuation()) {
        c_.SkipContinuation();
      } else if (c_.StartsWith("/*")) {
        const int line = c_.Line();
        c_.Advance(2);
        while (!c_.AtEnd() && !c_.StartsWith("*/")) {
          c_.Advance();
        }
        // An unclosed comment runs to the end of the text and gets only a warning. The cursor is
        // left at the end, so Read stops.
        if (c_.AtEnd()) {
          Warn(line, core::Message(messages::UnclosedComment));
          return;
        }
        c_.Advance(2);
      } else if (c_.StartsWith("*/")) {
        Warn(c_.Line(), core::Message(messages::CommentEndAlone));
        c_.Advance(2);
      } else {
        return;
      }
    }
  }

  // Past the line end after a statement, which must have nothing but comments after it.
  void EndStatement() {
    SkipGap();
    // Anything but a comment before the line end is a syntax error, yet the statement's effect
    // already stands.
    if (!c_.AtStatementEnd()) {
      Fail(c_.Line(), core::Message(messages::SyntaxError));
    }
    SkipLine();
  }

  void SkipLine() {
    c_.SkipToLineEnd();
    if (!c_.AtEnd()) {
      c_.SkipLineEnd();
    }
  }

  void Statement() {
    SkipGap();
    if (c_.AtStatementEnd()) {
      SkipLine();
    } else if (c_.StartsWith("#pragma")) {
      Pragma();
    } else if (c_.Peek() == '+' || c_.Peek() == '-') {
      Offset();
    } else if (DigitValue(c_.Peek()) >= 0) {
      Record();
    } else {
      Fail(c_.Line(), core::Message(messages::SyntaxError));
      SkipLine();
    }
  }

  // Hexadecimal digits with or without 0x; a value above FFFFFFFF is held at FFFFFFFF + 1, for
  // the caller to refuse once it knows the statement is otherwise sound. Nothing (with the
  // error told) when there are no digits.
  std::optional<std::int64_t> HexNumber() {
    if (c_.Peek() == '0' && (c_.Peek(1) == 'x' || c_.Peek(1) == 'X')) {
      c_.Advance(2);
    }
    std::int64_t value = 0;
    int digits = 0;
    for (int d = DigitValue(c_.Peek()); d >= 0; d = DigitValue(c_.Peek())) {
      // The min caps value at FFFFFFFF + 1, so nine digits 123456789 end at 100000000. Since value
      // never exceeds 2^32 before it is multiplied by 16, the int64 cannot overflow.
      value = std::min(value * 16 + d, kMaxAddress + 1);
      ++digits;
      c_.Advance();
    }
    if (digits == 0) {
      Fail(c_.Line(), core::Message(messages::SyntaxError));
      return std::nullopt;
    }
    return value;
  }

  void Pragma() {
    const int line = c_.Line();
    c_.Advance(7);
    std::vector<std::string> words;
    for (SkipGap(); !c_.AtStatementEnd() && words.size() <= 2; SkipGap()) {
      std::string word;
      while (!c_.AtStatementEnd() && !c_.AtBlank() && !c_.AtComment()) {
        word += c_.Peek();
        c_.Advance();
      }
      words.push_back(std::move(word));
    }
    const bool enable = !words.empty() && words[0] == "enable";
    const auto known = std::ranges::find_if(
        kPragmas, [&](const PragmaName& p) { return words.size() == 2 && words[1] == p.Name; });
    // Only "enable NAME" or "disable NAME" with a name from kPragmas passes. Otherwise the words
    // read, such as "enable foo", are quoted in the error after conversion from windows-1251.
    if (words.size() != 2 || (!enable && words[0] != "disable") || known == kPragmas.end()) {
      std::string text;
      for (const std::string& w : words) {
        text += (text.empty() ? "" : " ") + w;
      }
      Fail(line, core::Message(messages::UnknownPragma, {firmware::Cp1251ToUtf8(text)}));
      SkipLine();
      return;
    }
    bool& flag = pragmas_.*known->Flag;
    // Setting a flag to the value it already holds is only warned about; its line is still
    // recorded.
    if (flag == enable) {
      Warn(line, core::Message(messages::PragmaAlready, {known->Name, EnabledText(enable)}));
    }
    flag = enable;
    pragmaLines_[static_cast<std::size_t>(known - kPragmas.begin())] = line;
    EndStatement();
  }

  void Offset() {
    const int line = c_.Line();
    const bool minus = c_.Peek() == '-';
    c_.Advance();
    const std::optional<std::int64_t> value = HexNumber();
    if (!value) {
      SkipLine();
      return;
    }
    SkipGap();
    if (!c_.AtStatementEnd()) {
      Fail(c_.Line(), core::Message(messages::SyntaxError));
    } else if (*value > kMaxAddress) {
      Fail(line, core::Message(messages::AboveLastAddress, {core::Message(messages::OffsetWord)}));
    } else {
      // For example, -A0000000 lowers the addresses of later records by A0000000. An offset of 0
      // counts as cleared, so it raises no warning at the end.
      offset_ = minus ? -*value : *value;
      offsetLine_ = line;
    }
    SkipLine();
  }

  void Record() {
    const int line = c_.Line();
    const std::optional<std::int64_t> written = HexNumber();
    if (!written) {
      SkipLine();
      return;
    }
    c_.SkipBlanks();
    // Digits without a colon are no address, however many there are.
    if (c_.Peek() != ':') {
      Fail(c_.Line(), core::Message(messages::SyntaxError));
      SkipLine();
      return;
    }
    // The colon is checked before the range, so overlong digits with no colon are a syntax error
    // rather than an address error.
    if (*written > kMaxAddress) {
      Fail(line, core::Message(messages::AboveLastAddress, {core::Message(messages::AddressWord)}));
      SkipLine();
      return;
    }
    c_.Advance();
    std::vector<std::vector<std::uint8_t>> fields;
    // Fields are read until the statement ends. The first error from ReadDataField abandons the
    // record, and so does a third field.
    for (SkipGap(); !c_.AtStatementEnd(); SkipGap()) {
      DataField field = ReadDataField(c_);
      if (field.Error) {
        patch_.Errors.push_back(*field.Error);
        SkipLine();
        return;
      }
      fields.push_back(std::move(field.Bytes));
      if (fields.size() > 2) {
        Fail(line, core::Message(messages::MoreThanTwoFields));
        SkipLine();
        return;
      }
    }
    SkipLine();
    Add(line, *written, std::move(fields));
  }

  void Add(int line, std::int64_t written, std::vector<std::vector<std::uint8_t>> fields) {
    if (fields.empty()) {
      Fail(line, core::Message(messages::NoDataAfterAddress));
      return;
    }
    // The last field is the new data, and the first of two is the old. The address adds the offset
    // in force now, so it can fall below 0 or beyond FFFFFFFF; that is checked below.
    VkpRecord record{line, written + offset_, {}, std::move(fields.back()), pragmas_};
    if (fields.size() == 2) {
      record.Old = std::move(fields.front());
    }
    // Only the first failing check is reported for a record, and a failed record is not kept.
    if (record.New.empty()) {
      Fail(line, core::Message(messages::NoNewData));
    } else if (fields.size() == 2 && record.Old.size() < record.New.size()) {
      Fail(line, core::Message(messages::OldShorterThanNew));
    } else if (record.Address < 0) {
      Fail(line, core::Message(messages::OffsetBelowZero));
    } else if (record.Address > kMaxAddress) {
      Fail(line, core::Message(messages::OffsetPastLastAddress));
    } else {
      // With old_equal_ff on, a record without old data expects one FF byte for each new byte.
      if (!record.HasOld() && pragmas_.OldEqualFF) {
        record.Old.assign(record.New.size(), 0xFF);
      }
      patch_.Records.push_back(std::move(record));
    }
  }

  VkpCursor c_;
  VkpPatch patch_;
  VkpPragmas pragmas_;
  std::array<int, kPragmas.size()> pragmaLines_{};
  std::int64_t offset_ = 0;
  int offsetLine_ = 0;
};

} // namespace

VkpPatch ReadVkpPatch(std::string_view text) {
  return PatchReader(text).Read();
}

// Prefixes the English text of the message with its line number.
std::string LineMessage(const VkpMessage& message) {
  return "line " + std::to_string(message.Line) + ": " + core::EnglishText(message.Text);
}

} // namespace karvel::files
