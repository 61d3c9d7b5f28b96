/*
 * Builds the main window's fixed tool bar from actions it does not own. The constructor first sets
 * the bar's geometry and look, then adds the actions in groups separated by separators, and ends
 * with the web-address label at the far right. AddButtons gives each added action's button the
 * same fixed size.
 */
#include "ui/MainWindowToolBar.h"

#include "ui/MainWindowActions.h"

#include <QAction>
#include <QLabel>

namespace karvel::ui {

MainWindowToolBar::MainWindowToolBar(const MainWindowActions& actions, const GlyphToolActions& glyph,
                                     QWidget* parent)
    : QToolBar(parent) {
  setObjectName("mainToolBar");
  setGeometry(kRect);
  // Neither movable nor floatable, so the bar stays at kRect.
  setMovable(false);
  setFloatable(false);
  setIconSize(QSize(16, 16));
  setToolButtonStyle(Qt::ToolButtonIconOnly);

  AddButtons({actions.New, actions.Open, actions.Merge, actions.Save, actions.SaveVkp});
  addSeparator();
  AddButtons({glyph.Clear, glyph.Copy, glyph.Paste});
  addSeparator();
  AddButtons({glyph.Read, glyph.Write});
  addSeparator();
  AddButtons({actions.ShowReference});
  addSeparator();
  AddButtons({actions.Cyrillic, actions.Greek, actions.Icons, actions.Numbers, actions.English});
  addSeparator();

  // The expanding spacer takes all free width, which pushes the label added after it to the right
  // end.
  auto* spacer = new QWidget(this);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  addWidget(spacer);
  auto* webAddress = new QLabel(this);
  webAddress->setObjectName("webAddressLabel");
  // %1 fills both the link target and its visible text with the same address.
  webAddress->setText(QString("<a href=\"%1\">%1</a>").arg(kWebAddress));
  webAddress->setCursor(Qt::PointingHandCursor);
  webAddress->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Opened with the desktop's default handler for web addresses.
  webAddress->setOpenExternalLinks(true);
  webAddress->setContentsMargins(0, 0, 6, 0);
  addWidget(webAddress);
}

void MainWindowToolBar::AddButtons(std::initializer_list<QAction*> group) {
  for (QAction* action : group) {
    addAction(action);
    // The tool button for an action exists only after addAction, so the size must be set here,
    // after adding it; each button becomes 25 by 24 whatever its icon.
    widgetForAction(action)->setFixedSize(kButtonSize);
  }
}

} // namespace karvel::ui
