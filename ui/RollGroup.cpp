/*
 * Lays out a fixed-size group with the 1:1 reel preview, four arrow buttons placed around it from
 * a table, and a CharMap check box tied to the session's CharMap option. Each button press applies
 * a roll edit through the session in that button's direction. The whole-map flag is taken from the
 * option at the moment of the press.
 */
#include "ui/RollGroup.h"

#include "core/GlyphTransforms.h"
#include "files/Edits.h"
#include "ui/EditorSession.h"
#include "ui/ReelPreview.h"

#include <QCheckBox>
#include <QToolButton>

namespace karvel::ui {
namespace {

struct RollButtonSpec {
  const char* name;
  const char* hint;
  Qt::ArrowType arrow;
  // The rectangle is in the group's coordinates, around the preview placed at (41, 31).
  QRect place;
};

// Left and right of the preview, above and below it; the direction is the index + 1.
constexpr std::array<RollButtonSpec, 4> kButtons{{
    {"rollLeftButton", QT_TRANSLATE_NOOP("karvel::ui::RollGroup", "Left"), Qt::LeftArrow,
     QRect(19, 40, 20, 20)},
    {"rollRightButton", QT_TRANSLATE_NOOP("karvel::ui::RollGroup", "Right"), Qt::RightArrow,
     QRect(82, 40, 20, 20)},
    {"rollUpButton", QT_TRANSLATE_NOOP("karvel::ui::RollGroup", "Up"), Qt::UpArrow, QRect(50, 14, 20, 16)},
    {"rollDownButton", QT_TRANSLATE_NOOP("karvel::ui::RollGroup", "Down"), Qt::DownArrow,
     QRect(50, 70, 20, 16)},
}};

} // namespace

RollGroup::RollGroup(EditorSession& session, QWidget* parent)
    : QGroupBox(tr("Roll char image"), parent), session_(session), reel_(new ReelPreview(session, this)),
      charMap_(new QCheckBox(tr("CharMap"), this)) {
  setObjectName("rollGroup");
  setFixedSize(kSize);
  // The 38x38 preview spans x 41..78 and y 31..68; the button rectangles sit left (19..38), right
  // (82..101), above (14..29) and below (70..85) it.
  reel_->move(41, 31);
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    auto* button = new QToolButton(this);
    button->setObjectName(kButtons[i].name);
    button->setToolTip(tr(kButtons[i].hint));
    button->setArrowType(kButtons[i].arrow);
    button->setGeometry(kButtons[i].place);
    // Direction is the table index plus one; RollTowards subtracts one again to get the
    // RollDirection, so the table order has to follow the enum's order.
    const int direction = static_cast<int>(i) + 1;
    connect(button, &QToolButton::clicked, this, [this, direction] { RollTowards(direction); });
    buttons_[i] = button;
  }
  charMap_->setObjectName("charMapCheck");
  charMap_->setGeometry(8, 88, 105, 16);
  charMap_->setChecked(session_.State().Options.CharMap);
  // A toggle writes the option straight into the state, without an edit, so the next roll reads
  // it.
  connect(charMap_, &QCheckBox::toggled, this, [this](bool on) { session_.State().Options.CharMap = on; });
  // The box mirrors the state, which a reset of the session may change.
  connect(&session_, &EditorSession::redrawAll, this,
          [this] { charMap_->setChecked(session_.State().Options.CharMap); });
}

QToolButton* RollGroup::RollButton(int direction) const {
  // Returns null for any direction outside 1..4.
  return direction >= 1 && direction <= 4 ? buttons_[static_cast<std::size_t>(direction - 1)] : nullptr;
}

void RollGroup::RollTowards(int direction) {
  // Out-of-range directions do nothing, which keeps the cast below within the enum's four values.
  if (direction < 1 || direction > 4) {
    return;
  }
  const auto roll = static_cast<core::RollDirection>(direction - 1);
  session_.Apply(files::RollEdit(roll, session_.State().Options.CharMap));
}

} // namespace karvel::ui
