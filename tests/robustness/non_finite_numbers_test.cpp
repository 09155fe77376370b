// A number that is NaN or infinite is refused by every call that would write it into a part, and
// the part is then saved as if the call had not been made. So is a finite number that overflows
// where the part would keep it, and a value that makes no sound object.

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "annotation/gdt/gdt_test_support.h"
#include "materials/material_test_support.h"
#include "robustness/guarded_array.h"
#include "support/pmi_objects.h"

namespace Tessra {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Finite, but not 2 % further out.
constexpr double kFar = 1.77e308;

// One filling of a part. The call under test is made only when the run has a value for it.
struct Filling {
  // Makes `call(value)` and keeps its result.
  void Call(const std::function<TVX_ERROR(double)>& call) {
    // Without a value the call is skipped and result keeps TVX_NO_ERROR, while the rest of the
    // fill runs as usual. That run is the baseline whose bytes a run with a refused value has to
    // reproduce, so whatever both runs need must stay outside Call.
    if (value) result = call(*value);
  }

  // A reference to the part that Saved owns, so a Filling must not be kept beyond the run.
  TestPart& part;
  Format format;
  std::optional<double> value;
  TVX_ERROR result = TVX_NO_ERROR;
};

// What a run is judged by: the code of the call under test, which is TVX_NO_ERROR where no call
// was made, and the bytes of the part as saved after the fill.
struct Outcome {
  TVX_ERROR result;
  Blob bytes;
};

// Each run begins a session of its own, with the clock and randomness held at the same values and
// a new kernel, so that the same calls give the same bytes.
Outcome Saved(const Format& format, std::optional<double> value,
              const std::function<void(Filling&)>& fill) {
  // Holds the workspace for the length of the run. The tests hold it too, around their loops, so
  // that it lasts from one run to the next.
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  const PinnedEnvironment environment;
  Outcome outcome;
  {
    TestPart part(format);
    // The filling refers to part, and Save needs it open, so the outcome is taken inside the
    // block, before the part goes out of scope.
    Filling run{part, format, value};
    fill(run);
    outcome = {run.result, part.Save().bytes};
  }
  // The run's own part has gone with the block. What the fill left open is closed here, and the
  // kernel is dropped after that, so that nothing of this run reaches the next one.
  TVX::CloseAllParts();
  workspace->kernel.reset();
  return outcome;
}

unsigned int NewPoint() {
  unsigned int tag = 0;
  EXPECT_OK(TVX_CreatePoint({1, 2, 3}, &tag));
  return tag;
}

TVX_Attr RealAttribute(double value) {
  // The braces zero the fields that are not set below, so two attributes with the same value are
  // the same in every field. The cases in km start from this attribute and replace its measure and
  // unit.
  TVX_Attr attribute{};
  attribute.type = TVX_ATTR_REAL;
  attribute.realValue = value;
  attribute.measure = TVX_MEASURE_NONE;
  return attribute;
}

unsigned int NewMaterial() {
  unsigned int tag = 0;
  EXPECT_OK(TVX_CreateMaterial({"Steel", nullptr, TVX_ISOTROPIC}, tag));
  return tag;
}

// A mesh of one triangle, with one normal when it is asked for.
TVX_ERROR AddTriangle(double pointY, double normalZ, int normalCount, double surfaceAngle = 0.2) {
  // The value can go into the second corner's y, the normal's z or the third mesh parameter, which
  // lets three cases share one mesh. The other numbers are fixed and finite, so a refusal can come
  // from the varied one alone.
  double points[3][3] = {{0, 0, 0}, {1, pointY, 0}, {0, 1, 0}};
  double normals[1][3] = {{0, 0, normalZ}};
  unsigned int vertices[] = {0, 1, 2};
  int normalIndexes[] = {0, 0, 0};
  // Without normals the facet gets a null index array. The normals array is still passed to the
  // call, but with a count of 0.
  TVX_Facet facet = {3, vertices, normalCount > 0 ? normalIndexes : nullptr};
  TVX_Facet_Parameters parameters = {3, 0.1, surfaceAngle, 0.3, 0.4, 0.5, 0.6, 1};
  unsigned int tag = 0;
  return TVX_CreateFacetedModel(parameters, &tag, 3, points, 1, &facet, normalCount, normals);
}

// Opens a part that `add(part, path)` may add to the run's part, in every run alike.
void WithChild(Filling& run,
               const std::function<TVX_ERROR(TVX_PART&, const char* path, double)>& add) {
  // The child is opened whether or not there is a value, so the baseline run opens the same parts
  // in the same order. It is closed again when this function returns, before the run's part is
  // saved.
  TestPart child(run.format, "child.prt");
  run.Call([&](double value) { return add(*run.part.get(), child.path(), value); });
}

// Where a component goes: its origin and then its X and Y axes in one array of six. The defaults
// leave it unmoved and unturned, so a case names only what it changes.
struct Placed {
  std::array<double, 3> origin{};
  std::array<double, 6> xyAxes{1, 0, 0, 0, 1, 0};
};

TVX_ERROR AddPlaced(TVX_PART& parent, const char* path, const Placed& placed) {
  unsigned int tag = 0;
  return parent.AddPartToAssembly(path, nullptr, nullptr, placed.origin.data(),
                                  placed.xyAxes.data(), 1, tag, false);
}

// Parts each added to the next where `inner` places them, from the innermost, and the outermost of
// them added to the run's part where `outer` places it.
void WithSubAssembly(Filling& run, const std::vector<Placed>& inner, Placed (*outer)(double)) {
  std::vector<std::unique_ptr<TestPart>> parts;
  // One part more than there are placements, since each placement joins two neighbours. With the
  // two placements {AtX(1e308), {}} that makes three parts: level0 goes into level1 at x = 1e308,
  // level1 into level2 unmoved, and level2 into the run's part at the value.
  for (size_t i = 0; i <= inner.size(); ++i) {
    parts.push_back(std::make_unique<TestPart>(run.format, "level" + std::to_string(i) + ".prt"));
  }
  // From the innermost outwards, because a part's components are copied into its parent at the
  // moment of the add. In the other order the outer add would find nothing to copy and could not
  // overflow.
  for (size_t i = 0; i < inner.size(); ++i) {
    EXPECT_OK(AddPlaced(*parts[i + 1]->get(), parts[i]->path(), inner[i]));
  }
  run.Call([&](double v) { return AddPlaced(*run.part.get(), parts.back()->path(), outer(v)); });
}

// Also passed by name to WithSubAssembly, where it turns the value into the outer placement.
Placed AtX(double x) { return {.origin = {x, 0, 0}}; }

TVX_ERROR AddCamera(const TVX_CAMERA& camera) {
  unsigned int view = 0;
  unsigned int tag = 0;
  // The camera is made in the work view, which has to be asked for first, and that question must
  // succeed for the result below to mean anything.
  EXPECT_OK(TVX_AskWorkView(view));
  return TVX_CreateDisplayCamera(camera, view, tag);
}

// A camera whose fields are all sound, for a case to spoil one of them. The projection decides
// which of them are read: a parallel camera ignores the view angle and the far distance.
TVX_CAMERA Camera(unsigned int projection = TVX_PERSPECTIVE) {
  return {.name = "Camera",
          .projection = projection,
          .scale = 1,
          .frontDistance = 2,
          .backDistance = 3,
          .eyePoint = {0, 0, 100},
          .targetPoint = {0, 0, 0},
          .eyeDistance = 100,
          .viewAngle = 30,
          .farDistance = 400};
}

TVX_ERROR AddPmiNote(const TVX_ANNOTATION_TextParms& text, double* origin, unsigned int matrix) {
  unsigned int tag = 0;
  unsigned int annotation = 0;
  return TVX_PMI_CreateNote(text, origin, matrix, tag, annotation);
}

TVX_ANNOTATION_LeaderParms_2 PmiLeader(unsigned int target = 0) {
  // Static because the returned struct only points to it and outlives this function. The leaders
  // made here share the array, so a case that wants other vertices has to supply its own array and
  // not write into this one.
  static double vertices[1][3] = {{20, 10, 0}};
  return {.leaderMode = 0,
          .attachPoint = {30, 0, 0},
          .originPoint = {14, 23, 31},
          .stubSide = 1,
          .leaderLength = 5,
          .vertexCount = 1,
          .vertices = vertices,
          .leaderType = 1,
          .arrowAngle = 0.5,
          .arrowLength = 3,
          .dotDiameter = 1,
          .stubOffset = 0.5,
          .secondLength = 2,
          .objectTag = target};
}

// The first leader gives the settings of both.
TVX_ERROR AddPmiLabel(TVX_ANNOTATION_LeaderParms_2 first, TVX_ANNOTATION_LeaderParms_2 second,
                      unsigned int matrix) {
  // The leaders come by value, so a case can change one field of one leader and leave the other as
  // PmiLeader made it.
  unsigned int tag = 0;
  unsigned int annotation = 0;
  TVX_ANNOTATION_LeaderParms_2 leaders[] = {first, second};
  return TVX_PMI_CreateLabel(SampleText(), 2, leaders, SampleOrigin(), matrix, tag, annotation);
}

// The two calls that hand back a point. A point that a call refuses stays as it was.
TVX_ERROR MapPoint(std::array<double, 3> point) {
  // Starts from values that are not the answer, so that a refused call which had already written
  // part of its result would show.
  double mapped[] = {7, 8, 9};
  const TVX_ERROR error =
      TVX_CSYS_MapPoint(TVX_WORK_COORDINATES, point.data(), TVX_ABSOLUTE_COORDINATES, mapped);
  if (error != TVX_NO_ERROR) {
    EXPECT_THAT(mapped, testing::ElementsAre(7, 8, 9));
  }
  return error;
}

TVX_ERROR MultiplyVector(std::array<double, 3> vector, unsigned int matrix) {
  double product[] = {7, 8, 9};
  const TVX_ERROR error = TVX_MATRIX_VectorMultiply(vector.data(), matrix, product);
  if (error != TVX_NO_ERROR) {
    EXPECT_THAT(product, testing::ElementsAre(7, 8, 9));
  }
  return error;
}

// Its X and Y axes are (1, 1, 0) and (-1, 1, 0).
unsigned int TurnedMatrix() {
  // Neither axis has length 1; both are the square root of 2 long. Along the X axis a point (v, v,
  // 0) lies at 1.414 times v: 1e308 gives 1.41e308, which fits a double, and 1.7e308 gives
  // 2.4e308, which does not. The cases in a turned plane rest on this.
  unsigned int tag = 0;
  EXPECT_OK(TVX_CreateMatrix({{1, 1, 0}, {-1, 1, 0}}, &tag));
  return tag;
}

// A note with a leader, which `set` may change before it is created.
void WithPmiNote(
    Filling& run,
    const std::function<TVX_ERROR(const Draft<TVX_PmiNote>&, TVX_AnnotationLeader&, double)>& set) {
  // The note and its leader are made in every run, and the note is created after the setter even
  // when that was refused. The bytes match the baseline only if the refused setter left no trace
  // in the note or the leader.
  const Draft<TVX_PmiNote> note = DraftNote(run.part);
  TVX_AnnotationLeader& leader = note.AddLeader();
  run.Call([&](double value) { return set(note, leader, value); });
  note.Create();
}

// A parallel dimension, or an angular one, which `set` may change before it is created.
void WithDimension(Filling& run, int type,
                   const std::function<TVX_ERROR(const DraftDimension&, double)>& set) {
  // As with the notes, Create follows a refused setter and has to succeed, so the refusal must
  // leave a dimension that can still be created.
  const DraftDimension dimension(run.part, type);
  run.Call([&](double value) { return set(dimension, value); });
  EXPECT_OK(dimension->Create());
}

// A GD&T body with a tolerance of size and a feature control frame.
struct GdtScene {
  // Members are set up in the order of their declaration: body, then size, then frame. Both tags
  // come from calls on body, so body has to stay first, and swapping size and frame would change
  // the order in which they enter the part.
  GdtScene() : frame(body.Frame(TVX_GDT_FLATNESS)) {}

