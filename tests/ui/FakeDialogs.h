#pragma once
// Dialogs and message boxes answered by the test: file dialogs return the queued answers
// (cancel when none is left), questions the set answer, and everything shown is recorded.

#include "ui/UserDialogs.h"

#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace karvel::testing {

class FakeDialogs : public ui::UserDialogs {
public:
  std::optional<ui::FileChoice> SaveFile(const ui::FileDialogRequest& request) override {
    return Answer(request);
  }
  std::optional<ui::FileChoice> OpenFile(const ui::FileDialogRequest& request) override {
    return Answer(request);
  }
  void Inform(const QString& text) override { infos << text; }
  void Error(const QString& text) override { errors << text; }
  bool Confirm(const QString& text) override {
    questions << text;
    return confirm;
  }
  ui::SaveChoice AskSave(const QString& text) override {
    saveQuestions << text;
    return saveChoice;
  }

  // The next file dialog accepts path.
  void Choose(const QString& path, int filterIndex = 1) {
    answers.push_back(ui::FileChoice{path, filterIndex});
  }
  void Cancel() { answers.push_back(std::nullopt); }

  std::vector<ui::FileDialogRequest> requests;
  std::deque<std::optional<ui::FileChoice>> answers;
  QStringList infos;
  QStringList errors;
  QStringList questions;
  bool confirm = true;
  // "Save changes to NAME?" is recorded and answered with saveChoice.
  QStringList saveQuestions;
  ui::SaveChoice saveChoice = ui::SaveChoice::Discard;

private:
  std::optional<ui::FileChoice> Answer(const ui::FileDialogRequest& request) {
    requests.push_back(request);
    if (answers.empty()) {
      return std::nullopt;
    }
    std::optional<ui::FileChoice> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

} // namespace karvel::testing
