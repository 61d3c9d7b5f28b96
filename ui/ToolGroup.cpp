/*
 * Builds a row of six checkable, auto-raised tool buttons in a QButtonGroup, each with an icon
 * painted in the palette's button-text colour and with the tool's enum value as its group id. A
 * click reaches Choose through that id; Choose checks the button and emits toolChosen only when
 * the tool actually changes, and the same path serves code that selects a tool. tool_ starts as
 * Pencil, matching the button checked at construction.
 */
#include "ui/ToolGroup.h"

#include <QButtonGroup>
#include <QPainter>
#include <QToolButton>

#include <array>

namespace karvel::ui {
namespace {

// This order sets the buttons' left-to-right placement; the names and hints arrays in the
// constructor follow it index by index.
constexpr std::array<core::DrawTool, 6> kTools{core::DrawTool::Pencil,    core::DrawTool::Line,
                                               core::DrawTool::Rectangle, core::DrawTool::FilledRectangle,
                                               core::DrawTool::FloodFill, core::DrawTool::Select};

// A small picture of what the tool draws, in the button's text colour.
QIcon ToolIcon(core::DrawTool tool, const QColor& ink) {
  // Drawn on a transparent 16-by-16 pixmap so only the strokes show on the button face.
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(ink, 1));
  switch (tool) {
  case core::DrawTool::Pencil:
    painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(5, 11, 12, 4);
    painter.setPen(QPen(ink, 1));
    painter.drawLine(2, 14, 4, 12);
    break;
  case core::DrawTool::Line:
    painter.drawLine(2, 13, 13, 2);
    break;
  case core::DrawTool::Rectangle:
    painter.drawRect(2, 4, 11, 8);
    break;
  case core::DrawTool::FilledRectangle:
    painter.fillRect(2, 4, 12, 9, ink);
    break;
  case core::DrawTool::FloodFill:
    painter.drawRect(2, 2, 11, 11);
    painter.fillRect(2, 8, 12, 6, ink);
    break;
  case core::DrawTool::Select:
    painter.setPen(QPen(ink, 1, Qt::DashLine));
    painter.drawRect(2, 3, 11, 10);
    break;
  }
  return QIcon(pixmap);
}

} // namespace

ToolGroup::ToolGroup(QWidget* parent) : QWidget(parent), buttons_(new QButtonGroup(this)) {
  setObjectName("toolGroup");
  setFixedSize(kSize);
  const std::array<QString, kTools.size()> names{"pencilTool",          "lineTool",      "rectangleTool",
                                                 "filledRectangleTool", "floodFillTool", "selectTool"};
  const std::array<QString, kTools.size()> hints{
      tr("Pencil: left sets, right clears, middle inverts"),
      tr("Line (Shift: horizontal, vertical or diagonal)"),
      tr("Rectangle"),
      tr("Filled rectangle"),
      tr("Flood fill"),
      tr("Select: drag inside to move, Delete clears, Ctrl+C and Ctrl+V copy and paste, Escape drops")};
  const QColor ink = palette().color(QPalette::ButtonText);
  for (std::size_t i = 0; i < kTools.size(); ++i) {
    auto* button = new QToolButton(this);
    button->setObjectName(names[i]);
    button->setToolTip(hints[i]);
    button->setIcon(ToolIcon(kTools[i], ink));
    button->setCheckable(true);
    button->setAutoRaise(true);
    // 20 pixels per button: six buttons span 120, inside the 121-pixel width of kSize.
    button->setGeometry(static_cast<int>(i) * 20, 1, 20, 24);
    // The id is the tool's enum value, which Button and the idClicked handler cast back to a
    // DrawTool.
    buttons_->addButton(button, static_cast<int>(kTools[i]));
  }
  // Checked directly rather than through Choose, so no toolChosen is sent while building; tool_
  // already holds Pencil.
  Button(core::DrawTool::Pencil)->setChecked(true);
  connect(buttons_, &QButtonGroup::idClicked, this,
          [this](int id) { Choose(static_cast<core::DrawTool>(id)); });
}

QToolButton* ToolGroup::Button(core::DrawTool tool) const {
  return static_cast<QToolButton*>(buttons_->button(static_cast<int>(tool)));
}

void ToolGroup::Choose(core::DrawTool tool) {
  // The button group is exclusive by default, so checking this button unchecks the previous one.
  Button(tool)->setChecked(true);
  if (tool != tool_) {
    tool_ = tool;
    emit toolChosen(tool);
  }
}

} // namespace karvel::ui
