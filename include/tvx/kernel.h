/// @file
/// The table through which the library reaches the caller's Parasolid kernel.

#pragma once

namespace Tessra {

/// A slot that the library never calls. Leave it null.
using PS_UNUSED_ENTRY = void (*)();

/// The 68 kernel entry points, in their fixed order. See TVX::RegisterPSComponent().
struct PS_COMPONENT {
  /// Mandatory: name, class, owner types and field types of an attribute definition.
  int (*AskAttributeDefinition)();
  /// Mandatory: creates an attribute definition.
  int (*CreateAttributeDefinition)();
  /// Mandatory: finds an attribute definition by name.
  int (*FindAttributeDefinition)();
  /// Mandatory: reads the real values of an attribute field.
  int (*AskAttributeDoubles)();
  PS_UNUSED_ENTRY unused4;  ///< Not used.
  /// Mandatory: attaches an attribute to an entity.
  int (*CreateAttribute)();
  /// Mandatory: writes real values into an attribute field.
  int (*SetAttributeDoubles)();
  /// Mandatory: writes integers into an attribute field.
  int (*SetAttributeIntegers)();
  /// Mandatory: writes a text into an attribute field.
  int (*SetAttributeString)();
  PS_UNUSED_ENTRY unused9;  ///< Not used.
  /// Mandatory: edges of a body.
  int (*AskBodyEdges)();
  /// Mandatory: faces of a body.
  int (*AskBodyFaces)();
  /// Mandatory: type of a body.
  int (*AskBodyType)();
  PS_UNUSED_ENTRY unused13;  ///< Not used.
  PS_UNUSED_ENTRY unused14;  ///< Not used.
  /// Mandatory: faces of an edge.
  int (*AskEdgeFaces)();
  PS_UNUSED_ENTRY unused16;  ///< Not used.
  /// Mandatory: curve, end positions, interval and sense of an edge.
  int (*AskEdgeGeometry)();
  /// Mandatory: vertices of an edge.
  int (*AskEdgeVertices)();
  /// Mandatory: attributes of an entity for a definition.
  int (*AskEntityAttributes)();
  /// Mandatory: class of an entity.
  int (*AskEntityClass)();
  /// Mandatory: persistent identifier of an entity.
  int (*AskEntityIdentifier)();
  /// Optional: deletes entities.
  int (*DeleteEntities)();
  PS_UNUSED_ENTRY unused23;  ///< Not used.
  PS_UNUSED_ENTRY unused24;  ///< Not used.
  /// Mandatory: surface and orientation of a face.
  int (*AskFaceSurface)();
  PS_UNUSED_ENTRY unused26;  ///< Not used.
  PS_UNUSED_ENTRY unused27;  ///< Not used.
  PS_UNUSED_ENTRY unused28;  ///< Not used.
  PS_UNUSED_ENTRY unused29;  ///< Not used.
  /// Mandatory: entity class of a group.
  int (*AskGroupEntityClass)();
  /// Mandatory: creates a group of entities.
  int (*CreateGroup)();
  PS_UNUSED_ENTRY unused32;  ///< Not used.
  PS_UNUSED_ENTRY unused33;  ///< Not used.
  PS_UNUSED_ENTRY unused34;  ///< Not used.
  /// Mandatory: frees a block written by `PS_COMPONENT::TransmitToBuffer`.
  int (*FreeMemoryBlock)();
  /// Mandatory: frees an array or text returned by a query.
  int (*FreeMemory)();
  /// Mandatory: attribute definitions present on an entity.
  int (*AskEntityAttributeDefinitions)();
  PS_UNUSED_ENTRY unused38;  ///< Not used.
  /// Mandatory: groups of a body's part.
  int (*AskPartGroups)();
  /// Optional: deletes the attributes of a definition from a body.
  int (*DeleteAttributes)();
  /// Optional: loads the parts of a transmit file.
  int (*ReceiveFromFile)();
  PS_UNUSED_ENTRY unused42;  ///< Not used.
  /// Optional: loads parts from a transmitted memory block.
  int (*ReceiveFromBuffer)();
  PS_UNUSED_ENTRY unused44;  ///< Not used.
  PS_UNUSED_ENTRY unused45;  ///< Not used.
  /// Mandatory: transmits entities into a memory block at a given schema version.
  int (*TransmitToBuffer)();
  PS_UNUSED_ENTRY unused47;  ///< Not used.
  PS_UNUSED_ENTRY unused48;  ///< Not used.
  PS_UNUSED_ENTRY unused49;  ///< Not used.
  PS_UNUSED_ENTRY unused50;  ///< Not used.
  PS_UNUSED_ENTRY unused51;  ///< Not used.
  /// Optional: coordinates of a point.
  int (*AskPointCoordinates)();
  PS_UNUSED_ENTRY unused53;  ///< Not used.
  PS_UNUSED_ENTRY unused54;  ///< Not used.
  /// Optional: point of a vertex.
  int (*AskVertexPoint)();
  PS_UNUSED_ENTRY unused56;  ///< Not used.
  PS_UNUSED_ENTRY unused57;  ///< Not used.
  PS_UNUSED_ENTRY unused58;  ///< Not used.
  /// Optional: child bodies of a compound body.
  int (*AskBodyChildren)();
  /// Optional: prepares child bodies before they are copied.
  int (*PrepareBodyChildren)();
  /// Optional: location, normal and x direction of a plane.
  int (*AskPlane)();
  /// Optional: location, axis, reference direction and radius of a cylinder.
  int (*AskCylinder)();
  /// Optional: parameter box of a face.
  int (*AskFaceUvBox)();
  /// Optional: surface parameters of a position.
  int (*ParameteriseSurface)();
  /// Optional: curve parameter of a position.
  int (*ParameteriseCurve)();
  /// Optional: called once before an import.
  int (*PrepareForImport)();
  /// Optional: centre, axis, x direction and radius of a circle.
  int (*AskCircle)();
};

}  // namespace Tessra
