#pragma once
// What font area discovery found: the font table, the descriptor, the fonts and their records.

namespace karvel::firmware {

struct FontArea {};

} // namespace karvel::firmware
