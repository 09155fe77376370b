/*
 * Turns an imported partition into a body object with its faces and edges. The tables list, for
 * each range of versions, the classes that a part has to declare before it can hold such objects.
 * CreateSolidBody declares them with the first body, creates the body and chooses its colour, then
 * creates the faces and last the edges. That order gives the objects consecutive tags and lets the
 * edges fall back on the body's colour. The partition must already be in the part's list when it
 * is called.
 */
#include "geometry/solids/solid_builder.h"

#include "part/part.h"
#include "structure/display/creation_defaults.h"

namespace Tessra {
namespace {

// These names apply from NX 5. Older versions use names such as SOLID_body, which is why the
// lookups below pass both spellings.
constexpr std::string_view kBody = "UGS::Solid::Body";
constexpr std::string_view kFace = "UGS::Solid::Face";
constexpr std::string_view kEdge = "UGS::Solid::Edge";
constexpr std::string_view kTopol = "UGS::Solid::Topol";
constexpr std::string_view kSubBody = "UGS::Solid::SubBody";
constexpr std::string_view kOset = "UGS::OM::Oset";
constexpr std::string_view kBox = "UGS::BBOXVL";
constexpr std::string_view kMass = "UGS::MASSPR";
constexpr std::string_view kComplexRecord = "UGS::RM_complex_record";
constexpr std::string_view kComplexModule = "UGS::RM_complex";

// Serves the rows that span several versions between NX 5 and NX 8. From NX 10 each row covers one
// version and gives its number directly.
constexpr ByVersion kTopolVersion = {{kNx5, 6}, {kNx7, 8}, {kNx8, 10}};

// clang-format off
// What the first body declares. Before NX 12 that includes the class of the faces.
constexpr ClassDeclaration kBodyClasses[] = {
  {UpTo(kNx1), "SOLID_body",    "SOLID",      3, 60,  "ES_base_reference_set"},
  {UpTo(kNx1), "SOLID_face",    "SOLID",      3, 50,  "RM_creation_display_data"},
  {UpTo(kNx1), "OM_oset",       "OM",         1, 247, "SOLID_face"},
  {UpTo(kNx1), "BBOXVL",        "RM_complex", 1, 851, "FTE"},
  {UpTo(kNx1), "SOLID",         "SOLID",      3, 10,  "SO"},
  {UpTo(kNx1), "SOLID_subbody", "SOLID",      3, 70,  "SOLID"},

  {Only(kNx3), "SOLID_body",    "SOLID",      4, 60,  "ASSY_reference_design"},
  {Only(kNx3), "SOLID_face",    "SOLID",      4, 50,  "NAMREC"},
  {Only(kNx3), "OM_oset",       "OM",         1, 247, "SOLID_face"},
  {Only(kNx3), "BBOXVL",        "RM_complex", 1, 851, "FTE"},
  {Only(kNx3), "MASSPR",        "RM_complex", 1, 906, "BBOXVL"},
  {Only(kNx3), "SOLID",         "SOLID",      4, 10,  "ES_base_reference_set"},
  {Only(kNx3), "SOLID_subbody", "SOLID",      4, 70,  "RM_complex_record"},

  {Only(kNx5),          kBody,    kTopol,          kTopolVersion, 60,  "UGS::ASSY_reference_design"},
  {Between(kNx7, kNx8), kBody,    kTopol,          kTopolVersion, 60,  "UGS::Assy::ReferenceSet"},
  {Between(kNx5, kNx8), kFace,    kTopol,          kTopolVersion, 50,  "UGS::NAMREC"},
  {Between(kNx5, kNx8), kOset,    "UGS::OM::Meta", 1,             247, kFace},
  {Between(kNx5, kNx7), kBox,     kComplexModule,  1,             851, "UGS::FTE"},
  {Between(kNx5, kNx7), kMass,    kComplexModule,  1,             906, kBox},
  {Only(kNx8),          kMass,    kComplexModule,  2,             906, "UGS::UGFONT_entry"},
  {Only(kNx8),          kBox,     kComplexModule,  2,             851, kMass},
  {Between(kNx5, kNx8), kTopol,   kTopol,          kTopolVersion, 10,  "UGS::ES_base_reference_set"},
  {Between(kNx5, kNx8), kSubBody, kTopol,          kTopolVersion, 70,  kComplexRecord},

  {Only(kNx10), kBody,    kTopol,          14, 60,  "UGS::Assy::ReferenceSet",    kTopol},
  {Only(kNx10), kFace,    kTopol,          14, 50,  "UGS::NAMREC",                kSubBody},
  {Only(kNx10), kOset,    "UGS::OM::Meta", 1,  247, kFace,                        "UGS::OM::SubObject"},
  {Only(kNx10), kMass,    kComplexModule,  2,  906, "UGS::UGFONT_entry",          kComplexRecord},
  {Only(kNx10), kBox,     kComplexModule,  2,  851, kMass,                        kComplexRecord},
  {Only(kNx10), kTopol,   kTopol,          14, 10,  "UGS::ES_base_reference_set", "UGS::RM_displayable_entity"},
  {Only(kNx10), kSubBody, kTopol,          14, 70,  kComplexRecord,               kTopol},

  {Only(kNx12),   kBody,    kTopol,          19, 60,  "UGS::Assy::ReferenceSet",    kTopol,                       {0x4487EA6E, 0xF58D8FCE}},
  {Only(kNx12),   kMass,    kComplexModule,  2,  906, "UGS::UGFONT_entry",          kComplexRecord,               {0xBECDAE23, 0x9523B99D}},
  {Only(kNx12),   kBox,     kComplexModule,  2,  851, kMass,                        kComplexRecord,               {0x17033CA7, 0x1C1A2813}},
  {Only(kNx12),   kTopol,   kTopol,          19, 10,  "UGS::ES_base_reference_set", "UGS::RM_displayable_entity", {0x6F7029AC, 0xEB931F1A}},
  {Only(kNx12),   kSubBody, kTopol,          19, 70,  kComplexRecord,               kTopol,                       {0xB108B537, 0xEA781671}},
  {Only(kNx12),   kOset,    "UGS::OM::Meta", 1,  247, "UGS::NAMREC",                "UGS::OM::SubObject",         {0x6F3C7C01, 0xB0D8B6A9}},

  {Only(kNx1980), kBody,    kTopol,          23, 60,  "UGS::Assy::ReferenceSet",    kTopol,                       {0x71B90559, 0x011C21BB}},
  {Only(kNx1980), kTopol,   kTopol,          23, 10,  "UGS::ES_base_reference_set", "UGS::RM_displayable_entity", {0x7050EC98, 0xEB931F1A}},
  {Only(kNx1980), kOset,    "UGS::OM::Meta", 1,  247, "UGS::OM::OptDoubleValues",   "UGS::OM::SubObject",         {0x6F3C7C01, 0xB0D8B6A9}},
  {Only(kNx1980), kSubBody, kTopol,          23, 70,  kComplexRecord,               kTopol,                       {0x5F6B3FF3, 0xEA781671}},
  {Only(kNx1980), kBox,     kComplexModule,  9,  851, "UGS::UGFONT_entry",          kComplexRecord,               {0x3E3438C3, 0x1C1A2813}},
  {Only(kNx1980), kMass,    kComplexModule,  9,  906, kBox,                         kComplexRecord,               {0x5EEA4B78, 0xC104F10B}},

  {Only(kNx2212), kBody,    kTopol,          24, 60,  "UGS::Assy::ReferenceSet",    kTopol,                       {0x0CD31D0C, 0x011C21BB}},
  {Only(kNx2212), kTopol,   kTopol,          24, 10,  "UGS::OM::Set",               "UGS::RM_displayable_entity", {0x53019E78, 0x34224005}},
  {Only(kNx2212), kOset,    "UGS::OM::Meta", 1,  247, "UGS::OM::OptDoubleValues",   "UGS::OM::SubObject",         {0x6F3C7C01, 0xB0D8B6A9}},
  {Only(kNx2212), kSubBody, kTopol,          24, 70,  "UGS::RM_entity",             kTopol,                       {0x3D9D4347, 0xEA781671}},
  {Only(kNx2212), kBox,     kComplexModule,  10, 851, "UGS::UGFONT_entry",          kComplexRecord,               {0x7AA16816, 0x1C1A2813}},
  {Only(kNx2212), kMass,    kComplexModule,  10, 906, kBox,                         kComplexRecord,               {0xBEE96C01, 0xE157E6AF}},

  {Only(kNx2412), kBody,    kTopol,          25, 60,  "UGS::Assy::ReferenceSet",    kTopol,                       {0xC814C221, 0x011C21BB}},
  {Only(kNx2412), kTopol,   kTopol,          25, 10,  "UGS::ES_base_reference_set", "UGS::RM_displayable_entity", {0xCA1505A2, 0x34224005}},
  {Only(kNx2412), kOset,    "UGS::OM::Meta", 1,  247, "UGS::OM::OptDoubleValues",   "UGS::OM::SubObject",         {0x6F3C7C01, 0xB0D8B6A9}},
  {Only(kNx2412), kSubBody, kTopol,          25, 70,  kComplexRecord,               kTopol,                       {0xAB88A011, 0xEA781671}},
  {Only(kNx2412), kBox,     kComplexModule,  14, 851, "UGS::UGFONT_entry",          kComplexRecord,               {0x070376D4, 0x1C1A2813}},
  {Only(kNx2412), kMass,    kComplexModule,  14, 906, kBox,                         kComplexRecord,               {0x79161213, 0x44118DE2}},
};
// A row lost or added by mistake stops the build. The terms are the rows up to NX 1, for NX 3, for
// NX 5 to NX 8, for NX 10, and six for each of the four versions from NX 12, 54 in all. A wrong
// value within a row is not noticed.
static_assert(std::size(kBodyClasses) == 6 + 7 + 10 + 7 + 4 * 6);

// Has no row before NX 12, because kBodyClasses already includes the faces' class for those
// versions.
constexpr ClassDeclaration kFaceDeclaration[] = {
  {Only(kNx12),   kFace, kTopol, 19, 50, "UGS::NAMREC",                  kSubBody, {0x5A60AB96, 0x71E278AE}},
  {Only(kNx1980), kFace, kTopol, 23, 50, "UGS::RM_one_link_record_area", kSubBody, {0xF540F42F, 0x71E278AE}},
  {Only(kNx2212), kFace, kTopol, 24, 50, kBody,                          kSubBody, {0x906F3F76, 0x71E278AE}},
  {Only(kNx2412), kFace, kTopol, 25, 50, kBody,                          kSubBody, {0x0B619EBF, 0x71E278AE}},
};

// Kept apart from kBodyClasses because the class is declared only when a body with edges turns up.
// In the first row the version number itself depends on the part: 3 from V15 and 4 for NX 3.
constexpr ClassDeclaration kEdgeDeclaration[] = {
  {UpTo(kNx3),          "SOLID_edge", "SOLID", {{kV15, 3}, {kNx3, 4}}, 40, "OM_oset"},
  {Between(kNx5, kNx8), kEdge,        kTopol,  kTopolVersion,          40, kOset},

  {Only(kNx10),   kEdge, kTopol, 14, 40, kOset, kSubBody},
  {Only(kNx12),   kEdge, kTopol, 19, 40, kOset, kSubBody, {0x096E6988, 0x02CC5D05}},
  {Only(kNx1980), kEdge, kTopol, 23, 40, kOset, kSubBody, {0xB876C39E, 0x02CC5D05}},
  {Only(kNx2212), kEdge, kTopol, 24, 40, kOset, kSubBody, {0xA5D3FFEF, 0x02CC5D05}},
  {Only(kNx2412), kEdge, kTopol, 25, 40, kOset, kSubBody, {0xFC9AA004, 0x02CC5D05}},
};

// In NX 10 the class has another place when the first body had no edges.
constexpr ClassDeclaration kLateEdgeDeclaration[] = {
  {Only(kNx10), kEdge, kTopol, 14, 40, "UGS::RM_one_link_record_area", kSubBody},
};
// clang-format on

constexpr ByVersion kStandardColor = {{kV15, 2}, {kNx1, 11}, {kNx3, 87}, {kNx7, 129}};

// The colour that the part's defaults give a body of this type, or `otherwise`.
uint16_t CreationColor(ug_part& part, uint32_t bodyType, uint16_t otherwise) {
  // A body that is neither solid nor sheet has no creation colour to ask for, so the caller's
  // fallback is returned as it is.
  if (bodyType != kSolidBodyType && bodyType != kSheetBodyType) return otherwise;
  const int subtype = bodyType == kSolidBodyType ? kSolidBodySubtype : kSheetBodySubtype;
  return static_cast<uint16_t>(AskCreateColor(part, ObjectType::kSolid, subtype));
}

// The first source that applies wins: a creation colour that was set, then the colour the kernel
// gave the body, then a default for the version. The body's partition must be linked beforehand,
// since its type and colour are read from there.
void ChooseColor(ug_part& part, ug_SolidBody& body) {
  const ParasolidPartition& partition = *body.partition;
  // The index depends on the version: it is 11 for NX 1 and 87 for NX 3, for example.
  const auto standard = static_cast<uint16_t>(kStandardColor(part.version));
  // Before NX 10 a creation colour for either kind of body outranks the kernel's for both.
  if (IsCreateColorSet(part, ObjectType::kSolid, kSolidBodySubtype) ||
      IsCreateColorSet(part, ObjectType::kSolid, kSheetBodySubtype)) {
    // With body.color as the fallback, a body of any other type keeps the colour it has.
    body.SetColor(CreationColor(part, partition.bodyType, body.color));
  } else if (partition.color) {
    body.SetColorRgb(*partition.color);
  } else if (part.version < kNx10) {
    body.SetColor(standard);
  } else {
    // Neither creation colour was set, but from NX 10 the part's defaults are still asked. The
    // standard colour is then left for bodies of other types.
    body.SetColor(CreationColor(part, partition.bodyType, standard));
  }
}

void CreateFaces(OmSegment& segment, ug_SolidBody& body) {
  // Must come before the lookup on the next line, whose result is dereferenced without a test.
  // Before NX 12 the class is there already, from the declarations of the first body.
  segment.Declare(kFaceDeclaration);
  OmClassRecord& faces = *segment.FindClassRecordByVersion(kFace, "SOLID_face");
  body.faces.reserve(body.partition->faces.size());
  // Keeps the partition's order, on which the order of body.faces and of the tags depends.
  for (const PartitionFace& source : body.partition->faces) {
    auto& face = faces.CreateInstance<ug_SolidFace>(Tagging::kTagged);
    face.body = &body;
    face.identifier = source.identifier;
    face.surfaceCode = source.surfaceCode;
    // Decides what ug_SolidFace::Write puts in the record: the colour index when true, the value
    // for no colour when false. The colour set on the next line has to agree with it.
    face.ownColor = source.color.has_value();
    source.color ? face.SetColorRgb(*source.color) : face.SetColor(kBodyColor);
    body.faces.push_back(&face);
  }
}

void CreateEdges(OmSegment& segment, ug_SolidBody& body) {
  const ParasolidPartition& partition = *body.partition;
  // From NX 12 an edge falls back on the body's colour, so ChooseColor must have run. Earlier
  // versions use the standard colour, even if the body has another.
  const auto plainColor =
      segment.version < kNx12 ? static_cast<uint16_t>(kStandardColor(segment.version)) : body.color;
  // An earlier body may have declared the class, in which case that record is used again.
  OmClassRecord& edges = segment.FindOrDeclare(kEdgeDeclaration);
  body.edges.reserve(partition.edges.size());
  for (const PartitionEdge& source : partition.edges) {
    auto& edge = edges.CreateInstance<ug_SolidEdge>(Tagging::kTagged);
    edge.body = &body;
    edge.identifier = source.identifier;
    edge.curveCode = source.curveCode;
    edge.vertexless = source.vertexless;
    // An edge without a colour of its own takes the one the kernel gave the body, and plainColor
    // only if there is none. A face in that position is marked with kBodyColor instead.
    const std::optional<Vec3>& rgb = source.color ? source.color : partition.color;
    rgb ? edge.SetColorRgb(*rgb) : edge.SetColor(plainColor);
    body.edges.push_back(&edge);
  }
}

}  // namespace

ug_SolidBody& CreateSolidBody(OmSegment& segment, ParasolidPartition& partition) {
  ug_part& part = segment.part;
  // Counts on the partitions being added one at a time, each just before its call. Had two been
  // added beforehand, the size would be 2 at the first call, and the classes of the body would not
  // be declared.
  const bool first = PartitionsOf(part).size() == 1;
  if (first) segment.Declare(kBodyClasses);
  OmClassRecord& bodies = *segment.FindClassRecordByVersion(kBody, "SOLID_body");
  if (segment.version >= kNx10) bodies.ringHead = true;

  // The body is created before its members so that its tag precedes theirs.
  auto& body = bodies.CreateInstance<ug_SolidBody>(Tagging::kTagged);
  // The links go both ways and are needed at once: ChooseColor, CreateFaces and CreateEdges read
  // the partition through the body, and so does SolidSubBody::partition() later.
  body.partition = &partition;
  partition.body = &body;
  body.translucency = GetCreationDefaults(part).translucency;
  // Recorded now because the translucency may be changed before the body is written, and Write
  // needs to know how it began.
  body.createdOpaque = body.translucency == 0;
  ChooseColor(part, body);

  CreateFaces(segment, body);
  // A body without edges, such as a full sphere, declares no edge class, so a later body may be
  // the first to need it.
  if (!partition.edges.empty()) {
    // Comes before CreateEdges so that, in NX 10, its FindOrDeclare finds a class declared at the
    // late place and does not use the row in kEdgeDeclaration. The two rows differ only in the
    // class they name for that place. For other versions the late table has no row.
    if (!first) segment.Declare(kLateEdgeDeclaration);
    CreateEdges(segment, body);
  }
  return body;
}

}  // namespace Tessra
