/*
 * Hands the draw list one textured quad for each Draw call.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::Draw(const UiDrawArgs& a) { a.list.AddQuad(a.rect, DrawColor(a.alpha), texture_, uvRect_); }

}  // namespace engine
