/*
 * Implements the application's dialogs with Qt: file open and save dialogs, message boxes for
 * information, errors and confirmation, a save-discard-cancel question, a question with
 * caller-named buttons, and a list chooser. Filters arrive as pipe-separated pairs of description
 * and patterns and are turned into Qt's filter syntax, with 1-based filter indices on both the
 * request and the choice. Every message text passes through ModelText before it is shown, and
 * every message box is titled with the application name and parented to parent_.
 */
#include "ui/UserDialogs.h"

#include "ui/ModelText.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace karvel::ui {

namespace {

// The commands' texts end lines with CR LF, which a message box would show doubled; those
// the model composes are shown in the window's language.
QString Shown(const QString& text) {
  return ModelText(text);
}

// The filter with its descriptions in the window's language.
QString TranslatedFilter(const QString& filter) {
  // Even indices are descriptions and odd ones patterns; only the descriptions are translated.
  QStringList parts = filter.split('|');
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    parts[i] = ModelText(parts[i]);
  }
  return parts.join('|');
}

} // namespace

QString QtFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  // Only complete pairs are used, so a trailing description without patterns is dropped; for
  // example "Fonts|*.a;*.b" becomes "Fonts (*.a *.b)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    filters << parts[i] + " (" + patterns.replace(';', ' ') + ")";
  }
  // Qt separates filters with double semicolons.
  return filters.join(";;");
}

std::optional<FileChoice> QtUserDialogs::Run(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(parent_, ModelText(request.Title), request.Directory);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(request.DefaultSuffix);
  // The joined string is split again so the 1-based FilterIndex can pick an entry of the same
  // list.
  const QStringList filters = QtFilter(TranslatedFilter(request.Filter)).split(";;");
  dialog.setNameFilters(filters);
  // An out-of-range index leaves Qt's own initial filter in place.
  if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size()) {
    dialog.selectNameFilter(filters[request.FilterIndex - 1]);
  }
  if (!request.FileName.isEmpty()) {
    dialog.selectFile(request.FileName);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  // The chosen filter's position is looked up again and made 1-based; indexOf gives -1 when it is
  // not found, which turns into 0.
  return FileChoice{dialog.selectedFiles().first(),
                    static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

std::optional<FileChoice> QtUserDialogs::SaveFile(const FileDialogRequest& request) {
  return Run(request, true);
}

std::optional<FileChoice> QtUserDialogs::OpenFile(const FileDialogRequest& request) {
  return Run(request, false);
}

void QtUserDialogs::Inform(const QString& text) {
  QMessageBox::information(parent_, QApplication::applicationName(), Shown(text));
}

void QtUserDialogs::Error(const QString& text) {
  QMessageBox::critical(parent_, QApplication::applicationName(), Shown(text));
}

bool QtUserDialogs::Confirm(const QString& text) {
  return QMessageBox::question(parent_, QApplication::applicationName(), Shown(text),
                               QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

SaveChoice QtUserDialogs::AskSave(const QString& text) {
  const auto answer =
      QMessageBox::warning(parent_, QApplication::applicationName(), Shown(text),
                           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  switch (answer) {
  case QMessageBox::Save:
    return SaveChoice::Save;
  case QMessageBox::Discard:
    return SaveChoice::Discard;
  default:
    return SaveChoice::Cancel;
  }
}

int QtUserDialogs::Ask(const QString& text, const QStringList& buttons) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), Shown(text), QMessageBox::NoButton,
                  parent_);
  std::vector<QPushButton*> pushed;
  for (const QString& name : buttons) {
    pushed.push_back(box.addButton(name, QMessageBox::ActionRole));
  }
  if (!pushed.empty()) {
    box.setDefaultButton(pushed.front());
    // The last button serves as the escape button, so Escape answers like it.
    box.setEscapeButton(pushed.back());
  }
  box.exec();
  const auto found = std::find(pushed.begin(), pushed.end(), box.clickedButton());
  // A clicked button not in the list counts as the last button; with no buttons the answer is -1.
  return found == pushed.end() ? static_cast<int>(buttons.size()) - 1
                               : static_cast<int>(found - pushed.begin());
}

std::optional<int> QtUserDialogs::ChooseItem(const QString& title, const QString& label,
                                             const QStringList& items) {
  bool ok = false;
  // The list is not editable and starts at item 0; the index is found by text, so with repeated
  // texts the first match is returned.
  const QString chosen = QInputDialog::getItem(parent_, title, label, items, 0, false, &ok);
  if (!ok) {
    return std::nullopt;
  }
  const qsizetype index = items.indexOf(chosen);
  return index < 0 ? std::nullopt : std::optional<int>(static_cast<int>(index));
}

} // namespace karvel::ui
