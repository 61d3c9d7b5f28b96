#pragma once
// The preview of applying or reverting a vkp patch, before anything changes: the patch's
// errors, the records that hold other bytes and the warnings, by line; the glyphs it changes
// with each font, set, code and character and the glyph before and after; and the changed
// bytes outside every glyph as ranges. Apply (or Revert) accepts; where records hold other
// bytes only "Apply anyway" does, and with errors nothing does. The glyphs have the room: the
// dialog opens tall enough for six of them, and the messages take one line when there are none.

#include "files/PatchGlyphs.h"
#include "files/VkpPatchPlan.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace karvel::ui {

class EditorSession;

class VkpPatchDialog : public QDialog {
  Q_OBJECT
public:
  // session gives the image the plan was made against, its fonts and their names.
  VkpPatchDialog(EditorSession& session, const QString& name, files::PatchPlan plan,
                 files::PatchedImage patched, QWidget* parent);

  // Queries
  // The user chose to write past records that hold other bytes.
  bool Forced() const { return forced_; }

private:
  static constexpr int kGlyphRows = 6;
  // Glyphs about this wide: six rows fit on a small screen.
  static constexpr int kGlyphView = 72;
  static constexpr int kMessageRows = 5; // more scroll
  static constexpr int kMinimumWidth = 640;

  void ShowMessages();
  void ShowGlyphs(EditorSession& session);
  void ShowOther();
  // Sized for kGlyphRows glyphs and every column of the glyph table.
  void OpenWithRoomForGlyphs();
  QString StatusText() const;

  files::PatchPlan plan_;
  files::PatchedImage patched_;
  bool forced_ = false;
  QLabel* status_;
  QLabel* messagesTitle_;
  QTableWidget* messages_;
  QTableWidget* glyphs_;
  QPlainTextEdit* other_;
  QPushButton* write_;
  QPushButton* force_;
};

} // namespace karvel::ui
