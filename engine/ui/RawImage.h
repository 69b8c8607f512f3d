#pragma once
// RawImage: a texture made at run time (a render texture's colour buffer, a preview) over the
// object's rectangle, with a uv rectangle to show part of it.
#include "engine/render/RenderHandles.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    static constexpr std::string_view TypeName = "RawImage";

    TextureHandle Texture() const { return texture_; }
    void SetTexture(TextureHandle t) { texture_ = t; }
    UiRect UvRect() const { return uvRect_; }
    void SetUvRect(const UiRect& r) { uvRect_ = r; }

    void Draw(const UiDrawArgs& args) override;
    std::string_view GetTypeName() const override { return TypeName; }

private:
    TextureHandle texture_;
    UiRect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
