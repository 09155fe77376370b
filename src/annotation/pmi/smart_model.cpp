/*
 * Builds the group of smart-model objects that stands behind a PMI annotation, and writes their
 * records. CreatePmiProductDefinition makes a definition with its geometry and its attribute, and
 * for a segment's first group also sets up the root and the supporting classes. The annotation and
 * the associated objects are not filled in here, though the Write methods read them. Each Write
 * method lays out one record according to the part's version and begins it with a link to the next
 * object in a ring.
 */
#include "annotation/pmi/smart_model.h"

#include <algorithm>
#include <bit>

#include "annotation/common/annotation_classes.h"
#include "annotation/gdt/setup.h"
#include "annotation/gdt/subfeature.h"
#include "om/hash_sets.h"
#include "om/record_areas.h"

namespace Tessra {
namespace {

// These names serve both to declare classes and to find their records and count their instances,
// so each has to be the same in the tables and in the Write methods.
constexpr std::string_view kRoot = "UGS::SMSP_ROOT";
constexpr std::string_view kDefinition = "UGS::SMSP_PD";  // also the module of the group
constexpr std::string_view kGeometry = "UGS::SMSP_GEOM";
constexpr std::string_view kAttribute = "UGS::SMSP_ATT_lw";

constexpr std::string_view kModel = "UGS::SMRT_MODEL";
constexpr std::string_view kModelAttributes = "UGS::SMRT_MODEL_attributes";
constexpr std::string_view kModelSpecification = "UGS::SMRT_MODEL_specification";
constexpr std::string_view kAnnotSpecification = "UGS::ANNOT_specification";
constexpr std::string_view kDefinitionBase = "UGS::SMSP_PD_base";
constexpr std::string_view kGeometryBase = "UGS::SMSP::BaseGeometry";
constexpr std::string_view kAttributeBase = "UGS::SMSP_ATT";
constexpr std::string_view kCollection = "UGS::COLLECTION";
constexpr std::string_view kEntity = "UGS::RM_entity";

// The versions in these two ranges take their parent classes from kBaseClasses. The later ones
// have rows for them in the tables of the classes themselves.
constexpr VersionRange kNx5To8 = Between(kNx5, kNx8);
constexpr VersionRange kNx10To12 = Between(kNx10, kNx12);

// clang-format off
constexpr ClassDeclaration kDefinitionClasses[] = {
  {kNx5To8,       kDefinition,     kOwnModule,  3, 1000, "UGS::NAMREC"},
  {kNx10To12,     kDefinition,     kOwnModule,  4, 1000, "UGS::NAMREC",              kDefinitionBase, {0x26A0326F, 0x4C021B13}},
  {Only(kNx1980), kDefinition,     kOwnModule,  4, 1000, "UGS::NAMREC",              kDefinitionBase, {0x3DCD64D0, 0x4C021B13}},
  {Only(kNx1980), kDefinitionBase, kDefinition, 4, 5000, "UGS::SKELETON_base",       kModel,          {0x9F0F4D48, 0x02CC5D05}},
  {Only(kNx2212), kDefinition,     kOwnModule,  5, 1000, "UGS::NAMREC",              kDefinitionBase, {0xA544325F, 0xE601A2D3}},
  {Only(kNx2212), kDefinitionBase, kDefinition, 5, 5000, "UGS::TOL_FEAT_subfeature", kModel,          {0x7BCF5114, 0x02CC5D05}},
  {Only(kNx2412), kDefinition,     kOwnModule,  6, 1000, "UGS::PMIAOG_group",        kDefinitionBase, {0x45A93A55, 0xBECCB397}},
  {Only(kNx2412), kDefinitionBase, kDefinition, 6, 5000, "UGS::SKELETON_base",       kModel,          {0x87395EE7, 0x02CC5D05}},
  {From(kNx1980), kModel,          kOwnModule,  6, 1000, kDefinitionBase,            kEntity,         {0xAFB09CE0, 0x649DE1E3}},
};

// Several rows may fit one version. For NX 2212 they are the geometry class, its base and the
// collection, in the order from the class that gets instances up through its parents.
constexpr ClassDeclaration kGeometryClasses[] = {
  {kNx5To8,       kGeometry,     kDefinition, 3, 2000, kDefinition},
  {kNx10To12,     kGeometry,     kDefinition, 4, 2000, kDefinition,                  kGeometryBase, {0xD4CB0016, 0x14063205}},
  {Only(kNx1980), kGeometry,     kDefinition, 4, 2000, kDefinition,                  kGeometryBase, {0x105AB3D2, 0x14063205}},
  {Only(kNx2212), kGeometry,     kDefinition, 5, 2000, kDefinition,                  kGeometryBase, {0xA66268E5, 0x14063205}},
  {Only(kNx2412), kGeometry,     kDefinition, 6, 2000, kDefinition,                  kGeometryBase, {0x45E9EEB5, 0x14063205}},
  {Only(kNx1980), kGeometryBase, kOwnModule,  1, 1000, "UGS::ES_base_reference_set", kCollection,   {0xC124EE2E, 0xF224B870}},
  {From(kNx2212), kGeometryBase, kOwnModule,  1, 1000, kModel,                       kCollection,   {0xC124EE2E, 0xF224B870}},
  {From(kNx1980), kCollection,   kOwnModule,  1, 100,  kGeometryBase,                kEntity,       {0x49AF5F31, 0x02CC5D05}},
};

// An entry holds until the next one begins: NX 10 has none of its own and takes 17 from NX 8.
constexpr ByVersion kAttributeVersion = {{kNx5, 11}, {kNx7, 14}, {kNx8, 17}, {kNx12, 18}, {kNx1980, 19}};

// The attribute's base and the model attributes have rows here from NX 1980 on. For earlier
// versions they stand in kBaseClasses.
constexpr ClassDeclaration kAttributeClasses[] = {
  {Only(kNx5),          kAttribute,       kAttributeBase, kAttributeVersion, 27000, "UGS::ASSY_reference_design"},
  {Between(kNx7, kNx8), kAttribute,       kAttributeBase, kAttributeVersion, 27000, "UGS::Assy::ReferenceSet"},
  {kNx10To12,           kAttribute,       kAttributeBase, kAttributeVersion, 27000, "UGS::Assy::ReferenceSet",    kAttributeBase,   {0x68E8F2EF, 0xF402C4A7}},
  {From(kNx1980),       kAttribute,       kAttributeBase, kAttributeVersion, 27000, "UGS::Assy::ReferenceSet",    kAttributeBase,   {0xDD87B470, 0xF402C4A7}},
  {From(kNx1980),       kAttributeBase,   kOwnModule,     kAttributeVersion, 1000,  "UGS::ES_base_reference_set", kModelAttributes, {0xCDFA8970, 0x34192119}},
  {From(kNx1980),       kModelAttributes, kModel,         6,                 2000,  kAttributeBase,               kEntity,          {0xD25F7529, 0x954F4C7A}},
};

// One row fits each version, so this table declares the root alone. Its parent, the model class,
// comes with kBaseClasses up to NX 12 and with kDefinitionClasses from NX 1980.
constexpr ClassDeclaration kRootClass[] = {
  {kNx5To8,       kRoot, kDefinition, 3, 4000, "UGS::NAMREC"},
  {kNx10To12,     kRoot, kDefinition, 4, 4000, "UGS::LIGHT", kModel, {0x9477BF95, 0xD802AE01}},
  {Only(kNx1980), kRoot, kDefinition, 4, 4000, "UGS::LIGHT", kModel, {0x681A9D41, 0xD802AE01}},
  {Only(kNx2212), kRoot, kDefinition, 5, 4000, "UGS::LIGHT", kModel, {0xB3760A60, 0xD802AE01}},
  {Only(kNx2412), kRoot, kDefinition, 6, 4000, "UGS::LIGHT", kModel, {0xCE84E7A5, 0xD802AE01}},
};

// From NX 1980 each class above brings its own parents.
constexpr ClassDeclaration kBaseClasses[] = {
  {kNx5To8, "UGS::FEAT",                kOwnModule,      13,                  1000,  "UGS::TOL_FEAT_specification"},
  {kNx5To8, kModel,                     kOwnModule,      6,                   1000,  "UGS::SKELETON_grid_drawing_sheetzones"},
  {kNx5To8, kDefinitionBase,            kDefinition,     3,                   5000,  kModel},
  {kNx5To8, kAttributeBase,             kOwnModule,      kAttributeVersion,   1000,  kDefinitionBase},
  {kNx5To8, kModelAttributes,           kModel,          6,                   2000,  kAttributeBase},
  {kNx5To8, kCollection,                kOwnModule,      1,                   100,   kModelAttributes},
  {kNx5To8, kModelSpecification,        kModel,          6,                   53000, kModelAttributes},
  {kNx5To8, kAnnotSpecification,        "UGS::ANNOT",    kAnnotModuleVersion, 18000, kModelSpecification},
  {kNx5To8, "UGS::TOL_FEAT_subfeature", "UGS::TOL_FEAT", 37,                  59000, kAnnotSpecification},

  {kNx10To12, "UGS::FEAT",                kOwnModule,      13,                  1000,  "UGS::KEYWORD_table", "UGS::OM::SubObject",       {0x469F9822, 0x02CC5D05}},
  {kNx10To12, kDefinitionBase,            kDefinition,     4,                   5000,  "UGS::OM::TagSet",    kModel,                     {0xC29AC41A, 0x02CC5D05}},
  {kNx10To12, kModel,                     kOwnModule,      6,                   1000,  kDefinitionBase,      kEntity,                    {0x3AA52B40, 0x649DE1E3}},
  {kNx10To12, kGeometryBase,              kOwnModule,      1,                   1000,  kModel,               kCollection,                {0x86DEAFBE, 0xF224B870}},
  {kNx10To12, kCollection,                kOwnModule,      1,                   100,   kGeometryBase,        kEntity,                    {0x1C3DC6E5, 0x02CC5D05}},
  {kNx10To12, kAttributeBase,             kOwnModule,      kAttributeVersion,   1000,  kCollection,          kModelAttributes,           {0xD3DEF1E6, 0x3F4E0DE6}},
  {kNx10To12, kModelAttributes,           kModel,          6,                   2000,  kAttributeBase,       kEntity,                    {0xDF02FF16, 0x954F4C7A}},
  {kNx10To12, kModelSpecification,        kModel,          6,                   53000, kModelAttributes,     kAnnotSpecification,        {0x6D8F5E11, 0x02CC5D05}},
  {kNx10To12, kAnnotSpecification,        "UGS::ANNOT",    kAnnotModuleVersion, 18000, kModelSpecification,  kEntity,                    {0x89014C46, 0x02CC5D05}},
  {kNx10To12, "UGS::TOL_FEAT_subfeature", "UGS::TOL_FEAT", 37,                  59000, kAnnotSpecification,  "UGS::OM::VersionedObject", {0xDB2A8A5B, 0xDFA1AF64}},
};
// clang-format on

// Before NX 10 the groups make one ring of their own: the first attribute, the root, the first
// definition and its geometry; then attribute, definition and geometry of each further group; then
// the tolerances of GD&T.
RecordWriter& WriteOpening(RecordWriter& out, const ug_entity& entity, std::string_view nextClass,
                           int nextIndex) {
  // From NX 10 the link is stored in the object. Before that it is looked up by class and by an
  // index that counts from 0, whereas the ordinals passed to the Write methods count from 1. Two
  // groups are linked as attribute 1, root, definition 1, geometry 1, attribute 2, definition 2,
  // geometry 2.
  return out.Opening(out.version() >= kNx10 ? entity.nextInRing
                                            : out.segment().FindObjectNumber(nextClass, nextIndex));
}

RecordWriter& WriteDescriptor(RecordWriter& out, int subtype) {
  // The subtype tells the four kinds of record apart: 0 is a definition, 1 a geometry, 3 the root
  // and 4 an attribute.
  return out.TypeDescriptor(ObjectType::kSmartModel, subtype, 3, 0);
}

void SetUpFirstGroup(OmSegment& segment) {
  // The class record of the root is declared together with its one instance, so finding it means
  // that the segment has its root already.
  if (segment.FindClassRecord(kRoot) == nullptr) {
    segment.FindOrDeclare(kRootClass).CreateInstance(Tagging::kUntagged);
  }
  InitGdtTables(segment);
  segment.Declare(kBaseClasses);
}

}  // namespace

void ug_smsp_root::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteOpening(out, *this, kDefinition, 0).NoClass();
  WriteDescriptor(out, 3).U8(0).NoClass();
  // The number of definitions, with one more before NX 10: two groups give 3 there and 2 later.
  out.U32(segment.GetInstanceCount(kDefinition) + (out.version() < kNx10 ? 1 : 0));
}

