/*
 * Holds the class tables and record fragments that curves have in common. The three Declare
 * functions hand a table to the segment, which picks the rows by its version, while the Write
 * functions append to a record that the caller has begun. WriteCurveFrame covers everything from
 * the opening to the display tail, so the geometry has to follow it directly.
 */
#include "geometry/curve.h"

#include "geometry/record_pieces.h"

namespace Tessra {
namespace {

constexpr std::string_view kCurve = "UGS::WireFrame::Curve";
constexpr std::string_view kCurveParms = "UGS::WireFrame::CurveParms";
constexpr std::string_view kExtractParms = "UGS::WireFrame::CurveExtractParms";

// clang-format off
constexpr ClassDeclaration kCurveClass[] = {
  {UpTo(kNx3),          "CURVE", kOwnModule, {{kV15, 4}, {kNx1, 6}}, 300, "SO"},
  {Between(kNx5, kNx8), kCurve,  kOwnModule, {{kNx5, 8}, {kNx8, 9}}, 300, "UGS::RM_entity"},
  {Only(kNx10),         kCurve,  kOwnModule, 9,  300, "UGS::RM_entity", "UGS::SO"},
  {Only(kNx12),         kCurve,  kOwnModule, 10, 300, "UGS::RM_entity", "UGS::SO", {0x66AF119B, 0xCD164679}},
  {From(kNx1980),       kCurve,  kOwnModule, 10, 300, "UGS::RM_entity", "UGS::SO", {0x5F272737, 0xCD164679}},
};

// From NX 5 the rows name the curve class as parent, which is why DeclareConicClass declares that
// class too.
constexpr ClassDeclaration kConicClass[] = {
  {UpTo(kNx3),            "CONIC",      kOwnModule, 2, 200, "SO"},
  {Between(kNx5, kNx8),   "UGS::CONIC", kOwnModule, 2, 200, "UGS::RM_entity", kCurve},
  {Between(kNx10, kNx12), "UGS::CONIC", kOwnModule, 4, 200, "UGS::RM_entity", kCurve, {0xF665FE1B, 0x02CC5D05}},
  {From(kNx1980),         "UGS::CONIC", kOwnModule, 4, 200, "UGS::RM_entity", kCurve, {0x8B7678B6, 0x02CC5D05}},
};

// Up to NX 12 two classes are declared; from NX 1980 a third row adds the parent of kCurveParms.
constexpr ClassDeclaration kExtractedClasses[] = {
  {UpTo(kNx12),   kExtractParms,   kCurve,    {{kV15, 9}, {kNx12, 10}}, 200, "UGS::Annot::LineWithParmAssociativity", kCurveParms, {0xB1404833, 0x5EE621A3}},
  {UpTo(kNx12),   kCurveParms,     kCurve,    {{kV15, 9}, {kNx12, 10}}, 100, "UGS::ANN_LINE_dimension_line", "UGS::SO_parms", {0x53AA64A6, 0x5FBA6F5E}},

  {From(kNx1980), kExtractParms,   kCurve,    10, 200, "UGS::Annot::LineAssociativity",     kCurveParms,          {0xBCEC608E, 0x5EE621A3}},
  {From(kNx1980), kCurveParms,     kCurve,    10, 100, "UGS::Annot::BaseLineAssociativity", "UGS::SO_parms",      {0xA3931098, 0x5FBA6F5E}},
  {From(kNx1980), "UGS::SO_parms", "UGS::SO", 18, 100, "UGS::XFORM_parms",                  "UGS::OM::SubObject", {0xB135F5A9, 0x0584461A}},
};
// clang-format on

}  // namespace

void DeclareCurveClass(OmSegment& segment) { segment.Declare(kCurveClass); }

void DeclareConicClass(OmSegment& segment) {
  segment.Declare(kConicClass);
  DeclareCurveClass(segment);
}

void DeclareCurveExtractClasses(OmSegment& segment) { segment.Declare(kExtractedClasses); }

void WriteCurveFrame(RecordWriter& out, ug_entity& curve) {
  out.DisplayableFrame(curve, AttributeAreas{curve}, NameAreas{curve}, ReferrerLinks(curve),
                       ReferenceSetLinks(curve), GroupLinks(curve));
  // A curve that needs another word than 2 has to call WriteCurveDisplayTail itself.
  WriteCurveDisplayTail(out, 2);
}

void WriteCurveDisplayTail(RecordWriter& out, uint32_t word) {
  WriteDisplayTail(out, word);
  if (out.version() >= kNx5) out.NoObject();
}

void WriteCurveExtractParms(RecordWriter& out, const ug_entity* source) {
  WriteParmsOpening(out.Class(kExtractParms));
  // The second word grows with the version: NX 8 still gets 0x7DF, NX 10 gets 0x3FDF, and NX 12
  // and later get 0x1FFDF.
  out.U32(0, out.Pick({{kV15, 0x7DF}, {kNx10, 0x3FDF}, {kNx12, 0x1FFDF}}), 1, 0).NoObject();
  out.F64(0.01).Object(source).NoObject().U8(0);
}

}  // namespace Tessra
