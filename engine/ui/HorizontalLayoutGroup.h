#pragma once
// HorizontalLayoutGroup: places the active children of its object in a row, left to right in
// sibling order, inside the rectangle less the padding, with spacing between them. With
// controlChildWidth / Height it sets their sizes (preferred size of their LayoutElement, or their
// current size); childForceExpand spreads the free width over them (or fills the height). The row
// and each child sit in the free space by childAlignment. Children with ignoreLayout are skipped.
// With fitWidth the group sets its own width to the row, so that a scroll view's content grows
// with its cells.
// Runs during UiSystem::UpdateLayout, before the children are laid out.
#include "engine/scene/Component.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiNode.h"

namespace engine {

struct UiPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class HorizontalLayoutGroup : public Component, public UiLayoutDriver {
public:
    static constexpr std::string_view TypeName = "HorizontalLayoutGroup";

    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s, UiSystem::MarkLayoutChanged(); }
    UiPadding Padding() const { return padding_; }
    void SetPadding(UiPadding p) { padding_ = p, UiSystem::MarkLayoutChanged(); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a, UiSystem::MarkLayoutChanged(); }
    void SetControlChildSize(bool width, bool height) { controlWidth_ = width, controlHeight_ = height, UiSystem::MarkLayoutChanged(); }
    void SetChildForceExpand(bool width, bool height) { expandWidth_ = width, expandHeight_ = height, UiSystem::MarkLayoutChanged(); }
    void SetFitWidth(bool v) { fitWidth_ = v, UiSystem::MarkLayoutChanged(); }

    void DriveChildren() override;
    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

private:
    float spacing_ = 0;
    UiPadding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool controlWidth_ = false, controlHeight_ = false;
    bool expandWidth_ = false, expandHeight_ = false;
    bool fitWidth_ = false;
};

}  // namespace engine
