#pragma once
// Owns the state objects of the editor (editor state, document, analysis results, settings)
// and is the one gate for changes of the image: regions ask it to apply a labelled edit,
// it makes the edit one step of the document's history and tells the regions what to
// redraw from the bytes and cells that changed. View changes (navigation, format, flags,
// markers) are no steps; the regions change the state and ask for ShowCurrentChar or
// RedrawAll.

#include "core/Document.h"
#include "core/EditSteps.h"
#include "core/EditorState.h"
#include "core/Settings.h"
#include "files/Edits.h"
#include "files/ImageBackup.h"
#include "files/OpenedImage.h"
#include "firmware/Analysis.h"
#include "firmware/AnalysisContext.h"
#include "firmware/ImageFile.h"
#include "fonts/FontContext.h"
#include "fonts/FontListing.h"
#include "views/CanvasLook.h"

#include <QObject>

#include <optional>
#include <string>
#include <vector>

namespace karvel::ui {

class EditorSession : public QObject {
  Q_OBJECT
public:
  explicit EditorSession(QObject* parent = nullptr) : QObject(parent) {}

  // Queries
  core::EditorState& State() { return state_; }
  firmware::Analysis& Analysis() { return analysis_; }
  core::Settings& Settings() { return settings_; }
  // The discovered fonts, the sets of the selected one, the selection and the codes of the
  // current character, which the tables and the group "Codes" show.
  fonts::FontListing& Listing() { return listing_; }
  const core::EditorState& State() const { return state_; }
  // The image and its history. Regions read it; they change it only through Apply, and New
  // and Open replace it through ReplaceImage.
  const core::Document& Document() const { return document_; }
  const core::Image& Image() const { return document_.Content(); }
  const firmware::Analysis& Analysis() const { return analysis_; }
  // The colours the canvas and the preview draw the glyph in.
  const views::CanvasLook& Look() const { return look_; }
  const core::Settings& Settings() const { return settings_; }
  // The save dialog as the last Open prepared it: folder, file name, filter index.
  firmware::SaveDialogPreset& SaveDialog() { return saveDialog_; }
  // Saves of the image go through here, which keeps the opened file's first content.
  files::ImageBackup& Backup() { return backup_; }
  // The image as its file held it at the Open: what the overview compares glyphs with.
  files::OpenedImage& Opened() { return opened_; }
  const files::OpenedImage& Opened() const { return opened_; }
  // The image differs from the file it was opened from or last saved to, or the canvas holds
  // strokes not written into it: what New, Open and closing ask about.
  bool HasUnsavedChanges() const;
  // The file the image was opened from or last saved to, or the blank image's name.
  std::string ImageName() const;
  // "KARVEL  [name]  size" with the place of the desktop's modified mark.
  QString Caption() const;

  // What the analysis needs from the session: program folder and F16 option.
  firmware::AnalysisContext MakeAnalysisContext() const;
  // The font listing's view of the session; valid while the session lives.
  fonts::FontContext MakeFontContext();

  // Changes
  // Runs body as one step labelled label and redraws what it changed.
  void Apply(const std::string& label, const core::StepBody& body,
             core::CharSource source = core::CharSource::Glyph);
  void Apply(const files::Edit& edit) { Apply(edit.Label, edit.Run, edit.Source); }
  // A mouse stroke on the canvas: opened at the press, each paint inside it, closed at the
  // release; one step however many cells it paints.
  void BeginStroke(const std::string& label = core::kDrawLabel,
                   core::UnchangedStroke unchanged = core::UnchangedStroke::Keep);
  void Paint(const core::StepBody& paint);
  void EndStroke();
  void Undo();
  void Redo();
  // Reads the codes of the current character into the listing, or none where the selected
  // set does not hold it; other moves leave the codes as they were.
  void ReadCurrentCharCodes();
  // Forgets the codes: the group "Codes" shows blank labels.
  void ForgetCharCodes();
  // The image was written to the file at path: it is saved there and named after it.
  void Saved(const std::string& path);
  // New and Open: replace puts another image with an empty history in place of the old one.
  void ReplaceImage(const core::StepBody& replace);
  void ReplaceImage(core::Image image, std::string path = {});

  // After any change of offset, page or format: the strokes of the character left are
  // forgotten, the character at CurOffset is decoded into WorkingGlyph, the regions show the
  // addresses, then everything redraws.
  void ShowCurrentChar();
  // After any change of view state (markers, flags, options) that the character keeps; row 0
  // first takes the automatic width that new flags may give it.
  void RedrawAll();
  // After a paint of the stroke: the canvas has shown the cell; the others follow.
  void CharEdited(bool written) { emit charEdited(written); }

signals:
  // The current offset, page or format changed: address fields and row addresses.
  void currentCharShown();
  // Every region redraws from the state.
  void redrawAll();
  // One pixel of WorkingGlyph was painted with the mouse; written: it is already in the image.
  void charEdited(bool written);
  // The working glyph or the bytes of the current character changed: canvas, preview and
  // width panel redraw.
  void glyphChanged();
  // Image bytes changed: the map repaints the thumbnails that hold them.
  void bytesChanged(const std::vector<core::ByteRange>& ranges);
  // The history or the saved state changed: the Undo and Redo items, the caption's mark.
  void historyChanged();
  // A step, an undo or a redo changed these image bytes (also when the view moved with it).
  void imageEdited(const std::vector<core::ByteRange>& ranges);
  // New or Open put other bytes in place; the image was saved.
  void imageReplaced();
  void imageSaved();

private:
  // Before the glyph is shown after a change of it, its format or its flags, row 0 takes the
  // automatic width, which the canvas shows and the next write stores.
  void Show(const core::StepEffect& effect);

  core::EditorState state_;
  views::CanvasLook look_;
  core::Document document_;
  firmware::Analysis analysis_;
  core::Settings settings_;
  fonts::FontListing listing_;
  firmware::SaveDialogPreset saveDialog_;
  files::ImageBackup backup_;
  files::OpenedImage opened_;
  std::optional<core::CharMatrix> strokeStart_;
  core::UnchangedStroke strokeUnchanged_ = core::UnchangedStroke::Keep;
};

} // namespace karvel::ui
