#include "engine/ui/UIGraphic.h"

namespace eng {

bool UIGraphic::hitTest(Vec2 screen) const {
    if (!raycastTarget || !isShown()) return false;
    return rectTransform()->containsScreenPoint(screen);
}

void UIGraphic::drawWith(UiPainter& painter) const {
    if (!isShown() || color.a <= 0) return;
    draw(painter, rectTransform()->frame(true));
}

}  // namespace eng
