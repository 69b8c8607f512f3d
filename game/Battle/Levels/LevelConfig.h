#pragma once
// LevelConfig: the designer data of one stage (a data asset, e.g. "Levels/Level1"): its title on
// the lobby's battle page, the scene loaded to play it, the model the lobby shows for it and its
// wave actions in order. Read-only while the game runs.
#include "Battle/Enemies/EnemySpawnInfo.h"
#include "Foundation/SceneReference.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Levels {

class LevelConfig : public engine::Asset {
    ENGINE_TYPE_NAME(LevelConfig)
public:
    const std::string& Title() const { return title; }
    const SceneReference& Scene() const { return scene; }
    const std::shared_ptr<engine::Template>& PlanetTemplate() const { return planetTemplate; }
    const std::vector<Enemies::EnemySpawnInfo>& Actions() const { return actions; }

    void BindFields(engine::FieldBinder& b) override;

private:
    std::string title;
    SceneReference scene;
    std::shared_ptr<engine::Template> planetTemplate;
    std::vector<Enemies::EnemySpawnInfo> actions;
};

}  // namespace Corvane::Levels
