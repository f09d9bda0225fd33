/*
 * Confines file access to a folder and caps how much is read. Resolve checks a name against its
 * folder and returns a path or a problem text; Read takes a path as it is, without that folder
 * check, so callers resolve names first. List runs each matching directory entry through Resolve
 * and sorts the results into files and skipped ones. Failures come back as values in the result.
 */
#include "engine/core/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fmt/format.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

/// True when `inner` is `outer` or lies below it; both already made canonical.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
  // Comparing whole path components keeps "/game/assets2/x" out of "/game/assets", which a plain
  // text prefix test would let in.
  auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return o == outer.end();
}

/// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

BoundedFile::Resolved BoundedFile::Resolve(const std::string& folder, const std::string& name) {
  if (name.empty()) return {{}, "names no file"};
  const fs::path relative(name);
  // Appending an absolute path with `/` would discard the root, so such names are refused before
  // joining.
  if (relative.is_absolute() || relative.has_root_name())
    return {{},
            fmt::format("\"{0}\" is an absolute path; only a path inside the folder may be "
                        "named",
                        name)};
  std::error_code error;
  const fs::path root = fs::weakly_canonical(folder.empty() ? "." : folder, error);
  if (error) return {{}, fmt::format("the folder of \"{0}\" cannot be found", name)};
  // Resolves symbolic links and ".." while allowing a missing tail: with folder "assets",
  // "a/../b.wav" stays inside, but "../b.wav" does not.
  const fs::path full = fs::weakly_canonical(root / relative, error);
  if (error || !IsWithin(full, root))
    return {
        {},
        fmt::format("\"{0}\" leads out of the folder; only a path inside it may be named", name)};
  const fs::file_status status = fs::status(full, error);
  // A missing file passes here, so that failure shows up when the file is opened.
  if (fs::exists(status) && !fs::is_regular_file(status))
    return {{}, fmt::format("\"{0}\" is not a regular file", name)};
  // The result keeps the caller's spelling of the folder; the canonical form serves just for the
  // checks.
  return {(fs::path(folder) / relative).string(), {}};
}

BoundedFile::Contents BoundedFile::Read(const std::string& path, std::size_t maxBytes) {
  // Non-blocking, so opening a FIFO returns at once and the check below refuses it.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return {std::nullopt, "cannot open the file"};
  // Asking the open descriptor, not the path, describes the very file that will be read.
  struct stat info {};
  if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
    return {std::nullopt, "not a regular file"};
  const auto tooLarge = [&] {
    return Contents{std::nullopt,
                    fmt::format("larger than the {0} bytes such a file may hold", maxBytes)};
  };
  if (std::size_t(info.st_size) > maxBytes) return tooLarge();
  std::string bytes;
  bytes.reserve(std::size_t(info.st_size));
  // Up to one byte past the limit, so a file that grew since its size was taken is caught too.
  char buffer[1 << 14];
  while (bytes.size() <= maxBytes) {
    // With a limit of 10, a 10-byte file leaves room for 1 more byte; the next read returns 0 and
    // the content is accepted, while an 11th byte ends the loop as too large.
    std::size_t wanted = std::min(sizeof buffer, maxBytes + 1 - bytes.size());
    ssize_t n = ::read(file.fd, buffer, wanted);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {std::nullopt, "cannot read the file"};
    if (n == 0) return {std::move(bytes), {}};
    bytes.append(buffer, std::size_t(n));
  }
  return tooLarge();
}

BoundedFile::Listing BoundedFile::List(const std::string& folder, const std::string& extension) {
  Listing listing;
  // An alias, so a failure to open or advance the directory ends the loop and reaches the caller
  // with the entries gathered so far.
  std::error_code& error = listing.error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& entry = it->path();
    // The extension is compared with its dot, as in ".json".
    if (entry.extension() != extension) continue;
    Resolved resolved = Resolve(folder, entry.filename().string());
    // Kept apart from `error`, so that one bad entry does not end the listing.
    std::error_code missing;
    // A link to nothing is no file either.
    if (resolved.problem.empty() && !fs::is_regular_file(resolved.path, missing))
      resolved.problem = fmt::format("\"{0}\" is not a regular file", entry.filename().string());
    if (resolved.problem.empty())
      listing.files.push_back(entry.string());
    else
      listing.skipped.push_back(
          fmt::format("{0}: {1}; left out", entry.string(), resolved.problem));
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(listing.files.begin(), listing.files.end());
  std::sort(listing.skipped.begin(), listing.skipped.end());
  return listing;
}

}  // namespace engine
