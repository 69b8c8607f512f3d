/*
 * Collects the children that take part, settles the column count from the group's width, then
 * writes anchors, size and position into each child. The optional height fit comes last and
 * depends only on the row count, so it does not disturb the columns.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/assets/FieldBinder.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

std::vector<RectTransform*> LaidOutChildren(const RectTransform& self) {
    std::vector<RectTransform*> cells;
    for (Transform* t : self.Children()) {
        auto* child = dynamic_cast<RectTransform*>(t);
        if (!child || !child->GetGameObject()->ActiveSelf()) continue;
        // The element read next comes from the node, so the node is refreshed first.
        child->Node().Refresh(*child->GetGameObject());
        const LayoutElement* e = child->Node().element;
        if (e && e->Enabled() && e->IgnoreLayout()) continue;
        cells.push_back(child);
    }
    return cells;
}

}  // namespace

int GridLayoutGroup::ColumnsFor(float width) const {
    if (columns_ > 0) return columns_;
    const float inner = width - padding_.left - padding_.right;
    // n cells need only n - 1 gaps, so one spacing is added to the width: 320 inner, cells of 100
    // and spacing 10 give 330 / 110 = 3. The lower bound of 1 keeps the divisor positive.
    const int fit = int(std::floor((inner + spacing_.x) / std::max(1.f, cellSize_.x + spacing_.x)));
    // DriveChildren divides by this result, so it must never be 0.
    return std::max(1, fit);
}

void GridLayoutGroup::DriveChildren() {
    auto* self = dynamic_cast<RectTransform*>(GetTransform());
    if (!self) return;
    const std::vector<RectTransform*> cells = LaidOutChildren(*self);
    const float width = self->Rect().width;
    const int columns = ColumnsFor(width);
    // Rounds up: 7 cells in 3 columns take 3 rows, and no cells take 0.
    const int rows = (int(cells.size()) + columns - 1) / columns;
    // The remainder by 3 is the horizontal place: 0, 0.5 or 1 of the free width.
    const float ax = (static_cast<int>(childAlignment_) % 3) * 0.5f;
    const float inner = width - padding_.left - padding_.right;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Each row, a short last one too, sits in the free width by the alignment.
        const int inRow = std::min(columns, int(cells.size()) - int(i) / columns * columns);
        const float rowWidth = float(inRow) * cellSize_.x + float(inRow - 1) * spacing_.x;
        const float cx = padding_.left + (inner - rowWidth) * ax + float(int(i) % columns) * (cellSize_.x + spacing_.x);
        const float cy = padding_.top + float(int(i) / columns) * (cellSize_.y + spacing_.y);
        RectTransform* c = cells[i];
        c->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        c->SetSizeDelta(cellSize_);
        // Both anchors sit at the parent's top-left corner with y up, so downward offsets are
        // negative. A 100-unit cell at (10, 20) with a centred pivot gets (60, -70).
        c->SetAnchoredPosition({cx + cellSize_.x * c->Pivot().x, -(cy + cellSize_.y * (1.f - c->Pivot().y))});
    }
    if (fitHeight_) {
        const float content = float(rows) * cellSize_.y + float(std::max(0, rows - 1)) * spacing_.y;
        self->SetSizeOnAxis(1, padding_.top + padding_.bottom + content);
    }
}

void GridLayoutGroup::BindFields(FieldBinder& b) {
    b.Value("cellSize", cellSize_);
    b.Value("spacing", spacing_);
    b.Struct("padding", [this](FieldBinder& p) {
        p.Value("left", padding_.left);
        p.Value("right", padding_.right);
        p.Value("top", padding_.top);
        p.Value("bottom", padding_.bottom);
    });
    b.Value("columns", columns_);
    Bind(b, "childAlignment", childAlignment_);
    b.Value("fitHeight", fitHeight_);
}

}  // namespace engine
