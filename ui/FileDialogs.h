#pragma once
// The requests of the file dialogs, made from the table of file kinds (files/FileKinds.h):
// a kind's open or save filter and its extension under the dialog's title. The titles that
// the window translates with the model's texts stand here; the others are the callers' own.

#include "files/FileKinds.h"
#include "ui/UserDialogs.h"

namespace karvel::ui {

enum class FileDialogUse { Open, Save };

FileDialogRequest RequestFor(files::FileKind kind, FileDialogUse use, const QString& title);

inline constexpr const char* kOpenImageTitle = "Open binary file";
inline constexpr const char* kSaveImageTitle = "Save binary file";
inline constexpr const char* kMergeImageTitle = "Merge file";
inline constexpr const char* kLoadPluginTitle = "Load KRV plugin";
inline constexpr const char* kSaveVkpTitle = "Save vkp";

} // namespace karvel::ui
