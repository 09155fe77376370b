#include "geometry/solids/kernel_queries.h"

#include <gmock/gmock.h>

#include "geometry/geometry_test_support.h"
#include "geometry/solids/solid_body.h"
#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using Uv = std::array<double, 2>;

// The body belongs to the part, so the reference is good only while the part lives.
const ug_SolidBody& Add(const TestPart& part, const Shape& shape) {
  return *Internal(part).FindEntityByTag<ug_SolidBody>(AddSolid(shape).tag);
}

TEST(KernelQueries, GiveLengthsInThePartsUnits) {
  for (const bool inch : {false, true}) {
    TestPart part({kNx12, false, inch});
    // The kernel works in metres. A radius of 0.01 must come back as 10 in a metric part and as
    // about 0.3937 in an inch part.
    const double meter = inch ? 39.370078740157 : 1000;
    const ug_SolidEdge& rim = *Add(part, Cylinder(0.01, 0.04)).edges[1];
    const EdgeCircle circle = AskEdgeCircle(Internal(part), rim);
    EXPECT_EQ(circle.center, (Vec3{0, 0, 0.04 * meter}));
    EXPECT_EQ(circle.radius, 0.01 * meter);
    EXPECT_EQ(circle.t1, kTwoPi);
    EXPECT_THAT(AskEdgeEndPoints(Internal(part), rim), ElementsAre(Vec3{}, Vec3{}));

    EXPECT_THAT(AskEdgeEndPoints(Internal(part), *Add(part, Box({1, 2, 3})).edges[1]),
                ElementsAre(Vec3{0, 2 * meter, 0}, Vec3{meter, 2 * meter, 0}));
  }
}

TEST(KernelQueries, NormaliseParametersEvenOverNoWidth) {
  TestPart part(kNx12);
  Shape shape = Cylinder(1, 4);
  // The range starts at a quarter turn, so the point at half a turn lies at (pi - pi/2) / (2 pi) =
  // 0.25. The next edge has a range without width, where dividing would fail and 0 is expected.
  shape.edges[0].interval = {kPi / 2, kPi / 2 + kTwoPi};
  shape.edges[1].interval = {1, 1};
  // The order is low u, low v, high u, high v. The u range is empty and gives 0, and v = 0.5 lies
  // at (0.5 + 1) / 2 = 0.75.
  shape.faces[2].uvBox = {0, -1, 0, 1};
  const ug_SolidBody& body = Add(part, shape);
  EXPECT_DOUBLE_EQ(AskEdgeParameterAtPoint(*body.edges[0], {-1, 0, 0}), 0.25);
  EXPECT_EQ(AskEdgeParameterAtPoint(*body.edges[1], {-1, 0, 4}), 0);
  EXPECT_THAT(AskFaceParametersAtPoint(*body.faces[0], {-1, 0, 1}),
              ElementsAre(DoubleEq(0.5), 0.25));
  EXPECT_EQ(AskFaceParametersAtPoint(*body.faces[2], {0.5, 0.5, 4}), (Uv{0, 0.75}));
}

TEST(KernelQueries, GiveZerosForWhatTheKernelCannotTell) {
  TestPart part(kNx12);
  const ug_SolidBody& cylinder = Add(part, Cylinder(1, 4));
  const ug_SolidEdge& straight = *Add(part, Box()).edges[0];
  const ug_SolidFace& side = *cylinder.faces[0];
  StandInKernel& kernel = Kernel();
  EXPECT_EQ(AskPsFace(side), kernel.FacesOf(cylinder.partition->kernelBody)[0]);

  const auto expectZeros = [&] {
    EXPECT_EQ(AskEdgeCircle(Internal(part), *cylinder.edges[0]).t1, 0);
    EXPECT_EQ(AskEdgeParameterAtPoint(*cylinder.edges[0], {-1, 0, 0}), 0);
    EXPECT_EQ(AskEdgeEndPoints(Internal(part), straight)[1], Vec3{});
    EXPECT_EQ(AskFaceParametersAtPoint(side, {-1, 0, 1}), Uv{});
  };
  kernel.nextResults = {{"AskEdgeGeometry", {1}},
                        {"ParameteriseCurve", {1}},
                        {"AskVertexPoint", {1, 1}},
                        {"AskFaceUvBox", {1}}};
  expectZeros();

  // One failure for each lookup: three edge queries, then a face query and the AskPsFace that
  // follows.
  kernel.nextResults = {{"AskBodyEdges", {1, 1, 1}}, {"AskBodyFaces", {1, 1}}};
  expectZeros();
  EXPECT_EQ(AskPsFace(side), std::nullopt);

  kernel.table.AskCircle = nullptr;
  kernel.table.ParameteriseCurve = nullptr;
  kernel.table.AskPointCoordinates = nullptr;
  kernel.table.ParameteriseSurface = nullptr;
  kernel.Register();
  expectZeros();
}

}  // namespace
}  // namespace Tessra
