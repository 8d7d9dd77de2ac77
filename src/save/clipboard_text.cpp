/*
 * Turns a save document into Base64 text of its gzip stream and back. RunCompression packs and
 * then encodes; RunDecompression decodes, unpacks under a size limit, drops a byte order mark and
 * repairs invalid UTF-8. Each failing step throws, so no partial document is returned.
 */
#include "save/clipboard_text.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/error.h"
#include "engine/core/utf8.h"
#include "save/document_encoding.h"
#include "save/refused_game.h"

namespace qm {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// Adding 16 to the window size is how zlib is asked for the gzip wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDeflateMemoryLevel = 8;

// Bits gather at the low end of a word and leave six at a time; those already written are masked
// off. The single byte 77 gives digit 19, "T", and leaves two bits, which are padded with zeros to
// 16, "Q", so the text is "TQ==".
std::string ToBase64(std::string_view bytes) {
  std::string text;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kBase64Digits[bits >> (bitCount - 6) & 63];
  }
  if (bitCount > 0) text += kBase64Digits[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string bytes;
  uint32_t bits = 0;
  int bitCount = 0;
  bool padded = false;
  for (const char character : text) {
    if (character == ' ' || character == '\t' || character == '\r' || character == '\n') continue;
    if (character == '=') {
      padded = true;
      continue;
    }
    const size_t digit = kBase64Digits.find(character);
    if (digit == std::string_view::npos || padded) throw Error("the text is not Base64");
    bits = bits << 6 | static_cast<uint32_t>(digit);
    bitCount += 6;
    // A byte is written once eight bits are waiting, and the cast drops the older bits above it.
    // For "TQ==", the two digits make 12 bits: the upper eight give 77 and the last four, mere
    // filling, are never written.
    if (bitCount < 8) continue;
    bitCount -= 8;
    bytes += static_cast<char>(bits >> bitCount);
  }
  return bytes;
}

// The stream only points at the bytes, which must outlive it. It is returned before zlib's init
// call, because afterwards zlib's state refers back to the stream's address.
z_stream StreamReading(std::string_view bytes) {
  z_stream stream{};
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  return stream;
}

std::string Gzip(std::string_view bytes) {
  z_stream stream = StreamReading(bytes);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDeflateMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Error("there is no memory to pack the save");
  }
  // Made only after the init succeeded, so that zlib's memory is freed on every way out, the
  // throws included.
  const std::unique_ptr<z_stream, decltype(&deflateEnd)> ending(&stream, deflateEnd);

  // The bound is asked for after the init, since it depends on those settings. A buffer of that
  // size lets one deflate call with Z_FINISH complete the stream.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw Error("the save could not be packed");
  packed.resize(stream.total_out);
  return packed;
}

std::string Gunzip(std::string_view packed) {
  z_stream stream = StreamReading(packed);
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw Error("there is no memory to unpack the save");
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);

  std::string bytes;
  std::array<char, 1 << 15> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that ends too early also stops here: with nothing left to read, inflate reports
    // Z_BUF_ERROR instead of making the loop run on.
    if (status != Z_OK && status != Z_STREAM_END) throw Error("the text is not a packed save, or is cut short");
    // Checked for each chunk before it is appended, so the result never grows past the limit,
    // however much a small text would unpack to.
    if (stream.total_out > kLargestImportedDocument) {
      throw RefusedGame(Refusal::TooLarge, "the text unpacks to more than any save");
    }
    bytes.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  return bytes;
}

}  // namespace

std::string RunCompression(std::string_view input) { return ToBase64(Gzip(input)); }

std::string RunDecompression(std::string_view input) {
  std::string text = Gunzip(FromBase64(input));
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  // A text in another encoding is left as it is, for the document's reader to read as declared or to refuse.
  if (DocumentEncoding::Of(text) != DocumentEncoding::Utf8) return text;
  return Utf8::IsValid(text) ? text : Utf8::Encode(Utf8::Decode(text));
}

}  // namespace qm
