/*
 * Replaces a file through a temporary sibling: write and sync the temporary, rename it over the
 * target, then sync the folder. Each step runs only if the one before it succeeded, and a failed
 * system call comes back as an error code.
 */
#include "engine/store/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {

// Must run straight after the failed call, since any later library call may overwrite `errno`.
std::error_code LastError() {
  return {errno, std::generic_category()};
}

std::error_code WriteAll(int fd, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    // A signal arrived before any byte was taken, so the same range is tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return LastError();
    // `write` may take fewer bytes than asked: if it takes 4 of 10, the next round sends the
    // remaining 6.
    data += written;
    left -= std::size_t(written);
  }
  return {};
}

// The bytes must be on the disk before the rename makes them the file; otherwise a power loss
// could leave the new name pointing at an empty file.
std::error_code WriteAndSync(const std::filesystem::path& path, const std::string& text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return LastError();
  std::error_code error = WriteAll(fd, text);
  if (!error && ::fsync(fd) != 0) error = LastError();
  // The descriptor is closed on every path, but an earlier error is kept because it names the step
  // that failed first.
  if (::close(fd) != 0 && !error) error = LastError();
  return error;
}

// The rename itself is durable only once the folder's entry list is synced.
std::error_code SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  if (::fsync(fd) != 0) error = LastError();
  ::close(fd);
  return error;
}

}  // namespace

std::error_code AtomicFile::Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  std::error_code error = WriteAndSync(temporary, text);
  if (!error && ::rename(temporary.c_str(), file.c_str()) != 0) error = LastError();
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return error;
  }
  return SyncFolder(file.parent_path());
}

void AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  // Matches by prefix, so both `settings.json.tmp` and `settings.json.tmp1` go, while
  // `settings.json` itself stays.
  std::string prefix = file.filename().string() + ".tmp";
  std::error_code error;
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::string name = it->path().filename().string();
    std::error_code ignored;
    if (name.compare(0, prefix.size(), prefix) != 0 || !it->is_regular_file(ignored)) continue;
    std::filesystem::remove(it->path(), ignored);
  }
}

}  // namespace engine
