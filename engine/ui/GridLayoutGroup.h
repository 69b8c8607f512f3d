#pragma once
// GridLayoutGroup: places the active children of its object in rows of equal cells, left to right
// and then top to bottom in sibling order, inside the rectangle less the padding. columns fixes the
// row length (0: as many cells as the width holds, at least one); each row, a short last one too,
// sits in the free width by childAlignment. With fitHeight the group sets its own height to its rows, so that a scroll
// view's content grows with its cells. Children with ignoreLayout are skipped.
// Runs during UiSystem::UpdateLayout, before the children are laid out.
#include "engine/scene/Component.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiNode.h"

#include <glm/vec2.hpp>

namespace engine {

class GridLayoutGroup : public Component, public UiLayoutDriver {
public:
    static constexpr std::string_view TypeName = "GridLayoutGroup";

    glm::vec2 CellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 s) { cellSize_ = s, UiSystem::MarkLayoutChanged(); }
    glm::vec2 Spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 s) { spacing_ = s, UiSystem::MarkLayoutChanged(); }
    void SetPadding(UiPadding p) { padding_ = p, UiSystem::MarkLayoutChanged(); }
    void SetColumns(int n) { columns_ = n, UiSystem::MarkLayoutChanged(); }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a, UiSystem::MarkLayoutChanged(); }
    void SetFitHeight(bool v) { fitHeight_ = v, UiSystem::MarkLayoutChanged(); }
    // The columns a row holds in a rectangle of `width` units.
    int ColumnsFor(float width) const;

    void DriveChildren() override;
    void BindFields(FieldBinder& b) override;
    std::string_view GetTypeName() const override { return TypeName; }

private:
    glm::vec2 cellSize_{100.f, 100.f};
    glm::vec2 spacing_{0.f, 0.f};
    UiPadding padding_;
    int columns_ = 0;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    bool fitHeight_ = false;
};

}  // namespace engine
