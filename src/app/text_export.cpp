#include "app/text_export.h"

#include <cstdio>

namespace nal {

int run_export_texts(const std::string& /*code*/) {
    std::fprintf(stderr, "nal: --export-texts is not built yet\n");
    return 1;
}

}  // namespace nal
