/*
 * Assembles the main window from its regions, action sets and controllers, all sharing one
 * EditorSession, and drives start-up, session reset and exit. The constructor's steps run in a
 * fixed order: regions first, because the actions and controllers are wired to the canvas, info
 * panel, block bar and bottom row; the controllers next, since the Open lambda uses fileMenu_ and
 * recovery_; and Start last, because it resets and redraws everything built before it.
 */
#include "ui/MainWindow.h"

#include "core/GlyphCodec.h"
#include "core/Navigation.h"
#include "core/SessionReset.h"
#include "core/SettingsFile.h"
#include "files/NewFile.h"
#include "firmware/CompanionFiles.h"
#include "firmware/InfoSummary.h"
#include "firmware/ProgramInfo.h"
#include "fonts/FontTable.h"
#include "ui/AddressColumn.h"
#include "ui/BlockBar.h"
#include "ui/BlockBarController.h"
#include "ui/BottomRow.h"
#include "ui/CodesGroup.h"
#include "ui/EditActions.h"
#include "ui/FileMenuController.h"
#include "ui/FontToolWindows.h"
#include "ui/FormatPanel.h"
#include "ui/GlyphCanvas.h"
#include "ui/GlyphTransferController.h"
#include "ui/HelpActions.h"
#include "ui/HistoryWindow.h"
#include "ui/InfoPanel.h"
#include "ui/LanguageMenu.h"
#include "ui/MainWindowActions.h"
#include "ui/MainWindowMenus.h"
#include "ui/MainWindowToolBar.h"
#include "ui/MapPanel.h"
#include "ui/NavigationActions.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationKeys.h"
#include "ui/OpenActions.h"
#include "ui/PatchExportWindow.h"
#include "ui/RecoveryController.h"
#include "ui/ReferenceActions.h"
#include "ui/ScriptToolButtons.h"
#include "ui/ToolGroup.h"
#include "ui/TransformActions.h"
#include "ui/UserDialogs.h"
#include "ui/VkpPatchController.h"
#include "ui/WindowLanguage.h"
#include "ui/WindowPlaces.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace karvel::ui {

MainWindow::MainWindow(const StartupOptions& options, QWidget* parent)
    : QMainWindow(parent), programVersion_(options.ProgramVersion.toStdString()),
      dialogs_(options.Dialogs ? options.Dialogs : std::make_shared<QtUserDialogs>(this)),
      language_(options.Language.empty() ? SystemLanguage() : options.Language), client_(new QWidget(this)),
      actions_(new MainWindowActions(this)) {
  setObjectName("mainWindow");
  // A fixed single border: the system menu, minimise and close, but no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(QFont("DejaVu Sans", 8));
  client_->setFixedSize(kClientSize);
  setCentralWidget(client_);
  // The fixed size constraint makes the window follow its fixed client area plus the menu bar, so
  // it cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  RememberPlace(*this, "Main");
  places_ = new WindowPlaces(*this);

  BuildRegions();
  BuildActions();
  WireOptions();
  BuildOpenAndHelp();
  Start(options);
}

void MainWindow::BuildRegions() {
  (new NavigationBar(session_, client_))->move(2, 40);
  (new AddressColumn(session_, client_))->move(2, 69);
  canvas_ = new GlyphCanvas(session_, client_);
  canvas_->move(74, 68);
  info_ = new InfoPanel(session_, client_);
  info_->move(337, 40);
  (new MapPanel(session_, client_))->move(462, 40);
  format_ = new FormatPanel(session_, client_);
  format_->move(612, 40);
  blockBar_ = new BlockBar(session_, client_);
  blockBar_->move(1, 362);
  bottomRow_ = new BottomRow(session_, client_);
  bottomRow_->move(0, 396);
  bottomRow_->PlaceCodesGroup(new CodesGroup(session_, nullptr));
}

