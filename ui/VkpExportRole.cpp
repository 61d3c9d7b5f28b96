/*
 * Connects the vkp panel of the AboutBox to the session's settings and to the export functions of
 * files. File > Save vkp runs OpenVkpExport, which builds a patch with the current header and,
 * when anything was opened, sets the box's version and caption and shows the window if Show
 * reports a patch. The Smart and Safe boxes and the Align spin box write their values into the
 * session's settings and rebuild the patch through VkpExport. Show writes the settings back into
 * the controls with quiet_ set, so that this write does not start another rebuild. The Save vkp
 * button writes the memo's current text to the chosen file.
 */
#include "ui/VkpExportRole.h"

#include "files/VkpWindowState.h"
#include "ui/AboutBox.h"
#include "ui/EditorSession.h"
#include "ui/FileDialogs.h"
#include "ui/ModelText.h"
#include "ui/UserDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTime>

namespace karvel::ui {

namespace {

// Title, filter in the "description|patterns" form, and default extension of the dialog
// btwvkpClick opens.
constexpr FileDialogSpec kVkpDialog{"Save vkp", "v_klay patch|*.vkp", "vkp"};

// The locale's long time format without its time zone ("t"): the long time of the header is
// the time of day, as the command line's export writes it too.
QString LongTimeFormat(const QLocale& locale) {
  QString format;
  bool quoted = false;
  // quoted flips on every apostrophe before the test, so both quote marks and any 't' between them
  // are kept; only a bare 't' is dropped. For example, "HH:mm:ss t" becomes "HH:mm:ss ".
  for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
    quoted ^= c == u'\'';
    if (quoted || c != u't') {
      format += c;
    }
  }
  // Trimming removes the space that stood before the dropped zone, so "HH:mm:ss " becomes
  // "HH:mm:ss".
  return format.trimmed();
}

// Returns the same pointer, so a widget can be created, named and placed in one expression inside
// the member initializer list.
template <typename T> T* Named(T* widget, const char* name, const QRect& place) {
  widget->setObjectName(name);
  widget->setGeometry(place);
  return widget;
}

} // namespace

// Each control is a child of the box's vkp panel, which owns it; the role keeps only raw pointers.
VkpExportRole::VkpExportRole(EditorSession& session, AboutBox& box, QAction& saveVkp, UserDialogs& dialogs,
                             QObject* parent)
    : QObject(parent), session_(session), box_(box), dialogs_(dialogs),
      ckSMode_(Named(new QCheckBox(tr("Smart"), box.VkpPanel()), "ckSMode", {6, 16, 74, 20})),
      ckSafe_(Named(new QCheckBox(tr("Safe"), box.VkpPanel()), "ckSafe", {6, 40, 74, 20})),
      spAlign_(Named(new QSpinBox(box.VkpPanel()), "spAlign", {6, 92, 56, 22})),
      btwvkp_(Named(new QPushButton(tr("Save vkp"), box.VkpPanel()), "btwvkp", {6, 128, 68, 25})) {
  Named(new QLabel(tr("Align:"), box.VkpPanel()), "AlignLabel", {6, 72, 60, 16});
  spAlign_->setToolTip(tr("Align"));
  spAlign_->setRange(files::kMinAlign, files::kMaxAlign); // at most 3 digits
  // Eight is the value until Show copies the stored Align into the spin box.
  spAlign_->setValue(8);
  // The signals are connected only after the initial values are set, so setting Align to 8 above
  // does not start a rebuild.
  connect(&saveVkp, &QAction::triggered, this, &VkpExportRole::OpenVkpExport);
  // Both boxes share one slot, and that slot reads both boxes, so either toggle stores both flags.
  connect(ckSMode_, &QCheckBox::toggled, this, &VkpExportRole::ckSModeClick);
  connect(ckSafe_, &QCheckBox::toggled, this, &VkpExportRole::ckSModeClick);
  connect(spAlign_, &QSpinBox::valueChanged, this, &VkpExportRole::spAlignChange);
  connect(btwvkp_, &QPushButton::clicked, this, &VkpExportRole::btwvkpClick);
}

