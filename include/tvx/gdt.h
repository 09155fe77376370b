/// @file
/// The parameters of GD&T tolerance features, which NX 5 to NX 12 offer.
///
/// A tolerance feature, also one with a feature control frame (TVX_GDT_CreateFCF()), applies to
/// solid faces, and what shows it points to solid edges or faces. Those come only from bodies of
/// the registered kernel (TVX_CreateSolid(), TVX_ModlAskBodyFaces(), TVX_ModlAskBodyEdges()):
/// without a kernel the features give 49, and their display instances and leaders 32.
///
/// A PMI feature control frame (TVX_PMI::CreateFeatureControlFrameObject(), from NX 5) takes its
/// TVX_GDT_CHARACTERISTIC from here, but is no tolerance feature and needs no kernel: only a
/// leader of mode 3 or 4, which must be tied to a face or an edge, does.

#pragma once

#include "tvx/annotation.h"

namespace Tessra {

/// The faces that a tolerance or a datum applies to.
struct TVX_GDT_FeatureParms {
  int faceCount;           ///< At least 1.
  unsigned int* faces;     ///< Tags of solid faces, else 49; a face belongs to one feature at most.
  const char* name;        ///< Required; unique among the part's features, ignoring case.
  const char* secondText;  ///< Stored with the feature; may be null.
  int firstNumber;         ///< Stored in 16 bits.
  int secondNumber;        ///< Stored in 16 bits.
  int thirdNumber;         ///< Not written.
};

/// A tolerance of size. Lengths are in the part's unit.
struct TVX_GDT_SizeTolerance {
  unsigned int firstNumber;       ///< Stored in 16 bits.
  double nominal;                 ///< The nominal size, or the angle in degrees.
  double upperValue;              ///< The upper, or the only, tolerance.
  unsigned short upperPrecision;  ///< Stored with it.
  double lowerValue;              ///< The lower tolerance of a two-sided type.
  unsigned short lowerPrecision;  ///< Stored with it.
  alignas(8) unsigned int type;  ///< Two-sided: 2, 3, 4, 5 and 7. One-sided: 1, 8, 9 and any other.
  void* reserved;                ///< Not read.
  unsigned short lastNumber;     ///< Stored as given, except for limits and fits.
};

/// A tolerance given by a fit.
struct TVX_GDT_LimitsAndFitsTolerance {
  const char* fit;                  ///< The fit's designation; may be null.
  const char* secondText;           ///< Not written; may be null.
  unsigned short firstNumber;       ///< Not written.
  unsigned short secondNumber;      ///< Stored as given.
  unsigned int thirdNumber;         ///< Not written.
  unsigned int fourthNumber;        ///< Stored in 16 bits.
  TVX_GDT_SizeTolerance tolerance;  ///< The limits.
};

/// A list of solid faces.
struct TVX_GDT_FaceList {
  int count;            ///< At least 1.
  unsigned int* faces;  ///< Their tags.
};

/// What a directed dimension measures.
enum TVX_GDT_DIRECTION : unsigned int {
  TVX_GDT_LINEAR = 0,   ///< A distance.
  TVX_GDT_ANGULAR = 1,  ///< An angle.
};

/// A toleranced distance or angle from other faces.
struct TVX_GDT_DirectedDimension {
  unsigned int type;                 ///< A TVX_GDT_DIRECTION.
  TVX_GDT_SizeTolerance* tolerance;  ///< Required.
  TVX_GDT_FaceList* faces;           ///< The faces that it is measured from; required.
  unsigned int* valuePair;           ///< Not read; may be null.
};

/// A datum feature.
struct TVX_GDT_DatumIdentifier {
  const char*
      label;       ///< 1 to 5 characters without I, O and Q, not yet in use; stored in upper case.
  void* reserved;  ///< Not read.
};

/// What a feature control frame controls.
///
/// What the values say of datums are the rules of TVX_GDT_CreateFCF(). There a characteristic that
/// needs a datum reads the first datum of the frame's first row, refuses the frame with 50 without
/// one, and writes the frame with that datum's reference frame. Every other one (those of form and
/// profile, position and symmetry) ignores the datums given and writes the frame without any.
///
/// A PMI frame (TVX_PMI::CreateFeatureControlFrameObject()) follows neither rule: whatever the
/// characteristic, it needs no datum and keeps the datum cells that each of its rows asks for, as
/// the position frame with datum A of examples/annotations.cpp does. Its text shows every cell
/// asked for; from NX 7 the cells with a label set are also written as the row's datum references.
enum TVX_GDT_CHARACTERISTIC : unsigned int {
  TVX_GDT_STRAIGHTNESS = 0,      ///< Form.
  TVX_GDT_FLATNESS = 1,          ///< Form.
  TVX_GDT_CIRCULARITY = 2,       ///< Form.
  TVX_GDT_CYLINDRICITY = 3,      ///< Form.
  TVX_GDT_LINE_PROFILE = 4,      ///< Profile; a GD&T frame is written without its symbol and zone.
  TVX_GDT_SURFACE_PROFILE = 5,   ///< Profile.
  TVX_GDT_ANGULARITY = 6,        ///< Orientation; needs a datum.
  TVX_GDT_PERPENDICULARITY = 7,  ///< Orientation; needs a datum.
  TVX_GDT_PARALLELISM = 8,       ///< Orientation; needs a datum.
  TVX_GDT_POSITION = 9,          ///< Location; TVX_GDT_CreateFCF() ignores a datum.
  TVX_GDT_CONCENTRICITY = 10,    ///< Location; needs a datum.
  TVX_GDT_SYMMETRY = 11,         ///< Location; TVX_GDT_CreateFCF() ignores a datum.
  TVX_GDT_CIRCULAR_RUNOUT = 12,  ///< Runout; needs a datum.
  TVX_GDT_TOTAL_RUNOUT = 13,     ///< Runout; needs a datum.
};

/// The tolerance of one row of a feature control frame.
struct TVX_GDT_ToleranceCell {
  unsigned int firstNumber;   ///< Not written.
  unsigned int secondNumber;  ///< Not written.
  double value;               ///< The size of the tolerance zone.
  unsigned int thirdNumber;   ///< Stored in 16 bits.
  unsigned int fourthNumber;  ///< Not written.
};

/// One row of a feature control frame.
struct TVX_GDT_Frame {
  TVX_GDT_ToleranceCell* tolerance;  ///< Required in the first row.
  unsigned int* datums;              ///< Tags of datum features; the first is read where needed.
  void* reserved[3];                 ///< Not read.
};

/// A feature control frame. Only its first row is written.
struct TVX_GDT_FCF {
  unsigned int characteristic;  ///< A TVX_GDT_CHARACTERISTIC.
  unsigned int frameCount;      ///< At least 1.
  TVX_GDT_Frame* frames;        ///< The rows.
};

/// The leader that shows a feature control frame. Its terminator's `arrowType` is 2 for an open
/// arrowhead, 3 for a cross, 4 for a dot, 5 for the origin symbol and 6 for none; any other gives a
/// closed arrowhead.
struct TVX_GDT_LeaderParms {
  unsigned int targetTag;                  ///< The solid face or edge that it points to.
  double origin[3];                        ///< Where its stub leaves the frame.
  double stubEnd[3];                       ///< The other end of the stub.
  int pointCount;                          ///< The number of points on the way.
  double (*points)[3];                     ///< Those points.
  unsigned int leaderWord;                 ///< Not written.
  unsigned char unusedByte;                ///< Not read.
  unsigned char styleByte;                 ///< Stored as given in NX 5 and NX 7.
  unsigned char explicitStub;              ///< NX 5 and NX 7: non-zero to use `stubLength`.
  double stubLength;                       ///< The second length of the stub; see above.
  double reserved[4];                      ///< Not read.
  int leaderColor;                         ///< The leader's own colour index, from 1.
  int leaderFont;                          ///< Its line font, from 1.
  int leaderWidth;                         ///< Its line width.
  int lineColor;                           ///< The colour index inside its record, from 1.
  int lineFont;                            ///< The line font inside its record, from 1.
  int lineWidth;                           ///< The line width inside its record.
  unsigned int stubDirection;              ///< A TVX_STUB_DIRECTION.
  int terminatorCount;                     ///< At least 1; only the first is read.
  TVX_ANNOTATION_ArrowParms* terminators;  ///< The arrowhead; its position is the leader's end.
  double* attachParameters;  ///< Two for a face, one for an edge; null to ask the kernel.
};

}  // namespace Tessra
