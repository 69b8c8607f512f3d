#pragma once
// SettingsPopupUI: the lobby's settings popup with the sound, music and vibration switches. The
// switches start from the current settings and pass every change on at once (each saves the
// record); there is no apply or cancel.
#include "UI/PopupUI.h"

#include "engine/assets/Asset.h"

namespace Corvane::UI {
class ToggleUI;
}

namespace Corvane::UI::Screens {

class SettingsPopupUI : public PopupUI {
    ENGINE_TYPE_NAME(SettingsPopupUI)
public:
    void BindFields(engine::FieldBinder& b) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnSoundsChanged(bool on);
    void OnMusicChanged(bool on);
    void OnVibrationsChanged(bool on);

    engine::Ref<ToggleUI> soundsToggle;
    engine::Ref<ToggleUI> musicToggle;
    engine::Ref<ToggleUI> vibrationsToggle;
};

}  // namespace Corvane::UI::Screens
