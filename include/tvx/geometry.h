/// @file
/// The parameters of curves, datums, solids and meshes. Lengths are in the part's units, angles in
/// radians.
///
/// An arc or a conic lies in a plane parallel to the XY plane of its matrix (see
/// TVX_CreateMatrix()), and its centre is given in the matrix's frame, not in absolute
/// coordinates: as its distances along the matrix's X axis, along its Y axis and along their cross
/// product, so that the centre's z is the distance of the curve's plane from the origin. The
/// library stores the centre as given. TVX_MATRIX_VectorMultiply() turns an absolute point into
/// these coordinates; with the XY matrix they are the absolute ones.

#pragma once

namespace Tessra {

/// A point.
struct TVX_Point {
  double x;  ///< X coordinate.
  double y;  ///< Y coordinate.
  double z;  ///< Z coordinate.
};

/// A straight line between two different points.
struct TVX_Line {
  TVX_Point start;  ///< Where it starts.
  TVX_Point end;    ///< Where it ends.
};

/// An arc of a circle. Equal angles give the full circle.
struct TVX_Arc {
  double center[3];        ///< The centre, in the matrix's frame.
  double radius;           ///< Above 0.
  double startAngle;       ///< From the matrix's X axis.
  double endAngle;         ///< Also from the X axis; the arc runs counter-clockwise to it.
  unsigned int matrixTag;  ///< The plane: a tag from TVX_CreateMatrix().
};

/// An arc of an ellipse. The longer semi-axis becomes the major one.
struct TVX_Ellipse {
  double center[3];        ///< The centre, in the matrix's frame.
  double semiMajor;        ///< Above 0.
  double semiMinor;        ///< Above 0.
  double startAngle;       ///< From the major axis.
  double endAngle;         ///< Equal to the start for the full ellipse.
  double rotation;         ///< Of the major axis, from the matrix's X axis.
  unsigned int matrixTag;  ///< The plane: a tag from TVX_CreateMatrix().
};

/// A piece of a parabola.
struct TVX_Parabola {
  double center[3];        ///< The vertex, in the matrix's frame.
  double focalLength;      ///< Not 0; the sign is ignored.
  double unused;           ///< Not read.
  double start;            ///< One end, as its distance from the axis.
  double end;              ///< The other end; not equal to the start.
  double rotation;         ///< Of the axis, from the matrix's X axis.
  unsigned int matrixTag;  ///< The plane: a tag from TVX_CreateMatrix().
};

/// A piece of one branch of a hyperbola.
struct TVX_Hyperbola {
  double center[3];        ///< The centre, in the matrix's frame.
  double semiTransverse;   ///< Not 0; the sign is ignored.
  double semiConjugate;    ///< Not 0; the sign is ignored.
  double start;            ///< One end, as its distance from the axis.
  double end;              ///< The other end; not equal to the start.
  double rotation;         ///< Of the axis, from the matrix's X axis.
  unsigned int matrixTag;  ///< The plane: a tag from TVX_CreateMatrix().
};

/// Which curve a TVX_Conic is.
enum TVX_CONIC_KIND : unsigned int {
  TVX_CONIC_ELLIPSE = 0,    ///< As TVX_Ellipse.
  TVX_CONIC_PARABOLA = 1,   ///< As TVX_Parabola.
  TVX_CONIC_HYPERBOLA = 2,  ///< As TVX_Hyperbola.
};

/// An ellipse, a parabola or a hyperbola.
struct TVX_Conic {
  unsigned int kind;       ///< A TVX_CONIC_KIND.
  double center[3];        ///< The centre, or the parabola's vertex, in the matrix's frame.
  double start;            ///< Start angle or parameter.
  double end;              ///< End angle or parameter.
  double firstSize;        ///< The first semi-axis, or the focal length.
  double secondSize;       ///< The second semi-axis; not read for a parabola.
  double rotation;         ///< From the matrix's X axis.
  unsigned int matrixTag;  ///< The plane: a tag from TVX_CreateMatrix().
};

/// An orientation: two perpendicular directions of any length but 0.
struct TVX_Matrix {
  double xAxis[3];  ///< The X direction.
  double yAxis[3];  ///< The Y direction.
};

/// How a datum axis is given.
enum TVX_AXIS_KIND : int {
  TVX_AXIS_POINT_AND_DIRECTION = 1,  ///< For TVX_CreateDatumAxis().
  TVX_AXIS_TWO_POINTS = 2,           ///< For TVX_CreateDatumAxis().
  TVX_AXIS_X = 4,                    ///< For TVX_CreateFixedDatumAxis().
  TVX_AXIS_Y = 5,                    ///< For TVX_CreateFixedDatumAxis().
  TVX_AXIS_Z = 6,                    ///< For TVX_CreateFixedDatumAxis().
};

/// A datum axis.
struct TVX_DAxis {
  unsigned int kind;  ///< TVX_AXIS_POINT_AND_DIRECTION or TVX_AXIS_TWO_POINTS.
  double point[3];    ///< A point on the axis, or its start.
  double vector[3];   ///< Its direction, or its end.
};

/// A datum plane of the default size: a square centred on its origin, with sides of 86.0552 mm in a
/// millimetre part and 3.388 inches in an inch part.
struct TVX_DPlane {
  double point[3];   ///< Its origin.
  double normal[3];  ///< Of any length but 0.
};

/// A datum plane with the corners of its displayed rectangle.
struct TVX_DPlane_2 {
  double point[3];       ///< Its origin.
  double normal[3];      ///< Of any length but 0.
  double corners[4][3];  ///< Top left, top right, bottom left, bottom right.
};

/// The coordinate systems of TVX_CSYS_MapPoint().
enum TVX_COORDINATES : int {
  TVX_WORK_COORDINATES = 1,      ///< Relative to the work coordinate system.
  TVX_ABSOLUTE_COORDINATES = 2,  ///< Relative to the part.
};

/// The unit in which a density is given. Any other value is taken as kilograms per cubic metre, and
/// the part's preferences keep the value as it is given.
enum TVX_DENSITY_UNITS : int {
  TVX_KILOGRAMS_PER_CUBIC_METER = 0,   ///< kg/m^3.
  TVX_POUNDS_PER_CUBIC_INCH = 1,       ///< lb/in^3.
  TVX_POUNDS_PER_CUBIC_FOOT = 2,       ///< lb/ft^3.
  TVX_GRAMS_PER_CUBIC_CENTIMETER = 3,  ///< g/cm^3.
};

/// How a mesh was made, for the CAD system that reads it. Lengths are in the part's units and are
/// stored in metres, the rest as given. The library neither checks nor uses them: they change
/// nothing else in the file, and all zeros are taken and stored as zeros. For a mesh of triangles
/// give 3 and 1 for the corners and the convexity, and the tolerances and sizes to which the mesh
/// was made rather than zeros, as examples/mesh.cpp (in share/doc/tessra where the library is
/// installed) does.
struct TVX_Facet_Parameters {
  unsigned int maxFacetEdges;  ///< The most corners of any facet: 3 for triangles.
  double surfaceDistance;      ///< How far the facets may lie from the surface.
  double surfaceAngle;         ///< The angle by which they may turn from it, in radians.
  double curveDistance;        ///< How far facet edges may lie from the curves that they follow.
  double curveAngle;           ///< The angle by which they may turn from those, in radians.
  /// The length that no facet edge along a curve of the faceted shape exceeds, such as along an
  /// edge of the solid that the mesh was made from. A mesh of a shape without curves has none of
  /// these edges: give it the same as `maxFacetSize`.
  double maxCurveLength;
  double maxFacetSize;  ///< The length that no facet edge exceeds: the size of the largest facet.
  unsigned char convexFacets;  ///< 1 when every facet is convex, as triangles are.
};

/// One facet of a mesh.
struct TVX_Facet {
  int vertexCount;         ///< The number of corners.
  unsigned int* vertices;  ///< For each corner, its 0-based position among the points.
  int* normals;            ///< For each corner, its 0-based position among the normals.
};

/// Which colour a TVX_FacetColourRecord gives.
enum TVX_FACET_COLOR : int {
  TVX_FACET_MESH_COLOR = 0,   ///< The colour of the whole mesh.
  TVX_FACET_INDEX_COLOR = 1,  ///< `colorIndex`.
  TVX_FACET_RGB_COLOR = 2,    ///< The palette's nearest colour to `rgb`.
};

/// The colour of a mesh's facets from one on. See TVX_PART::SetFacetTopologyItem().
struct TVX_FacetColourRecord {
  int firstFacet;  ///< 0-based, and not below that of the record before.
  int kind;        ///< A TVX_FACET_COLOR.
  union {
    unsigned short colorIndex;  ///< 1 to 216; any other gives the mesh's colour.
    double rgb[3];              ///< All from 0 to 1, or from 0 to 255.
  };
};

}  // namespace Tessra
