/*
 * Opens an image in a fixed order: read, replace the document, analyse, end the progress report,
 * then apply a file-name size prefix. A failed read returns before the editor or document change.
 * Database and prefix errors go into the outcome while the image stays loaded.
 */
#include "fonts/ImageLoad.h"

#include "core/Navigation.h"
#include "core/SessionReset.h"
#include "fonts/ImageAnalysis.h"

#include <filesystem>

namespace karvel::fonts {

LoadOutcome LoadImage(const std::string& path, core::EditorState& editor, core::Document& document,
                      firmware::Analysis& analysis, const firmware::AnalysisContext& context,
                      firmware::ReadProgress& progress, const firmware::ProgressReport& report,
                      FontListing* tables) {
  LoadOutcome outcome;
  firmware::ImageReadResult read = firmware::ReadImageFile(path, progress, report);
  // Only the progress report ends here; ok stays false.
  if (!read.ok) {
    // The old image stays whole; only the progress report ends.
    progress.Visible = false;
    if (report) {
      report(progress);
    }
    outcome.error = read.error;
    return outcome;
  }
  outcome.ok = true;
  // The full path: the vkp export reads the file again later, whatever the current folder.
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  // If absolute fails, the path as given is kept.
  editor.OpenedFile = ec ? path : full.string();
  core::ReplaceImage(editor, document, std::move(read.image), path);
  outcome.SaveDialog = firmware::PrepareSaveDialog(editor.OpenedFile);

  // The analysis reads the document's new content and reuses the survey made during this read.
  const firmware::RecordResult lookup =
      AnalyzeImage(editor, document.Content(), analysis, context, tables, &read.survey);
  if (!lookup.ok) {
    outcome.lookupError = lookup.error;
  }
  progress.Visible = false;
  if (report) {
    report(progress);
  }
  // The prefix is applied after the analysis, so its format is set last.
  if (editor.Options.SizePrefix) {
    const firmware::NameFormat format = firmware::FormatFromFileName(path);
    if (format.Applies) {
      core::SetCharFormat(editor, format.Width, format.Height);
    } else {
      outcome.formatError = format.error;
    }
  }
  return outcome;
}

} // namespace karvel::fonts
