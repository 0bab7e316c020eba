#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/Module.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Drawable.h"
#include "platform/Display.h"

namespace Engine {

/// Draws a frame: the world through the main camera, then the overlays.
class Renderer : public Module<Renderer> {
public:
    std::vector<Camera*> Cameras;  // the enabled ones

    void Draw();

    std::uint64_t FramesDrawn() const { return m_framesDrawn; }
    /// Whether the last frame drawn had every picture of what it drew at hand, also of what lay hidden beneath
    /// something opaque: none was still being loaded.
    bool LastFrameWhole() const { return m_lastFrameWhole; }
    /// Whether what the last frame drew could now be drawn whole.
    bool PicturesReady();
    /// Whether a frame has been drawn whole yet; before, only the background was shown.
    bool ShownWhole() const { return m_shownWhole; }

private:
    void Collect(const Object& object);

    std::vector<Drawable*> m_world, m_overlays;
    std::uint64_t m_framesDrawn = 0;
    bool m_lastFrameWhole = true, m_shownWhole = false;
    std::vector<Platform::TextureId> m_missing;  // from the last frame
};

}  // namespace Engine
