/*
 * Picks the backend by prefix: text starting with a PostgreSQL scheme goes to that opener, and
 * anything else, even an empty string, to SQLite.
 */
#include "server/stats_store.h"

#include "server/postgres_store.h"
#include "server/sqlite_store.h"

namespace nal::stats {

bool is_postgres_url(const std::string& db) {
    return db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0;
}

std::unique_ptr<StatsStore> open_stats_store(const std::string& db) {
    if (is_postgres_url(db)) return open_postgres_store(db);
    return open_sqlite_store(db);
}

}  // namespace nal::stats
