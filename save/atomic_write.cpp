#include "save/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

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

// A name no other writer uses: the process, a counter and the clock. Exclusive creation below
// guards against the rare clash anyway.
std::filesystem::path temporaryName(const std::filesystem::path& target, int attempt) {
  static std::atomic<unsigned> counter{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  std::string name = ".";
  name += target.filename().string();
  name += ".tmp-";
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

  auto abandon = [&](const std::string& what) {
    const int err = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return fail(error, what, err);
  };
  if (!writeAll(fd, bytes)) return abandon("cannot write " + temp.string());
  // The data must be on disk before the rename makes it the slot, or a crash could leave the
  // slot naming an empty or partial file.
  if (::fsync(fd) != 0) return abandon("cannot flush " + temp.string());
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return abandon("cannot close " + temp.string());
  if (::rename(temp.c_str(), target.c_str()) != 0) return abandon("cannot replace " + target.string());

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

}  // namespace tq
