#pragma once
// The background of the firmware information label: the colour of what the analysis found.

#include "core/Color.h"
#include "firmware/InfoSummary.h"

namespace karvel::views {

// Backgrounds of the label (0x00BBGGRR).
constexpr core::Color kFontsFoundColor = 0xFFB0C0;
constexpr core::Color kDatabaseMatchColor = 0xFFC0C0;
constexpr core::Color kPluginColor = 0xB0A090;

// The button face when nothing was found.
core::Color InfoLabelBackground(firmware::InfoFinding finding);

} // namespace karvel::views
