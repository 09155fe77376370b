// Writes the same parts on every platform, and compares two sets of them.
//
//   same_bytes write FOLDER     a component and an assembly of every version code in both byte
//                               orders, with the clock, randomness and host name held still, and
//                               then the second set of parts that WriteMore describes
//   same_bytes write FOLDER N   the parts of version code N only, for a coverage run by code;
//                               the held-still state then starts elsewhere, so the bytes differ
//   same_bytes compare A B      the files of two such folders, byte for byte, where the path of
//                               each folder counts as the same text
//   same_bytes check FILE       writes the parts into a temporary folder and compares a digest of
//                               each with those that FILE lists
//   same_bytes digests FILE     writes the parts in the same way and lists their digests in FILE
//
// Each folder keeps the path that it was written as in the file "folder". The two paths must be
// of the same length, because a file counts the characters of the paths that it holds.
//
// The digests in the tree guard the bytes of every part against a change that no test sees. The
// temporary folder's path is padded to a fixed length, and each occurrence of it in a file is
// replaced by a placeholder before the digest is taken, so that the digests hold on every platform
// and wherever the folder lies. Only a change that means to change those bytes writes the digests
// anew, and says why.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <xxhash.h>

#include "annotation/gdt/gdt_test_support.h"
#include "platform/pinned_environment.h"
#include "support/stand_in_kernel.h"
#include "support/test_part.h"
#include "tvx/tvx.h"

namespace Tessra {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

constexpr int kVersions[] = {15, 19, 21, 25, 27, 29, 32, 34, 40, 43, 47};
constexpr char kFolderFile[] = "folder";

// Set, the parts of that version code only are written.
int onlyVersion = 0;

bool Skipped(int version) { return onlyVersion != 0 && version != onlyVersion; }

fs::path NativePath(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// In one read: taken a character at a time, the parts take seconds in an unoptimised build.
Bytes ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return {};
  Bytes bytes(static_cast<size_t>(file.tellg()));
  file.seekg(0);
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) bytes.clear();
  return bytes;
}

// Counts the calls that failed: a generation that lacks a feature refuses it, on every platform
// alike, and the comparison of the files shows any other difference.
int failures = 0;

void Call(TVX_ERROR error) { failures += error != TVX_NO_ERROR; }

TVX_Material_Prop RealProperty(const char* name, double value) {
  TVX_Material_Prop property{};
  property.name = name;
  property.kind = TVX_PROPERTY_REAL;
  property.value = value;
  property.measure = TVX_MEASURE_NONE;
  return property;
}

void AddNote(TVX_PART& part, unsigned int line) {
  TVX_PMI* pmi = nullptr;
  TVX_PmiNote* note = nullptr;
  TVX_PmiDisplayInstance* display = nullptr;
  TVX_AnnotationLeader* leader = nullptr;
  const char* const lines[] = {"SURFACE \xC3\x9F \xC3\xA9", "\xE6\x97\xA5\xE6\x9C\xAC"};
  const double origin[] = {70, 30, 0}, start[] = {70, 30, 0}, end[] = {50, 0, 0};
  if (part.AskPmiInterface(pmi) != TVX_NO_ERROR || pmi->CreateNoteObject(note) != TVX_NO_ERROR) {
    ++failures;
    return;
  }
  Call(note->SetText(2, lines));
  Call(note->AddAssociatedObject(line));
  Call(note->CreateDisplayInstance(display));
  if (display != nullptr) {
    Call(display->SetOrigin(origin));
    Call(display->CreateLeader(leader));
  }
  if (leader != nullptr) {
    Call(leader->SetStartPoint(start));
    Call(leader->SetEndPoint(end));
  }
  Call(note->Create());
}

