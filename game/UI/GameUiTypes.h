#pragma once
// Registration of the game's screen and widget types, and the reset of the UI's static state.
namespace Corvane {

void RegisterGameUiTypes();
void ResetGameUiState();

}  // namespace Corvane
