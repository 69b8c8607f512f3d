#pragma once
// UiImage ("Image" in content; engine::Image is the decoded picture): a sprite, or none for a
// plain colour, stretched over the object's rectangle. fillAmount below 1 draws only that
// fraction from the left, as progress bars do.
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Sprite;

class UiImage : public Graphic {
public:
    static constexpr std::string_view TypeName = "Image";

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);

    void Draw(const UiDrawArgs& args) override;
    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

private:
    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1.f;
};

}  // namespace engine
