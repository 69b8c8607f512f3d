#pragma once
// The limits within which the game reads data it did not write itself this run: designer files and
// what storage gives back. Anything beyond them is refused with an error naming the file (and, for
// stored data, kept aside), so that a damaged or crafted file can neither exhaust the stack nor make
// every start slow.
#include <cstddef>

namespace engine {

// Arrays and objects nested deeper than this are refused. Designer files nest a few dozen levels.
inline constexpr int kMaxJsonDepth = 256;
// Largest designer file (template, scene, asset): the largest shipped one is about 60 KB.
inline constexpr std::size_t kMaxContentFileBytes = 4u << 20;
// Largest media file (sound, picture): the shipped music is about 0.5 MB.
inline constexpr std::size_t kMaxMediaFileBytes = 64u << 20;
// Largest stored preferences file, the saved record and any text kept aside in it included.
inline constexpr std::size_t kMaxPreferencesFileBytes = 4u << 20;
// Largest saved record text: a long-played record of a thousand items is about 100 KB.
inline constexpr std::size_t kMaxStoredTextBytes = 1u << 20;

}  // namespace engine
