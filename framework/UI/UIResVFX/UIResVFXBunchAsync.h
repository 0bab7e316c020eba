#pragma once

#include "framework/UI/UIResVFX/AResVFXBunch.h"

namespace NoxPlugin {

/// A bunch of flying icons that are made by address.
class UIResVFXBunchAsync : public AResVFXBunch {
public:
    std::string ResVFXAsyncAssetPath;

    /// `StartPos` is a world position. The result runs until every icon is on its way.
    RoutineHandle Init(const Item* Gained, std::string IconPath, Object* Destination, Vec2 StartPos, float Scale);
};

}  // namespace NoxPlugin
