/// @file
/// The objects that describe product manufacturing information (PMI): notes, labels, datum feature
/// symbols, feature control frames and balloons.
///
/// Get an object from TVX_PMI, fill it, give it a display instance and call its `Create`. The part
/// owns every object here and destroys it when it is closed. After `Create` the object's own
/// setters return 34, but its display instance, settings and leaders still take values, and those
/// that `Create` has not used up are written as they are when the part is saved.
///
/// Lengths are in the part's units and angles in radians. Points are three doubles in model space.
/// A null point, colour or TVX_AnnotationLineAttributes stands for zeros. Texts are copied. A call
/// that fails changes nothing.
///
/// A number or point that holds NaN or an infinity gives 11; a colour, which is matched to the
/// palette, may be any number.

#pragma once

#include "tvx/annotation.h"
#include "tvx/basics.h"

namespace Tessra {

struct TVX_PmiDimension;

/// The colour, font and width of a line. Unless set they are black, solid and TVX_WIDTH_4.
using TVX_AnnotationLineAttributes = LineAttributes;

/// How the leaders of an annotation are drawn. Where another number is taken, it is stored as it is
/// given and the leaders are drawn as in TVX_LEADER_PLAIN.
enum TVX_LEADER_MODE : int {
  TVX_LEADER_PLAIN = 0,               ///< A stub, and a line from there to the terminator.
  TVX_LEADER_ALL_AROUND = 1,          ///< The same with a circle at the end of the stub.
  TVX_LEADER_WITHOUT_STUB = 2,        ///< Not for notes.
  TVX_LEADER_DATUM_ON_EXTENSION = 3,  ///< One attached leader that ends in a datum triangle.
  TVX_LEADER_DATUM_ON_PLAIN = 4,      ///< Attached leaders, with a datum triangle on their stub.
};

/// What a leader ends in. Types 5 to 8 are second forms of the arrowheads 1 to 4. Another number is
/// stored as it is given, and the leader ends as with TVX_CLOSED_ARROW.
enum TVX_LEADER_TYPE : int {
  TVX_CLOSED_ARROW = 1,            ///< An outlined arrowhead.
  TVX_CLEAR_ARROW = 2,             ///< The same, with the line stopping at its base.
  TVX_OPEN_ARROW = 3,              ///< Two strokes.
  TVX_FILLED_ARROW = 4,            ///< A filled arrowhead.
  TVX_NO_TERMINATOR = 9,           ///< Nothing.
  TVX_ORIGIN_SYMBOL = 10,          ///< The origin symbol.
  TVX_CROSS = 11,                  ///< A stroke across the line.
  TVX_INTEGRAL = 12,               ///< An integral sign.
  TVX_DOT = 13,                    ///< An outlined dot.
  TVX_FILLED_DOT = 14,             ///< A filled dot.
  TVX_BOX = 15,                    ///< An outlined box.
  TVX_FILLED_BOX = 16,             ///< A filled box.
  TVX_HALF_ARROW_1 = 17,           ///< One half of an open arrowhead; from NX 7.
  TVX_HALF_ARROW_2 = 18,           ///< The other half; from NX 7.
  TVX_FILLED_HALF_ARROW_1 = 19,    ///< One half of a filled arrowhead; from NX 7.
  TVX_FILLED_HALF_ARROW_2 = 20,    ///< The other half; from NX 7.
  TVX_DATUM_TRIANGLE = 21,         ///< An outlined datum triangle.
  TVX_FILLED_DATUM_TRIANGLE = 22,  ///< A filled datum triangle.
};

/// The way in which a leader's stub leaves the annotation, in the annotation's plane.
enum TVX_STUB_DIRECTION : int {
  TVX_STUB_LEFT = 1,   ///< Along -X.
  TVX_STUB_RIGHT = 2,  ///< Along +X.
  TVX_STUB_DOWN = 3,   ///< Along -Y.
  TVX_STUB_UP = 4,     ///< Along +Y.
};

/// The symbol before a tolerance, or before its unit basis.
enum TVX_ZONE_SHAPE : int {
  TVX_ZONE_PLAIN = 0,               ///< None. A unit basis is then a rectangle of two values.
  TVX_ZONE_DIAMETER = 1,            ///< The diameter sign.
  TVX_ZONE_SPHERICAL_DIAMETER = 2,  ///< "S" and the diameter sign.
  TVX_ZONE_SQUARE = 3,              ///< The square sign.
};

/// The symbol after a tolerance or a datum label.
enum TVX_MATERIAL_CONDITION : int {
  TVX_CONDITION_NONE = 0,        ///< None.
  TVX_CONDITION_LEAST = 1,       ///< Least material.
  TVX_CONDITION_MAXIMUM = 2,     ///< Maximum material.
  TVX_CONDITION_REGARDLESS = 3,  ///< Regardless of feature size.
};

/// The outline of a balloon.
enum TVX_BALLOON_TYPE : int {
  TVX_BALLOON_CIRCLE = 0,           ///< A circle.
  TVX_BALLOON_DIVIDED_CIRCLE = 1,   ///< A circle with an upper and a lower text.
  TVX_BALLOON_TRIANGLE_DOWN = 2,    ///< A triangle that points down.
  TVX_BALLOON_TRIANGLE_UP = 3,      ///< A triangle that points up.
  TVX_BALLOON_SQUARE = 4,           ///< A square.
  TVX_BALLOON_DIVIDED_SQUARE = 5,   ///< A square with an upper and a lower text.
  TVX_BALLOON_HEXAGON = 6,          ///< A hexagon.
  TVX_BALLOON_DIVIDED_HEXAGON = 7,  ///< A hexagon with an upper and a lower text.
  TVX_BALLOON_QUADRANT_CIRCLE = 8,  ///< A circle in quadrants, with an upper and a lower text.
  TVX_BALLOON_ROUNDED_BOX = 9,      ///< A box with rounded ends.
  TVX_BALLOON_UNDERLINE = 10,       ///< A line under the text.
  TVX_BALLOON_NO_SYMBOL = 11,       ///< The text alone.
};

/// How the text of an annotation or a dimension is set. A size or factor must be above 0 and at
/// most 1e19, else 11.
struct TVX_AnnotationTextPreferences {
  /// Which point of the text box the origin is: a TVX_ALIGNMENT, at first bottom left. Counts only
  /// together with TVX_PmiDisplayInstance::SetTextWidth().
  virtual TVX_ERROR SetAlignmentPosition(int alignment) = 0;
  /// Stored with the text; at first 1.
  virtual TVX_ERROR SetIntegerOption1(int value) = 0;
  /// The text's RGB colour, at first black. TVX_ObjSetColor() overrides it.
  virtual TVX_ERROR SetTextColor(const double* rgb) = 0;
  /// An index from TVX_AddFont(), at first 1. Returns 11 for one that is out of range.
  virtual TVX_ERROR SetFont(int fontIndex) = 0;
  /// Stored with the text; at first 3.
  virtual TVX_ERROR SetIntegerOption2(int value) = 0;
  /// The size of a character; at first 3.5 mm or 0.125 in.
  virtual TVX_ERROR SetCharacterSize(double size) = 0;
  /// The height of the whole text, which otherwise follows from its lines. Notes only, else 39.
  virtual TVX_ERROR SetTextHeight(double height) = 0;
  /// The gap between characters, as TVX_ANNOTATION_TextParms::characterGap; at first 0.
  virtual TVX_ERROR SetDouble1(double value) = 0;
  /// A factor, as TVX_ANNOTATION_TextParms::letteringValue8; at first 1.
  virtual TVX_ERROR SetPositiveValue1(double value) = 0;
  /// The factor of the gap between lines, as TVX_ANNOTATION_TextParms::lineGap; at first 1.
  virtual TVX_ERROR SetPositiveValue2(double value) = 0;
  /// Turns the text about the origin. Notes only and from NX 8, else 17.
  virtual TVX_ERROR SetTextAngle(double angle) = 0;
  /// The height of a frame in character sizes; at first 2. Returns 11 below 1.
  virtual TVX_ERROR SetFrameHeightFactor(double factor) = 0;

