/*
 * Opens the folder once and names files relative to that descriptor when writing, so the temp
 * file, the rename and the cleanup all act on the same directory even if its path changes
 * meanwhile. Reading opens the full path and judges the open descriptor. Failures are reported
 * through an error string built from errno.
 */
#include "engine/device/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace nal {

namespace fs = std::filesystem;

namespace {

// Reads errno, so call it right after the failing call, before anything else can change it.
std::string reason(const char* what, const std::string& name) {
    return std::string(what) + " " + name + ": " + std::strerror(errno);
}

// A descriptor closed on every path out.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    // Gives up ownership: the caller must close the returned descriptor, and the destructor then
    // does nothing.
    int release() {
        const int f = fd;
        fd = -1;
        return f;
    }
};

int open_folder(const fs::path& folder) {
    // An empty folder path means the current directory.
    return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// write may take only part of the data: if 6 of 10 bytes go through, the next round sends the
// remaining 4 from offset 6. A signal before any byte was written just repeats the call.
bool write_all(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// The folder must already exist. Ownership of the returned descriptor passes to the caller.
int create_new_file(const fs::path& folder, const std::string& name, std::string& error) {
    Fd dir{open_folder(folder)};
    if (dir.fd < 0) {
        error = reason("open", folder.string());
        return -1;
    }
    const int fd =
        ::openat(dir.fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) error = reason("create", (folder / name).string());
    return fd;
}

bool write_file_atomically(const fs::path& folder, const std::string& name, std::string_view data,
                           std::string& error) {
    Fd dir{open_folder(folder)};
    if (dir.fd < 0) {
        error = reason("open", folder.string());
        return false;
    }
    // pid and a counter make the name ours; O_EXCL makes sure of it (a stale
    // file left by a crash, or a planted link, only moves us to the next one).
    static std::atomic<unsigned> counter{0};
    std::string temp;
    Fd out;
    // Each attempt takes a fresh counter value, so a taken name is not tried again within this
    // process.
    for (int attempt = 0; attempt < 100 && out.fd < 0; ++attempt) {
        temp = name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        out.fd = ::openat(dir.fd, temp.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a taken name is worth another try; a full disk or missing permission would fail the
        // same way again.
        if (out.fd < 0 && errno != EEXIST) break;
    }
    if (out.fd < 0) {
        error = reason("create", (folder / temp).string());
        return false;
    }
    // The reason is built first because close and unlinkat may overwrite errno.
    auto fail = [&](const char* what) {
        error = reason(what, (folder / temp).string());
        ::close(out.release());
        ::unlinkat(dir.fd, temp.c_str(), 0);
        return false;
    };
    if (!write_all(out.fd, data)) return fail("write");
    // Synced before the rename, or a crash could leave the final name on a file whose data never
    // reached the disk.
    if (::fsync(out.fd) != 0) return fail("fsync");
    // Some file systems report a write error only at close. The descriptor is released first so
    // that the destructor doesn't close it a second time.
    if (::close(out.release()) != 0) {
        error = reason("close", (folder / temp).string());
        ::unlinkat(dir.fd, temp.c_str(), 0);
        return false;
    }
    // rename replaces a link named `name` itself, never what it points to.
    if (::renameat(dir.fd, temp.c_str(), dir.fd, name.c_str()) != 0) {
        error = reason("rename", (folder / name).string());
        ::unlinkat(dir.fd, temp.c_str(), 0);
        return false;
    }
    ::fsync(dir.fd);
    return true;
}

FileRead read_regular_file(const fs::path& path, std::size_t max_bytes, std::string& out,
                           std::string& error) {
    // O_NONBLOCK keeps the open from hanging on a named pipe with no writer; the regular-file
    // check below then turns it away.
    Fd in{::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK)};
    if (in.fd < 0) {
        if (errno == ENOENT) return FileRead::missing;
        // O_NOFOLLOW on a link fails with ELOOP: it is not a file of ours.
        if (errno == ELOOP) return FileRead::not_regular;
        error = reason("open", path.string());
        return FileRead::failed;
    }
    struct stat st {};
    // Asks about the open descriptor rather than the path, so the file checked is the file read.
    if (::fstat(in.fd, &st) != 0) {
        error = reason("stat", path.string());
        return FileRead::failed;
    }
    if (!S_ISREG(st.st_mode)) return FileRead::not_regular;
    if (static_cast<std::uint64_t>(st.st_size) > max_bytes) return FileRead::too_large;
    // Refusals above leave out untouched; a failure from here on may leave part of the file in it.
    out.clear();
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = reason("read", path.string());
            return FileRead::failed;
        }
        if (n == 0) break;
        // The file may grow while we read it: the cap holds all the same.
        if (out.size() + static_cast<std::size_t>(n) > max_bytes) return FileRead::too_large;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return FileRead::ok;
}

const char* describe(FileRead result) {
    switch (result) {
        case FileRead::ok:
            return "was read";
        case FileRead::missing:
            return "does not exist";
        case FileRead::not_regular:
            return "is not a regular file";
        case FileRead::too_large:
            return "is larger than the size limit";
        case FileRead::failed:
            return "cannot be read";
    }
    return "cannot be read";
}

}  // namespace nal
