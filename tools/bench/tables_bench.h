#pragma once

namespace bench {

/// Fills a database with that many players, and prints how long a real client waits for its answers, also while
/// other clients log in.
void RunTables(int players);

}  // namespace bench
