// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "motion/ScrollZoom.h"

#include <memory>

#include "engine/tween/Tweens.h"
#include "input/TouchHandler.h"

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// Snaps a scroll view to its nearest item and scales that item. start() finds the parts it works
// on, records the content's children with their scales and hooks into the touch handler. Touch
// moves then only rescale, while a lifted finger also slides the content; both pick the item
// through getCloseItem(), which compares screen positions. items_, panelSizes and zooms_ share one
// index per child, so they must stay the same length and order.
TOYSHOP_REGISTER(ScrollZoom)

void ScrollZoom::describe(eng::Fields<ScrollZoom>& f) {
    f("scrollType", &ScrollZoom::scrollType);
    f("zoomSize", &ScrollZoom::zoomSize);
    f("zoomTime", &ScrollZoom::zoomTime);
}

void eng::FieldCodec<ScrollZoom::ScrollType>::load(ScrollZoom::ScrollType& dst, const eng::FieldValue& j,
                                                   eng::LoadContext& ctx, const std::string& field) {
    // The names stand in the order of the enumerators, X = 0 to ANY = 2.
    eng::loadNamedEnum(dst, j, ctx, field, {"X", "Y", "ANY"});
}

void ScrollZoom::start() {
    std::string where = gameObject()->path() + ": ScrollZoom: ";
    scrollRect = getComponent<eng::UIScrollView>();
    maskTransform = getComponent<eng::RectTransform>();
    // An early return leaves items_ empty, so getCloseItem() gives null and zoomOnItem() has
    // nothing to scale.
    if (!scrollRect || !maskTransform) {
        eng::Log::warning(where + "needs a UIScrollView and a RectTransform on its own object");
        return;
    }
    content = scrollRect->content;
    if (!content) {
        eng::Log::warning(where + "the scroll view has no content");
        return;
    }
    contentOldPosition = content->transform()->position();
    touchHandler = getComponent<TouchHandler>();
    if (touchHandler) {
        // Both callbacks test this Ref, since the handler may call them after the component is
        // gone.
        eng::Ref<ScrollZoom> self(this);
        touchHandler->onTouchEnded([self](int id, Vec2 p) {
            if (self) self->touchEnded(id, p);
        });
        touchHandler->onTouchMoved([self](int id, Vec2 p) {
            if (self) self->touchMoved(id, p);
        });
    } else {
        eng::Log::warning(where + "no TouchHandler on its object: it will not snap after a drag");
    }
    for (auto& child : content->gameObject()->children()) {
        items_.emplace_back(child.get());
        // Rest scales are read before the first zoom starts. Later zooms multiply these values and
        // not the current scale, so repeated zooming does not build up.
        panelSizes.push_back(child->transform()->localScale());
    }
    // One empty slot per item, because zoomOnItem() indexes zooms_ with the item's index.
    zooms_.resize(items_.size());
    defaultPosition();
}

void ScrollZoom::touchMoved(int, Vec2) { zoomOnItem(getCloseItem(), zoomSize); }

void ScrollZoom::touchEnded(int, Vec2) { defaultPosition(); }

void ScrollZoom::defaultPosition() {
    GameObject* item = getCloseItem();
    if (!item) return;
    CenterOnItem(item);
    zoomOnItem(item, zoomSize);
}

void ScrollZoom::forceToCenterOnItem(GameObject* target) {
    if (!target) return;
    CenterOnItem(target);
    zoomOnItem(target, zoomSize);
}

// An item without a RectTransform is measured by the origin of its child frame, mapped to the
// screen, so both kinds can be compared with the viewport's centre.
Vec2 ScrollZoom::screenPositionOf(const GameObject* item) {
    if (auto* rt = item->getComponent<eng::RectTransform>()) return rt->screenPosition();
    return eng::RectTransform::childFrameOf(item, false).toScreen.apply({0, 0});
}

Vec2 ScrollZoom::viewportCentre() const {
    if (!maskTransform) return {};
    eng::UiFrame f = maskTransform->frame();
    // The middle is found in the frame's own coordinates and then mapped to the screen: a rect
    // with x = -200 and w = 400 has its middle at x = 0.
    return f.toScreen.apply({f.rect.x + f.rect.w * 0.5f, f.rect.y + f.rect.h * 0.5f});
}

GameObject* ScrollZoom::getCloseItem() const {
    if (!maskTransform) return nullptr;
    Vec2 centre = viewportCentre();
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (auto& item : items_) {
        // A destroyed item keeps its slot, so the indexes of the others still match their rest
        // scales.
        if (!item) continue;
        float d = (screenPositionOf(item.get()) - centre).length();
        if (!best || d < bestDistance) {
            best = item.get();
            bestDistance = d;
        }
    }
    return best;
}

// Moves the content by the gap between the item and the viewport's centre. With the centre at x =
// 400, the item at 550 and the content at 300, the offset is -150 and the goal 150. X and Y each
// keep the content's other coordinate; ANY keeps both parts of the offset.
void ScrollZoom::CenterOnItem(GameObject* target) {
    if (!target || !content || !maskTransform) return;
    Vec2 offset = viewportCentre() - screenPositionOf(target);
    Vec2 from = content->screenPosition();
    Vec2 goal = from + offset;
    if (scrollType == ScrollType::X) goal.y = from.y;
    if (scrollType == ScrollType::Y) goal.x = from.x;
    // The former slide must end first, or two tweens would set the content's position in turn.
    if (slide_) slide_->kill();
    slide_.reset();
    eng::Ref<eng::RectTransform> moved = content;
    eng::Ref<eng::UIScrollView> view = scrollRect;
    // With no duration the content jumps to the goal, and any glide of the scroll view is stopped
    // so it does not carry the content on.
    if (animTime == 0) {
        content->setScreenPosition(goal);
        if (view) view->stopMovement();
        return;
    }
    auto tween = std::make_shared<eng::Tween>(
        2, [moved] { return moved ? eng::TweenValue(moved->screenPosition().x, moved->screenPosition().y) : eng::TweenValue(); },
        [moved, view](const eng::TweenValue& v) {
            if (!moved) return;
            moved->setScreenPosition({v.v[0], v.v[1]});
            // The slide has the content; the scroll view neither glides nor springs meanwhile.
            if (view) view->stopMovement();
        },
        eng::TweenValue(goal.x, goal.y), animTime);
    tween->setTarget(content->gameObject());
    // The tween owns its update callback, so a shared pointer captured there would make the tween
    // keep itself alive.
    std::weak_ptr<eng::Tween> weak = tween;
    // A finger that takes hold of the content again ends the slide where it is.
    tween->onUpdate([weak, view] {
        if (auto t = weak.lock(); t && view && view->isDragging()) t->kill();
    });
    slide_ = eng::Tweens::of(*world()).add(tween);
}

// Scales the target to its rest scale times the factor and sends the others back to rest: a rest
// scale of 0.8 with a factor of 1.25 gives 1.0. A target that is not among the items, null
// included, sends them all back to rest.
void ScrollZoom::zoomOnItem(GameObject* target, float scale) {
    auto& tweens = eng::Tweens::of(*world());
    for (size_t i = 0; i < items_.size(); ++i) {
        GameObject* item = items_[i].get();
        if (!item) continue;
        Vec3 rest = panelSizes[i];
        Vec3 to = item == target ? rest * scale : rest;
        // The newest scale tween of an item decides its scale; the one before it has no say left.
        if (zooms_[i]) zooms_[i]->kill();
        zooms_[i] = tweens.scale(item, to, zoomTime);
    }
}
