#pragma once

namespace bench {

struct RoomsOptions {
    int players = 1000;
    int seconds = 4;
    bool search = true;
};

/// Races real clients in full rooms, and prints how fast the server relays their updates and what that costs it.
/// It forks, so no other thread may be running.
void RunRooms(const RoomsOptions& options);

}  // namespace bench
