#pragma once
// The reward widgets of the result screen: RewardContentUI is the component on a widget template
// that shows one reward line; its four kinds show a currency (or experience) amount, item
// blueprints, one item with its rarity frame, and turret blueprints.
#include "Progression/Reward.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace Corvane::Rewards {

class RewardContentUI : public engine::Component {
public:
    virtual void SetReward(const Reward& reward) = 0;
};

class CurrencyRewardContentUI : public RewardContentUI {
    ENGINE_TYPE_NAME(CurrencyRewardContentUI)
public:
    void SetReward(const Reward& reward) override;
    void BindFields(engine::FieldBinder& b) override;

private:
    engine::Ref<engine::Text> valueText;
};

// The amount and one icon: the common part of the two blueprint widgets.
class IconAmountRewardContentUI : public RewardContentUI {
public:
    void BindFields(engine::FieldBinder& b) override;

protected:
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::UiImage> slotIcon;
};

class InventoryBlueprintRewardContentUI : public IconAmountRewardContentUI {
    ENGINE_TYPE_NAME(InventoryBlueprintRewardContentUI)
public:
    void SetReward(const Reward& reward) override;
};

class InventoryItemRewardContentUI : public RewardContentUI {
    ENGINE_TYPE_NAME(InventoryItemRewardContentUI)
public:
    void SetReward(const Reward& reward) override;
    void BindFields(engine::FieldBinder& b) override;

private:
    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::UiImage> slotIcon;
    std::vector<engine::Ref<engine::GameObject>> backgrounds;
};

class TurretBlueprintRewardContentUI : public IconAmountRewardContentUI {
    ENGINE_TYPE_NAME(TurretBlueprintRewardContentUI)
public:
    void SetReward(const Reward& reward) override;
};

}  // namespace Corvane::Rewards
