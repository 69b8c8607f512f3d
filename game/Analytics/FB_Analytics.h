#pragma once
// FB_Analytics: lives on the persistent object "[Analytics]" and reports an app activation to the
// app-events service when it starts and every time the application regains focus, initialising
// the service first when it is not yet (a failed attempt is logged and tried again at the next
// focus gain). A focus gain before its start counts as the start; losing focus does nothing.
#include "engine/scene/Component.h"
#include "engine/assets/Asset.h"

namespace Ostrel::Analytics {

class FB_Analytics : public engine::Component {
public:
    ENGINE_TYPE_NAME(FB_Analytics)

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnFocusChanged(bool focused);
    void ActivateOrInitialize();
    static void InitCallback();
};

}  // namespace Ostrel::Analytics