void ug_smsp_pd::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  // The name is not stored but made from the ordinal at the time of writing, so the second
  // definition is always "Product Definition 2". It is written where the area below calls for it.
  const auto name = [&] {
    out.Class("UGS::NAMREC").Text3("Product Definition " + std::to_string(ordinal)).U32(1);
  };
  // Leads to the geometry of the same group, which has the same position among the geometries as
  // this definition has among the definitions.
  WriteOpening(out, *this, kGeometry, ordinal - 1).OptionalValueHeader();
  out.Areas(ItemsArea{AreaItem::kSubRecord, AreaHeader::Word(0x00070166), 1, name});
  // The attribute and the annotation are each written as a list of one item, with the geometry
  // between them.
  WriteDescriptor(out, 0).ItemCount(1).Object(attribute).NoClass().Object(geometry);
  out.ItemCount(1).Object(annotation).U8(0).U32(0);
  if (out.version() >= kNx2212) out.U8(0);
}

void ug_smsp_geom::Write(ug_part& part, OmSegment& segment, int ordinal) {
  constexpr std::string_view kTolerance = "UGS::TOL_FEAT_tolerance";
  RecordWriter out(part, segment);
  // While another group follows, the link leads to its attribute. The ordinal serves as the index
  // without a change: geometry 1 leads to index 1, which is the second attribute.
  if (ordinal < segment.GetInstanceCount(kGeometry)) {
    WriteOpening(out, *this, kAttribute, ordinal);
  } else {
    // The last geometry leads on to the first tolerance if the segment has any, and otherwise
    // closes the ring at the first attribute.
    WriteOpening(out, *this, segment.GetInstanceCount(kTolerance) > 0 ? kTolerance : kAttribute, 0);
  }
  WriteDescriptor(out.NoClass(), 1);

  // The same two zero bytes stand before the list from NX 10 on and after it in earlier versions.
  if (out.version() >= kNx10) out.U8(0, 0);
  if (objects.empty()) {
    // An empty list is a single zero, without spare room.
    out.U8(0);
  } else {
    // The list is written with its spare room, of which there is always some.
    const size_t capacity = std::max<size_t>(16, std::bit_ceil(objects.size() + 1));
    // The added 1 keeps a place free when the count is itself a power of two. Three objects are
    // written in 16 places with 13 empty, 15 objects leave one empty, and 16 objects take 32
    // places.
    out.ItemCount(capacity).Objects(objects).NoObjects(capacity - objects.size());
  }
  if (out.version() < kNx10) out.U8(0, 0);
}

