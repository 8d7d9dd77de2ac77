/*
 * Turns typed entries into checksummed text and back. Encode writes a heading, then each entry
 * through StoreValueWriter, then a checksum of all before it; Decode checks both ends before
 * StoreFileReader takes the entries apart from front to back. Writer and reader must agree on each
 * separator, so a change to one needs the same change to the other.
 */
#include "engine/storage/store_file.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>

#include "engine/core/error.h"

namespace qm {
namespace {

constexpr std::string_view kStoreHeading = "quillmere store 1\n";

// The hex is padded to eight digits, so the line is 13 bytes long whatever the checksum; Decode
// relies on this to find where the body ends.
std::string ChecksumLine(std::string_view bytes) {
  return fmt::format("end {:08x}\n", crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

/// Texts are written as their length, a colon and their bytes, so nothing in them needs escaping.
std::string Counted(std::string_view text) { return fmt::format("{}:{}", text.size(), text); }

struct StoreValueWriter {
  std::string operator()(bool value) const { return fmt::format("bool {}\n", value ? 1 : 0); }
  std::string operator()(int value) const { return fmt::format("int {}\n", value); }
  std::string operator()(const std::string& value) const { return "text " + Counted(value) + '\n'; }
  std::string operator()(const StringTable& table) const {
    std::string bytes = fmt::format("table {}\n", table.size());
    for (const auto& [key, value] : table) bytes += Counted(key) + ' ' + Counted(value) + '\n';
    return bytes;
  }
};

class StoreFileReader {
 public:
  explicit StoreFileReader(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }

  std::string Text(char end) {
    const auto size = static_cast<std::size_t>(Number(':'));
    // For "4:gold " the size is 4 and the byte at index 4 must be the space. The >= keeps that
    // index in range, and a negative length, cast to a huge size, fails here too.
    if (size >= rest_.size() || rest_[size] != end) throw Error("a text has the wrong length");
    std::string text(rest_.substr(0, size));
    rest_.remove_prefix(size + 1);
    return text;
  }

  StoreValue Value() {
    const std::string_view type = Word(' ');
    if (type == "bool") return Number('\n') != 0;
    if (type == "int") return Number('\n');
    if (type == "text") return Text('\n');
    if (type != "table") throw Error("a value is of an unknown type");
    StringTable table;
    for (int left = Number('\n'); left > 0; --left) {
      // The key needs its own statement: an assignment evaluates its right side first, which would
      // read the value before the key.
      const std::string key = Text(' ');
      table[key] = Text('\n');
    }
    return table;
  }

 private:
  std::string_view Word(char end) {
    const std::size_t size = rest_.find(end);
    if (size == std::string_view::npos) throw Error("a value is cut short");
    const std::string_view word = rest_.substr(0, size);
    rest_.remove_prefix(size + 1);
    return word;
  }

  int Number(char end) {
    const std::string_view word = Word(end);
    int value = 0;
    const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" is refused by the second
    // test, and an empty or overflowing number by the first.
    if (error != std::errc() || stop != word.data() + word.size()) throw Error("a number is unreadable");
    return value;
  }

  std::string_view rest_;
};

}  // namespace

StoreFile StoreFile::Decode(std::string_view bytes) {
  if (!bytes.starts_with(kStoreHeading)) throw Error("it is not a save file");
  // The heading's 18 bytes exceed the checksum line's 13, so this subtraction cannot wrap.
  const std::string_view body = bytes.substr(0, bytes.size() - ChecksumLine("").size());
  // In input of 18 to 30 bytes the heading and checksum would overlap; refusing it keeps the later
  // substr in range.
  if (body.size() < kStoreHeading.size() || !bytes.ends_with(ChecksumLine(body))) {
    throw Error("it was cut short or altered");
  }
  StoreFile file;
  for (StoreFileReader in(body.substr(kStoreHeading.size())); !in.AtEnd();) {
    const std::string key = in.Text(' ');
    file.Set(key, in.Value());
  }
  return file;
}

std::string StoreFile::Encode() const {
  std::string bytes(kStoreHeading);
  for (const auto& [key, value] : entries_) bytes += Counted(key) + ' ' + std::visit(StoreValueWriter(), value);
  return bytes += ChecksumLine(bytes);
}

// The pointer goes into the vector, so a Set that adds a key can leave it dangling.
const StoreValue* StoreFile::Find(std::string_view key) const {
  const auto found = std::ranges::find(entries_, key, &Entry::first);
  return found == entries_.end() ? nullptr : &found->second;
}

void StoreFile::Set(std::string_view key, StoreValue value) {
  const auto found = std::ranges::find(entries_, key, &Entry::first);
  if (found == entries_.end()) {
    entries_.emplace_back(key, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

}  // namespace qm
