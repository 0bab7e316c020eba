#pragma once

#include "engine/UI/Button.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

/// The base of the game's buttons: a click on the `Button` of its object calls `OnButtonClick`.
class UIButtonClick : public Component {
public:
    Ref<Button> MyButton;  // found at creation

    virtual void OnButtonClick();
    void ToggleClickListener(bool bOn);

protected:
    // An override calls these first.
    virtual void OnActivateRoutine();
    virtual void OnDeactivateRoutine();
    virtual void OnCreateRoutine();

private:
    void OnCreate() final { OnCreateRoutine(); }
    void OnEnable() final { OnActivateRoutine(); }
    void OnDisable() final { OnDeactivateRoutine(); }
};

}  // namespace NoxPlugin
