#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <QSGGeometry>

#include <vector>

namespace Framewell {

/// Base of an effect that rewrites the vertices of a graphic, as triangles or as quads.
class MeshEffect : public Engine::Behaviour {
public:
    enum class MeshMode { Triangles, Quads };
    using Vertex = QSGGeometry::TexturedPoint2D;

    /// For the graphic to call whenever it has rebuilt its mesh, a stream of textured triangles without indices.
    void ModifyMesh(QSGGeometry& mesh);

protected:
    [[nodiscard]] virtual MeshMode GetMode() const = 0;
    virtual void ModifyVertices(std::vector<Vertex>& verts) = 0;
};

} // namespace Framewell
