/*
 * Answers questions about the device and the account. The identifier is resolved at the first
 * device_id() call, from memory, then the file, then a new UUID, and stays the same for the life
 * of the object. File trouble is only logged, so callers get an identifier either way.
 */
#include "engine/device/device_services.h"

#include <pwd.h>
#include <unistd.h>
#include <uuid/uuid.h>

#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/safe_file.h"

namespace nal {

namespace fs = std::filesystem;

namespace {
constexpr const char* kDeviceIdFile = "device_id";
// A UUID and a line break; anything much larger is not ours.
constexpr std::size_t kMaxDeviceIdBytes = 4096;

std::string new_uuid() {
    uuid_t id;
    uuid_generate_random(id);
    // 36 characters of text and the terminating zero.
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}
}  // namespace

// Groups of 8, 4, 4, 4 and 12 digits put the dashes at 8, 13, 18 and 23. Index 14 then opens the
// third group (the version) and index 19 the fourth (the variant). Upper-case digits are refused.
bool is_uuid_v4(const std::string& t) {
    if (t.size() != 36) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return t[14] == '4' && (t[19] == '8' || t[19] == '9' || t[19] == 'a' || t[19] == 'b');
}

DeviceServices::DeviceServices(fs::path data_folder, Display* display, EnvLookup env)
    : data_folder_(std::move(data_folder)), display_(display), env_(std::move(env)) {}

const std::string& DeviceServices::device_id() {
    if (!device_id_.empty()) return device_id_;
    // Without a folder the identifier lasts only as long as this object.
    if (data_folder_.empty()) {
        device_id_ = new_uuid();
        return device_id_;
    }
    const fs::path path = data_folder_ / kDeviceIdFile;
    std::string stored;
    std::string error;
    const FileRead read = read_regular_file(path, kMaxDeviceIdBytes, stored, error);
    if (read == FileRead::ok) {
        // The file is written with a trailing line break, which the check below would refuse as a
        // 37th character.
        if (!stored.empty() && stored.back() == '\n') stored.pop_back();
        if (is_uuid_v4(stored)) {
            device_id_ = stored;
            return device_id_;
        }
    }
    // A missing file is the normal first start and isn't worth a warning. The error text is filled
    // only for a failed read; other results are worded by describe().
    if (read != FileRead::missing)
        log_warning("device: ", path.string(), " ",
                    read == FileRead::ok       ? "does not hold an identifier"
                    : read == FileRead::failed ? error.c_str()
                                               : describe(read),
                    "; making a new one");
    // Set before any writing, so a failed store still leaves this run with an identifier.
    device_id_ = new_uuid();
    std::error_code ec;
    fs::create_directories(data_folder_, ec);
    // Written as the settings are (a new file, synced, renamed), then read
    // back: a full disk must not leave an empty file that makes every start
    // invent another identifier.
    if (!write_file_atomically(data_folder_, kDeviceIdFile, device_id_ + "\n", error)) {
        log_warning("device: could not store the device identifier: ", error);
    } else {
        std::string check;
        if (read_regular_file(path, kMaxDeviceIdBytes, check, error) != FileRead::ok ||
            check != device_id_ + "\n")
            log_warning("device: the stored device identifier does not read back");
    }
    return device_id_;
}

std::string DeviceServices::user_name() const {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    // getpwuid_r can return 0 with a null result when the account has no entry. The name points
    // into buffer, so it is copied into the returned string before buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_name)
        return result->pw_name;
    if (auto user = env_("USER"); user && !user->empty()) return *user;
    return "";
}

}  // namespace nal