  GdtBody body;
  unsigned int size = body.Size();
  unsigned int frame;
};

// One call with one field to vary. first and last are the versions it is tried in, the last one in
// the other byte order. fill is a plain function pointer, so its lambda cannot capture; whatever
// it needs comes through the Filling.
struct Case {
  const char* name;
  int first;
  int last;
  double sound;  // a value that the call takes
  void (*fill)(Filling&);
};

// Each case puts the value into one field. Cases of the same call differ in the kind of field.
const Case kCases[] = {
    // Curves and matrices.
    {"point", kV15, kNx2412, 2,
     [](Filling& run) {
       unsigned int tag = 0;
       run.Call([&](double v) { return TVX_CreatePoint({1, v, 3}, &tag); });
     }},
    {"line end", kV15, kNx2412, 9,
     [](Filling& run) {
       unsigned int tag = 0;
       run.Call([&](double v) { return TVX_CreateLine({{0, 0, 0}, {1, 2, v}}, &tag); });
     }},
    {"arc end angle", kV15, kNx2412, 1,
     [](Filling& run) {
       // The matrix is made outside run.Call, so that the baseline holds it too. Inside, it would
       // be missing there, and the bytes would differ even when the refusal changed nothing. The
       // other cases prepare their objects in the same way.
       const unsigned int matrix = XyMatrix();
       unsigned int tag = 0;
       run.Call([&](double v) { return TVX_CreateArc({{0, 0, 0}, 5, 0, v, matrix}, &tag); });
     }},
    {"arc radius", kV15, kNx2412, 5,
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       unsigned int tag = 0;
       run.Call([&](double v) { return TVX_CreateArc({{0, 0, 0}, v, 0, 1, matrix}, &tag); });
     }},
    {"ellipse rotation", kV15, kNx2412, 0.5,
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       unsigned int tag = 0;
       run.Call([&](double v) {
         return TVX_CreateEllipse({{1, 2, 3}, 4, 2, 0, 1, v, matrix}, &tag);
       });
     }},
    {"parabola end", kV15, kNx2412, 4,
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       unsigned int tag = 0;
       run.Call([&](double v) {
         // The 0 after the focal length is a number that this call does not read;
         // AreTakenWhereTheyAreNotRead passes NaN in its place. The value is the end of the
         // curve's range, which starts at -4.
         return TVX_CreateParabola({{1, 2, 3}, 2, 0, -4, v, 0, matrix}, &tag);
       });
     }},
    {"hyperbola centre", kV15, kNx2412, 2,
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       unsigned int tag = 0;
       run.Call([&](double v) {
         return TVX_CreateHyperbola({{1, v, 3}, 2, 1, -1, 1, 0, matrix}, &tag);
       });
     }},
    {"conic second size", kV15, kNx2412, 1,
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       unsigned int tag = 0;
       run.Call([&](double v) {
         // A hyperbola, because a conic of the parabola type does not read its second size and
         // would take NaN there.
         return TVX_CreateConic({TVX_CONIC_HYPERBOLA, {1, 2, 3}, -1, 1, 2, v, 0, matrix}, &tag);
       });
     }},
    {"b-curve knot", kV15, kNx2412, 1,
     [](Filling& run) {
       unsigned int tag = 0;
       run.Call([&](double v) {
         double knots[] = {0, 0, 1, v};
         // Four numbers for each pole: x, y, z and the weight. Two poles at order 2 take the four
         // knots above.
         double poles[] = {0, 0, 0, 1, 1, 1, 0, 1};
         return TVX_CreateBCurve(2, 2, knots, poles, &tag);
       });
     }},
    {"b-curve weight", kV15, kNx2412, 1,
     [](Filling& run) {
       unsigned int tag = 0;
       run.Call([&](double v) {
         double knots[] = {0, 0, 1, 1};
         double poles[] = {0, 0, 0, 1, 1, 1, 0, v};
         return TVX_CreateBCurve(2, 2, knots, poles, &tag);
       });
     }},
    {"matrix", kV15, kNx2412, 0,
     [](Filling& run) {
       unsigned int tag = 0;
       // The axes (1, 0, v) and (0, 1, 0) are perpendicular for any finite v, so what is tried
       // here is v itself and not the angle between them.
       run.Call([&](double v) { return TVX_CreateMatrix({{1, 0, v}, {0, 1, 0}}, &tag); });
     }},
    {"point mapped to absolute coordinates", kV15, kNx2412, 2,
     [](Filling& run) { run.Call([](double v) { return MapPoint({1, v, 3}); }); }},
    {"vector multiplied by a matrix", kV15, kNx2412, 2,
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       run.Call([&](double v) { return MultiplyVector({1, v, 3}, matrix); });
     }},

    // Coordinate systems and datums.
    {"coordinate system origin", kV15, kNx2412, 3,
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       unsigned int tag = 0;
       run.Call([&](double v) {
         double origin[] = {1, 2, v};
         return TVX_CSYS_CreateCSys(origin, matrix, &tag);
       });
     }},
    {"datum axis point", kV15, kNx2412, 1,
     [](Filling& run) {
       unsigned int tag = 0;
       run.Call([&](double v) {
         return TVX_CreateDatumAxis({TVX_AXIS_POINT_AND_DIRECTION, {v, 0, 0}, {0, 0, 1}}, &tag);
       });
     }},
    {"datum axis end", kV15, kNx2412, 4,
     [](Filling& run) {
       unsigned int tag = 0;
       run.Call([&](double v) {
         return TVX_CreateDatumAxis({TVX_AXIS_TWO_POINTS, {0, 0, 0}, {1, v, 1}}, &tag);
       });
     }},
    {"datum plane normal", kV15, kNx2412, 1,
     [](Filling& run) {
       unsigned int tag = 0;
       run.Call([&](double v) { return TVX_CreateFixedDatumPlane({{0, 0, 0}, {0, 0, v}}, &tag); });
     }},
    {"datum plane corner", kV15, kNx2412, -5,
     [](Filling& run) {
       unsigned int tag = 0;
       run.Call([&](double v) {
         // The corners come in the order top left, top right, bottom left, bottom right. The value
         // is the last one's y, and -5 completes a square with sides of 10.
         return TVX_CreateFixedDatumPlane_2(
             {{0, 0, 0}, {0, 0, 1}, {{-5, 5, 0}, {5, 5, 0}, {-5, -5, 0}, {5, v, 0}}}, &tag);
       });
     }},

    // Meshes and bodies.
    {"mesh point", kNx1, kNx2412, 0.5,
     [](Filling& run) { run.Call([&](double v) { return AddTriangle(v, 1, 0); }); }},
    {"mesh normal", kNx1, kNx2412, 1,
     [](Filling& run) { run.Call([&](double v) { return AddTriangle(0, v, 1); }); }},
    {"mesh parameter", kNx1, kNx2412, 0.25,
     [](Filling& run) { run.Call([&](double v) { return AddTriangle(0.5, 1, 0, v); }); }},
    {"facet point", kNx1, kNx3, 1,
     [](Filling& run) {
       // The model is made empty and gets its triangle from TVX_CreateFacet. So the baseline holds
       // a model without facets, and a refused facet must leave it that way.
       TVX_Facet_Parameters parameters = {3, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 1};
       unsigned int model = 0;
       EXPECT_OK(TVX_CreateFacetedModel(parameters, &model));
       run.Call([&](double v) {
         TVX_Point points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, v}};
         unsigned int index = 0;
         return TVX_CreateFacet(model, 3, points, &index);
       });
     }},
    {"body density", kV15, kNx2412, 7800,
     [](Filling& run) {
       const TestSolid box = AddSolid(Box());
       run.Call(
           [&](double v) { return TVX_SetBodyDensity(box.tag, v, TVX_KILOGRAMS_PER_CUBIC_METER); });
     }},

    // Preferences, display and views.
    {"distance tolerance", kV15, kNx2412, 0.01,
     [](Filling& run) { run.Call([&](double v) { return TVX_SetDistanceTolerance(v); }); }},
    {"angle tolerance", kV15, kNx2412, 0.1,
     [](Filling& run) { run.Call([&](double v) { return TVX_SetAngleTolerance(v); }); }},
    {"default density", kV15, kNx2412, 7800,
     [](Filling& run) {
       run.Call([&](double v) { return TVX_SetDefaultDensity(v, TVX_KILOGRAMS_PER_CUBIC_METER); });
     }},
    {"position of a name", kV15, kNx2412, 5,
     [](Filling& run) {
       const unsigned int point = NewPoint();
       run.Call([&](double v) {
         const double position[] = {v, 0, 0};
         return TVX_ObjSetName(point, "P1", position);
       });
     }},
    {"origin of a group's name", kNx1, kNx2412, 5,
     [](Filling& run) {
       unsigned int point = NewPoint();
       unsigned int tag = 0;
       run.Call([&](double v) {
         return TVX_CreateGroup({"G", {0, v, 0}, 1, &point, false}, &tag);
       });
     }},
    {"camera eye", kNx5, kNx2412, 50,
     [](Filling& run) {
       TVX_CAMERA camera = Camera();
       run.Call([&](double v) {
         camera.eyePoint[1] = v;
         return AddCamera(camera);
       });
     }},
    {"camera scale", kNx5, kNx2412, 2,
     [](Filling& run) {
       // A parallel camera for the scale, a perspective one for the view angle in the next case:
       // the parallel camera does not read its view angle, and a bad one would be taken.
       TVX_CAMERA camera = Camera(TVX_PARALLEL);
       run.Call([&](double v) {
         camera.scale = v;
         return AddCamera(camera);
       });
     }},
    {"camera view angle", kNx5, kNx2412, 45,
     [](Filling& run) {
       TVX_CAMERA camera = Camera();
       run.Call([&](double v) {
         camera.viewAngle = v;
         return AddCamera(camera);
       });
     }},
    {"view extents", kNx5, kNx2412, -10,
     [](Filling& run) {
       unsigned int view = 0;
       EXPECT_OK(TVX_AskWorkView(view));
       run.Call([&](double v) {
         const double extents[] = {100, -100, 0, 0, 0, v, 10, -10, 10};
         return run.part->SetViewExtents(view, extents);
       });
     }},
    {"background", kNx5, kNx2412, 0.5,
     [](Filling& run) {
       run.Call([&](double v) {
         const double rgb[] = {0, v, 1};
         return run.part->SetColorTableBackground(rgb);
       });
     }},
    {"background colours", kNx5, kNx2412, 0.5,
     [](Filling& run) {
       run.Call([&](double v) {
         // The value is in the second colour, so a check that stopped after the first would let it
         // through.
         const double first[] = {0, 0, 1}, second[] = {1, 1, v};
         return run.part->SetBackgroundColors(0, first, second);
       });
     }},

    // Attributes and materials.
    {"real attribute of the part", kNx8, kNx2412, 2.5,
     [](Filling& run) {
       run.Call([&](double v) {
         return TVX_Part_AttrAssign(run.part.id(), Text("MASS"), RealAttribute(v));
       });
     }},
    {"real attribute of an object", kV15, kNx2412, 2.5,
     [](Filling& run) {
       const unsigned int point = NewPoint();
       run.Call(
           [&](double v) { return TVX_Obj_AttrAssign(point, Text("MASS"), RealAttribute(v)); });
     }},
    {"real property", kNx1, kNx2412, 0.3,
     [](Filling& run) {
       const unsigned int material = NewMaterial();
       run.Call([&](double v) { return AddReal(material, "PoissonsRatio", v); });
     }},
    {"property table", kNx1, kNx5, 2,
     [](Filling& run) {
       const unsigned int material = NewMaterial();
       run.Call([&](double v) {
         // Two columns of two rows, which make the points (1, 3) and (v, 4). The columns point
         // into these arrays, so they have to live until the call returns.
         double x[] = {1, v}, y[] = {3, 4};
         TVX_Material_PropColumn columns[] = {{2, x, 0, 1}, {2, y, 0, 3}};
         TVX_Material_Prop property{};
         property.name = "WorkHardening";
         property.kind = TVX_PROPERTY_TABLE;
         property.columnCount = 2;
         property.columns = columns;
         return TVX_AddMaterialProperty(material, property);
       });
     }},

    // Components and reference sets.
    {"component origin", kV15, kNx2412, 10,
     [](Filling& run) {
       WithChild(run, [](TVX_PART& part, const char* path, double v) {
         const double origin[] = {v, 0, 0}, axes[] = {1, 0, 0, 0, 1, 0};
         unsigned int tag = 0;
         return part.AddPartToAssembly(path, nullptr, nullptr, origin, axes, 1, tag, false);
       });
     }},
    {"component direction", kV15, kNx2412, 1,
     [](Filling& run) {
       WithChild(run, [](TVX_PART& part, const char* path, double v) {
         // The value is the length of the Y axis. The axes stay perpendicular for any finite value
         // other than 0, and the refusal is due to the number alone.
         const double origin[] = {0, 0, 0}, axes[] = {1, 0, 0, 0, v, 0};
         unsigned int tag = 0;
         return part.AddPartToAssembly(path, nullptr, nullptr, origin, axes, 1, tag, false);
       });
     }},
    {"component transform", kV15, kNx2412, 10,
     [](Filling& run) {
       WithChild(run, [](TVX_PART& part, const char* path, double v) {
         // The last column holds the shift, so the value is the shift along Y.
         double transform[4][4] = {{1, 0, 0, 0}, {0, 1, 0, v}, {0, 0, 1, 0}, {0, 0, 0, 1}};
         unsigned int tag = 0;
         return part.AddPartToAssembly(path, nullptr, nullptr, transform, 1, tag, false);
       });
     }},
    {"component transform axis", kV15, kNx2412, 0,
     [](Filling& run) {
       WithChild(run, [](TVX_PART& part, const char* path, double v) {
         // Here the value stands outside the last column, among the numbers that turn the
         // component, where 0 leaves the identity.
         double transform[4][4] = {{1, 0, v, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
         unsigned int tag = 0;
         return part.AddPartToAssembly(path, nullptr, nullptr, transform, 1, tag, false);
       });
     }},
    {"real attribute of a component's component", kNx1, kNx2412, 2.5,
     [](Filling& run) {
       // Builds a tree of two levels in every run, so that the baseline has the same components
       // and lacks nothing but the attribute.
       TestPart leaf(run.format, "leaf.prt"), lower(run.format, "lower.prt");
       const double origin[] = {0, 0, 0}, axes[] = {1, 0, 0, 0, 1, 0};
       unsigned int component = 0;
       unsigned int path = 0;
       EXPECT_OK(lower->AddPartToAssembly(leaf.path(), nullptr, nullptr, origin, axes, 1, component,
                                          false));
       EXPECT_OK(run.part->AddPartToAssembly(lower.path(), nullptr, nullptr, origin, axes, 1, path,
                                             false));
       // The object is the leaf's component as lower.prt knows it, and the path leads to it
       // through the one occurrence of lower.prt in the run's part, hence a length of 1.
       run.Call([&](double v) {
         return run.part->SetObjectAttributeOverride(static_cast<int>(component), 1, &path, "MASS",
                                                     RealAttribute(v));
       });
     }},
    {"reference set origin", kV15, kNx2412, 1,
     [](Filling& run) {
       unsigned int tag = 0;
       run.Call([&](double v) {
         double origin[] = {v, 0, 0}, orientation[9] = {};
         return TVX_ASSEM_CreateRefSet(Text("SET"), origin, orientation, nullptr, 0, tag);
       });
     }},

    // Drafting.
    {"drafting note origin", kNx1, kNx2412, 1,
     [](Filling& run) {
       unsigned int tag = 0;
       run.Call([&](double v) {
         double origin[] = {0, v, 0};
         return TVX_ANNOTATION_CreateNote(SampleText(), origin, &tag);
       });
     }},
    {"drafting note lettering", kNx1, kNx2412, 4,
     [](Filling& run) {
       TVX_ANNOTATION_TextParms text = SampleText();
       unsigned int tag = 0;
       run.Call([&](double v) {
         text.characterHeight = v;
         return TVX_ANNOTATION_CreateNote(text, SampleOrigin(), &tag);
       });
     }},
    {"drafting label leader", kNx1, kNx2412, 8,
     [](Filling& run) {
       // The leader points to the line and the line to the segment, so writing segment.end in the
       // call below reaches the leader without building it again. All three have to outlive the
       // call.
       TVX_ANNOTATION_Segment segment = {{1, 2, 3}, {4, 5, 6}};
       TVX_ANNOTATION_LeaderLine line = {1, &segment, 0};
       TVX_ANNOTATION_LeaderParms leader = SampleLeader();
       leader.lineCount = 1;
       leader.lines = &line;
       TVX_ANNOTATION_ArrowParms arrow = SampleArrow();
       unsigned int tag = 0;
       run.Call([&](double v) {
         segment.end[1] = v;
         return TVX_ANNOTATION_CreateLabel(SampleText(), 1, &leader, 1, &arrow, SampleOrigin(),
                                           &tag);
       });
     }},
    {"drafting label arrow", kNx1, kNx2412, 3,
     [](Filling& run) {
       TVX_ANNOTATION_LeaderParms leader = SampleLeader();
       // Two arrows with the value in the second, so a check of the first alone would not do.
       TVX_ANNOTATION_ArrowParms arrows[] = {SampleArrow(), SampleArrow()};
       unsigned int tag = 0;
       run.Call([&](double v) {
         arrows[1].arrowValue3 = v;
         return TVX_ANNOTATION_CreateLabel(SampleText(), 1, &leader, 2, arrows, SampleOrigin(),
                                           &tag);
       });
     }},

    // GD&T.
    {"size tolerance", kNx5, kNx12, 30,
     [](Filling& run) {
       GdtBody body;
       unsigned int tag = 0;
       run.Call([&](double v) {
         return TVX_GDT_CreateSizeTolerence(SampleSize(2, v), body.NextFeature(), &tag);
       });
     }},
    {"fit", kNx5, kNx12, 0.5,
     [](Filling& run) {
       GdtBody body;
       unsigned int tag = 0;
       run.Call([&](double v) {
         TVX_GDT_LimitsAndFitsTolerance fit = {"H7", "g6", 31, 32, 33, 34, SampleSize()};
         fit.tolerance.upperValue = v;
         return TVX_GDT_CreateLimitsAndFitsTolerence(fit, body.NextFeature(), &tag);
       });
     }},
    {"directed dimension", kNx5, kNx12, -0.5,
     [](Filling& run) {
       GdtBody body;
       unsigned int tag = 0;
       run.Call([&](double v) {
         // Type 2 has a lower value that is read. For type 1 it is not, and
         // AreTakenWhereTheyAreNotRead puts NaN there and expects success.
         TVX_GDT_SizeTolerance size = SampleSize(2);
         size.lowerValue = v;
         TVX_GDT_FaceList faces = {1, &body.solid.faces.back()};
         return TVX_GDT_CreateDirectedDimension({TVX_GDT_LINEAR, &size, &faces}, body.NextFeature(),
                                                &tag);
       });
     }},
    {"feature control frame", kNx5, kNx12, 0.25,
     [](Filling& run) {
       GdtBody body;
       unsigned int tag = 0;
       run.Call([&](double v) {
         TVX_GDT_ToleranceCell cell = {51, 52, v, 53, 54};
         TVX_GDT_Frame rows[] = {{&cell, nullptr, {}}};
         return TVX_GDT_CreateFCF({TVX_GDT_FLATNESS, 1, rows}, body.NextFeature(), &tag);
       });
     }},
    {"display instance arc", kNx5, kNx12, 40,
     [](Filling& run) {
       // The scene and the drawing are set up in every run; the call under test is Show, which
       // receives the drawing with one field changed.
       GdtScene scene;
       Drawing drawing = scene.body.NewDrawing();
       run.Call([&](double v) {
         drawing.arcs[0].radius = v;
         return drawing.Show(scene.size);
       });
     }},
    {"display instance text", kNx5, kNx12, 12,
     [](Filling& run) {
       GdtScene scene;
       Drawing drawing = scene.body.NewDrawing();
       run.Call([&](double v) {
         drawing.texts[0].position[1] = v;
         return drawing.Show(scene.size);
       });
     }},
    {"display instance text box", kNx5, kNx12, 30,
     [](Filling& run) {
       GdtScene scene;
       Drawing drawing = scene.body.NewDrawing();
       run.Call([&](double v) {
         drawing.texts[0].boxValue2 = v;
         return drawing.Show(scene.size);
       });
     }},
    {"display instance arrow", kNx5, kNx12, 5,
     [](Filling& run) {
       GdtScene scene;
       Drawing drawing = scene.body.NewDrawing();
       run.Call([&](double v) {
         drawing.arrows[0].arrowValue4 = v;
         return drawing.Show(scene.size);
       });
     }},
    {"display instance attachment", kNx5, kNx12, 0.5,
     [](Filling& run) {
       GdtScene scene;
       Drawing drawing = scene.body.NewDrawing();
       // The attachment keeps the address of this variable, so assigning it inside the call
       // changes what Show reads. It must stay in scope as long as the drawing is shown.
       double parameter = 0;
       drawing.attachments[0].parameter = &parameter;
       run.Call([&](double v) {
         parameter = v;
         return drawing.Show(scene.size);
       });
     }},
    {"leader vertex", kNx5, kNx12, 2,
     [](Filling& run) {
       GdtScene scene;
       Leader leader(scene.body.solid.faces.at(0));
       run.Call([&](double v) {
         leader.vertices[0][0] = v;
         return leader.Show(scene.frame);
       });
     }},
    {"leader on a face", kNx5, kNx12, 0.5,
     [](Filling& run) {
       GdtScene scene;
       Leader leader(scene.body.solid.faces.at(0));
       // The second of the two parameters carries the value, and the first is a sound one, so both
       // have to be looked at.
       double parameters[] = {0.25, 0};
       leader.parms.attachParameters = parameters;
       run.Call([&](double v) {
         parameters[1] = v;
         return leader.Show(scene.frame);
       });
     }},
    {"leader terminator", kNx5, kNx12, 8,
     [](Filling& run) {
       GdtScene scene;
       Leader leader(scene.body.solid.faces.at(0));
       run.Call([&](double v) {
         leader.arrow.arrowValue4 = v;
         return leader.Show(scene.frame);
       });
     }},

    // PMI given in one call.
    {"PMI note origin", kNx5, kNx2412, 5,
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       run.Call([&](double v) {
         double origin[] = {v, 0, 0};
         return AddPmiNote(SampleText(), origin, matrix);
       });
     }},
    {"PMI note angle", kNx5, kNx2412, 0.5,
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       TVX_ANNOTATION_TextParms text = SampleText();
       run.Call([&](double v) {
         text.letteringValue3 = v;
         return AddPmiNote(text, SampleOrigin(), matrix);
       });
     }},
    {"PMI note width", kNx5, kNx2412, 30,
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       TVX_ANNOTATION_TextParms text = SampleText();
       run.Call([&](double v) {
         text.boxValue1 = v;
         return AddPmiNote(text, SampleOrigin(), matrix);
       });
     }},
    {"PMI label arrow", kNx5, kNx2412, 4,
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       run.Call([&](double v) {
         // The arrow's settings are taken from the first leader for both, so the value goes there;
         // in the second leader it would not be the one that counts.
         TVX_ANNOTATION_LeaderParms_2 first = PmiLeader();
         first.arrowLength = v;
         return AddPmiLabel(first, PmiLeader(), matrix);
       });
     }},
    {"PMI label second leader", kNx5, kNx2412, 6,
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       run.Call([&](double v) {
         // The length belongs to each leader itself, unlike the arrow's settings, so here the
         // second leader carries the value and the first is sound.
         TVX_ANNOTATION_LeaderParms_2 second = PmiLeader();
         second.leaderLength = v;
         return AddPmiLabel(PmiLeader(), second, matrix);
       });
     }},
    {"PMI label attachment", kNx5, kNx2412, 0.5,
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       const TestSolid box = AddSolid(Box());
       run.Call([&](double v) {
         // Two parameters on a face, of which the second varies. The array is local to the lambda
         // and is used up by the call made there.
         double parameters[] = {0.25, v};
         TVX_ANNOTATION_LeaderParms_2 second = PmiLeader(box.faces.at(0));
         second.attachmentParameters = parameters;
         return AddPmiLabel(PmiLeader(), second, matrix);
       });
     }},

    // PMI objects.
    {"PMI origin", kNx5, kNx2412, 5,
     [](Filling& run) {
       WithPmiNote(run, [](const auto& note, auto&, double v) {
         const double origin[] = {v, 0, 0};
         return note.display->SetOrigin(origin);
       });
     }},
    {"PMI text origin", kNx5, kNx2412, 5,
     [](Filling& run) {
       // The text's own origin counts only together with its width.
       const Draft<TVX_PmiNote> note = DraftNote(run.part);
       EXPECT_OK(note.display->SetTextWidth(20));
       run.Call([&](double v) {
         const double origin[] = {0, v, 0};
         return note.display->SetTextOrigin(origin);
       });
       note.Create();
     }},
    {"PMI text width", kNx5, kNx2412, 20,
     [](Filling& run) {
       // Without a width the text is aligned by its bottom left corner.
       const Draft<TVX_PmiNote> note = DraftNote(run.part);
       EXPECT_OK(note.lettering->SetAlignmentPosition(TVX_ALIGN_MIDDLE_CENTER));
       run.Call([&](double v) { return note.display->SetTextWidth(v); });
       note.Create();
     }},
    {"PMI character gap", kNx5, kNx2412, 0.5,
     [](Filling& run) {
       WithPmiNote(run,
                   [](const auto& note, auto&, double v) { return note.lettering->SetDouble1(v); });
     }},
    {"PMI text angle", kNx8, kNx2412, 0.5,
     [](Filling& run) {
       WithPmiNote(
           run, [](const auto& note, auto&, double v) { return note.lettering->SetTextAngle(v); });
     }},
    {"PMI arrowhead length", kNx5, kNx2412, 4,
     [](Filling& run) {
       WithPmiNote(run, [](const auto& note, auto&, double v) {
         return note.lineArrow->SetArrowheadLength(v);
       });
     }},
    {"PMI stub gap", kNx5, kNx2412, 1,
     [](Filling& run) {
       WithPmiNote(run,
                   [](const auto& note, auto&, double v) { return note.lineArrow->SetStubGap(v); });
     }},
    {"PMI stub length", kNx5, kNx2412, 6,
     [](Filling& run) {
       WithPmiNote(run,
                   [](const auto&, auto& leader, double v) { return leader.SetStubLength(v); });
     }},
    {"PMI leader end", kNx5, kNx2412, 6,
     [](Filling& run) {
       WithPmiNote(run, [](const auto&, auto& leader, double v) {
         const double end[] = {9, v, 0};
         return leader.SetEndPoint(end);
       });
     }},
    {"PMI leader vertex", kNx5, kNx2412, 6,
     [](Filling& run) {
       WithPmiNote(run, [](const auto&, auto& leader, double v) {
         // The bad vertex is the second one, after a sound one, and its x and z are sound too.
         const double vertices[][3] = {{9, 10, 0}, {9, v, 0}};
         return leader.SetVertices(2, vertices);
       });
     }},
    {"PMI leader attachment", kNx5, kNx2412, 0.5,
     [](Filling& run) {
       const TestSolid box = AddSolid(Box());
       WithPmiNote(run, [&box](const auto&, auto& leader, double v) {
         const double parameters[] = {0.25, v};
         return leader.AttachToObject(box.faces.at(0), parameters);
       });
     }},
    {"PMI datum triangle", kNx5, kNx2412, 3,
     [](Filling& run) {
       const Draft<TVX_PmiDatumFeatureSymbol> datum = DraftDatum(run.part);
       const TestSolid box = AddSolid(Box());
       EXPECT_OK(datum.display->SetLeaderMode(TVX_LEADER_DATUM_ON_PLAIN));
       TVX_AnnotationLeader& leader = datum.AddLeader();
       EXPECT_OK(leader.AttachToObject(box.faces.at(0), nullptr));
       // The leader is already attached, so the baseline has the whole triangle apart from this
       // point, and Create below must still work after the point was refused.
       run.Call([&](double v) {
         const double point[] = {4, v, 0};
         return leader.SetFourthPoint(point);
       });
       datum.Create();
     }},
    {"balloon size", kNx2212, kNx2412, 10,
     [](Filling& run) {
       const Draft<TVX_PmiBalloon> balloon = DraftBalloon(run.part);
       balloon->SetText("1");
       run.Call([&](double v) { return balloon->SetSize(v); });
       balloon.Create();
     }},
    {"dimension value", kNx5, kNx2412, 26,
     [](Filling& run) {
       WithDimension(run, TVX_DIMENSION_PARALLEL, [](const DraftDimension& dimension, double v) {
         return dimension->SetValue(v);
       });
     }},
    {"dimension origin", kNx5, kNx2412, 14,
     [](Filling& run) {
       WithDimension(run, TVX_DIMENSION_PARALLEL, [](const DraftDimension& dimension, double v) {
         const double origin[] = {v, 23, 31};
         return dimension->SetOrigin(origin);
       });
     }},
    {"dimension text", kNx5, kNx2412, 8,
     [](Filling& run) {
       WithDimension(run, TVX_DIMENSION_PARALLEL, [](const DraftDimension& dimension, double v) {
         return dimension->SetTextParameter(TVX_DIMENSION_MAIN_TEXT, v);
       });
     }},
    {"dimension edge parameter", kNx5, kNx2412, 0.5,
     [](Filling& run) {
       WithDimension(run, TVX_DIMENSION_PARALLEL, [](const DraftDimension& dimension, double v) {
         // The address is that of the lambda's own parameter, which is gone before Create runs. So
         // this relies on SetFirstObject reading the number during the call and not keeping the
         // pointer.
         return dimension->SetFirstObject(dimension.edges[0], &v);
       });
     }},
    {"dimension line", kNx5, kNx2412, 20,
     [](Filling& run) {
       WithDimension(run, TVX_DIMENSION_PARALLEL, [](const DraftDimension& dimension, double v) {
         const double start[] = {10, 20, 31}, tip[] = {0, v, 31};
         return dimension.lines->SetDimensionLine(0, start, tip);
       });
     }},
    {"dimension arc", kNx5, kNx2412, 1,
     [](Filling& run) {
       WithDimension(run, TVX_DIMENSION_ANGULAR, [](const DraftDimension& dimension, double v) {
         const double arc[] = {14, 13, 31, 10, 0, v};
         return dimension.lines->SetArcPoints(0, arc);
       });
     }},
    {"dimension arrowhead angle", kNx5, kNx2412, 0.5,
     [](Filling& run) {
       WithDimension(run, TVX_DIMENSION_PARALLEL, [](const DraftDimension& dimension, double v) {
         return dimension.lines->SetArrowheadAngle(v);
       });
     }},
    {"dimension tolerance", kNx5, kNx2412, 0.2,
     [](Filling& run) {
       const DraftDimension dimension(run.part, TVX_DIMENSION_PARALLEL);
       TVX_DimensionTolerancePreferences* tolerance = nullptr;
       // The tolerance's settings and the position of its text are given in every run, so that
       // Create finds a complete dimension even when the value was refused.
       EXPECT_OK(dimension->CreateTolerance(TVX_DIMENSION_SYMMETRIC, tolerance));
       EXPECT_OK(dimension->SetTextPosition(TVX_DIMENSION_TOLERANCE_TEXT, SampleOrigin()));
       run.Call([&](double v) { return tolerance->SetUpperTolerance(v); });
       EXPECT_OK(dimension->Create());
     }},
};

