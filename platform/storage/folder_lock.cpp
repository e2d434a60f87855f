#include "platform/storage/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

namespace engine {

std::unique_ptr<FolderLock> FolderLock::take(const std::filesystem::path& folder, Failure* failure, std::string* why) {
  const auto refuse = [&](Failure f, int error) {
    if (failure) *failure = f;
    if (why)
      *why = f == Failure::InUse
                 ? fmt::format("data folder \"{}\" is in use by another running copy of the game", folder.string())
                 : fmt::format("data folder \"{}\" cannot be locked: {}", folder.string(), std::strerror(error));
    return nullptr;
  };
  std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be opened
  std::filesystem::create_directories(folder, ignored);
  // Close-on-exec: a program started from the game (the browser) must not inherit the hold.
  const int fd = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return refuse(Failure::CannotLock, errno);
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int error = errno;
    ::close(fd);
    return refuse(error == EWOULDBLOCK ? Failure::InUse : Failure::CannotLock, error);
  }
  return std::unique_ptr<FolderLock>(new FolderLock(folder, fd));
}

FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace engine
