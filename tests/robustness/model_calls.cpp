// The driver's calls for geometry, display, attributes, materials and assemblies.

#include <cstring>

#include "robustness/call_driver.h"
#include "support/stand_in_kernel.h"

namespace Tessra {

// The pole count, the order and the slope are drawn before the case is chosen, so they use up
// random draws even when the chosen call needs none of them. Moving them into their cases would
// change what follows from the same seed.
void CallDriver::CurveCall() {
  const int poles = Count(2, 6);
  const int order = Count(2, 4);
  const double slope = Real();
  switch (Below(17)) {
    case 0: MAKE(kCurve, TVX_CreatePoint(Position(), Out())); break;
    case 1: MAKE(kCurve, TVX_CreateLine({Position(), Position()}, Out())); break;
    case 2:
      MAKE(kCurve, TVX_CreateArc({{Real()}, Size(), Real(), Real(), Tag(kMatrix)}, Out()));
      break;
    case 3:
      MAKE(kCurve, TVX_CreateEllipse(
                       {{Real()}, Size(), Size(), Real(), Real(), Real(), Tag(kMatrix)}, Out()));
      break;
    case 4:
      MAKE(kCurve,
           TVX_CreateParabola({{Real()}, Size(), 0, Real(), Real(), Real(), Tag(kMatrix)}, Out()));
      break;
    case 5:
      MAKE(kCurve, TVX_CreateHyperbola(
                       {{Real()}, Size(), Size(), Real(), Real(), Real(), Tag(kMatrix)}, Out()));
      break;
    case 6:
      MAKE(kCurve, TVX_CreateConic(
                       {Word(0, 2), {Real()}, Real(), Real(), Size(), Size(), Real(), Tag(kMatrix)},
                       Out()));
      break;
    case 7:
      MAKE(kCurve,
           TVX_CreateBCurve(poles, order, Reals(poles + order), Reals(4 * poles), Flag(), Out()));
      break;
    // The two axes are perpendicular for any finite slope, whatever the last number is: with slope
    // 2 they are (1, 2, 0) and (-2, 1, z), whose product is -2 + 2 + 0 = 0.
    case 8: MAKE(kMatrix, TVX_CreateMatrix({{1, slope, 0}, {-slope, 1, Real()}}, Out())); break;
    case 9: MAKE(kCsys, TVX_CSYS_CreateCSys(Point(), Tag(kMatrix), Out())); break;
    case 10:
      MAKE(kCurve, TVX_CreateDatumAxis({Word(1, 2), {Real()}, {Real(), Real()}}, Out()));
      break;
    case 11: MAKE(kCurve, TVX_CreateFixedDatumAxis(Int(4, 6), Out())); break;
    case 12:
      MAKE(kCurve, TVX_CreateFixedDatumPlane({{Real()}, {Real(), Real(), Real()}}, Out()));
      break;
    case 13:
      MAKE(kCurve, TVX_CreateFixedDatumPlane_2(
                       {{Real()}, {Real(), Real(), Real()}, {{Real()}, {Real()}}}, Out()));
      break;
    case 14: CALL(TVX_CSYS_SetWCS(Tag(kCsys))); break;
    case 15: MAKE(kCsys, TVX_CSYS_AskWCS(Out())); break;
    default:
      CALL(TVX_CSYS_MapPoint(Int(1, 1), Point(), Int(2, 2), Point()));
      CALL(TVX_MATRIX_VectorMultiply(Point(), Tag(kMatrix), Point()));
  }
}

void CallDriver::ImportSolid() {
  StandInKernel& kernel = Kernel();
  kernel.transmitsTags = false;  // a refused import may use up some
  const auto add = [&] {
    // Box stands in the list twice, which gives it two chances in five where the other shapes have
    // one.
    return kernel.Add(OneOf({Box(), Box(), Cylinder(), Sphere(), Strip(2)}));
  };
  const int count = Count(1, 2);
  int* bodies = Array(count, [&] {
    if (Wild()) return Int(0, 0);
    // A compound draws its two members from the same lambda, so it can join two shapes of
    // different kinds under one kernel tag.
    return Chance(10) ? kernel.AddCompound({add(), add()}) : add();
  });
  // After a refusal list_ holds nothing that belongs to this import, so the function leaves before
  // reading it. The call to back() further down relies on this as well: it needs KeepList to have
  // put at least one body into the work part's tags.
  if (!CALL(TVX_CreateSolid(count, bodies, list_))) return;
  KeepList(kBody);
  const unsigned int body = work_->tags[kBody].back();
  if (CALL(TVX_ModlAskBodyFaces(body, list_))) KeepList(kFace);
  if (CALL(TVX_ModlAskBodyEdges(body, list_))) KeepList(kEdge);
}

// Two draws, 7 and 8, reach the default, so an import comes up twice as often as any other single
// case. The questions about faces and edges use the same list_ that the import fills, and each
// answer is kept before another call can overwrite it.
void CallDriver::SolidCall() {
  int identifier = 0;
  switch (Below(9)) {
    case 0:
      if (CALL(TVX_ModlAskBodyFaces(Tag(kBody), list_))) KeepList(kFace);
      break;
    case 1:
      if (CALL(TVX_ModlAskBodyEdges(Tag(kBody), list_))) KeepList(kEdge);
      break;
    case 2: MAKE(kOther, TVX_AskObjectTag(Tag(kBody), Int(101, 118), tag_)); break;
    case 3: CALL(TVX_AskPsNodeId(Tag(kBody), Tag(kFace), identifier)); break;
    case 4: CALL(TVX_SetBodyDensity(Tag(kBody), Size(), TVX_DENSITY_UNITS{Int(0, 3)})); break;
    case 5: CALL(TVX_ModlSuppressBody(Tag(kBody))); break;
    case 6: CALL(TVX_PS_ImportData(InputFile(picture_), list_)); break;
    default: ImportSolid();
  }
}

// The counts are drawn once and shared by the lambdas and the calls, so that the number given for
// an array is the one that the array was built with.
void CallDriver::MeshCall() {
  TVX_Facet_Parameters parameters{Word(3, 4), Size(), Size(), Size(), Size(), Size(), Size(), 1};
  const int points = Count(3, 6);
  const int normals = Count(0, 3);
  const int count = Count(1, 4);
  const auto facet = [&] {
    const int corners = Count(3, 5);
    // The three lowest point indexes exist whenever there are at least three points. With no
    // normals, normals - 1 is -1, and std::max keeps the range at 0 to 0 instead of letting it run
    // backwards; with 3 normals it is 0 to 2.
    return TVX_Facet{corners, Array(corners, [&] { return Word(0, 2); }),
                     Array(corners, [&] { return Int(0, std::max(normals - 1, 0)); })};
  };
  const auto colors = [&] {
    return TVX_FacetColourRecord{Int(0, 3), Int(0, 2), {.rgb = {Fraction(), Fraction()}}};
  };
  switch (Below(9)) {
    case 0:
      MAKE(kMesh, TVX_CreateFacetedModel(parameters, Out(), points, Points(points), count,
                                         Array(count, facet), normals, Points(normals)));
      break;
    case 1: MAKE(kMesh, TVX_CreateFacetedModel(parameters, Out())); break;
    case 2:
      CALL(TVX_CreateFacet(Tag(kMesh), points, Array(points, [&] { return Position(); }), Out()));
      break;
    case 3:
      // SetFacetTopologyItem is a method of the part, so without a part this case makes no call. A
      // count below zero is passed on as 0 here, unlike in the other calls of this function.
      if (work_->part)
        CALL(work_->part->SetFacetTopologyItem(Tag(kMesh), std::max(count, 0),
                                               Array(count, colors)));
      break;
    case 4: CALL(TVX_CreatePreview(InputFile(picture_))); break;
    case 5: MAKE(kJtBody, TVX_SetJTFile(InputFile(picture_), Flag() ? 0 : Tag(kBody), tag_)); break;
    case 6:
      MAKE(kJtBody,
           TVX_SetJTBuffer(count, Array(count, [] { return 'j'; }), Flag() ? 0 : Tag(kBody), tag_));
      break;
    case 7:
      CALL(TVX_SetShapeColor(Tag(kJtBody), count, Array(count, [&] { return Int(1, 216); })));
      break;
    // This overload takes three doubles for each entry where case 7 takes one index: a count of 4
    // needs 4 indexes there and 12 doubles here.
    default: CALL(TVX_SetShapeColor(Tag(kJtBody), count, Reals(3 * count)));
  }
}

// Seven cases change one display property of an object of any kind. The draws 7 to 9 split into
// naming an object and, for the last two, making a group, whose member count may be 0.
void CallDriver::DisplayCall() {
  const int count = Count(0, 4);
  switch (Below(10)) {
    case 0: CALL(TVX_ObjSetColor(AnyTag(), Int(1, 216))); break;
    case 1: CALL(TVX_ObjSetColor(AnyTag(), Rgb())); break;
    case 2: CALL(TVX_ObjSetLayer(AnyTag(), Int(1, 256))); break;
    case 3: CALL(TVX_ObjSetBlankStatus(AnyTag(), Int(0, 1))); break;
    case 4:
      CALL(TVX_ObjSetFont(AnyTag(), TVX_LINE_FONT{Int(0, 6)}, TVX_LINE_WIDTH{Int(0, 11)}));
      break;
    case 5: CALL(TVX_ObjSetFont(AnyTag(), Int(4, 30))); break;
    case 6: CALL(TVX_ObjSetTranslucency(AnyTag(), Int(0, 100))); break;
    case 7: CALL(TVX_ObjSetName(AnyTag(), Name(), Flag() ? Point() : nullptr)); break;
    default:
      MAKE(kGroup, TVX_CreateGroup({Name(), {Real()}, count, AnyTags(count), Flag()}, Out()));
  }
}

// Everything that a case might need is prepared before the switch, both palettes included. Each
// palette has one entry filled at random; the others stay zero, with a null name.
void CallDriver::SettingCall() {
  const int type = Wild() ? Int(0, 80) : OneOf({2, 3, 5, 6, 9, 45, 46, 70});
  const TVX_LINE_FONT font{Int(0, 6)};
  const TVX_LINE_WIDTH width{Int(0, 11)};
  TVX_ColorPalette bytes{};
  TVX_ColorPalette_2 fractions{};
  bytes.colors[Below(216)] = {Int(0, 255), Int(0, 255), Int(0, 255), Name()};
  fractions.colors[Below(216)] = {Fraction(), Fraction(), Fraction(), Name()};
  TVX_LayerCategoryInfo category{"Layers", {Flag(), Flag()}, "Some"};
  // Filling the whole array with 0 gives an empty string. Filling it with 65, the letter A, leaves
  // no terminating zero inside the array, so a reader has to stop at its size. The description
  // below gets the same treatment.
  if (Wild()) std::memset(category.name, OneOf({0, 65}), sizeof category.name);
  if (Wild()) std::memset(category.description, OneOf({0, 65}), sizeof category.description);
  int number = 0;
  char* name = nullptr;
  switch (Below(16)) {
    case 0: CALL(TVX_ObjModifyDefaults(Int(1, 216), Int(1, 256), font, width, Int(0, 100))); break;
    case 1: CALL(TVX_ObjModifyDefaults(Int(1, 216), Int(1, 256), Int(4, 30), Int(0, 100))); break;
    case 2: CALL(TVX_ObjSetCreateColor(type, Int(0, 1), 0, Int(1, 216))); break;
    case 3: CALL(TVX_ObjSetCreateFont(type, Int(0, 1), 0, font, width)); break;
    case 4: CALL(TVX_ObjSetCreateFont(type, Int(0, 1), 0, Int(4, 30))); break;
    case 5: CALL(TVX_LayerSetStatus(Int(1, 256), Int(0, 3))); break;
    case 6: MAKE(kOther, TVX_LayerCreateCategory(category, Out())); break;
    case 7: CALL(TVX_GridSetOptions(Int(1, 2), Int(1, 2), Int(1, 2))); break;
    case 8: CALL(TVX_SetAngleTolerance(Size())); break;
    case 9: CALL(TVX_SetDistanceTolerance(Size())); break;
    case 10: CALL(TVX_SetDefaultDensity(Size(), TVX_DENSITY_UNITS{Int(0, 3)})); break;
    case 11: CALL(TVX_SetColorPalette(bytes)); break;
    case 12: CALL(TVX_SetColorPalette(fractions)); break;
    case 13:
      // The names are released only when the call succeeded and handed them back. After a refusal
      // the entry filled above may still hold the pointer from Name(), which did not come from
      // this call.
      if (CALL(TVX_InitializeColorPalette(InputFile(picture_), fractions))) {
        for (const auto& color : fractions.colors) TVX_DeleteMemory(color.name);
      }
      break;
    case 14: CALL(TVX_AddFont(Name(), Int(0, 1), number)); break;
    default:
      if (CALL(TVX_GetFontByIndex(Int(1, 4), name, number))) TVX_DeleteMemory(name);
  }
}

void CallDriver::ViewCall() {
  TVX_PART* part = work_->part;
  TVX_ModelingView view{};
  // Cases 0 to 5 are free functions, and those from 6 on go through part. Without a part the draw
  // stops at 5, which is what keeps the null pointer from being used. A new case that needs part
  // belongs after 5, and both bounds have to follow.
  switch (Below(part != nullptr ? 11 : 6)) {
    case 0:
      if (CALL(TVX_AskViews(list_))) KeepList(kView);
      break;
    case 1: MAKE(kView, TVX_AskWorkView(tag_)); break;
    case 2:
      // The view's matrix is kept as a matrix of the work part, so that later calls can build
      // curves and coordinate systems on it.
      if (CALL(TVX_AskViewDetails(Tag(kView), view))) Keep(kMatrix, view.matrixTag);
      break;
    case 3: CALL(TVX_SetWorkView(Tag(kView))); break;
    case 4: MAKE(kView, TVX_CreateView({Name(), Tag(kMatrix)}, tag_)); break;
    case 5:
      MAKE(kOther, TVX_CreateDisplayCamera({Name(),
                                            Word(0, 1),
                                            Size(),
                                            Real(),
                                            Real(),
                                            {Real(), Real()},
                                            {Real()},
                                            Flag(),
                                            {1, Word(0, 3), Size()},
                                            Size(),
                                            1,
                                            2,
                                            Size()},
                                           Tag(kView), tag_));
      break;
    case 6:
      CALL(part->SetViewData(Tag(kView),
                             {Word(0, 2), Word(0, 2), Word(0, 2), Word(0, 3), {Fraction()}}));
      break;
    case 7: CALL(part->SetViewExtents(Tag(kView), Reals(9))); break;
    case 8: CALL(part->SetBackgroundFlag(Int(0, 1), Int(0, 1))); break;
    case 9: CALL(part->SetColorTableBackground(Rgb())); break;
    default: CALL(part->SetBackgroundColors(Int(0, 1), Rgb(), Rgb()));
  }
}

TVX_Attr CallDriver::Attribute() {
  // The date's fields are unsigned short, and a braced list does not take an int there without a
  // cast.
  const auto field = [&](int least, int most) {
    return static_cast<unsigned short>(Int(least, most));
  };
  // All the value fields are filled whatever the type is, so that no type finds its own field
  // empty by design. Types 1 and 4 stand twice in the list and are drawn more often.
  return {.type = Wild() ? Word(0, 9) : OneOf({0u, 1u, 1u, 2u, 3u, 4u, 4u, 7u, 8u}),
          .integerValue = Int(-5, 5),
          .realValue = Real(),
          .stringValue = Name(),
          .dateTime = {field(0, 59), field(0, 59), field(0, 23), field(1, 31), field(1, 12),
                       field(1960, 2100)},
          .booleanValue = Flag(),
          .measure = Flag() ? -1 : Int(0, 90),
          .unit = Int(0, 6),
          .secondString = Flag() ? Name() : nullptr};
}

void CallDriver::AttributeCall() {
  if (Chance(30)) {
    CALL(TVX_Part_AttrAssign(WorkPartId(), Name(), Attribute()));
  } else {
    CALL(TVX_Obj_AttrAssign(AnyTag(), Name(), Attribute()));
  }
}

TVX_Material_Prop CallDriver::Property() {
  TVX_Material_Prop property{};
  property.name = Wild()
                      ? Name()
                      : OneOf({"YoungsModulus", "YoungsModulusConstant", "PoissonsRatio",
                               "MassDensity", "ShearModulus", "G12", "Yield", "ThermalConductivity",
                               "StressStrainCurve", "SpecificHeat", "DynamicVisc"});
  property.kind = Flag() ? 0 : Word(0, 2);
  if (property.kind == TVX_PROPERTY_TABLE) {
    property.columnCount = Count(1, 3);
    // Each column draws a length of its own, so the columns of one table may differ: one may have
    // 2 rows and the next 3.
    property.columns = Array(property.columnCount, [&] {
      const int count = Count(2, 3);
      return TVX_Material_PropColumn{count, Reals(count), Int(-1, 23), Int(0, 6)};
    });
  } else {
    property.value = Real();
    property.measure = Int(-1, Flag() ? 23 : 90);
    property.unit = Int(0, 6);
  }
  return property;
}

void CallDriver::MaterialCall() {
  const int count = Count(1, 2);
  switch (Below(5)) {
    case 0: MAKE(kMaterial, TVX_CreateMaterial({Name(), Name(), Int(0, 4)}, tag_)); break;
    case 1: CALL(TVX_AssignMaterial(Tag(kMaterial), count, Tags(count, kBody))); break;
    default: CALL(TVX_AddMaterialProperty(Tag(kMaterial), Property()));
  }
}

void CallDriver::AddComponent(std::string& child) {
  // The identity with a shift along X in its last column. The third diagonal entry is 1 except in
  // a wild draw, where any other number stretches Z.
  double transform[4][4] = {
      {1, 0, 0, Real()}, {0, 1, 0, 0}, {0, 0, Wild() ? Real() : 1}, {0, 0, 0, 1}};
  if (Flag()) {
    MAKE(kComponent,
         TVX_ASSEM_AddPartToAssembly(WorkPartId(), InputFile(child), Flag() ? Name() : nullptr,
                                     Name(), Point(), Reals(6), Int(1, 256), tag_, Flag()));
  } else {
    MAKE(kComponent, TVX_ASSEM_AddPartToAssembly(WorkPartId(), InputFile(child), Name(), Name(),
                                                 OrNull(transform), Int(1, 256), tag_, Flag()));
  }
}

// Puts the work part into a new one, so that trees grow deep.
void CallDriver::BuildAssembly() {
  // The reference is taken before CreatePart makes another part the work part, and child.path is
  // read after it. So a Part must stay where it is in memory while parts are added.
  Part& child = *work_;
  if (child.part != nullptr && Chance(15)) ClosePart(child);
  CreatePart();
  // Adds the same child once or twice, so that a tree can hold two occurrences of one part.
  for (int n = 1 + Below(2); n > 0; --n) AddComponent(child.path);
}

void CallDriver::AssemblyCall() {
  if (parts_.empty()) return;
  TVX_PART* part = work_->part;
  const int count = Count(1, 4);
  TVX_Component component{};
  // The last two cases call methods of part, so they are within reach only when it is not null.
  // Whoever adds a case that uses part has to put it after 11 and raise the first bound.
  switch (Below(part != nullptr ? 14 : 12)) {
    case 0: return BuildAssembly();
    case 1:
    case 2:
    case 3: return AddComponent(AnyPart().path);
    case 4: MAKE(kComponent, TVX_ASSEM_AskWorkComponent(tag_)); break;
    case 5:
      if (CALL(TVX_ASSEM_AskChildComponents(Tag(kComponent), list_))) KeepList(kComponent);
      break;
    case 6: CALL(TVX_ASSEM_AskComponentData(Tag(kComponent), component)); break;
    case 7: CALL(TVX_ASSEM_SuppressComponent(Tag(kComponent))); break;
    case 8: MAKE(kOther, TVX_ASSEM_GetInstance(WorkPartId(), Tag(kComponent), tag_)); break;
    case 9:
      // A set whose members are refused is made all the same.
      tag_ = 0;
      // tag_ was cleared before the call, so a value other than 0 after a refusal was written by
      // this call: the set exists, and TookEffect is told of it.
      if (!MAKE(kRefSet,
                TVX_ASSEM_CreateRefSet(Name(), Point(), Reals(9), AnyTags(count), count, tag_)) &&
          tag_ != 0) {
        TookEffect(kRefSet);
      }
      break;
    case 10: CALL(TVX_ASSEM_AddObjectsToRefSet(Tag(kRefSet), count, AnyTags(count))); break;
    case 11: return SessionCall();
    case 12: MAKE(kRefSet, part->AskStandardReferenceSet(Name(), Int(0, 3), tag_)); break;
    default: CALL(part->ApplyType64Object(Tag(kRefSet)));
  }
}

void CallDriver::OverrideCall() {
  // An override needs a component to lead through, so a work part that has none is built into an
  // assembly first, except in a wild draw.
  if (work_->tags[kComponent].empty() && !Wild()) return BuildAssembly();
  if (Chance(20)) return AssemblyCall();
  if (parts_.empty()) return;
  TVX_PART* part = work_->part;
  const int length = Count(1, Flag() ? 1 : 3);
  int level = 0;
  // The last entry of the path is a component of the work part, the ones before it are components
  // of any part. With length 3, level is 1 and 2 for entries from AnyPart and 3 for the one from
  // work_.
  unsigned int* path =
      Array(length, [&] { return TagIn(++level == length ? *work_ : AnyPart(), kComponent); });
  const Part& owner = AnyPart();
  const int object = static_cast<int>(Chance(30) ? AnyTagIn(owner)
                                                 : TagIn(owner, OneOf({kBody, kFace, kComponent})));
  switch (Below(part != nullptr ? 4 : 2)) {
    case 0: CALL(TVX_ASSEM_SetObjectColorOverride(object, length, path, Rgb())); break;
    case 1:
      CALL(TVX_ASSEM_SetObjectAttributeOverride(object, length, path, Name(), Attribute()));
      break;
    case 2: CALL(part->SetObjectLayerOverride(object, length, path, Int(1, 256))); break;
    default: CALL(part->SetObjectBlankOverride(object, length, path, Int(0, 1)));
  }
}

}  // namespace Tessra
