#pragma once
// What identification found: the signature, model, firmware version, platform family and the info label.

namespace karvel::firmware {

struct Identification {};

} // namespace karvel::firmware