// Curves that need sines and cosines, datums, a coordinate system, display settings, attributes,
// a material, a mesh and a note.
void FillComponent(TVX_PART& part) {
  constexpr double kPi = std::numbers::pi;
  unsigned int tag = 0, line = 0, tilted = 0, csys = 0;
  Call(TVX_CreateLine({{0, 0, 0}, {0, 0, 50}}, &line));
  Call(TVX_CreatePoint({0, 0, 50}, &tag));
  double knots[] = {0, 0, 0, 1, 1, 1};
  double poles[] = {0, 0, 50, 1, 25, 0, 80, 0.7, 50, 0, 50, 1};
  Call(TVX_CreateBCurve(3, 3, knots, poles, &tag));
  Call(TVX_CreateMatrix({.xAxis = {1, 0, 0}, .yAxis = {0, 1, 1}}, &tilted));
  Call(TVX_CreateArc({.center = {1, 2, 3}, .radius = 20, .endAngle = 2.5, .matrixTag = tilted},
                     &tag));
  Call(TVX_CreateEllipse({.semiMajor = 60,
                          .semiMinor = 30,
                          .endAngle = 2 * kPi,
                          .rotation = kPi / 7,
                          .matrixTag = tilted},
                         &tag));
  Call(TVX_CreateFixedDatumAxis(TVX_AXIS_Z, &tag));
  Call(TVX_CreateFixedDatumPlane({.point = {0, 0, 50}, .normal = {0, 0.6, 0.8}}, &tag));
  double origin[] = {100, 0, 0};
  Call(TVX_CSYS_CreateCSys(origin, tilted, &csys));

  double orange[] = {1.0, 0.6, 0.0};
  Call(TVX_ObjSetColor(line, orange));
  Call(TVX_ObjSetFont(line, TVX_FONT_CENTERLINE, TVX_WIDTH_1));
  Call(TVX_ObjSetName(line, "Achse \xC3\xA9", nullptr));
  Call(TVX_ObjSetLayer(line, 21));
  char thicknessTitle[] = "Thickness";
  TVX_Attr thickness{};
  thickness.type = TVX_ATTR_REAL;
  thickness.realValue = 0.1 + 0.2;
  thickness.measure = -1;
  Call(TVX_Obj_AttrAssign(line, thicknessTitle, thickness));
  char numberTitle[] = "Benennung";
  TVX_Attr number{};
  number.type = TVX_ATTR_STRING;
  number.stringValue =
      "Stra\xC3\x9F"
      "e \xE6\x97\xA5";
  Call(TVX_Part_AttrAssign(part.AskPartId(), numberTitle, number));

  unsigned int steel = 0;
  if (TVX_CreateMaterial({"Steel", "Metals", TVX_ISOTROPIC}, steel) == TVX_NO_ERROR) {
    Call(TVX_AddMaterialProperty(steel, RealProperty("PoissonsRatio", 0.3)));
  }

  double points[][3] = {{0, 0, 0}, {40, 0, 0}, {40, 40, 0}, {0, 40, 0}, {20, 20, 30}};
  unsigned int corners[][3] = {{0, 2, 1}, {0, 3, 2}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
  TVX_Facet facets[6];
  for (int i = 0; i < 6; ++i) facets[i] = {3, corners[i], nullptr};
  TVX_Facet_Parameters parameters = {3};
  unsigned int mesh = 0;
  Call(TVX_CreateFacetedModel(parameters, &mesh, 5, points, 6, facets, 0, nullptr));

  AddNote(part, line);
}

// The second set of parts, written after the first so that the first keeps its bytes. Of each
// version code in both byte orders and both units: bodies of the stand-in kernel with materials,
// JT data, reference sets and GD&T on them; assemblies with each kind of component and override;
// drafting and PMI annotations, curves, attributes and the display's settings. Then a mesh whose
// points collide in a hash, and previews whose streams end on both sides of a sector's edge.
int refusedLater = 0;

void Later(TVX_ERROR error) { refusedLater += error != TVX_NO_ERROR; }

// Names an object, at a position of its own every other time.
void Name(unsigned int tag) {
  static int count = 0;
  const double at[] = {1, 2, 3};
  const std::string name = "N" + std::to_string(count % 100);
  Later(TVX_ObjSetName(tag, name.c_str(), count++ % 2 == 0 ? at : nullptr));
}

// A tolerance of each type, a fit, directed dimensions, a datum and a frame of each
// characteristic, each shown; the frames also by a leader of each terminator.
void AddGdt(GdtBody& body) {
  for (unsigned int type = 1; type <= 9; ++type) body.Show(body.Size(SampleSize(type)));
  body.Show(body.Fit());
  body.Show(body.Fit(nullptr));
  Later(body.NewDrawing().Show(body.Directed(TVX_GDT_ANGULAR, 30)));
  Later(body.NewDrawing().Show(body.Directed(TVX_GDT_ANGULAR, 200)));
  Later(body.NewDrawing().Show(body.Directed(TVX_GDT_LINEAR)));
  const unsigned int datum = body.Datum("A");
  body.Show(datum);
  unsigned int arrowType = 1;
  for (unsigned int characteristic = TVX_GDT_STRAIGHTNESS;
       characteristic <= TVX_GDT_TOTAL_RUNOUT + 1; ++characteristic) {
    const unsigned int frame = body.Frame(characteristic, datum);
    Leader leader(characteristic % 2 == 0 ? body.solid.edges.at(2) : body.solid.faces.at(0));
    leader.arrow.arrowType = arrowType++ % 8;
    leader.parms.explicitStub = characteristic % 3 == 0 ? 1 : 0;
    leader.parms.stubLength = 4;
    double along[] = {0.25, 0.75};
    if (characteristic % 4 == 1) leader.parms.attachParameters = along;
    leader.parms.stubDirection = characteristic % 2 == 0 ? TVX_STUB_DOWN : TVX_STUB_UP;
    Later(leader.Show(frame));
  }
}

// A material of each other kind, each with a property as a table, which generations before NX 7
// take.
void AddMaterials(unsigned int body) {
  double temperatures[] = {20, 100, 200}, values[] = {1.5, 1.25, 1};
  TVX_Material_PropColumn columns[] = {{3, temperatures, TVX_MEASURE_NONE, 0},
                                       {3, values, TVX_MEASURE_NONE, 0}};
  const struct {
    TVX_Material material;
    const char* first;
    const char* second;
    const char* table;
  } kinds[] = {
      {{"Wood", nullptr, TVX_ORTHOTROPIC}, "YoungsModulus2", "ShearModulus3", "ThermalExpansion2"},
      {{"Crystal", "Minerals", TVX_ANISOTROPIC}, "G12", "ShearModulus2", "ThermalExpansion2"},
      {{"Water", "Fluids", TVX_FLUID}, "DynamicVisc", "SoundSpeed", "BulkModulus"},
  };
  for (const auto& kind : kinds) {
    unsigned int tag = 0;
    if (TVX_CreateMaterial(kind.material, tag) != TVX_NO_ERROR) {
      ++refusedLater;
      continue;
    }
    TVX_Material_Prop table{};
    table.name = kind.table;
    table.kind = TVX_PROPERTY_TABLE;
    table.columnCount = 2;
    table.columns = columns;
    Later(TVX_AddMaterialProperty(tag, RealProperty(kind.first, 2.5)));
    Later(TVX_AddMaterialProperty(tag, RealProperty(kind.second, 0.5)));
    Later(TVX_AddMaterialProperty(tag, table));
    if (kind.material.kind == TVX_ORTHOTROPIC) Later(TVX_AssignMaterial(tag, 1, &body));
  }
}

// What an assembly overrides in the part with bodies.
struct Overridden {
  TestSolid box;
  std::vector<unsigned int> others;  // conics, a JT body, a line, a mesh and a coordinate system
};

// Bodies of each kind, with a density, a material, a suppressed one and JT data, curves, a mesh
// and reference sets of every member; from NX 5 to NX 12 GD&T on a sheet.
Overridden FillSolids(TVX_PART& part, const std::string& folder, int version, int fillMode) {
  TestSolid box = AddSolid(Box());
  const TestSolid cylinder = AddSolid(Cylinder());
  Shape painted = Sphere();
  painted.color = {0.25, 0.5, 0.75};
  painted.faces[0].color = {1, 0, 0};
  const TestSolid sphere = AddSolid(painted);
  Later(TVX_SetBodyDensity(box.tag, 7.85, TVX_GRAMS_PER_CUBIC_CENTIMETER));
  Later(TVX_ModlSuppressBody(sphere.tag));
  Later(TVX_ObjSetTranslucency(cylinder.tag, 25));
  Later(TVX_ObjSetColor(box.faces.at(1), 5));
  unsigned int steel = 0;
  if (TVX_CreateMaterial({"Steel", "Metals", TVX_ISOTROPIC}, steel) == TVX_NO_ERROR) {
    Later(TVX_AddMaterialProperty(steel, RealProperty("MassDensity", 7.85e-6)));
    TVX_Material_Prop rule{};  // from NX 7
    rule.name = "HardeningRule";
    rule.kind = TVX_PROPERTY_INTEGER;
    rule.intValue = 2;
    Later(TVX_AddMaterialProperty(steel, rule));
    unsigned int bodies[] = {box.tag, cylinder.tag};
    Later(TVX_AssignMaterial(steel, 2, bodies));
  }
  AddMaterials(box.tag);
  StandInKernel& kernel = Kernel();
  int compound = kernel.AddCompound({kernel.Add(Box({0.01, 0.01, 0.01})), kernel.Add(Sphere())});
  tag_list_tvx_s* list = nullptr;
  Later(TVX_CreateSolid(1, &compound, list));
  TVX_ModlDeleteList(list);
  const std::string transmit = folder + "/body";
  // The kernel gets the path as the system writes it.
  std::string windowsPath = transmit;
  std::ranges::replace(windowsPath, '/', '\\');
  kernel.files[transmit] = kernel.files[windowsPath] = {kernel.Add(Cylinder(0.005, 0.01))};
  std::ofstream(NativePath(transmit + ".x_t")) << "body";
  std::string transmitFile = transmit + ".x_t";
  Later(TVX_PS_ImportData(transmitFile.data(), list));
  TVX_ModlDeleteList(list);
  fs::remove(NativePath(transmitFile));
  unsigned int jt = 0, loose = 0;
  Later(TVX_SetJTBuffer(5, Text("JTjt!"), cylinder.tag, jt));
  Later(TVX_SetJTBuffer(3, Text("jt2"), 0, loose));
  int palette[] = {3, 4};
  double rgb[] = {1, 0, 0, 0, 0.5, 1};
  const std::string image = folder + "/small.jpg";
  std::ofstream(NativePath(image), std::ios::binary) << "\xFF\xD8 small preview";
  std::string imageName = image;
  Later(TVX_CreatePreview(imageName.data()));  // after the JT data from NX 5
  fs::remove(NativePath(image));
  unsigned int plain = 0;
  Later(TVX_SetJTBuffer(4, Text("JT 3"), 0, plain));
  Later(TVX_ObjSetTranslucency(plain, 20));
  Later(TVX_SetShapeColor(loose, 2, rgb));
  unsigned int onBox = 0, recoloured = 0;
  Later(TVX_SetJTBuffer(2, Text("jt"), box.tag, onBox));
  Later(TVX_SetShapeColor(onBox, 1, rgb));
  Later(TVX_SetJTBuffer(2, Text("JT"), 0, recoloured));
  Later(TVX_SetShapeColor(recoloured, 2, palette));
  Later(TVX_ObjSetColor(recoloured, 8));

  unsigned int line = 0, point = 0, csys = 0, axis = 0, plane = 0, mesh = 0, matrix = 0;
  Later(TVX_CreateLine({{0, 0, 0}, {10, 0, 0}}, &line));
  Later(TVX_CreatePoint({5, 5, 5}, &point));
  Later(TVX_CreateMatrix({.xAxis = {0, 1, 0}, .yAxis = {0, 0, 1}}, &matrix));
  double origin[] = {1, 2, 3};
  Later(TVX_CSYS_CreateCSys(origin, matrix, &csys));
  unsigned int ellipse = 0, parabola = 0, hyperbola = 0;
  Later(TVX_CreateEllipse({{0, 0, 0}, 6, 3, 0, 1, 0, matrix}, &ellipse));
  Later(TVX_CreateParabola({{0, 0, 0}, 2, 0, -1, 1, 0, matrix}, &parabola));
  Later(TVX_CreateHyperbola({{0, 0, 0}, 5, 3, -1, 1, 0, matrix}, &hyperbola));
  Later(TVX_CreateFixedDatumAxis(TVX_AXIS_X, &axis));
  Later(TVX_CreateFixedDatumPlane({.point = {0, 0, 0}, .normal = {0, 0, 1}}, &plane));
  double points[][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  unsigned int corners[] = {0, 1, 2};
  TVX_Facet facet = {3, corners, nullptr};
  TVX_Facet_Parameters parameters = {3};
  Later(TVX_CreateFacetedModel(parameters, &mesh, 3, points, 1, &facet, 0, nullptr));
  Later(TVX_ObjSetTranslucency(mesh, 10));
  Name(mesh);
  Name(jt);
  Name(box.tag);
  TVX_FacetColourRecord colors[3] = {};
  colors[0] = {0, TVX_FACET_MESH_COLOR, {}};
  colors[0].colorIndex = 6;
  colors[1] = {0, 1, {}};
  colors[1].colorIndex = 9;
  colors[2] = {0, 2, {}};
  colors[2].rgb[0] = 0.5;
  Later(part.SetFacetTopologyItem(mesh, 3, colors));

  unsigned int set = 0, model = 0;
  unsigned int members[] = {box.tag, cylinder.tag, line, point, csys, axis, plane, mesh, jt, loose};
  Later(TVX_ASSEM_CreateRefSet(Text("Model Parts"), origin, nullptr, members, 10, set));
  unsigned int bare = 0;
  Later(TVX_ASSEM_CreateRefSet(Text("bare"), origin, nullptr, nullptr, 0, bare));
  Later(part.AskStandardReferenceSet("MODEL", fillMode, model));
  if (version >= kNx5 && version <= kNx12) {
    GdtBody body(Strip(40));
    AddGdt(body);
    // A datum on a round face, to which a frame refers, stands on an axis.
    TestSolid round = AddSolid(Cylinder(0.02, 0.05));
    unsigned int datum = 0, frame = 0;
    Later(TVX_GDT_CreateDatumIdentifier({"B"}, {1, &round.faces[0], "Round", nullptr, 1, 2, 3},
                                        &datum));
    Drawing drawing{{{round.edges.at(0)}, {round.edges.at(1)}}};
    Later(drawing.Show(datum));
    TVX_GDT_ToleranceCell cell = {51, 52, 0.75, 53, 54};
    TVX_GDT_Frame row = {&cell, &datum};
    Later(TVX_GDT_CreateFCF({TVX_GDT_PERPENDICULARITY, 1, &row},
                            {1, &round.faces[2], "Round top", nullptr, 4, 5, 6}, &frame));
    Later(Leader(round.edges.at(1)).Show(frame));
  }
  return {box, {ellipse, parabola, hyperbola, loose, line, mesh, csys}};
}

// Points whose 32-bit hashes are equal, which stay two points.
void FillFacets(int version) {
  double points[][3] = {{61372, 0, 0}, {79756, 0, 0}, {0, 1000, 0}, {61372, 1000, 0}};
  unsigned int corners[][3] = {{0, 1, 2}, {1, 3, 2}};
  int normalOf[][3] = {{0, 0, 1}, {1, 1, 0}};
  TVX_Facet facets[] = {{3, corners[0], normalOf[0]}, {3, corners[1], normalOf[1]}};
  double normals[][3] = {{0, 0, 1}, {0, 0.6, 0.8}};
  TVX_Facet_Parameters parameters = {3, 0.1, 0.2, 0.3, 0.4, 5000, 6000, 1};
  unsigned int mesh = 0;
  Later(TVX_CreateFacetedModel(parameters, &mesh, 4, points, 2, facets, 2, normals));
  Later(TVX_CreateFacetedModel(parameters, &mesh, 4, points, 2, facets, 0, nullptr));
  if (version > kNx3) return;
  Later(TVX_CreateFacetedModel(parameters, &mesh));
  TVX_Point first[] = {{61372, 0, 0}, {79756, 0, 0}, {79756, 1, 0}, {61372, 1, 0}};
  TVX_Point second[] = {{79756, 0, 0}, {61372, 0, 0}, {61372, -1, 0}};
  unsigned int index = 0;
  Later(TVX_CreateFacet(mesh, 4, first, &index));
  Later(TVX_CreateFacet(mesh, 3, second, &index));
}

unsigned int AddComponent(unsigned int parent, const std::string& path, const char* set,
                          const char* name, double x, bool fromDisk) {
  double at[3] = {x, 10, 0}, axes[6] = {0, 1, 0, -1, 0, 0};
  unsigned int tag = 0;
  std::string file = path;
  Later(TVX_ASSEM_AddPartToAssembly(parent, file.data(), Text(set), Text(name), at, axes, 3, tag,
                                    fromDisk));
  return tag;
}

// Of the part with bodies, still open: the whole part, no set, its named set, an unknown one and
// the entire part, once by a matrix; a component of the first set from disk, twice; the assembly of
// the first set from disk and an open one as sub-assemblies, with overrides; a suppressed
// component; a set of components.
void FillAssembly(unsigned int id, const std::string& solids, const std::string& component,
                  const std::string& oldAssembly, const std::string& middle, unsigned int inMiddle,
                  const Overridden& overridden) {
  const TestSolid& box = overridden.box;
  unsigned int whole = AddComponent(id, solids, nullptr, "WHOLE", 0, false);
  AddComponent(id, solids, "Empty", nullptr, 20, false);
  unsigned int shown = AddComponent(id, solids, "MODEL PARTS", "SHOWN", 40, false);
  AddComponent(id, solids, "no such set", "UNKNOWN", 60, false);
  AddComponent(id, solids, "Entire Part", "ENTIRE", 80, false);
  double transform[3][4] = {{0, -1, 0, 5}, {1, 0, 0, 6}, {0, 0, 1, 7}};
  unsigned int turned = 0;
  std::string file = solids;
  Later(TVX_ASSEM_AddPartToAssembly(id, file.data(), Text("MODEL PARTS"), Text("TURNED"), transform,
                                    300, turned, false));
  AddComponent(id, component, "Empty", "ON DISK", 100, true);
  AddComponent(id, component, nullptr, "WHOLE ON DISK", 120, true);
  unsigned int old = AddComponent(id, oldAssembly, nullptr, "OLD SUB", 140, true);
  unsigned int sub = AddComponent(id, middle, nullptr, "SUB", 160, false);
  const unsigned int gone = AddComponent(id, solids, nullptr, "GONE", 180, false);
  Later(TVX_ASSEM_SuppressComponent(gone));
  Later(TVX_ObjSetColor(whole, 12));
  Later(TVX_ObjSetLayer(shown, 60));
  Later(TVX_ObjSetBlankStatus(old, 1));
  Later(TVX_ObjSetTranslucency(sub, 30));

  double green[] = {0, 1, 0}, blue[] = {0, 0, 1};
  Later(TVX_ASSEM_SetObjectColorOverride(static_cast<int>(box.tag), 1, &whole, green));
  Later(TVX_ASSEM_SetObjectColorOverride(static_cast<int>(box.faces.at(2)), 1, &shown, blue));
  unsigned int path[] = {inMiddle, sub};
  Later(TVX_ASSEM_SetObjectColorOverride(static_cast<int>(box.tag), 2, path, green));
  for (const unsigned int other : overridden.others) {
    Later(TVX_ASSEM_SetObjectColorOverride(static_cast<int>(other), 1, &whole, blue));
  }
  TVX_Attr weight{};
  weight.type = TVX_ATTR_REAL;
  weight.realValue = 2.5;
  weight.measure = -1;
  Later(TVX_ASSEM_SetObjectAttributeOverride(static_cast<int>(inMiddle), 1, &sub, Text("WEIGHT"),
                                             weight));
  TVX_Attr label{};
  label.type = TVX_ATTR_STRING;
  label.stringValue = "links";
  Later(TVX_ASSEM_SetObjectAttributeOverride(static_cast<int>(inMiddle), 1, &sub, Text("SIDE"),
                                             label));

  TVX_PART* part = nullptr;
  Later(TVX::GetPart(id, part));
  if (part != nullptr) {
    Later(part->SetObjectLayerOverride(static_cast<int>(inMiddle), 1, &sub, 40));
    Later(part->SetObjectLayerOverride(static_cast<int>(box.edges.at(0)), 1, &whole, 41));
    for (const unsigned int other : overridden.others) {
      Later(part->SetObjectLayerOverride(static_cast<int>(other), 1, &shown, 42));
    }
    Later(part->SetObjectBlankOverride(static_cast<int>(box.tag), 1, &shown, TVX_BLANKED));
    Later(part->SetObjectBlankOverride(static_cast<int>(inMiddle), 1, &sub, TVX_SHOWN));
  }

  unsigned int set = 0, all = 0, members[] = {whole, shown, sub, old};
  double origin[] = {0, 0, 0};
  Later(TVX_ASSEM_CreateRefSet(Text("COMPONENTS"), origin, nullptr, members, 4, set));
  Later(TVX_ASSEM_CreateRefSet(Text("ALL"), origin, nullptr, nullptr, 0, all));
  if (part != nullptr) Later(part->ApplyType64Object(all));
}

// Drafting notes and labels; PMI notes, labels, datum symbols, balloons, frames and dimensions of
// each kind on the edges of bodies; views, a camera, a palette, groups, layers and the other
// settings of the display.
template <class Object>
TVX_PmiDisplayInstance* Place(Object& object, double x, unsigned int matrix) {
  TVX_PmiDisplayInstance* display = nullptr;
  const double origin[] = {x, 20, 0};
  if (object.CreateDisplayInstance(display) != TVX_NO_ERROR) {
    ++refusedLater;
    return nullptr;
  }
  Later(display->SetOrigin(origin));
  Later(display->SetMatrix(matrix));
  return display;
}

// Two leaders in a mode, tied to an edge in modes 3 and 4, which take one only.
void AddLeaders(TVX_PmiDisplayInstance& display, int mode, unsigned int edge) {
  Later(display.SetLeaderMode(mode));
  for (int i = 0; i < (mode >= 3 ? 1 : 2); ++i) {
    TVX_AnnotationLeader* leader = nullptr;
    if (display.CreateLeader(leader) != TVX_NO_ERROR) {
      ++refusedLater;
      continue;
    }
    const double start[] = {10, 20, 0}, end[] = {10.0 * i, 0, 0}, bend[][3] = {{5, 10, 0}};
    Later(leader->SetLeaderType(1 + 4 * mode + i));
    Later(leader->SetStubDirection(i));
    Later(leader->SetStubLength(2 + mode));
    Later(leader->SetStartPoint(start));
    Later(leader->SetEndPoint(end));
    Later(leader->SetVertices(1, bend));
    const double along[] = {0.5};
    if (mode >= 3) Later(leader->AttachToObject(edge, i == 0 ? along : nullptr));
    if (mode == TVX_LEADER_DATUM_ON_PLAIN) {
      const double third[] = {12, 18, 0}, fourth[] = {14, 16, 0};
      Later(leader->SetThirdPoint(third));
      Later(leader->SetFourthPoint(fourth));
    } else {
      Later(leader->SetSecondIntegerOption(5));
    }
  }
}

// A dimension of a type between two edges of the body, or of one edge when radial; a tolerance of
// -1 is none.
void AddDimension(TVX_PMI& pmi, unsigned int matrix, int type, int tolerance, double value,
                  const TestSolid& body) {
  const bool radial = type >= TVX_DIMENSION_RADIUS;
  TVX_PmiDimension* dimension = nullptr;
  if (pmi.CreateDimensionObject(type, dimension) != TVX_NO_ERROR) {
    ++refusedLater;
    return;
  }
  const double where[] = {14, 23, 0};
  Later(dimension->SetValue(value));
  Later(dimension->SetFirstObject(body.edges.at(0), nullptr));
  if (!radial) {
    Later(dimension->SetSecondObject(body.edges.at(body.edges.size() > 4 ? 4 : 1), nullptr));
  }
  Later(dimension->SetOrigin(where));
  Later(dimension->SetMatrix(matrix));
  Later(dimension->SetTextPosition(TVX_DIMENSION_MAIN_TEXT, where));
  Later(dimension->SetPrecision(TVX_DIMENSION_MAIN_TEXT, 1 + (tolerance + 1) % 4));
  Later(dimension->AddAssociatedObject(body.tag));
  if (tolerance == 0) {
    const LineAttributes thin = {{0, 0.5, 0}, TVX_FONT_DASHED, TVX_WIDTH_1};
    TVX_AnnotationTextPreferences* lettering = nullptr;
    TVX_DimensionLineAndArrowParms* lines = nullptr;
    if (dimension->AskLineArrowPreferences(lines) == TVX_NO_ERROR) {
      for (const int side : {0, 1}) {
        Later(lines->SetExtensionLineAttributes(side, &thin));
        Later(lines->SetSecondLineAttributes(side, &thin));
        Later(lines->SetDimensionLineAttributes(side, &thin));
      }
      Later(lines->SetArrowheadLength(4));
      Later(lines->SetArrowheadAngle(25));
      Later(lines->SetDotDiameter(1.5));
    }
    Later(dimension->SetTextParameter(TVX_DIMENSION_MAIN_TEXT, 12));
    if (dimension->AskLetteringPreferences(TVX_DIMENSION_MAIN_TEXT, lettering) == TVX_NO_ERROR) {
      Later(lettering->SetCharacterSize(3.5));
    }
  }
  TVX_DimensionLineAndArrowParms* arrows = nullptr;
  if (dimension->AskLineArrowPreferences(arrows) == TVX_NO_ERROR) {
    for (const int side : {0, 1}) {
      const double start[] = {side ? 15.0 : 10.0, 20, 0}, tip[] = {side * 25.0, 20, 0},
                   foot[] = {side * 25.0, 0, 0};
      if (type == TVX_DIMENSION_ANGULAR) {
        const double arc[] = {14, 13, 0, 10, side ? 2.0 : 0.0, side ? 3.0 : 1.0};
        Later(arrows->SetArcPoints(side, arc));
      } else {
        Later(arrows->SetDimensionLine(side, start, tip));
      }
      Later(arrows->SetSidePoint(side, tip));
      if (!radial) Later(arrows->SetExtensionLine(side, foot, tip));
      Later(arrows->SetArrowheadType(side, 1 + side + tolerance % 3));
    }
  }
  if (radial) {
    TVX_DimensionRadialPreferences* prefix = nullptr;
    if (dimension->AskRadialPreferences(prefix) == TVX_NO_ERROR) {
      Later(prefix->SetPrefixMode(tolerance % 3));
      Later(prefix->SetDiameterPrefixStyle(tolerance % 4));
      Later(prefix->SetRadiusPrefixStyle((tolerance + 2) % 4));
      if (tolerance % 2 == 0) Later(prefix->SetPrefixText("R"));
      Later(prefix->SetRadialValue(12.5));
      const double prefixAt[] = {10, 23, 0};
      Later(dimension->SetTextPosition(TVX_DIMENSION_RADIAL_TEXT, prefixAt));
      Later(dimension->SetTextParameter(TVX_DIMENSION_RADIAL_TEXT, 4));
    }
  }
  if (tolerance >= 0) {
    TVX_DimensionTolerancePreferences* limits = nullptr;
    if (dimension->CreateTolerance(tolerance, limits) == TVX_NO_ERROR) {
      Later(limits->SetUpperTolerance(0.1));
      Later(limits->SetLowerTolerance(-0.05));
      Later(dimension->SetTextPosition(TVX_DIMENSION_TOLERANCE_TEXT, where));
    }
  }
  Later(dimension->Create());
  unsigned int made = 0;
  if (tolerance == 1 && dimension->AskAnnotationTag(made) == TVX_NO_ERROR) {
    Name(made);
    Later(TVX_ObjSetLayer(made, 50));
    Later(TVX_ObjSetBlankStatus(made, 1));
  }
}

void AddPmi(TVX_PMI& pmi, unsigned int matrix, const TestSolid& box, const TestSolid& round) {
  const char* const lines[] = {"PMI", "\xE6\x97\xA5"};
  TVX_PmiNote* note = nullptr;
  if (pmi.CreateNoteObject(note) == TVX_NO_ERROR) {
    Later(note->SetText(2, lines));
    Later(note->AddAssociatedObject(box.edges.at(0)));
    if (TVX_PmiDisplayInstance* display = Place(*note, 0, matrix)) {
      TVX_AnnotationTextPreferences* lettering = nullptr;
      if (display->AskLetteringPreferences(lettering) == TVX_NO_ERROR) {
        const double red[] = {1, 0, 0};
        Later(lettering->SetAlignmentPosition(TVX_ALIGN_TOP_LEFT));
        Later(lettering->SetTextColor(red));
        Later(lettering->SetCharacterSize(4));
        Later(lettering->SetTextAngle(0.5));
      }
      Later(display->SetTextWidth(30));
      const double textAt[] = {2, 22, 0};
      const TVX_AnnotationLineAttributes dashed = {{0.5, 0, 0.5}, TVX_FONT_DASHED, TVX_WIDTH_2};
      Later(display->SetTextOrigin(textAt));
      Later(display->SetLineAttributes(&dashed));
      Later(display->SetNoteOption(3));
      if (lettering != nullptr) Later(lettering->SetFrameHeightFactor(1.5));
      TVX_AnnotationLineArrowPreferences* lineArrow = nullptr;
      if (display->AskLineArrowPreferences(lineArrow) == TVX_NO_ERROR) {
        Later(lineArrow->SetFirstLineAttributes(&dashed));
        Later(lineArrow->SetSecondLineAttributes(&dashed));
        Later(lineArrow->SetArrowheadLength(3));
        Later(lineArrow->SetArrowheadAngle(20));
        Later(lineArrow->SetDotDiameter(1));
        Later(lineArrow->SetSecondLength(4));
        Later(lineArrow->SetStubGap(0.5));
        Later(lineArrow->SetNoteValue2(0.2));
      }
      AddLeaders(*display, 1, box.edges.at(1));
    }
    Later(note->Create());
    unsigned int made = 0;
    if (note->AskTag(made) == TVX_NO_ERROR) {
      Name(made);
      Later(TVX_ObjSetColor(made, 6));
      Later(TVX_ObjSetLayer(made, 51));
    }
  }
  for (int type = TVX_CLOSED_ARROW; type <= TVX_FILLED_DATUM_TRIANGLE; ++type) {
    TVX_PmiNote* typed = nullptr;
    TVX_AnnotationLeader* leader = nullptr;
    if (pmi.CreateNoteObject(typed) != TVX_NO_ERROR) {
      ++refusedLater;
      break;
    }
    Later(typed->SetText(1, lines));
    TVX_PmiDisplayInstance* display = Place(*typed, type, matrix);
    if (display != nullptr && display->CreateLeader(leader) == TVX_NO_ERROR) {
      const double start[] = {type * 1.0, 20, 0}, end[] = {type * 1.0, 0, 0};
      Later(leader->SetLeaderType(type));
      Later(leader->SetStubDirection(type % 4 + 1));
      Later(leader->SetStartPoint(start));
      Later(leader->SetEndPoint(end));
    }
    Later(typed->Create());
  }
  unsigned int tag = 0, annotation = 0;
  double origin[] = {5, 5, 0};
  Later(TVX_PMI_CreateNote(SampleText(), origin, matrix, tag, annotation));
  double bends[][3] = {{3, 3, 0}};
  TVX_ANNOTATION_LeaderParms_2 leaders[2] = {};
  for (int i = 0; i < 2; ++i) {
    leaders[i] = {.leaderMode = i,
                  .attachPoint = {0, 0, 0},
                  .originPoint = {5, 5, 0},
                  .stubSide = i,
                  .leaderLength = 3,
                  .vertexCount = 1,
                  .vertices = bends,
                  .leaderType = 3 + i,
                  .arrowAngle = 0.5,
                  .arrowLength = 2,
                  .dotDiameter = 1,
                  .secondLength = 4,
                  .objectTag = box.edges.at(2)};
  }
  Later(TVX_PMI_CreateLabel(SampleText(), 2, leaders, origin, matrix, tag, annotation));
  Later(pmi.AssociateObjects(tag, round.tag));
  Later(pmi.AssociateObjects(tag, round.faces.at(1)));
  Later(pmi.SetSuppressionStatus(tag, true));

  TVX_PmiDatumFeatureSymbol* symbol = nullptr;
  if (pmi.CreateDatumFeatureSymbolObject(symbol) == TVX_NO_ERROR) {
    Later(symbol->SetLabel("C"));
    if (TVX_PmiDisplayInstance* display = Place(*symbol, 20, matrix)) {
      AddLeaders(*display, 3, box.edges.at(3));
    }
    Later(symbol->Create());
    unsigned int made = 0;
    if (symbol->AskTag(made) == TVX_NO_ERROR) Later(TVX_ObjSetColor(made, 7));
  }
  for (int type = TVX_BALLOON_CIRCLE; type <= TVX_BALLOON_NO_SYMBOL; ++type) {
    TVX_PmiBalloon* balloon = nullptr;
    if (pmi.CreateBalloonObject(type, balloon) != TVX_NO_ERROR) {
      ++refusedLater;
      break;
    }
    Later(balloon->SetText("7"));
    Later(balloon->SetLowerText("2"));
    Later(balloon->SetSize(5 + type));
    Place(*balloon, 40 + type, matrix);
    Later(balloon->Create());
  }

  for (int characteristic = TVX_GDT_STRAIGHTNESS; characteristic <= 15; ++characteristic) {
    const int rows = characteristic % 3 == 0 ? 2 : 1;
    TVX_PmiFeatureControlFrame* frame = nullptr;
    if (pmi.CreateFeatureControlFrameObject(characteristic, rows > 1, frame) != TVX_NO_ERROR) {
      ++refusedLater;
      continue;
    }
    Later(frame->CreateFrames(rows));
    for (int i = 0; i < rows; ++i) {
      TVX_AnnotationFrameData* row = nullptr;
      if (frame->AskFrame(i, row) != TVX_NO_ERROR) continue;
      Later(row->SetToleranceZoneShape(characteristic % 3));
      Later(row->SetToleranceText(i == 0 ? "0.05" : "0.1"));
      Later(row->SetToleranceMaterialCondition(characteristic % 4));
      TVX_AnnotationToleranceModifiers* modifiers = nullptr;
      if (row->AskToleranceModifiers(modifiers) == TVX_NO_ERROR) {
        Later(modifiers->SetFreeState(characteristic % 2 == 0));
        Later(modifiers->SetTangentPlane(characteristic % 3 == 0));
        Later(modifiers->SetStatistical(characteristic % 5 == 0));
        Later(modifiers->SetProjectedZone(characteristic == 4));
        if (characteristic == 4) Later(modifiers->SetProjectedZoneText("10"));
      }
      Later(row->SetUnitBasis(true));
      Later(row->SetUnitBasisType(1));
      Later(row->SetUnitBasisValue1("25"));
      Later(row->SetUnitBasisValue2("10"));
      if (modifiers != nullptr && characteristic % 4 == 1) {
        Later(modifiers->SetUnequallyDisposed(true));
        Later(modifiers->SetUnequallyDisposedText("0.02"));
        Later(modifiers->SetCommonZone(true));
        Later(modifiers->SetMaximum(true));
        Later(modifiers->SetMaximumText("0.3"));
      }
      TVX_AnnotationDatumReference* cells[3] = {};
      Later(row->AskPrimaryDatumReference(cells[0]));
      if (characteristic % 2 == 0) Later(row->AskSecondaryDatumReference(cells[1]));
      if (characteristic % 4 == 0) Later(row->AskTertiaryDatumReference(cells[2]));
      const char* const labels[] = {"A", "B", "C"};
      for (int j = 0; j < 3; ++j) {
        if (cells[j] == nullptr) continue;
        Later(cells[j]->SetLabelCount(1 + j % 2));
        Later(cells[j]->SetLabelText(0, labels[j]));
        Later(cells[j]->SetMaterialCondition(0, j + 1));
        Later(cells[j]->SetFreeState(0, j == 1));
        Later(cells[j]->SetProjected(0, j == 2));
      }
    }
    if (TVX_PmiDisplayInstance* display = Place(*frame, 60, matrix)) {
      if (characteristic % 3 != 1) AddLeaders(*display, characteristic % 5, round.edges.at(0));
    }
    Later(frame->Create());
    unsigned int made = 0;
    if (characteristic == 2 && frame->AskTag(made) == TVX_NO_ERROR) {
      double blue[] = {0, 0, 1};
      Later(TVX_ObjSetColor(made, blue));
      Later(TVX_ObjSetBlankStatus(made, 1));
    }
  }

  for (int type = TVX_DIMENSION_PARALLEL; type <= TVX_DIMENSION_DIAMETER; ++type) {
    const TestSolid& body = type >= TVX_DIMENSION_RADIUS ? round : box;
    for (int tolerance = -1; tolerance <= TVX_DIMENSION_LOWER_LIMIT_FIRST; ++tolerance) {
      AddDimension(pmi, matrix, type, tolerance, type == TVX_DIMENSION_ANGULAR ? 90 : 25, body);
    }
  }
  AddDimension(pmi, matrix, TVX_DIMENSION_ANGULAR, 0, 270, box);
  AddDimension(pmi, matrix, TVX_DIMENSION_PARALLEL, 0, 40, round);  // from a circular edge
}

void FillAnnotations(TVX_PART& part, int version) {
  unsigned int matrix = 0, tag = 0;
  Later(TVX_CreateMatrix({.xAxis = {1, 0, 0}, .yAxis = {0, 1, 0}}, &matrix));
  if (version < kNx1) return;
  double origin[] = {30, 40, 0};
  TVX_ANNOTATION_LeaderParms leader = SampleLeader();
  TVX_ANNOTATION_ArrowParms arrow = SampleArrow();
  for (int alignment = TVX_ALIGN_TOP_LEFT; alignment <= TVX_ALIGN_BOTTOM_RIGHT; ++alignment) {
    TVX_ANNOTATION_TextParms text = SampleText();
    text.alignment = alignment;
    Later(TVX_ANNOTATION_CreateNote(text, origin, matrix, &tag));
    Name(tag);
  }
  Later(TVX_ANNOTATION_CreateNote(SampleText(), origin, &tag));
  Later(TVX_ObjSetColor(tag, 11));
  Later(TVX_ObjSetBlankStatus(tag, 1));
  Later(TVX_ANNOTATION_CreateLabel(SampleText(), 1, &leader, 1, &arrow, origin, matrix, &tag));
  Later(TVX_ANNOTATION_CreateLabel(SampleText(), 1, &leader, 1, &arrow, origin, &tag));
  if (version < kNx5) return;
  const TestSolid box = AddSolid(Box()), round = AddSolid(Cylinder());
  TVX_PMI* pmi = nullptr;
  if (part.AskPmiInterface(pmi) == TVX_NO_ERROR) AddPmi(*pmi, matrix, box, round);
}

void FillDisplay(unsigned int partId, const std::string& folder, bool inch) {
  unsigned int lines[3] = {}, group = 0, inner = 0, view = 0, matrix = 0, category = 0;
  Later(TVX_ObjSetCreateColor(TVX_TYPE_LINE, 0, 0, 7));
  Later(TVX_ObjSetCreateFont(TVX_TYPE_ARC, 0, 0, TVX_FONT_DASHED, TVX_WIDTH_2));
  Later(TVX_ObjModifyDefaults(9, 12, TVX_FONT_PHANTOM, TVX_WIDTH_3, 20));
  for (int i = 0; i < 3; ++i) Later(TVX_CreateLine({{0, 5.0 * i, 0}, {9, 5.0 * i, 0}}, &lines[i]));
  Later(TVX_ObjSetBlankStatus(lines[0], 1));
  Later(TVX_ObjSetFont(lines[2], 4 * (TVX_FONT_DOTTED + 1) + 1));
  Later(TVX_CreateGroup({"Inner", {0, 0, 0}, 2, lines, true}, &inner));
  unsigned int members[] = {inner, lines[2]};
  Later(TVX_CreateGroup({nullptr, {1, 1, 0}, 2, members, false}, &group));
  Later(TVX_ObjSetColor(group, 4));
  Later(TVX_ObjSetTranslucency(group, 40));
  Later(TVX_ObjSetLayer(lines[1], 31));
  Later(TVX_LayerSetStatus(30, TVX_LAYER_HIDDEN));
  Later(TVX_LayerSetStatus(31, TVX_LAYER_VISIBLE));
  Later(TVX_LayerSetStatus(32, TVX_LAYER_WORK));
  TVX_LayerCategoryInfo info = {"Lines", {}, "Lines of the outline"};
  info.layers[29] = info.layers[30] = true;
  Later(TVX_LayerCreateCategory(info, &category));
  // A font that the part has already, and two new ones: a system font from NX 8, a plain one.
  int font = 0;
  Later(TVX_AddFont(Text("blockfont"), 1, font));
  Later(TVX_AddFont(Text("Consolas"), 1, font));
  Later(TVX_AddFont(Text("leroy"), 0, font));
  Later(TVX_GridSetOptions(1, 2, 1));
  Later(TVX_SetAngleTolerance(0.01));
  Later(TVX_SetDistanceTolerance(0.002));
  Later(TVX_SetDefaultDensity(2.7, TVX_GRAMS_PER_CUBIC_CENTIMETER));

  Later(TVX_CreateMatrix({.xAxis = {0, 1, 0}, .yAxis = {0, 0, 1}}, &matrix));
  Later(TVX_CreateView({"SIDE", matrix}, view));
  for (const unsigned int projection : {TVX_PARALLEL, TVX_PERSPECTIVE}) {
    TVX_CAMERA camera{};
    camera.name = projection == TVX_PARALLEL ? "Flat" : "Deep";
    camera.projection = projection;
    camera.scale = 2;
    camera.frontDistance = 1;
    camera.backDistance = 100;
    camera.eyePoint[2] = 50;
    camera.eyeDistance = 50;
    camera.viewAngle = 30;
    camera.farDistance = 200;
    unsigned int made = 0;
    Later(TVX_CreateDisplayCamera(camera, view, made));
  }
  Later(TVX_SetWorkView(view));
  TVX_PART* part = nullptr;
  Later(TVX::GetPart(partId, part));
  if (part != nullptr) {
    const double extents[] = {50, -50, 1, 2, 3, -40, 40, -30, 30}, sky[] = {0.5, 0.7, 1},
                 ground[] = {0.3, 0.2, 0.1};
    for (unsigned int kind = 0; kind <= 2; ++kind) {
      unsigned int other = 0;
      const std::string name = "RENDERED " + std::to_string(kind);
      Later(TVX_CreateView({name.c_str(), matrix}, other));
      Later(part->SetViewData(other, {kind, kind % 3, 2 - kind, kind + 1, {0.2, 0.4, 0.6}}));
    }
    Later(part->SetViewData(view, {0, 0, 1, 0, {-1, 0, 0}}));
    Later(part->SetViewExtents(view, extents));
    Later(part->SetBackgroundFlag(0, 1));
    Later(part->SetBackgroundFlag(1, 0));
    Later(part->SetColorTableBackground(sky));
    Later(part->SetBackgroundColors(0, sky, ground));
    Later(part->SetBackgroundColors(1, ground, sky));
  }

  TVX_ColorPalette_2 palette{};
  for (int i = 0; i < 216; ++i) {
    const int red = i / 36, green = i / 6 % 6, blue = i % 6;  // six steps of each
    palette.colors[i] = {red / 5.0, green / 5.0, blue / 5.0, nullptr};
  }
  palette.colors[3].name = Text("Signal");
  if (!inch) {
    Later(TVX_SetColorPalette(palette));
    return;
  }
  // In inch parts, from a palette file and in whole numbers.
  std::string file = folder + "/colors.cdf";
  std::ofstream(NativePath(file), std::ios::binary)
      << "PALETTE\nCOLORS\n"
      << std::string(32, ' ') << "0.1 0.2 0.3\n"
      << std::string("Sea") + std::string(29, ' ') << "0 0.4 0.8\nshort\n"
      << std::string("Sand") + std::string(28, ' ') << "+0.9 0.8 x\n";
  TVX_ColorPalette_2 loaded{};
  Later(TVX_InitializeColorPalette(file.data(), loaded));
  fs::remove(NativePath(file));
  TVX_ColorPalette whole{};
  for (int i = 0; i < 216; ++i) {
    whole.colors[i] = {static_cast<int>(loaded.colors[i].red * 255),
                       static_cast<int>(loaded.colors[i].green * 255),
                       static_cast<int>(loaded.colors[i].blue * 255), loaded.colors[i].name};
  }
  Later(TVX_SetColorPalette(whole));
  for (const auto& color : loaded.colors) TVX_DeleteMemory(color.name);
}

// An attribute of each type on the object and on the part; before NX 8 a part takes strings only.
void AddAttributes(unsigned int partId, unsigned int tag) {
  std::vector<TVX_Attr> values(7);
  values[0].type = TVX_ATTR_INTEGER;
  values[0].integerValue = -7;
  values[1].type = TVX_ATTR_REAL;
  values[1].realValue = 12.5;
  values[1].measure = TVX_MEASURE_LENGTH;
  values[1].unit = TVX_LENGTH_CM;
  values[2].type = TVX_ATTR_SAVE_TIME;
  values[3].type = TVX_ATTR_NULL;
  values[4].type = TVX_ATTR_STRING;
  values[4].stringValue = "text";
  values[4].secondString = "more";
  values[5].type = TVX_ATTR_DATE_TIME;
  const unsigned short when[] = {30, 15, 9, 24, 12, 2024};
  std::copy(std::begin(when), std::end(when), values[5].dateTime);
  values[6].type = TVX_ATTR_BOOLEAN;
  values[6].booleanValue = true;
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i].type != TVX_ATTR_REAL) values[i].measure = -1;
    std::string title = "A" + std::to_string(i);
    Later(TVX_Obj_AttrAssign(tag, title.data(), values[i]));
    Later(TVX_Part_AttrAssign(partId, title.data(), values[i]));
  }
}

