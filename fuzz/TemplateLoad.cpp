#include "TemplateLoad.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"

#include <memory>

namespace Corvane::Fuzz {

void LoadAndRunTemplate(std::string_view bytes) {
    auto asset = engine::Resources::LoadFromText("Fuzz/Input", bytes);
    if (auto templ = std::dynamic_pointer_cast<engine::Template>(asset)) {
        // The second copy is built from what the first prepared.
        engine::Instantiate(templ);
        engine::Instantiate(templ);
        engine::FrameLoop::RunFrames(2);
    }
    engine::FrameLoop::ResetWorld();
}

}  // namespace Corvane::Fuzz
