/*
 * Lets the user assemble a family of font files and see how they would restyle every font of the
 * image before anything is written. The constructor records one target per image font, with its
 * height, name and set rows. AddFile and ClearFiles change the file list, and RebuildTable
 * recreates the per-font source combos, whose changes update choices_. Each change ends in
 * Refresh, which plans the family, runs the import, fills the Takes and Sets columns, sets the
 * status and the Apply button, and computes the image after import for DrawPreview. Apply only
 * accepts; Import() holds the result for the caller.
 */
#include "ui/RestyleFontsDialog.h"

#include "files/FilesMessages.h"
#include "files/ReadWholeFile.h"
#include "ui/EditorSession.h"
#include "ui/FileDialogs.h"
#include "ui/MessageText.h"
#include "ui/RasterImage.h"
#include "ui/UserDialogs.h"
#include "views/RestylePreview.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace karvel::ui {
namespace {

// Column order of the plan table; kColumns, the last entry, is the column count the table is
// created with.
enum Column { kHeight, kName, kSource, kTakes, kSets, kColumns };
// The source choices before the files: the plan's own choice, then leaving the font out.
constexpr int kAutomatic = 0;
constexpr int kLeftOut = 1;
// The preview is drawn at twice the glyph pixel size.
constexpr int kPreviewScale = 2;

} // namespace

