#include "views/InfoLabelColor.h"

namespace karvel::views {

core::Color InfoLabelBackground(firmware::InfoFinding finding) {
  switch (finding) {
  case firmware::InfoFinding::FontsFound:
    return kFontsFoundColor;
  case firmware::InfoFinding::DatabaseMatch:
    return kDatabaseMatchColor;
  case firmware::InfoFinding::Plugin:
    return kPluginColor;
  case firmware::InfoFinding::None:
    break;
  }
  return core::kButtonFace;
}

} // namespace karvel::views
