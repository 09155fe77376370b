/*
 * Creates the lines of a segment and writes their records, including what ties an annotation's
 * line to other objects. CreateLine declares the classes when the segment has none yet, then makes
 * the line and fills it. The overload for annotations also marks the line and stores its
 * associativity in the state of the segment. Write finds it there again through the mark, so mark
 * and entry have to be set together, before the record is written.
 */
#include "geometry/line.h"

#include <unordered_map>

#include "om/record_writer.h"
#include "structure/display/creation_defaults.h"

namespace Tessra {
namespace {

constexpr std::string_view kLine = "UGS::WireFrame::Line";
constexpr std::string_view kCurve = "UGS::WireFrame::Curve";
constexpr std::string_view kCurveParms = "UGS::WireFrame::CurveParms";
constexpr std::string_view kLineOnObject = "UGS::Annot::LineOnObject";
constexpr std::string_view kLineParms = "UGS::WireFrame::LineParms";

// clang-format off
constexpr ClassDeclaration kLineClass[] = {
  {UpTo(kNx3),            "LINE", kOwnModule, 5,                          300, "OM_save_audit_trail_entry", "CURVE", {}, {"POINT"}},
  {Between(kNx5, kNx8),   kLine,  kOwnModule, {{kNx5, 8}, {kNx8, 9}},     300, "UGS::POINT", kCurve},
  {Between(kNx10, kNx12), kLine,  kOwnModule, {{kNx10, 13}, {kNx12, 14}}, 300, "UGS::POINT", kCurve, {0x8D63E1EB, 0x582AE477}},
  {From(kNx1980),         kLine,  kOwnModule, 14,                         300, "UGS::POINT", kCurve, {0x313AF579, 0x582AE477}},
};

// Three classes that build on each other: the line on an object names the line's parameters, and
// those name the curve's. Each class has one row per range of versions, and the ranges must not
// overlap or leave a gap.
constexpr ClassDeclaration kOnObjectClasses[] = {
  {UpTo(kNx10),   kLineOnObject, kOwnModule, {{kV15, 1}, {kNx10, 3}}, 1000, "UGS::Annot::ExtractLineDimOnFaceStrategy", kLineParms},
  {Only(kNx12),   kLineOnObject, kOwnModule, 3, 1000, "UGS::Annot::ExtractLineDimOnFaceStrategy", kLineParms, {0xBDE42A34, 0x6BA92097}},
  {From(kNx1980), kLineOnObject, kOwnModule, 3, 1000, "UGS::Annot::ExtractLineDimOnFaceStrategy", kLineParms, {0xEEE0FC1B, 0x6BA92097}},

  {UpTo(kNx10),   kLineParms,  kLine,  {{kV15, 9}, {kNx10, 13}}, 100, "UGS::ANN_LINE_dimension_line", kCurveParms},
  {Only(kNx12),   kLineParms,  kLine,  14, 100, "UGS::ANN_LINE", kCurveParms, {0x8D2217C9, 0x02CC5D05}},
  {From(kNx1980), kLineParms,  kLine,  14, 100, "UGS::ANN_LINE", kCurveParms, {0x50E76D8A, 0x02CC5D05}},

  {UpTo(kNx10),   kCurveParms, kCurve, 9,  100, kLineParms, "UGS::SO_parms"},
  {Only(kNx12),   kCurveParms, kCurve, 10, 100, kLineParms, "UGS::SO_parms", {0x53AA64A6, 0x5FBA6F5E}},
  {From(kNx1980), kCurveParms, kCurve, 10, 100, kLineParms, "UGS::SO_parms", {0xA3931098, 0x5FBA6F5E}},
};
// clang-format on

// The associativities of a segment's annotation lines.
struct AnnotationLines {
  // The key is the line's address, so an entry is good only as long as the line stays where it was
  // created.
  std::unordered_map<const ug_Line*, LineAssociativity> associativities;
};

// Only an annotation's lines are marked so, and the million lines of a caller are not looked up.
const LineAssociativity* FindAssociativity(OmSegment& segment, const ug_Line& line) {
  if (line.descriptorWord != kAnnotationGeometry) return nullptr;
  const auto& known = segment.State<AnnotationLines>().associativities;
  const auto found = known.find(&line);
  // A marked line without an entry gives null and is written like a plain one. The pointer leads
  // into the map and stays valid while other entries are added, but not once this one is erased.
  return found != known.end() ? &found->second : nullptr;
}

// For associativities of a kind other than extracted. Both objects are written, the first before
// the second.
void WriteOnObjectParms(RecordWriter& out, const LineAssociativity& associativity) {
  out.Class(kLineOnObject).U8(0).NoObject();
  // From NX 10 not only the value changes but also its place, from the first of the two fields to
  // the second.
  out.version() < kNx10 ? out.U32(0x7DF, 0) : out.U32(0, 0x3FDF);
  out.U32(1, 0).NoObject().Object(associativity.first).Object(associativity.second);
  if (out.version() >= kNx10) out.NoObject().U8(0);
}

}  // namespace

void ug_Line::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteCurveFrame(out, *this);
  out.Point(start).Point(end);

  const LineAssociativity* associativity = FindAssociativity(segment, *this);
  if (associativity == nullptr) {
    // The record still needs a class at this point, so a plain line writes an empty one instead of
    // leaving the field out.
    out.NoClass();
  } else if (associativity->kind == LineAssociativity::Kind::kExtracted) {
    // An extracted line hands on only the first object; the second is not written.
    WriteCurveExtractParms(out, associativity->first);
  } else {
    WriteOnObjectParms(out, *associativity);
  }
}

ug_Line& CreateLine(OmSegment& segment, const Vec3& start, const Vec3& end) {
  // Up to NX 3 the class is called "LINE", so the search takes both names. Only if neither is
  // there is the class declared, along with that of curves, which it names as its parent.
  OmClassRecord* lines = segment.FindClassRecordByVersion(kLine, "LINE");
  if (lines == nullptr) {
    lines = segment.Declare(kLineClass);
    DeclareCurveClass(segment);
  }
  lines->ringHead = true;

  auto& line = lines->CreateInstance<ug_Line>(Tagging::kTagged);
  line.start = start;
  line.end = end;
  ApplyCreationDefaults(segment.part, line, ObjectType::kLine);
  return line;
}

ug_Line& CreateLine(OmSegment& segment, const Vec3& start, const Vec3& end,
                    const LineAssociativity& associativity) {
  ug_Line& line = CreateLine(segment, start, end);
  // Without this mark FindAssociativity returns before looking at the map, and the associativity
  // stored below would never reach the record.
  line.descriptorWord = kAnnotationGeometry;
  // An entry already kept under this address is replaced; a plain insert would leave the old one
  // in force.
  segment.State<AnnotationLines>().associativities.insert_or_assign(&line, associativity);
  // Declares just the classes that Write will name for this kind of associativity, following the
  // same choice as there.
  if (associativity.kind == LineAssociativity::Kind::kExtracted) {
    DeclareCurveExtractClasses(segment);
  } else {
    segment.Declare(kOnObjectClasses);
  }
  return line;
}

}  // namespace Tessra
