/*
 * Creates B-spline curves in a segment and writes their records. CreateBCurve declares the class
 * on first use, copies the knots and poles and applies the creation defaults. Write puts poles,
 * knots and three integers in areas ahead of the type descriptor and the display data, and ends
 * with a tail that grows with the version.
 */
#include "geometry/bcurve.h"

#include "geometry/curve.h"
#include "om/record_areas.h"
#include "structure/display/creation_defaults.h"

namespace Tessra {
namespace {

constexpr std::string_view kBCurve = "UGS::BCURVE";
constexpr std::string_view kCurve = "UGS::WireFrame::Curve";

// clang-format off
constexpr ByVersion kBCurveVersion = {{kV15, 5}, {kNx1, 11}, {kNx3, 12}, {kNx5, 16}, {kNx8, 19}, {kNx10, 22}};

using Followers = decltype(ClassDeclaration::followers);
constexpr Followers kOldFollowers = {"POINT", "LINE", "ARC", "ELLIPSE", "PARABOLA", "HYPERBOLA"};
constexpr Followers kFollowers = {"UGS::POINT", "UGS::WireFrame::Line", "UGS::ARC", "UGS::ELLIPSE", "UGS::PARABOLA", "UGS::HYPERBOLA"};

constexpr ClassDeclaration kBCurveClass[] = {
  {UpTo(kNx3),            "BCURVE", kOwnModule, kBCurveVersion, 200, "OM_save_audit_trail_entry",    kNoParent, {}, kOldFollowers},
  {Between(kNx5, kNx8),   kBCurve,  kOwnModule, kBCurveVersion, 200, "UGS::OM::SaveAuditTrailEntry", kNoParent, {}, kFollowers},
  {Between(kNx10, kNx12), kBCurve,  kOwnModule, kBCurveVersion, 200, "UGS::POINT", kCurve, {0x420FFBB7, 0xD3E83765}, kFollowers},
  {From(kNx1980),         kBCurve,  kOwnModule, kBCurveVersion, 200, "UGS::POINT", kCurve, {0x58CE9208, 0xD3E83765}, kFollowers},
};
// clang-format on

}  // namespace

// Beside the first pole.
NameSpot ug_BCurve::GetNameSpot(int /*version*/) const {
  // The poles lie flat, so the start of the array is the first pole. A curve without poles takes
  // the origin.
  return {poles.empty() ? Vec3{} : ToVec3(poles.data())};
}

void ug_BCurve::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // Runs when the integer area is written. The pole count comes from the flat array: 24 doubles
  // make 6 poles. The 3 given to ItemsArea must match the number of integers here.
  const auto writeIntegers = [&] {
    out.U32(poles.size() / kValuesPerPole, order, formFlag ? 7 : 4);
  };

  out.DisplayableOpening(*this);
  out.Areas(
      DoublesArea{AreaHeader::Raw(0xC0, 0x35, 0x10, 0x0C), poles},
      DoublesArea{AreaHeader::Raw(0x80, 0x35, 0x04, 0x0C), knots},
      ItemsArea{AreaItem::kInteger, AreaHeader::Raw(0x60, 0x35, 0x03, 0x00), 3, writeIntegers},
      AttributeAreas{*this}, NameAreas{*this}, ReferrerLinks(*this), ReferenceSetLinks(*this),
      GroupLinks(*this));
  // From NX 3 to NX 5 the descriptor repeats the form flag; elsewhere only the third integer shows
  // it, as 7 or 4.
  const bool flagIsSubtype = Between(kNx3, kNx5).Contains(out.version());
  out.TypeDescriptor(objectType, flagIsSubtype && formFlag ? 1 : 0, 3, 0).DisplayBlock(*this);
  WriteCurveDisplayTail(out, 0);

  out.NoClass();
  // The two tails add up: from NX 10 the 16-bit zero follows the zeros that NX 5 began.
  if (out.version() >= kNx5) out.Zeros(5);
  if (out.version() >= kNx10) out.U16(0);
}

ug_BCurve& CreateBCurve(OmSegment& segment, int order, std::span<const double> knots,
                        std::span<const double> poles, bool formFlag) {
  OmClassRecord* curves = segment.FindClassRecordByVersion(kBCurve);
  if (curves == nullptr) {
    curves = segment.Declare(kBCurveClass);
    curves->ringHead = true;
    DeclareCurveClass(segment);
  }

  auto& curve = curves->CreateInstance<ug_BCurve>(Tagging::kTagged);
  curve.order = order;
  curve.formFlag = formFlag;
  curve.knots.assign(knots.begin(), knots.end());
  // The curve owns its copies, so the caller's arrays need not outlive the call. The values must
  // come in fours, since Write divides their number by kValuesPerPole.
  curve.poles.assign(poles.begin(), poles.end());
  ApplyCreationDefaults(segment.part, curve, ObjectType::kBCurve);
  return curve;
}

}  // namespace Tessra
