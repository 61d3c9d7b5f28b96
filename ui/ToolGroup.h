#pragma once
// The drawing tools beside the canvas: one checkable button per tool, the pencil chosen at
// first. The canvas asks it which tool a press starts.

#include "core/ToolDrag.h"

#include <QWidget>

class QButtonGroup;
class QToolButton;

namespace karvel::ui {

class ToolGroup : public QWidget {
  Q_OBJECT
public:
  static constexpr QSize kSize{121, 26};

  explicit ToolGroup(QWidget* parent);

  // Queries
  core::DrawTool Tool() const { return tool_; }
  QToolButton* Button(core::DrawTool tool) const;

  // Changes
  void Choose(core::DrawTool tool);

signals:
  void toolChosen(core::DrawTool tool);

private:
  QButtonGroup* buttons_;
  core::DrawTool tool_ = core::DrawTool::Pencil;
};

} // namespace karvel::ui
