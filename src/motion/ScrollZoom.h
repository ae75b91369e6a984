// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <vector>

#include "GameCommon.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScrollView.h"

class TouchHandler;

// Turns the scroll view on its object into a carousel: while a finger moves, the item nearest to
// the viewport's centre grows to `zoomSize` times its rest scale and the others go back to theirs;
// when the finger lifts, the content slides so that the nearest item sits in the centre. The
// items are the content's direct children, as they were at creation. The scroll view does the
// dragging; the TouchHandler on the same object tells this component about the finger.
class ScrollZoom : public eng::Component {
public:
    TOYSHOP_COMPONENT(ScrollZoom)
    // scrollType, zoomSize, zoomTime
    static void describe(eng::Fields<ScrollZoom>& f);

    // The axes the centring slide moves the content along.
    enum class ScrollType { X = 0, Y = 1, ANY = 2 };

    ScrollType scrollType = ScrollType::X;
    float zoomSize = 1.0f;   // the centred item's scale, times its rest scale
    float zoomTime = 0.15f;  // seconds of each scale change

    void touchMoved(int touchFingerId, eng::Vec2 touchPosition);
    void touchEnded(int touchFingerId, eng::Vec2 touchPosition);
    // Centres the content on `target` (one of the items) and zooms on it.
    void forceToCenterOnItem(eng::GameObject* target);

    // The item nearest to the viewport's centre (the earlier child on a tie); null without items.
    eng::GameObject* getCloseItem() const;
    void CenterOnItem(eng::GameObject* target);
    void zoomOnItem(eng::GameObject* target, float scale);
    void defaultPosition();

    // The viewport's centre, in screen pixels.
    eng::Vec2 viewportCentre() const;
    const std::vector<eng::Vec3>& restScales() const { return panelSizes; }

    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    static eng::Vec2 screenPositionOf(const eng::GameObject* item);

    eng::Ref<eng::UIScrollView> scrollRect;
    eng::Ref<eng::RectTransform> maskTransform;
    eng::Ref<eng::RectTransform> content;
    eng::Ref<TouchHandler> touchHandler;
    float animTime = 0.15f;
    eng::Vec3 contentOldPosition{0, 0, 0};
    std::vector<eng::Vec3> panelSizes;
    std::vector<eng::Ref<eng::GameObject>> items_;
    eng::TweenPtr slide_;
    std::vector<eng::TweenPtr> zooms_;
};

template <>
struct eng::FieldCodec<ScrollZoom::ScrollType> {
    static void load(ScrollZoom::ScrollType& dst, const eng::FieldValue& j, eng::LoadContext& ctx,
                     const std::string& field);
    static void copy(ScrollZoom::ScrollType& dst, const ScrollZoom::ScrollType& src, eng::CopyContext&) { dst = src; }
};