// Curves and datums of the forms that the component lacks, and a work coordinate system, each
// named.
void AddCurves() {
  unsigned int matrix = 0, tag = 0, csys = 0;
  Later(TVX_CreateMatrix({.xAxis = {0, 0, 1}, .yAxis = {1, 0, 0}}, &matrix));
  Later(TVX_CreateParabola({{1, 2, 0}, 3, 0, -2, 4, 0.25, matrix}, &tag));
  Name(tag);
  Later(TVX_CreateHyperbola({{0, 0, 0}, 4, 2, -1, 1.5, 0.5, matrix}, &tag));
  Name(tag);
  Later(TVX_CreateConic({TVX_CONIC_ELLIPSE, {1, 1, 1}, 0, 3, 5, 2, 0.1, matrix}, &tag));
  Name(tag);
  Later(TVX_CreateConic({TVX_CONIC_PARABOLA, {1, 1, 1}, -1, 2, 5, 0, 0.2, matrix}, &tag));
  Name(tag);
  Later(TVX_CreateConic({TVX_CONIC_HYPERBOLA, {1, 1, 1}, -1, 1, 5, 3, 0.3, matrix}, &tag));
  Name(tag);
  double knots[] = {0, 0, 0, 0.5, 1, 1, 1};
  double poles[] = {0, 0, 0, 1, 10, 0, 0, 0.5, 10, 10, 0, 1, 20, 10, 5, 2};
  Later(TVX_CreateBCurve(4, 3, knots, poles, &tag));
  Name(tag);
  Later(TVX_CreateDatumAxis({TVX_AXIS_POINT_AND_DIRECTION, {1, 2, 3}, {0, 1, 0}}, &tag));
  Name(tag);
  Later(TVX_CreateDatumAxis({TVX_AXIS_TWO_POINTS, {1, 2, 3}, {4, 6, 3}}, &tag));
  Name(tag);
  Later(TVX_CreateFixedDatumPlane_2(
      {{0, 0, 5}, {0, 0, 2}, {{-5, 5, 5}, {5, 5, 5}, {-5, -5, 5}, {5, -5, 5}}}, &tag));
  Name(tag);
  double origin[] = {10, 0, 0};
  Later(TVX_CSYS_CreateCSys(origin, matrix, &csys));
  for (const TVX_Point point : {TVX_Point{1, 1, 1}}) {
    Later(TVX_CreatePoint(point, &tag));
    Name(tag);
  }
  Later(
      TVX_CreateArc({.center = {0, 0, 0}, .radius = 4, .endAngle = 2, .matrixTag = matrix}, &tag));
  Name(tag);
  Later(TVX_CreateLine({{0, 0, 0}, {3, 4, 0}}, &tag));
  Name(tag);
  Later(TVX_CreateFixedDatumPlane({.point = {0, 0, 0}, .normal = {1, 0, 0}}, &tag));
  Name(tag);
  Name(csys);
  Later(TVX_CSYS_SetWCS(csys));
}

