/*
 * Commit clears open_ before committing, so the destructor cancels only a step that was never
 * committed.
 */
#include "core/StepScope.h"

namespace karvel::core {

StepScope::StepScope(Document& document, std::string label, const ViewPosition& before)
    : document_(document) {
  document_.BeginStep(std::move(label), before);
}

StepScope::~StepScope() {
  if (open_) {
    document_.CancelStep();
  }
}

std::vector<ByteRange> StepScope::Commit(const ViewPosition& after) {
  open_ = false;
  return document_.CommitStep(after);
}

} // namespace karvel::core
