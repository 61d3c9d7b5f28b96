/*
 * Builds Transform menus whose items each carry a TransformOp of amount 1 and pass it to a
 * callback, and turns those ops into edits applied through the EditorSession. The window's menu
 * edits the current glyph; the picked-glyph submenu groups picks by font row and set row, looks
 * each set up in the image, and applies them all as one edit. TransformGlyphs does the same for
 * one set and reports how many glyphs changed.
 */
#include "ui/TransformActions.h"

#include "files/TransformEdits.h"
#include "ui/EditorSession.h"
#include "ui/GlyphOverviewWindow.h"

#include <QMenu>

#include <map>
#include <utility>

namespace karvel::ui {
namespace {

QString MenuText(core::TransformKind kind) {
  switch (kind) {
  case core::TransformKind::FlipHorizontal:
    return TransformActions::tr("Flip Horizontally");
  case core::TransformKind::FlipVertical:
    return TransformActions::tr("Flip Vertically");
  case core::TransformKind::Rotate180:
    return TransformActions::tr("Rotate 180\u00B0");
  case core::TransformKind::Invert:
    return TransformActions::tr("Invert");
  case core::TransformKind::ShiftLeft:
    return TransformActions::tr("Shift Left");
  case core::TransformKind::ShiftRight:
    return TransformActions::tr("Shift Right");
  case core::TransformKind::ShiftUp:
    return TransformActions::tr("Shift Up");
  case core::TransformKind::ShiftDown:
    return TransformActions::tr("Shift Down");
  case core::TransformKind::Embolden:
    return TransformActions::tr("Embolden");
  case core::TransformKind::FitWidth:
    return TransformActions::tr("Fit Width");
  }
  // Reached only for a kind the switch does not list, giving an empty item text.
  return {};
}

} // namespace

TransformActions::TransformActions(EditorSession& session, QWidget* window)
    : QObject(window), session_(session),
      menu_(MakeMenu(window, [this](const core::TransformOp& op) { TransformCurrentGlyph(op); })) {
  menu_->setObjectName("transformMenu");
}

QMenu* TransformActions::MakeMenu(QWidget* parent,
                                  const std::function<void(const core::TransformOp&)>& apply) {
  auto* menu = new QMenu(tr("Transform"), parent);
  for (const core::TransformKind kind : core::TransformKinds()) {
    // Shifts and the width come after the flips and the inversion.
    if (kind == core::TransformKind::ShiftLeft || kind == core::TransformKind::Embolden) {
      menu->addSeparator();
    }
    // Every item uses the amount 1; the same op also names the action.
    const core::TransformOp op{kind, 1};
    QAction* action = menu->addAction(MenuText(kind));
    action->setObjectName(QString::fromStdString("transform-" + core::TransformOpName(op)));
    // The menu is the connection's context, so the connection ends with the menu; each lambda
    // holds its own copy of apply and op.
    connect(action, &QAction::triggered, menu, [apply, op] { apply(op); });
  }
  return menu;
}

void TransformActions::TransformCurrentGlyph(const core::TransformOp& op) {
  session_.Apply(files::TransformGlyphEdit(op));
}

int TransformActions::TransformGlyphs(const fonts::GlyphSet& set, std::vector<std::int32_t> codes,
                                      const core::TransformOp& op) {
  int changed = 0;
  // The edit reports its count through the pointer; changed stays 0 if nothing writes it.
  session_.Apply(files::TransformSetEdit(set, std::move(codes), op, &changed));
  return changed;
}

void TransformActions::AddPickedMenu(QMenu& menu, const std::vector<OverviewPick>& picked) {
  if (picked.empty()) {
    return;
  }
  menu.addSeparator();
  // picked is captured by value so the callback does not refer to the caller's vector after this
  // returns.
  menu.addMenu(MakeMenu(&menu, [this, picked](const core::TransformOp& op) { TransformPicked(picked, op); }));
}

void TransformActions::TransformPicked(const std::vector<OverviewPick>& picked, const core::TransformOp& op) {
  // The map orders groups by font row, then set row, and keeps each group's codes in pick order,
  // duplicates included.
  std::map<std::pair<int, int>, std::vector<std::int32_t>> codesBySet;
  for (const OverviewPick& pick : picked) {
    codesBySet[{pick.FontRow, pick.SetRow}].push_back(pick.Code);
  }
  // The whole selection is one step, whichever sets its glyphs belong to.
  std::vector<files::SetCodes> picks;
  for (auto& [rows, codes] : codesBySet) {
    // The sets of each font row are read from the image; a group whose set row is not found there
    // is dropped.
    for (fonts::GlyphSet& set : fonts::ReadFontSets(session_.Image(), session_.Analysis().Area, rows.first)) {
      if (set.Row == rows.second) {
        // Moving the codes out of the map is harmless because the map is not used after this loop.
        picks.push_back({std::move(set), std::move(codes)});
        break;
      }
    }
  }
  // When no set was found nothing is applied, so no empty step enters the history.
  if (!picks.empty()) {
    session_.Apply(files::TransformSetsEdit(std::move(picks), op));
  }
}

} // namespace karvel::ui
