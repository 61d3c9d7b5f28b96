#pragma once
// The five script quick-switch buttons. With a discovered font table each one selects its
// script's character set and fills the font buttons from the fonts; without one it switches
// the language pack, the firmware database of the script, which assigns the buttons.

#include "firmware/Analysis.h"
#include "firmware/FirmwareRecord.h"
#include "fonts/FontContext.h"

namespace karvel::fonts {

// Reads the language pack of LangCode and assigns the buttons from its record for the loaded
// firmware. A pack that does not read comes back as an error naming the file; the buttons
// then keep what they held.
firmware::RecordResult LoadLanguagePack(core::EditorState& editor, firmware::Analysis& analysis,
                                        const firmware::AnalysisContext& context);

// The handlers of the Cyrillic, Greek, Icons, Numbers and English tool buttons. ctx works on
// analysis.Area; the window redraws afterwards. Only a language pack that does not read
// gives an error.
firmware::RecordResult SwitchToCyrillic(FontContext& ctx, firmware::Analysis& analysis);
firmware::RecordResult SwitchToGreek(FontContext& ctx, firmware::Analysis& analysis);
firmware::RecordResult SwitchToIcons(FontContext& ctx, firmware::Analysis& analysis);
firmware::RecordResult SwitchToNumbers(FontContext& ctx, firmware::Analysis& analysis);
firmware::RecordResult SwitchToEnglish(FontContext& ctx, firmware::Analysis& analysis);

} // namespace karvel::fonts