 protected:
  ~TVX_AnnotationTextPreferences() = default;
};

/// What the leaders of one annotation share.
struct TVX_AnnotationLineArrowPreferences {
  /// The look of the terminators.
  virtual TVX_ERROR SetFirstLineAttributes(const TVX_AnnotationLineAttributes* attributes) = 0;
  /// At first 3.5 mm or 0.125 in. Returns 11 unless it is above 0.
  virtual TVX_ERROR SetArrowheadLength(double length) = 0;
  /// The angle that an arrowhead includes, in radians; at first 30 degrees. Where the leaders keep
  /// it in degrees, an angle that overflows once converted makes `Create` return 11.
  virtual TVX_ERROR SetArrowheadAngle(double angle) = 0;
  /// The size of a dot or a box; at first 1.5 mm or 0.04 in. Returns 11 unless it is above 0.
  virtual TVX_ERROR SetDotDiameter(double diameter) = 0;
  /// The look of the leader lines.
  virtual TVX_ERROR SetSecondLineAttributes(const TVX_AnnotationLineAttributes* attributes) = 0;
  /// The diameter of the all-around circle; at first 3.5 mm or 0.125 in. Returns 11 unless it is
  /// above 0.
  virtual TVX_ERROR SetSecondLength(double length) = 0;
  /// The gap between the text and the stub; at first 0. Notes only, else 39.
  virtual TVX_ERROR SetStubGap(double gap) = 0;
  /// Stored with a label; at first 0.1. Notes only, else 39.
  virtual TVX_ERROR SetNoteValue2(double value) = 0;

