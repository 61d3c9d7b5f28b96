/*
 * Compares the fonts of the edited image with those of another image opened here, and ports glyphs
 * from it. OpenOther loads and analyses the other image into other_. FillFontChoices and
 * FillSetChoices fill the font and set combos. Compare builds comparisons_ from the chosen font
 * pairs and flattens each pair's differences into entries_, which gives one list row per entry.
 * Selecting a row draws both glyphs, and a double click moves the editor there. Porting turns the
 * chosen codes into one edit step. comparedSerial_ holds the document's content serial at the last
 * compare, so a history change triggers a new compare only when the content moved.
 */
#include "ui/FontCompareWindow.h"

#include "core/EditSteps.h"
#include "files/Edits.h"
#include "fonts/GlyphPort.h"
#include "fonts/GoToGlyph.h"
#include "ui/EditorSession.h"
#include "ui/FileDialogs.h"
#include "ui/GlyphCellView.h"
#include "ui/MessageText.h"
#include "ui/UserDialogs.h"
#include "ui/WindowPlaces.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace karvel::ui {
// The window is top-level, and every child has it as parent. Nothing is compared until another
// image is opened.
FontCompareWindow::FontCompareWindow(EditorSession& session, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), dialogs_(dialogs), file_(new QLabel(this)),
      fontA_(new QComboBox(this)), fontB_(new QComboBox(this)), list_(new QTableWidget(0, 4, this)),
      glyphA_(new QLabel(this)), glyphB_(new QLabel(this)), setRow_(new QComboBox(this)),
      portSet_(new QPushButton(tr("Port set"), this)), port_(new QPushButton(tr("Port"), this)),
      skipped_(new QPlainTextEdit(this)) {
  setObjectName("fontCompareWindow");
  RememberPlace(*this, "CompareImage");
  setWindowTitle(tr("Compare with Another Image"));
  file_->setObjectName("compareFile");
  fontA_->setObjectName("compareFontA");
  fontB_->setObjectName("compareFontB");
  list_->setObjectName("compareList");
  list_->setHorizontalHeaderLabels({tr("Font"), tr("Code"), tr("Character"), tr("Difference")});
  // The titles fit before the first compare, in every language.
  list_->resizeColumnsToContents();
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Extended selection lets Port copy the glyphs of several rows at once.
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setStretchLastSection(true);
  glyphA_->setObjectName("compareGlyphA");
  glyphB_->setObjectName("compareGlyphB");
  for (QLabel* glyph : {glyphA_, glyphB_}) {
    glyph->setMinimumSize(120, 120);
    glyph->setAlignment(Qt::AlignCenter);
  }
  setRow_->setObjectName("comparePortSetRow");
  portSet_->setObjectName("comparePortSetButton");
  port_->setObjectName("comparePortButton");
  skipped_->setObjectName("compareSkipped");
  skipped_->setReadOnly(true);
  skipped_->setFixedHeight(70);
  auto* open = new QPushButton(tr("Open..."), this);
  open->setObjectName("compareOpenButton");

  auto* top = new QHBoxLayout;
  top->addWidget(open);
  top->addWidget(file_, 1);
  auto* rows = new QHBoxLayout;
  rows->addWidget(new QLabel(tr("Font of this image"), this));
  rows->addWidget(fontA_, 1);
  rows->addWidget(new QLabel(tr("of the other image"), this));
  rows->addWidget(fontB_, 1);
  auto* glyphs = new QGridLayout;
  glyphs->addWidget(new QLabel(tr("This image"), this), 0, 0, Qt::AlignCenter);
  glyphs->addWidget(new QLabel(tr("Other image"), this), 0, 1, Qt::AlignCenter);
  glyphs->addWidget(glyphA_, 1, 0);
  glyphs->addWidget(glyphB_, 1, 1);
  auto* middle = new QHBoxLayout;
  middle->addWidget(list_, 1);
  middle->addLayout(glyphs);
  auto* porting = new QHBoxLayout;
  porting->addWidget(port_);
  porting->addStretch(1);
  porting->addWidget(new QLabel(tr("All of set"), this));
  porting->addWidget(setRow_);
  porting->addWidget(portSet_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(rows);
  layout->addLayout(middle, 1);
  layout->addLayout(porting);
  layout->addWidget(skipped_);
  resize(640, 480);

  connect(open, &QPushButton::clicked, this, &FontCompareWindow::ChooseFile);
  // The set choices are read from font A, so they are refilled before the compare.
  connect(fontA_, &QComboBox::currentIndexChanged, this, [this] {
    FillSetChoices();
    Compare();
  });
  connect(fontB_, &QComboBox::currentIndexChanged, this, &FontCompareWindow::Compare);
  connect(list_, &QTableWidget::itemSelectionChanged, this, &FontCompareWindow::ShowSelectedGlyphs);
  connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { GoToDifference(row); });
  connect(port_, &QPushButton::clicked, this, &FontCompareWindow::PortSelected);
  connect(portSet_, &QPushButton::clicked, this, &FontCompareWindow::PortSet);
  // Edits, undo and redo of this image change what differs; an image opened anew may have
  // other fonts.
  connect(&session_, &EditorSession::historyChanged, this, &FontCompareWindow::RefreshIfChanged);
  // With no other image yet, combo B holds only "Same row", and Compare leaves the list empty.
  FillFontChoices();
}

