/*
 * Writes the closing fields of annotation records as runs of values whose order, width and number
 * depend on the part's generation. The functions keep no state: each appends to the writer it is
 * given, so the order in which a record calls them is the order of its fields. Where a link, a
 * class or a list is absent, a placeholder is written in its place, because the fields after it
 * are found by position.
 */
#include "annotation/common/record_parts.h"

#include "annotation/common/record_blocks.h"

namespace Tessra {
namespace {

// The routines by which NX keeps an annotation in step with its tolerance feature.
void WriteToleranceParent(RecordWriter& out, const ug_entity* owner) {
  static constexpr std::string_view kMethods[] = {
      "TOL_FEAT__recompute_box", "TOL_FEAT__recompute_origin", "TOL_FEAT__log_message",
      "TOL_FEAT__ask_do_update"};
  out.Class("UGS::ANNOT_parent");
  // Each name follows its length in two bytes and has no terminator: 23 comes before
  // TOL_FEAT__recompute_box.
  for (const std::string_view method : kMethods) out.U16(method.size()).Raw(method);
  out.Object(owner);
}

// The settings are optional, and not every builder declares their classes.
void WriteSettings(RecordWriter& out, bool wanted) {
  if (wanted && out.segment().FindClassRecord("UGS::Annot::BreakSetting") != nullptr) {
    WriteSymbolSettings(out);
  } else {
    // One placeholder for each of the two settings that WriteSymbolSettings would write.
    out.NoClass().NoClass();
  }
}

void WriteSizes(RecordWriter& out, double first, double second) {
  // The two sizes change places between generations. With 2 and 3 as first and second, NX 5 gets
  // 3, 2, 0.5, 0, 0.5, 0, NX 7 gets 2, 0.5, 0, 0.5, 0, 3, and later ones get 2, 3, 0.5, 0, 0.5, 0,
  // 1. The empty link and the zero word after them swap too.
  switch (out.version()) {
    case kNx5: out.F32(second, first, 0.5, 0, 0.5, 0); break;
    case kNx7: out.F32(first, 0.5, 0, 0.5, 0, second).NoObject().U32(0); break;
    default: out.F32(first, second, 0.5, 0, 0.5, 0, 1).U32(0).NoObject();
  }
}

}  // namespace

// The numbers do not rise with the generations: 19800 for NX 1980 is followed by 18470 for NX
// 2212, so they cannot serve to compare versions.
void WriteAnnotationSchemaNumber(RecordWriter& out) {
  // clang-format off
  out.U16(out.Pick({{kNx5, 21}, {kNx7, 41}, {kNx8, 61}, {kNx10, 91}, {kNx12, 12000},
                    {kNx1980, 19800}, {kNx2212, 18470}}));
  // clang-format on
}

void WriteAnnotationLinks(RecordWriter& out, const AnnotationLinks& links) {
  const int version = out.version();
  if (version < kNx7) {
    // Before NX 7 the association is a list of at most one and comes first; from NX 7 it is a
    // plain link after the symbol and text data.
    links.association != nullptr ? out.ItemCount(1).Object(links.association) : out.U8(0);
  }
  out.Object(links.originPoint);
  if (links.toleranceForm) {
    WriteToleranceParent(out, links.owner);
  } else {
    out.NoClass();
  }
  out.Object(links.symbolData).Object(links.textData).NoObject();

  if (version >= kNx7) out.Object(links.association);
  // The empty link is written while the argument is evaluated, so it precedes the settings or
  // their placeholders in either case.
  if (version >= kNx10) WriteSettings(out.NoObject(), links.settingsForm);
  if (version >= kNx12) out.Object(links.suppressionStatus);
  WriteSizes(out, links.firstSize, links.secondSize);

  out.Object(links.coordinateSystem);
  if (version >= kNx12) out.U32(0, links.frameWord);
  version < kNx7 ? out.NoObject().U32(0) : out.U8(0);
  out.U8(0, 0, links.finalFlag);
  if (version >= kNx12) out.U8(0);
}

void WriteAnnotationPlacement(RecordWriter& out, const Vec3& origin,
                              const std::array<double, 4>& box) {
  const auto [x, y, z] = origin;
  // Before NX 8 the origin is narrowed to 32-bit floats and follows the empty link; from NX 8 it
  // comes first, as a point. The box is kept in floats throughout.
  out.version() < kNx8 ? out.NoObject().F32(x, y, z) : out.Point(origin).NoObject();
  out.F32(box[0], box[1], box[2], box[3]);
}

void WriteAnnotationTextBox(RecordWriter& out, const Vec3& origin, const std::array<double, 4>& box,
                            bool flag) {
  WriteAnnotationPlacement(out, origin, box);
  out.U8(flag, 0);
}

void WriteToleranceDimensionSettings(RecordWriter& out) {
  if (out.version() >= kNx8) out.F64(0.1);
  if (out.version() >= kNx12) out.F64(1, 1, 1);
  out.NoClass().U16(0);
  out.version() >= kNx8 ? out.U8(0, 0, 0, 1, 1, 1) : out.U8(0, 0, 1, 0, 1, 1);
  if (out.version() >= kNx10) out.U8(0, 0, 0);
}

void WriteToleranceDimensionTextSettings(RecordWriter& out, double value) {
  const int version = out.version();
  out.F64(value).NoObject();
  if (version < kNx8) out.U8(0);
  if (version >= kNx7) out.NoClass();
  if (version == kNx8) out.NoObject();
  // The item count has to match the two empty links that follow it. This longer group takes the
  // place of the single empty link of NX 8.
  if (version >= kNx10) out.Text4("(").Text4(")").NoObjects(2).ItemCount(2).NoObjects(2);

  switch (version) {
    case kNx5: out.F32(1, 0.5, 1, 2.5); break;
    case kNx7: out.F32(0.5, 1, 2.5, 1); break;
    default: out.F32(0.5, 1, 1, 2.5);
  }
  if (version >= kNx12) out.U32(0);
  out.Zeros(out.Pick({{kNx5, 4}, {kNx8, 5}, {kNx10, 8}, {kNx12, 9}}));
}

}  // namespace Tessra