RestyleFontsDialog::RestyleFontsDialog(EditorSession& session, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), session_(session), dialogs_(dialogs), fileList_(new QListWidget(this)),
      table_(new QTableWidget(0, kColumns, this)), sample_(new QLineEdit(this)), preview_(new QLabel),
      status_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this)) {
  setObjectName("restyleFontsDialog");
  setWindowTitle(tr("Restyle All Fonts"));
  fileList_->setObjectName("familyFileList");
  fileList_->setMaximumHeight(90);
  table_->setObjectName("restylePlanTable");
  table_->setHorizontalHeaderLabels({tr("Height"), tr("Name"), tr("Source"), tr("Takes"), tr("Sets")});
  table_->verticalHeader()->hide();
  // Cells are read-only; the only thing edited in the table is the source combo placed in each
  // row.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setStretchLastSection(true);
  sample_->setObjectName("restyleSampleEdit");
  // Built from data and size, so the sample text need not end in a null.
  sample_->setText(QString::fromUtf8(views::kRestyleSample.data(), views::kRestyleSample.size()));
  preview_->setObjectName("restylePreview");
  preview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  status_->setObjectName("restyleStatus");
  status_->setWordWrap(true);

  auto* addFile = new QPushButton(tr("Add file..."), this);
  addFile->setObjectName("addFamilyFileButton");
  auto* clearFiles = new QPushButton(tr("Clear files"), this);
  clearFiles->setObjectName("clearFamilyFilesButton");
  auto* fileButtons = new QVBoxLayout;
  fileButtons->addWidget(addFile);
  fileButtons->addWidget(clearFiles);
  fileButtons->addStretch();
  auto* filesRow = new QHBoxLayout;
  filesRow->addWidget(fileList_, 1);
  filesRow->addLayout(fileButtons);

  auto* scroll = new QScrollArea(this);
  // preview_ was created without a parent; setWidget makes the scroll area own it.
  scroll->setWidget(preview_);
  scroll->setWidgetResizable(true);
  scroll->setMinimumWidth(320);
  auto* previewColumn = new QVBoxLayout;
  previewColumn->addWidget(new QLabel(tr("Sample, in each font as it is and restyled"), this));
  previewColumn->addWidget(sample_);
  previewColumn->addWidget(scroll, 1);
  auto* middle = new QHBoxLayout;
  middle->addWidget(table_, 3);
  middle->addLayout(previewColumn, 2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Font files of the family"), this));
  layout->addLayout(filesRow);
  layout->addLayout(middle, 1);
  layout->addWidget(status_);
  layout->addWidget(buttons_);
  resize(980, 560);

  const firmware::FontArea& area = session_.Analysis().Area;
  const fonts::FontListing& listing = session.Listing();
  // Targets exist only when the font area was found. Font numbers run from 1 while Fonts is
  // indexed from 0, hence font - 1.
  for (int font = 1; font <= listing.FontRows() && area.FontsFound; ++font) {
    const fonts::FontEntry& entry = listing.Fonts[static_cast<std::size_t>(font - 1)];
    // The target starts with no sets; the loop adds the row of each set read from the image for
    // that font.
    files::FamilyTarget target{font, entry.Height, entry.Name, {}};
    for (const fonts::GlyphSet& set : fonts::ReadFontSets(session_.Image(), area, font)) {
      target.Sets.push_back(set.Row);
    }
    targets_.push_back(std::move(target));
  }

  connect(addFile, &QPushButton::clicked, this, &RestyleFontsDialog::AddFile);
  connect(clearFiles, &QPushButton::clicked, this, &RestyleFontsDialog::ClearFiles);
  connect(sample_, &QLineEdit::textChanged, this, &RestyleFontsDialog::DrawPreview);
  connect(buttons_->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The first build also runs Refresh, so the status, the Apply state, after_ and the preview are
  // set before the dialog shows.
  RebuildTable();
}

void RestyleFontsDialog::AddFile() {
  const std::optional<FileChoice> choice = dialogs_.OpenFile(
      RequestFor(files::FileKind::FontFile, FileDialogUse::Open, tr("Add a font file of the family")));
  if (!choice) {
    return;
  }
  files::FileBytes file = files::ReadWholeFile(choice->Path.toStdString());
  if (!file.ok) {
    dialogs_.Error(tr("Cannot read \"%1\": %2").arg(choice->Path, QString::fromStdString(file.error)));
    return;
  }
  // The bytes are copied into an owned vector so they can be kept in bytes_ after file is gone.
  std::vector<std::uint8_t> bytes(file.bytes.begin(), file.bytes.end());
  auto facts = files::ReadFontFileFacts(bytes);
  if (!facts) {
    dialogs_.Error(tr("\"%1\": %2").arg(choice->Path, ProblemText(facts.Error())));
    return;
  }
  const files::FontFileFacts& read = facts.Value();
  // files_ and bytes_ grow together, so index i in either names the same file; the combos' file
  // choices, FontFiles and the import error's File all use that index.
  files_.push_back({choice->Path.toStdString(), read});
  bytes_.push_back(std::move(bytes));
  QStringList sizes;
  for (const int strike : read.Strikes) {
    sizes << QString::number(strike);
  }
  // For example, strikes 8 and 16 give "bitmap 8, 16 px"; an outline file reads "outline", and a
  // bold one gets ", bold" appended.
  const QString kind = read.Outline ? tr("outline") : tr("bitmap %1 px").arg(sizes.join(", "));
  fileList_->addItem(QStringLiteral("%1 (%2%3)")
                         .arg(QFileInfo(choice->Path).fileName(), kind, read.Bold ? ", " + tr("bold") : ""));
  // The table is rebuilt so every row's combo offers the new file.
  RebuildTable();
}

void RestyleFontsDialog::ClearFiles() {
  files_.clear();
  bytes_.clear();
  fileList_->clear();
  // FontFiles holds indexes into files_, so those choices go with the files; left-out fonts stay
  // left out.
  choices_.FontFiles.clear();
  RebuildTable();
}

void RestyleFontsDialog::RebuildTable() {
  // Rows are rebuilt whole; setItem and setCellWidget replace each row's previous items and combo.
  table_->setRowCount(static_cast<int>(targets_.size()));
  for (int row = 0; row < static_cast<int>(targets_.size()); ++row) {
    const files::FamilyTarget& target = targets_[static_cast<std::size_t>(row)];
    table_->setItem(row, kHeight, new QTableWidgetItem(QString::number(target.Height)));
    table_->setItem(row, kName, new QTableWidgetItem(QString::fromStdString(target.Name)));
    auto* source = new QComboBox(table_);
    source->setObjectName(QStringLiteral("fontSource%1").arg(target.Font));
    source->addItems({tr("Automatic"), tr("Left out")});
    for (const files::FamilyFile& file : files_) {
      source->addItem(QFileInfo(QString::fromStdString(file.Name)).fileName());
    }
    // The saved choice is set before the connect below, so restoring it does not run the slot.
    if (choices_.LeftOutFonts.contains(target.Font)) {
      source->setCurrentIndex(kLeftOut);
    } else if (const auto given = choices_.FontFiles.find(target.Font); given != choices_.FontFiles.end()) {
      // Combo indexes are 0 Automatic, 1 Left out, then file i at 2 + i; for example, the second
      // file (index 1) sits at 3.
      source->setCurrentIndex(kLeftOut + 1 + given->second);
    }
    const int font = target.Font;
    // The lambda captures the font number rather than the table row, so the choice lands on the
    // right target.
    connect(source, &QComboBox::currentIndexChanged, this, [this, font](int index) {
      // Both entries are erased first, so a font holds at most one choice; index 0 (Automatic)
      // leaves it with none. Index 3, for example, stores file 1.
      choices_.LeftOutFonts.erase(font);
      choices_.FontFiles.erase(font);
      if (index == kLeftOut) {
        choices_.LeftOutFonts.insert(font);
      } else if (index > kLeftOut) {
        choices_.FontFiles[font] = index - kLeftOut - 1;
      }
      Refresh();
    });
    table_->setCellWidget(row, kSource, source);
  }
  Refresh();
}

void RestyleFontsDialog::Refresh() {
  // The plan is worked out afresh from targets, files and choices on every change.
  plan_ = files::PlanFamily(targets_, files_, choices_);
  // import_ is cleared first, so a failing import leaves it empty and Apply disabled.
  import_.reset();
  QString problem;
  auto imported = files::ImportFamily(session_.Image(), session_.Analysis().Area, plan_, bytes_);
  if (const auto* error = std::get_if<files::FamilyImportError>(&imported)) {
    // error->File indexes files_, so the message names the file that failed.
    const QString name =
        QFileInfo(QString::fromStdString(files_[static_cast<std::size_t>(error->File)].Name)).fileName();
    problem = tr("\"%1\": %2").arg(name, MessageText(error->What));
  } else {
    import_ = std::move(std::get<files::FamilyImport>(imported));
  }
  // When the import failed, the rows are built against an empty import, so the plan's choices
  // still show in the table.
  const files::FamilyImport empty;
  const std::vector<views::RestyleRow> rows = views::RestyleRows(plan_, import_ ? *import_ : empty, files_);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const views::RestyleRow& shown = rows[static_cast<std::size_t>(row)];
    const QString file = QString::fromStdString(shown.File);
    QString takes;
    switch (shown.Fit) {
    // The Takes text follows the fit and names the file and pixel size, except when no file fits
    // or the font is left out.
    case files::FamilyFit::Exact:
      takes = tr("%1 at %2 px").arg(file).arg(shown.PixelSize);
      break;
    case files::FamilyFit::Smaller:
      takes = tr("%1 at %2 px, centred").arg(file).arg(shown.PixelSize);
      break;
    case files::FamilyFit::Larger:
      takes = tr("%1 at %2 px, cropped").arg(file).arg(shown.PixelSize);
      break;
    case files::FamilyFit::Outline:
      takes = tr("%1 rendered at %2 px").arg(file).arg(shown.PixelSize);
      break;
    case files::FamilyFit::NoFile:
      takes = tr("no file fits");
      break;
    case files::FamilyFit::LeftOut:
      takes = tr("left out");
      break;
    }
    QStringList sets;
    // One line per set, joined with newlines into the Sets cell; resizeRowsToContents then makes
    // the row tall enough.
    for (const views::RestyleSetCounts& set : shown.Sets) {
      sets << tr("Set %1: %2 imported, %3 missing, %4 cropped")
                  .arg(set.Set)
                  .arg(set.Imported)
                  .arg(set.Missing)
                  .arg(set.Cropped);
    }
    table_->setItem(row, kTakes, new QTableWidgetItem(takes));
    table_->setItem(row, kSets, new QTableWidgetItem(sets.join("\n")));
  }
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
  // The count is 0 when the import failed.
  const int glyphs = import_ ? import_->Imported() : 0;
  // A failure message comes before the hint to add files, and that hint comes before the glyph
  // count.
  if (!problem.isEmpty()) {
    status_->setText(problem);
  } else if (files_.empty()) {
    status_->setText(tr("Add the font files of the family."));
  } else {
    status_->setText(tr("%1 would be imported.")
                         .arg(MessageText(core::Message(files::messages::Glyphs, core::Count{glyphs}))));
  }
  // An import of zero glyphs is dropped only after the status is set, so Apply stays disabled and
  // Import() is empty.
  if (glyphs == 0) {
    import_.reset();
  }
  buttons_->button(QDialogButtonBox::Apply)->setEnabled(import_.has_value());
  // Without an import, after_ is built from the image's current bytes, so each font looks the same
  // on both sides of the preview.
  after_ = import_ ? files::ImageAfter(session_.Image(), *import_) : core::Image(session_.Image().Bytes());
  DrawPreview();
}

void RestyleFontsDialog::DrawPreview() {
  // Draws the sample in every planned font from the current image and from after_. It also runs on
  // each sample edit, without replanning.
  const core::Raster picture =
      views::DrawRestylePreview(session_.Image(), after_, session_.Analysis().Area, plan_,
                                sample_->text().toStdU32String(), kPreviewScale);
  preview_->setPixmap(QPixmap::fromImage(ToQImage(picture, palette())));
}

} // namespace karvel::ui
