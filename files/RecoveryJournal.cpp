/*
 * Encodes and decodes the recovery journal's bytes, with every number little-endian. The header is
 * the magic text, version, image size, hash, start time and a length-prefixed path, closed by an
 * XXH3 hash of everything before it. Each record is a 4-byte body length, then the body, then an
 * 8-byte body hash. The body holds a kind byte and a 4-byte write count, and for each write an
 * 8-byte offset, a 4-byte length, then the old and new bytes. ReadRecoveryJournal checks the
 * header, then takes records until the end or the first bad one.
 */
#include "files/RecoveryJournal.h"

#include <xxhash.h>

#include <limits>
#include <string_view>

namespace karvel::files {
namespace {

constexpr std::string_view kMagic = "KARVELRJ";
constexpr std::uint32_t kVersion = 1;
// Image offsets and sizes fit 31 bits; anything beyond marks a damaged journal.
constexpr std::uint64_t kMaxImageSize = std::numeric_limits<std::int32_t>::max();

class Writer {
public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
  void Number(std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      // Byte i holds bits 8i to 8i+7: 0x0102 in 4 bytes becomes 02 01 00 00.
      out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
  }
  void Bytes(std::span<const std::uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

private:
  std::vector<std::uint8_t>& out_;
};

// Reads little-endian numbers and byte runs; once anything reads past the end, every later
// read gives zeros and Ok() turns false.
class Reader {
public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool Ok() const { return ok_; }
  std::size_t Position() const { return at_; }
  std::size_t Left() const { return bytes_.size() - at_; }
  std::uint64_t Number(int bytes) {
    if (!Has(static_cast<std::size_t>(bytes))) {
      return 0;
    }
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      value |= std::uint64_t{bytes_[at_++]} << (8 * i);
    }
    return value;
  }
  std::span<const std::uint8_t> Bytes(std::uint64_t length) {
    if (!Has(length)) {
      return {};
    }
    const auto run = bytes_.subspan(at_, static_cast<std::size_t>(length));
    at_ += static_cast<std::size_t>(length);
    return run;
  }

private:
  bool Has(std::uint64_t length) {
    // ok_ never turns true again, so a caller can check Ok once after a series of reads.
    ok_ = ok_ && length <= Left();
    return ok_;
  }
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

std::uint64_t Hash(std::span<const std::uint8_t> bytes) {
  return XXH3_64bits(bytes.data(), bytes.size());
}

// The writes of a record's payload, each inside an image of size bytes; nullopt when any is not.
std::optional<std::vector<RecoveryWrite>> ReadWrites(std::span<const std::uint8_t> payload,
                                                     std::int64_t size) {
  Reader in(payload);
  const std::uint64_t count = in.Number(4);
  std::vector<RecoveryWrite> writes;
  for (std::uint64_t i = 0; i < count && in.Ok(); ++i) {
    const std::uint64_t offset = in.Number(8);
    const std::uint64_t length = in.Number(4);
    // offset is checked before the subtraction so it cannot wrap, and twice length must fit what
    // is left; with size 100, offset 90 and length 20 the write is refused.
    if (!in.Ok() || offset > static_cast<std::uint64_t>(size) ||
        length > static_cast<std::uint64_t>(size) - offset || length * 2 > in.Left()) {
      return std::nullopt;
    }
    RecoveryWrite write;
    write.Offset = static_cast<std::int64_t>(offset);
    const auto old = in.Bytes(length);
    const auto now = in.Bytes(length);
    write.Old.assign(old.begin(), old.end());
    write.New.assign(now.begin(), now.end());
    writes.push_back(std::move(write));
  }
  // Bytes left after the counted writes also mark the payload as damaged.
  if (!in.Ok() || in.Left() != 0) {
    return std::nullopt;
  }
  return writes;
}

} // namespace

std::uint64_t ImageHash(std::span<const std::uint8_t> bytes) {
  return Hash(bytes);
}

std::vector<std::uint8_t> EncodeRecoveryHeader(const RecoveryOrigin& origin) {
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  Writer w(out);
  w.Number(kVersion, 4);
  w.Number(static_cast<std::uint64_t>(origin.Size), 8);
  w.Number(origin.Hash, 8);
  w.Number(static_cast<std::uint64_t>(origin.Started), 8);
  w.Number(origin.Path.size(), 4);
  w.Bytes({reinterpret_cast<const std::uint8_t*>(origin.Path.data()), origin.Path.size()});
  w.Number(Hash(out), 8);
  return out;
}

std::vector<std::uint8_t> EncodeRecoveryRecord(RecordKind kind, std::span<const RecoveryWrite> writes) {
  // The kind byte leads the body, so the length and hash cover it.
  std::vector<std::uint8_t> body{static_cast<std::uint8_t>(kind)};
  Writer w(body);
  w.Number(writes.size(), 4);
  for (const RecoveryWrite& write : writes) {
    w.Number(static_cast<std::uint64_t>(write.Offset), 8);
    w.Number(write.New.size(), 4);
    w.Bytes(write.Old);
    w.Bytes(write.New);
  }
  std::vector<std::uint8_t> out;
  // 12 is the 4-byte length plus the 8-byte hash.
  out.reserve(body.size() + 12);
  Writer framed(out);
  framed.Number(body.size(), 4);
  framed.Bytes(body);
  framed.Number(Hash(body), 8);
  return out;
}

std::optional<RecoveryJournal> ReadRecoveryJournal(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kMagic.size() ||
      std::string_view(reinterpret_cast<const char*>(bytes.data()), kMagic.size()) != kMagic) {
    return std::nullopt;
  }
  Reader in(bytes.subspan(kMagic.size()));
  RecoveryJournal journal;
  const std::uint64_t version = in.Number(4);
  const std::uint64_t size = in.Number(8);
  journal.Origin.Hash = in.Number(8);
  journal.Origin.Started = static_cast<std::int64_t>(in.Number(8));
  const auto path = in.Bytes(in.Number(4));
  // The magic is added back, as the reader started after it.
  const std::size_t headerEnd = kMagic.size() + in.Position();
  // Checking Ok first keeps a short header from being judged on the zeros its reads gave.
  if (!in.Ok() || version != kVersion || size > kMaxImageSize ||
      in.Number(8) != Hash(bytes.first(headerEnd))) {
    return std::nullopt;
  }
  journal.Origin.Size = static_cast<std::int64_t>(size);
  journal.Origin.Path.assign(path.begin(), path.end());
  while (in.Ok() && in.Left() > 0) {
    const auto body = in.Bytes(in.Number(4));
    const std::uint64_t hash = in.Number(8);
    // A record whose length or hash cannot be read, whose body is empty or whose hash differs ends
    // reading; the records before it are kept.
    if (!in.Ok() || body.empty() || hash != Hash(body)) {
      journal.CutShort = true;
      break;
    }
    // subspan(1) skips the kind byte; every write must lie inside the origin's size.
    auto writes = ReadWrites(body.subspan(1), journal.Origin.Size);
    if (!writes || (body[0] != static_cast<std::uint8_t>(RecordKind::Change) &&
                    body[0] != static_cast<std::uint8_t>(RecordKind::Glyph))) {
      journal.CutShort = true;
      break;
    }
    // A Glyph record replaces any earlier one, so only the last counts, while Change records pile
    // up in order.
    if (body[0] == static_cast<std::uint8_t>(RecordKind::Glyph)) {
      journal.Glyph = std::move(*writes);
    } else {
      journal.Writes.insert(journal.Writes.end(), std::make_move_iterator(writes->begin()),
                            std::make_move_iterator(writes->end()));
      ++journal.Edits;
    }
  }
  journal.Edits += journal.Glyph.empty() ? 0 : 1;
  return journal;
}

} // namespace karvel::files
