/*
 * Lays out the bar by hand with absolute positions: the caption, then four pairs in a row. Each
 * pair is a letter label followed by a "-" and a "+" button. Every button calls
 * NavigationActions::Step with its own step, the same path the Navigation menu commands take.
 */
#include "ui/NavigationBar.h"

#include "core/Navigation.h"
#include "ui/EditorSession.h"
#include "ui/NavigationActions.h"

#include <QLabel>
#include <QPushButton>

namespace karvel::ui {
namespace {

struct StepButton {
  const char* name;
  const char* caption;
  QString hint;
  core::OffsetStep command;
};

struct StepPair {
  const char* label;
  StepButton minus;
  StepButton plus;
};

// Each pair fills 66 pixels: a 10-pixel label and two buttons of 26 plus a 1-pixel gap make 64,
// which leaves 2 pixels before the next pair.
constexpr int kPairLeft = 63;
constexpr int kPairWidth = 66;
constexpr int kLabelWidth = 10;
constexpr int kButtonWidth = 26;
constexpr int kButtonHeight = 23;

} // namespace

NavigationBar::NavigationBar(EditorSession& session, QWidget* parent) : QWidget(parent) {
  using enum core::OffsetStep;
  setObjectName("navigationBar");
  setFixedSize(kSize);
  auto* caption = new QLabel(tr("Hex offset"), this);
  // The caption spans from 2 to 61, just short of the first pair at 63.
  caption->setGeometry(2, 0, kPairLeft - 4, kSize.height());

  const StepPair pairs[] = {
      {"1",
       {"minusOneButton", "-", tr("Decrease offset by 1"), MinusOne},
       {"plusOneButton", "+", tr("Increase offset by 1"), PlusOne}},
      {"2",
       {"minusTwoButton", "-", tr("Decrease offset by 2"), MinusTwo},
       {"plusTwoButton", "+", tr("Increase offset by 2"), PlusTwo}},
      {"C",
       {"minusCharButton", "-", tr("Decrease offset by charsize"), MinusChar},
       {"plusCharButton", "+", tr("Increase offset by charsize"), PlusChar}},
      {"P",
       {"minusPageButton", "-", tr("Decrease offset by charsize x 32"), MinusPage},
       {"plusPageButton", "+", tr("Increase offset by charsize x 32"), PlusPage}},
  };
  // The pairs start at 63, 129, 195 and 261; the last ends at 327, inside the bar's width of 329.
  int left = kPairLeft;
  for (const StepPair& pair : pairs) {
    auto* label = new QLabel(pair.label, this);
    label->setGeometry(left, 0, kLabelWidth, kSize.height());
    label->setAlignment(Qt::AlignCenter);
    int buttonLeft = left + kLabelWidth;
    for (const StepButton& step : {pair.minus, pair.plus}) {
      auto* button = new QPushButton(step.caption, this);
      button->setObjectName(step.name);
      button->setToolTip(step.hint);
      button->setGeometry(buttonLeft, 1, kButtonWidth, kButtonHeight);
      // The step is copied out because the loop variable refers into the temporary list built for
      // this loop, which ends before any click.
      const core::OffsetStep command = step.command;
      connect(button, &QPushButton::clicked, this,
              [&session, command] { NavigationActions::Step(session, command); });
      buttonLeft += kButtonWidth + 1;
    }
    left += kPairWidth;
  }
}

} // namespace karvel::ui
