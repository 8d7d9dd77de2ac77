#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

/// No real save comes near this; a text that unpacks to more is built to exhaust memory.
inline constexpr std::size_t kLargestImportedDocument = std::size_t{64} << 20;

/// A save document as one line that survives being pasted anywhere: the Base64 of its gzip stream.
std::string RunCompression(std::string_view input);

/// The reverse, passing over white space. Throws on a text that is anything else, cut short or too large. Bytes that
/// are not UTF-8 become replacement characters, unless the document declares another encoding.
std::string RunDecompression(std::string_view input);

}  // namespace qm
