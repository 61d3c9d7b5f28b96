#pragma once
// The whole-glyph transforms in the window: Edit > Transform on the glyph being edited, and
// the same transforms on a list of glyphs of a set (for a view that selects many glyphs).
// Each is one step of the history.

#include "core/TransformOp.h"
#include "fonts/SetGlyphs.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

class QMenu;
class QWidget;

namespace karvel::ui {

class EditorSession;
struct OverviewPick;

class TransformActions : public QObject {
  Q_OBJECT
public:
  // The menu is a child of window.
  TransformActions(EditorSession& session, QWidget* window);

  // Edit > Transform: one item per transform of the glyph being edited.
  QMenu* Menu() const { return menu_; }
  // A menu with the same items, each calling apply with its transform; a child of parent.
  static QMenu* MakeMenu(QWidget* parent, const std::function<void(const core::TransformOp&)>& apply);

  void TransformCurrentGlyph(const core::TransformOp& op);
  // The listed glyphs of the set, in the image, as one step; gives how many changed.
  int TransformGlyphs(const fonts::GlyphSet& set, std::vector<std::int32_t> codes,
                      const core::TransformOp& op);
  // Adds a Transform submenu for the glyphs picked in a view of many glyphs; the picked glyphs
  // of each set are transformed as one step.
  void AddPickedMenu(QMenu& menu, const std::vector<OverviewPick>& picked);

private:
  void TransformPicked(const std::vector<OverviewPick>& picked, const core::TransformOp& op);

  EditorSession& session_;
  QMenu* menu_;
};

} // namespace karvel::ui
