#pragma once
// The state of the firmware database and plug-in lookups, and of the window controls they
// steer (labels, script buttons), as data the window shows.

#include <cstdint>
#include <string>

namespace karvel::firmware {

// A label's caption and whether it shows.
struct LabelState {
  std::string Text;
  bool Visible = false;
};

struct DatabaseState {
  bool DbMatched = false;            // a record matched, or a plug-in was read, and its size fits
  std::int32_t RecordImageSize = 0;  // image size named by the record or plug-in last read
  std::int32_t ImageDelta = 0;       // added to every font offset of the record
  std::string LangCode;              // folder of the current firmware database below lang/
  std::string EnglishMark = " ";     // "eng" while the English button's database fonts are in effect
  std::string DatabasePath;          // the database file the last identification read; empty if none
  bool ScriptButtonsVisible = false; // the five script quick-switch buttons
  bool FontSaveEnabled = false;      // the Save Fonts button
  LabelState LFlabel{"lng", false};  // script code of the left button column
  LabelState Label1{"eng", false};   // script code of the right button column
  LabelState Ucode{"", false};
};

} // namespace karvel::firmware
