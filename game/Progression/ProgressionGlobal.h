#pragma once
// All of the progression's accessors at once, for tests and tools. Game code includes the one
// header of the accessors it uses: SavesGlobal.h, InventoryGlobal.h, TurretsGlobal.h or
// ProfileGlobal.h.
#include "Progression/InventoryGlobal.h"
#include "Progression/ProfileGlobal.h"
#include "Progression/SavesGlobal.h"
#include "Progression/TurretsGlobal.h"
