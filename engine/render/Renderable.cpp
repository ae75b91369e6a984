#include "engine/render/Renderable.h"

namespace eng {

// Drawing is filled in by the render system; until it exists renderables only keep their data.
int Renderable::cullingLayer() const { return gameObject()->layer(); }
void Renderable::onEnable() {}
void Renderable::onDisable() {}

}  // namespace eng
