#pragma once

namespace bench {

/// Prints how a held room's round trips and a newcomer's connections fare while other addresses make TLS handshakes as
/// fast as the door lets them, with an RSA and an elliptic-curve key. It forks, so no other thread may be running.
void RunHandshakes(int seconds);

}  // namespace bench