TEST(NonFiniteNumbers, AreRefusedAndChangeNoByte) {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();  // one folder for all runs
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.name);
    // The two ends of the version range, the second also in the other byte order. A case thus
    // makes ten runs: for each of the two formats a baseline, a sound value and three that are not
    // finite.
    for (const Format& format : {Format{each.first}, Format{each.last, true}}) {
      SCOPED_TRACE("version " + std::to_string(format.version));
      // Made with the same fill and in the same format as the runs below, without the call under
      // test.
      const Blob without = Saved(format, std::nullopt, each.fill).bytes;
      // Shows that the call works with its other arguments as they stand. Without this, a case
      // that was refused for some other reason would pass the checks below unnoticed.
      EXPECT_EQ(Saved(format, each.sound, each.fill).result, TVX_NO_ERROR);
      for (const double value : {kNaN, kInfinity, -kInfinity}) {
        const Outcome outcome = Saved(format, value, each.fill);
        EXPECT_EQ(outcome.result, TVX_INVALID_DATA) << value;
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both files in full when they
        // differ.
        EXPECT_TRUE(outcome.bytes == without) << value;
      }
    }
  }
}

// The X and Y directions of a component are used as they are given, unless they make no frame.
TEST(NonFiniteNumbers, ComponentDirectionsMustSpanAPlane) {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  const auto adding = [](std::array<double, 6> xyAxes) {
    // The axes are captured by value, since this closure is returned and outlives the argument.
    // The lambda inside may capture by reference, as it runs and ends within the fill.
    return [xyAxes](Filling& run) {
      WithChild(run, [&](TVX_PART& part, const char* path, double) {
        const double origin[] = {0, 0, 0};
        unsigned int tag = 0;
        return part.AddPartToAssembly(path, nullptr, nullptr, origin, xyAxes.data(), 1, tag, false);
      });
    };
  };
  // Two limits are tried from both sides. The sine of the angle between the axes must be above
  // some bound between 4e-5, refused, and 1e-3, taken, however long the axes are: 1e-100 with
  // 4e-105 is 4e-5 again. And X x Y must neither overflow, as 1e200 times 1e200 does, nor come to
  // zero, as 1e-200 times 1e-200 does; 1e-160 squared is 1e-320, which a double still holds.
  const struct {
    std::array<double, 6> xyAxes;
    TVX_ERROR result;
  } cases[] = {
      {{0, 0, 0, 0, 1, 0}, TVX_INVALID_DATA},
      {{1, 0, 0, 0, 0, 0}, TVX_INVALID_DATA},
      {{1, 2, 3, 2, 4, 6}, TVX_INVALID_DATA},
      {{1, 1, 0, -3, -3, 0}, TVX_INVALID_DATA},
      {{0.1, 0.2, 0.3, 0.3, 0.6, 0.9}, TVX_INVALID_DATA},  // parallel but for rounding
      {{1, 0, 0, 1, 4e-5, 0}, TVX_INVALID_DATA},
      {{1, 0, 0, 1, 1e-3, 0}, TVX_NO_ERROR},
      {{1e200, 0, 0, 0, 1e200, 0}, TVX_INVALID_DATA},     // X x Y overflows
      {{1e200, 0, 0, 0, 1e-100, 0}, TVX_NO_ERROR},        // X too long to square, perpendicular
      {{1e100, 0, 0, 1e100, 1e55, 0}, TVX_INVALID_DATA},  // nearly parallel, Z too long to square
      {{2, 0, 0, 1, 1, 0}, TVX_NO_ERROR},                 // neither unit nor perpendicular
      // Too short to square, however the plane is measured: perpendicular, parallel, and sines of
      // 4e-5 and 1e-3.
      {{1e-100, 0, 0, 0, 1e-100, 0}, TVX_NO_ERROR},
      {{1e-160, 0, 0, 0, -1e-160, 0}, TVX_NO_ERROR},
      {{1e-100, 0, 0, 2e-100, 0, 0}, TVX_INVALID_DATA},
      {{1e-100, 0, 0, 1e-100, 4e-105, 0}, TVX_INVALID_DATA},
      {{1e-100, 0, 0, 1e-100, 1e-103, 0}, TVX_NO_ERROR},
      {{1e-170, 0, 0, 1e100, 1e95, 0}, TVX_INVALID_DATA},  // X too short to square, nearly parallel
      {{1e-200, 0, 0, 0, 1e-200, 0}, TVX_INVALID_DATA},    // X x Y comes to zero
  };
  for (const Format& format : {Format{kV15}, Format{kNx2412, true}}) {
    // The axes passed here are not used, because the run without a value leaves out the add.
    const Blob without = Saved(format, std::nullopt, adding({})).bytes;
    for (const auto& [xyAxes, result] : cases) {
      // The 0 is there so that the run makes its call; the lambda ignores it and uses the captured
      // axes.
      const Outcome outcome = Saved(format, 0, adding(xyAxes));
      EXPECT_EQ(outcome.result, result) << xyAxes[0] << " " << xyAxes[3];
      // The bytes are compared for refused axes only, since a component that was taken does change
      // the part.
      EXPECT_TRUE(result == TVX_NO_ERROR || outcome.bytes == without);
    }
  }
}

