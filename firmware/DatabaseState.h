#pragma once
// The state of the firmware database and plug-in lookups.

namespace karvel::firmware {

struct DatabaseState {};

} // namespace karvel::firmware
