#pragma once
// One round of the template loader check shared by the fuzz target and its corpus replay test: the
// bytes become a template file, which is loaded, built into the scene, run for two frames and torn
// down. Every game type must be registered first. Nothing may crash, throw or leak.
#include <string_view>

namespace Corvane::Fuzz {

void LoadAndRunTemplate(std::string_view bytes);

}  // namespace Corvane::Fuzz
