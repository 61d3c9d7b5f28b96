#include "ui/MainWindow.h"

#include "core/GlyphCodec.h"
#include "ui/BlockBar.h"
#include "ui/BottomRow.h"
#include "ui/FormatPanel.h"
#include "ui/InfoPanel.h"
#include "ui/MainWindowActions.h"
#include "ui/MainWindowMenus.h"
#include "ui/MainWindowTexts.h"
#include "ui/MainWindowToolBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace karvel::ui {

namespace {

// Stands in for a region of a later feature at its place and size.
QWidget* Placeholder(QWidget* parent, const char* name, const QRect& place) {
  auto* widget = new QWidget(parent);
  widget->setObjectName(name);
  widget->setGeometry(place);
  return widget;
}

} // namespace

MainWindow::MainWindow(const StartupOptions& options, QWidget* parent)
    : QMainWindow(parent), client_(new QWidget(this)), actions_(new MainWindowActions(this)) {
  setObjectName("Form1");
  // A fixed single border: the system menu, minimise and close, but no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(QFont("DejaVu Sans", 8));
  client_->setFixedSize(kClientSize);
  setCentralWidget(client_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  BuildRegions();
  BuildCommands();
  WireOptions();
  FormCreate(options);
}

void MainWindow::BuildRegions() {
  info_ = new InfoPanel(session_, client_);
  info_->move(337, 40);
  info_->PlaceGroups(new QWidget, new QWidget);
  format_ = new FormatPanel(session_, client_);
  format_->move(612, 40);
  blockBar_ = new BlockBar(session_, client_);
  blockBar_->move(1, 362);
  bottomRow_ = new BottomRow(session_, client_);
  bottomRow_->move(0, 396);
  bottomRow_->PlaceCodesGroup(Placeholder(nullptr, "Codes", QRect(0, 0, 121, 93)));

  Placeholder(client_, "NavigationBar", QRect(2, 40, 329, 25));
  Placeholder(client_, "AddressColumn", QRect(2, 69, 69, 287));
  Placeholder(client_, "Img", QRect(74, 68, 257, 289));
  Placeholder(client_, "MapPanel", QRect(462, 40, 145, 320));
}

void MainWindow::BuildCommands() {
  GlyphToolActions glyph{new QAction("Clear", this), new QAction("Copy", this), new QAction("Paste", this),
                         new QAction("Read", this), new QAction("Write", this)};
  QList<QAction*> navigation;
  for (const char* text : {"- 1", "- char", "- page", "+ 1", "+ char", "+ page"}) {
    navigation << new QAction(text, this);
  }
  toolBar_ = new MainWindowToolBar(*actions_, glyph, client_);
  helpMenu_ = BuildMainMenus(*menuBar(), *actions_, glyph, navigation);
  // The Help menu title answers to F2.
  auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
  connect(f2, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(helpMenu_->menuAction()); });
  connect(actions_->Exit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::WireOptions() {
  core::OptionSwitches& options = session_.State().Options;
  connect(actions_->AutoWrite, &QAction::triggered, this, [&options](bool on) { options.AutoWrite = on; });
  connect(actions_->SizePrefix, &QAction::triggered, this, [&options](bool on) { options.SizePrefix = on; });
  connect(actions_->AddrPrefix, &QAction::triggered, this, [&options](bool on) { options.AddrPrefix = on; });
  connect(actions_->TestX, &QAction::triggered, this, [this, &options](bool on) {
    options.Test = on;
    session_.RedrawAll();
  });
  connect(actions_->Zoom, &QAction::triggered, this, [this, &options](bool on) {
    options.Zoomx2 = on;
    core::EditorState& state = session_.State();
    state.CurOffset = state.PageStart;
    state.MapCellX = 0;
    state.MapCellY = 0;
    session_.ShowCurrentChar();
  });
}

void MainWindow::ShowOptions() {
  const core::OptionSwitches& options = session_.State().Options;
  actions_->AutoWrite->setChecked(options.AutoWrite);
  actions_->Zoom->setChecked(options.Zoomx2);
  actions_->SizePrefix->setChecked(options.SizePrefix);
  actions_->AddrPrefix->setChecked(options.AddrPrefix);
  actions_->TestX->setChecked(options.Test);
}

void MainWindow::FormCreate(const StartupOptions& options) {
  core::EditorState& state = session_.State();
  state.AppDir = options.AppDir.toStdString();
  ApplyProgramVersion(state, options.ProgramVersion.toStdString());
  ResetSession();
  if (!options.Arguments.isEmpty()) {
    // Opening the named image comes with image loading; the name is kept meanwhile.
    state.FileName = options.Arguments.first().toStdString();
  }
}

void MainWindow::ResetSession() {
  core::EditorState& state = session_.State();
  session_.Analysis() = {};
  format_->Reset();
  blockBar_->Reset();
  bottomRow_->Reset();
  state.PageStart = 0;
  state.CurOffset = 0;
  state.ImageBuf = core::Image(static_cast<std::size_t>(session_.Settings().FileSize));
  state.BlockStart = 0;
  state.BlockEnd = state.FileSize() - 1;
  format_->SetCharFormat(state.CharWidth, state.CharHeight);
  core::ClearCharImage(state);
  info_->SetTitle(QString::fromStdString(state.AppTitle));
  setWindowTitle(QString::fromStdString(FileCaption(state.FileName, state.FileSize())));
  ShowOptions();
  session_.ShowCurrentChar();
  info_->ResetInfoLabel();
}

std::string MainWindow::SettingsPath() const {
  return QDir(QString::fromStdString(session_.State().AppDir)).filePath("krv.ini").toStdString();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
}

} // namespace karvel::ui