 protected:
  ~TVX_AnnotationLineArrowPreferences() = default;
};

/// One leader: from its start point along the stub, then through its vertices to its end point.
struct TVX_AnnotationLeader {
  /// A TVX_LEADER_TYPE; at first a filled arrow. NX 5 takes a closed arrow for a half one.
  ///
  /// In leader mode 3 it is at first a filled datum triangle, and changes only while it is a datum
  /// triangle. In mode 4 it is at first a dot, and changes only while it is a dot or, from NX 8,
  /// one of the arrows 1 to 4. Always returns 0.
  virtual TVX_ERROR SetLeaderType(int type) = 0;
  /// A TVX_STUB_DIRECTION; at first to the left.
  virtual TVX_ERROR SetStubDirection(int direction) = 0;
  /// At first 5 mm or 0.25 in.
  virtual TVX_ERROR SetStubLength(double length) = 0;
  /// Where the stub leaves the annotation.
  virtual TVX_ERROR SetStartPoint(const double* point) = 0;
  /// Where the terminator sits.
  virtual TVX_ERROR SetEndPoint(const double* point) = 0;
  /// Ties the end to a solid face or edge, which only bodies of the registered kernel have (see
  /// TVX_ModlAskBodyFaces()). `parameters` is null, or says where on the object: two numbers for a
  /// face, one for an edge. Returns 12 for an unknown tag, 17 for another object, such as a curve.
  virtual TVX_ERROR AttachToObject(unsigned int tag, const double* parameters) = 0;
  /// The points on the way, from the annotation outwards. Returns 11 for none.
  virtual TVX_ERROR SetVertices(int count, const double (*points)[3]) = 0;
  /// Where the line to the datum triangle leaves the annotation. Leader mode 4 only, else 39.
  virtual TVX_ERROR SetThirdPoint(const double* point) = 0;
  /// Where the datum triangle sits. Leader mode 4 only, else 39.
  virtual TVX_ERROR SetFourthPoint(const double* point) = 0;
  /// Stored with the leader of a feature control frame; at first 3. From NX 10, else 25. Returns 39
  /// in leader mode 4.
  virtual TVX_ERROR SetSecondIntegerOption(int value) = 0;

