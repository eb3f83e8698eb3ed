/*
 * Holds the lock through an open descriptor: fd_ is set only once flock has succeeded, so a
 * non-negative value means locked.
 */
#include "engine/device/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace nal {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

bool DataFolderLock::acquire(const std::filesystem::path& folder, std::string& reason) {
    // An object that already holds a lock reports success without looking at the folder passed.
    if (fd_ >= 0) return true;
    std::error_code ec;
    // The error code is not examined, since a folder that couldn't be made fails the open below,
    // which gives the reason.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / "lock";
    // O_NOFOLLOW: a link planted under the name is refused, not opened.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = "cannot lock " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    // LOCK_NB returns at once instead of waiting for the holder.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        reason = errno == EWOULDBLOCK
                     ? "another NAL uses " + folder.string()
                     : "cannot lock " + folder.string() + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

}  // namespace nal