// Sets a text origin of (v, v, v) on an object of a given width, in a plane whose X axis runs along
// (1, 1, 0), and creates it: the origin lies beyond 1.7e308 along that axis.
template <class Object>
void WithTextOriginInTurnedPlane(Filling& run, const Draft<Object>& object) {
  // The matrix and the width are set in every run. The setter of the text origin accepts the far
  // point, as the EXPECT_OK below demands, and Create refuses it: with v = 1.7e308 the point lies
  // at 2.4e308 along the X axis. The baseline does not reach Create, so a refused Create must
  // leave the saved part as if it had not been tried.
  EXPECT_OK(object.display->SetMatrix(TurnedMatrix()));
  EXPECT_OK(object.display->SetTextWidth(10));
  run.Call([&](double v) {
    const double origin[] = {v, v, v};
    EXPECT_OK(object.display->SetTextOrigin(origin));
    return object->Create();
  });
}

// Finite numbers that the part would store as a value that overflows, converted to its units,
// turned into the values of a curve or kept as a 32-bit float, and values that make no sound
// object.
struct RefusedCase {
  // Like Case, but with its own list of refused values, since how large a number may be depends on
  // the field, its unit and the other arguments.
  const char* name;
  int first;
  int last;
  double sound;                 // a value that the call takes
  std::vector<double> refused;  // values that it refuses
  void (*fill)(Filling&);
};