// The type and subtype have to agree with the descriptor that Write puts into the record.
ug_smsp_att_lw::ug_smsp_att_lw() {
  typeCode = ObjectType::kSmartModel;
  subtype = 4;
  kindCode = KindCode::kPmiAttribute;
}

void ug_smsp_att_lw::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  // The first attribute leads to the root, which leads on to the first definition. A later one
  // leads straight to its own definition: attribute 2 goes to index 1.
  WriteOpening(out, *this, ordinal == 1 ? kRoot : kDefinition, ordinal - 1).OptionalValues(*this);
  // The view is the one that FindAnnotationView last stored; it is not looked up here.
  out.Areas(NameAreas{*this, view_}, AttributeAreas{*this});
  WriteDescriptor(out, subtype).U32(0).U16(0).U32(out.version() >= kNx8 ? 0x7FFF : 0x3FBF);
}

EntitySpan ug_smsp_att_lw::GetDisplayDependents() const {
  // The span points at the definition's own field rather than at a copy. It therefore shows an
  // annotation that is set later, holds a null entry until then, and must not outlive the
  // definition.
  return {&productDefinition->annotation, 1};
}

ug_entity* ug_smsp_att_lw::FindAnnotationView() {
  // The result is kept for Write. Without an annotation the view found earlier, if any, is
  // returned again.
  if (ug_entity* member = productDefinition->annotation) view_ = member->FindAnnotationView();
  return view_;
}

