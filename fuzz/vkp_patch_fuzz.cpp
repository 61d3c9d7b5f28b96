// Fuzzing of the vkp patch reader and of the plans of its apply and revert: any text against
// an image of any size. Every write must lie inside the image; the changed bytes of an image
// without fonts are all "other" bytes; and a patch of separate records with old data that
// applies cleanly must apply once only and revert to the image exactly.
//
//   U16 image size
//   U8  the byte the image is filled with, counting up from it
//   the rest: the patch text
#include "core/MessageEnglish.h"
#include "fuzz/FuzzInput.h"

#include "files/PatchGlyphs.h"
#include "files/VkpPatchPlan.h"

#include <algorithm>
#include <string_view>

namespace karvel::fuzzing {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Check(bool condition) {
  if (!condition) {
    __builtin_trap();
  }
}

void CheckPatch(const files::VkpPatch& patch) {
  for (const files::VkpRecord& r : patch.Records) {
    Check(!r.New.empty() && (r.Old.empty() || r.Old.size() >= r.New.size()));
    Check(r.Address >= 0 && r.Address <= 0xFFFFFFFF && r.Line >= 1);
  }
  for (const auto* list : {&patch.Errors, &patch.Warnings}) {
    Check(std::ranges::is_sorted(*list, {}, &files::VkpMessage::Line));
    for (const files::VkpMessage& m : *list) {
      Check(m.Line >= 1 && !core::EnglishText(m.Text).empty());
    }
  }
}

Bytes Planned(const Bytes& image, const files::PatchPlan& plan) {
  for (const files::PatchWrite& w : plan.Writes) {
    Check(w.Offset >= 0 &&
          w.Offset + static_cast<std::int64_t>(w.Bytes.size()) <= static_cast<std::int64_t>(image.size()));
  }
  Bytes after = image;
  files::ApplyWrites(after, plan);
  std::int64_t differing = 0;
  for (std::size_t i = 0; i < image.size(); ++i) {
    differing += image[i] != after[i] ? 1 : 0;
  }
  std::int64_t other = 0;
  const files::PatchGlyphs glyphs = files::ListPatchGlyphs(core::Image(image), firmware::FontArea{},
                                                           core::Image(after), firmware::FontArea{});
  Check(glyphs.Fonts.empty());
  for (const core::ByteRange& range : glyphs.Other) {
    other += range.Length;
  }
  Check(other == differing);
  return after;
}

// No two records share a byte where they lie in the image (phone addresses taken from the
// flash base).
bool Separate(const files::VkpPatch& patch, std::int64_t imageSize) {
  std::vector<std::pair<std::int64_t, std::int64_t>> spans;
  for (const files::VkpRecord& r : patch.Records) {
    const std::int64_t at = files::ImageOffset(r, imageSize).value_or(r.Address);
    spans.emplace_back(at, at + r.Span());
  }
  std::ranges::sort(spans);
  for (std::size_t i = 1; i < spans.size(); ++i) {
    if (spans[i].first < spans[i - 1].second) {
      return false;
    }
  }
  return true;
}

} // namespace

void Run(FuzzInput& in) {
  Bytes image(in.U16());
  std::uint8_t fill = in.U8();
  for (std::uint8_t& b : image) {
    b = fill++;
  }
  const auto rest = in.Rest();
  const files::VkpPatch patch =
      files::ReadVkpPatch(std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
  CheckPatch(patch);

  const files::PatchPlan apply = files::PlanPatch(image, patch, files::PatchDirection::Apply);
  Check((apply.Status(false) == files::PlanStatus::Errors) == !apply.Errors.empty());
  Check((apply.Status(false) == files::PlanStatus::NoRecords) ==
        (patch.Records.empty() && patch.Errors.empty()));
  const Bytes applied = Planned(image, apply);
  const files::PatchPlan revert = files::PlanPatch(image, patch, files::PatchDirection::Revert);
  static_cast<void>(Planned(image, revert));

  const bool reversible = std::ranges::all_of(
      patch.Records, [](const files::VkpRecord& r) { return r.HasOld() && r.Pragmas.Undo; });
  if (apply.Status(false) == files::PlanStatus::Ready && apply.Skipped == 0 &&
      Separate(patch, static_cast<std::int64_t>(image.size()))) {
    Check(files::PlanPatch(applied, patch, files::PatchDirection::Apply).Status(false) ==
          files::PlanStatus::NothingToDo);
    if (reversible) {
      const files::PatchPlan back = files::PlanPatch(applied, patch, files::PatchDirection::Revert);
      Check(back.MayWrite(false));
      Bytes reverted = applied;
      files::ApplyWrites(reverted, back);
      Check(reverted == image);
    }
  }
}

} // namespace karvel::fuzzing