// Some names occur in kCases too; there the values are NaN and infinite, here they are finite.
// Several sound values lie close to the limit on purpose of the test, such as 1e308 beside a
// refused 1.7e308, so a check that is too strict fails as well as one that is missing.
const RefusedCase kRefusedCases[] = {
    {"parabola focal length",
     kV15,
     kNx2412,
     2,
     {5e-324, -5e-324},
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       unsigned int tag = 0;
       run.Call([&](double v) {
         // 5e-324 is the smallest double above zero. It passes a comparison with zero, yet 1
         // divided by it is beyond any double.
         return TVX_CreateParabola({{1, 2, 3}, v, 0, -4, 4, 0, matrix}, &tag);
       });
     }},
    {"parabola end",
     kV15,
     kNx2412,
     4,
     {1e200, -1e200},
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       unsigned int tag = 0;
       run.Call([&](double v) {
         // The square of 1e200 is 1e400, far beyond a double, though the end itself fits. With an
         // end of 4 the square is 16.
         return TVX_CreateParabola({{1, 2, 3}, 1, 0, -4, v, 0, matrix}, &tag);
       });
     }},
    {"ellipse far from the origin",
     kV15,
     kNx2412,
     4,
     {1e308},
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       unsigned int tag = 0;
       run.Call([&](double v) {
         // The centre's x is 1e308 and the value is the first size, so the ellipse would reach
         // 1e308 + 1e308 = 2e308. With a size of 4 it stays at 1e308.
         return TVX_CreateConic({TVX_CONIC_ELLIPSE, {1e308, 2, 3}, 0, 1, v, 2, 0, matrix}, &tag);
       });
     }},
    {"b-curve order",
     kV15,
     kNx2412,
     2,
     {0, 3},
     [](Filling& run) {
       unsigned int tag = 0;
       run.Call([&](double v) {
         // Two poles allow order 2; 0 is too low and 3 is more than there are poles. The array has
         // the five knots that order 3 would take, so a call that read them before refusing would
         // stay inside it. The order arrives as a double because fills have one kind of value.
         const int order = static_cast<int>(v);
         double knots[] = {0, 0, 1, 1, 1};
         double poles[] = {0, 0, 0, 1, 1, 1, 0, 1};
         return TVX_CreateBCurve(2, order, knots, poles, true, &tag);
       });
     }},
    {"b-curve knot",
     kV15,
     kNx2412,
     1,
     {0.5, -1},
     [](Filling& run) {
       unsigned int tag = 0;
       run.Call([&](double v) {
         // The last knot follows a 1, so 0.5 and -1 would make the sequence fall. The sound 1
         // repeats the knot before it, which is allowed.
         double knots[] = {0, 0, 1, v};
         double poles[] = {0, 0, 0, 1, 1, 1, 0, 1};
         return TVX_CreateBCurve(2, 2, knots, poles, &tag);
       });
     }},
    {"b-curve order beyond its knots",
     kV15,
     kNx2412,
     4,
     {5, 1000, 1e8, 2147483647},
     [](Filling& run) {
       // Four poles, and the eight knots that order 4 takes: a higher order reads no further.
       const double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
       // The eighth knot ends where the guarded page begins, so reading a ninth is noted. The
       // array has to be destroyed at the end of this fill, since the next run makes another and
       // two at once abort.
       const GuardedArray guarded(knots);
       double poles[] = {0, 0, 0, 1, 1, 1, 0, 1, 2, 0, 0, 1, 3, 1, 0, 1};
       run.Call([&](double v) {
         // Order 5 on four poles would take nine knots, one more than there are. The last refused
         // value is the largest 32-bit int, where adding the four poles no longer fits an int.
         const int order = static_cast<int>(v);
         unsigned int tag = 0;
         // The overload without the flag goes first, and the one with it has to give the same code
         // for the same order, sound or refused.
         const TVX_ERROR shorter = TVX_CreateBCurve(4, order, guarded.data(), poles, &tag);
         EXPECT_EQ(TVX_CreateBCurve(4, order, guarded.data(), poles, true, &tag), shorter);
         return shorter;
       });
       // Checked in the sound run too: order 4 must get by with its eight knots.
       EXPECT_FALSE(guarded.WasReadBeyond());
     }},
    {"b-curve weight",
     kV15,
     kNx2412,
     0.5,
     {0, -1, -5e-324},
     [](Filling& run) {
       double knots[] = {0, 0, 0.5, 1, 1};
       unsigned int tag = 0;
       run.Call([&](double v) {
         // A weight has to be above zero. -5e-324 is the closest a double comes to zero from
         // below, so a check with a margin around zero, or for zero alone, would not be the same
         // rule.
         double poles[] = {0, 0, 0, 1, 1, 1, 0, v, 2, 0, 0, 1};  // the middle pole's
         return TVX_CreateBCurve(3, 2, knots, poles, true, &tag);
       });
     }},
    {"b-curve knots that leave no span",
     kV15,
     kNx2412,
     0,
     {1},
     [](Filling& run) {
       // Order 2 on three poles runs from the second knot to the fourth.
       unsigned int tag = 0;
       run.Call([&](double v) {
         // With v = 0 the curve runs from 0 to 1. With v = 1 both ends of its range are 1 and
         // nothing is left, although the knots as a whole still run from 0 to 2 without falling.
         double knots[] = {0, v, 1, 1, 2};
         double poles[] = {0, 0, 0, 1, 1, 1, 0, 1, 2, 0, 0, 1};
         return TVX_CreateBCurve(3, 2, knots, poles, &tag);
       });
     }},
    {"b-curve knots all equal",
     kV15,
     kNx2412,
     1,
     {0},
     [](Filling& run) {
       unsigned int tag = 0;
       run.Call([&](double v) {
         // Order 1 on two poles takes three knots and runs from the first to the third. With v = 1
         // that is 0 to 1; with v = 0 all three are equal and the range is empty.
         double knots[] = {0, 0, v};
         double poles[] = {0, 0, 0, 1, 1, 1, 0, 1};
         return TVX_CreateBCurve(2, 1, knots, poles, &tag);
       });
     }},
    {"datum plane corner",
     kV15,
     kNx2412,
     5,
     {-1e308, 1e308},
     [](Filling& run) {
       unsigned int tag = 0;
       // The bottom edge is v + 1e308 long. For 1e308 that is 2e308, which overflows; for -1e308
       // it is 0, which gives no direction; for 5 it is about 1e308, which fits.
       run.Call([&](double v) {
         // From the bottom left corner: the right one gives x, the top one y.
         return TVX_CreateFixedDatumPlane_2(
             {{0, 0, 0}, {0, 0, 1}, {{-1e308, 5, 0}, {5, 5, 0}, {-1e308, -5, 0}, {v, -5, 0}}},
             &tag);
       });
     }},
    {"point mapped under a turned work coordinate system",
     kV15,
     kNx2412,
     1e308,
     {1.7e308, -1.7e308},
     [](Filling& run) {
       // The turned system is made the work coordinate system in every run. The point (v, v, 0)
       // then comes to 1.41 times v along the absolute Y axis: 1.41e308 for the sound value,
       // 2.4e308 for a refused one. MapPoint also checks that a refusal leaves the output array
       // alone.
       double origin[] = {0, 0, 0};
       unsigned int csys = 0;
       EXPECT_OK(TVX_CSYS_CreateCSys(origin, TurnedMatrix(), &csys));
       EXPECT_OK(TVX_CSYS_SetWCS(csys));
       run.Call([](double v) { return MapPoint({v, v, 0}); });
     }},
    {"vector multiplied by a turned matrix",
     kV15,
     kNx2412,
     1e308,
     {1.7e308, -1.7e308},
     [](Filling& run) {
       const unsigned int matrix = TurnedMatrix();
       // The product's first number is the vector along the matrix's X axis, 1.41 times v, so
       // 1e308 is still taken and 1.7e308 is not.
       run.Call([&](double v) { return MultiplyVector({v, v, 0}, matrix); });
     }},
    {"mesh point",
     kNx1,
     kNx2412,
     1e40,
     {1e42, -3.5e41},
     [](Filling& run) { run.Call([&](double v) { return AddTriangle(v, 1, 0); }); }},
    {"mesh normal",
     kNx1,
     kNx2412,
     1,
     {3.5e38, -1e300},
     [](Filling& run) { run.Call([&](double v) { return AddTriangle(0, v, 1); }); }},
    {"facet point",
     kNx1,
     kNx3,
     1,
     {1e42},
     [](Filling& run) {
       TVX_Facet_Parameters parameters = {3, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 1};
       unsigned int model = 0;
       EXPECT_OK(TVX_CreateFacetedModel(parameters, &model));
       run.Call([&](double v) {
         // The limits for mesh points fit a 32-bit float kept in a unit a thousand times larger:
         // 1e42 becomes 1e39, beyond the float's 3.4e38, while the 1e40 that the mesh point above
         // takes becomes 1e37. A normal has no unit, and there 3.5e38 is already too much.
         TVX_Point points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, v}};
         unsigned int index = 0;
         return TVX_CreateFacet(model, 3, points, &index);
       });
     }},
    {"real attribute of the part in km",
     kNx8,
     kNx2412,
     2.5,
     {1e303, -1e303},
     [](Filling& run) {
       run.Call([&](double v) {
         // The value fits a double as it is given, and overflows once converted: 1e303 km are
         // 1e309 mm.
         TVX_Attr attribute = RealAttribute(v);
         attribute.measure = TVX_MEASURE_LENGTH;
         attribute.unit = TVX_LENGTH_KM;
         return TVX_Part_AttrAssign(run.part.id(), Text("LENGTH"), attribute);
       });
     }},
    {"real attribute of an object in km",
     kNx8,
     kNx2412,
     2.5,
     {1e303},
     [](Filling& run) {
       const unsigned int point = NewPoint();
       run.Call([&](double v) {
         // The same conversion as for the part's attribute, through the call for objects.
         TVX_Attr attribute = RealAttribute(v);
         attribute.measure = TVX_MEASURE_LENGTH;
         attribute.unit = TVX_LENGTH_KM;
         return TVX_Obj_AttrAssign(point, Text("LENGTH"), attribute);
       });
     }},
    {"real property in t/mm^3",
     kNx3,
     kNx2412,
     7.8e-9,
     {1e306},
     [](Filling& run) {
       const unsigned int material = NewMaterial();
       run.Call([&](double v) {
         // One t/mm^3 is 1000 kg/mm^3, so 1e306 would become 1e309.
         return AddReal(material, "MassDensity", v, TVX_MEASURE_MASS_DENSITY,
                        TVX_MASS_DENSITY_T_PER_MM3);
       });
     }},
    {"default density in lb/in^3",
     kV15,
     kNx2412,
     0.28,
     {1e305},
     [](Filling& run) {
       // One lb/in^3 is about 27680 kg/m^3, so 1e305 would become about 2.8e309.
       run.Call([&](double v) { return TVX_SetDefaultDensity(v, TVX_POUNDS_PER_CUBIC_INCH); });
     }},
    {"body density in g/cm^3",
     kV15,
     kNx2412,
     7.8,
     {1e306},
     [](Filling& run) {
       const TestSolid box = AddSolid(Box());
       run.Call([&](double v) {
         // One g/cm^3 is 1000 kg/m^3, so 1e306 would become 1e309. The box is added in every run,
         // and a refused density must leave it as it was.
         return TVX_SetBodyDensity(box.tag, v, TVX_GRAMS_PER_CUBIC_CENTIMETER);
       });
     }},
    {"real property of a property-table material",
     kNx7,
     kNx8,
     7.8e-9,
     {1e306},
     [](Filling& run) {
       // The same number and unit as in the case in t/mm^3 above, in a narrower range of versions.
       const unsigned int material = NewMaterial();
       run.Call([&](double v) {
         return AddReal(material, "MassDensity", v, TVX_MEASURE_MASS_DENSITY,
                        TVX_MASS_DENSITY_T_PER_MM3);
       });
     }},

    // Components of a sub-assembly, which the assembly keeps where its placement takes them.
    {"origin of a sub-assembly's component",
     kV15,
     kNx2412,
     5e307,
     {1e308, kFar},
     [](Filling& run) { WithSubAssembly(run, {AtX(1e308)}, AtX); }},
    {"axes of a sub-assembly's component",
     kV15,
     kNx2412,
     1e50,
     {1e100},
     [](Filling& run) {
       // The axes of the copy are those of both placements multiplied. A value of 1e50 gives
       // 1e150, whose X x Y is 1e300 and fits; 1e100 gives 1e200, whose X x Y would be 1e400. Each
       // placement is sound by itself.
       WithSubAssembly(run, {{.xyAxes = {1e100, 0, 0, 0, 1e100, 0}}}, [](double v) {
         return Placed{.xyAxes = {v, 0, 0, 0, v, 0}};
       });
     }},
    {"origin of a component two levels down",
     kV15,
     kNx2412,
     5e307,
     {1e308},
     [](Filling& run) {
       // The part between is placed unmoved, so the innermost component lies at 1e308 + v: 1.5e308
       // for the sound value, 2e308 for the refused one. The overflow is two levels below the part
       // that refuses the add.
       WithSubAssembly(run, {AtX(1e308), {}}, AtX);
     }},

    // Names, which are shown 2 % off their place unless they stand at their origin.
    {"name beside a b-curve's first pole",
     kV15,
     kNx2412,
     1e308,
     {kFar},
     [](Filling& run) {
       // The pole is the value, and without one as far as the refused value.
       double knots[] = {0, 0, 1, 1};
       // The curve itself depends on the value here, so the baseline needs the same pole as the
       // refused run or the bytes could not match. This works because the case has one refused
       // value. 2 % beyond 1.77e308 is 1.805e308, past the largest double, 1.797e308.
       double poles[] = {run.value.value_or(kFar), 0, 0, 1, 1, 1, 0, 1};
       unsigned int curve = 0;
       EXPECT_OK(TVX_CreateBCurve(2, 2, knots, poles, &curve));
       // No position is given, so the name takes its place from the curve, and the value reaches
       // the call through the pole alone.
       run.Call([&](double) { return TVX_ObjSetName(curve, "C", nullptr); });
     }},
    {"position of a point's name",
     kV15,
     kNx8,
     5,
     {kFar, -kFar},
     [](Filling& run) {
       // The case ends at kNx8 because from NX 10 a point's name is not moved off its place;
       // NamesAtTheirOriginAreNotMovedOut expects the same position to be taken there.
       const unsigned int point = NewPoint();
       run.Call([&](double v) {
         const double position[] = {0, v, 0};
         return TVX_ObjSetName(point, "P1", position);
       });
     }},
    {"origin of a group's name",
     kNx1,
     kNx2412,
     5,
     {kFar},
     [](Filling& run) {
       unsigned int point = NewPoint();
       unsigned int tag = 0;
       run.Call([&](double v) {
         return TVX_CreateGroup({"G", {v, 0, 0}, 1, &point, false}, &tag);
       });
     }},

    // Annotations, whose records keep places and sizes as 32-bit floats.
    {"drafting note origin",
     kNx1,
     kNx7,
     1,
     {1e39, -3.5e38},
     [](Filling& run) {
       unsigned int tag = 0;
       run.Call([&](double v) {
         // The largest 32-bit float is about 3.4e38, so 1e39 and -3.5e38 are both ordinary doubles
         // that the record cannot hold.
         double origin[] = {0, 0, v};
         return TVX_ANNOTATION_CreateNote(SampleText(), origin, &tag);
       });
     }},
    {"drafting note text",
     kNx1,
     kNx2412,
     5,
     {1e39, -1e300},
     [](Filling& run) {
       TVX_ANNOTATION_TextParms text = SampleText();
       unsigned int tag = 0;
       run.Call([&](double v) {
         // The text's own position inside the note, as opposed to the note's origin, has the same
         // limit.
         text.position[1] = v;
         return TVX_ANNOTATION_CreateNote(text, SampleOrigin(), &tag);
       });
     }},
    {"drafting note width",
     kNx1,
     kNx2412,
     0.5,
     {2e38},
     [](Filling& run) {
       // Two lines of characters this wide reach beyond a float.
       TVX_ANNOTATION_TextParms text = SampleText();
       unsigned int tag = 0;
       run.Call([&](double v) {
         // 2e38 fits a float by itself, but twice that is 4e38 and does not. So the refusal has to
         // come from the size worked out and not from the width as given.
         text.characterWidth = v;
         return TVX_ANNOTATION_CreateNote(text, SampleOrigin(), &tag);
       });
     }},
    {"drafting note aligned right, far to the right of its origin",
     kNx1,
     kNx2412,
     5,
     {3e38},
     [](Filling& run) {
       // The text reaches back to the origin, and its box as far again to the right.
       TVX_ANNOTATION_TextParms text = SampleText();
       text.alignment = TVX_ALIGN_BOTTOM_RIGHT;
       unsigned int tag = 0;
       run.Call([&](double v) {
         // The box starts at 3e38 and is 3e38 wide, so it would end at 6e38, although the position
         // fits a float.
         text.position[0] = v;
         return TVX_ANNOTATION_CreateNote(text, SampleOrigin(), &tag);
       });
     }},
    {"drafting label arrow tip",
     kNx1,
     kNx2412,
     3,
     {1e39},
     [](Filling& run) {
       TVX_ANNOTATION_LeaderParms leader = SampleLeader();
       TVX_ANNOTATION_ArrowParms arrow = SampleArrow();
       unsigned int tag = 0;
       run.Call([&](double v) {
         // The value is in the arrow's own position; the leader and its lines stay as the sample
         // has them.
         arrow.position[1] = v;
         return TVX_ANNOTATION_CreateLabel(SampleText(), 1, &leader, 1, &arrow, SampleOrigin(),
                                           &tag);
       });
     }},
    {"drafting label stub too long to square",
     kNx1,
     kNx2412,
     1e200,
     {1.7e308},
     [](Filling& run) {
       // The stub's ends lie about 8e307 apart, too far to square, and for the refused value
       // further apart than any double.
       TVX_ANNOTATION_Segment segments[] = {{{0, 20, 3}, {-8e307, 20, 0}},
                                            {{-8e307, 20, 0}, {50, 60, 0}}};
       // Two lines of one segment each: the first is the stub, and the second goes on from where
       // the stub ends, at x = -8e307.
       TVX_ANNOTATION_LeaderLine lines[] = {{1, &segments[0], 0}, {1, &segments[1], 1}};
       TVX_ANNOTATION_LeaderParms leader = SampleLeader();
       leader.lineCount = 2;
       leader.lines = lines;
       TVX_ANNOTATION_ArrowParms arrow = SampleArrow();
       unsigned int tag = 0;
       run.Call([&](double v) {
         // For 1e200 the stub is about 8e307 long; the square of that overflows, yet the length is
         // a double and the label must be taken. For 1.7e308 the length would be 2.5e308.
         segments[0].start[0] = v;
         return TVX_ANNOTATION_CreateLabel(SampleText(), 1, &leader, 1, &arrow, SampleOrigin(),
                                           &tag);
       });
     }},
    {"drafting label stub of the first of two leaders",
     kNx1,
     kNx2412,
     1e200,
     {1.7e308},
     [](Filling& run) {
       // Only the first leader is drawn, so its stub is the one that the label keeps.
       TVX_ANNOTATION_Segment segments[] = {{{0, 20, 3}, {-8e307, 20, 0}},
                                            {{-8e307, 20, 0}, {50, 60, 0}}};
       TVX_ANNOTATION_LeaderLine lines[] = {{1, &segments[0], 0}, {1, &segments[1], 1}};
       // The long stub is in the first leader and the second is the plain sample, so a check made
       // on the last leader alone would miss it.
       TVX_ANNOTATION_LeaderParms leaders[] = {SampleLeader(), SampleLeader()};
       leaders[0].lineCount = 2;
       leaders[0].lines = lines;
       TVX_ANNOTATION_ArrowParms arrow = SampleArrow();
       unsigned int tag = 0;
       run.Call([&](double v) {
         segments[0].start[0] = v;
         return TVX_ANNOTATION_CreateLabel(SampleText(), 2, leaders, 1, &arrow, SampleOrigin(),
                                           &tag);
       });
     }},
    {"display instance origin",
     kNx5,
     kNx12,
     14,
     {1e39},
     [](Filling& run) {
       GdtScene scene;
       Drawing drawing = scene.body.NewDrawing();
       run.Call([&](double v) {
         double origin[] = {v, 23, 31};
         // The drawing gets a pointer to an array of this lambda, so Show has to be called before
         // the lambda returns.
         drawing.origin = origin;
         return drawing.Show(scene.size);
       });
     }},
    {"display instance text height",
     kNx5,
     kNx12,
     3,
     {2e38},
     [](Filling& run) {
       // The box reaches twice the height above and below the text.
       GdtScene scene;
       Drawing drawing = scene.body.NewDrawing();
       run.Call([&](double v) {
         // Twice 2e38 is 4e38, beyond a float, so a height that fits by itself is refused for the
         // box it leads to.
         drawing.texts[0].characterHeight = v;
         return drawing.Show(scene.size);
       });
     }},
    {"datum symbol text width",
     kNx5,
     kNx12,
     40,
     {1e39},
     [](Filling& run) {
       GdtBody body;
       const unsigned int datum = body.Datum();
       Drawing drawing = body.NewDrawing();
       run.Call([&](double v) {
         drawing.texts[0].boxValue1 = v;
         return drawing.Show(datum);
       });
     }},
    {"PMI note origin far off",
     kNx5,
     kNx2412,
     5,
     {1e39},
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       run.Call([&](double v) {
         // The work is done by AddPmiNote in one call, so there is no draft that could be left
         // half changed; a refusal must leave no note at all.
         double origin[] = {v, 0, 0};
         return AddPmiNote(SampleText(), origin, matrix);
       });
     }},
    {"PMI note width beyond a float",
     kNx5,
     kNx2412,
     30,
     {1e39},
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       TVX_ANNOTATION_TextParms text = SampleText();
       run.Call([&](double v) {
         text.boxValue1 = v;
         return AddPmiNote(text, SampleOrigin(), matrix);
       });
     }},
    {"PMI origin before NX 8",
     kNx5,
     kNx7,
     5,
     {1e39},
     [](Filling& run) {
       WithPmiNote(run, [](const auto& note, auto&, double v) {
         const double origin[] = {0, 0, v};
         return note.display->SetOrigin(origin);
       });
     }},
    {"PMI text width beyond a float",
     kNx5,
     kNx2412,
     20,
     {1e39},
     [](Filling& run) {
       const Draft<TVX_PmiNote> note = DraftNote(run.part);
       // This width does not fit a float by itself, and the setter refuses it. In the next case
       // the setter takes the width and Create refuses, because only there the origin is added.
       run.Call([&](double v) { return note.display->SetTextWidth(v); });
       note.Create();
     }},
    {"PMI text box reaching beyond a float",
     kNx5,
     kNx2412,
     20,
     {1e38},
     [](Filling& run) {
       // The origin and the width fit, their sum does not.
       const Draft<TVX_PmiNote> note = DraftNote(run.part);
       // 3e38 + 1e38 = 4e38, beyond a float's 3.4e38. With a width of 20 the sum is still 3e38.
       const double origin[] = {3e38, 0, 0};
       EXPECT_OK(note.display->SetOrigin(origin));
       run.Call([&](double v) {
         EXPECT_OK(note.display->SetTextWidth(v));
         return note->Create();
       });
     }},
    {"NX 5 frame text origin",
     kNx5,
     kNx5,
     5,
     {1e39},
     [](Filling& run) {
       // NX 5 keeps the frame's text in a symbol whose box stands around the text's origin.
       const auto frame = DraftPositionFrame(run.part);
       EXPECT_OK(frame.display->SetTextWidth(20));
       run.Call([&](double v) {
         // The far text origin passes the setter and is refused at Create, where the symbol's box
         // is worked out.
         const double origin[] = {v, 0, 0};
         EXPECT_OK(frame.display->SetTextOrigin(origin));
         return frame->Create();
       });
     }},
    {"height of a datum symbol's frame",
     kNx5,
     kNx2412,
     2,
     {1e19},
     [](Filling& run) {
       // The frame is the factor times the character size high, above an origin that fits.
       const auto datum = DraftDatum(run.part);
       const double origin[] = {0, 3e38, 0};
       EXPECT_OK(datum.display->SetOrigin(origin));
       // The factor and the character size are each 1e19, so the frame is 1e38 high and reaches
       // from 3e38 to 4e38, beyond a float. With a factor of 2 the height is 2e19, which adds
       // nothing that counts.
       EXPECT_OK(datum.lettering->SetCharacterSize(1e19));
       run.Call([&](double v) {
         EXPECT_OK(datum.lettering->SetFrameHeightFactor(v));
         return datum->Create();
       });
     }},

    // Angles that records keep in degrees, and the size of an arrowhead worked out from its angle.
    {"PMI arrowhead angle",
     kNx8,
     kNx2412,
     0.5,
     {1e307, -1e307, 1.7e308},
     [](Filling& run) {
       const Draft<TVX_PmiNote> note = DraftNote(run.part);
       note.AddLeader();
       run.Call([&](double v) {
         // The setter takes any finite angle; Create refuses it when it comes to be written. One
         // radian is about 57.3 degrees, so 1e307 would become 5.7e308.
         EXPECT_OK(note.lineArrow->SetArrowheadAngle(v));
         return note->Create();
       });
     }},
    {"PMI label arrow angle",
     kNx8,
     kNx2412,
     0.5,
     {1e307, -1e307, 1.7e308, -1.7e308},
     [](Filling& run) {
       const unsigned int matrix = XyMatrix();
       run.Call([&](double v) {
         TVX_ANNOTATION_LeaderParms_2 first = PmiLeader();
         // In the first leader, since that one gives the arrow's settings for both.
         first.arrowAngle = v;
         return AddPmiLabel(first, PmiLeader(), matrix);
       });
     }},
    {"GD&T leader arrowhead angle",
     kNx5,
     kNx12,
     0.5,
     {1e307, -1e307},
     [](Filling& run) {
       GdtScene scene;
       Leader leader(scene.body.solid.faces.at(0));
       run.Call([&](double v) {
         leader.arrow.arrowValue2 = v;
         return leader.Show(scene.frame);
       });
     }},
    {"arrowhead of a dimension's display instance",
     kNx5,
     kNx12,
     0.5,
     {1e-309, -1e-309},
     [](Filling& run) {
       // Its size is its base over twice the tangent of half its angle.
       GdtScene scene;
       Drawing drawing = scene.body.NewDrawing();
       run.Call([&](double v) {
         // For so small an angle the tangent of its half is the half itself, so a base of 1 would
         // give 1 / 1e-309 = 1e309. The angle is not zero, and a check for zero would not stop it.
         drawing.arrows[0].arrowValue2 = v;
         return drawing.Show(scene.size);
       });
     }},
    {"arrowhead of a datum's display instance",
     kNx5,
     kNx12,
     0.5,
     {1e-309},
     [](Filling& run) {
       GdtBody body;
       const unsigned int datum = body.Datum();
       Drawing drawing = body.NewDrawing();
       run.Call([&](double v) {
         // The same angle on a datum symbol, which reaches its arrowhead by a drawing of its own.
         drawing.arrows[0].arrowValue2 = v;
         return drawing.Show(datum);
       });
     }},

    // Points that leaders drawn with lines keep in the annotation's plane, mapped there.
    {"PMI leader end in a turned plane before NX 8",
     kNx5,
     kNx7,
     9,
     {1.7e308, -1.7e308},
     [](Filling& run) {
       // Its X axis runs along (1, 1, 0): the end lies beyond 1.7e308 once mapped.
       const Draft<TVX_PmiNote> note = DraftNote(run.part);
       EXPECT_OK(note.display->SetMatrix(TurnedMatrix()));
       TVX_AnnotationLeader& leader = note.AddLeader();
       // The setter takes the point, because it fits as given; it is mapped into the plane at
       // Create, which is the call that refuses. The baseline leaves out both.
       run.Call([&](double v) {
         const double end[] = {v, v, 0};
         EXPECT_OK(leader.SetEndPoint(end));
         return note->Create();
       });
     }},
    {"PMI label leader end in a turned plane before NX 8",
     kNx5,
     kNx7,
     9,
     {1.7e308},
     [](Filling& run) {
       const unsigned int matrix = TurnedMatrix();
       run.Call([&](double v) {
         TVX_ANNOTATION_LeaderParms_2 second = PmiLeader();
         // The point is on the second leader, after a sound first one, and both coordinates carry
         // the value so that they add up along the turned X axis.
         second.attachPoint[0] = v;
         second.attachPoint[1] = v;
         return AddPmiLabel(PmiLeader(), second, matrix);
       });
     }},
    {"PMI stub reaching beyond a double before NX 8",
     kNx5,
     kNx7,
     5,
     {1e308},
     [](Filling& run) {
       const Draft<TVX_PmiNote> note = DraftNote(run.part);
       TVX_AnnotationLeader& leader = note.AddLeader();
       // The stub runs to the right from x = 1e308, so a length of 1e308 would end it at 2e308.
       // Start, direction and length are each taken by their setters.
       const double start[] = {1e308, 23, 31};
       EXPECT_OK(leader.SetStartPoint(start));
       EXPECT_OK(leader.SetStubDirection(TVX_STUB_RIGHT));
       run.Call([&](double v) {
         EXPECT_OK(leader.SetStubLength(v));
         return note->Create();
       });
     }},
    {"view centre along a turned view's axes",
     kNx5,
     kNx2412,
     9,
     {1.7e308, -1.7e308},
     [](Filling& run) {
       // Its X axis runs along (1, 1, 0): the centre lies beyond 1.7e308 along it.
       unsigned int view = 0;
       EXPECT_OK(TVX_CreateView({"Turned", TurnedMatrix()}, view));
       run.Call([&](double v) {
         // The third and fourth numbers are the centre. With both at v, it lies 1.41 times v along
         // the view's X axis, and the sound 9 gives about 12.7.
         const double extents[] = {100, -100, v, v, 0, -10, 10, -10, 10};
         return run.part->SetViewExtents(view, extents);
       });
     }},
    {"PMI leader origin moved by the stub's gap from NX 8",
     kNx8,
     kNx2412,
     5,
     {1e308},
     [](Filling& run) {
       const Draft<TVX_PmiNote> note = DraftNote(run.part);
       TVX_AnnotationLeader& leader = note.AddLeader();
       // With the stub on the left the gap is added to x, and 1.7e308 + 1e308 = 2.7e308 overflows.
       // The start has to be this far out, since the gap alone fits a double.
       const double start[] = {1.7e308, 23, 31};
       EXPECT_OK(leader.SetStartPoint(start));
       EXPECT_OK(leader.SetStubDirection(TVX_STUB_LEFT));
       run.Call([&](double v) {
         EXPECT_OK(note.lineArrow->SetStubGap(v));
         return note->Create();
       });
     }},
    // Before NX 8 the arrowhead points back to the stub's end moved by the gap, which the stub
    // line itself does not reach.
    {"PMI arrowhead towards the stub moved by the stub's gap before NX 8",
     kNx5,
     kNx7,
     5,
     {1e308},
     [](Filling& run) {
       const Draft<TVX_PmiNote> note = DraftNote(run.part);
       TVX_AnnotationLeader& leader = note.AddLeader();
       // The same start and gap as in the case above, but with the stub to the right and in
       // versions before NX 8, where the overflow is met in working out the arrowhead's direction.
       const double start[] = {1.7e308, 23, 31};
       EXPECT_OK(leader.SetStartPoint(start));
       EXPECT_OK(leader.SetStubDirection(TVX_STUB_RIGHT));
       run.Call([&](double v) {
         EXPECT_OK(note.lineArrow->SetStubGap(v));
         return note->Create();
       });
     }},
    {"datum's third point in a turned plane before NX 10",
     kNx5,
     kNx8,
     40,
     {1.7e308},
     [](Filling& run) {
       const TestSolid box = AddSolid(Box());
       const auto datum = DraftDatum(run.part);
       // The plane and the leader mode are set before the leader is added and attached. The third
       // point then passes its setter and is mapped at Create, where 1.7e308 becomes 2.4e308.
       EXPECT_OK(datum.display->SetMatrix(TurnedMatrix()));
       EXPECT_OK(datum.display->SetLeaderMode(TVX_LEADER_DATUM_ON_PLAIN));
       TVX_AnnotationLeader& leader = datum.AddLeader();
       EXPECT_OK(leader.AttachToObject(box.faces[0], nullptr));
       run.Call([&](double v) {
         const double third[] = {v, v, 42};
         EXPECT_OK(leader.SetThirdPoint(third));
         return datum->Create();
       });
     }},
    {"GD&T leader stub longer than a double",
     kNx5,
     kNx12,
     6,
     {-1e308},
     [](Filling& run) {
       // Its length is the difference of the origin and the stub's end along the X axis.
       GdtScene scene;
       Leader leader(scene.body.solid.faces.at(0));
       // The origin lies at 1e308 in x, so a stub end at -1e308 makes the length 2e308. With the
       // end at 6 the length is about 1e308 and fits.
       leader.parms.origin[0] = 1e308;
       leader.parms.stubDirection = TVX_STUB_LEFT;
       run.Call([&](double v) {
         leader.parms.stubEnd[0] = v;
         return leader.Show(scene.frame);
       });
     }},
    {"GD&T leader stub in a turned work coordinate system",
     kNx5,
     kNx12,
     6,
     {1.7e308},
     [](Filling& run) {
       // The work coordinate system has to be turned before the scene is built and the leader
       // shown, as the stub's end is given in it. Both of its coordinates carry the value and add
       // up to 2.4e308 along one absolute axis.
       double origin[] = {0, 0, 0};
       unsigned int csys = 0;
       EXPECT_OK(TVX_CSYS_CreateCSys(origin, TurnedMatrix(), &csys));
       EXPECT_OK(TVX_CSYS_SetWCS(csys));
       GdtScene scene;
       Leader leader(scene.body.solid.faces.at(0));
       leader.parms.stubDirection = TVX_STUB_LEFT;
       run.Call([&](double v) {
         leader.parms.stubEnd[0] = v;
         leader.parms.stubEnd[1] = v;
         return leader.Show(scene.frame);
       });
     }},

    {"dimension arrowhead tip in a turned plane",
     kNx5,
     kNx2412,
     25,
     {1.7e308},
     [](Filling& run) {
       const DraftDimension dimension(run.part, TVX_DIMENSION_PARALLEL);
       EXPECT_OK(dimension->SetMatrix(TurnedMatrix()));
       run.Call([&](double v) {
         // Both coordinates carry the value, so the tip lies 1.41 times v along the plane's X
         // axis. Its setter accepts it, and Create refuses.
         const double tip[] = {v, v, 31};
         EXPECT_OK(dimension.lines->SetSidePoint(1, tip));
         return dimension->Create();
       });
     }},
    {"dimension line in a turned plane",
     kNx5,
     kNx2412,
     10,
     {1.7e308},
     [](Filling& run) {
       const DraftDimension dimension(run.part, TVX_DIMENSION_RADIUS);
       EXPECT_OK(dimension->SetMatrix(TurnedMatrix()));
       run.Call([&](double v) {
         // The value is at the start of the line; its tip is a sound point.
         const double start[] = {v, v, 31};
         const double tip[] = {0, 20, 31};
         EXPECT_OK(dimension.lines->SetDimensionLine(0, start, tip));
         return dimension->Create();
       });
     }},
    {"angular dimension arc centre in a turned plane",
     kNx5,
     kNx2412,
     14,
     {1.7e308},
     [](Filling& run) {
       const DraftDimension dimension(run.part, TVX_DIMENSION_ANGULAR);
       EXPECT_OK(dimension->SetMatrix(TurnedMatrix()));
       run.Call([&](double v) {
         // The first three numbers are the arc's centre, the part that is mapped into the turned
         // plane. The others are sound, so the refusal is due to the centre.
         const double arc[] = {v, v, 31, 10, 2, kPi};
         EXPECT_OK(dimension.lines->SetArcPoints(1, arc));
         return dimension->Create();
       });
     }},
    {"dimension origin before NX 8",
     kNx5,
     kNx7,
     14,
     {1e39},
     [](Filling& run) {
       WithDimension(run, TVX_DIMENSION_PARALLEL, [](const DraftDimension& dimension, double v) {
         const double origin[] = {v, 23, 31};
         // Refused by the setter itself, which is why WithDimension can go on to create the
         // dimension afterwards.
         return dimension->SetOrigin(origin);
       });
     }},
    {"dimension text width",
     kNx5,
     kNx2412,
     8,
     {1e39},
     [](Filling& run) {
       WithDimension(run, TVX_DIMENSION_PARALLEL, [](const DraftDimension& dimension, double v) {
         return dimension->SetTextParameter(TVX_DIMENSION_MAIN_TEXT, v);
       });
     }},
    {"radial text width",
     kNx5,
     kNx2412,
     8,
     {1e39},
     [](Filling& run) {
       const DraftDimension dimension(run.part, TVX_DIMENSION_RADIUS);
       TVX_DimensionRadialPreferences* radial = nullptr;
       EXPECT_OK(dimension->AskRadialPreferences(radial));
       // The prefix mode and the text's position are set in every run, so that the radial text is
       // one that the dimension uses and its width counts.
       EXPECT_OK(radial->SetPrefixMode(1));
       EXPECT_OK(dimension->SetTextPosition(TVX_DIMENSION_RADIAL_TEXT, SampleOrigin()));
       run.Call([&](double v) {
         const TVX_ERROR error = dimension->SetTextParameter(TVX_DIMENSION_RADIAL_TEXT, v);
         // The width may be refused by the setter or by Create; the first error is the one
         // reported. The baseline makes neither call, so its part holds a draft that was not
         // created.
         return error != TVX_NO_ERROR ? error : dimension->Create();
       });
     }},
    {"dimension text position",
     kNx5,
     kNx2412,
     14,
     {1e39},
     [](Filling& run) {
       const DraftDimension dimension(run.part, TVX_DIMENSION_PARALLEL);
       run.Call([&](double v) {
         const double position[] = {v, 23, 31};
         // The setter must take the far position, and the refusal is expected from Create.
         EXPECT_OK(dimension->SetTextPosition(TVX_DIMENSION_MAIN_TEXT, position));
         return dimension->Create();
       });
     }},

    // Text origins, mapped into the annotation's plane.
    {"note text origin in a turned plane",
     kNx5,
     kNx2412,
     5,
     {1.7e308, -1.7e308},
     [](Filling& run) { WithTextOriginInTurnedPlane(run, DraftNote(run.part)); }},
    {"all-around note text origin in a turned plane",
     kNx5,
     kNx2412,
     5,
     {1.7e308},
     [](Filling& run) {
       const Draft<TVX_PmiNote> note = DraftNote(run.part);
       // The mode is set before the leader is added, in all runs. The helper then gives the note
       // its turned plane, its width and the far text origin.
       EXPECT_OK(note.display->SetLeaderMode(TVX_LEADER_ALL_AROUND));
       note.AddLeader();
       WithTextOriginInTurnedPlane(run, note);
     }},
    {"frame text origin in a turned plane",
     kNx5,
     kNx2412,
     5,
     {1.7e308},
     [](Filling& run) { WithTextOriginInTurnedPlane(run, DraftPositionFrame(run.part)); }},
    {"datum symbol text origin in a turned plane",
     kNx5,
     kNx2412,
     5,
     {1.7e308},
     [](Filling& run) { WithTextOriginInTurnedPlane(run, DraftDatum(run.part)); }},
    {"balloon text origin in a turned plane",
     kNx2212,
     kNx2412,
     5,
     {1.7e308},
     [](Filling& run) { WithTextOriginInTurnedPlane(run, DraftBalloon(run.part)); }},
    {"text origin turned by the text's angle",
     kNx8,
     kNx2412,
     5,
     {1.7e308},
     [](Filling& run) {
       // In a plane that is not turned, the angle turns it beyond 1.7e308 along Y.
       const Draft<TVX_PmiNote> note = DraftNote(run.part);
       EXPECT_OK(note.display->SetTextWidth(10));
       // Turned by 0.5 radians, the point (v, v) gets a Y of v times (0.48 + 0.88), which for
       // 1.7e308 is about 2.3e308. The width above is needed for the text origin to count.
       EXPECT_OK(note.lettering->SetTextAngle(0.5));
       run.Call([&](double v) {
         const double textOrigin[] = {v, v, 31};
         EXPECT_OK(note.display->SetTextOrigin(textOrigin));
         return note->Create();
       });
     }},
    {"note text origin in a turned work view",
     kNx5,
     kNx2412,
     5,
     {1.7e308},
     [](Filling& run) {
       // The note is built step by step and gets no matrix of its own, so its plane is that of the
       // work view, which is turned and made current before the note exists.
       unsigned int view = 0;
       EXPECT_OK(TVX_CreateView({"Turned", TurnedMatrix()}, view));
       EXPECT_OK(TVX_SetWorkView(view));
       TVX_PmiNote* note = nullptr;
       TVX_PmiDisplayInstance* display = nullptr;
       const char* const lines[] = {"T"};
       EXPECT_OK(Pmi(run.part).CreateNoteObject(note));
       EXPECT_OK(note->SetText(1, lines));
       EXPECT_OK(note->CreateDisplayInstance(display));
       EXPECT_OK(display->SetOrigin(SampleOrigin()));
       EXPECT_OK(display->SetTextWidth(10));
       run.Call([&](double v) {
         const double origin[] = {v, v, v};
         EXPECT_OK(display->SetTextOrigin(origin));
         return note->Create();
       });
     }},
};