void MainWindow::BuildActions() {
  auto* edit = new EditActions(session_, this);
  ConnectDrawingTools(*edit);
  auto* transforms = new TransformActions(session_, this);
  // Bundles the edit and transform commands so the tool bar and the Edit menu share the same
  // action objects.
  const GlyphToolActions glyph{edit->Clear, edit->Copy, edit->Paste, edit->Read,
                               edit->Write, edit->Undo, edit->Redo,  transforms->Menu()};
  auto* navigation = new NavigationActions(session_, this);
  addActions(navigation->ArrowActions());
  new NavigationKeys(
      *this, {client_->findChild<QWidget*>("addressEdit"), blockBar_->StartField(), blockBar_->EndField()});
  toolBar_ = new MainWindowToolBar(*actions_, glyph, client_);
  auto* languages = new LanguageMenu(session_, *dialogs_, language_, this);
  helpMenu_ = BuildMainMenus(*menuBar(), *actions_, glyph, navigation->MenuActions(), languages->Menu());
  // The Help menu title answers to F2.
  auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
  // Opens the Help menu by making its title the menu bar's active action; helpMenu_ is the menu
  // BuildMainMenus returned.
  connect(f2, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(helpMenu_->menuAction()); });
  // Exit goes through close(), so it passes the same unsaved-changes check and settings save in
  // closeEvent as the title bar's close button.
  connect(actions_->Exit, &QAction::triggered, this, &QWidget::close);
  fileMenu_ = new FileMenuController(*this, *dialogs_);
  recovery_ = new RecoveryController(*this, *dialogs_);
  new BlockBarController(session_, *blockBar_, *actions_, *dialogs_, this);
  new GlyphTransferController(session_, *actions_, *dialogs_, this);
  auto* tools = new FontToolWindows(session_, *actions_, *dialogs_, this);
  tools->SetOverviewMenuHook([transforms](QMenu& menu, const std::vector<OverviewPick>& picked) {
    transforms->AddPickedMenu(menu, picked);
  });
  new ReferenceActions(session_, *canvas_, *actions_->ShowReference, *dialogs_, this);
  new VkpPatchController(session_, *actions_, *dialogs_, this);
  new ScriptToolButtons(session_, *actions_, *bottomRow_->SetView(), *bottomRow_->SaveFonts(), *dialogs_,
                        this);
  // The caption and its modified mark, in one place.
  connect(&session_, &EditorSession::historyChanged, this, &MainWindow::ShowCaption);
  // On every full redraw the caption is refreshed, and the five script buttons are shown only
  // while the database offers a script switch.
  connect(&session_, &EditorSession::redrawAll, this, [this] {
    ShowCaption();
    const bool visible = session_.Analysis().Db.ScriptSwitchOffered;
    for (QAction* script :
         {actions_->Cyrillic, actions_->Greek, actions_->Icons, actions_->Numbers, actions_->English}) {
      script->setVisible(visible);
    }
  });
}

void MainWindow::ConnectDrawingTools(EditActions& edit) {
  connect(info_->Tools(), &ToolGroup::toolChosen, canvas_, &GlyphCanvas::SetTool);
  // The lambdas read canvas_ when called; it is already set, because BuildRegions runs before
  // BuildActions.
  edit.SetSelectionClipboard([this] { return canvas_->CopySelection(); },
                             [this] { return canvas_->PasteSelection(); });
}

// Each Options item writes its new checked state into the session's option switches; they go back
// to the settings file only in closeEvent.
void MainWindow::WireOptions() {
  core::OptionSwitches& options = session_.State().Options;
  connect(actions_->AutoWrite, &QAction::triggered, this, [&options](bool on) { options.AutoWrite = on; });
  connect(actions_->SizePrefix, &QAction::triggered, this, [&options](bool on) { options.SizePrefix = on; });
  connect(actions_->AddrPrefix, &QAction::triggered, this, [&options](bool on) { options.AddrPrefix = on; });
  // Unlike the other switches, Test and Zoom also refresh the view at once.
  connect(actions_->TestMode, &QAction::triggered, this, [this, &options](bool on) {
    options.Test = on;
    session_.RedrawAll();
  });
  connect(actions_->Zoom, &QAction::triggered, this, [this, &options](bool on) {
    options.Zoomx2 = on;
    core::ResetMap(session_.State());
    session_.ShowCurrentChar();
  });
}

void MainWindow::BuildOpenAndHelp() {
  open_ = new OpenActions(session_, *dialogs_, {canvas_, blockBar_->Progress()}, this);
  // Open proceeds only if the unsaved-changes check allows it, and recovery is offered after the
  // open.
  connect(actions_->Open, &QAction::triggered, this, [this] {
    if (fileMenu_->MayDiscardChanges()) {
      open_->ChooseAndOpen();
      recovery_->OfferRecovery();
    }
  });
  connect(actions_->PluginsLoad, &QAction::triggered, open_, &OpenActions::ChooseAndLoadPlugin);
  history_ = new HistoryWindow(MainWindowToolBar::kWebAddress, this);
  help_ = new HelpActions(session_, *history_, *dialogs_, language_, this);
  connect(actions_->History, &QAction::triggered, help_, &HelpActions::ShowHistory);
  connect(actions_->FileFormat, &QAction::triggered, help_, &HelpActions::ShowFileFormat);
  connect(actions_->Help, &QAction::triggered, help_, &HelpActions::ShowHelp);
  patchExport_ =
      new PatchExportWindow(session_, *actions_->SaveVkp, *dialogs_, MainWindowToolBar::kWebAddress, this);
}

// setChecked does not emit triggered, so setting the ticks here does not run the WireOptions
// handlers back into the state.
void MainWindow::ShowOptions() {
  const core::OptionSwitches& options = session_.State().Options;
  actions_->AutoWrite->setChecked(options.AutoWrite);
  actions_->Zoom->setChecked(options.Zoomx2);
  actions_->SizePrefix->setChecked(options.SizePrefix);
  actions_->AddrPrefix->setChecked(options.AddrPrefix);
  actions_->TestMode->setChecked(options.Test);
}

