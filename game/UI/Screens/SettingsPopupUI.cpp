/*
 * Connects three toggles to the live settings: sounds and music go through the audio manager,
 * vibration through the saves manager. Creation copies the current values into the toggles and
 * subscribes to their changes, and destruction unsubscribes.
 */
#include "UI/Screens/SettingsPopupUI.h"

#include "Audio/AudioManager.h"
#include "Audio/AudioGlobal.h"
#include "Progression/SavesGlobal.h"
#include "Progression/SavesManager.h"
#include "UI/ToggleUI.h"

#include "engine/assets/FieldBinder.h"

namespace Corvane::UI::Screens {

void SettingsPopupUI::BindFields(engine::FieldBinder& b) {
    PopupUI::BindFields(b);
    engine::Bind(b, "soundsToggle", soundsToggle);
    engine::Bind(b, "musicToggle", musicToggle);
    engine::Bind(b, "vibrationsToggle", vibrationsToggle);
}

void SettingsPopupUI::OnCreated() {
    PopupUI::OnCreated();
    const Audio::AudioManager* audio = Global::AudioManager();
    if (ToggleUI* t = soundsToggle.Get()) {
        // The state is set before the handler is added, so filling in the current value cannot
        // come back as a player's change. Without an audio manager the toggle keeps the state it
        // had, yet it is still wired.
        if (audio) t->SetState(audio->IsSoundsEnabled());
        t->StateChanged.Add(this, &SettingsPopupUI::OnSoundsChanged);
    }
    if (ToggleUI* t = musicToggle.Get()) {
        if (audio) t->SetState(audio->IsMusicEnabled());
        t->StateChanged.Add(this, &SettingsPopupUI::OnMusicChanged);
    }
    if (ToggleUI* t = vibrationsToggle.Get()) {
        t->SetState(Global::SavesManager().IsVibrationEnabled());
        t->StateChanged.Add(this, &SettingsPopupUI::OnVibrationsChanged);
    }
}

void SettingsPopupUI::OnDestroyed() {
    // Each toggle is looked up again because it may already be gone when the popup is destroyed.
    if (ToggleUI* t = soundsToggle.Get()) t->StateChanged.Remove(this, &SettingsPopupUI::OnSoundsChanged);
    if (ToggleUI* t = musicToggle.Get()) t->StateChanged.Remove(this, &SettingsPopupUI::OnMusicChanged);
    if (ToggleUI* t = vibrationsToggle.Get()) t->StateChanged.Remove(this, &SettingsPopupUI::OnVibrationsChanged);
    PopupUI::OnDestroyed();
}

void SettingsPopupUI::OnSoundsChanged(bool on) {
    // The manager is fetched at each change, so one that was absent at creation is used once it
    // exists.
    if (Audio::AudioManager* audio = Global::AudioManager()) audio->SetSoundsEnabled(on);
}

void SettingsPopupUI::OnMusicChanged(bool on) {
    if (Audio::AudioManager* audio = Global::AudioManager()) audio->SetMusicEnabled(on);
}

void SettingsPopupUI::OnVibrationsChanged(bool on) { Global::SavesManager().SetVibrationEnabled(on); }

}  // namespace Corvane::UI::Screens
