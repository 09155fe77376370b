#include "geometry/curve.h"

#include "om/record_areas.h"

namespace Tessra {
namespace {

// clang-format off
constexpr ClassDeclaration kCurveClass[] = {
  {UpTo(kNx3),          "CURVE",                 kOwnModule, {{kV15, 4}, {kNx1, 6}}, 300, "SO"},
  {Between(kNx5, kNx8), "UGS::WireFrame::Curve", kOwnModule, {{kNx5, 8}, {kNx8, 9}}, 300, "UGS::RM_entity"},
  {Only(kNx10),         "UGS::WireFrame::Curve", kOwnModule, 9,  300, "UGS::RM_entity", "UGS::SO"},
  {Only(kNx12),         "UGS::WireFrame::Curve", kOwnModule, 10, 300, "UGS::RM_entity", "UGS::SO", {0x66AF119B, 0xCD164679}},
  {From(kNx1980),       "UGS::WireFrame::Curve", kOwnModule, 10, 300, "UGS::RM_entity", "UGS::SO", {0x5F272737, 0xCD164679}},
};
// clang-format on

}  // namespace

void DeclareCurveClass(OmSegment& segment) { segment.Declare(kCurveClass); }

void WriteCurveFrame(RecordWriter& out, ug_entity& curve, const Vec3& nameAnchor) {
  out.DisplayableFrame(curve, AttributeAreas{curve}, NameAreas{curve, nameAnchor},
                       ReferrerLinks(curve), ReferenceSetLinks(curve), GroupLinks(curve));
  if (out.version() >= kNx1980) out.NoClass();
  if (out.version() >= kNx10) out.U32(2);
  if (out.version() >= kNx5) out.NoObject();
}

void WriteCurveExtractParms(RecordWriter& out, const ug_entity* source) {
  out.Class("UGS::WireFrame::CurveExtractParms").U8(0).NoObject();
  if (out.version() >= kNx1980) out.NoClass();
  if (out.version() >= kNx12) out.NoClass();
  out.U32(0, out.Pick({{kV15, 0x7DF}, {kNx10, 0x3FDF}, {kNx12, 0x1FFDF}}), 1, 0).NoObject();
  out.F64(0.01).Object(source).NoObject().U8(0);
}

}  // namespace Tessra
