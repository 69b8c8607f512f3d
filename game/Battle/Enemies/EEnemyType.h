#pragma once
// EEnemyType: the kind of an enemy, stored as an integer in the enemy configs. Normal enemies get
// a random size and spawn x; a MiniBoss gets its own floating health bar; a Boss drives the
// gameplay screen's stage health bar. Both bosses spawn at the scheduler's x.
namespace Corvane::Enemies {

enum class EEnemyType : int {
    Normal = 0,
    MiniBoss = 1,
    Boss = 2,
};

}  // namespace Corvane::Enemies
