/*
 * Runs the saves manager twice over an in-memory store and compares the two texts it saves; the
 * raw input is not compared, since the first save may already rewrite it.
 */
#include "SavedRecordRoundTrip.h"

#include "Progression/SavesManager.h"

#include "engine/platform/Preferences.h"

namespace Corvane::Fuzz {

namespace {
std::string LoadAndSave(engine::PreferenceValues stored) {
    engine::Preferences::UseMemoryStore(std::move(stored));
    // The reset follows the store swap, so the next Instance() starts against the new text.
    Saves::SavesManager::ResetInstance();
    Saves::SavesManager::Instance().Save();
    return engine::Preferences::GetString(Saves::SavesManager::Key);
}
}  // namespace

std::string RoundTripSavedRecord(std::string_view bytes) {
    const std::string first = LoadAndSave({{std::string(Saves::SavesManager::Key), std::string(bytes)}});
    const std::string second = LoadAndSave({{std::string(Saves::SavesManager::Key), first}});
    // Leaves no manager behind that was built from the test bytes.
    Saves::SavesManager::ResetInstance();
    if (first == second) return {};
    return "first save:  " + first + "\nsecond save: " + second;
}

}  // namespace Corvane::Fuzz
