// One UI frame of a screen with 500 widgets: layout, the draw list and pointer hit tests.
#include "engine/render/UiDrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The cast is unchecked, so pass only objects whose transform is a RectTransform, such as those
// made by CreateUI.
engine::RectTransform* Rect(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->GetTransform()); }

// 50 rows of a layout group, each with 9 cells (an image with a button, a text on every third).
void BuildScreen() {
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    for (int r = 0; r < 50; ++r) {
        auto* row = engine::GameObject::CreateUI("Row" + std::to_string(r), canvas->GetTransform());
        // Nine cells of 190 need 1710 units, which fits the row's 1800.
        Rect(row)->SetSizeDelta({1800, 18});
        // Rows step down by 20 units, from 500 for row 0 to -480 for row 49, leaving 2 units
        // between rows 18 high.
        Rect(row)->SetAnchoredPosition({0, 500.f - r * 20.f});
        row->AddComponent<engine::HorizontalLayoutGroup>();
        for (int c = 0; c < 9; ++c) {
            auto* cell = engine::GameObject::CreateUI("Cell", row->GetTransform());
            Rect(cell)->SetSizeDelta({190, 18});
            cell->AddComponent<engine::UiImage>();
            cell->AddComponent<engine::Button>();
            // Columns 0, 3 and 6 get a label, which makes 150 labels over the 50 rows.
            if (c % 3 == 0) {
                auto* label = engine::GameObject::CreateUI("Label", cell->GetTransform());
                // Anchors at opposite corners with a zero size delta stretch the label over its
                // whole cell.
                Rect(label)->SetAnchors({0, 0}, {1, 1});
                Rect(label)->SetSizeDelta({0, 0});
                label->AddComponent<engine::Text>()->SetText("Cell " + std::to_string(c));
            }
        }
    }
}

void UiFrame500Widgets(benchmark::State& state) {
    engine::FrameLoop::ResetWorld();
    engine::RegisterUiTypes();
    engine::Screen::SetSize(1920, 1080);
    BuildScreen();
    engine::UiDrawList list;
    float wobble = 0.f;
    for (auto _ : state) {
        engine::UiSystem::UpdateLayout();
        // The list outlives the iteration, so it is emptied before each rebuild to hold one
        // frame's commands.
        list.Clear();
        engine::UiSystem::BuildDrawList(list);
        for (int i = 0; i < 10; ++i) {
            // The ten points run diagonally from (100, 80) to (1630, 890), before the wobble is
            // added to x. DoNotOptimize keeps the unused results from being dropped.
            benchmark::DoNotOptimize(engine::UiSystem::HitTest({100.f + i * 170.f + wobble, 80.f + i * 90.f}));
        }
        // Cycles through 0 to 6, so successive frames test slightly different points.
        wobble = wobble > 5.f ? 0.f : wobble + 1.f;
    }
    state.counters["commands"] = static_cast<double>(list.Size());
    engine::FrameLoop::ResetWorld();
}
BENCHMARK(UiFrame500Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
