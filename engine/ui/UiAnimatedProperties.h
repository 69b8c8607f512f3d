#pragma once
// Names the UI values that tweens and animation clips may drive: a rect's anchored position and
// size, a fade group's alpha and the colour of images, raw images and texts.
namespace engine {

void RegisterUiAnimatedProperties();

}  // namespace engine
