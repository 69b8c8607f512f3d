/*
 * Turns single points into a row of stars and a level for one cell. AssignTurret shows the cell
 * and sets its picture; AddPoint advances the count and redraws the level and stars from it. Its
 * animate flag separates a silent rebuild from a step the player watches.
 */
#include "UI/CollectedCardContentUI.h"

#include "Foundation/Extensions.h"
#include "Progression/TurretConfig.h"
#include "UI/ImageSwitcher.h"

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <string>
#include <utility>

namespace Corvane::UI {
namespace {

// Scales up and back once, in unscaled time.
void Punch(engine::Transform* t) {
    if (!t) return;
    engine::Tweens::Scale(t, CollectedCardContentUI::PunchScale, CollectedCardContentUI::PunchDuration)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

}  // namespace

void CollectedCardContentUI::BindFields(engine::FieldBinder& b) {
    engine::Bind(b, "normalState", normalState);
    engine::Bind(b, "icon", icon);
    engine::Bind(b, "levelText", levelText);
    engine::Bind(b, "stars", stars);
}

void CollectedCardContentUI::OnCreated() {
    if (engine::GameObject* state = normalState.Get()) state->SetActive(false);
}

void CollectedCardContentUI::AssignTurret(std::shared_ptr<Turrets::TurretConfig> t) {
    assignedTurret = std::move(t);
    if (engine::GameObject* state = normalState.Get()) state->SetActive(true);
    isActive = true;
    // Without a turret the picture stays as the scene set it; a turret with an empty icon path
    // clears it.
    if (assignedTurret && icon) {
        const std::string& path = assignedTurret->Icon();
        icon->SetSprite(path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path));
    }
}

void CollectedCardContentUI::AnimateState() {
    if (engine::GameObject* state = normalState.Get()) {
        Extensions::ScaleAppear(state->GetTransform(), AppearDuration, {}, engine::Ease::OutBack).SetUpdate(true);
    }
}

// With four stars, 3 points and level 1, both modes reach level 2, but a rebuild ends at 0 points
// with the stars off, and an animated call ends at 4 points with the stars on. With no stars
// bound, the row counts as full on every call.
void CollectedCardContentUI::AddPoint(bool animate) {
    ++points;
    const bool full = points >= static_cast<int>(stars.size());
    if (full) {
        // A rebuild wraps the row to empty; an animated point keeps the full row on show.
        if (!animate) points = 0;
        ++level;
    }
    if (engine::Text* t = levelText.Get()) {
        t->SetText(std::to_string(level));
        if (full && animate) Punch(t->GetTransform());
    }
    for (size_t i = 0; i < stars.size(); ++i) {
        ImageSwitcher* star = stars[i].Get();
        if (!star) continue;
        // Star i is on while i < points: 2 points light stars 0 and 1, and only star 1, the one
        // just gained, is punched, as 1 + 1 == 2.
        star->SetActive(static_cast<int>(i) < points);
        if (animate && static_cast<int>(i) + 1 == points) Punch(star->GetTransform());
    }
}

}  // namespace Corvane::UI
