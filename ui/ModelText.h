#pragma once
// The texts that the Qt-free layers compose in English and the window shows (messages, the
// names of edit steps, the labels of the font tables), in the window's language. Each
// composed text is matched against the table of its forms, "Cannot read \"%1\": %2", and
// the form's translation is filled with the same parts, themselves translated where they
// are such texts too. A text of no known form is shown as it is.

#include <QString>

#include <string>

namespace karvel::ui {

QString ModelText(const std::string& english);
QString ModelText(const QString& english);

} // namespace karvel::ui
