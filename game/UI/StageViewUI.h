#pragma once
// StageViewUI: the UI side of the seams that the layers below call up through: the battle's
// StageView (the lobby and gameplay screens, the card offer, the result screen, the new-turret
// flag, the chosen speed and the enemies' health bars), the scene loader's LoadingScreen and the
// floating numbers of the hits. Each call goes to the base scene's UIController of the moment, so a
// missing controller shows nothing, as before the seams. InstallStageViews puts all three in place
// (RegisterGameUiTypes).
#include "Battle/Levels/StageView.h"

namespace Corvane::UI {

class StageViewUI : public Levels::StageView {
public:
    void ShowLobby() override;
    void HideLobby() override;
    void ShowGameplay() override;
    void HideGameplay() override;

    void ShowCardOffer(std::vector<Cards::CardConfigPtr> cards, CardSelected cardSelected) override;
    bool WithdrawCardOffer() override;
    void ShowResult(bool success, std::vector<Rewards::RewardPtr> rewards) override;
    void AnnounceNewTurret() override;
    float ChosenTimeScale() const override;

    engine::Ref<StageHealthBarHUD> BindStageBar(const std::string& title, float health, float maxHealth) override;
    void SetStageBarValue(StageHealthBarHUD* bar, float health, float maxHealth) override;
    void ReleaseStageBar(StageHealthBarHUD* bar) override;
    engine::Ref<HealthBarHUD> CreateFloatingBar(engine::Transform* pivot) override;
    void SetFloatingBarValue(HealthBarHUD* bar, float fraction) override;
    void DestroyFloatingBar(HealthBarHUD* bar) override;
};

// Installs the stage view, the loading screen and the floating-number creator of the UI.
void InstallStageViews();

}  // namespace Corvane::UI
