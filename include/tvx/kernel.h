/// @file
/// The table through which the library reaches the caller's Parasolid kernel.

#pragma once

#include <cstddef>

namespace Tessra {

/// A slot that the library never calls. Leave it null.
using PS_UNUSED_ENTRY = void (*)();

/// Transmitted bytes, as a chain of pieces. The first piece is the library's, which passes it
/// zeroed; the kernel fills it and owns all that it points to.
struct PS_MEMORY_BLOCK {
  PS_MEMORY_BLOCK* next;  ///< Null in the last piece.
  std::size_t size;       ///< The number of bytes in this piece.
  const char* bytes;      ///< The bytes.
};

/// The 68 kernel entry points, in their fixed order. See TVX::RegisterPSComponent().
///
/// Each is a thin function of the caller's around the kernel. What holds for all of them:
/// - The result is 0 or the kernel's error code. After an error, leave the outputs as they are.
/// - Entities, attributes and definitions are the kernel's tags, with 0 for none. Classes, types
///   and formats are the kernel's numbers. Lengths are in metres; directions have length 1.
/// - An array or text that an entry "hands out" is the kernel's memory, which the library returns
///   through #FreeMemory; null will do for an empty array. What the library passes in lives only
///   for the call.
/// - They are called on the thread that called the library, also while a part is saved, and must
///   not call the library.
struct PS_COMPONENT {
  /// Mandatory: describes an attribute definition. Hands out the name and both arrays.
  int (*AskAttributeDefinition)(int definition, char** name, int* attributeClass, int* ownerCount,
                                int** ownerTypes, int* fieldCount, int** fieldTypes);
  /// Mandatory: creates an attribute definition. The class is 5801 or 5806, the one owner type 5002
  /// (edge), 5004 (face), 5006 (body) or 6005 (group), and every field is 5901 (integer).
  int (*CreateAttributeDefinition)(const char* name, int attributeClass, int ownerCount,
                                   const int* ownerTypes, int fieldCount, const int* fieldTypes,
                                   int* definition);
  /// Mandatory: finds an attribute definition by name; gives 0 when there is none. The kernel's own
  /// "SDL/TYSA_DENSITY" and "SDL/TYSA_COLOUR" are looked up but never created.
  int (*FindAttributeDefinition)(const char* name, int* definition);
  /// Mandatory: hands out the values of a real field. Fields count from 0.
  int (*AskAttributeDoubles)(int attribute, int field, int* count, double** values);
  PS_UNUSED_ENTRY unused4;  ///< Not used.
  /// Mandatory: attaches a new, empty attribute to an entity.
  int (*CreateAttribute)(int entity, int definition, int* attribute);
  /// Mandatory: sets a real field (type 5902).
  int (*SetAttributeDoubles)(int attribute, int field, int count, const double* values);
  /// Mandatory: sets an integer field (type 5901).
  int (*SetAttributeIntegers)(int attribute, int field, int count, const int* values);
  /// Mandatory: sets a text field (type 5903).
  int (*SetAttributeString)(int attribute, int field, const char* text);
  PS_UNUSED_ENTRY unused9;  ///< Not used.
  /// Mandatory: hands out the edges of a body.
  int (*AskBodyEdges)(int body, int* count, int** edges);
  /// Mandatory: hands out the faces of a body, in the same order on every call.
  int (*AskBodyFaces)(int body, int* count, int** faces);
  /// Mandatory: gives 5601 for a solid body, 5602 for a sheet and 5609 for a compound body. The
  /// library passes over bodies of other types.
  int (*AskBodyType)(int body, int* type);
  PS_UNUSED_ENTRY unused13;  ///< Not used.
  PS_UNUSED_ENTRY unused14;  ///< Not used.
  /// Mandatory: hands out the faces that meet at an edge.
  int (*AskEdgeFaces)(int edge, int* count, int** faces);
  PS_UNUSED_ENTRY unused16;  ///< Not used.
  /// Mandatory: gives an edge's curve and its class (3001 line, 3002 circle, and so on), and when
  /// `wantInterval` is 1 its parameter interval. The library does not read the ends or the sense.
  int (*AskEdgeGeometry)(int edge, unsigned char wantInterval, int* curve, int* curveClass,
                         double start[3], double end[3], double interval[2], unsigned char* sense);
  /// Mandatory: gives the start and the end vertex of an edge; both 0 for a ring.
  int (*AskEdgeVertices)(int edge, int vertices[2]);
  /// Mandatory: hands out the attributes of one definition that the entity itself carries.
  int (*AskEntityAttributes)(int entity, int definition, int* count, int** attributes);
  /// Mandatory: gives the class of a part (5006 body) or a surface (4001 plane, 4002 cylinder, and
  /// so on).
  int (*AskEntityClass)(int entity, int* entityClass);
  /// Mandatory: gives the identifier of a face, an edge or a group: unique in its body, and kept by
  /// a transmit.
  int (*AskEntityIdentifier)(int entity, unsigned int* identifier);
  /// Optional: deletes entities. Without it a body keeps the face groups that it came with.
  int (*DeleteEntities)(int count, const int* entities);
  PS_UNUSED_ENTRY unused23;  ///< Not used.
  PS_UNUSED_ENTRY unused24;  ///< Not used.
  /// Mandatory: gives a face's surface. The library does not read the orientation.
  int (*AskFaceSurface)(int face, int* surface, unsigned char* orientation);
  PS_UNUSED_ENTRY unused26;  ///< Not used.
  PS_UNUSED_ENTRY unused27;  ///< Not used.
  PS_UNUSED_ENTRY unused28;  ///< Not used.
  PS_UNUSED_ENTRY unused29;  ///< Not used.
  /// Mandatory: gives the class of the entities that a group holds.
  int (*AskGroupEntityClass)(int group, int* entityClass);
  /// Mandatory: creates a group in a body. The class is always 5004 (face).
  int (*CreateGroup)(int body, int entityClass, int count, const int* entities, int* group);
  PS_UNUSED_ENTRY unused32;  ///< Not used.
  PS_UNUSED_ENTRY unused33;  ///< Not used.
  PS_UNUSED_ENTRY unused34;  ///< Not used.
  /// Mandatory: frees what #TransmitToBuffer put into a block: all its bytes and the pieces after
  /// the first.
  int (*FreeMemoryBlock)(PS_MEMORY_BLOCK* block);
  /// Mandatory: frees an array or a text that another entry handed out. Never called with null.
  int (*FreeMemory)(void* memory);
  /// Mandatory: hands out the definitions of the attributes that are found in a body.
  int (*AskEntityAttributeDefinitions)(int body, int* count, int** definitions);
  PS_UNUSED_ENTRY unused38;  ///< Not used.
  /// Mandatory: hands out the groups of a body.
  int (*AskPartGroups)(int body, int* count, int** groups);
  /// Optional: deletes the attributes of these definitions from a body and all that is in it.
  /// `scope` is always 1000, and the library does not read `deleted`. Without it a body keeps the
  /// attributes that NX gave it earlier.
  int (*DeleteAttributes)(int body, int count, const int* definitions, int scope, int* deleted);
  /// Optional: loads a transmit file, of format 18220 (text) or 18221 (binary), and hands out its
  /// parts. The key is the file name less its extension; after the result 58 the library tries the
  /// whole name. TVX_PS_ImportData() needs it.
  int (*ReceiveFromFile)(const char* key, int format, int* count, int** parts);
  PS_UNUSED_ENTRY unused42;  ///< Not used.
  /// Optional: loads a block that #TransmitToBuffer filled and hands out its parts. The format is
  /// always 18222. Compound bodies need it.
  int (*ReceiveFromBuffer)(const PS_MEMORY_BLOCK* block, int format, int* count, int** parts);
  PS_UNUSED_ENTRY unused44;  ///< Not used.
  PS_UNUSED_ENTRY unused45;  ///< Not used.
  /// Mandatory: transmits bodies, in fact always one, into `block`; these bytes go into the part
  /// file. The format is always 18222. The schema version follows the part's version code: 100
  /// (15), 140 (19, 21), 180 (25), 200 (27), 240 (29), 270 (32), 300 (34), 331 (40), 350 (43), 370
  /// (47). After the result 923 the library tries 0, the kernel's own version.
  int (*TransmitToBuffer)(int count, const int* bodies, int format, int schema,
                          PS_MEMORY_BLOCK* block);
  PS_UNUSED_ENTRY unused47;  ///< Not used.
  PS_UNUSED_ENTRY unused48;  ///< Not used.
  PS_UNUSED_ENTRY unused49;  ///< Not used.
  PS_UNUSED_ENTRY unused50;  ///< Not used.
  PS_UNUSED_ENTRY unused51;  ///< Not used.
  /// Optional: gives the position of a point. For annotations.
  int (*AskPointCoordinates)(int point, double* x, double* y, double* z);
  PS_UNUSED_ENTRY unused53;  ///< Not used.
  PS_UNUSED_ENTRY unused54;  ///< Not used.
  /// Optional: gives the point of a vertex. For annotations.
  int (*AskVertexPoint)(int vertex, int* point);
  PS_UNUSED_ENTRY unused56;  ///< Not used.
  PS_UNUSED_ENTRY unused57;  ///< Not used.
  PS_UNUSED_ENTRY unused58;  ///< Not used.
  /// Optional: hands out the children of a compound body. Without it such bodies are passed over.
  int (*AskBodyChildren)(int body, int* count, int** children);
  /// Optional: called once with the children of a compound body before each is transmitted on its
  /// own.
  int (*PrepareBodyChildren)(int count, const int* children);
  /// Optional: describes a plane. For GD&T datums.
  int (*AskPlane)(int plane, double location[3], double normal[3], double xDirection[3]);
  /// Optional: describes a cylinder. For GD&T datums.
  int (*AskCylinder)(int cylinder, double location[3], double axis[3], double xDirection[3],
                     double* radius);
  /// Optional: gives the bounds of a face in the parameters of its surface. For annotations.
  int (*AskFaceUvBox)(int face, double* uMin, double* vMin, double* uMax, double* vMax);
  /// Optional: gives the parameters of a position on a surface. For annotations.
  int (*ParameteriseSurface)(int surface, const double position[3], double* u, double* v);
  /// Optional: gives the parameter of a position on a curve. For annotations.
  int (*ParameteriseCurve)(int curve, const double position[3], double* t);
  /// Optional: called at the start of each import, always with 25831.
  int (*PrepareForImport)(int option);
  /// Optional: describes a circle. For annotations.
  int (*AskCircle)(int circle, double center[3], double axis[3], double xDirection[3],
                   double* radius);
};

}  // namespace Tessra
