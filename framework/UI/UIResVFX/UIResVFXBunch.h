#pragma once

#include "framework/UI/UIResVFX/AResVFXBunch.h"

namespace NoxPlugin {

/// A bunch of flying icons that come from the pool "UIResVFX".
class UIResVFXBunch : public AResVFXBunch {
public:
    void Init(const Item* Gained, Object* Destination, Vec2 StartPosLocal, float Scale);
};

}  // namespace NoxPlugin
