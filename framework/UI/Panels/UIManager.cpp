/*
 * Keeps a list of shown panels that grows at its end, so the last living entry is the top panel.
 * Showing a panel records it and hands it two callbacks; the panel reports its closing through
 * them, and the finishing one takes it off the list. A scene load closes what is still alive and
 * then empties the list.
 */
#include "framework/UI/Panels/UIManager.h"

namespace NoxPlugin {

void UIManager::Init() {
    Scenes::Loaded().Subscribe(this, [this](const std::string&) { OnSceneLoaded(); });
}

Canvas* UIManager::MainCanvas() {
    // A failed search is not remembered, so the next call looks again.
    if (!MCanvas) {
        if (const Object* tagged = Scenes::FindByTag("MainCanvas")) MCanvas = tagged->Get<Canvas>();
    }
    return MCanvas;
}

std::vector<IPanel*> UIManager::OpenPanels() const {
    std::vector<IPanel*> open;
    for (const Entry& entry : Panels) {
        if (entry.Life.Alive()) open.push_back(entry.Shown);
    }
    return open;
}

void UIManager::ShowPanel(IPanel& Shown) {
    // A component can be removed while its object stays.
    const auto* component = dynamic_cast<const Component*>(&Shown);
    Panels.push_back({&Shown, component ? component->Life() : Shown.GetPanelObject().Life()});
    // The callbacks go in before `Show`, so a panel that closes during that call can already
    // report it.
    Shown.InitCloseCallbacksInUIManager({this, &UIManager::OnPanelClosingStart},
                                        {this, &UIManager::OnPanelClosingFinish});
    Shown.Show();
    PanelStartShowEvent(Shown);
}

void UIManager::CloseTopPanel() {
    // A panel that takes time to close stays the top one until it reports the finish.
    const std::vector<IPanel*> open = OpenPanels();
    if (!open.empty()) open.back()->Close();
}

void UIManager::CloseAll() {
    // Over a copy: a panel may finish closing, and leave the list, inside the call.
    for (const Entry& entry : std::vector(Panels)) {
        if (entry.Life.Alive()) entry.Shown->Close();
    }
}

void UIManager::OnSceneLoaded() {
    CloseAll();
    // A panel that finishes closing after this is no longer listed, but its callback still
    // destroys it on request and raises the event.
    Panels.clear();
    if (!PopupsContainer) PopupsContainer = FindPopupsContainer();
}

void UIManager::OnPanelClosingStart(IPanel& Closing) {
    PanelStartCloseEvent(Closing);
}

void UIManager::OnPanelClosingFinish(IPanel& Closed, bool bDelete) {
    std::erase_if(Panels, [&](const Entry& entry) { return !entry.Life.Alive() || entry.Shown == &Closed; });
    if (bDelete) Closed.GetPanelObject().Destroy();
    PanelFinishCloseEvent(Closed);
}

Object* UIManager::FindPopupsContainer() {
    if (Object* tagged = Scenes::FindByTag("PopupsContainer")) return tagged;
    const Canvas* canvas = MainCanvas();
    if (!canvas) canvas = Scenes::Find<Canvas>();
    return canvas ? &canvas->Owner() : nullptr;
}

}  // namespace NoxPlugin
