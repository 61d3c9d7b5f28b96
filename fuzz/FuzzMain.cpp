// The entry point libFuzzer calls, shared by every target: the input is read as fields by
// the target's Run.
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  karvel::fuzzing::FuzzInput in(data, size);
  karvel::fuzzing::Run(in);
  return 0;
}
