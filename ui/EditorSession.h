#pragma once
// Owns the state objects of the editor (editor state, analysis results, settings) and tells
// the window regions when to redraw. Regions keep a reference to the session, read the
// state to draw, call core operations to change it, then ask the session to redraw.

#include "core/EditorState.h"
#include "core/Settings.h"
#include "firmware/Analysis.h"
#include "firmware/AnalysisContext.h"
#include "firmware/ImageFile.h"
#include "fonts/FontContext.h"
#include "fonts/FontTables.h"

#include <QObject>

namespace karvel::ui {

class EditorSession : public QObject {
  Q_OBJECT
public:
  explicit EditorSession(QObject* parent = nullptr) : QObject(parent) {}

  core::EditorState& State() { return state_; }
  firmware::Analysis& Analysis() { return analysis_; }
  core::Settings& Settings() { return settings_; }
  // The font and character-set tables with the code labels they drive.
  fonts::FontTables& Tables() { return tables_; }
  const core::EditorState& State() const { return state_; }
  const firmware::Analysis& Analysis() const { return analysis_; }
  const core::Settings& Settings() const { return settings_; }
  // The save dialog SD as the last Open prepared it: folder, file name, filter index.
  firmware::SaveDialogPreset& SaveDialog() { return saveDialog_; }

  // The window's SetCharFormat (format panel), which the analysis and the font tables call.
  void SetFormatSetter(firmware::FormatSetter setter) { formatSetter_ = std::move(setter); }
  // What the analysis needs from the session: program folder, F16 option, SetCharFormat.
  firmware::AnalysisContext MakeAnalysisContext() const;
  // The font tables' view of the session; valid while the session lives.
  fonts::FontContext MakeFontContext();

  // After any change of offset, page or format: decodes the character at CurOffset into
  // CharImage, lets the regions show the addresses, then redraws everything.
  void ShowCurrentChar();
  // After any change of the pixel matrix or of the block markers.
  void RedrawAll() { emit redrawAll(); }
  // After a mouse edit of one pixel: the canvas has painted the cell; the preview and the
  // width panel redraw, and when the edit was written at once (AutoWrite) the map redraws
  // the thumbnail of its highlighted cell.
  void CharEdited(bool written) { emit charEdited(written); }

signals:
  // The current offset, page or format changed: address fields and row addresses.
  void currentCharShown();
  // Canvas, preview, width panel and map redraw from the state.
  void redrawAll();
  // One pixel of CharImage was edited with the mouse; written: it is already in the image.
  void charEdited(bool written);

private:
  core::EditorState state_;
  firmware::Analysis analysis_;
  core::Settings settings_;
  fonts::FontTables tables_;
  firmware::SaveDialogPreset saveDialog_;
  firmware::FormatSetter formatSetter_;
};

} // namespace karvel::ui
