#pragma once
// PageType: the lobby page a page or a tab stands for (the lobby screen names it as its own
// LobbyScreenUI::PageType).
namespace Corvane::UI::Screens {

enum class PageType : int { None = 0, Inventory = 1, Battle = 2, Turret = 3 };

}  // namespace Corvane::UI::Screens
