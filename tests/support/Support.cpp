// The support library is header-mostly; this unit gives the static library a body.
#include "tests/support/ImageBuilder.h"
#include "tests/support/TempDir.h"
