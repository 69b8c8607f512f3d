/*
 * Holds the one installed view behind a function-local static, built on first use, so Current has
 * a view even before any Install.
 */
#include "Battle/Levels/StageView.h"

#include <utility>

namespace Corvane::Levels {
namespace {

std::shared_ptr<StageView>& Installed() {
    static std::shared_ptr<StageView> installed = std::make_shared<StageView>();
    return installed;
}

}  // namespace

StageView& StageView::Current() { return *Installed(); }

// Installing null brings back the view without screens. A replaced view may be freed here, so a
// reference from Current must not be kept across this call.
void StageView::Install(std::shared_ptr<StageView> view) {
    Installed() = view ? std::move(view) : std::make_shared<StageView>();
}

}  // namespace Corvane::Levels
