#pragma once
// Text that comes from images and files (plug-in titles, database captions and hints) shown
// as it is: Qt would take a tool tip that looks like HTML as rich text, and an ampersand in a
// button text as a shortcut mark. Labels that show such text get Qt::PlainText instead.

#include <QString>

namespace karvel::ui {

// A tool tip that shows text literally: unchanged unless Qt would read it as rich text.
QString PlainToolTip(const QString& text);
// A button text that shows every ampersand of text.
QString PlainButtonText(QString text);

} // namespace karvel::ui
