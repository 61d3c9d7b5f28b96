/*
 * Turns a row of the file-kind table into a dialog request: the caller's title, the kind's open or
 * save filter, and its extension as the default suffix.
 */
#include "ui/FileDialogs.h"

namespace karvel::ui {

namespace {

QString FromView(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

FileDialogRequest RequestFor(files::FileKind kind, FileDialogUse use, const QString& title) {
  const files::FileKindRow& row = files::FileKindOf(kind);
  FileDialogRequest request;
  request.Title = title;
  request.Filter = FromView(use == FileDialogUse::Open ? row.OpenFilter : row.SaveFilter);
  request.DefaultSuffix = FromView(row.Extension);
  return request;
}

} // namespace karvel::ui