// A part whose preview is `size` bytes long.
void WritePreviewPart(const std::string& folder, const std::string& name, int version,
                      size_t size) {
  const std::string image = folder + "/preview.jpg";
  {
    std::ofstream out(NativePath(image), std::ios::binary);
    std::string bytes(size, 'p');
    bytes[0] = '\xFF';
    out << bytes;
  }
  TVX_PART* part = nullptr;
  std::string path = folder + "/" + name;
  if (TVX::CreatePartFile(path.data(), version, TVX_MILLIMETERS, part, true, false) !=
      TVX_NO_ERROR) {
    ++refusedLater;
    return;
  }
  std::string imageName = image;
  Later(TVX_CreatePreview(imageName.data()));
  Later(TVX_CloseFile(part->AskPartId()));
  fs::remove(NativePath(image));
}

// Branches that the parts above leave, in a part of each code whose name lies beyond the 16-bit
// code points: datum labels past Z and past the longest label, a stub to the right, densities in
// each unit, datum planes whose corners turn against their normal or whose normal lies between two
// axes, the display settings of a datum axis, a coordinate system and a solid's edge, the forms of
// the part's interface that take a font code, JT data from a file, a drafting label attached to a
// line, a PMI note's colour, and lengths on a component.
void WriteTail(const std::string& folder) {
  for (const int version : kVersions) {
    if (Skipped(version)) continue;
    std::string name = folder + "/" + std::to_string(version) + "_tail_\xF0\x9F\x8C\xB2.prt";
    TVX_PART* part = nullptr;
    if (TVX::CreatePartFile(name.data(), version, TVX_INCHES, part, true, false) != TVX_NO_ERROR) {
      ++refusedLater;
      continue;
    }
    Later(TVX_SetDefaultDensity(0.1, TVX_POUNDS_PER_CUBIC_INCH));
    unsigned int tag = 0;
    Later(TVX_CreateFixedDatumPlane_2(
        {{0, 0, 5}, {0, 0, -2}, {{-5, 5, 5}, {5, 5, 5}, {-5, -5, 5}, {5, -5, 5}}}, &tag));
    Later(TVX_CreateFixedDatumPlane({.point = {1, 2, 3}, .normal = {0.6, 0, 0.8}}, &tag));
    Later(TVX_CreateDatumAxis({TVX_AXIS_POINT_AND_DIRECTION, {0, 0, 0}, {0, 0, 1}}, &tag));
    Later(TVX_ObjSetColor(tag, 5));
    // The forms of the part's own interface that take a font code, and a curve without a form
    // flag; a coordinate system in a line style of its own.
    Later(part->ObjModifyDefaults(3, 1, 4 * (TVX_FONT_DASHED + 1) + TVX_WIDTH_2, 10));
    Later(part->ObjSetCreateFont(TVX_TYPE_LINE, 0, 0, 4 * (TVX_FONT_CENTERLINE + 1) + TVX_WIDTH_1));
    const double knots[] = {0, 0, 0, 1, 1, 1}, poles[] = {0, 0, 0, 1, 5, 5, 0, 1, 10, 0, 0, 1};
    Later(part->CreateBCurve(3, 3, knots, poles, &tag));
    unsigned int line = 0, matrix = 0, csys = 0;
    Later(TVX_CreateLine({{0, 0, 0}, {8, 6, 0}}, &line));
    Later(TVX_CreateMatrix({.xAxis = {1, 0, 0}, .yAxis = {0, 1, 0}}, &matrix));
    double origin[] = {-4, 0, 0};
    Later(TVX_CSYS_CreateCSys(origin, matrix, &csys));
    Later(TVX_ObjSetFont(csys, 4 * (TVX_FONT_DOTTED + 1) + TVX_WIDTH_3));
    if (version >= kNx1) {
      // A drafting label whose leader is attached to the line.
      TVX_ANNOTATION_Attachment attachment = {line, 0, 1, 0, nullptr};
      TVX_ANNOTATION_LeaderParms leader = SampleLeader();
      leader.attachmentCount = 1;
      leader.attachments = &attachment;
      TVX_ANNOTATION_ArrowParms arrow = SampleArrow();
      double at[] = {30, 40, 0};
      Later(TVX_ANNOTATION_CreateLabel(SampleText(), 1, &leader, 1, &arrow, at, matrix, &tag));
      if (version >= kNx5) {
        // A PMI note in a colour of its own, which it takes as red, green and blue from NX 10.
        unsigned int note = 0;
        double green[] = {0.2, 0.8, 0.2};
        Later(TVX_PMI_CreateNote(SampleText(), at, matrix, tag, note));
        Later(TVX_ObjSetColor(note, green));
      }
    }
    if (version >= kNx5) {
      const std::string jt = folder + "/tail.jt";
      std::ofstream(NativePath(jt), std::ios::binary) << "JT tail";
      std::string jtName = jt;
      Later(TVX_SetJTFile(jtName.data(), 0, tag));
      fs::remove(NativePath(jt));
    }
    if (version >= kNx5 && version <= kNx12) {
      GdtBody body;
      Later(TVX_SetBodyDensity(body.solid.tag, 480, TVX_POUNDS_PER_CUBIC_FOOT));
      // Below NX 10 a solid's edges take a colour, and a blanked solid leaves its JT body be.
      if (version < kNx10) {
        Later(TVX_ObjSetColor(body.solid.edges.at(0), 6));
        Later(TVX_ObjSetBlankStatus(body.solid.tag, 1));
      }
      body.Show(body.Datum("Z"));
      Leader leader(body.solid.edges.at(2));
      leader.parms.stubDirection = TVX_STUB_RIGHT;
      leader.parms.stubEnd[0] = 14;
      Later(leader.Show(body.Frame(TVX_GDT_FLATNESS)));
    }
    // An assembly of it, in a density of kilograms, whose component has two lengths, which refer to
    // units of the main segment.
    const unsigned int tailId = part->AskPartId();
    std::string assembly = folder + "/" + std::to_string(version) + "_tail_asm.prt";
    Later(TVX::CreatePartFile(assembly.data(), version, TVX_MILLIMETERS, part, true, false));
    const unsigned int component = AddComponent(part->AskPartId(), name, nullptr, "TAIL", 0, false);
    Later(TVX_SetDefaultDensity(7800, TVX_KILOGRAMS_PER_CUBIC_METER));
    // The label after the longest, which a part's next label shows.
    if (version >= kNx5 && version <= kNx12) {
      GdtBody body;
      body.Show(body.Datum("ZZZZZ"));
    }
    TVX_Attr length{};
    length.type = TVX_ATTR_REAL;
    length.measure = TVX_MEASURE_LENGTH;
    for (const int unit : {TVX_LENGTH_MM, TVX_LENGTH_CM}) {
      length.unit = unit;
      length.realValue = unit == TVX_LENGTH_MM ? 40 : 1.5;
      Later(TVX_Obj_AttrAssign(component, Text(unit == TVX_LENGTH_MM ? "REACH" : "DEPTH"), length));
    }
    Later(TVX_CloseFile(part->AskPartId()));
    Later(TVX_CloseFile(tailId));
  }
}

