/*
 * Turns a protobuf-encoded face model into a CanonicalFace in one pass over the bytes. The outer
 * loop hands each submessage to its reader, and fields with other tags are skipped. The wireframe
 * is not read but derived from the triangles once they are all in.
 */
#include "platform/face/tracker/CanonicalFace.h"

#include <protozero/pbf_reader.hpp>

#include <set>

namespace {

enum FaceField { Mesh = 1, PoseAnchor = 2 };
enum MeshField { VertexValue = 3, TriangleIndex = 4 };
enum AnchorField { Vertex = 1, Weight = 2 };

void readMesh(protozero::pbf_reader mesh, CanonicalFace &face)
{
    // Floats arrive one per field, so they are gathered flat and split by fives afterwards, which
    // gives a position and its texture coordinate the same index.
    QList<float> values; // x, y, z, u, v for each vertex
    while (mesh.next()) {
        if (mesh.tag() == VertexValue)
            values.append(mesh.get_float());
        else if (mesh.tag() == TriangleIndex)
            face.topology.triangles.append(mesh.get_int32());
        else
            mesh.skip();
    }
    for (qsizetype i = 0; i < values.size(); i += 5) {
        face.vertices.append({values[i], values[i + 1], values[i + 2]});
        face.topology.textureCoordinates.append({values[i + 3], values[i + 4]});
    }
}

CanonicalFace::Anchor readAnchor(protozero::pbf_reader message)
{
    // A field absent from the message leaves its zero here.
    CanonicalFace::Anchor anchor;
    while (message.next()) {
        if (message.tag() == Vertex)
            anchor.vertex = message.get_int32();
        else if (message.tag() == Weight)
            anchor.weight = message.get_float();
        else
            message.skip();
    }
    return anchor;
}

QList<int> edgesOf(const QList<int> &triangles)
{
    // Ordered pairs in a set keep a shared edge once: triangles 0 1 2 and 2 1 3 give five edges,
    // ten indices.
    std::set<std::pair<int, int>> edges;
    // A triangle's last corner pairs with its first: i = 5 with 3.
    for (qsizetype i = 0; i < triangles.size(); ++i)
        edges.insert(std::minmax(triangles[i], triangles[i % 3 == 2 ? i - 2 : i + 1]));
    QList<int> indices;
    for (const auto &[from, to] : edges)
        indices << from << to;
    return indices;
}

} // namespace

CanonicalFace CanonicalFace::parse(QByteArrayView protobuf)
{
    CanonicalFace face;
    protozero::pbf_reader message(protobuf.data(), size_t(protobuf.size()));
    while (message.next()) {
        if (message.tag() == Mesh)
            readMesh(message.get_message(), face);
        else if (message.tag() == PoseAnchor)
            face.anchors.append(readAnchor(message.get_message()));
        else
            message.skip();
    }
    face.topology.wireIndices = edgesOf(face.topology.triangles);
    return face;
}
