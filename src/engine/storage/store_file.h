#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qm {

using StringTable = std::map<std::string, std::string, std::less<>>;
using StoreValue = std::variant<bool, int, std::string, StringTable>;

/// The contents of one file of the save store: typed values by key, in the order first set. On disk it is readable
/// text that ends in a checksum, so a file that was cut short or altered is never taken for a good one.
class StoreFile {
 public:
  using Entry = std::pair<std::string, StoreValue>;

  /// Throws unless `bytes` are exactly what `Encode` wrote.
  static StoreFile Decode(std::string_view bytes);
  std::string Encode() const;

  const StoreValue* Find(std::string_view key) const;
  void Set(std::string_view key, StoreValue value);
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace qm
