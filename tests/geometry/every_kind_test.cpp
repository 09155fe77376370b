// All kinds of geometry in one part. The first declaration of a class counts, so the order matters.

#include <algorithm>
#include <map>

#include "support/stand_in_kernel.h"
#include "support/test_part.h"

namespace Tessra {
namespace {

// A kind is left out of files older than its first version. The class name is the one used from NX
// 5; older files have other names for some kinds.
struct Kind {
  const char* className;
  int firstVersion;
  // A plain function pointer, so the lambdas in the table can't capture anything and get the
  // shared matrix as an argument, even where they ignore it.
  TVX_ERROR (*create)(unsigned int matrix, unsigned int* tag);
};

TVX_ERROR CreateBCurve(unsigned int /*matrix*/, unsigned int* tag) {
  // Two poles of order 2 need 2 + 2 = 4 knots. Each pole is x, y, z and a weight of 1, which makes
  // eight numbers.
  double knots[] = {0, 0, 1, 1};
  double poles[] = {0, 0, 0, 1, 5, 5, 0, 1};
  return TVX_CreateBCurve(2, 2, knots, poles, tag);
}

TVX_ERROR CreateCsys(unsigned int matrix, unsigned int* tag) {
  double origin[] = {1, 2, 3};
  return TVX_CSYS_CreateCSys(origin, matrix, tag);
}

TVX_ERROR CreateMesh(unsigned int /*matrix*/, unsigned int* tag) {
  TVX_Facet_Parameters parameters{};
  double points[][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // The corners are indices into the points, so each must be below 3 here. The facet has no
  // normals, hence the null pointer and the count of 0 at the end of the call.
  unsigned int corners[] = {0, 1, 2};
  TVX_Facet facet = {3, corners, nullptr};
  return TVX_CreateFacetedModel(parameters, tag, 3, points, 1, &facet, 0, nullptr);
}

using M = unsigned int;
using T = unsigned int*;

// clang-format off
constexpr Kind kKinds[] = {
  {"UGS::POINT",           kV15, [](M, T tag) { return TVX_CreatePoint({1, 2, 3}, tag); }},
  {"UGS::WireFrame::Line", kV15, [](M, T tag) { return TVX_CreateLine({{0, 0, 0}, {1, 2, 3}}, tag); }},
  {"UGS::ARC",             kV15, [](M matrix, T tag) { return TVX_CreateArc({{}, 5, 0, 1, matrix}, tag); }},
  {"UGS::ELLIPSE",         kV15, [](M matrix, T tag) { return TVX_CreateEllipse({{}, 5, 3, 0, 1, 0, matrix}, tag); }},
  {"UGS::PARABOLA",        kV15, [](M matrix, T tag) { return TVX_CreateParabola({{}, 2, 0, -1, 1, 0, matrix}, tag); }},
  {"UGS::HYPERBOLA",       kV15, [](M matrix, T tag) { return TVX_CreateHyperbola({{}, 5, 3, -1, 1, 0, matrix}, tag); }},
  {"UGS::BCURVE",          kV15, CreateBCurve},
  {"UGS::CSYSTEM",         kV15, CreateCsys},
  {"UGS::DAXIS",           kV15, [](M, T tag) { return TVX_CreateFixedDatumAxis(TVX_AXIS_Y, tag); }},
  {"UGS::DPLANE",          kV15, [](M, T tag) { return TVX_CreateFixedDatumPlane({{}, {1, 1, 0}}, tag); }},
  {"UGS::Solid::Body",     kV15, [](M, T tag) { return *tag = AddSolid(Cylinder()).tag, TVX_NO_ERROR; }},
  {"UGS::FACET_topology",  kNx1, CreateMesh},
  {"UGS::Facet::JT::Body", kNx5, [](M, T tag) { return TVX_SetJTBuffer(2, Text("JT"), 0, *tag); }},
};
// clang-format on

// The number of objects in each class of the main segment that has any.
std::map<std::string, uint32_t> WriteEveryKind(const Format& format, bool reversed) {
  TestPart part(format);
  // Made before the kinds and outside the table, so that the curves and the system find it in
  // either order.
  unsigned int matrix = 0;
  EXPECT_EQ(TVX_CreateMatrix({{0, 1, 0}, {0, 0, 1}}, &matrix), TVX_NO_ERROR);

  std::vector<Kind> kinds(std::begin(kKinds), std::end(kKinds));
  std::erase_if(kinds, [&](const Kind& kind) { return format.version < kind.firstVersion; });
  if (reversed) std::ranges::reverse(kinds);
  for (const Kind& kind : kinds) {
    // Starts at 0 for each kind, as the JT call gets this variable by reference.
    unsigned int tag = 0;
    EXPECT_EQ(kind.create(matrix, &tag), TVX_NO_ERROR) << kind.className;
  }

  const PartFile file = part.Save();
  for (const Kind& kind : kinds) {
    std::string_view name = kind.className;
    // Files before NX 5 use these older names. The second rule would also catch the JT body, but
    // that kind has been erased from the list for those versions.
    if (format.version < kNx5 && name.ends_with("Line")) name = "LINE";
    if (format.version < kNx5 && name.ends_with("Body")) name = "SOLID_body";
    EXPECT_FALSE(file.Main().All(name).empty()) << name;
  }
  std::map<std::string, uint32_t> counts;
  // Counts under the name found in the file, including objects that no kind asked for, such as
  // those of a new part.
  for (const Record& record : file.Main().records) ++counts[record.className];
  return counts;
}

TEST(Geometry, EveryKindInEitherOrderGivesASoundFileWithTheSameObjects) {
  for (const Format& format : Formats()) {
    // Only the counts have to agree: the order and the bytes of the records may differ between the
    // two files.
    EXPECT_EQ(WriteEveryKind(format, false), WriteEveryKind(format, true)) << format.version;
  }
}

}  // namespace
}  // namespace Tessra
