#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/Module.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Drawable.h"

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

private:
    void Collect(const Object& object);

    std::vector<Drawable*> m_world, m_overlays;
    std::uint64_t m_framesDrawn = 0;
    bool m_lastFrameWhole = true;
};

}  // namespace Engine