 protected:
  ~TVX_AnnotationLeader() = default;
};

/// Where and how a PMI object is shown. It appears in the view that is the work view at `Create`.
/// The object's record keeps the place of its origin in the plane, the box around its text and the
/// text's sizes as 32-bit floats: `Create` returns 11, and creates nothing, when one of them lies
/// beyond about 3.4e38. From NX 8 (from NX 10 for a datum on leaders of mode 3 or 4) its leaders
/// keep the angle of an arrowhead in degrees: `Create` also returns 11 when that overflows once
/// converted. Before that they keep their points in the plane: `Create` returns 11 when a point of
/// a leader or of its stub, mapped into the plane or moved along the stub there, overflows.
struct TVX_PmiDisplayInstance {
  /// The annotation's position. Returns 11 before NX 8 for one beyond the range of a 32-bit float.
  virtual TVX_ERROR SetOrigin(const double* point) = 0;
  /// The text's position, which otherwise follows from the origin and the alignment. Counts only
  /// together with SetTextWidth().
  virtual TVX_ERROR SetTextOrigin(const double* point) = 0;
  /// The width of the text. Without it the origin is the text's bottom left corner. Returns 11 for
  /// one beyond the range of a 32-bit float.
  virtual TVX_ERROR SetTextWidth(double width) = 0;
  /// The annotation's plane; without it, that of the work view. Returns 24 for a bad matrix tag.
  virtual TVX_ERROR SetMatrix(unsigned int matrixTag) = 0;
  /// A TVX_LEADER_MODE: 0 or 1 for a note, 0 to 2 for a balloon, any number for the others (one
  /// outside 0 to 4 is stored and drawn as 0). Returns 11 for another, and once there is a leader.
  virtual TVX_ERROR SetLeaderMode(int mode) = 0;
  /// Adds a leader, which makes a note a label. Returns 37 for a second in leader mode 3, and for a
  /// ninth before NX 8 or, in mode 4, before NX 10.
  virtual TVX_ERROR CreateLeader(TVX_AnnotationLeader*& leader) = 0;
  /// Gives the text's settings.
  virtual TVX_ERROR AskLetteringPreferences(TVX_AnnotationTextPreferences*& settings) = 0;
  /// Gives the leaders' settings.
  virtual TVX_ERROR AskLineArrowPreferences(TVX_AnnotationLineArrowPreferences*& settings) = 0;
  /// The look of the frame of a symbol, or of the outline of a balloon.
  virtual TVX_ERROR SetLineAttributes(const TVX_AnnotationLineAttributes* attributes) = 0;
  /// How a label's text stands to its stub: 0, the default, to 10. Notes only, else 39.
  virtual TVX_ERROR SetNoteOption(int option) = 0;
  /// Gives the tag of the annotation that shows the PMI object. Returns 33 before `Create`.
  virtual TVX_ERROR AskTag(unsigned int& tag) = 0;

 protected:
  ~TVX_PmiDisplayInstance() = default;
};

/// A note, or with leaders a label. See TVX_PMI::CreateNoteObject().
struct TVX_PmiNote {
  /// Replaces the text. Returns 11 for no lines or a null one.
  virtual TVX_ERROR SetText(int lineCount, const char* const* lines) = 0;
  /// Gives the one display instance; a second call returns 36.
  virtual TVX_ERROR CreateDisplayInstance(TVX_PmiDisplayInstance*& display) = 0;
  /// Adds an object that the note is about: a point, curve, datum axis or plane, solid body, face
  /// or edge. Returns 32 for any other, such as a sheet body.
  virtual TVX_ERROR AddAssociatedObject(unsigned int tag) = 0;
  /// Puts the note into the part. Returns 23 without text, 35 without a display instance.
  virtual TVX_ERROR Create() = 0;
  /// Gives the PMI object's tag, which TVX_PMI's operations take; a colour, layer or blank status
  /// given to it also reaches its annotation. Returns 33 before Create().
  virtual TVX_ERROR AskTag(unsigned int& tag) = 0;

