#pragma once
// nal --export-texts CODE: prints a language table as JSON for translators.
#include <string>

namespace nal {

// Returns the process exit code (non-zero for an unknown code).
int run_export_texts(const std::string& code);

}  // namespace nal
