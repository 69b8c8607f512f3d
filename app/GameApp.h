#pragma once
// GameApp: sets the engine up for the options, loads the base scene and runs the frame loop.
#include "AppOptions.h"

namespace corvane_app {

// Returns the process exit code: 0 after a normal end, 1 when the game cannot start.
int RunGame(const AppOptions& options);

}  // namespace corvane_app