 protected:
  ~TVX_PmiNote() = default;
};

/// A datum feature symbol. See TVX_PMI::CreateDatumFeatureSymbolObject().
struct TVX_PmiDatumFeatureSymbol {
  /// The datum's letters; at first "A". Returns 11 for null.
  virtual TVX_ERROR SetLabel(const char* label) = 0;
  /// See TVX_PmiNote::CreateDisplayInstance().
  virtual TVX_ERROR CreateDisplayInstance(TVX_PmiDisplayInstance*& display) = 0;
  /// See TVX_PmiNote::AddAssociatedObject().
  virtual TVX_ERROR AddAssociatedObject(unsigned int tag) = 0;
  /// Puts the symbol into the part. Returns 35 without a display instance, 38 for a leader of mode
  /// 3 or 4 that is not attached.
  virtual TVX_ERROR Create() = 0;
  /// See TVX_PmiNote::AskTag().
  virtual TVX_ERROR AskTag(unsigned int& tag) = 0;

 protected:
  ~TVX_PmiDatumFeatureSymbol() = default;
};

/// A balloon, or ID symbol. See TVX_PMI::CreateBalloonObject().
struct TVX_PmiBalloon {
  /// The only or upper text. Returns 11 for null.
  virtual TVX_ERROR SetText(const char* text) = 0;
  /// Returns 39 unless the balloon's type has a lower text, 11 for null.
  virtual TVX_ERROR SetLowerText(const char* text) = 0;
  /// The size of the outline; at first 14 mm or 0.5 in. Also after Create().
  virtual TVX_ERROR SetSize(double size) = 0;
  /// See TVX_PmiNote::CreateDisplayInstance().
  virtual TVX_ERROR CreateDisplayInstance(TVX_PmiDisplayInstance*& display) = 0;
  /// See TVX_PmiNote::AddAssociatedObject().
  virtual TVX_ERROR AddAssociatedObject(unsigned int tag) = 0;
  /// Puts the balloon into the part. Returns 35 without a display instance.
  virtual TVX_ERROR Create() = 0;
  /// See TVX_PmiNote::AskTag().
  virtual TVX_ERROR AskTag(unsigned int& tag) = 0;

 protected:
  ~TVX_PmiBalloon() = default;
};

/// One datum cell of a feature control frame: labels that are joined by "-". An index counts from
/// 0; one that is out of range gives 55.
struct TVX_AnnotationDatumReference {
  /// Makes that many empty labels; a count below 1 does nothing. Returns 53 once there are some.
  virtual TVX_ERROR SetLabelCount(int count) = 0;
  /// The datum's letters. Returns 11 for null.
  virtual TVX_ERROR SetLabelText(int index, const char* text) = 0;
  /// A TVX_MATERIAL_CONDITION.
  virtual TVX_ERROR SetMaterialCondition(int index, int condition) = 0;
  /// The free-state symbol. From NX 7, else 25.
  virtual TVX_ERROR SetFreeState(int index, bool on) = 0;
  /// The projected-zone symbol. From NX 10, else 25.
  virtual TVX_ERROR SetProjected(int index, bool on) = 0;

 protected:
  ~TVX_AnnotationDatumReference() = default;
};

/// The symbols after the tolerance of one row. An operation that the version code lacks returns 25.
/// A text returns 39 while its symbol is off, and 11 for null.
struct TVX_AnnotationToleranceModifiers {
  /// The free-state symbol; from NX 7.
  virtual TVX_ERROR SetFreeState(bool on) = 0;
  /// The tangent-plane symbol.
  virtual TVX_ERROR SetTangentPlane(bool on) = 0;
  /// The projected-zone symbol; from NX 7.
  virtual TVX_ERROR SetProjectedZone(bool on) = 0;
  /// The height of the projected zone; from NX 7.
  virtual TVX_ERROR SetProjectedZoneText(const char* text) = 0;
  /// The symbol of an unequally disposed profile; from NX 10.
  virtual TVX_ERROR SetUnequallyDisposed(bool on) = 0;
  /// Its value; from NX 10.
  virtual TVX_ERROR SetUnequallyDisposedText(const char* text) = 0;
  /// The symbol of a statistical tolerance; from NX 7.
  virtual TVX_ERROR SetStatistical(bool on) = 0;
  /// "CZ", for a common zone; from NX 7.
  virtual TVX_ERROR SetCommonZone(bool on) = 0;
  /// A cell with "MAX"; from NX 7.
  virtual TVX_ERROR SetMaximum(bool on) = 0;
  /// The maximum's value; from NX 7.
  virtual TVX_ERROR SetMaximumText(const char* text) = 0;

