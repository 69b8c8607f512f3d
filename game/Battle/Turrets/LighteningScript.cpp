/*
 * Draws a bolt as a chain of jittered points and steps its material through the frames of a
 * texture sheet. Initialize prepares the line and the table of frame offsets and sets run; the
 * updateTiling routine then calls Step at the set rate for as long as run holds. Step reads that
 * table, so Initialize has to come before the routine starts. Deactivation clears run but keeps
 * the frame index for the next activation.
 */
#include "Battle/Turrets/LighteningScript.h"

#include "engine/assets/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

void LighteningScript::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "targets", targets);
    engine::Bind(b, "jitterDisplacement", jitterDisplacement);
    engine::Bind(b, "mat", mat);
    engine::Bind(b, "columns", columns);
    engine::Bind(b, "rows", rows);
    engine::Bind(b, "framesPerSecond", framesPerSecond);
    engine::Bind(b, "randomize", randomize);
    engine::Bind(b, "pointsPerSegment", pointsPerSegment);
    engine::Bind(b, "lineScale", lineScale);
    engine::Bind(b, "zDisplacement", zDisplacement);
}

void LighteningScript::OnStarted() {
    started = true;
    Initialize();
    StartRoutine(updateTiling());
}

void LighteningScript::OnActivated() {
    // The first enabling is handled before the first frame; later ones restart the line.
    if (!started || !rend) return;
    rend->SetEnabled(true);
    Initialize();
    StartRoutine(updateTiling());
}

void LighteningScript::OnDeactivated() {
    if (auto* line = rend.Get()) line->SetEnabled(false);
    // The routine leaves its loop when it next tests this flag.
    run = false;
}

void LighteningScript::Initialize() {
    if (!rend) {
        auto* line = GetGameObject()->GetComponent<engine::LineRenderer>();
        if (!line) line = GetGameObject()->AddComponent<engine::LineRenderer>();
        line->SetUseWorldSpace(true);
        rend = line;
    }
    // The line draws the sheet of `mat` over the battle's other lines and particles.
    rend->SetSharedMaterial(mat);
    rend->SetSortingLayerName(SortingLayer);
    rend->SetSortingOrder(SortingOrder);
    // The frame arithmetic divides by both; a sheet needs at least one row and one column.
    if (columns < 1 || rows < 1) {
        engine::Log::Warning("LighteningScript on '{}': a frame sheet of {} x {} frames is read as 1 x 1",
                             GetGameObject()->Name(), columns, rows);
        columns = std::max(columns, 1);
        rows = std::max(rows, 1);
    }
    size = glm::vec2(1.f / static_cast<float>(columns), 1.f / static_cast<float>(rows));
    if (mat) mat->textureScale = size;
    // One texture offset per frame, row by row: with 2 columns and 8 rows, frame 5 lies in column
    // 1 of row 2 and gets (0.5, 0.25).
    offsets.assign(static_cast<size_t>(columns * rows), glm::vec2(0.f));
    for (int i = 0; i < columns * rows; ++i)
        offsets[static_cast<size_t>(i)] = glm::vec2(static_cast<float>(i % columns) / static_cast<float>(columns),
                                                    static_cast<float>(i / columns) / static_cast<float>(rows));
    run = true;
}

glm::vec3 LighteningScript::RandomOffset(float amount) const {
    auto& random = engine::Random::Global();
    const float x = random.Float(-amount, amount);
    const float y = random.Float(-amount, amount);
    const float z = zDisplacement ? random.Float(-amount, amount) : 0.f;
    return {x, y, z};
}

void LighteningScript::Step() {
    const int frames = columns * rows;
    // Counted before the early returns, so frames pass even while there is nothing to draw. With
    // 16 frames, 15 wraps to 0.
    index = (index + 1) % frames;
    auto* line = rend.Get();
    if (!line) return;
    if (targets.empty()) {
        line->SetPositionCount(0);
        return;
    }
    std::vector<glm::vec3> points;
    glm::vec3 start = GetTransform()->Position();
    points.push_back(start);
    for (const auto& target : targets) {
        auto* t = target.Get();
        // A target that is gone is left out, and the bolt runs on from the last point to the next
        // target that still exists.
        if (!t) continue;
        const glm::vec3 end = t->Position();
        // Inner points sit at even fractions between the ends: 4 of them give 0.2, 0.4, 0.6 and
        // 0.8. A count of 0 or less adds none and leaves the segment straight.
        for (int k = 1; k <= pointsPerSegment; ++k) {
            const float f = std::clamp(static_cast<float>(k) / static_cast<float>(pointsPerSegment + 1), 0.f, 1.f);
            glm::vec3 p = start + (end - start) * f + RandomOffset(jitterDisplacement);
            // Only jittered points are held at or above minWorldY; the ends stay exactly at their
            // objects.
            p.y = std::max(p.y, minWorldY);
            points.push_back(p);
        }
        points.push_back(end);
        start = end;
    }
    line->SetPositions(std::move(points));
    line->SetWidths(lineScale, lineScale);
    const int frame = randomize ? engine::Random::Global().Range(0, static_cast<int>(offsets.size())) : index;
    if (mat) mat->textureOffset = offsets[static_cast<size_t>(frame)];
}

engine::Routine LighteningScript::updateTiling() {
    while (run) {
        Step();
        // A rate of 10 waits 0.1 s; 0 or less waits 0 s instead of dividing by zero.
        co_await engine::WaitSeconds(framesPerSecond > 0.f ? 1.f / framesPerSecond : 0.f);
    }
}
