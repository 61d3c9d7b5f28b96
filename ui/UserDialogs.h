#pragma once
// The file dialogs and message boxes the window's commands show, behind an interface so
// that tests answer them without opening a native dialog or blocking on a message box.

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace karvel::ui {

// What a file dialog shows. Filter uses the "description|patterns|description|patterns"
// form of files/FileKinds.h; FilterIndex counts from 1.
struct FileDialogRequest {
  QString Title;
  QString Filter;
  QString DefaultSuffix;
  QString Directory;
  QString FileName;
  int FilterIndex = 1;
};

struct FileChoice {
  QString Path;
  int FilterIndex = 1;
};

// The answers to "Save changes to NAME?".
enum class SaveChoice { Save, Discard, Cancel };

class UserDialogs {
public:
  virtual ~UserDialogs() = default;

  // Nothing when the user cancels. The save dialog asks before overwriting a file.
  virtual std::optional<FileChoice> SaveFile(const FileDialogRequest& request) = 0;
  virtual std::optional<FileChoice> OpenFile(const FileDialogRequest& request) = 0;
  // An expected condition ("No changes found!"), or an error with the system's reason.
  virtual void Inform(const QString& text) = 0;
  virtual void Error(const QString& text) = 0;
  // A question with OK and Cancel; true for OK.
  virtual bool Confirm(const QString& text) = 0;
  // A question with Save, Discard and Cancel, before changes would be lost.
  virtual SaveChoice AskSave(const QString& text) = 0;
  // A question with the buttons named, the first the default; the index of the one pressed,
  // the last when the dialog is closed without one.
  virtual int Ask(const QString& text, const QStringList& buttons) = 0;
  // One of items, chosen in a list under title; nothing when the user cancels.
  virtual std::optional<int> ChooseItem(const QString& title, const QString& label,
                                        const QStringList& items) = 0;
};

// The filter text Qt's dialogs take: "binary file (*.bin);;flash file (*.fls)".
QString QtFilter(const QString& filter);

// The real dialogs and message boxes, over parent.
class QtUserDialogs : public UserDialogs {
public:
  explicit QtUserDialogs(QWidget* parent) : parent_(parent) {}

  std::optional<FileChoice> SaveFile(const FileDialogRequest& request) override;
  std::optional<FileChoice> OpenFile(const FileDialogRequest& request) override;
  void Inform(const QString& text) override;
  void Error(const QString& text) override;
  bool Confirm(const QString& text) override;
  SaveChoice AskSave(const QString& text) override;
  int Ask(const QString& text, const QStringList& buttons) override;
  std::optional<int> ChooseItem(const QString& title, const QString& label,
                                const QStringList& items) override;

private:
  std::optional<FileChoice> Run(const FileDialogRequest& request, bool save);

  QWidget* parent_;
};

} // namespace karvel::ui
