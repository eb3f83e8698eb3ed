#pragma once
// Files the game keeps in its data folder are written and read without
// following links: a link planted in the folder must not send a write (or a
// huge read) anywhere else. Writes go to a fresh temp file with a name of its
// own (so two processes never share one), are synced, and renamed over the
// old file, and the folder is synced: a crash leaves the old or the new file,
// never half of one.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace nal {

// Writes data to folder/name as above. False with a reason ("open ...: No
// space left on device") when anything failed; the old file is then intact.
bool write_file_atomically(const std::filesystem::path& folder, const std::string& name,
                           std::string_view data, std::string& error);

// Creates folder/name, failing when anything (a link included) has that name.
// Returns an open, writable descriptor, or -1 with a reason.
int create_new_file(const std::filesystem::path& folder, const std::string& name,
                    std::string& error);

enum class FileRead { ok, missing, not_regular, too_large, failed };

// Reads a regular file of at most max_bytes into out, without following a
// link at its last component. Anything else says what it found.
FileRead read_regular_file(const std::filesystem::path& path, std::size_t max_bytes,
                           std::string& out, std::string& error);

// How the read went, for a log line ("is not a regular file").
const char* describe(FileRead result);

}  // namespace nal