 protected:
  ~TVX_AnnotationToleranceModifiers() = default;
};

/// One row of a feature control frame. Fill it before the frame's `Create`. A null text gives 11.
struct TVX_AnnotationFrameData {
  /// A TVX_ZONE_SHAPE.
  virtual TVX_ERROR SetToleranceZoneShape(int shape) = 0;
  /// The tolerance as it is to be shown. NX 5 shows "0" for a row with neither text nor shape.
  virtual TVX_ERROR SetToleranceText(const char* text) = 0;
  /// A TVX_MATERIAL_CONDITION.
  virtual TVX_ERROR SetToleranceMaterialCondition(int condition) = 0;
  /// Makes it a tolerance per unit of length or area. From NX 7, else 25. Returns 39 unless the
  /// characteristic is straightness, flatness or a profile.
  virtual TVX_ERROR SetUnitBasis(bool on) = 0;
  /// The TVX_ZONE_SHAPE of a unit area. From NX 8, else 25. Returns 39 without a unit basis, or
  /// unless the characteristic is flatness or a surface profile.
  virtual TVX_ERROR SetUnitBasisType(int shape) = 0;
  /// The unit's size. From NX 7, else 25. Returns 39 without a unit basis.
  virtual TVX_ERROR SetUnitBasisValue1(const char* text) = 0;
  /// The second side of a rectangular unit area. From NX 7, else 25; 39 as SetUnitBasisType().
  virtual TVX_ERROR SetUnitBasisValue2(const char* text) = 0;
  /// Gives the symbols after the tolerance.
  virtual TVX_ERROR AskToleranceModifiers(TVX_AnnotationToleranceModifiers*& modifiers) = 0;
  /// Gives the first datum cell. A cell that was asked for is drawn, even when it stays empty.
  virtual TVX_ERROR AskPrimaryDatumReference(TVX_AnnotationDatumReference*& cell) = 0;
  /// Gives the second datum cell.
  virtual TVX_ERROR AskSecondaryDatumReference(TVX_AnnotationDatumReference*& cell) = 0;
  /// Gives the third datum cell.
  virtual TVX_ERROR AskTertiaryDatumReference(TVX_AnnotationDatumReference*& cell) = 0;

 protected:
  ~TVX_AnnotationFrameData() = default;
};

/// A feature control frame. See TVX_PMI::CreateFeatureControlFrameObject().
struct TVX_PmiFeatureControlFrame {
  /// Makes the rows: 1 for a single frame; 2, or from NX 10 more, for a composite one. Returns 11
  /// for another count, 53 once there are rows.
  virtual TVX_ERROR CreateFrames(int count) = 0;
  /// Gives a row, counted from 0. Returns 55 when there is no such row.
  virtual TVX_ERROR AskFrame(int index, TVX_AnnotationFrameData*& frame) = 0;
  /// See TVX_PmiNote::CreateDisplayInstance().
  virtual TVX_ERROR CreateDisplayInstance(TVX_PmiDisplayInstance*& display) = 0;
  /// See TVX_PmiNote::AddAssociatedObject().
  virtual TVX_ERROR AddAssociatedObject(unsigned int tag) = 0;
  /// Puts the frame into the part. Returns 54 without rows, 35 without a display instance, 38 for a
  /// leader of mode 3 or 4 that is not attached.
  virtual TVX_ERROR Create() = 0;
  /// See TVX_PmiNote::AskTag().
  virtual TVX_ERROR AskTag(unsigned int& tag) = 0;

 protected:
  ~TVX_PmiFeatureControlFrame() = default;
};

}  // namespace Tessra
