#pragma once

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

private:
    void Collect(const Object& object);

    std::vector<Drawable*> m_world, m_overlays;
};

}  // namespace Engine