// A PMI datum symbol and frame in a colour of their own from NX 10, a named symbol, a parallel
// dimension on one edge, a tolerance with a text of its own that has no position, a radial
// dimension given only the point of its second side, and a frame whose plain zone has no text.
void AddRestPmi(TVX_PMI& pmi, const TestSolid& body, int version) {
  unsigned int matrix = 0, made = 0;
  Later(TVX_CreateMatrix({.xAxis = {1, 0, 0}, .yAxis = {0, 1, 0}}, &matrix));
  double orange[] = {1, 0.5, 0};
  TVX_PmiDatumFeatureSymbol* symbol = nullptr;
  if (pmi.CreateDatumFeatureSymbolObject(symbol) == TVX_NO_ERROR) {
    Later(symbol->SetLabel("D"));
    TVX_PmiDisplayInstance* display = Place(*symbol, 25, matrix);
    Later(symbol->Create());
    if (symbol->AskTag(made) == TVX_NO_ERROR) Later(TVX_ObjSetName(made, "SYMBOL", nullptr));
    // The symbol as shown.
    if (display != nullptr && display->AskTag(made) == TVX_NO_ERROR) {
      Later(TVX_ObjSetName(made, "SHOWN", nullptr));
      if (version >= kNx10) Later(TVX_ObjSetColor(made, orange));
    }
  }
  TVX_PmiFeatureControlFrame* frame = nullptr;
  if (pmi.CreateFeatureControlFrameObject(TVX_GDT_FLATNESS, false, frame) == TVX_NO_ERROR) {
    Later(frame->CreateFrames(1));
    TVX_AnnotationFrameData* row = nullptr;
    if (frame->AskFrame(0, row) == TVX_NO_ERROR) {
      Later(row->SetToleranceZoneShape(TVX_ZONE_PLAIN));
    }
    TVX_PmiDisplayInstance* display = Place(*frame, 65, matrix);
    Later(frame->Create());
    if (version >= kNx10 && display != nullptr && display->AskTag(made) == TVX_NO_ERROR) {
      Later(TVX_ObjSetColor(made, orange));
    }
  }
  const double where[] = {14, 23, 0}, tip[] = {25, 20, 0};
  const TestSolid round = AddSolid(Cylinder());
  for (const int type : {TVX_DIMENSION_PARALLEL, TVX_DIMENSION_RADIUS}) {
    TVX_PmiDimension* dimension = nullptr;
    if (pmi.CreateDimensionObject(type, dimension) != TVX_NO_ERROR) {
      ++refusedLater;
      continue;
    }
    Later(dimension->SetValue(12));
    const unsigned int edge = (type == TVX_DIMENSION_PARALLEL ? body : round).edges.at(0);
    Later(dimension->SetFirstObject(edge, nullptr));
    Later(dimension->SetOrigin(where));
    Later(dimension->SetMatrix(matrix));
    Later(dimension->SetTextPosition(TVX_DIMENSION_MAIN_TEXT, where));
    TVX_DimensionLineAndArrowParms* arrows = nullptr;
    if (dimension->AskLineArrowPreferences(arrows) == TVX_NO_ERROR) {
      const double start[] = {10, 20, 0};
      Later(arrows->SetDimensionLine(0, start, tip));
      Later(arrows->SetSidePoint(0, tip));
      Later(arrows->SetSidePoint(1, tip));
      if (type == TVX_DIMENSION_PARALLEL) {
        Later(arrows->SetDimensionLine(1, start, tip));
        Later(arrows->SetExtensionLine(0, start, tip));
        Later(arrows->SetExtensionLine(1, start, tip));
      }
    }
    TVX_DimensionTolerancePreferences* limits = nullptr;
    if (type == TVX_DIMENSION_PARALLEL &&
        dimension->CreateTolerance(TVX_DIMENSION_SYMMETRIC, limits) == TVX_NO_ERROR) {
      Later(limits->SetUpperTolerance(0.2));
    }
    Later(dimension->Create());
  }
}

