#pragma once
// A model message in the window's language: its catalogue wording translated in the
// catalogue's context (plural forms by the count), the parts filled in, nested messages
// rendered the same way. Where no translation is loaded it is the command line's English.

#include "core/Message.h"
#include "core/Result.h"

#include <QString>

namespace karvel::ui {

QString MessageText(const core::Message& message);
// A problem as the window shows it: its message.
QString ProblemText(const core::Problem& problem);

} // namespace karvel::ui
