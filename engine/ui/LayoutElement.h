#pragma once
// LayoutElement: a child's wishes to the layout group of its parent: preferred and minimum sizes
// (negative: none), or ignoreLayout to be left where its own rect puts it.
#include "engine/assets/FieldBinder.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class LayoutElement : public Component {
public:
    static constexpr std::string_view TypeName = "LayoutElement";

    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { ignoreLayout_ = v, UiSystem::MarkLayoutChanged(); }
    float PreferredWidth() const { return preferredWidth_; }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredSize(float w, float h) { preferredWidth_ = w, preferredHeight_ = h, UiSystem::MarkLayoutChanged(); }
    float MinWidth() const { return minWidth_; }
    float MinHeight() const { return minHeight_; }
    void SetMinSize(float w, float h) { minWidth_ = w, minHeight_ = h, UiSystem::MarkLayoutChanged(); }

    void BindFields(FieldBinder& b) override {
        b.Value("ignoreLayout", ignoreLayout_);
        b.Value("preferredWidth", preferredWidth_);
        b.Value("preferredHeight", preferredHeight_);
        b.Value("minWidth", minWidth_);
        b.Value("minHeight", minHeight_);
    }
    std::string_view GetTypeName() const override { return TypeName; }

private:
    bool ignoreLayout_ = false;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float minWidth_ = -1, minHeight_ = -1;
};

}  // namespace engine
