#include "ui/MessageText.h"

#include "core/MessageEnglish.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace karvel::ui {

namespace {

// Qt takes the count as an int; larger counts pick the "many" form as any large number does.
int QtCount(std::int64_t n) {
  return static_cast<int>(std::clamp<std::int64_t>(n, 0, std::numeric_limits<int>::max()));
}

// The wording in the window's language with %n filled. Qt answers a wording it has no
// translation for with the source itself (its %n filled); the English plural then comes from
// the catalogue.
QString Form(const core::Message& message) {
  const core::MessageId& id = message.Id();
  if (id.Context == nullptr) {
    return QString::fromUtf8(id.Source);
  }
  if (!message.Counted()) {
    return QCoreApplication::translate(id.Context, id.Source);
  }
  const int n = QtCount(message.CountValue());
  const QString translated = QCoreApplication::translate(id.Context, id.Source, nullptr, n);
  if (translated != QString::fromUtf8(id.Source).replace(QStringLiteral("%n"), QString::number(n))) {
    return translated;
  }
  const std::int64_t count = message.CountValue();
  return QString::fromStdString(core::FillPlaceholders(message.EnglishForm(), {}, &count));
}

} // namespace

QString MessageText(const core::Message& message) {
  std::vector<std::string> parts;
  parts.reserve(message.Parts().size());
  for (const core::MessagePart& part : message.Parts()) {
    parts.push_back(part.Nested() != nullptr ? MessageText(*part.Nested()).toStdString() : part.Text());
  }
  return QString::fromStdString(core::FillPlaceholders(Form(message).toStdString(), parts));
}

QString ProblemText(const core::Problem& problem) {
  return MessageText(problem.What);
}

} // namespace karvel::ui
