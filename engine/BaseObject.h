#pragma once

#include "engine/CountedObject.h"

// The base of lists, scripts, rooms, planes, display objects and most game classes.
class BaseObject : public CountedObject {
public:
    ~BaseObject() override = default;
};
