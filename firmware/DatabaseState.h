#pragma once
// The state of the firmware database and plug-in lookups: what was read, and the script codes
// and the script switch they make available beside the font buttons.

#include <cstdint>
#include <string>

namespace karvel::firmware {

// A script code ("cyr", "eng", "num"...) and whether it is shown.
struct ShownCode {
  std::string Text;
  bool Visible = false;
};

struct DatabaseState {
  bool DbMatched = false;                  // a record matched, or a plug-in was read, and its size fits
  std::int32_t RecordImageSize = 0;        // image size named by the record or plug-in last read
  std::int32_t ImageDelta = 0;             // added to every font offset of the record
  std::string LangCode;                    // folder of the current firmware database below lang/
  std::string EnglishMark = " ";           // "eng" while the English button's database fonts are in effect
  std::string DatabasePath;                // the database file the last identification read; empty if none
  bool ScriptSwitchOffered = false;        // the five scripts can be switched between at once
  bool DiscoveredFontsSavable = false;     // the fonts the analysis found can be saved to the database
  ShownCode LeftColumnCode{"lng", false};  // script of the left button column
  ShownCode RightColumnCode{"eng", false}; // script of the right button column
  ShownCode UnicodeMark{"", false};        // beside the two; the English button hides it
};

} // namespace karvel::firmware
