#pragma once
// The PostgreSQL backend (libpq), for several service processes behind a
// load balancer sharing one database. Transactions run at READ COMMITTED;
// row locks taken in the merge's fixed order keep concurrent writers apart.
#include <memory>
#include <string>

#include "server/stats_store.h"

namespace nal::stats {

std::unique_ptr<StatsStore> open_postgres_store(const std::string& url);

}  // namespace nal::stats
