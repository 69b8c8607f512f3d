#pragma once
// Material: how a mesh looks, shared by every renderer that names it (content/Materials/*.json,
// type "Material"). Renderers override single values for themselves and leave the asset as it is.
#include "engine/assets/Asset.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine {

class Material : public Asset {
    ENGINE_TYPE_NAME(Material)

public:
    glm::vec4 color{1.0f};
    glm::vec4 emissionColor{0.0f, 0.0f, 0.0f, 1.0f};  // rgb added to the lit colour
    std::string mainTexture;                          // image path under the content folder; empty: none
    glm::vec2 textureScale{1.0f};
    glm::vec2 textureOffset{0.0f};
    bool lit = true;
    bool transparent = false;

    void BindFields(FieldBinder& b) override;
};

}  // namespace engine