// Branches that the tail leaves, in a part of each code: a body made after a creation colour for
// sheets, which before NX 10 outranks the kernel's for solids too, a face's own translucency, a
// camera on the work view, JT data grouped by the colours of faces, a GD&T leader with an extension
// line, PMI, from NX 1980 a stress-strain curve, which the catalogue files under another name, a
// group that leaves out a member, and an assembly of it with a further work view and a colour on a
// copy inside a sub-assembly.
void WriteRest(const std::string& folder) {
  for (const int version : kVersions) {
    if (Skipped(version)) continue;
    std::string name = folder + "/" + std::to_string(version) + "_rest.prt";
    TVX_PART* part = nullptr;
    if (TVX::CreatePartFile(name.data(), version, TVX_MILLIMETERS, part, true, false) !=
        TVX_NO_ERROR) {
      ++refusedLater;
      continue;
    }
    Later(TVX_ObjSetCreateColor(TVX_TYPE_BODY, 1, 0, 9));
    const TestSolid body = AddSolid(Box());
    Later(TVX_ObjSetTranslucency(body.faces.at(1), 35));
    if (version >= kNx5) {
      unsigned int view = 0, made = 0;
      Later(TVX_AskWorkView(view));
      TVX_CAMERA camera{};
      camera.name = "Work";
      camera.projection = TVX_PARALLEL;
      camera.scale = 1;
      camera.frontDistance = 2;
      camera.backDistance = 80;
      camera.eyePoint[2] = 40;
      camera.eyeDistance = 40;
      camera.viewAngle = 20;
      camera.farDistance = 160;
      Later(TVX_CreateDisplayCamera(camera, view, made));
    }
    if (version >= kNx5) {
      // JT data on the body whose shapes take the body's colour among others, so that its faces
      // go by colour into the shapes, and a loose one whose shapes all take a colour given later.
      unsigned int onBody = 0, loose = 0;
      int shapes[] = {9, 4};
      double cyan[] = {0, 1, 1};
      Later(TVX_ObjSetColor(body.tag, 9));
      Later(TVX_SetJTBuffer(3, Text("jt!"), body.tag, onBody));
      Later(TVX_SetShapeColor(onBody, 2, shapes));
      Later(TVX_SetJTBuffer(3, Text("JT!"), 0, loose));
      Later(TVX_SetShapeColor(loose, 2, shapes));
      Later(TVX_ObjSetColor(loose, cyan));
    }
    if (version >= kNx5 && version <= kNx12) {
      // A linear GD&T dimension whose leader has an extension line, where its point starts.
      GdtBody gdt;
      Drawing drawing = gdt.NewDrawing();
      TVX_ANNOTATION_Segment stub = {{1, 2, 0}, {3, 2, 0}}, extension = {{4, 6, 0}, {4, 9, 0}};
      TVX_ANNOTATION_LeaderLine lines[] = {{1, &stub, 0}, {1, &extension, 3}};
      drawing.leader.lineCount = 2;
      drawing.leader.lines = lines;
      Later(drawing.Show(gdt.Directed(TVX_GDT_LINEAR)));
    }
    TVX_PMI* pmi = nullptr;
    if (version >= kNx5 && part->AskPmiInterface(pmi) == TVX_NO_ERROR)
      AddRestPmi(*pmi, body, version);
    if (version >= kNx1980) {
      unsigned int steel = 0;
      Later(TVX_CreateMaterial({"Steel", nullptr, TVX_ISOTROPIC}, steel));
      Later(TVX_AddMaterialProperty(steel, RealProperty("StressStrainCurve", 0.25)));
    }
    // A group of a line and of a tag that names nothing, which it leaves out; the group is made
    // all the same, so the result counts among neither.
    unsigned int line = 0, group = 0;
    Later(TVX_CreateLine({{0, 0, 0}, {2, 2, 0}}, &line));
    unsigned int members[] = {line, 999'999};
    (void)TVX_CreateGroup({"PART OF IT", {0, 0, 0}, 2, members, false}, &group);
    // A colour on the copy of a component of a sub-assembly.
    const unsigned int restId = part->AskPartId();
    const std::string stem = folder + "/" + std::to_string(version);
    std::string middle = stem + "_rest_middle.prt", top = stem + "_rest_top.prt";
    Later(TVX::CreatePartFile(middle.data(), version, TVX_MILLIMETERS, part, true, false));
    const unsigned int middleId = part->AskPartId();
    const unsigned int inMiddle = AddComponent(middleId, name, nullptr, "INNER", 0, false);
    if (version < kNx10) {
      // Before NX 10 a component refers to the work view it was added in, here one of the part's.
      unsigned int matrix = 0, view = 0;
      Later(TVX_CreateMatrix({.xAxis = {0, 0, 1}, .yAxis = {0, 1, 0}}, &matrix));
      Later(TVX_CreateView({"FURTHER", matrix}, view));
      Later(TVX_SetWorkView(view));
      AddComponent(middleId, name, nullptr, "AGAIN", 60, false);
    }
    Later(TVX::CreatePartFile(top.data(), version, TVX_MILLIMETERS, part, true, false));
    unsigned int sub = AddComponent(part->AskPartId(), middle, nullptr, "OUTER", 30, false);
    double violet[] = {0.5, 0, 1};
    if (version > kV15) {
      Later(TVX_ASSEM_SetObjectColorOverride(static_cast<int>(inMiddle), 1, &sub, violet));
    }
    Later(TVX_CloseFile(part->AskPartId()));
    Later(TVX_CloseFile(middleId));
    Later(TVX_CloseFile(restId));
  }
}

// Parts named relative to the current folder, which is changed into the corpus's folder for them
// and back; each file keeps where it was made after the change back.
void WriteRelative(const std::string& folder) {
  std::error_code error;
  const fs::path before = fs::current_path(error);
  if (error) {
    ++refusedLater;
    return;
  }
  fs::current_path(NativePath(folder), error);
  if (error) {
    ++refusedLater;
    return;
  }
  for (const int version : kVersions) {
    if (Skipped(version)) continue;
    std::string name = std::to_string(version) + "_relative.prt";
    TVX_PART* part = nullptr;
    if (TVX::CreatePartFile(name.data(), version, TVX_MILLIMETERS, part, true, false) !=
        TVX_NO_ERROR) {
      ++refusedLater;
      continue;
    }
    fs::current_path(before, error);
    Later(TVX_CloseFile(part->AskPartId()));
    fs::current_path(NativePath(folder), error);
  }
  fs::current_path(before, error);
  if (error) ++refusedLater;
}

// Creates an empty part and gives its id, or 0 where it is refused.
unsigned int CreateEmptyPart(const std::string& path, int version) {
  std::string name = path;
  TVX_PART* part = nullptr;
  if (TVX::CreatePartFile(name.data(), version, TVX_MILLIMETERS, part, true, false) !=
      TVX_NO_ERROR) {
    ++refusedLater;
    return 0;
  }
  return part->AskPartId();
}

// Before NX 10, copies of occurrences whose instances lie in a part that cannot be asked for its
// component data: one two levels down whose part was closed before the top took the tree, and one
// in a sub-assembly of NX 1, which has no such data.
void WriteDeepCopies(const std::string& folder) {
  for (const int version : {kNx3, kNx5, kNx7, kNx8}) {
    if (Skipped(version)) continue;
    const std::string stem = folder + "/" + std::to_string(version) + "_deep";
    const std::string leaf = stem + "_leaf.prt", inner = stem + "_inner.prt";
    const std::string oldLeaf = stem + "_nx1_leaf.prt", old = stem + "_nx1.prt";
    const std::string middle = stem + "_middle.prt";
    const unsigned int leafId = CreateEmptyPart(leaf, version);
    const unsigned int innerId = CreateEmptyPart(inner, version);
    AddComponent(innerId, leaf, nullptr, "LEAF", 0, false);
    const unsigned int oldLeafId = CreateEmptyPart(oldLeaf, kNx1);
    const unsigned int oldId = CreateEmptyPart(old, kNx1);
    AddComponent(oldId, oldLeaf, nullptr, "OLD LEAF", 0, false);
    const unsigned int middleId = CreateEmptyPart(middle, version);
    AddComponent(middleId, inner, nullptr, "INNER", 0, false);
    AddComponent(middleId, old, nullptr, "OLD", 20, false);
    Later(TVX_CloseFile(innerId));
    const unsigned int topId = CreateEmptyPart(stem + "_top.prt", version);
    AddComponent(topId, middle, nullptr, "MIDDLE", 0, false);
    for (const unsigned int id : {topId, middleId, oldId, oldLeafId, leafId}) {
      Later(TVX_CloseFile(id));
    }
  }
}

// Before NX 10, one file on disk taken by two sub-assemblies under two spellings of its path; the
// top copies it under both.
void WriteTwoSpellings(const std::string& folder) {
  for (const int version : {kNx1, kNx3, kNx5, kNx7, kNx8}) {
    if (Skipped(version)) continue;
    const std::string stem = folder + "/" + std::to_string(version) + "_spelt";
    const std::string dotted = folder + "/./" + std::to_string(version) + "_spelt.prt";
    Later(TVX_CloseFile(CreateEmptyPart(stem + ".prt", version)));
    const unsigned int plainId = CreateEmptyPart(stem + "_plain.prt", version);
    AddComponent(plainId, stem + ".prt", nullptr, "PLAIN", 0, true);
    const unsigned int dottedId = CreateEmptyPart(stem + "_dotted.prt", version);
    AddComponent(dottedId, dotted, nullptr, "DOTTED", 0, true);
    const unsigned int topId = CreateEmptyPart(stem + "_top.prt", version);
    AddComponent(topId, stem + "_plain.prt", nullptr, "PLAIN", 0, false);
    AddComponent(topId, stem + "_dotted.prt", nullptr, "DOTTED", 20, false);
    for (const unsigned int id : {topId, dottedId, plainId}) Later(TVX_CloseFile(id));
  }
}

int WriteMore(const std::string& folder) {
  std::shared_ptr<Workspace> workspace = Workspace::Get();
  for (const int version : kVersions) {
    if (Skipped(version)) continue;
    for (const bool bigEndian : {false, true}) {
      const std::string stem = folder + "/" + std::to_string(version) + (bigEndian ? "b" : "");
      for (const int units : {TVX_MILLIMETERS, TVX_INCHES}) {
        const bool inch = units == TVX_INCHES;
        std::string solids = stem + (inch ? "_solids_in.prt" : "_solids.prt");
        std::string top = stem + (inch ? "_top_in.prt" : "_top.prt");
        TVX_PART* part = nullptr;
        if (TVX::CreatePartFile(solids.data(), version, units, part, true, bigEndian) !=
            TVX_NO_ERROR) {
          std::fprintf(stderr, "cannot create %s\n", solids.c_str());
          return 1;
        }
        const unsigned int solidsId = part->AskPartId();
        // Each of the four ways of filling the model set.
        const Overridden overridden = FillSolids(*part, folder, version, 1 + 2 * inch + bigEndian);
        std::string middle = stem + (inch ? "_middle_in.prt" : "_middle.prt");
        Later(TVX::CreatePartFile(middle.data(), version, units, part, true, bigEndian));
        const unsigned int middleId = part->AskPartId();
        const unsigned int inMiddle = AddComponent(middleId, solids, "MODEL PARTS", "IN", 0, false);
        Later(TVX::CreatePartFile(top.data(), version, units, part, true, bigEndian));
        FillAssembly(part->AskPartId(), solids, stem + "_w\xC3\xA4l.prt", stem + "_asm.prt", middle,
                     inMiddle, overridden);
        Later(TVX_CloseFile(part->AskPartId()));
        Later(TVX_CloseFile(middleId));
        Later(TVX_CloseFile(solidsId));
      }
      for (const int units : {TVX_MILLIMETERS, TVX_INCHES}) {
        std::string notes = stem + (units == TVX_INCHES ? "_notes_in.prt" : "_notes.prt");
        TVX_PART* part = nullptr;
        if (TVX::CreatePartFile(notes.data(), version, units, part, true, bigEndian) !=
            TVX_NO_ERROR) {
          ++refusedLater;
          continue;
        }
        FillAnnotations(*part, version);
        AddCurves();
        unsigned int point = 0;
        Later(TVX_CreatePoint({7, 8, 9}, &point));
        AddAttributes(part->AskPartId(), point);
        FillDisplay(part->AskPartId(), folder, units == TVX_INCHES);
        Later(TVX_CloseFile(part->AskPartId()));
      }
      if (version < kNx1) continue;
      std::string facets = stem + "_facets.prt";
      TVX_PART* part = nullptr;
      if (TVX::CreatePartFile(facets.data(), version, TVX_MILLIMETERS, part, true, bigEndian) ==
          TVX_NO_ERROR) {
        FillFacets(version);
        Later(TVX_CloseFile(part->AskPartId()));
      } else {
        ++refusedLater;
      }
    }
  }
  // Streams on both sides of the edge of a small sector and of the cut below which a stream goes
  // into the mini stream; at the other codes, one that fills its sectors, and from NX 12 one in the
  // single-file container.
  for (const int version : {kNx1, kNx3, kNx5, kNx7, kNx8, kNx10, kNx12}) {
    if (Skipped(version)) continue;
    // The last needs more sectors of the allocation table than the header lists.
    for (const size_t size : {63, 64, 65, 4095, 4096, 4097, 7'200'000}) {
      if (version != kNx1 && size != 64) continue;
      const std::string name =
          std::to_string(version) + "_preview_" + std::to_string(size) + ".prt";
      WritePreviewPart(folder, name, version, size);
    }
  }
  WriteTail(folder);
  WriteRest(folder);
  WriteRelative(folder);
  WriteDeepCopies(folder);
  WriteTwoSpellings(folder);
  const bool closed = TVX::CloseAllParts() == TVX_NO_ERROR;
  workspace.reset();  // which checks that the kernel got back all that it handed out
  const bool broken = testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
  if (broken) std::fputs("the stand-in kernel or a record's class failed a check\n", stderr);
  return closed && !broken ? 0 : 1;
}

int Write(const std::string& folder) {
  const PinnedEnvironment pinned;
  fs::create_directories(NativePath(folder));
  std::ofstream(NativePath(folder) / kFolderFile, std::ios::binary) << folder;
  for (const int version : kVersions) {
    if (Skipped(version)) continue;
    for (const bool bigEndian : {false, true}) {
      const std::string stem = folder + "/" + std::to_string(version) + (bigEndian ? "b" : "");
      std::string component = stem + "_w\xC3\xA4l.prt", assembly = stem + "_asm.prt";
      TVX_PART* part = nullptr;
      if (TVX::CreatePartFile(component.data(), version, TVX_MILLIMETERS, part, true, bigEndian) !=
          TVX_NO_ERROR) {
        std::fprintf(stderr, "cannot create %s\n", component.c_str());
        return 1;
      }
      FillComponent(*part);
      const unsigned int componentId = part->AskPartId();

      unsigned int child = 0;
      Call(TVX::CreatePartFile(assembly.data(), version, TVX_INCHES, part, true, bigEndian));
      const double turn = std::numbers::pi / 5;
      for (const double x : {-40.0, 40.0}) {
        double at[3] = {x, 0, 0},
               axes[6] = {std::cos(turn), std::sin(turn), 0, -std::sin(turn), std::cos(turn), 0};
        std::string name = x < 0 ? "LEFT" : "RIGHT";
        Call(TVX_ASSEM_AddPartToAssembly(part->AskPartId(), component.data(), nullptr, name.data(),
                                         at, axes, 1, child, false));
      }
      Call(TVX_CloseFile(part->AskPartId()));
      Call(TVX_CloseFile(componentId));
    }
  }
  if (TVX::CloseAllParts() != TVX_NO_ERROR) return 1;
  return WriteMore(folder);
}

// Every occurrence of `from`, as bytes and as UTF-16 in either order, becomes `to`.
void Replace(Bytes& bytes, const std::string& from, const std::string& to) {
  const auto wide = [](const std::string& text, bool high) {
    Bytes units;
    for (const char c : text) {
      units.push_back(high ? '\0' : c);
      units.push_back(high ? c : '\0');
    }
    return units;
  };
  const std::pair<Bytes, Bytes> forms[] = {
      {Bytes(from.begin(), from.end()), Bytes(to.begin(), to.end())},
      {wide(from, false), wide(to, false)},
      {wide(from, true), wide(to, true)}};
  // A view finds the pattern sooner than std::search does in an unoptimised build.
  const std::string_view all(bytes.data(), bytes.size());
  for (const auto& [pattern, replacement] : forms) {
    const std::string_view text(pattern.data(), pattern.size());
    for (size_t at = 0; (at = all.find(text, at)) != std::string_view::npos; at += text.size()) {
      std::ranges::copy(replacement, bytes.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
}

std::string StoredFolder(const fs::path& folder) {
  const Bytes text = ReadFile(folder / kFolderFile);
  std::string stored(text.begin(), text.end());
  std::ranges::replace(stored, '/', '\\');
  return stored;
}

int Compare(const fs::path& a, const fs::path& b) {
  const std::string folderA = StoredFolder(a), folderB = StoredFolder(b);
  if (folderA.size() != folderB.size()) {
    std::fprintf(stderr, "%s and %s differ in length\n", folderA.c_str(), folderB.c_str());
    return 2;
  }
  std::vector<fs::path> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(a)) {
    if (entry.path().filename() != kFolderFile) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  int differing = 0;
  for (const fs::path& name : names) {
    const Bytes bytesA = ReadFile(a / name);
    Bytes bytesB = ReadFile(b / name);
    Replace(bytesB, folderB, folderA);
    const auto [inA, inB] = std::ranges::mismatch(bytesA, bytesB);
    if (inA == bytesA.end() && inB == bytesB.end()) continue;
    ++differing;
    std::printf("%s: %zu and %zu bytes, first difference at %td\n",
                reinterpret_cast<const char*>(name.u8string().c_str()), bytesA.size(),
                bytesB.size(), inA - bytesA.begin());
  }
  std::printf("%zu files compared, %d differ\n", names.size(), differing);
  return differing == 0 && !names.empty() ? 0 : 1;
}

// The length of the temporary folder's path as the parts hold it, and the text that stands for it.
constexpr size_t kPaddedFolderLength = 160;
const std::string kPlaceholder(kPaddedFolderLength, '#');

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

using Digests = std::map<std::string, std::string>;  // by file name, in UTF-8

// Writes the parts into a new folder beside the temporary files and takes their digests; the
// folder is removed again. The count of refused calls counts as a file of its own.
std::optional<Digests> DigestsOfNewParts() {
  std::error_code error;
  const fs::path temporary = fs::canonical(fs::temp_directory_path(error), error);
  if (error) {
    std::fprintf(stderr, "no folder for temporary files: %s\n", error.message().c_str());
    return std::nullopt;
  }
  const std::u8string base = temporary.u8string();
  std::string folder(base.begin(), base.end());
  if (!folder.ends_with('/') && !folder.ends_with('\\')) folder += '/';
  folder.append("same_bytes-").append(Hex(std::random_device()()).substr(8)).append("-");
  if (folder.size() > kPaddedFolderLength) {
    std::fprintf(stderr, "the folder for temporary files, %s, has too long a path\n",
                 folder.c_str());
    return std::nullopt;
  }
  folder.resize(kPaddedFolderLength, 'x');

  const int written = Write(folder);
  Digests digests;
  if (written == 0) {
    std::string stored = folder;
    std::ranges::replace(stored, '/', '\\');
    std::vector<fs::path> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(NativePath(folder))) {
      if (entry.path().filename() != kFolderFile) names.push_back(entry.path().filename());
    }
    for (const fs::path& name : names) {
      Bytes bytes = ReadFile(NativePath(folder) / name);
      Replace(bytes, stored, kPlaceholder);
      const std::u8string utf8 = name.u8string();
      digests[std::string(utf8.begin(), utf8.end())] = Hex(XXH64(bytes.data(), bytes.size(), 0));
    }
    digests["refused calls"] = std::to_string(failures);
    digests["refused calls of the second set"] = std::to_string(refusedLater);
  }
  fs::remove_all(NativePath(folder), error);
  if (written != 0) return std::nullopt;
  return digests;
}

// Lines of a digest and a name, which may hold spaces; lines that begin with '#' say what the
// file is.
std::string DigestText(const Digests& digests) {
  std::string text =
      "# The digests of the parts that same_bytes writes, which tests/same_bytes/same_bytes.cpp\n"
      "# describes. Written by `same_bytes digests FILE`.\n";
  for (const auto& [name, digest] : digests) text.append(digest).append(" ").append(name) += '\n';
  return text;
}

Digests ParseDigests(const std::string& text) {
  Digests digests;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    const size_t space = line.find(' ');
    if (line.empty() || line.starts_with('#') || space == std::string::npos) continue;
    digests[line.substr(space + 1)] = line.substr(0, space);
  }
  return digests;
}

int WriteDigests(const fs::path& file) {
  const std::optional<Digests> digests = DigestsOfNewParts();
  if (!digests) return 1;
  std::ofstream out(file, std::ios::binary);
  out << DigestText(*digests);
  out.close();
  if (!out) {
    std::fputs("cannot write the digests\n", stderr);
    return 1;
  }
  std::printf("%zu digests written\n", digests->size());
  return 0;
}

int CheckDigests(const fs::path& file) {
  const Bytes text = ReadFile(file);
  const Digests expected = ParseDigests(std::string(text.begin(), text.end()));
  if (expected.empty()) {
    std::fprintf(stderr, "no digests in %s\n",
                 reinterpret_cast<const char*>(file.u8string().c_str()));
    return 1;
  }
  const std::optional<Digests> found = DigestsOfNewParts();
  if (!found) return 1;
  int differing = 0;
  for (const auto& [name, digest] : *found) {
    const auto listed = expected.find(name);
    if (listed != expected.end() && listed->second == digest) continue;
    ++differing;
    std::printf("%s: %s, listed as %s\n", name.c_str(), digest.c_str(),
                listed == expected.end() ? "nothing" : listed->second.c_str());
  }
  for (const auto& [name, digest] : expected) {
    if (!found->contains(name)) {
      ++differing;
      std::printf("%s: not written, listed as %s\n", name.c_str(), digest.c_str());
    }
  }
  if (differing == 0) {
    std::printf("%zu digests hold\n", found->size());
    return 0;
  }
  std::printf(
      "%d differ. Where a change means to change these bytes, write the digests anew with\n"
      "`same_bytes digests %s` and say in the commit why they change.\n",
      differing, reinterpret_cast<const char*>(file.u8string().c_str()));
  return 1;
}

int Run(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "write" && (argc == 3 || argc == 4)) {
    if (argc == 4) onlyVersion = std::stoi(argv[3]);
    const int result = Write(argv[2]);
    std::printf("%d and %d calls were refused\n", failures, refusedLater);
    return result;
  }
  if (mode == "compare" && argc == 4) {
    return Compare(NativePath(argv[2]), NativePath(argv[3]));
  }
  if (mode == "check" && argc == 3) return CheckDigests(NativePath(argv[2]));
  if (mode == "digests" && argc == 3) return WriteDigests(NativePath(argv[2]));
  std::fputs(
      "usage: same_bytes write FOLDER [VERSION] | same_bytes compare FOLDER FOLDER |\n"
      "       same_bytes check FILE | same_bytes digests FILE\n",
      stderr);
  return 2;
}

}  // namespace
}  // namespace Tessra

int main(int argc, char** argv) {
  try {
    return Tessra::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "same_bytes: %s\n", error.what());
    return 1;
  }
}