TEST(RefusedNumbers, AreRefusedAndChangeNoByte) {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  for (const RefusedCase& each : kRefusedCases) {
    SCOPED_TRACE(each.name);
    for (const Format& format : {Format{each.first}, Format{each.last, true}}) {
      SCOPED_TRACE("version " + std::to_string(format.version));
      const Blob without = Saved(format, std::nullopt, each.fill).bytes;
      // Several of these sound values are as large as the call may take, so this line also catches
      // a limit that is set too low.
      EXPECT_EQ(Saved(format, each.sound, each.fill).result, TVX_NO_ERROR);
      for (const double value : each.refused) {
        // Every refused value gets a run of its own, so a trace left by one cannot hide behind the
        // next.
        const Outcome outcome = Saved(format, value, each.fill);
        EXPECT_EQ(outcome.result, TVX_INVALID_DATA) << value;
        EXPECT_TRUE(outcome.bytes == without) << value;
      }
    }
  }
}

// However long or short, perpendicular axes give the plane that they span.
TEST(RefusedNumbers, LongAndShortAxesKeepTheirDirections) {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  for (const Format& format : {Format{kV15}, Format{kNx2412, true}}) {
    TestPart part(format);
    // The plain matrix comes first; its tag is what the scaled axes below have to lead back to.
    const unsigned int xy = XyMatrix();
    // The square of 1e200 overflows, that of 1e-200 comes to zero, and the last two sizes lie near
    // the two ends of what a double holds. The axes are brought to length 1, so all four are
    // taken, unlike those of a component, where 1e200 for both axes is refused.
    for (const double size : {1e200, 1e-200, 1e308, 5e-324}) {
      SCOPED_TRACE(size);
      unsigned int tag = 0;
      EXPECT_OK(TVX_CreateMatrix({{size, 0, 0}, {0, size, 0}}, &tag));
      // Axes of any length along X and Y give a matrix equal to the plain one, and an equal matrix
      // is handed out under the tag it already has.
      EXPECT_EQ(tag, xy);
      EXPECT_OK(TVX_CreateMatrix({{0, 0, size}, {0, size, 0}}, &tag));
      double product[3] = {};
      double vector[] = {1, 2, 3};
      EXPECT_OK(TVX_MATRIX_VectorMultiply(vector, tag, product));
      // The matrix has X along (0, 0, 1) and Y along (0, 1, 0), so its Z, X x Y, is (-1, 0, 0).
      // The vector (1, 2, 3) measured along them is 3, 2 and -1. The result is exact, which shows
      // that scaling the axes left no rounding behind.
      EXPECT_THAT(product, testing::ElementsAre(3, 2, -1));
      EXPECT_OK(TVX_CreateFixedDatumPlane({{0, 0, 0}, {0, 0, size}}, &tag));
      EXPECT_OK(TVX_CreateDatumAxis({TVX_AXIS_POINT_AND_DIRECTION, {0, 0, 0}, {size, 0, 0}}, &tag));
    }
    unsigned int tag = 0;
    // One long and one short axis, which may not be scaled by a common factor: each needs its own.
    EXPECT_OK(TVX_CreateMatrix({{1e200, 0, 0}, {0, 1e-200, 0}}, &tag));
    EXPECT_EQ(tag, xy);
  }
}

