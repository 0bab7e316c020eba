#pragma once

#include <memory>
#include <vector>

#include "engine/Render/Drawable.h"
#include "engine/Render/Material.h"
#include "engine/Render/Painter.h"

namespace Engine {

/// Coloured triangles in its object's space.
class MeshRenderer : public Drawable {
public:
    std::vector<MeshVertex> Vertices;
    std::vector<int> Triangles;  // three indices each
    std::shared_ptr<Material> Look;

    void Draw(Painter& painter) override;
};

}  // namespace Engine
