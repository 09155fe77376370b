/// @file
/// The objects that describe a PMI dimension. The rules of tvx/pmi.h hold for them too: the part
/// owns them, points are in model space, a null point stands for zeros, and a call that fails
/// changes nothing. A side is 0, or any other value for side 1.
///
/// The library measures and lays out nothing: the caller gives the value and every line.
///
/// A dimension is of solid edges, which come only from bodies of the registered kernel
/// (TVX_CreateSolid(), TVX_ModlAskBodyEdges()). Any other object, a line among them, gives 32 from
/// TVX_PmiDimension::SetFirstObject(), and a dimension without an edge gives 32 from its Create().

#pragma once

#include "tvx/pmi.h"

namespace Tessra {

/// The types that TVX_PMI::CreateDimensionObject() takes.
enum PmiDimensionType : int {
  TVX_DIMENSION_PARALLEL = 0,  ///< The distance between two edges, or the length of one.
  TVX_DIMENSION_ANGULAR = 1,   ///< The angle between two straight edges.
  TVX_DIMENSION_RADIUS = 2,    ///< Of a circular edge.
  TVX_DIMENSION_DIAMETER = 3,  ///< Of a circular edge.
};

/// How a dimension shows its tolerance. The first four types have a text of their own; the others
/// show the two limits in place of the value.
enum TVX_DIMENSION_TOLERANCE : int {
  TVX_DIMENSION_NO_TOLERANCE = -1,       ///< Until TVX_PmiDimension::CreateTolerance().
  TVX_DIMENSION_SYMMETRIC = 0,           ///< Plus or minus the upper tolerance.
  TVX_DIMENSION_UPPER_AND_LOWER = 1,     ///< The upper tolerance above the lower.
  TVX_DIMENSION_UPPER_ONLY = 2,          ///< The upper tolerance above 0.
  TVX_DIMENSION_LOWER_ONLY = 3,          ///< 0 above the lower tolerance.
  TVX_DIMENSION_UPPER_LIMIT_ON_TOP = 4,  ///< In two lines.
  TVX_DIMENSION_LOWER_LIMIT_ON_TOP = 5,  ///< In two lines.
  TVX_DIMENSION_LARGER_LIMIT_FIRST = 6,  ///< In one line.
  TVX_DIMENSION_LOWER_LIMIT_FIRST = 7,   ///< In one line.
};

/// The indexes of a dimension's texts. An index that the dimension lacks gives 11.
enum TVX_DIMENSION_TEXT : int {
  TVX_DIMENSION_MAIN_TEXT = 1,       ///< The value.
  TVX_DIMENSION_TOLERANCE_TEXT = 3,  ///< After TVX_PmiDimension::CreateTolerance().
  TVX_DIMENSION_RADIAL_TEXT = 5,     ///< The prefix of a radius or diameter.
};

/// The lines and arrowheads of a dimension.
struct TVX_DimensionLineAndArrowParms {
  /// A parallel dimension needs both. Returns 39 for a radius or diameter.
  virtual TVX_ERROR SetExtensionLine(int side, const double* start, const double* end) = 0;
  /// The tip of the arrowhead. A radius or diameter needs side 0, the other types both sides.
  /// A radius or diameter has side 1 only when both its point and its dimension line are given.
  virtual TVX_ERROR SetSidePoint(int side, const double* point) = 0;
  /// A parallel dimension needs both, a radius or diameter side 0. Returns 39 for an angular one.
  virtual TVX_ERROR SetDimensionLine(int side, const double* start, const double* end) = 0;
  /// Six doubles: the centre, the radius, and the start and end angles in radians. An angular
  /// dimension needs both sides; other types return 39.
  virtual TVX_ERROR SetArcPoints(int side, const double* arc) = 0;
  /// A TVX_LEADER_TYPE; at first a closed arrow.
  virtual TVX_ERROR SetArrowheadType(int side, int type) = 0;
  /// The look of a side's extension line.
  virtual TVX_ERROR SetExtensionLineAttributes(int side,
                                               const TVX_AnnotationLineAttributes* attributes) = 0;
  /// The look of a side's second line.
  virtual TVX_ERROR SetSecondLineAttributes(int side,
                                            const TVX_AnnotationLineAttributes* attributes) = 0;
  /// The look of a side's dimension line.
  virtual TVX_ERROR SetDimensionLineAttributes(int side,
                                               const TVX_AnnotationLineAttributes* attributes) = 0;
  /// At first 3.5 mm or 0.125 in.
  virtual TVX_ERROR SetArrowheadLength(double length) = 0;
  /// In radians; at first 30 degrees.
  virtual TVX_ERROR SetArrowheadAngle(double angle) = 0;
  /// At first 1.5 mm or 0.04 in.
  virtual TVX_ERROR SetDotDiameter(double diameter) = 0;

