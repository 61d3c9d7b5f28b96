/*
 * Applies a recovery journal's writes to a document, or rebuilds from them an original and an
 * edited image. EachWrite visits the committed changes before the unwritten strokes, so the
 * strokes land last.
 */
#include "files/RecoveredChanges.h"

#include <algorithm>

namespace karvel::files {
namespace {

// The writes of the changes, then those of the unwritten strokes.
template <class Visit> void EachWrite(const RecoveryJournal& journal, Visit visit) {
  for (const RecoveryWrite& write : journal.Writes) {
    visit(write);
  }
  for (const RecoveryWrite& write : journal.Glyph) {
    visit(write);
  }
}

} // namespace

bool MatchesOrigin(const RecoveryOrigin& origin, std::span<const std::uint8_t> image) {
  return static_cast<std::int64_t>(image.size()) == origin.Size && ImageHash(image) == origin.Hash;
}

void WriteRecoveredChanges(core::Document& document, const RecoveryJournal& journal) {
  EachWrite(journal, [&](const RecoveryWrite& write) { document.Write(write.Offset, write.New); });
}

RecoveredBytes RecoveredImages(const RecoveryJournal& journal) {
  // A negative size gives empty images.
  const auto size = static_cast<std::size_t>(std::max<std::int64_t>(journal.Origin.Size, 0));
  RecoveredBytes images{std::vector<std::uint8_t>(size, 0), {}};
  std::vector<bool> seen(size, false);
  // The journal read back holds only writes inside the image.
  EachWrite(journal, [&](const RecoveryWrite& write) {
    for (std::size_t i = 0; i < write.Old.size(); ++i) {
      const auto at = static_cast<std::size_t>(write.Offset) + i;
      // Only the first Old seen for a byte is kept: it is what the file held, while later Olds are
      // bytes that earlier writes left.
      if (!seen[at]) {
        images.Original[at] = write.Old[i];
        seen[at] = true;
      }
    }
  });
  // Every New is then laid over Original in order, so the last write to a byte wins.
  images.Edited = images.Original;
  EachWrite(journal, [&](const RecoveryWrite& write) {
    std::copy(write.New.begin(), write.New.end(),
              images.Edited.begin() + static_cast<std::ptrdiff_t>(write.Offset));
  });
  return images;
}

} // namespace karvel::files
