#pragma once
// StageView: what the battle asks of the screens above it: the lobby and the gameplay screen on the
// game's two moves, the card offer, the result screen, the lobby's new-turret flag, the chosen game
// speed and the enemies' health bars. The battle knows only this; the UI installs the view that
// shows its screens at registration. Until then every call finds no screen: nothing is shown, no
// bar is made and the chosen speed is 1.
#include "Battle/Cards/CardConfig.h"
#include "Progression/Reward.h"

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}
namespace Corvane::UI {
class HealthBarHUD;
class StageHealthBarHUD;
}  // namespace Corvane::UI

namespace Corvane::Levels {

class StageView {
public:
    using CardSelected = std::function<void(const Cards::CardConfigPtr&)>;

    virtual ~StageView() = default;

    // The main menu has loaded / a stage is about to load / a stage has loaded / a stage has ended.
    virtual void ShowLobby() {}
    virtual void HideLobby() {}
    virtual void ShowGameplay() {}
    virtual void HideGameplay() {}

    // The level-up offer of the cards; the pick comes back through cardSelected.
    virtual void ShowCardOffer(std::vector<Cards::CardConfigPtr>, CardSelected) {}
    // Removes an open offer at once, without its hide animation and without a pick; false when
    // none is open.
    virtual bool WithdrawCardOffer() { return false; }
    // The result screen of the stage that ended.
    virtual void ShowResult(bool, std::vector<Rewards::RewardPtr>) {}
    // A first win of the next stage: the lobby shows the new turret when it next opens.
    virtual void AnnounceNewTurret() {}
    // The game speed the player chose; the card offer gives it back when it closes.
    virtual float ChosenTimeScale() const { return 1.f; }

    // The gameplay screen's stage bar, activated with the title and value; none without the screen.
    virtual engine::Ref<UI::StageHealthBarHUD> BindStageBar(const std::string&, float, float) { return {}; }
    virtual void SetStageBarValue(UI::StageHealthBarHUD*, float, float) {}
    virtual void ReleaseStageBar(UI::StageHealthBarHUD*) {}
    // A floating bar under the HUD layer following the pivot, placed at once; none without a template.
    virtual engine::Ref<UI::HealthBarHUD> CreateFloatingBar(engine::Transform*) { return {}; }
    virtual void SetFloatingBarValue(UI::HealthBarHUD*, float) {}
    virtual void DestroyFloatingBar(UI::HealthBarHUD*) {}

    // The one installed, or the one without screens.
    static StageView& Current();
    static void Install(std::shared_ptr<StageView> view);
};

}  // namespace Corvane::Levels
