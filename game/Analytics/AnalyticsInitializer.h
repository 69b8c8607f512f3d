#pragma once
// AnalyticsInitializer: at application load, before the first scene (a start-up hook added by
// RegisterAnalyticsTypes), creates the persistent object "[Analytics]" carrying FB_Analytics.
namespace engine {
class GameObject;
}

namespace Ostrel::Analytics::Helpers {

class AnalyticsInitializer {
public:
    // Returns the new object (it survives every scene load).
    static engine::GameObject* Init();
};

}  // namespace Ostrel::Analytics::Helpers
