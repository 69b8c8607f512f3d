#pragma once
// FirstHourCheck: the promises the content makes to a new player, checked from the data alone.
// - Every stage of the list has its config, title, scene, lobby planet and a wave script that
//   spawns; the difficulty rows never fall; every turret kind has a build card in the card pool.
// - The tutorials after the first three runs can be played to their end, whether those runs were
//   won or lost: the scripted rewards of runs 1 to 3 (and the scripted first drops they draw) pay
//   for the first stock item's upgrade after run 1 and for the first turret's upgrade after run 2,
//   and give three equal items to fuse by run 3. Kills are not counted on (a lost run may have
//   none), nor are random drops (they may come or not); the player is taken to follow the
//   tutorials and buy nothing else.
// Each problem names the promise and the file and field to mend.
#include <string>
#include <vector>

namespace corvane_tools {

// Reads the content under the current resource root; needs every game type registered.
std::vector<std::string> CheckFirstHour();

}  // namespace corvane_tools
