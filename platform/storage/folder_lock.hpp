#pragma once
// An exclusive hold on a data folder, so that two running copies of the game never
// write the same stored progress. It is flock(2) on the file "railrun.lock" inside the
// folder: the kernel lets go when the holding process ends, however it ends, so a copy
// that was killed never blocks the next start. The file stays behind on purpose:
// removing it would let a later copy lock a new file while another still holds the old.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class FolderLock {
 public:
  enum class Failure { InUse, CannotLock };

  static constexpr const char* kFileName = "railrun.lock";

  // Creates the folder when needed and takes the hold. nullptr when it cannot, with a
  // one-line reason in *why and in *failure whether another holder has it (InUse) or
  // the lock file could not be made at all (CannotLock: a read-only place, say).
  static std::unique_ptr<FolderLock> take(const std::filesystem::path& folder, Failure* failure, std::string* why);
  ~FolderLock();  // lets go
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  FolderLock(std::filesystem::path folder, int fd) : folder_(std::move(folder)), fd_(fd) {}

  std::filesystem::path folder_;
  int fd_;
};

}  // namespace engine