void MainWindow::Start(const StartupOptions& options) {
  core::EditorState& state = session_.State();
  // An explicit AppDir overrides the start-up lookup's folders; an empty one keeps
  // options.Folders.
  state.AppDir = options.AppDir.isEmpty() ? options.Folders : core::AppFolders(options.AppDir.toStdString());
  recoveryFolder_ = options.RecoveryFolder;
  // The default recovery folder applies only with an explicit AppDir or portable folders;
  // installed folders without a RecoveryFolder leave it empty.
  if (recoveryFolder_.empty() && (!options.AppDir.isEmpty() || options.Folders.Portable)) {
    recoveryFolder_ = state.AppDir.Data + "/recovery";
  }
  state.OpenedFile.clear();
  state.AppVersion = firmware::AppVersionOf(programVersion_);
  state.AppTitle = firmware::AppTitleOf(programVersion_);
  // Must follow the AppDir and version setup: the reset reads the settings file under AppDir,
  // shows AppTitle and derives the build number from programVersion_.
  ResetSession();
  // Window places come from the settings that ResetSession has just loaded.
  places_->Restore(session_.Settings().Windows);
  if (!options.Arguments.isEmpty()) {
    // Only the first argument is used; later ones are ignored.
    state.FileName = options.Arguments.first().toStdString();
  }
  firmware::DatabaseState& db = session_.Analysis().Db;
  db.LeftColumnCode.Text = firmware::StartupLanguageLabel(state.AppDir, db.LangCode);
  history_->SetVersion(QString::fromStdString(state.AppVersion), QString::fromStdString(state.BuildNumber));
  history_->SetFolders(core::DescribeAppFolders(state.AppDir, recoveryFolder_));
  // The blank image is drawn first, so the window is complete even when no file is given.
  session_.RedrawAll();
  // The image named on the command line, when it exists; any other name leaves the blank one.
  if (!options.Arguments.isEmpty() && firmware::RegularFileExists(state.FileName)) {
    open_->LoadImage(options.Arguments.first());
    recovery_->OfferRecovery();
  }
}

void MainWindow::ResetSession() {
  core::EditorState& state = session_.State();
  // Settings are read anew from the file on every reset.
  session_.Settings() = core::LoadSettings(SettingsPath());
  const core::Settings& settings = session_.Settings();

  // Nothing found yet: no analysis, an empty font listing, the language from the settings or
  // the desktop. The labels and Save Fonts follow from the fresh analysis state.
  session_.Analysis() = {};
  fonts::ResetFontListing(session_.Listing());
  session_.Listing().SetFirstCode = 0;
  // Must follow the analysis reset above, which would otherwise wipe the language code again.
  session_.Analysis().Db.LangCode = firmware::InitialLangCode(settings.LFlang, SystemLanguage());
  blockBar_->Reset();

  // NewFile builds the blank image inside ReplaceImage, using the analysis just cleared and the
  // settings just loaded.
  session_.ReplaceImage([&](core::EditorState& edited, core::Document& document) {
    files::NewFile(edited, document, session_.Analysis(), settings);
  });
  session_.Listing().Figures.reset();
  session_.ForgetCharCodes();
  state.BuildNumber = firmware::BuildNumberOf(programVersion_);

  // The format panel takes the character size now in the state.
  format_->SetCharFormat(state.CharWidth, state.CharHeight);
  core::ClearWorkingGlyph(state);
  firmware::ClearFontButtons(state, session_.Analysis().Id.Summary);

  info_->SetTitle(QString::fromStdString(state.AppTitle));
  ShowOptions();
  session_.ShowCurrentChar();
  // The summary is reset after the font buttons are cleared and shown on the next line, so the
  // label shows the reset summary at once rather than at the next redraw.
  firmware::ResetInfoSummary(session_.Analysis().Id.Summary);
  info_->ShowInfoLabel();
}

std::string MainWindow::SettingsPath() const {
  return session_.State().AppDir.SettingsFile();
}

void MainWindow::ShowCaption() {
  setWindowTitle(session_.Caption());
  setWindowModified(session_.HasUnsavedChanges());
}

// When the discard check refuses, the event is ignored: the window stays open and nothing is
// saved.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!fileMenu_->MayDiscardChanges()) {
    event->ignore();
    return;
  }
  core::Settings& settings = session_.Settings();
  core::StoreOptionSwitches(settings, session_.State().Options);
  settings.Windows = places_->Places();
  // A read-only file or folder must not keep the program open.
  static_cast<void>(core::SaveSettingsIn(session_.State().AppDir, settings));
  // Saved, discarded or unchanged: nothing is left to recover.
  recovery_->Discard();
  event->accept();
}

// QCoreApplication::exit stops the event loop without a closeEvent, so no settings are saved and
// the recovery journal is flushed rather than discarded.
void MainWindow::EndWithoutAsking() {
  recovery_->Flush();
  QCoreApplication::exit(0);
}

} // namespace karvel::ui
