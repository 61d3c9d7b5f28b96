/*
 * Keeps one flag per overview cell and an anchor cell. Select and Toggle move the anchor, ExtendTo
 * rebuilds the range from it without moving it, and SelectAll leaves it as it was.
 */
#include "views/OverviewSelection.h"

#include <algorithm>

namespace karvel::views {

bool OverviewSelection::IsSelected(int cell) const {
  return Valid(cell) && selected_[static_cast<std::size_t>(cell)];
}

std::vector<int> OverviewSelection::Cells() const {
  std::vector<int> cells;
  for (std::size_t i = 0; i < selected_.size(); ++i) {
    if (selected_[i]) {
      cells.push_back(static_cast<int>(i));
    }
  }
  return cells;
}

void OverviewSelection::Select(int cell) {
  if (!Valid(cell)) {
    return;
  }
  // A plain click drops every earlier choice, including a set built with Toggle.
  std::fill(selected_.begin(), selected_.end(), false);
  selected_[static_cast<std::size_t>(cell)] = true;
  anchor_ = cell;
}

void OverviewSelection::ExtendTo(int cell) {
  if (!Valid(cell)) {
    return;
  }
  // With no anchor yet (-1 at the start), Shift+click acts as a plain click.
  if (!Valid(anchor_)) {
    Select(cell);
    return;
  }
  std::fill(selected_.begin(), selected_.end(), false);
  // The range is inclusive in either direction: anchor 7 and cell 3 select 3 to 7.
  const auto [first, last] = std::minmax(anchor_, cell);
  std::fill(selected_.begin() + first, selected_.begin() + last + 1, true);
}

void OverviewSelection::Toggle(int cell) {
  if (!Valid(cell)) {
    return;
  }
  selected_[static_cast<std::size_t>(cell)] = !selected_[static_cast<std::size_t>(cell)];
  anchor_ = cell;
}

void OverviewSelection::SelectAll() {
  std::fill(selected_.begin(), selected_.end(), true);
}

} // namespace karvel::views
