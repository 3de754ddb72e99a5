#include "save/atomic_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace tq {

namespace {

bool fail(std::string* error, const std::string& what, int err) {
  if (error) *error = what + ": " + std::strerror(err);
  return false;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The temporary files beside `target` are ".<file name>.tmp-" followed by this process's id, a
// counter and the clock, all digits and dashes.
std::string temporaryPrefix(const std::filesystem::path& target) { return "." + target.filename().string() + ".tmp-"; }

bool isTemporaryOf(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t i = prefix.size(); i < name.size(); ++i)
    if ((name[i] < '0' || name[i] > '9') && name[i] != '-') return false;
  return true;
}

// A name no other writer uses: the process, a counter and the clock. Exclusive creation below
// guards against the rare clash anyway.
std::filesystem::path temporaryName(const std::filesystem::path& target, int attempt) {
  static std::atomic<unsigned> counter{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  std::string name = temporaryPrefix(target);
  name += std::to_string(::getpid());
  name += '-';
  name += std::to_string(counter++);
  name += '-';
  name += std::to_string((now + attempt) & 0xFFFFFF);
  return target.parent_path() / name;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = temporaryName(target, attempt);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return fail(error, "cannot create " + temp.string(), errno);
  }
  if (fd < 0) return fail(error, "no free temporary name beside " + target.string(), EEXIST);

  // The lock tells a cleaner of leftovers (another game on the same folder) that this file is
  // being written; it holds until the file has become the target. A crash releases it.
  ::flock(fd, LOCK_EX | LOCK_NB);

  auto abandon = [&](const std::string& what) {
    const int err = errno;
    ::unlink(temp.c_str());
    ::close(fd);
    return fail(error, what, err);
  };
  if (!writeAll(fd, bytes)) return abandon("cannot write " + temp.string());
  // The data must be on disk before the rename makes it the slot, or a crash could leave the
  // slot naming an empty or partial file.
  if (::fsync(fd) != 0) return abandon("cannot flush " + temp.string());
  if (::rename(temp.c_str(), target.c_str()) != 0) return abandon("cannot replace " + target.string());
  // The bytes were flushed above, so what closing reports can no longer change what the target
  // holds; the lock goes with it.
  ::close(fd);

  // Flushing the folder makes the rename itself survive a power cut. The new file is already in
  // place and complete, so a folder that cannot be flushed (some file systems refuse) is no failure.
  std::filesystem::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

int RemoveLeftoverTemporaries(const std::filesystem::path& target, std::chrono::seconds minAge) {
  namespace fs = std::filesystem;
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  const std::string prefix = temporaryPrefix(target);
  std::error_code ec;
  fs::directory_iterator it(dir, ec), end;
  std::vector<fs::path> candidates;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    if (it->symlink_status(typeEc).type() != fs::file_type::regular) continue;
    if (isTemporaryOf(it->path().filename().string(), prefix)) candidates.push_back(it->path());
  }
  int removed = 0;
  const auto now = fs::file_time_type::clock::now();
  for (const fs::path& p : candidates) {
    // A file written a moment ago may not be locked yet; one its writer still holds is in use.
    std::error_code timeEc;
    const auto written = fs::last_write_time(p, timeEc);
    if (timeEc || now - written < minAge) continue;
    const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(p.c_str()) == 0) ++removed;
    ::close(fd);
  }
  return removed;
}

}  // namespace tq
