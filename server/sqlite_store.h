#pragma once
// The SQLite backend: one file in WAL mode, so the snapshot reads while the
// writer writes; synchronous=FULL, so a committed report is on disk.
#include <memory>
#include <string>

#include "server/stats_store.h"

namespace nal::stats {

std::unique_ptr<StatsStore> open_sqlite_store(const std::string& path);

}  // namespace nal::stats
