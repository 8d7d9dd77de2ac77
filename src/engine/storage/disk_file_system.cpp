#include "engine/storage/disk_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/core/error.h"

namespace qm {
namespace {

class OpenFile {
 public:
  OpenFile(const FileSystem::Path& path, int flags) : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  explicit OpenFile(int opened) : descriptor(opened) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) ::close(descriptor);
  }

  /// Leaves the descriptor open, for the caller to close.
  int Release() { return std::exchange(descriptor, -1); }

  int descriptor;
};

[[noreturn]] void ThrowDiskError(std::string_view verb, const FileSystem::Path& path, int code = errno) {
  throw Error("cannot {} {}: {}", verb, path.string(), std::strerror(code));
}

}  // namespace

bool DiskFileSystem::Exists(const Path& path) const {
  std::error_code unreachable;
  return std::filesystem::exists(path, unreachable);
}

std::string DiskFileSystem::Read(const Path& path, std::size_t largest) const {
  // Opening a pipe would wait for a writer, and a device may never end: neither is opened for good.
  const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (file.descriptor < 0) ThrowDiskError("read", path);
  struct stat status {};
  if (::fstat(file.descriptor, &status) != 0) ThrowDiskError("read", path);
  if (!S_ISREG(status.st_mode)) throw Error("cannot read {}: it is not a plain file", path.string());
  if (static_cast<std::uintmax_t>(status.st_size) > largest) {
    throw Error("cannot read {}: it is larger than any such file", path.string());
  }
  std::string bytes;
  char block[1 << 16];
  while (const ssize_t count = ::read(file.descriptor, block, sizeof block)) {
    if (count > 0) bytes.append(block, count);
    if (count < 0 && errno != EINTR) ThrowDiskError("read", path);
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() > largest) throw Error("cannot read {}: it is larger than any such file", path.string());
  }
  return bytes;
}

std::vector<FileSystem::Path> DiskFileSystem::ListFiles(const Path& folder) const {
  std::vector<Path> files;
  if (!Exists(folder)) return files;
  std::error_code error;
  std::filesystem::recursive_directory_iterator entry(
      folder, std::filesystem::directory_options::skip_permission_denied, error);
  for (; !error && entry != end(entry); entry.increment(error)) {
    if (std::error_code brokenLink; entry->is_regular_file(brokenLink)) files.push_back(entry->path());
  }
  if (error) ThrowDiskError("list", folder, error.value());
  std::ranges::sort(files);
  return files;
}

void DiskFileSystem::CreateFolders(const Path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) ThrowDiskError("create", folder, error.value());
}

void DiskFileSystem::Write(const Path& path, std::string_view bytes) {
  if (path.has_parent_path()) CreateFolders(path.parent_path());
  const OpenFile file(OpenToWrite(path));
  while (!bytes.empty()) {
    const ssize_t count = ::write(file.descriptor, bytes.data(), bytes.size());
    if (count > 0) bytes.remove_prefix(count);
    if (count < 0 && errno != EINTR) ThrowDiskError("write", path);
  }
  if (::fsync(file.descriptor) != 0) ThrowDiskError("write", path);
}

void DiskFileSystem::Move(const Path& from, const Path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) ThrowDiskError("move", from);
  // Some file systems cannot sync a folder; the rename has happened all the same.
  const OpenFile folder(to.parent_path(), O_RDONLY | O_DIRECTORY);
  if (folder.descriptor >= 0) ::fsync(folder.descriptor);
}

int DiskFileSystem::OpenToWrite(const Path& path) {
  // Opening a pipe to write would wait for a reader, and a device would take the bytes elsewhere.
  OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY);
  const auto notPlain = [&path] { return Error("cannot write {}: it is not a plain file", path.string()); };
  // A pipe that nothing reads from is not even opened.
  if (file.descriptor < 0 && errno == ENXIO) throw notPlain();
  if (file.descriptor < 0) ThrowDiskError("write", path);
  struct stat status {};
  if (::fstat(file.descriptor, &status) != 0) ThrowDiskError("write", path);
  if (!S_ISREG(status.st_mode)) throw notPlain();
  return file.Release();
}

void DiskFileSystem::Delete(const Path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowDiskError("delete", path);
}

}  // namespace qm
