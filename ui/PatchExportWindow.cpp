/*
 * Builds the patch export window and keeps its controls, the user's settings and the patch text in
 * step. OpenVkpExport runs the first comparison through files::OpenVkpExport, and Show loads the
 * settings into the controls and the result into the text area. Later toggles and Align changes
 * write Settings and rebuild the patch through VkpExport. Show sets quiet_ while it moves the
 * controls, so its own changes start no new comparison. SavePatchText writes whatever the text
 * area holds, and CurrentVkpHeader stamps each patch with the program, the local date and time
 * and, when known, the firmware.
 */
#include "ui/PatchExportWindow.h"

#include "files/VkpWindowState.h"
#include "ui/EditorSession.h"
#include "ui/FileDialogs.h"
#include "ui/ModelText.h"
#include "ui/ProgramFooter.h"
#include "ui/UserDialogs.h"
#include "ui/WindowPlaces.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTime>

namespace karvel::ui {

namespace {

// The vkp text lines up in columns only in a face whose characters all advance alike. The
// setup installs DejaVu Sans Mono; the system's fixed font may be a face fontconfig does
// not mark as fixed-pitch, or a proportional fallback.
QFont FixedPitchFont() {
  // Starting from the system fixed font keeps that font's size and other attributes when only the
  // family is swapped.
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (QFontDatabase::families().contains("DejaVu Sans Mono")) {
    font.setFamily("DejaVu Sans Mono");
  }
  return font;
}

// The locale's long time format without its time zone ("t"): the long time of the header is
// the time of day, as the command line's export writes it too.
QString LongTimeFormat(const QLocale& locale) {
  QString format;
  bool quoted = false;
  // quoted flips at each apostrophe, so a 't' inside a quoted literal survives, and the
  // apostrophes themselves are kept. Example: "HH:mm:ss t" loses its t, and trimming removes the
  // trailing space, giving "HH:mm:ss".
  for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
    quoted ^= c == u'\'';
    if (quoted || c != u't') {
      format += c;
    }
  }
  return format.trimmed();
}

// Sets the object name and fixed geometry and returns the same pointer, so a widget can be
// created, named and placed inside a member initializer.
template <typename T> T* Named(T* widget, const char* name, const QRect& place) {
  widget->setObjectName(name);
  widget->setGeometry(place);
  return widget;
}

} // namespace

// Members are initialised in declaration order, and options_ is declared before the check boxes,
// spin box and button that are created as its children.
PatchExportWindow::PatchExportWindow(EditorSession& session, QAction& saveVkp, UserDialogs& dialogs,
                                     const QString& webAddress, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), session_(session), dialogs_(dialogs),
      footer_(new ProgramFooter(*this, webAddress)), text_(new QPlainTextEdit(this)),
      options_(Named(new QWidget(this), "patchOptions", kOptionsRect)),
      smart_(Named(new QCheckBox(tr("Smart"), options_), "smartCheck", {6, 16, 74, 20})),
      safe_(Named(new QCheckBox(tr("Safe"), options_), "safeCheck", {6, 40, 74, 20})),
      align_(Named(new QSpinBox(options_), "alignSpin", {6, 92, 56, 22})),
      saveButton_(Named(new QPushButton(tr("Save vkp"), options_), "saveVkpButton", {6, 128, 68, 25})) {
  setObjectName("patchExportWindow");
  RememberPlace(*this, "HistoryAndExport");
  // The size is fixed because every child is placed with absolute geometry rather than by a
  // layout.
  setFixedSize(kWidth, ProgramFooter::kWindowHeight);
  text_->setObjectName("patchText");
  text_->setGeometry(ProgramFooter::kTextRect);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(FixedPitchFont());
  Named(new QLabel(tr("Align:"), options_), "alignLabel", {6, 72, 60, 16});
  align_->setToolTip(tr("Align"));
  align_->setRange(files::kMinAlign, files::kMaxAlign); // at most 3 digits
  // The default is set before the signals are connected, so it starts no export.
  align_->setValue(8);
  connect(&saveVkp, &QAction::triggered, this, &PatchExportWindow::OpenVkpExport);
  connect(smart_, &QCheckBox::toggled, this, &PatchExportWindow::OnModeToggled);
  connect(safe_, &QCheckBox::toggled, this, &PatchExportWindow::OnModeToggled);
  connect(align_, &QSpinBox::valueChanged, this, &PatchExportWindow::OnAlignChanged);
  connect(saveButton_, &QPushButton::clicked, this, &PatchExportWindow::SavePatchText);
  // The window is created hidden; OpenVkpExport shows it when there is a patch.
  hide();
}

QLabel* PatchExportWindow::VersionLabel() const {
  return footer_->VersionLabel();
}

