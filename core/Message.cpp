/*
 * Renders messages into English and compares them. EnglishText first renders every part, recursing
 * into nested messages, then picks the wording by count and hands both to FillPlaceholders, which
 * replaces markers in a single pass from left to right.
 */
#include "core/Message.h"

#include "core/MessageEnglish.h"

namespace karvel::core {

const char* Message::EnglishForm() const {
  // A count of 1 keeps Source; any other count, 0 and negatives included, takes Plural when the
  // entry has one.
  return counted_ && count_ != 1 && id_->Plural != nullptr ? id_->Plural : id_->Source;
}

bool operator==(const Message& a, const Message& b) {
  // Entries compare by address, not by wording, so two MessageId objects with the same text count
  // as different entries.
  if (&a.Id() != &b.Id() || a.Counted() != b.Counted() || a.CountValue() != b.CountValue() ||
      a.Parts().size() != b.Parts().size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.Parts().size(); ++i) {
    const MessagePart& x = a.Parts()[i];
    const MessagePart& y = b.Parts()[i];
    // Nested messages compare by value, recursively, not by the shared pointer that holds them.
    if (x.Text() != y.Text() || (x.Nested() == nullptr) != (y.Nested() == nullptr) ||
        (x.Nested() != nullptr && !(*x.Nested() == *y.Nested()))) {
      return false;
    }
  }
  return true;
}

std::string FillPlaceholders(std::string_view form, const std::vector<std::string>& parts,
                             const std::int64_t* count) {
  std::string filled;
  filled.reserve(form.size());
  for (std::size_t i = 0; i < form.size(); ++i) {
    const char next = i + 1 < form.size() ? form[i + 1] : '\0';
    // "%0", a "%k" without a part, and a '%' at the end are copied as written; "%10" with one part
    // gives part one followed by "0".
    if (form[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < parts.size()) {
      filled += parts[static_cast<std::size_t>(next - '1')];
      ++i;
    } else if (form[i] == '%' && next == 'n' && count != nullptr) {
      filled += std::to_string(*count);
      ++i;
    } else {
      filled += form[i];
    }
  }
  return filled;
}

std::string EnglishText(const Message& message) {
  std::vector<std::string> parts;
  parts.reserve(message.Parts().size());
  for (const MessagePart& part : message.Parts()) {
    parts.push_back(part.Nested() != nullptr ? EnglishText(*part.Nested()) : part.Text());
  }
  const std::int64_t count = message.CountValue();
  return FillPlaceholders(message.EnglishForm(), parts, message.Counted() ? &count : nullptr);
}

} // namespace karvel::core
