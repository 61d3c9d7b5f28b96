#pragma once
// The analysis results of the image in the editor: identification, font area discovery and
// the database or plug-in lookup. Reset when an image is opened or a new one is made.

#include "firmware/DatabaseState.h"
#include "firmware/FontArea.h"
#include "firmware/Identification.h"

namespace karvel::firmware {

struct Analysis {
  Identification Id;
  FontArea Area;
  DatabaseState Db;
};

} // namespace karvel::firmware
