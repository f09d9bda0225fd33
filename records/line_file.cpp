/*
 * Reads, appends to and replaces files of newline-ended lines through POSIX calls, so that an
 * interrupted append shows as bytes after the last newline. Failures travel back as text, and an
 * empty text means success. Append finds the end of the last whole line, cuts what follows, writes
 * there, syncs and reads back, while Replace fills a neighbour file and renames it over the
 * target. Both use the same positioned write loop, which leaves the descriptor's own offset alone.
 */
#include "records/line_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/bounded_file.h"

namespace glacium {

namespace {

// Must run before any other call that can set errno, which is why Replace stores the text before
// it unlinks.
std::string Reason() {
  return std::strerror(errno);
}

// Closes on every path out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor number twice.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // The close's own error, which is where some network folders first report a failed write.
  std::string Close() {
    // Given up before the close, so the destructor cannot close the number again, even when this
    // close fails.
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? std::string() : Reason();
  }

 private:
  int fd_;
};

// One pwrite may take only part of the data, so the loop moves on by what was taken until nothing
// is left.
bool WriteAll(int fd, const char* data, std::size_t size, off_t at) {
  while (size > 0) {
    ssize_t written = ::pwrite(fd, data, size, at);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of zero bytes sets no errno, so one is chosen here for Reason() to put into words.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    data += written;
    size -= std::size_t(written);
    at += written;
  }
  return true;
}

// Fills `into` to the size the caller gave it; a file that ends sooner counts as a failure.
bool ReadAll(int fd, std::string& into, off_t at) {
  std::size_t done = 0;
  while (done < into.size()) {
    ssize_t got = ::pread(fd, into.data() + done, into.size() - done, at + off_t(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += std::size_t(got);
  }
  return true;
}

// The length of the file's whole lines: up to and with its last newline.
bool WholeLength(int fd, off_t size, off_t& whole) {
  // Searches backwards in chunks, so a long file costs one small read when its tail is short. With
  // 10000 bytes and the last newline at byte 6000, the first chunk starts at 5904, the newline is
  // at 96 in it, and `whole` becomes 6001.
  constexpr off_t CHUNK = 4096;
  whole = size;
  while (whole > 0) {
    off_t start = whole > CHUNK ? whole - CHUNK : 0;
    std::string chunk(std::size_t(whole - start), '\0');
    if (!ReadAll(fd, chunk, start)) return false;
    std::size_t newline = chunk.rfind('\n');
    if (newline != std::string::npos) {
      whole = start + off_t(newline) + 1;
      return true;
    }
    // No newline in this chunk, so the search goes on before it; at 0 the file has no whole line
    // and Append cuts it to nothing.
    whole = start;
  }
  return true;
}

// A rename changes the folder's entry, so the folder needs a sync of its own. Failures are not
// reported, since the new file is already in place.
void SyncFolder(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

LineFile::Contents LineFile::Read(const std::filesystem::path& file) {
  Contents contents;
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return contents;
  engine::BoundedFile::Contents read = engine::BoundedFile::Read(file.string(), MAX_BYTES);
  if (!read.bytes) {
    contents.problem = read.problem;
    return contents;
  }
  const std::string& bytes = *read.bytes;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) {
      contents.tornTail = true;
      break;
    }
    // Blank lines are skipped: "a\n\nb" gives the single line "a" and sets `tornTail` for "b".
    if (end > start) contents.lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return contents;
}

std::string LineFile::Append(const std::filesystem::path& file, const std::string& text) {
  // No O_APPEND: the end is found and written at by hand, so a torn tail can be cut first and a
  // failed write cut back exactly.
  Descriptor fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
  if (fd.get() < 0) return Reason();
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return Reason();
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  if (std::size_t(info.st_size) + text.size() > MAX_BYTES) return "the file is full";
  off_t end = 0;
  if (!WholeLength(fd.get(), info.st_size, end)) return Reason();
  if (end != info.st_size && ::ftruncate(fd.get(), end) != 0) return Reason();
  std::string problem;
  // When the write fails the fsync is skipped, so errno still tells of the write.
  if (!WriteAll(fd.get(), text.data(), text.size(), end) || ::fsync(fd.get()) != 0) {
    problem = Reason();
  } else {
    // Read back what the disk holds: a stick pulled during the write can report success for
    // data it never kept.
    std::string back(text.size(), '\0');
    if (!ReadAll(fd.get(), back, end) || back != text) problem = "the file did not keep the lines";
  }
  if (!problem.empty()) {
    // Also reached when the read-back differs. The first problem is the one returned, whatever
    // comes of the cut.
    if (::ftruncate(fd.get(), end) == 0) ::fsync(fd.get());
    return problem;
  }
  return fd.Close();
}

std::string LineFile::Replace(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::path temporary = file;
  // In the same folder, because a rename works only within one file system.
  temporary += ".new";
  Descriptor fd(
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (fd.get() < 0) return Reason();
  if (!WriteAll(fd.get(), text.data(), text.size(), 0) || ::fsync(fd.get()) != 0) {
    std::string problem = Reason();
    ::unlink(temporary.c_str());
    return problem;
  }
  // Closed before the rename, so an error that shows up only here leaves the old file untouched.
  if (std::string problem = fd.Close(); !problem.empty()) {
    ::unlink(temporary.c_str());
    return problem;
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    std::string problem = Reason();
    ::unlink(temporary.c_str());
    return problem;
  }
  SyncFolder(file);
  return {};
}

}  // namespace glacium
