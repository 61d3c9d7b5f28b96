/*
 * Maps each analysis finding to its label background constant; None, and any value outside the
 * listed cases, falls through to the button face.
 */
#include "views/InfoLabelColor.h"

#include "views/WindowColors.h"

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
  return kButtonFace;
}

} // namespace karvel::views
