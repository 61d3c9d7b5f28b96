#pragma once
// Reading a fuzz input front to back as small fields, and writing inputs in the same layout
// for the seed corpora. Past the end every field reads as 0, so any input is a valid one.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace karvel::fuzzing {

class FuzzInput {
public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data, size) {}

  std::size_t Left() const { return data_.size() - at_; }
  bool Empty() const { return Left() == 0; }

  std::uint8_t U8() { return at_ < data_.size() ? data_[at_++] : 0; }
  std::uint16_t U16() {
    const std::uint16_t low = U8();
    return static_cast<std::uint16_t>(low | (U8() << 8));
  }
  std::uint32_t U32() {
    const std::uint32_t low = U16();
    return low | (static_cast<std::uint32_t>(U16()) << 16);
  }
  // Up to n bytes, fewer when the input ends first.
  std::span<const std::uint8_t> Bytes(std::size_t n) {
    const std::size_t take = n < Left() ? n : Left();
    const auto bytes = data_.subspan(at_, take);
    at_ += take;
    return bytes;
  }
  std::span<const std::uint8_t> Rest() { return Bytes(Left()); }

private:
  std::span<const std::uint8_t> data_;
  std::size_t at_ = 0;
};

// The writer the corpus generator uses: the same fields, appended.
class FuzzOutput {
public:
  FuzzOutput& U8(std::uint8_t v) {
    bytes_.push_back(v);
    return *this;
  }
  FuzzOutput& U16(std::uint16_t v) {
    return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8));
  }
  FuzzOutput& U32(std::uint32_t v) {
    return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16));
  }
  FuzzOutput& Bytes(std::span<const std::uint8_t> v) {
    bytes_.insert(bytes_.end(), v.begin(), v.end());
    return *this;
  }
  FuzzOutput& Text(const std::string& text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  const std::vector<std::uint8_t>& Data() const { return bytes_; }

private:
  std::vector<std::uint8_t> bytes_;
};

// Each target's check of one input; fuzz/FuzzMain.cpp hands it every input libFuzzer makes.
void Run(FuzzInput& in);

} // namespace karvel::fuzzing
