#pragma once
// One game at a time on a data folder: two processes flushing the same
// settings would each overwrite the other's progress. The first takes an
// advisory lock on folder/lock (held until it exits, released by the kernel
// even after a crash); a second one learns that the folder is taken.
#include <filesystem>
#include <string>

namespace nal {

class DataFolderLock {
  public:
    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // Takes the lock (creating the folder when needed). False with a reason
    // for the player when another process holds it or it cannot be made.
    bool acquire(const std::filesystem::path& folder, std::string& reason);
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace nal
