// Fuzzing of the recovery journal reader: a journal assembled from well-formed records and
// raw bytes, so that both the checks of whole records and the framing are reached. What is
// read back must lie inside the image, and rebuilding it must stay there too.
//
//   U16 the image's size
//   U8  records, each:
//     U8 mode: bit 0 raw bytes (U8 length, then the bytes), else a record of kind mode >> 1
//        (0 none, 1 change, 2 glyph, 3 unknown) with U8 writes, each U16 offset, U8 length and
//        its old and new bytes
//   then bytes appended as they are
#include "fuzz/FuzzInput.h"

#include "files/RecoveredChanges.h"
#include "files/RecoveryJournal.h"

#include <algorithm>
#include <vector>

namespace karvel::fuzzing {
namespace {

void Check(bool condition) {
  if (!condition) {
    __builtin_trap();
  }
}

} // namespace

void Run(FuzzInput& in) {
  files::RecoveryOrigin origin;
  origin.Size = in.U16();
  origin.Path = "fw.bin";
  std::vector<std::uint8_t> journal = files::EncodeRecoveryHeader(origin);
  const int records = in.U8();
  for (int r = 0; r < records && !in.Empty(); ++r) {
    const std::uint8_t mode = in.U8();
    if ((mode & 1) != 0) {
      const auto raw = in.Bytes(in.U8());
      journal.insert(journal.end(), raw.begin(), raw.end());
      continue;
    }
    std::vector<files::RecoveryWrite> writes(in.U8() % 8);
    for (files::RecoveryWrite& write : writes) {
      write.Offset = in.U16();
      const std::size_t length = in.U8();
      const auto old = in.Bytes(length);
      const auto now = in.Bytes(length);
      write.Old.assign(old.begin(), old.end());
      write.New.assign(now.begin(), now.end());
      write.Old.resize(length);
      write.New.resize(length);
    }
    const auto record = files::EncodeRecoveryRecord(static_cast<files::RecordKind>((mode >> 1) % 4), writes);
    journal.insert(journal.end(), record.begin(), record.end());
  }
  const auto rest = in.Rest();
  journal.insert(journal.end(), rest.begin(), rest.end());

  const auto read = files::ReadRecoveryJournal(journal);
  Check(read.has_value() && read->Origin == origin);
  for (const auto* writes : {&read->Writes, &read->Glyph}) {
    for (const files::RecoveryWrite& write : *writes) {
      Check(write.Offset >= 0 && write.Old.size() == write.New.size());
      Check(write.Offset + static_cast<std::int64_t>(write.New.size()) <= origin.Size);
    }
  }
  Check(read->Edits <= records + 1);
  const files::RecoveredBytes images = files::RecoveredImages(*read);
  Check(images.Original.size() == static_cast<std::size_t>(origin.Size) &&
        images.Edited.size() == images.Original.size());
  core::Document document{core::Image(images.Original)};
  document.BeginStep("Recovered changes", {});
  files::WriteRecoveredChanges(document, *read);
  document.CommitStep({});
  Check(std::equal(images.Edited.begin(), images.Edited.end(), document.Content().Bytes().begin()));
  // The journal's bytes alone, cut anywhere, read without a fault.
  const auto cut = files::ReadRecoveryJournal(std::span(journal).first(journal.size() / 2));
  Check(!cut || cut->Origin == origin);
}

} // namespace karvel::fuzzing
