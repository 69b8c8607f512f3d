#pragma once
// Registration of the battle's component and asset types (with the audio layer's, the stage flow's
// GameController and the general tuning, and the engine audio they play through), and the reset of
// the battle's own static state.
namespace Corvane {

void RegisterBattleTypes();
// The audio manager's instance and the audio bank clear with ResetFoundationState; this resets
// what the battle keeps beyond them.
void ResetBattleState();

}  // namespace Corvane
