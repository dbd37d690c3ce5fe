#pragma once

namespace bench {

/// Floods a server's web pages from several addresses, and prints how fast another address's room round trips go
/// before, while and after.
/// It forks, so no other thread may be running.
void RunWebFlood(int seconds);

}  // namespace bench