// Returns the definition with its geometry and attribute linked. The caller has still to set the
// annotation and the associated objects.
ug_smsp_pd& CreatePmiProductDefinition(OmSegment& segment) {
  OmClassRecord& definitions = segment.FindOrDeclare(kDefinitionClasses);
  auto& definition = definitions.CreateInstance<ug_smsp_pd>(Tagging::kUntagged);
  definition.geometry =
      &segment.FindOrDeclare(kGeometryClasses).CreateInstance<ug_smsp_geom>(Tagging::kUntagged);

  OmClassRecord& attributes = segment.FindOrDeclare(kAttributeClasses);
  // The ring starts at the attributes, which is also where the last geometry closes it before NX
  // 10 when there are no tolerances.
  attributes.ringHead = true;
  // The attribute is the tagged one of the three, because its tag is what a PMI object reports as
  // its own.
  definition.attribute = &attributes.CreateInstance<ug_smsp_att_lw>(Tagging::kTagged);
  // GetDisplayDependents and FindAnnotationView follow this pointer without a test, so it has to
  // be set before either is called.
  definition.attribute->productDefinition = &definition;

  CreateSubfeatureTolerance(segment, definition.attribute);
  FindOrCreateOldHashSet(segment, "TOL_FEAT_subfeature_name");
  // The new definition is already counted, so 1 means that this is the segment's first group.
  // Later groups find the root and the supporting classes in place.
  if (definitions.GetInstanceCount() == 1) SetUpFirstGroup(segment);
  return definition;
}

}  // namespace Tessra
