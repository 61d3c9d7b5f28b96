/*
 * Builds the whole preview in the constructor. It creates the tables and labels and stacks them in
 * one column. ShowMessages, ShowGlyphs and ShowOther fill them from plan_ and patched_, and
 * OpenWithRoomForGlyphs sizes the dialog from what they hold. Then the status text and the buttons
 * follow plan_.Status(false). The dialog owns the plan and the patched image; it uses the session
 * only while it is being built. The caller reads Forced after acceptance.
 */
#include "ui/VkpPatchDialog.h"

#include "core/NumberText.h"
#include "ui/EditorSession.h"
#include "ui/GlyphCellView.h"
#include "ui/MessageText.h"
#include "ui/WindowPlaces.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace karvel::ui {
namespace {

// Read-only tables that select whole rows, with no row numbers and a stretched last column;
// ShowGlyphs turns the stretch off for the glyph table.
QTableWidget* Table(const char* name, const QStringList& headers, QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  table->setObjectName(name);
  table->setHorizontalHeaderLabels(headers);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

// Fills columns from 0 onward, one per text, and leaves later columns alone, so the glyph rows can
// take pixmaps in columns 4 and 5.
void SetRow(QTableWidget* table, int row, const QStringList& texts) {
  for (int column = 0; column < texts.size(); ++column) {
    table->setItem(row, column, new QTableWidgetItem(texts[column]));
  }
}

// The height of a table showing rows rows of rowHeight under its header.
int TableHeight(const QTableWidget& table, int rows, int rowHeight) {
  // For example, a 24-pixel header, 5 rows of 30 pixels and a 1-pixel frame give 24 + 150 + 2 =
  // 176.
  return table.horizontalHeader()->sizeHint().height() + rows * rowHeight + 2 * table.frameWidth();
}

QString LineList(const std::vector<files::VkpMessage>& messages) {
  QStringList lines;
  for (const files::VkpMessage& m : messages) {
    lines << QString::number(m.Line);
  }
  return lines.join(", ");
}

} // namespace

VkpPatchDialog::VkpPatchDialog(EditorSession& session, const QString& name, files::PatchPlan plan,
                               files::PatchedImage patched, QWidget* parent)
    : QDialog(parent), plan_(std::move(plan)), patched_(std::move(patched)), status_(new QLabel(this)),
      messagesTitle_(new QLabel(this)),
      messages_(Table("patchMessageTable", {tr("Line"), tr("Kind"), tr("Message")}, this)),
      glyphs_(Table("patchGlyphTable",
                    {tr("Font"), tr("Set"), tr("Code"), tr("Character"), tr("Before"), tr("After")}, this)),
      other_(new QPlainTextEdit(this)), write_(new QPushButton(this)), force_(new QPushButton(this)) {
  const bool revert = plan_.Direction == files::PatchDirection::Revert;
  setObjectName("vkpPatchDialog");
  // The key lets the window-place tracking store this dialog's place and restore it.
  RememberPlace(*this, "PatchPreview");
  setWindowTitle((revert ? tr("Revert patch %1") : tr("Apply patch %1")).arg(name));
  status_->setObjectName("patchStatus");
  status_->setWordWrap(true);
  messagesTitle_->setObjectName("patchMessagesTitle");
  other_->setObjectName("patchOtherLines");
  other_->setReadOnly(true);
  other_->setFixedHeight(70);
  write_->setObjectName("writePatchButton");
  write_->setText(revert ? tr("Revert") : tr("Apply"));
  force_->setObjectName("forcePatchButton");
  force_->setText(revert ? tr("Revert anyway") : tr("Apply anyway"));
  // Both extra buttons take AcceptRole, but the box's accepted signal is not connected. Their own
  // clicked handlers below accept, so that force_ can set forced_ first.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  buttons->addButton(force_, QDialogButtonBox::AcceptRole);
  buttons->addButton(write_, QDialogButtonBox::AcceptRole);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(messagesTitle_);
  layout->addWidget(messages_);
  layout->addWidget(new QLabel(tr("Glyphs changed"), this));
  layout->addWidget(glyphs_, 1);
  layout->addWidget(new QLabel(tr("Other bytes changed"), this));
  layout->addWidget(other_);
  layout->addWidget(buttons);
  // The tables are filled before OpenWithRoomForGlyphs, because it measures their rows and
  // columns.
  ShowMessages();
  ShowGlyphs(session);
  ShowOther();
  OpenWithRoomForGlyphs();
  status_->setText(StatusText());
  const files::PlanStatus status = plan_.Status(false);
  // Apply is enabled only when the plan is Ready; "anyway" appears only for Conflicts, so with
  // errors no button writes.
  write_->setEnabled(status == files::PlanStatus::Ready);
  force_->setVisible(status == files::PlanStatus::Conflicts);
  connect(write_, &QPushButton::clicked, this, &QDialog::accept);
  connect(force_, &QPushButton::clicked, this, [this] {
    forced_ = true;
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString VkpPatchDialog::StatusText() const {
  const bool revert = plan_.Direction == files::PatchDirection::Revert;
  switch (plan_.Status(false)) {
  case files::PlanStatus::Errors:
    // Only the non-Ready states return early; Ready falls through to the counts below.
    return revert ? tr("The patch cannot be reverted: see the errors below.")
                  : tr("The patch has errors and cannot be applied: see below.");
  case files::PlanStatus::Conflicts:
    return revert ? tr("Lines %1 hold neither the patch's new nor its old bytes. Revert anyway only if "
                       "you know why.")
                        .arg(LineList(plan_.Conflicts))
                  : tr("Lines %1: the image holds other bytes than the patch's old data; the patch may "
                       "not fit this firmware. Apply anyway only if you know why.")
                        .arg(LineList(plan_.Conflicts));
  case files::PlanStatus::NoRecords:
    return tr("The patch holds no records.");
  case files::PlanStatus::NothingToDo:
    return revert ? tr("Every record is already reverted.") : tr("Every record is already applied.");
  case files::PlanStatus::Ready:
    break;
  }
  const std::size_t records = plan_.Writes.size();
  const std::int64_t bytes = plan_.ByteCount();
  // For example, 3 writes of 120 bytes give "3 records, 120 bytes to write."; the singular words
  // are used for exactly 1.
  QString text = tr("%1, %2 to write.")
                     .arg(records == 1 ? tr("1 record") : tr("%1 records").arg(records),
                          bytes == 1 ? tr("1 byte") : tr("%1 bytes").arg(bytes));
  // Records the plan skipped are added to the text, for example " 2 already applied.".
  if (plan_.Skipped > 0) {
    text += " " + (revert ? tr("%1 already reverted.") : tr("%1 already applied.")).arg(plan_.Skipped);
  }
  return text;
}

void VkpPatchDialog::ShowMessages() {
  struct Shown {
    const files::VkpMessage* Message;
    QString Kind;
  };
  std::vector<Shown> shown;
  // The pointers point into plan_'s vectors, which stay unchanged while this runs.
  for (const files::VkpMessage& m : plan_.Errors) {
    shown.push_back({&m, tr("error")});
  }
  for (const files::VkpMessage& m : plan_.Conflicts) {
    shown.push_back({&m, tr("differs")});
  }
  for (const files::VkpMessage& m : plan_.Warnings) {
    shown.push_back({&m, tr("warning")});
  }
  // The stable sort orders by line only, so messages on the same line stay in the order error,
  // differs, warning.
  std::ranges::stable_sort(shown, {}, [](const Shown& s) { return s.Message->Line; });
  messages_->setRowCount(static_cast<int>(shown.size()));
  for (int r = 0; r < messages_->rowCount(); ++r) {
    const Shown& s = shown[static_cast<std::size_t>(r)];
    SetRow(messages_, r, {QString::number(s.Message->Line), s.Kind, MessageText(s.Message->Text)});
  }
  messages_->resizeColumnsToContents();
  // Without messages one line says so, and the glyphs get the room.
  messagesTitle_->setText(shown.empty() ? tr("No errors or warnings") : tr("Errors and warnings"));
  messages_->setVisible(!shown.empty());
  // A long message adds a scroll bar below the rows.
  messages_->setMaximumHeight(TableHeight(*messages_, std::min(messages_->rowCount(), kMessageRows),
                                          messages_->verticalHeader()->defaultSectionSize()) +
                              messages_->horizontalScrollBar()->sizeHint().height());
}

void VkpPatchDialog::ShowGlyphs(EditorSession& session) {
  const fonts::ComparedImage& after = *patched_.After;
  for (const fonts::FontComparison& font : patched_.Glyphs.Fonts) {
    // The before side is read from the session's image with RowA, and the after side from the
    // patched image with RowB.
    const fonts::FontSide before = fonts::ReadFontSide(session.Image(), session.Analysis().Area, font.RowA);
    const fonts::FontSide patched = fonts::ReadFontSide(after.Image(), after.Analysis.Area, font.RowB);
    for (const fonts::GlyphDifference& d : font.Differences) {
      const int r = glyphs_->rowCount();
      glyphs_->insertRow(r);
      // The Set column shows SetA, or SetB when SetA is zero.
      SetRow(glyphs_, r,
             {FontRowText(session.Listing(), font.RowA), QString::number(d.SetA != 0 ? d.SetA : d.SetB),
              GlyphCodeText(d.Code), GlyphCharacterText(d.Code)});
      const auto cell = [&](int column, const fonts::FontSide& side, int setRow, std::int64_t offset) {
        auto* item = new QTableWidgetItem;
        item->setData(Qt::DecorationRole,
                      GlyphCellPixmap(side, setRow, d.Code, offset, palette(), kGlyphView));
        glyphs_->setItem(r, column, item);
      };
      // Column 4 draws the glyph from the old font and column 5 the same code from the patched
      // font, each at its own set and offset.
      cell(4, before, d.SetA, d.OffsetA);
      cell(5, patched, d.SetB, d.OffsetB);
    }
  }
  // The icon size is set above the glyph size, so pixmaps are not scaled down to a small default.
  glyphs_->setIconSize(QSize(160, 160));
  // The glyph columns are as wide as their glyphs; none is stretched past them.
  glyphs_->horizontalHeader()->setStretchLastSection(false);
  glyphs_->resizeColumnsToContents();
  glyphs_->resizeRowsToContents();
}

void VkpPatchDialog::OpenWithRoomForGlyphs() {
  // Rows were resized to their glyphs, so the tallest row, or the default height when there are
  // none, sets the height counted for each of the kGlyphRows rows.
  int rowHeight = glyphs_->verticalHeader()->defaultSectionSize();
  for (int r = 0; r < glyphs_->rowCount(); ++r) {
    rowHeight = std::max(rowHeight, glyphs_->rowHeight(r));
  }
  const int wanted = TableHeight(*glyphs_, kGlyphRows, rowHeight);
  // The width fits every column, both frames and a vertical scroll bar.
  const int width = glyphs_->horizontalHeader()->length() + 2 * glyphs_->frameWidth() +
                    glyphs_->verticalScrollBar()->sizeHint().width();
  // Activating the layout first makes sizeHint reflect the filled tables.
  layout()->activate();
  const QSize hint = sizeHint();
  const QMargins margins = layout()->contentsMargins();
  // The height takes the glyph table's own hint out of the dialog's hint and puts the wanted
  // height in its place. For example, 500 − 200 + 520 gives 820. The width is the largest of the
  // hint, the table plus margins, and kMinimumWidth.
  resize(std::max({hint.width(), width + margins.left() + margins.right(), kMinimumWidth}),
         hint.height() - glyphs_->sizeHint().height() + wanted);
}

void VkpPatchDialog::ShowOther() {
  QStringList lines;
  for (const core::ByteRange& range : patched_.Glyphs.Other) {
    // The offset is cast to 32 bits for Hex8; each range becomes one line, with "1 byte" for a
    // single byte.
    const QString offset = QString::fromStdString(core::Hex8(static_cast<std::uint32_t>(range.Offset)));
    lines << (range.Length == 1 ? tr("%1: 1 byte").arg(offset)
                                : tr("%1: %2 bytes").arg(offset).arg(range.Length));
  }
  other_->setPlainText(lines.join("\n"));
}

} // namespace karvel::ui
