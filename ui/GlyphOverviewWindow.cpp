/*
 * Wraps the overview grid in a window that reads the selected font's glyphs from the session and
 * turns cell picks and typed characters into editor moves. It keeps the grid's cells and changed
 * marks in step with the session. Refresh rebuilds the grid only when the content or font row
 * differs; otherwise it recomputes every mark if the document's content serial moved past the one
 * last seen. A byte-range notice recomputes only the cells it touches. All of this runs only while
 * the window is visible, and showing it refreshes everything.
 */
#include "ui/GlyphOverviewWindow.h"

#include "files/OpenedImage.h"
#include "ui/EditorSession.h"
#include "ui/GlyphGoTo.h"
#include "ui/GlyphOverviewGrid.h"
#include "ui/GoToCharacterDialog.h"
#include "ui/WindowPlaces.h"
#include "views/OverviewChanges.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvel::ui {

GlyphOverviewWindow::GlyphOverviewWindow(EditorSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), zoom_(new QComboBox(this)),
      allSets_(new QCheckBox(this)), find_(new QLineEdit(this)), revert_(new QPushButton(this)),
      message_(new QLabel(this)), grid_(new GlyphOverviewGrid(session.Document(), this)) {
  setObjectName("glyphOverviewWindow");
  RememberPlace(*this, "GlyphOverview");
  setWindowTitle(tr("Glyph Overview"));
  zoom_->setObjectName("zoomChoice");
  for (int zoom = 1; zoom <= 4; ++zoom) {
    zoom_->addItem(tr("%1x").arg(zoom), zoom);
  }
  // Index 1 is 2x, the grid's starting zoom; the handler below maps an index back to its zoom as
  // index + 1.
  zoom_->setCurrentIndex(1);
  allSets_->setObjectName("allSetsCheck");
  allSets_->setText(tr("Every set of the font"));
  find_->setObjectName("findEdit");
  find_->setPlaceholderText(tr("Find: character, U+0416 or 0416"));
  find_->setClearButtonEnabled(true);
  revert_->setObjectName("revertButton");
  revert_->setText(tr("Revert to Opened"));
  revert_->setToolTip(tr("Put the selected glyphs back as the file held them when it was opened"));
  revert_->setEnabled(false);
  message_->setObjectName("overviewMessage");

  auto* bar = new QHBoxLayout;
  bar->addWidget(new QLabel(tr("Zoom"), this));
  bar->addWidget(zoom_);
  bar->addWidget(allSets_);
  bar->addWidget(find_, 1);
  bar->addWidget(revert_);
  auto* column = new QVBoxLayout(this);
  column->addLayout(bar);
  column->addWidget(grid_, 1);
  column->addWidget(message_);
  resize(560, 480);

  connect(zoom_, &QComboBox::currentIndexChanged, this, [this](int index) { grid_->SetZoom(index + 1); });
  connect(allSets_, &QCheckBox::toggled, this, &GlyphOverviewWindow::Refresh);
  connect(find_, &QLineEdit::returnPressed, this, [this] { Find(find_->text()); });
  connect(revert_, &QPushButton::clicked, this, &GlyphOverviewWindow::RevertSelected);
  connect(grid_, &GlyphOverviewGrid::cellActivated, this, &GlyphOverviewWindow::GoToCell);
  connect(grid_, &GlyphOverviewGrid::selectionChanged, this, &GlyphOverviewWindow::ShowSelectionState);
  connect(grid_, &GlyphOverviewGrid::contextMenuAt, this, &GlyphOverviewWindow::ShowContextMenu);
  // A hidden overview does no work; it reads everything anew when it is shown.
  connect(&session_, &EditorSession::redrawAll, this, [this] {
    if (isVisible()) {
      Refresh();
    }
  });
  connect(&session_, &EditorSession::bytesChanged, this, [this](const std::vector<core::ByteRange>& ranges) {
    if (isVisible()) {
      BytesChanged(ranges);
    }
  });
}

std::vector<OverviewPick> GlyphOverviewWindow::SelectedGlyphs() const {
  std::vector<OverviewPick> picks;
  const views::OverviewLayout& layout = grid_->Layout();
  for (const int cell : grid_->Selection().Cells()) {
    const fonts::GlyphRef& glyph = layout.Glyph(cell);
    // The set row comes from the section the cell lies in, one SetRows entry per section.
    picks.push_back({fontRow_, content_.SetRows[static_cast<std::size_t>(layout.SectionOf(cell))], glyph.Code,
                     glyph.Offset});
  }
  return picks;
}

QString GlyphOverviewWindow::FindMessage() const {
  return message_->text();
}

bool GlyphOverviewWindow::Find(const QString& text) {
  std::optional<int> cell;
  // Any problem text is shown in the message line, and an empty one counts as success.
  const QString problem = GoToTypedCharacter(text, [this, &cell](std::int32_t code) {
    // A code already in the grid only moves the editor there. Otherwise the whole font is
    // searched, and the lookup is repeated because the editor's move can refresh the overview.
    cell = grid_->Layout().CellOfCode(code);
    if (cell) {
      GoToCell(*cell);
    } else if (GoToCharacter(session_, code)) {
      // The editor went to another set; the overview followed it.
      cell = grid_->Layout().CellOfCode(code);
    }
    return cell.has_value();
  });
  message_->setText(problem);
  if (cell) {
    // The selection is set after the move so that it ends on the found cell.
    grid_->SelectCell(*cell);
  }
  return problem.isEmpty();
}

