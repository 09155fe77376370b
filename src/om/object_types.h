// The numbers by which the format and the builders tell kinds of object apart.

#pragma once

#include <cstdint>

namespace Tessra {

// What a record holds in place of an object number, and of a class index, when there is none.
inline constexpr uint32_t kNoObject = 0xFFFFFFFF;
// RecordWriter writes it both as the end mark of a list of classes and in place of a required
// class that the segment lacks, so the two cannot be told apart in the bytes.
inline constexpr uint16_t kNoClass = 0xFFFF;

// NumberInstances numbers the objects of a segment of whatever kind, but links across classes only
// in kMain and kOcc.
enum class OmSegmentKind : uint8_t { kMain, kCm, kEss, kOcc, kFifth, kFacet, kNone };

// Values of ug_entity::objectType and ug_entity::typeCode.
namespace ObjectType {
// Numbering also takes it as the type of a class without instances, which LinkMainChains therefore
// does not mark as the head of a type list.
inline constexpr int kNone = -1;
inline constexpr int kPoint = 2;
inline constexpr int kLine = 3;
inline constexpr int kArc = 5;
// From NX 10 numbering chains by this type; before that it joins the classes ELLIPSE, PARABOLA and
// HYPERBOLA by name.
inline constexpr int kConic = 6;
inline constexpr int kBCurve = 9;
inline constexpr int kPartAttribute = 11;
inline constexpr int kLayerCategory = 12;
inline constexpr int kGroup = 15;
inline constexpr int kAnnotation = 25;
inline constexpr int kDimension = 26;
inline constexpr int kFontTable = 27;
inline constexpr int kColorTable = 28;
// The shared type tables in numbering hold a bare 42, so a change here does not reach them.
inline constexpr int kAnnotationPiece = 42;
inline constexpr int kCoordinateSystem = 45;
inline constexpr int kPlane = 46;  // a datum plane's typeCode
inline constexpr int kMatrix = 55;
inline constexpr int kCamera = 59;
inline constexpr int kView = 60;
inline constexpr int kOccurrence = 63;
inline constexpr int kReferenceSet = 64;
inline constexpr int kInstance = 68;
// Chained by this type from NX 10. Older rings go by partition: a body with 6 faces links to its
// first face, and the second body follows only after the first one's edges.
inline constexpr int kSolid = 70;
inline constexpr int kMaterial = 136;
inline constexpr int kFacetModelBox = 138;
inline constexpr int kFacetedModel = 139;
inline constexpr int kSmartModel = 155;
inline constexpr int kDatumReferenceFrame = 159;
inline constexpr int kFaceSet = 184;
inline constexpr int kDatumAxis = 196;
inline constexpr int kDatumPlane = 197;
inline constexpr int kScalar = 215;
inline constexpr int kXform = 219;
inline constexpr int kAxis = 241;
inline constexpr int kToleranceInstance = 248;
inline constexpr int kToleranceFeature = 251;
inline constexpr int kLeader = 252;
inline constexpr int kFeatureControlFrame = 254;
inline constexpr int kSolidFace = 702;  // typeCode only
inline constexpr int kSolidEdge = 703;  // typeCode only
}  // namespace ObjectType

// Values of ug_entity::kindCode.
namespace KindCode {
inline constexpr int kNone = -1;
// The codes from here on begin with the digits of an ObjectType value, as 60002 does with kConic's
// 6 and 139003 with kFacetedModel's 139, but four digits follow in the one and three in the other.
inline constexpr int kEllipse = 60002;
inline constexpr int kParabola = 60003;
inline constexpr int kHyperbola = 60004;
inline constexpr int kFacetedModel = 139000;
inline constexpr int kJtBody = 139003;
inline constexpr int kPmiAttribute = 155004;
inline constexpr int kPmiDatum = 250001;
inline constexpr int kPmiNote = 250002;
inline constexpr int kPmiLabel = 250003;
inline constexpr int kDraftingNote = 250004;
inline constexpr int kDraftingLabel = 250005;
inline constexpr int kGdtSymbol = 250006;
inline constexpr int kDraftPoint = 250007;
inline constexpr int kPmiFcf = 250008;
inline constexpr int kPmiIdSymbol = 250009;
inline constexpr int kPerpendicularDimension = 260001;
inline constexpr int kParallelDimension = 260002;
inline constexpr int kMajorAngleDimension = 260003;
inline constexpr int kMinorAngleDimension = 260004;
inline constexpr int kRadiusDimension = 260005;
inline constexpr int kDiameterDimension = 260006;
inline constexpr int kGdtHoleDimension = 260007;
inline constexpr int kGdtPerpendicularDimension = 260009;
inline constexpr int kGdtMajorAngleDimension = 260010;
inline constexpr int kGdtMinorAngleDimension = 260011;
inline constexpr int kSolidBody = 700001;
// Not the typeCode of the same name, which is 702; the namespace tells them apart.
inline constexpr int kSolidFace = 700002;
inline constexpr int kSolidEdge = 700003;
}  // namespace KindCode

}  // namespace Tessra
