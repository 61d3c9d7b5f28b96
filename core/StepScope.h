#pragma once
// One step of the document's history held open for as long as a command runs: committed when
// the command has finished, and rolled back when it leaves by an exception, so that a command
// that fails half-way leaves the image and the history as they were.

#include "core/Document.h"

#include <string>
#include <vector>

namespace karvel::core {

class StepScope {
public:
  StepScope(Document& document, std::string label, const ViewPosition& before);
  ~StepScope();
  StepScope(const StepScope&) = delete;
  StepScope& operator=(const StepScope&) = delete;

  // Ends the step at the position after; returns the byte ranges it changed.
  std::vector<ByteRange> Commit(const ViewPosition& after);

private:
  Document& document_;
  bool open_ = true;
};

} // namespace karvel::core
