#pragma once

#include <vector>

#include "engine/UI/Canvas.h"
#include "framework/General/AManager.h"
#include "framework/UI/Panels/IPanel.h"

namespace NoxPlugin {

/// Keeps the panels that were opened through it, and closes them when a scene is loaded.
class UIManager : public AManager<UIManager> {
public:
    Event<IPanel&> PanelStartShowEvent, PanelStartCloseEvent, PanelFinishCloseEvent;
    Ref<Object> PopupsContainer;  // looked for after every scene load

    /// The canvas of the object tagged "MainCanvas", or none.
    Canvas* MainCanvas();
    /// Oldest first.
    std::vector<IPanel*> OpenPanels() const;

    void ShowPanel(IPanel& Shown);
    void CloseTopPanel();
    void CloseAll();

private:
    struct Entry {
        IPanel* Shown;
        Lifeline Life;  // tells whether the panel still exists
    };

    bool DontDOnLoad() const override { return true; }
    void Init() override;
    void OnSceneLoaded();
    void OnPanelClosingStart(IPanel& Closing);
    void OnPanelClosingFinish(IPanel& Closed, bool bDelete);
    Object* FindPopupsContainer();

    std::vector<Entry> Panels;
    Ref<Canvas> MCanvas;
};

}  // namespace NoxPlugin