// From NX 10 a point's name stands at its own origin, which may be as far as any finite number.
TEST(RefusedNumbers, NamesAtTheirOriginAreNotMovedOut) {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  TestPart part(kNx10);
  const double position[] = {kFar, -kFar, 0};
  // 2 % further out this position would overflow, so success shows that the name is not moved.
  // Saving afterwards checks that it can be written too.
  EXPECT_OK(TVX_ObjSetName(NewPoint(), "P1", position));
  part.Save();
}

// A datum axis or plane given by a long or short vector is the one of the same direction.
TEST(RefusedNumbers, LongAndShortVectorsGiveTheDatumsOfShorterOnes) {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  // Makes a datum axis and a datum plane from the direction (0, 3, 4) times the size. The axis
  // must succeed on the spot, and the plane's code is the one that the outcome carries.
  const auto fill = [](Filling& run) {
    run.Call([](double size) {
      unsigned int tag = 0;
      EXPECT_OK(TVX_CreateDatumAxis(
          {TVX_AXIS_POINT_AND_DIRECTION, {1, 2, 3}, {0, 3 * size, 4 * size}}, &tag));
      return TVX_CreateFixedDatumPlane({{1, 2, 3}, {0, 3 * size, 4 * size}}, &tag);
    });
  };
  for (const Format& format : {Format{kV15}, Format{kNx2412, true}}) {
    SCOPED_TRACE(format.version);
    // With size 1 the direction is (0, 3, 4), of length 5. The scaled runs have to give the very
    // bytes of this one, so it must be sound before they are worth comparing.
    const Outcome plain = Saved(format, 1, fill);
    ASSERT_EQ(plain.result, TVX_NO_ERROR);
    // Powers of two, so that the directions are the same to the last bit.
    for (const int exponent : {664, -664, 1020, -1070}) {
      // The squares of 2^664 and 2^-664 overflow and come to zero. 2^1020 times 4 is 2^1022, still
      // a double, and 2^-1070 times 3 and 4 are below the normal range but exact, so no bit of the
      // direction is lost before the call.
      const Outcome scaled = Saved(format, std::ldexp(1.0, exponent), fill);
      EXPECT_EQ(scaled.result, TVX_NO_ERROR) << exponent;
      EXPECT_TRUE(scaled.bytes == plain.bytes) << exponent;
    }
  }
}

// Arrowhead angles that no record keeps in degrees may be as large as any finite number: those of
// leaders drawn as lines before NX 8, and of a terminator that is no arrowhead.
TEST(RefusedNumbers, AnglesAreTakenWhereTheyAreNotConverted) {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  for (const int version : {kNx7, kNx2412}) {
    SCOPED_TRACE(version);
    TestPart part(version);
    const Draft<TVX_PmiNote> dotted = DraftNote(part);
    // The type that leaves the angle unconverted depends on the version: a filled arrow drawn as
    // lines before NX 8, a dot from NX 8.
    EXPECT_OK(dotted.AddLeader().SetLeaderType(version < kNx8 ? TVX_FILLED_ARROW : TVX_DOT));
    // In degrees this would be 57.3 times as much and overflow, so a Create that succeeds shows
    // that no conversion is made or checked.
    EXPECT_OK(dotted.lineArrow->SetArrowheadAngle(kFar));
    EXPECT_OK(dotted->Create());
    part.Save();
  }
  // GD&T leaders keep it in their own record before NX 8 and in a plain leader from NX 8.
  for (const int version : {kNx5, kNx12}) {
    SCOPED_TRACE(version);
    TestPart part(version);
    GdtScene scene;
    Leader dotted(scene.body.solid.faces.at(0));
    dotted.arrow.arrowType = 4;  // a dot
    // The same far angle, on a terminator that has no use for it. Saving the part below makes sure
    // that it can be written as well.
    dotted.arrow.arrowValue2 = kFar;
    EXPECT_OK(dotted.Show(scene.frame));
    part.Save();
  }
}

// A Create that is refused changes nothing, so the object can be mended and created.
TEST(RefusedNumbers, ARefusedCreateLeavesTheObjectAsItWas) {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  // This fill does not go through run.Call, since it makes a whole sequence of calls, so the
  // outcome's result says nothing here. The codes are checked on the spot and only the bytes are
  // compared.
  const auto fill = [](Filling& run) {
    const Draft<TVX_PmiNote> note = DraftNote(run.part);
    note.AddLeader();
    if (run.value) {
      EXPECT_OK(note.lineArrow->SetArrowheadAngle(*run.value));
      EXPECT_EQ(note->Create(), TVX_INVALID_DATA);
    }
    // Set in the baseline as well, so that both runs create the note with the same angle and can
    // differ only by what the refused Create left behind.
    EXPECT_OK(note.lineArrow->SetArrowheadAngle(0.5));
    note.Create();
  };
  for (const Format& format : {Format{kNx8}, Format{kNx2412, true}}) {
    SCOPED_TRACE(format.version);
    EXPECT_TRUE(Saved(format, 1e307, fill).bytes == Saved(format, std::nullopt, fill).bytes);
  }
}

