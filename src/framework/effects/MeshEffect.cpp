/*
 * Copies a graphic's vertices out, lets the subclass change the copy, and writes the result back
 * as triangles, splitting quads first where the subclass works in them.
 */
#include "framework/effects/MeshEffect.h"

#include "framework/core/Debug.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Framewell {
namespace {

/// Two triangles for each whole group of four vertices, whose corners are taken last first.
std::vector<MeshEffect::Vertex> TrianglesOfQuads(const std::vector<MeshEffect::Vertex>& verts)
{
    // Both triangles share the diagonal from corner 1 to corner 3. Four vertices become six, and a
    // last group of fewer than four is dropped.
    constexpr std::array<size_t, 6> kCorners{3, 2, 1, 1, 0, 3};
    std::vector<MeshEffect::Vertex> triangles;
    for (size_t first = 0; first + 4 <= verts.size(); first += 4) {
        for (const size_t corner : kCorners)
            triangles.push_back(verts[first + corner]);
    }
    return triangles;
}

} // namespace

void MeshEffect::ModifyMesh(QSGGeometry& mesh)
{
    if (!IsActiveAndEnabled())
        return;
    const Vertex* stream = mesh.vertexDataAsTexturedPoint2D();
    std::vector<Vertex> verts(stream, stream + mesh.vertexCount());
    try {
        ModifyVertices(verts);
    } catch (const std::out_of_range& failure) {
        // Only the copy has been touched so far, so the graphic keeps its mesh as it was.
        Debug::LogWarning(QString("Out of range??? ") + failure.what());
        return;
    }
    if (GetMode() == MeshMode::Quads)
        verts = TrianglesOfQuads(verts);
    // The count may have changed, and allocating discards the old vertices, so the copy must be
    // complete by now.
    mesh.allocate(int(verts.size()));
    std::ranges::copy(verts, mesh.vertexDataAsTexturedPoint2D());
}

} // namespace Framewell
