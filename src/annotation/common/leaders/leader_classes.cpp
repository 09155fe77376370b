#include "annotation/common/leaders/leader_classes.h"

#include "om/segment.h"
#include "tvx/pmi.h"

namespace Tessra {
namespace {

using namespace LeaderClass;

constexpr std::string_view kPlain = "UGS::Leader::Plain";
constexpr std::string_view kOnPlain = "UGS::Leader::DatumOnPlain";
constexpr std::string_view kOnExtension = "UGS::Leader::DatumOnExtension";
constexpr std::string_view kPlainBase = "UGS::Leader::PlainBase";
constexpr std::string_view kLeaderBase = "UGS::Leader::BaseLeaderOnExtension";
constexpr std::string_view kExtension = "UGS::Leader::BaseExtension";
constexpr std::string_view kVersioned = "UGS::Annot::VersionedObject";
constexpr std::string_view kElement = "UGS::Leader::ElementBase";
constexpr std::string_view kDatumComponent = "UGS::Leader::DatumComponent";
constexpr std::string_view kComponent = "UGS::Leader::BaseLeaderComponent";
constexpr std::string_view kObjectTie = "UGS::Annot::ObjectAssociativity";
constexpr std::string_view kBaseTie = "UGS::Annot::BaseAssociativity";
constexpr std::string_view kDisplayable = "UGS::RM_displayable_entity";
constexpr std::string_view kTagged = "UGS::OM::TaggedObject";
constexpr std::string_view kTolerances = "UGS::TOL_FEAT_specification";
constexpr std::string_view kAnnotations = "UGS::ANNOT_specification";
constexpr std::string_view kKeywords = "UGS::KEYWORD_table";
constexpr std::string_view kOrigin = "UGS::ASSOC_annotation_point";

// clang-format off
constexpr ByVersion kVersion = {{kNx8, 18}, {kNx10, 19}, {kNx12, 20}};
constexpr ByVersion kComponentVersion = {{kNx10, 1}, {kNx12, 2}};

constexpr ClassDeclaration kPlainBaseNx10 =   {Between(kNx10, kNx12), kPlainBase, kOwnModule, 4, 1000, kAnnotations, kLeaderBase, {0x5E1E5037, 0x3B2D1D99}};
constexpr ClassDeclaration kPlainBaseNx1980 = {From(kNx1980),         kPlainBase, kOwnModule, 4, 1000, kAnnotations, kLeaderBase, {0x2CCD54EB, 0x3B2D1D99}};

constexpr ClassDeclaration kPlainClasses[] = {
  {UpTo(kNx12),   kPlain,     kOwnModule, 1, 1000, kTolerances,  kPlainBase, {0x5817038D, 0x02CC5D05}},
  {From(kNx1980), kPlain,     kOwnModule, 1, 1000, kTolerances,  kPlainBase, {0xF4743558, 0x02CC5D05}},
  {Only(kNx8),    kPlainBase, kOwnModule, 3, 1000, kAnnotations, kLeader},
  kPlainBaseNx10,
  kPlainBaseNx1980,
};
constexpr ClassDeclaration kOnPlainClasses[] = {
  {UpTo(kNx12),   kOnPlain, kOwnModule, 1, 1000, kTolerances, kPlainBase, {0x52E38849, 0x18658503}},
  {From(kNx1980), kOnPlain, kOwnModule, 1, 1000, kTolerances, kPlainBase, {0xE458274B, 0x18658503}},
  kPlainBaseNx10,
  kPlainBaseNx1980,
};
constexpr ClassDeclaration kOnExtensionClass[] = {
  {UpTo(kNx12),   kOnExtension, kOwnModule, 2, 1000, kTolerances, kLeaderBase, {0xED91D39A, 0x3DDE548F}},
  {From(kNx1980), kOnExtension, kOwnModule, 2, 1000, kTolerances, kLeaderBase, {0x660DAE67, 0x3DDE548F}},
};

constexpr ClassDeclaration kLeaderSupportClasses[] = {
  {Only(kNx8), kStub,       kLeader,    kVersion, 8000, kPlain},
  {Only(kNx8), kLeader,     kOwnModule, kVersion, 1000, kPlainBase},
  {Only(kNx8), kElement,    kOwnModule, 1,        1000, kLeader},
  {Only(kNx8), kTerminated, kLeader,    kVersion, 4000, kElement},
  {Only(kNx8), kSegment,    kLeader,    kVersion, 2000, kTerminated},
  {Only(kNx8), kObjectTie,  kOwnModule, 2,        7000, "UGS::ASSOC", kBaseTie},
  {Only(kNx8), kBaseTie,    kOwnModule, 3,        6000, kObjectTie,   kTagged},

  {Between(kNx10, kNx12), kLeaderBase, kOwnModule, 1,        1000, kAnnotations, kExtension,   {0x7469C25D, 0x18658503}},
  {Between(kNx10, kNx12), kExtension,  kOwnModule, 1,        1000, kLeaderBase,  kLeader,      {0x0B2061ED, 0xB82863AB}},
  {Only(kNx10),           kLeader,     kOwnModule, kVersion, 1000, kExtension,   kDisplayable},
  {Only(kNx12),           kLeader,     kOwnModule, kVersion, 1000, kExtension,   kVersioned,   {0x8360586C, 0xE0D93738}},
  {Only(kNx12),           kVersioned,  kOwnModule, 1,        1000, kLeader,      kDisplayable, {0xF6E45A62, 0xF224B870}},

  {From(kNx1980), kLeaderBase, kOwnModule, 1,        1000, kPlainBase,  kExtension,   {0x8289C0BB, 0x18658503}},
  {From(kNx1980), kExtension,  kOwnModule, 1,        1000, kLeaderBase, kLeader,      {0xE2103F1A, 0xB82863AB}},
  {From(kNx1980), kLeader,     kOwnModule, kVersion, 1000, kExtension,  kVersioned,   {0x70695C2B, 0xE0D93738}},
  {From(kNx1980), kVersioned,  kOwnModule, 1,        1000, kLeader,     kDisplayable, {0x27281F36, 0xF224B870}},
};

constexpr ClassDeclaration kPlainComponentClass =
  {kAlways, "UGS::Leader::PlainComponent", kOwnModule, 1, 1000, kOrigin, kComponent, {0x65A790EF, 0x02CC5D05}};
constexpr ClassDeclaration kDatumComponentClasses[] = {
  {kAlways, kDatumComponent, kOwnModule, 3,                 1000, kOrigin,  kComponent, {0x7D564C9B, 0x11C3F2E8}},
  {kAlways, kComponent,      kOwnModule, kComponentVersion, 1000, kBaseTie, kTagged,    {0xFE84EC18, 0x145BBD6B}},
};
constexpr ClassDeclaration kComponentSupportClasses[] = {
  {kAlways, kStub,        kLeader,    kVersion,          8000, kKeywords,          kElement,                   {0xE7CC5C89, 0x317A2F3C}},
  {kAlways, kTerminated,  kLeader,    kVersion,          4000, kKeywords,          kSegment,                   {0xF38A911E, 0x82E8BA6B}},
  {kAlways, kSegment,     kLeader,    kVersion,          2000, kTerminated,        kElement,                   {0xD15DD02C, 0xBA1816DE}},
  {kAlways, kElement,     kOwnModule, 1,                 1000, kSegment,           "UGS::OM::SubObject",       {0x8995E31F, 0xC8624EC2}},
  {kAlways, kComponent,   kOwnModule, kComponentVersion, 1000, kKeywords,          kTagged,                    {0xFE84EC18, 0x145BBD6B}},
  {kAlways, kObjectTie,   kOwnModule, 2,                 7000, "UGS::ASSOC",       kBaseTie,                   {0x7369F4B4, 0x36347CB7}},
  {kAlways, kBaseTie,     kOwnModule, 3,                 6000, kObjectTie,         kTagged,                    {0x653F5833, 0x7269FF17}},
  {kAlways, "UGS::ASSOC", kOwnModule, 4,                 1000, "UGS::OM::HashSet", "UGS::OM::VersionedObject", {0xDAC4A329, 0xBEB87216}},
};
constexpr ClassDeclaration kExtensionDataClass =
  {kAlways, "UGS::Leader::ExtensionData", kOwnModule, 1, 1000, "UGS::ANNOT_label_table", kTagged, {0x8933B645, 0xFD6B5C67}};

// As from NX 10. NX 8 puts them after the stub's class, and gives them no parent.
constexpr ClassDeclaration kNoTerminatorClass = {kAlways, kNonTerminated,                          kLeader,    kVersion, 3000,  kKeywords,       kSegment,    {0xC389CF5E, 0x02CC5D05}};
constexpr ClassDeclaration kOriginClass =       {kAlways, "UGS::LEADER_origin",                    kLeader,    kVersion, 9000,  kKeywords,       kTerminated, {0xC132C6AA, 0xCEB3AC8B}};
constexpr ClassDeclaration kCrossClass =        {kAlways, "UGS::LEADER_crossed",                   kLeader,    kVersion, 10000, kKeywords,       kTerminated, {0x8BE8C5F5, 0xCEB3AC8B}};
constexpr ClassDeclaration kIntegralClass =     {kAlways, "UGS::Annot::Leader::IntegralArrowhead", kOwnModule, 1,        10000, kKeywords,       kTerminated, {0x4DD1A470, 0xCEB3AC8B}};
constexpr ClassDeclaration kDotClass =          {kAlways, "UGS::LEADER_dot",                       kLeader,    kVersion, 7000,  kKeywords,       kTerminated, {0x2204C8E2, 0xCEB3AC8B}};
constexpr ClassDeclaration kBoxClass =          {kAlways, "UGS::Annot::Leader::BoxArrowhead",      kOwnModule, 1,        10000, kKeywords,       kTerminated, {0xEA0302F6, 0xCEB3AC8B}};
constexpr ClassDeclaration kArrowheadClass =    {kAlways, kArrowhead,                              kLeader,    kVersion, 6000,  kKeywords,       kTerminated, {0xDF1F70D1, 0xF7B48435}};
constexpr ClassDeclaration kDatumArrowClass =   {kAlways, kDatumArrow,                             kOwnModule, 1,        1000,  kDatumComponent, kTerminated, {0x865954E8, 0x691C1AF6}};

constexpr ClassDeclaration kHalfArrowClasses[] = {
  {Only(kNx8),  kByteValue,             "UGS::OM::Meta", 1, 325, kStub},
  {From(kNx10), kByteValue,             "UGS::OM::Meta", 1, 325, "UGS::ANN_LINE_extension_line2", "UGS::OM::OptAttValue", {0x24587E9D, 0xAEDCA902}},
  {From(kNx10), "UGS::OM::OptAttValue", "UGS::OM::Meta", 1, 289, "UGS::OM::SubObject",            "UGS::OM::SubObject",   {0xB94529A1, 0x57F41AFE}},
};
// clang-format on

const ClassDeclaration& ElementClassOf(int version, int leaderType) {
  switch (leaderType) {
    case TVX_NO_TERMINATOR: return kNoTerminatorClass;
    case TVX_ORIGIN_SYMBOL: return kOriginClass;
    case TVX_CROSS: return kCrossClass;
    case TVX_INTEGRAL: return kIntegralClass;
    case TVX_DOT:
    case TVX_FILLED_DOT: return kDotClass;
    case TVX_BOX:
    case TVX_FILLED_BOX: return kBoxClass;
    case TVX_DATUM_TRIANGLE:
    case TVX_FILLED_DATUM_TRIANGLE: return version >= kNx10 ? kDatumArrowClass : kArrowheadClass;
    default: return kArrowheadClass;
  }
}

}  // namespace

bool IsHalfArrow(int leaderType) {
  return leaderType >= TVX_HALF_ARROW_1 && leaderType <= TVX_FILLED_HALF_ARROW_2;
}

std::string_view TerminatorClass(int version, int leaderType) {
  return ElementClassOf(version, leaderType).name;
}

OmClassRecord& DeclareLeaderClass(OmSegment& segment, int leaderMode) {
  switch (leaderMode) {
    case TVX_LEADER_DATUM_ON_EXTENSION: return segment.FindOrDeclare(kOnExtensionClass);
    case TVX_LEADER_DATUM_ON_PLAIN: return segment.FindOrDeclare(kOnPlainClasses);
    default: return segment.FindOrDeclare(kPlainClasses);
  }
}

void DeclareLeaderSupportClasses(OmSegment& segment) { segment.Declare(kLeaderSupportClasses); }

OmClassRecord& DeclareComponentClass(OmSegment& segment, int leaderMode) {
  const bool isDatum = leaderMode == TVX_LEADER_DATUM_ON_EXTENSION;
  return segment.GetOrCreateClassRecord(isDatum ? kDatumComponentClasses[0] : kPlainComponentClass);
}

void DeclareComponentSupportClasses(OmSegment& segment) {
  segment.Declare(kComponentSupportClasses);
}

void DeclareElementClass(OmSegment& segment, int leaderType) {
  ClassDeclaration element = ElementClassOf(segment.version, leaderType);
  if (segment.version < kNx10) {
    element.anchor = kStub;
    element.parent = kNoParent;
  }
  segment.GetOrCreateClassRecord(element);
  if (!IsHalfArrow(leaderType)) return;

  segment.Declare(kHalfArrowClasses);
  if (segment.version >= kNx10) {
    segment.AddOptAttRecord({std::string(kLeader), kVersion(segment.version),
                             std::string(kArrowhead), std::string(kHalfArrowAttribute), 6006});
  }
}

OmClassRecord& DeclareDatumComponentClass(OmSegment& segment) {
  return segment.FindOrDeclare(kDatumComponentClasses);
}

OmClassRecord& DeclareExtensionDataClass(OmSegment& segment) {
  return segment.GetOrCreateClassRecord(kExtensionDataClass);
}

}  // namespace Tessra
