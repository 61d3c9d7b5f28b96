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
  int Ask(const QString& text, const QStringList& buttons) override {
    asked << text;
    askedButtons.push_back(buttons);
    const int answer = askAnswers.empty() ? askAnswer : askAnswers.front();
    if (!askAnswers.empty()) {
      askAnswers.pop_front();
    }
    return answer;
  }
  std::optional<int> ChooseItem(const QString& title, const QString& label,
                                const QStringList& items) override {
    lists << title;
    listLabels << label;
    listItems.push_back(items);
    return itemChoice;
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
  // Questions with named buttons, and their buttons; answered from askAnswers, then askAnswer.
  QStringList asked;
  std::vector<QStringList> askedButtons;
  std::deque<int> askAnswers;
  int askAnswer = 0;
  // Lists to choose from, with the labels above them, answered with itemChoice.
  QStringList lists;
  QStringList listLabels;
  std::vector<QStringList> listItems;
  std::optional<int> itemChoice;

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