void PatchExportWindow::OpenVkpExport() {
  const core::EditorState& state = session_.State();
  const files::VkpOpening opening =
      files::OpenVkpExport(session_.Settings(), state, session_.Image(), CurrentVkpHeader(session_));
  // With nothing to compare, the function returns before touching the window.
  if (opening.NothingOpened) {
    return;
  }
  // The version and title are refreshed on every open from the current state.
  footer_->SetVersion(QString::fromStdString(state.AppVersion), QString::fromStdString(state.BuildNumber));
  setWindowTitle(ModelText(files::VkpWindowCaption(state.AppTitle)));
  // Only a result with changes shows and centres the window; a message result leaves it as it was.
  if (Show(opening.Result)) {
    ShowCentred(*this, *this);
  }
}

bool PatchExportWindow::VkpExport() {
  const core::Settings& settings = session_.Settings();
  // The options come from Settings, which the toggle and Align handlers have just written.
  const files::VkpOptions options{settings.SmartMode, settings.SafeMode, settings.Align};
  return Show(files::VkpOptionsChanged(session_.Settings(), options, session_.State(), session_.Image(),
                                       CurrentVkpHeader(session_)));
}

files::VkpHeader CurrentVkpHeader(const EditorSession& session) {
  const core::EditorState& state = session.State();
  const firmware::Analysis& analysis = session.Analysis();
  files::VkpHeader header;
  header.AppTitle = state.AppTitle;
  header.BuildNumber = state.BuildNumber;
  // A default-constructed QLocale gives the application's default locale, the same for the date
  // and the time.
  const QLocale locale;
  header.Date = locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
  header.Time = locale.toString(QTime::currentTime(), LongTimeFormat(locale)).toStdString();
  // Without a database match or found fonts, the summary stays empty.
  if (analysis.Db.DbMatched || analysis.Area.FontsFound) {
    header.FirmwareSummary = analysis.Id.FirmwareSummary;
  }
  return header;
}

bool PatchExportWindow::Show(const files::VkpResult& result) {
  const core::Settings& settings = session_.Settings();
  // setChecked and setValue emit toggled and valueChanged when the value changes; quiet_ stops
  // those signals from calling OnModeToggled or OnAlignChanged and rebuilding in the middle of
  // Show.
  quiet_ = true;
  smart_->setChecked(settings.SmartMode);
  safe_->setChecked(settings.SafeMode);
  align_->setValue(settings.Align);
  quiet_ = false;
  // Any status other than Changes empties the text area, so no earlier patch stays in it.
  if (result.Status != files::VkpStatus::Changes) {
    text_->clear();
    const QString message = QString::fromStdString(result.Message);
    // NoChanges is reported as information; every other status is reported as an error.
    if (result.Status == files::VkpStatus::NoChanges) {
      dialogs_.Inform(message);
    } else {
      dialogs_.Error(message);
    }
    return false;
  }
  // The text area keeps lines apart by "\n"; CR LF comes back when the text is saved.
  text_->setPlainText(QString::fromStdString(result.Text).replace("\r\n", "\n"));
  return true;
}

void PatchExportWindow::OnModeToggled() {
  if (quiet_) {
    return;
  }
  core::Settings& settings = session_.Settings();
  // Both boxes are read, whichever one toggled.
  settings.SmartMode = smart_->isChecked();
  settings.SafeMode = safe_->isChecked();
  VkpExport();
}

void PatchExportWindow::OnAlignChanged() {
  if (quiet_) {
    return;
  }
  session_.Settings().Align = align_->value();
  VkpExport();
}

void PatchExportWindow::SavePatchText() {
  // The folder and name of the image save dialog, which the last Open prepared.
  const firmware::SaveDialogPreset& saveDialog = session_.SaveDialog();
  FileDialogRequest request = RequestFor(files::FileKind::VkpPatch, FileDialogUse::Save, kSaveVkpTitle);
  request.Directory = QString::fromStdString(saveDialog.InitialDir);
  request.FileName = QString::fromStdString(
      files::VkpFileName(saveDialog.FileName.empty() ? "blank.bin" : saveDialog.FileName));
  const std::optional<FileChoice> choice = dialogs_.SaveFile(request);
  if (!choice) {
    return;
  }
  // The text as it stands, hand edits included, in the local 8-bit encoding.
  const QByteArray bytes = text_->toPlainText().toLocal8Bit();
  const files::CommandResult saved =
      files::SaveVkpText(choice->Path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
  // On failure only the message is shown; the text stays in the window.
  if (!saved.ok) {
    dialogs_.Error(QString::fromStdString(saved.Message));
  }
}

} // namespace karvel::ui