void GlyphOverviewWindow::RevertSelected() {
  std::vector<core::ByteRange> records;
  for (const int cell : grid_->Selection().Cells()) {
    records.push_back(views::CellRecord(grid_->Layout(), cell));
  }
  // Nothing happens without selected cells or without known opened bytes; otherwise all the
  // selected records go back in one edit.
  if (records.empty() || !session_.Opened().Known()) {
    return;
  }
  session_.Apply(files::RevertToOpenedEdit(session_.Opened(), records));
}

void GlyphOverviewWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Catches up on the notices skipped while the window was hidden.
  Refresh();
}

void GlyphOverviewWindow::Refresh() {
  const firmware::FontArea& area = session_.Analysis().Area;
  // Without a font table, font row 0 and empty content are used.
  const int fontRow = area.FontsFound ? session_.Listing().FontRow : 0;
  // Set row 0 is passed when every set of the font is asked for.
  const int setRow = allSets_->isChecked() ? 0 : session_.Listing().SetRow;
  views::OverviewContent content = area.FontsFound
                                       ? views::ReadOverviewContent(session_.Image(), area, fontRow, setRow)
                                       : views::OverviewContent{};
  // Rebuilding resets the grid's selection, scroll and marks, so it happens only when the content
  // or font actually differ.
  if (content != content_ || fontRow != fontRow_) {
    content_ = std::move(content);
    fontRow_ = fontRow;
    grid_->Show(content_.Sections);
    MarkAllChanges();
  } else if (session_.Document().ContentSerial() != seenSerial_) {
    // Bytes changed without a notice of their ranges (an undo that also moved): all anew.
    MarkAllChanges();
  }
  if (!area.FontsFound) {
    message_->setText(tr("No font table was found in this image."));
  } else if (content_.Sections.empty()) {
    message_->setText(tr("The selected set holds no glyphs."));
  } else {
    message_->clear();
  }
  FollowCurrent();
}

void GlyphOverviewWindow::FollowCurrent() {
  // The value is -1 when the edited glyph is not among the cells, for example when it lies in
  // another set.
  grid_->SetCurrent(grid_->Layout().CellOfOffset(session_.State().CurOffset).value_or(-1));
}

void GlyphOverviewWindow::MarkAllChanges() {
  grid_->MarkChanged(views::CellsChangedSinceOpened(grid_->Layout(), session_.Image(), session_.Opened()));
  // Recording the serial lets the next Refresh skip recomputing marks that are already current.
  seenSerial_ = session_.Document().ContentSerial();
  ShowSelectionState();
}

void GlyphOverviewWindow::BytesChanged(const std::vector<core::ByteRange>& ranges) {
  const std::vector<int> cells = views::CellsTouching(grid_->Layout(), ranges);
  // Marks are recomputed on a copy for the touched cells only, then handed back along with those
  // cells to repaint.
  std::vector<bool> changed = grid_->Marks().Changed;
  views::RefreshChangedMarks(changed, grid_->Layout(), session_.Image(), session_.Opened(), cells);
  grid_->CellsChanged(cells, std::move(changed));
  seenSerial_ = session_.Document().ContentSerial();
  ShowSelectionState();
}

void GlyphOverviewWindow::GoToCell(int cell) {
  const views::OverviewLayout& layout = grid_->Layout();
  const int section = layout.SectionOf(cell);
  GoToGlyphInEditor(session_, fontRow_, content_.SetRows[static_cast<std::size_t>(section)],
                    layout.Glyph(cell).Offset);
}

void GlyphOverviewWindow::ShowSelectionState() {
  const std::vector<bool>& changed = grid_->Marks().Changed;
  bool any = false;
  for (const int cell : grid_->Selection().Cells()) {
    // The size check covers selected cells beyond the end of the marks vector.
    any = any || (static_cast<std::size_t>(cell) < changed.size() && changed[static_cast<std::size_t>(cell)]);
  }
  // Revert is offered only if some selected glyph differs from the opened file and the opened
  // bytes are known.
  revert_->setEnabled(any && session_.Opened().Known());
}

void GlyphOverviewWindow::ShowContextMenu(const QPoint& globalPos) {
  QMenu menu(this);
  QAction* revert = menu.addAction(revert_->text());
  // The menu entry mirrors the button's state and runs the same revert.
  revert->setEnabled(revert_->isEnabled());
  connect(revert, &QAction::triggered, this, &GlyphOverviewWindow::RevertSelected);
  // An installed hook may add entries for the selected glyphs before the menu opens.
  if (menuHook_) {
    menuHook_(menu, SelectedGlyphs());
  }
  // exec blocks until the menu closes, and the menu lives on the stack.
  menu.exec(globalPos);
}

} // namespace karvel::ui
