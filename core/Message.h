#pragma once
// A text the model raises for a person to read: the id of its catalogue entry and the parts
// that fill its place holders. The model never composes the sentence; the command line
// renders it in English (core/MessageEnglish.h), the window through its translation.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace karvel::core {

// A catalogue entry: the context lupdate files the wording under, the English wording with
// %1..%9 for the parts, and, where a count decides, %n in the wording for one and in Plural
// for any other count.
struct MessageId {
  const char* Context;
  const char* Source;
  const char* Plural = nullptr;
};

class Message;

// One part of a message: a plain text (a path, the system's reason), a number, or another
// message rendered in the same language.
class MessagePart {
public:
  MessagePart(std::string text) : text_(std::move(text)) {}
  MessagePart(std::string_view text) : text_(text) {}
  MessagePart(const char* text) : text_(text) {}
  template <typename Number>
  requires std::is_integral_v<Number> MessagePart(Number number) : text_(std::to_string(number)) {}
  MessagePart(Message nested);

  // Queries
  // The plain text or the number's decimal digits; empty for a nested message.
  const std::string& Text() const { return text_; }
  const Message* Nested() const { return nested_.get(); }

private:
  std::string text_;
  std::shared_ptr<const Message> nested_;
};

// The count of a counted message, which picks the plural form and fills %n.
struct Count {
  std::int64_t N;
};

class Message {
public:
  // An empty text.
  Message();
  // A braced list of parts picks this form over the counted one.
  explicit Message(const MessageId& id, std::initializer_list<MessagePart> parts = {})
      : id_(&id), parts_(parts) {}
  Message(const MessageId& id, std::vector<MessagePart> parts) : id_(&id), parts_(std::move(parts)) {}
  Message(const MessageId& id, Count count, std::vector<MessagePart> parts = {})
      : id_(&id), parts_(std::move(parts)), count_(count.N), counted_(true) {}

  // Queries
  const MessageId& Id() const { return *id_; }
  const std::vector<MessagePart>& Parts() const { return parts_; }
  bool Counted() const { return counted_; }
  std::int64_t CountValue() const { return count_; }
  // The English wording the count picks (the entry's Source when it has no plural).
  const char* EnglishForm() const;

private:
  const MessageId* id_;
  std::vector<MessagePart> parts_;
  std::int64_t count_ = 0;
  bool counted_ = false;
};

// The same entry with the same count and parts.
bool operator==(const Message& a, const Message& b);

// The entry of a text shown as it is in every language: blanks, a mark, a number.
inline constexpr MessageId kPlainText{nullptr, "%1"};

inline Message::Message() : id_(&kPlainText), parts_{MessagePart(std::string())} {}

inline Message PlainText(std::string text) {
  return Message(kPlainText, {MessagePart(std::move(text))});
}

inline MessagePart::MessagePart(Message nested)
    : nested_(std::make_shared<const Message>(std::move(nested))) {}

} // namespace karvel::core
