#pragma once
// The text of the block bar's count label CharLabel, from the count of the block's characters.

#include "core/EditorState.h"
#include "core/Message.h"

namespace karvel::views {

// "Chars : " before anything is counted, " Chars : " once the count is cleared, and
// " Chars : N  (HH)" for a count: decimal, then at least two upper-case hexadecimal digits.
core::Message BlockCountText(const core::BlockCharCount& count);

} // namespace karvel::views
