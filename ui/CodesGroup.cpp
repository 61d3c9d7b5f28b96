#include "ui/CodesGroup.h"

#include "ui/EditorSession.h"
#include "views/CodeLabels.h"

#include <QLabel>

namespace karvel::ui {
namespace {

constexpr int kCaptionLeft = 6;
constexpr int kValueLeft = 70;
constexpr int kRowTop = 18;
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
  setObjectName("Codes");
  setFixedSize(kSize);
  AddLabel(this, "labPosition", tr("Position    : "), kCaptionLeft, 0, kValueLeft - kCaptionLeft);
  AddLabel(this, "labLgp", tr("Lgp. code : "), kCaptionLeft, 1, kValueLeft - kCaptionLeft);
  AddLabel(this, "labUnicode", tr("Unicode   :  "), kCaptionLeft, 2, kValueLeft - kCaptionLeft);
  const int valueWidth = kSize.width() - kValueLeft - 2;
  // The position runs to the group's edge: "127  (7F)" needs 50 pixels in the 8-point face.
  charNo_ = AddLabel(this, "CharNO", "", kValueLeft, 0, kSize.width() - kValueLeft);
  lgchar1_ = AddLabel(this, "lgchar1", "", kValueLeft, 1, 18);
  lgchar2_ = AddLabel(this, "lgchar2", "", kValueLeft + 20, 1, valueWidth - 20);
  ucodechar_ = AddLabel(this, "Ucodechar", "", kValueLeft, 2, valueWidth);
  connect(&session_, &EditorSession::currentCharShown, this, &CodesGroup::Redraw);
  connect(&session_, &EditorSession::redrawAll, this, &CodesGroup::Redraw);
  Redraw();
}

QString CodesGroup::CharNO() const {
  return charNo_->text();
}

QString CodesGroup::Lgp() const {
  return lgchar1_->text() + " " + lgchar2_->text();
}

QString CodesGroup::Ucodechar() const {
  return ucodechar_->text();
}

void CodesGroup::Redraw() {
  const views::CodeLabels codes = views::CodeLabelsOf(session_.Listing().Codes);
  charNo_->setText(QString::fromStdString(codes.CharNO));
  lgchar1_->setText(QString::fromStdString(codes.lgchar1));
  lgchar2_->setText(QString::fromStdString(codes.lgchar2));
  ucodechar_->setText(QString::fromStdString(codes.Ucodechar));
}

} // namespace karvel::ui