// at() checks the list row. The pair and index are valid because Compare builds entries_ from the
// same comparisons_ and clears both together.
const fonts::GlyphDifference& FontCompareWindow::Difference(int listRow) const {
  const Entry& e = entries_.at(static_cast<std::size_t>(listRow));
  return comparisons_[e.Pair].Differences[e.Index];
}

void FontCompareWindow::ChooseFile() {
  if (const std::optional<FileChoice> choice = dialogs_.OpenFile(
          RequestFor(files::FileKind::Image, FileDialogUse::Open, tr("Compare with another image")))) {
    OpenOther(choice->Path);
  }
}

// Loads into a fresh object, so a failed load, or an image without a font table, leaves the
// current other image and its list as they were. Returns true only when the new image took its
// place.
bool FontCompareWindow::OpenOther(const QString& path) {
  auto other = std::make_unique<fonts::ComparedImage>();
  const fonts::LoadOutcome loaded =
      fonts::LoadComparedImage(path.toStdString(), session_.MakeAnalysisContext(), *other);
  if (!loaded.ok) {
    dialogs_.Error(QString::fromStdString(loaded.error));
    return false;
  }
  if (!other->Analysis.Area.FontsFound) {
    dialogs_.Error(tr("No font table was found in \"%1\".").arg(path));
    return false;
  }
  other_ = std::move(other);
  file_->setText(path);
  // The notes of the last port belong to the image that was replaced.
  skipped_->clear();
  FillFontChoices();
  Compare();
  return true;
}

void FontCompareWindow::FillFontChoices() {
  // The choices are made whole before anything is compared, and keep what the user chose
  // while it is still there.
  const QSignalBlocker blockA(fontA_);
  const QSignalBlocker blockB(fontB_);
  // The choice in A is kept only once another image is open. On the first fill, from the
  // constructor, A starts at the editor's selected font. OpenOther sets other_ before it calls
  // here, so that font is then kept.
  const QVariant chosenA = other_ && fontA_->count() > 0 ? fontA_->currentData() : QVariant();
  const QVariant chosenB = fontB_->currentData();
  fontA_->clear();
  fontB_->clear();
  // Item data 0 stands for the first entry of each combo. Fonts are numbered from 1 up to
  // FontCount.
  fontA_->addItem(tr("All fonts"), 0);
  fontB_->addItem(tr("Same row"), 0);
  const firmware::FontArea& area = session_.Analysis().Area;
  if (area.FontsFound) {
    for (int row = 1; row <= area.FontCount; ++row) {
      fontA_->addItem(FontRowText(session_.Listing(), row), row);
    }
  }
  if (other_) {
    for (int row = 1; row <= other_->Analysis.Area.FontCount; ++row) {
      fontB_->addItem(FontRowText(other_->Listing, row), row);
    }
  }
  // At first the font selected in the editor, when there is one.
  const int kept = chosenA.isValid() ? fontA_->findData(chosenA) : -1;
  const int selected = fontA_->findData(session_.Listing().FontRow);
  // Example: if the editor's FontRow is 3 and row 3 is listed, index 3 is chosen. If it is not
  // found, findData gives -1 and max falls back to index 0, "All fonts".
  fontA_->setCurrentIndex(kept >= 0 ? kept : std::max(selected, 0));
  // If the kept row is not in the new other image, findData gives -1 and the combo falls back to
  // "Same row".
  fontB_->setCurrentIndex(std::max(fontB_->findData(chosenB), 0));
  // The signals are blocked here, so the set choices are filled by a direct call.
  FillSetChoices();
}

