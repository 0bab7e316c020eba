#pragma once

#include "framework/Prelude.h"

namespace NoxPlugin {

/// The base of a service that keeps the player's save in the cloud. By itself it has nothing to load.
class ACloudService : public Component {
public:
    /// Whether a save was loaded.
    using OnCloudSaveLoaded = Event<bool>;

    OnCloudSaveLoaded EventOnCloudSaveLoaded;

    virtual void CloudLoad() { OnLoadComplete(false); }
    virtual void OnLoadComplete(bool result) { EventOnCloudSaveLoaded(result); }
};

}  // namespace NoxPlugin
