#pragma once
#include "GameCommon.h"

// Parks an object just outside the right edge of the view: its y and z stay, its centre goes
// one full width of its picture beyond the edge.
class TakeOutGameObject {
public:
    static void Right(eng::GameObject* object);
};
