#pragma once
// Layers: a GameObject's layer (0..31) is its collision group bit; a layer mask is an int whose bit
// L stands for layer L. Queries test the object's current layer against the mask when they run.
// The game's own layers (the enemies' layer among them) come from its tuning as masks, so only the
// engine's fixed layers are named here; layers 8..31 are free for the game.
namespace engine::Layers {

inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
// Never hit by a query with the default mask.
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int kCount = 32;

inline constexpr int kAllLayers = ~0;
// Every layer but IgnoreRaycast: the mask of a query that names none.
inline constexpr int kDefaultRaycastLayers = ~(1 << IgnoreRaycast);

// The mask of one layer (none for a number outside 0..31).
constexpr int MaskOf(int layer) { return layer >= 0 && layer < kCount ? static_cast<int>(1u << layer) : 0; }
constexpr bool InMask(int layer, int mask) { return (MaskOf(layer) & mask) != 0; }

}  // namespace engine::Layers
