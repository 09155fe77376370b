/*
 * Makes arcs in a segment and writes their records. CreateArc declares the arc class and its conic
 * parent when the segment has none, then ties the new arc to its matrix and applies the creation
 * defaults. The overload with an edge builds on it and adds the source, which Write puts after the
 * geometry and the matrix.
 */
#include "geometry/arc.h"

#include "om/record_writer.h"
#include "structure/display/creation_defaults.h"

namespace Tessra {
namespace {

constexpr std::string_view kArc = "UGS::ARC";
constexpr std::string_view kLine = "UGS::WireFrame::Line";

// clang-format off
constexpr ClassDeclaration kArcClass[] = {
  {Only(kV15),            "ARC", kOwnModule, 5,  500, "OM_save_audit_trail_entry",    "CONIC",      {}, {"POINT", "LINE"}},
  {Between(kNx1, kNx3),   "ARC", kOwnModule, 7,  500, "OM_save_audit_trail_entry",    "CONIC",      {}, {"POINT", "LINE"}},
  {Between(kNx5, kNx8),   kArc,  kOwnModule, 7,  500, "UGS::OM::SaveAuditTrailEntry", "UGS::CONIC", {}, {"UGS::POINT", kLine}},
  {Between(kNx10, kNx12), kArc,  kOwnModule, 10, 500, "UGS::POINT",                   "UGS::CONIC", {0x8D98B84C, 0x653E3CE2}, {kLine}},
  {From(kNx1980),         kArc,  kOwnModule, 10, 500, "UGS::POINT",                   "UGS::CONIC", {0xAE9C9D21, 0x653E3CE2}, {kLine}},
};

constexpr ClassDeclaration kExtractedArcClass[] = {
  {UpTo(kNx12), "UGS::SO_parms", "UGS::SO", {{kV15, 14}, {kNx8, 12}, {kNx10, 14}, {kNx12, 16}}, 100,
   "UGS::WireFrame::CurveParms", "UGS::OM::SubObject", {0x8CB53A55, 0x64B7E860}},
};
// clang-format on

}  // namespace

void ug_Arc::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteCurveFrame(out, *this);
  out.Point(geometry.center).F64(geometry.radius, geometry.startAngle, geometry.endAngle);
  out.Object(matrix);

  if (extractedFrom != nullptr) {
    WriteCurveExtractParms(out, extractedFrom);
  } else {
    // The place of the extraction data is filled in either case.
    out.NoClass();
  }
}

ug_Arc& CreateArc(OmSegment& segment, const ArcGeometry& geometry, ug_Matrix& matrix) {
  // The class is looked up by its name from NX 5, though it is declared as plain ARC up to NX 3.
  OmClassRecord* arcs = segment.FindClassRecordByVersion(kArc);
  if (arcs == nullptr) {
    arcs = segment.Declare(kArcClass);
    DeclareConicClass(segment);
  }
  // Set outside the branch, so that a class record that was there before becomes a ring head too.
  arcs->ringHead = true;

  auto& arc = arcs->CreateInstance<ug_Arc>(Tagging::kTagged);
  arc.geometry = geometry;
  arc.matrix = &matrix;
  matrix.AddReference();
  ApplyCreationDefaults(segment.part, arc, ObjectType::kArc);
  return arc;
}

ug_Arc& CreateArc(OmSegment& segment, const ArcGeometry& geometry, ug_Matrix& matrix,
                  const ug_entity& edge) {
  ug_Arc& arc = CreateArc(segment, geometry, matrix);
  // Set after the plain overload returns, so the creation defaults applied there cannot replace
  // it.
  arc.descriptorWord = kAnnotationGeometry;
  arc.extractedFrom = &edge;
  DeclareCurveExtractClasses(segment);
  segment.Declare(kExtractedArcClass);
  return arc;
}

}  // namespace Tessra
