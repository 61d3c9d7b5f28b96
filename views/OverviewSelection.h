#pragma once
// The glyphs selected in the overview, by cell: a click selects one, Shift+click the range
// from the last plain or Ctrl click, Ctrl+click adds or removes one, Ctrl+A selects all.

#include <vector>

namespace karvel::views {

class OverviewSelection {
public:
  explicit OverviewSelection(int cellCount = 0) : selected_(static_cast<std::size_t>(cellCount), false) {}

  // Queries
  bool IsSelected(int cell) const;
  // The selected cells in order.
  std::vector<int> Cells() const;
  int Anchor() const { return anchor_; }
  // By cell.
  const std::vector<bool>& Flags() const { return selected_; }

  // Changes; cells outside the overview change nothing.
  void Select(int cell);
  void ExtendTo(int cell);
  void Toggle(int cell);
  void SelectAll();

private:
  bool Valid(int cell) const { return cell >= 0 && cell < static_cast<int>(selected_.size()); }

  std::vector<bool> selected_;
  int anchor_ = -1;
};

} // namespace karvel::views
