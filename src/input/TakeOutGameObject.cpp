#include "input/TakeOutGameObject.h"

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"

using eng::GameObject;
using eng::Vec3;

void TakeOutGameObject::Right(GameObject* object) {
    if (!object) return;
    eng::Camera* cam = eng::Camera::main();
    eng::Platform* platform = object->world()->platform();
    if (!cam || !platform) {
        eng::Log::warning(object->path() + ": TakeOutGameObject.Right: no main camera or screen; left where it is");
        return;
    }
    float width = 0;
    if (auto* r = object->getComponent<eng::Renderable>())
        if (auto b = r->worldBounds()) width = b->w;
    Vec3 corner = cam->screenToWorldPoint(
        {static_cast<float>(platform->screenWidth()), static_cast<float>(platform->screenHeight()), 0});
    Vec3 p = object->transform()->position();
    object->transform()->setPosition({width + corner.x, p.y, p.z});
}
