/*
 * Moves glyphs of the selected font set between the open image and outside files: BDF and
 * PNG-sheet exports, PNG-sheet and font-file imports, and restyling every font. Each command first
 * resolves the selected set through SelectedSet, which reads the sets of the listed font row and
 * stops with a message when there is no font table or the chosen row has no glyphs. A file dialog
 * then picks the path. Exports go through WriteChosenFile, which reports a failed write. Imports
 * read the whole file, turn it into glyph records and hand them to the session as one edit through
 * ApplyRecords. The font-file import and the restyle open non-blocking dialogs and apply only when
 * those dialogs are accepted.
 */
#include "ui/GlyphTransferController.h"

#include "core/AtomicFile.h"
#include "files/BdfExport.h"
#include "files/Edits.h"
#include "files/GlyphImportPreview.h"
#include "files/GlyphSheet.h"
#include "files/ReadWholeFile.h"
#include "files/SetGlyphEdits.h"
#include "ui/EditorSession.h"
#include "ui/FileDialogs.h"
#include "ui/GlyphImportDialog.h"
#include "ui/MainWindowActions.h"
#include "ui/MessageText.h"
#include "ui/RestyleFontsDialog.h"
#include "ui/UserDialogs.h"

#include <QAction>
#include <QFileInfo>

