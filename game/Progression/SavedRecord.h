#pragma once
// The one call the saved record's nested records make after a change: write the whole record
// (SavesManager::Instance().Save()). Declared apart so record headers need not include the record.
namespace Corvane::Saves {

void SaveRecord();

}  // namespace Corvane::Saves