// Sets are listed only for a single font A. With "All fonts" (0), the combo stays empty and Port
// set is disabled. Each item reads as the set's row followed by its base code in brackets, with
// the row as data.
void FontCompareWindow::FillSetChoices() {
  const QVariant chosen = setRow_->currentData();
  setRow_->clear();
  const int rowA = fontA_->currentData().toInt();
  if (rowA > 0) {
    for (const fonts::GlyphSet& set : fonts::ReadFontSets(session_.Image(), session_.Analysis().Area, rowA)) {
      setRow_->addItem(QString::number(set.Row) + " (" + GlyphCodeText(set.Base) + ")", set.Row);
    }
  }
  // Keeps the previous set while the new font still has it, otherwise takes the first.
  setRow_->setCurrentIndex(std::max(setRow_->findData(chosen), 0));
  setRow_->setEnabled(setRow_->count() > 0);
  portSet_->setEnabled(setRow_->count() > 0);
}

// Both sides are read again from their image on every call, using the pair's row. SideB needs
// other_ to be set.
fonts::FontSide FontCompareWindow::SideA(std::size_t pair) const {
  return fonts::ReadFontSide(session_.Image(), session_.Analysis().Area, comparisons_[pair].RowA);
}

fonts::FontSide FontCompareWindow::SideB(std::size_t pair) const {
  return fonts::ReadFontSide(other_->Image(), other_->Analysis.Area, comparisons_[pair].RowB);
}

void FontCompareWindow::RefreshIfChanged() {
  // A hidden window skips the work, and showEvent catches up once it is shown. The serial test
  // avoids a compare when only the saved state changed.
  if (!other_ || !isVisible() || comparedSerial_ == session_.Document().ContentSerial()) {
    return;
  }
  // The fonts are refilled first, because an image opened anew may have other fonts.
  FillFontChoices();
  Compare();
}

void FontCompareWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  RefreshIfChanged();
}

void FontCompareWindow::Compare() {
  // Everything is cleared first, so without another image the list and the pictures end empty and
  // no serial is recorded.
  comparisons_.clear();
  entries_.clear();
  list_->setRowCount(0);
  comparedSerial_.reset();
  if (!other_) {
    return;
  }
  comparedSerial_ = session_.Document().ContentSerial();
  const firmware::FontArea& areaA = session_.Analysis().Area;
  const firmware::FontArea& areaB = other_->Analysis.Area;
  // The pairs come from the two chosen row numbers, where 0 is the first entry of each combo.
  const auto pairs =
      fonts::ChosenFontPairs(areaA, areaB, fontA_->currentData().toInt(), fontB_->currentData().toInt());
  comparisons_ = fonts::ComparePairs(session_.Image(), areaA, other_->Image(), areaB, pairs);
  // Example: two pairs with 3 and 2 differences give the entries (0,0), (0,1), (0,2), (1,0) and
  // (1,1), which are list rows 0 to 4.
  for (std::size_t p = 0; p < comparisons_.size(); ++p) {
    for (std::size_t i = 0; i < comparisons_[p].Differences.size(); ++i) {
      entries_.push_back({p, i});
    }
  }
  list_->setRowCount(static_cast<int>(entries_.size()));
  for (int r = 0; r < list_->rowCount(); ++r) {
    const fonts::FontComparison& pair = comparisons_[entries_[static_cast<std::size_t>(r)].Pair];
    const int a = pair.RowA;
    const int b = pair.RowB;
    const fonts::GlyphDifference& d = Difference(r);
    // When rows A and B differ, the font column adds B's number. Pair 2 with 5 shows the text of
    // font 2, then " / 5".
    const QString font = a == b ? FontRowText(session_.Listing(), a)
                                : FontRowText(session_.Listing(), a) + " / " + QString::number(b);
    list_->setItem(r, 0, new QTableWidgetItem(font));
    list_->setItem(r, 1, new QTableWidgetItem(GlyphCodeText(d.Code)));
    list_->setItem(r, 2, new QTableWidgetItem(GlyphCharacterText(d.Code)));
    list_->setItem(r, 3, new QTableWidgetItem(MessageText(fonts::ChangeName(d.Change))));
  }
  // Narrow columns so that the kind of difference shows without scrolling.
  list_->resizeColumnsToContents();
  // Called so the glyph pictures do not keep the ones of the list that was replaced.
  ShowSelectedGlyphs();
}