namespace karvel::ui {
namespace {} // namespace

// The controller is parented to the window, so these slots stay connected for as long as the
// window keeps it.
GlyphTransferController::GlyphTransferController(EditorSession& session, const MainWindowActions& actions,
                                                 UserDialogs& dialogs, QWidget* window)
    : QObject(window), session_(session), dialogs_(dialogs), window_(window) {
  connect(actions.ExportSetBdf, &QAction::triggered, this, &GlyphTransferController::ExportSetBdf);
  connect(actions.ExportFontBdf, &QAction::triggered, this, &GlyphTransferController::ExportFontBdf);
  connect(actions.ExportSetPng, &QAction::triggered, this, &GlyphTransferController::ExportSetPng);
  connect(actions.ImportPng, &QAction::triggered, this, &GlyphTransferController::ImportPng);
  connect(actions.ImportFontFile, &QAction::triggered, this, &GlyphTransferController::ImportFontFile);
  connect(actions.RestyleAllFonts, &QAction::triggered, this, &GlyphTransferController::RestyleAllFonts);
}

std::optional<fonts::GlyphSet> GlyphTransferController::SelectedSet() {
  // Without a found font area there are no sets to read, so the user is told and nothing else
  // runs.
  if (!session_.Analysis().Area.FontsFound) {
    dialogs_.Inform(
        tr("No font table was found in this image, so there is no font set to export or import."));
    return std::nullopt;
  }
  const fonts::FontListing& tables = session_.Listing();
  // Sets are read fresh from the current image on every call, so edits made since the last command
  // are seen; the set whose Row matches the table's selected set row is taken.
  for (const fonts::GlyphSet& set :
       fonts::ReadFontSets(session_.Image(), session_.Analysis().Area, tables.FontRow)) {
    if (set.Row == tables.SetRow) {
      // A matching set with no glyphs counts as no match: the loop breaks to the same message as
      // when no row matched.
      if (set.Glyphs.empty()) {
        break;
      }
      return set;
    }
  }
  dialogs_.Inform(tr("The selected font has no character set with glyphs in the selected row."));
  return std::nullopt;
}

std::optional<GlyphTransferController::SetAndFile>
GlyphTransferController::SetAndChosenFile(bool save, const FileDialogRequest& request) {
  std::optional<fonts::GlyphSet> set = SelectedSet();
  if (!set) {
    return std::nullopt;
  }
  // save picks the save dialog for exports and the open dialog otherwise; a cancelled dialog gives
  // nothing and the caller stops without a message.
  const std::optional<FileChoice> choice = save ? dialogs_.SaveFile(request) : dialogs_.OpenFile(request);
  if (!choice) {
    return std::nullopt;
  }
  return SetAndFile{std::move(*set), choice->Path};
}

std::optional<core::ByteBuffer> GlyphTransferController::ReadChosenFile(const QString& path) {
  // The file is read in one piece; on failure its error text is shown together with the path.
  files::FileBytes file = files::ReadWholeFile(path.toStdString());
  if (!file.ok) {
    dialogs_.Error(tr("Cannot read \"%1\": %2").arg(path, QString::fromStdString(file.error)));
    return std::nullopt;
  }
  return std::move(file.bytes);
}

void GlyphTransferController::WriteChosenFile(const QString& path, std::span<const std::uint8_t> bytes) {
  // A failed write is only reported here, and the caller gets no result, so an export simply ends
  // after the message.
  const core::WriteResult written = core::WriteFileAtomic(path.toStdString(), bytes);
  if (!written.ok) {
    dialogs_.Error(tr("Cannot write \"%1\": %2").arg(path, QString::fromStdString(written.error)));
  }
}

void GlyphTransferController::ExportBdf(bool wholeFont) {
  const std::optional<SetAndFile> choice =
      SetAndChosenFile(true, RequestFor(files::FileKind::BdfFont, FileDialogUse::Save,
                                        wholeFont ? tr("Export font as BDF") : tr("Export set as BDF")));
  if (!choice) {
    return;
  }
  // The font row comes again from the listing, not from the chosen set; it drives both the
  // whole-font read and the BDF family name.
  const int font = session_.Listing().FontRow;
  // Starts with just the chosen set; a whole-font export replaces it with every set of the font
  // row, so there the chosen set only proves that a set is selected.
  std::vector<fonts::GlyphSet> sets{choice->Set};
  if (wholeFont) {
    sets = fonts::ReadFontSets(session_.Image(), session_.Analysis().Area, font);
  }
  files::BdfNaming naming;
  // Example: font row 2 gives a family name ending in " 2".
  naming.Family = "Karvel Font " + std::to_string(font);
  const std::string text = files::BdfText(session_.Image(), sets, naming);
  // The BDF text is written as its raw characters, with no terminating zero.
  WriteChosenFile(choice->Path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void GlyphTransferController::ExportSetBdf() {
  ExportBdf(false);
}

void GlyphTransferController::ExportFontBdf() {
  ExportBdf(true);
}

void GlyphTransferController::ExportSetPng() {
  const std::optional<SetAndFile> choice = SetAndChosenFile(
      true, RequestFor(files::FileKind::PngSheet, FileDialogUse::Save, tr("Export set as PNG sheet")));
  if (!choice) {
    return;
  }
  // The sheet is drawn at the default sheet scale, which ImportPng later reads against the same
  // set.
  WriteChosenFile(choice->Path, files::SetSheetPng(session_.Image(), choice->Set, files::kDefaultSheetScale));
}

void GlyphTransferController::ImportPng() {
  const std::optional<SetAndFile> choice = SetAndChosenFile(
      false, RequestFor(files::FileKind::PngSheet, FileDialogUse::Open, tr("Import glyphs from PNG sheet")));
  if (!choice) {
    return;
  }
  const std::optional<core::ByteBuffer> file = ReadChosenFile(choice->Path);
  if (!file) {
    return;
  }
  // The sheet is decoded against the current image and the chosen set; on failure the problem is
  // shown with the path and nothing is applied.
  auto read = files::ReadSetSheetPng(*file, session_.Image(), choice->Set);
  if (!read) {
    dialogs_.Error(tr("\"%1\": %2").arg(choice->Path, ProblemText(read.Error())));
    return;
  }
  ApplyRecords(choice->Set, std::move(read).Value());
}

void GlyphTransferController::ImportFontFile() {
  const std::optional<SetAndFile> choice = SetAndChosenFile(
      false, RequestFor(files::FileKind::FontFile, FileDialogUse::Open, tr("Import glyphs from font file")));
  if (!choice) {
    return;
  }
  const std::optional<core::ByteBuffer> file = ReadChosenFile(choice->Path);
  if (!file) {
    return;
  }
  // The preview gets its own copy of the file bytes, the set and the set's current glyphs, so it
  // can set incoming glyphs beside the existing ones.
  files::GlyphImportPreview preview(std::vector<std::uint8_t>(file->begin(), file->end()), choice->Set,
                                    files::ReadSetGlyphs(session_.Image(), choice->Set));
  if (preview.Error()) {
    dialogs_.Error(tr("\"%1\": %2").arg(choice->Path, MessageText(*preview.Error())));
    return;
  }
  // A readable file that matches no code of the set stops here instead of opening an empty
  // preview.
  if (preview.Import().Imported == 0) {
    dialogs_.Inform(tr("\"%1\" has no glyph for any code of the selected set.").arg(choice->Path));
    return;
  }
  // The dialog takes the preview and deletes itself on close; open() shows it window-modal and
  // returns at once, so writing happens later, in the accepted handler.
  auto* dialog = new GlyphImportDialog(std::move(preview), QFileInfo(choice->Path).fileName(), window_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    // The set and records are taken from the dialog's own preview when it is accepted, since the
    // local preview was moved into the dialog.
    const files::GlyphImportPreview& done = dialog->Preview();
    ApplyRecords(done.Set(), done.Import().Records);
  });
  dialog->open();
}

void GlyphTransferController::RestyleAllFonts() {
  if (!session_.Analysis().Area.FontsFound) {
    dialogs_.Inform(tr("No font table was found in this image, so there are no fonts to restyle."));
    return;
  }
  auto* dialog = new RestyleFontsDialog(session_, dialogs_, window_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    // Accepting with no import loaded changes nothing; otherwise all restyled sets go in as one
    // session edit.
    if (dialog->Import()) {
      session_.Apply(files::RestyleEdit(files::RestyledSets(*dialog->Import())));
    }
  });
  dialog->open();
}

void GlyphTransferController::ApplyRecords(const fonts::GlyphSet& set,
                                           std::vector<fonts::GlyphRecord> records) {
  // One ImportEdit per call, so the whole set becomes a single undoable step.
  session_.Apply(files::ImportEdit(set, std::move(records)));
}

} // namespace karvel::ui
