/*
 * Lays out three caption rows and four value labels in the "Codes" box. The values are filled from
 * the listing's codes on both currentCharShown and redrawAll. The lead and trail bytes are
 * separate labels on one row, and Lgp() joins them with a space, so each query returns exactly the
 * text on screen.
 */
#include "ui/CodesGroup.h"

#include "ui/EditorSession.h"
#include "views/CodeLabels.h"

#include <QLabel>

namespace karvel::ui {
namespace {

constexpr int kCaptionLeft = 6;
constexpr int kValueLeft = 70;
constexpr int kRowTop = 18;
// Row r's top is 18 + 22 × r, which puts the rows at 18, 40 and 62. Each row is 16 pixels high,
// inside the 93-pixel box.
constexpr int kRowStep = 22;
constexpr int kRowHeight = 16;

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int row, int width) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(left, kRowTop + row * kRowStep, width, kRowHeight);
  return label;
}

} // namespace

CodesGroup::CodesGroup(EditorSession& session, QWidget* parent)
    : QGroupBox(tr("Codes"), parent), session_(session) {
  setObjectName("codesGroup");
  setFixedSize(kSize);
  AddLabel(this, "positionCaption", tr("Position    : "), kCaptionLeft, 0, kValueLeft - kCaptionLeft);
  AddLabel(this, "lgpCodeCaption", tr("Lgp. code : "), kCaptionLeft, 1, kValueLeft - kCaptionLeft);
  AddLabel(this, "unicodeCaption", tr("Unicode   :  "), kCaptionLeft, 2, kValueLeft - kCaptionLeft);
  // With the box 125 wide this is 125 - 70 - 2 = 53 pixels. The position value alone gets 55, up
  // to the box's edge.
  const int valueWidth = kSize.width() - kValueLeft - 2;
  // The position runs to the group's edge: "127  (7F)" needs 50 pixels in the 8-point face.
  position_ = AddLabel(this, "positionValue", "", kValueLeft, 0, kSize.width() - kValueLeft);
  // The lead byte is 18 pixels wide at x 70. The trail byte starts 20 pixels later, at x 90, and
  // is 53 - 20 = 33 pixels wide.
  leadByte_ = AddLabel(this, "leadByteValue", "", kValueLeft, 1, 18);
  trailByte_ = AddLabel(this, "trailByteValue", "", kValueLeft + 20, 1, valueWidth - 20);
  unicode_ = AddLabel(this, "unicodeValue", "", kValueLeft, 2, valueWidth);
  connect(&session_, &EditorSession::currentCharShown, this, &CodesGroup::Redraw);
  connect(&session_, &EditorSession::redrawAll, this, &CodesGroup::Redraw);
  Redraw();
}

QString CodesGroup::Position() const {
  return position_->text();
}

QString CodesGroup::Lgp() const {
  // If both byte labels are empty, the result is a single space.
  return leadByte_->text() + " " + trailByte_->text();
}

QString CodesGroup::Unicode() const {
  return unicode_->text();
}

void CodesGroup::Redraw() {
  const views::CodeLabels codes = views::CodeLabelsOf(session_.Listing().Codes);
  position_->setText(QString::fromStdString(codes.Position));
  leadByte_->setText(QString::fromStdString(codes.LeadByte));
  trailByte_->setText(QString::fromStdString(codes.TrailByte));
  unicode_->setText(QString::fromStdString(codes.Unicode));
}

} // namespace karvel::ui
