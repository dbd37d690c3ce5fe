#pragma once

namespace bench {

/// Prints the live heap and the graphics objects in use over that many scene changes and minutes of endless driving.
void RunMemory(int sceneChanges, int minutes);

}  // namespace bench
