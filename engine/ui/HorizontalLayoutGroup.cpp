/*
 * Works in two passes: the first measures the participating children into slots, the second places
 * them along the row. Between the two, the group may resize itself to the row, and free width is
 * either shared among the slots or used to align the row as a whole.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    RectTransform* rect;
    float width, height;
};

// Negative means unset, so a preferred size of 0 counts. With no preferred size the minimum
// replaces the current size, even a larger one: (-1, 50, 80) gives 50.
float Preferred(float preferred, float min, float current) {
    if (preferred >= 0) return preferred;
    return min >= 0 ? min : current;
}

}  // namespace

void HorizontalLayoutGroup::DriveChildren() {
    auto* self = dynamic_cast<RectTransform*>(GetTransform());
    if (!self) return;
    UiRect rect = self->Rect();
    const glm::vec2 parentSize{rect.width, rect.height};
    std::vector<Slot> slots;
    for (Transform* t : self->Children()) {
        auto* child = dynamic_cast<RectTransform*>(t);
        if (!child || !child->GetGameObject()->ActiveSelf()) continue;
        child->Node().Refresh(*child->GetGameObject());
        const LayoutElement* e = child->Node().element;
        if (e && e->Enabled() && e->IgnoreLayout()) continue;
        // Stretched anchors add a share of the parent: anchors 0 to 1 in a width of 400 with a
        // size delta of -20 give 380. This must be read before the anchors are collapsed to a
        // point below.
        const glm::vec2 current = child->SizeDelta() + (child->AnchorMax() - child->AnchorMin()) * parentSize;
        float w = current.x, h = current.y;
        if (e && e->Enabled()) {
            if (controlWidth_) w = Preferred(e->PreferredWidth(), e->MinWidth(), w);
            if (controlHeight_) h = Preferred(e->PreferredHeight(), e->MinHeight(), h);
        }
        slots.push_back({child, w, h});
    }
    // Besides leaving an empty group's width alone, this keeps the unsigned size() - 1 from
    // wrapping.
    if (slots.empty()) return;
    if (fitWidth_) {
        float row = padding_.left + padding_.right + spacing_ * float(slots.size() - 1);
        for (const Slot& s : slots) row += s.width;
        self->SetSizeOnAxis(0, row);
        // The copy taken earlier still has the old width.
        rect = self->Rect();
    }

    const float innerW = rect.width - padding_.left - padding_.right;
    const float innerH = rect.height - padding_.top - padding_.bottom;
    float total = spacing_ * float(slots.size() - 1);
    for (const Slot& s : slots) total += s.width;
    const int a = static_cast<int>(childAlignment_);
    const float ax = (a % 3) * 0.5f, ay = (a / 3) * 0.5f;
    float extraPerSlot = 0;
    // Negative when the row is too wide; a centred row then overhangs both sides equally.
    float free = innerW - total;
    if (expandWidth_ && free > 0) {
        // With 400 inner, three slots of 100 and spacing 20, the 60 left over adds 20 to each
        // slot.
        extraPerSlot = free / float(slots.size());
        free = 0;
    }
    float x = padding_.left + free * ax;
    for (Slot& s : slots) {
        float slotWidth = s.width + extraPerSlot;
        // A controlled child fills its widened slot; otherwise it keeps its width and is aligned
        // within the slot.
        if (controlWidth_) s.width = slotWidth;
        if (controlHeight_ && expandHeight_) s.height = innerH;
        const float cx = x + (slotWidth - s.width) * ax;
        const float cy = padding_.top + (innerH - s.height) * ay;
        RectTransform* c = s.rect;
        c->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        c->SetSizeDelta({s.width, s.height});
        // The pivot's offset from the child's top-left corner is added, and y is negated because
        // it points up from the top anchor.
        c->SetAnchoredPosition({cx + s.width * c->Pivot().x, -(cy + s.height * (1.f - c->Pivot().y))});
        x += slotWidth + spacing_;
    }
}

void HorizontalLayoutGroup::BindFields(FieldBinder& b) {
    b.Value("spacing", spacing_);
    b.Struct("padding", [this](FieldBinder& p) {
        p.Value("left", padding_.left);
        p.Value("right", padding_.right);
        p.Value("top", padding_.top);
        p.Value("bottom", padding_.bottom);
    });
    Bind(b, "childAlignment", childAlignment_);
    b.Value("controlChildWidth", controlWidth_);
    b.Value("controlChildHeight", controlHeight_);
    b.Value("childForceExpandWidth", expandWidth_);
    b.Value("childForceExpandHeight", expandHeight_);
    b.Value("fitWidth", fitWidth_);
}

}  // namespace engine