// Whether the bytes hold a double infinity, in either byte order.
bool HoldsAnInfinity(const Blob& bytes) {
  // The bits of plus and minus infinity. The search looks for eight bytes at any offset, so it
  // needs no knowledge of the records, and it finds doubles only, not 32-bit infinities.
  for (const uint64_t bits : {0x7FF0000000000000u, 0xFFF0000000000000u}) {
    for (const bool reversed : {false, true}) {
      std::array<uint8_t, 8> image{};
      // Takes the bytes from the lowest up and puts them from the front, or from the back for the
      // other order. Plus infinity becomes 00 00 00 00 00 00 F0 7F, or reversed 7F F0 00 00 00 00
      // 00 00.
      for (size_t i = 0; i < 8; ++i) image[reversed ? 7 - i : i] = (bits >> (8 * i)) & 0xFF;
      if (Search(bytes, image) != bytes.end()) return true;
    }
  }
  return false;
}

// A text origin of 1.7e308 in each coordinate, in a plane turned about two axes, gives 11 at Create
// for each kind of annotation that has one, and the object can then be mended and created.
TEST(RefusedNumbers, FarTextOriginsInATurnedPlaneAreRefused) {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  const auto fill = [](Filling& run) {
    unsigned int matrix = 0;
    // X is (0.7071, 0.7071, 0) and Y leans out of the XY plane. A point (v, v, v) lies 1.41 times
    // v along X, which for 1.7e308 is about 2.4e308.
    EXPECT_OK(TVX_CreateMatrix({{0.7071, 0.7071, 0}, {-0.5774, 0.5774, 0.5774}}, &matrix));
    // Works on a draft of any annotation that has a display. The far origin is tried only when the
    // run has a value; the near one is set and created in both runs, so the refused attempt must
    // leave nothing in the object or the part.
    const auto place = [&](const auto& object) {
      EXPECT_OK(object.display->SetMatrix(matrix));
      EXPECT_OK(object.display->SetTextWidth(10));
      if (run.value) {
        const double far[] = {*run.value, *run.value, *run.value};
        EXPECT_OK(object.display->SetTextOrigin(far));
        EXPECT_EQ(object->Create(), TVX_INVALID_DATA);
      }
      const double near[] = {1, 2, 3};
      EXPECT_OK(object.display->SetTextOrigin(near));
      EXPECT_OK(object->Create());
    };
    place(DraftNote(run.part));
    // Needs its mode and a leader before place creates it, so it is a named draft instead of a
    // temporary one.
    const Draft<TVX_PmiNote> allAround = DraftNote(run.part);
    EXPECT_OK(allAround.display->SetLeaderMode(TVX_LEADER_ALL_AROUND));
    allAround.AddLeader();
    place(allAround);
    place(DraftPositionFrame(run.part));
    place(DraftDatum(run.part));
    // The other balloon cases begin with this version too.
    if (run.format.version >= kNx2212) place(DraftBalloon(run.part));
  };
  for (const int version : {kNx5, kNx8, kNx12, kNx2412}) {
    for (const bool bigEndian : {false, true}) {
      const Format format{version, bigEndian};
      SCOPED_TRACE(std::to_string(version) + (bigEndian ? " big-endian" : ""));
      const Outcome refused = Saved(format, 1.7e308, fill);
      // Looks for the overflow itself in the file. The comparison below is the stricter check, but
      // it would not notice an infinity that both runs had written.
      EXPECT_FALSE(HoldsAnInfinity(refused.bytes));
      EXPECT_TRUE(refused.bytes == Saved(format, std::nullopt, fill).bytes);
    }
  }
}

// A part's components are copied into its parent's tree when the part is added there, not later,
// and only those that the parent's generation copies: the add that makes a copy overflow is
// refused, and a component that is not copied, or that the part gains later, changes no parent.
TEST(RefusedNumbers, NestedPlacementsAreRefusedByTheAddThatOverflowsThem) {
  // Local to this test, where it hides the Case of the table above.
  struct Case {
    int inner;   // the version of the parts below the parent, each added to the next
    int outer;   // the parent's
    int levels;  // how many parts lie below the parent
    bool copied;
  };
  const Case cases[] = {
      {kV15, kV15, 1, true},
      {kNx5, kNx5, 1, true},
      {kNx12, kNx12, 1, true},
      {kNx2412, kNx2412, 1, true},
      // Before NX 10 every occurrence but the root is copied.
      {kV15, kNx5, 1, true},
      // From NX 10 the tree below the root, to its foot; the root of V15 knows no children.
      {kNx5, kNx2412, 2, true},
      {kV15, kNx10, 1, false},
      {kV15, kNx2412, 1, false},
      {kV15, kNx12, 2, false},
  };
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  // Each is used for the innermost add and again for the outer one. The origins add up to 2e308.
  // The axes multiply to 1e200, which makes their X x Y overflow. Both are sound when used once.
  const Placed placements[] = {AtX(1e308), {.xyAxes = {1e100, 0, 0, 0, 1e100, 0}}};
  for (const Case& c : cases) {
    for (const bool bigEndian : {false, true}) {
      SCOPED_TRACE(std::to_string(c.inner) + " below " + std::to_string(c.outer) + ", " +
                   std::to_string(c.levels) + " levels" + (bigEndian ? ", big-endian" : ""));
      for (const Placed& placed : placements) {
        // The order decides whether there is anything to copy when the outer part is added: with
        // the child first the overflow is met there, with the child last the parent is not touched
        // again.
        for (const bool childFirst : {true, false}) {
          SCOPED_TRACE(childFirst ? "child added first" : "child added last");
          // parts[0] is the innermost, and the far placement that of the innermost add.
          std::vector<std::unique_ptr<TestPart>> parts;
          // With one level this makes level0 and level1, the first added to the second; the last
          // part in the list is the one that goes into the parent.
          for (int i = 0; i <= c.levels; ++i) {
            parts.push_back(std::make_unique<TestPart>(Format{c.inner, bigEndian},
                                                       "level" + std::to_string(i) + ".prt"));
          }
          TestPart parent(Format{c.outer, bigEndian}, "p.prt");
          const auto addInner = [&] {
            for (int i = 0; i < c.levels; ++i) {
              EXPECT_OK(
                  AddPlaced(*parts[i + 1]->get(), parts[i]->path(), i == 0 ? placed : Placed{}));
            }
          };
          if (childFirst) {
            addInner();
            // Where the parent does not copy the innermost component, the same add succeeds, since
            // the far placement does not come into its tree.
            EXPECT_EQ(AddPlaced(*parent.get(), parts.back()->path(), placed),
                      c.copied ? TVX_INVALID_DATA : TVX_NO_ERROR);
          } else {
            // At this moment the part has no components, so its own far placement is the only one.
            // The inner adds follow and must succeed as well, without looking at the parent.
            EXPECT_OK(AddPlaced(*parent.get(), parts.back()->path(), placed));
            addInner();
          }
          unsigned int root = 0;
          // A refused add must not have begun to make the parent an assembly: it has no work
          // component then, and asking for one fails. After an add that was taken the root is
          // there.
          EXPECT_EQ(parent->AskWorkComponent(root),
                    childFirst && c.copied ? TVX_INVALID_DATA : TVX_NO_ERROR);
          // Every part must still save, whether its add was taken or refused.
          for (const auto& part : parts) part->Save();
          parent.Save();
        }
      }
    }
  }
}

// The outer placement turns the place of each copy before it moves it: a copy that lies far out
// along X in the sub-assembly may lie far out along Y in the parent, and so not overflow there.
TEST(RefusedNumbers, NestedPlacementsAreTurnedBeforeTheyAreMoved) {
  struct Case {
    Placed inner;
    Placed outer;
    TVX_ERROR result;
  };
  // In the first case the outer axes turn (1.7e308, 0, 0) into (0, 1.7e308, 0) before the shift
  // along X is added, so no coordinate exceeds 1.7e308. In the second they turn (0, 1.7e308, 0)
  // onto X, where the shift doubles it. Adding before turning would swap the two results.
  const Case cases[] = {
      // The copy lies at (1.7e308, 1.7e308, 0).
      {AtX(1.7e308), {.origin = {1.7e308, 0, 0}, .xyAxes = {0, 1, 0, -1, 0, 0}}, TVX_NO_ERROR},
      // At (3.4e308, 0, 0).
      {{.origin = {0, 1.7e308, 0}},
       {.origin = {1.7e308, 0, 0}, .xyAxes = {0, -1, 0, 1, 0, 0}},
       TVX_INVALID_DATA},
  };
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  for (const int version : {kV15, kNx5, kNx12, kNx2412}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(version) + (c.result == TVX_NO_ERROR ? ", taken" : ", refused"));
      TestPart leaf(version, "leaf.prt"), sub(version, "sub.prt"), parent(version, "p.prt");
      EXPECT_OK(AddPlaced(*sub.get(), leaf.path(), c.inner));
      // The inner add is sound in both cases, so the difference comes from the outer one alone.
      EXPECT_EQ(AddPlaced(*parent.get(), sub.path(), c.outer), c.result);
      EXPECT_FALSE(HoldsAnInfinity(parent.Save().bytes));
    }
  }
}

// Null arrays where a count says that there are entries.
TEST(NullArrays, GiveTheCodesThatTheHeadersSay) {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  TestPart part(kNx2412);
  unsigned int set = 0;
  double origin[] = {0, 0, 0};
  // Three members are announced and none given, and the orientation is null as well. The set is
  // made all the same, which its tag shows.
  EXPECT_OK(TVX_ASSEM_CreateRefSet(Text("SET"), origin, nullptr, nullptr, 3, set));
  EXPECT_NE(set, 0u);

  TVX_ANNOTATION_LeaderParms leader = SampleLeader();
  TVX_ANNOTATION_ArrowParms arrow = SampleArrow();
  unsigned int tag = 0;
  // One array is null at a time, first the leaders and then the arrows, with the other one sound,
  // so each is seen to be checked for itself.
  EXPECT_EQ(TVX_ANNOTATION_CreateLabel(SampleText(), 1, nullptr, 1, &arrow, SampleOrigin(), &tag),
            TVX_INCOMPLETE_ANNOTATION);
  EXPECT_EQ(TVX_ANNOTATION_CreateLabel(SampleText(), 1, &leader, 1, nullptr, SampleOrigin(), &tag),
            TVX_INCOMPLETE_ANNOTATION);

  // The leader is drawn without vertices.
  const unsigned int matrix = XyMatrix();
  unsigned int annotation = 0;
  // A negative count with an array, and a count of 1 without one. Both are taken as no vertices,
  // not as an error.
  for (const auto& [count, vertices] : {std::pair{-3, true}, std::pair{1, false}}) {
    TVX_ANNOTATION_LeaderParms_2 bare = PmiLeader();
    bare.vertexCount = count;
    if (!vertices) bare.vertices = nullptr;
    EXPECT_OK(TVX_PMI_CreateLabel(SampleText(), 1, &bare, SampleOrigin(), matrix, tag, annotation));
  }
  part.Save();
}

// A call looks at a number only where it would read it, after the checks of the object.
TEST(NonFiniteNumbers, ComeAfterTheChecksOfTheObject) {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  TestPart part(kNx10);
  TestPart child(kNx10, "child.prt");
  const double origin[] = {0, 0, 0}, axes[] = {1, 0, 0, 0, 1, 0};
  unsigned int component = 0;
  // ASSERT, because the component's tag is what the rest of the test works on.
  ASSERT_EQ(
      part->AddPartToAssembly(child.path(), nullptr, nullptr, origin, axes, 1, component, false),
      TVX_NO_ERROR);
  const double position[] = {kNaN, 0, 0};
  // TVX_INVALID_DATA here would mean that the position was looked at before the object.
  EXPECT_EQ(part->ObjSetName(component, "C", position), TVX_NOT_SUPPORTED);  // takes no name
}

// Numbers that a call does not read may be anything.
TEST(NonFiniteNumbers, AreTakenWhereTheyAreNotRead) {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  // The cameras and size tolerances in kCases begin with this version, so all the calls below can
  // be made in one part.
  TestPart part(kNx5);
  const unsigned int matrix = XyMatrix();
  unsigned int point = NewPoint();
  unsigned int tag = 0;
  // The NaN is the number after the focal length, which a parabola has no use for. The conic below
  // has its NaN in the second size, which its parabola type does not use either.
  EXPECT_OK(TVX_CreateParabola({{1, 2, 3}, 2, kNaN, -4, 4, 0, matrix}, &tag));
  EXPECT_OK(TVX_CreateConic({TVX_CONIC_PARABOLA, {1, 2, 3}, -1, 1, 2, kNaN, 0, matrix}, &tag));
  // A group without a name does not read the origin of one.
  EXPECT_OK(TVX_CreateGroup({nullptr, {kNaN, 0, 0}, 1, &point, false}, &tag));
  TVX_CAMERA camera = Camera(TVX_PARALLEL);
  // A parallel camera reads its scale instead; the perspective camera in kCases is refused for a
  // bad view angle.
  camera.viewAngle = camera.farDistance = camera.options.factor = kInfinity;
  EXPECT_OK(AddCamera(camera));
  TVX_ANNOTATION_TextParms text = SampleText();
  text.boxValue1 = text.boxValue2 = kNaN;  // GD&T only
  EXPECT_OK(TVX_ANNOTATION_CreateNote(text, SampleOrigin(), &tag));
  // The orientation of a reference set is not read, while a NaN in its origin is refused, as
  // kCases shows.
  double origin[] = {0, 0, 0}, orientation[9] = {kNaN};
  EXPECT_OK(TVX_ASSEM_CreateRefSet(Text("SET"), origin, orientation, nullptr, 0, tag));
  double colour[] = {kNaN, 0, 0};  // matched to the palette
  EXPECT_OK(TVX_ObjSetColor(point, colour));
  GdtBody body;
  // Type 1 has no lower value to read; the directed dimension in kCases uses type 2, where it
  // counts.
  TVX_GDT_SizeTolerance oneSided = SampleSize(1);
  oneSided.lowerValue = kNaN;  // two-sided types only
  EXPECT_OK(TVX_GDT_CreateSizeTolerence(oneSided, body.NextFeature(), &tag));
  // The numbers that were passed over must not stand in the way of saving either.
  part.Save();
}

}  // namespace
}  // namespace Tessra