void VkpExportRole::OpenVkpExport() {
  const core::EditorState& state = session_.State();
  const files::VkpOpening opening =
      files::OpenVkpExport(session_.Settings(), state, session_.Image(), CurrentVkpHeader(session_));
  // Nothing was opened, so the box keeps its version and caption and no window is shown.
  if (opening.NothingOpened) {
    return;
  }
  box_.SetVersion(QString::fromStdString(state.AppVersion), QString::fromStdString(state.BuildNumber));
  box_.SetVkpRole(ModelText(files::VkpWindowCaption(state.AppTitle)));
  // Show returns true only for a result with changes, so the window opens only when there is a
  // patch to show.
  if (Show(opening.Result)) {
    ShowWindow();
  }
}

bool VkpExportRole::VkpExport() {
  const core::Settings& settings = session_.Settings();
  // The slots have already copied the control values into the settings, so the options are read
  // from there and not from the widgets.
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
  const QLocale locale;
  // The date uses the locale's short format, and the time uses the long format without the zone.
  header.Date = locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
  header.Time = locale.toString(QTime::currentTime(), LongTimeFormat(locale)).toStdString();
  // The firmware summary is filled only when the database matched or fonts were found; otherwise
  // it keeps its default.
  if (analysis.Db.DbMatched || analysis.Area.FontsFound) {
    header.FirmwareSummary = analysis.Id.FirmwareSummary;
  }
  return header;
}

bool VkpExportRole::Show(const files::VkpResult& result) {
  const core::Settings& settings = session_.Settings();
  // setChecked and setValue emit toggled and valueChanged, whose slots would call VkpExport again;
  // quiet_ makes those slots return at once.
  quiet_ = true;
  ckSMode_->setChecked(settings.SmartMode);
  ckSafe_->setChecked(settings.SafeMode);
  spAlign_->setValue(settings.Align);
  quiet_ = false;
  // Clearing the memo keeps Save vkp from writing the text of an earlier patch. A result with no
  // changes gets Inform; every other status gets Error.
  if (result.Status != files::VkpStatus::Changes) {
    box_.Memo1()->clear();
    const QString message = QString::fromStdString(result.Message);
    if (result.Status == files::VkpStatus::NoChanges) {
      dialogs_.Inform(message);
    } else {
      dialogs_.Error(message);
    }
    return false;
  }
  // The text area keeps lines apart by "\n"; CR LF comes back when the text is saved.
  box_.Memo1()->setPlainText(QString::fromStdString(result.Text).replace("\r\n", "\n"));
  return true;
}

void VkpExportRole::ckSModeClick() {
  // While the box shows its history role, the vkp controls change neither the settings nor the
  // text.
  if (quiet_ || box_.IsHistoryRole()) {
    return;
  }
  core::Settings& settings = session_.Settings();
  settings.SmartMode = ckSMode_->isChecked();
  settings.SafeMode = ckSafe_->isChecked();
  VkpExport();
}

void VkpExportRole::spAlignChange() {
  if (quiet_ || box_.IsHistoryRole()) {
    return;
  }
  session_.Settings().Align = spAlign_->value();
  VkpExport();
}

void VkpExportRole::btwvkpClick() {
  // The folder and name of the image save dialog, which the last Open prepared.
  const firmware::SaveDialogPreset& sd = session_.SaveDialog();
  FileDialogRequest request;
  request.Title = kVkpDialog.Title;
  request.Filter = kVkpDialog.Filter;
  request.DefaultSuffix = kVkpDialog.DefaultExtension;
  request.Directory = QString::fromStdString(sd.InitialDir);
  request.FileName =
      QString::fromStdString(files::VkpFileName(sd.FileName.empty() ? "blank.bin" : sd.FileName));
  const std::optional<FileChoice> choice = dialogs_.SaveFile(request);
  if (!choice) {
    return;
  }
  // The text as it stands, hand edits included, in the local 8-bit encoding.
  const QByteArray bytes = box_.Memo1()->toPlainText().toLocal8Bit();
  const files::CommandResult saved =
      files::SaveVkpText(choice->Path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
  // A successful save shows nothing; only a failure reports the message of SaveVkpText.
  if (!saved.ok) {
    dialogs_.Error(QString::fromStdString(saved.Message));
  }
}

void VkpExportRole::ShowWindow() {
  // Non-modal, on top of the main window, centred on the screen.
  if (const QScreen* screen = box_.screen(); screen != nullptr) {
    // Moves the box so that its centre falls on the centre of the screen's available area. Without
    // a screen, it opens where it last stood.
    box_.move(screen->availableGeometry().center() - box_.rect().center());
  }
  box_.show();
  box_.raise();
}

} // namespace karvel::ui