void FontCompareWindow::ShowSelectedGlyphs() {
  glyphA_->clear();
  glyphB_->clear();
  // The current row, not the selection: with several rows selected, the pictures show the current
  // one.
  const int row = list_->currentRow();
  if (row < 0 || static_cast<std::size_t>(row) >= entries_.size()) {
    return;
  }
  const fonts::GlyphDifference& d = Difference(row);
  const std::size_t pair = entries_[static_cast<std::size_t>(row)].Pair;
  // Each side is drawn from its own set and offset, in this window's palette.
  glyphA_->setPixmap(GlyphCellPixmap(SideA(pair), d.SetA, d.Code, d.OffsetA, palette()));
  glyphB_->setPixmap(GlyphCellPixmap(SideB(pair), d.SetB, d.Code, d.OffsetB, palette()));
}

void FontCompareWindow::GoToDifference(int listRow) {
  if (listRow < 0 || static_cast<std::size_t>(listRow) >= entries_.size()) {
    return;
  }
  const fonts::GlyphDifference& d = Difference(listRow);
  // A difference with a negative offset in this image is passed over.
  if (d.OffsetA < 0) {
    return;
  }
  fonts::FontContext ctx = session_.MakeFontContext();
  // The editor is redrawn only when GoToGlyph reports that it moved to the glyph.
  if (fonts::GoToGlyph(ctx, comparisons_[entries_[static_cast<std::size_t>(listRow)].Pair].RowA, d.SetA,
                       d.OffsetA)) {
    session_.ShowCurrentChar();
  }
}

void FontCompareWindow::PortSelected() {
  std::map<std::size_t, std::vector<std::int32_t>> codes;
  // selectedRows gives one index per row. The set puts the rows in order, and the codes are
  // grouped by pair so that each pair is planned once. An empty selection still reports "Copied 0
  // glyphs." and makes no step.
  std::set<int> rows;
  for (const QModelIndex& index : list_->selectionModel()->selectedRows()) {
    rows.insert(index.row());
  }
  for (const int row : rows) {
    codes[entries_[static_cast<std::size_t>(row)].Pair].push_back(Difference(row).Code);
  }
  Port(codes, {});
}

void FontCompareWindow::PortSet() {
  // Porting a whole set needs exactly one compared pair and a chosen set.
  if (comparisons_.size() != 1 || setRow_->currentIndex() < 0) {
    return;
  }
  const int setRow = setRow_->currentData().toInt();
  const std::optional<std::vector<std::int32_t>> codes =
      fonts::SetDifferences(SideA(0), SideB(0), comparisons_[0], setRow);
  if (!codes) {
    // No codes are passed, so the notes read "Copied 0 glyphs." followed by this message.
    Port({}, {tr("Set %1 is not in the other image's font.").arg(setRow)});
    return;
  }
  Port({{0, *codes}}, {});
}

void FontCompareWindow::Port(const std::map<std::size_t, std::vector<std::int32_t>>& codes,
                             QStringList notes) {
  // Each pair is planned against its own two sides. Skipped glyphs become notes naming font A's
  // row, the code and the reason, and the writes of all pairs go into one plan.
  fonts::PortPlan all;
  for (const auto& [pair, list] : codes) {
    fonts::PortPlan plan = fonts::PlanPort(SideA(pair), SideB(pair), list);
    for (const fonts::SkippedGlyph& s : plan.Skipped) {
      notes << tr("Font %1 %2: %3")
                   .arg(QString::number(comparisons_[pair].RowA), GlyphCodeText(s.Code),
                        MessageText(s.Reason));
    }
    std::move(plan.Writes.begin(), plan.Writes.end(), std::back_inserter(all.Writes));
  }
  const int copied = static_cast<int>(all.Writes.size());
  // The first line counts the writes, for example "Copied 3 glyphs." when three writes were
  // planned.
  notes.prepend(copied == 1 ? tr("Copied %n glyph.", nullptr, copied)
                            : tr("Copied %n glyphs.", nullptr, copied));
  skipped_->setPlainText(notes.join("\n"));
  // With nothing to write, no step is made and the history stays as it was.
  if (all.Writes.empty()) {
    return;
  }
  // The whole port is one step, so a single Undo takes it back. Apply emits historyChanged, and
  // RefreshIfChanged then compares again if the content serial moved.
  session_.Apply(files::PortEdit(std::move(all)));
}

} // namespace karvel::ui