 protected:
  ~TVX_DimensionLineAndArrowParms() = default;
};

/// The prefix of a radius or diameter. It shows only when the radial text has a position.
struct TVX_DimensionRadialPreferences {
  /// 0, the default, for no prefix; 1 to 4 for one.
  virtual TVX_ERROR SetPrefixMode(int mode) = 0;
  /// 0 the diameter sign, 1 "DIA", 2 "S" and the sign, 3 the custom text.
  virtual TVX_ERROR SetDiameterPrefixStyle(int style) = 0;
  /// 0 "R", 1 "RAD", 2 "SR", 3 "CR", 4 the custom text.
  virtual TVX_ERROR SetRadiusPrefixStyle(int style) = 0;
  /// The custom text, cut to 26 characters. Returns 11 for null.
  virtual TVX_ERROR SetPrefixText(const char* text) = 0;
  /// A value that is stored with the prefix; at first 0.
  virtual TVX_ERROR SetRadialValue(double value) = 0;

 protected:
  ~TVX_DimensionRadialPreferences() = default;
};

/// The tolerance values of a dimension.
struct TVX_DimensionTolerancePreferences {
  /// At first 0.1 mm or 0.005 in.
  virtual TVX_ERROR SetUpperTolerance(double value) = 0;
  /// At first -0.1 mm or -0.005 in.
  virtual TVX_ERROR SetLowerTolerance(double value) = 0;

 protected:
  ~TVX_DimensionTolerancePreferences() = default;
};

/// A dimension. After Create() all but AskTag() and AskAnnotationTag() return 34.
struct TVX_PmiDimension {
  /// The value shown; an angle is in degrees.
  virtual TVX_ERROR SetValue(double value) = 0;
  /// The solid edge measured, with an optional parameter on it. Returns 32 for any other object,
  /// and unless the edge is straight (parallel, angular) or circular (parallel, radius, diameter).
  virtual TVX_ERROR SetFirstObject(unsigned int tag, const double* parameter) = 0;
  /// The other edge. Returns 39 for a radius or diameter, 32 for no edge, and for an edge of the
  /// wrong shape 23 (parallel) or 32 (angular).
  virtual TVX_ERROR SetSecondObject(unsigned int tag, const double* parameter) = 0;
  /// The origin, which Create() needs. Returns 11 before NX 8 for one beyond the range of a 32-bit
  /// float. Create() returns 11, and creates nothing, when the box around the main text or the
  /// extent of a text lies beyond it.
  virtual TVX_ERROR SetOrigin(const double* point) = 0;
  /// The plane; without it, that of the work view. Returns 24 unless the tag names a matrix. The
  /// dimension keeps its lines, the tips of its arrowheads, the centres of its arcs and the places
  /// of its texts in this plane: Create() returns 11, and creates nothing, when one of them
  /// overflows once mapped there.
  virtual TVX_ERROR SetMatrix(unsigned int tag) = 0;
  /// Places a text (TVX_DIMENSION_TEXT). Create() needs the main text's position.
  virtual TVX_ERROR SetTextPosition(int index, const double* point) = 0;
  /// The width of a text (TVX_DIMENSION_TEXT); at first 0. Returns 11 for a main or a radial
  /// text's width beyond the range of a 32-bit float.
  virtual TVX_ERROR SetTextParameter(int index, double width) = 0;
  /// Gives the lettering of the main or the tolerance text.
  virtual TVX_ERROR AskLetteringPreferences(int index,
                                            TVX_AnnotationTextPreferences*& settings) = 0;
  /// The decimal places of the main or the tolerance text; at first 0. Returns 11 above 6.
  virtual TVX_ERROR SetPrecision(int index, unsigned int places) = 0;
  /// Gives the lines and arrowheads, which Create() needs.
  virtual TVX_ERROR AskLineArrowPreferences(TVX_DimensionLineAndArrowParms*& preferences) = 0;
  /// See TVX_PmiNote::AddAssociatedObject(). Only a parallel or angular dimension lists them, and
  /// only when it was given three or more.
  virtual TVX_ERROR AddAssociatedObject(unsigned int tag) = 0;
  /// Gives the prefix settings. Returns 39 unless this is a radius or diameter.
  virtual TVX_ERROR AskRadialPreferences(TVX_DimensionRadialPreferences*& preferences) = 0;
  /// Adds a TVX_DIMENSION_TOLERANCE; Create() drops one whose own text has no position.
  /// Returns 11 for type -1, 51 when there is a tolerance already.
  virtual TVX_ERROR CreateTolerance(int type, TVX_DimensionTolerancePreferences*& preferences) = 0;
  /// Puts the dimension into the part. Returns 32 for a missing edge (a parallel dimension may have
  /// just one, if straight), 23 for a missing origin, text position or line.
  virtual TVX_ERROR Create() = 0;
  /// Gives the tag that TVX_PMI's operations take. Returns 33 before Create().
  virtual TVX_ERROR AskTag(unsigned int& tag) = 0;
  /// Gives the tag of the annotation entity. Returns 33 before Create().
  virtual TVX_ERROR AskAnnotationTag(unsigned int& tag) = 0;

 protected:
  ~TVX_PmiDimension() = default;
};

}  // namespace Tessra
