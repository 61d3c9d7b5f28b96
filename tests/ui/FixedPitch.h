#pragma once
// Whether a font draws as a fixed-pitch face does: "i", "W" and "0" advance alike. Checks
// what the user sees, where QFontInfo::fixedPitch() depends on what fontconfig says of the
// face (nothing, for some monospaced faces).

#include <QFont>
#include <QFontMetrics>

namespace karvel::testing {

inline bool DrawsFixedPitch(const QFont& font) {
  const QFontMetrics metrics(font);
  const int advance = metrics.horizontalAdvance(QChar('0'));
  return metrics.horizontalAdvance(QChar('i')) == advance && metrics.horizontalAdvance(QChar('W')) == advance;
}

} // namespace karvel::testing
