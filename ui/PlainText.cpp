/*
 * Makes text from images and files show literally in tool tips and button texts.
 */
#include "ui/PlainText.h"

#include <QTextDocument>

namespace karvel::ui {

QString PlainToolTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) {
    return text;
  }
  QString lines = text;
  lines.replace("\r\n", "\n");
  return Qt::convertFromPlainText(lines, Qt::WhiteSpacePre);
}

QString PlainButtonText(QString text) {
  // Example: "A&B" becomes "A&&B", which the button shows as "A&B".
  return text.replace('&', "&&");
}

} // namespace karvel::ui
