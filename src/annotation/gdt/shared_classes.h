// The modules and the parent classes that several GD&T builders declare alike.

#pragma once

#include "annotation/common/annotation_classes.h"
#include "om/segment.h"

namespace Tessra {

// Builders have to spell a module the same way in each row, so they take the name from here.
inline constexpr std::string_view kAnnotModule = "UGS::ANNOT";
inline constexpr std::string_view kTolFeatModule = "UGS::TOL_FEAT";
// The version belongs to the module, not to a class. Rows of UGS::TOL_FEAT use this constant so
// that no two of them disagree.
inline constexpr uint32_t kTolFeatVersion = 37;
// The parent of the tables, keywords, symbols, rules and subfeatures. It is named as a parent for
// all versions, though setup.cpp declares it as a class only from NX 1980.
inline constexpr std::string_view kVersionedObject = "UGS::OM::VersionedObject";

// Rows for the builders' tables.
namespace GdtClass {
// clang-format off
inline constexpr ClassDeclaration kFeatureBase = {kAlways, "UGS::TOL_FEAT_base",    kTolFeatModule, kTolFeatVersion,     500,   kAtEnd, "UGS::SMRT_MODEL",            {0x0CBFCA77, 0xCE9FAD5D}};
// The version 6 is also in the rows of setup.cpp that name UGS::SMRT_MODEL as their module, so the
// two change together.
inline constexpr ClassDeclaration kSmartModel  = {kAlways, "UGS::SMRT_MODEL",       kOwnModule,     6,                   1000,  kAtEnd, "UGS::RM_entity",             {0x3AA52B40, 0x649DE1E3}};
// This class is the module that kTolFeatModule names, hence the shared version.
inline constexpr ClassDeclaration kTolFeat     = {kAlways, "UGS::TOL_FEAT",         kOwnModule,     kTolFeatVersion,     8000,  kAtEnd, "UGS::OM::SubObject",         {0x173BFAFA, 0x02CC5D05}};
// The root's table in setup.cpp has this class too, from NX 1980, with the same ids but a named
// neighbour in place of kAtEnd. A change of ids or version belongs in both.
inline constexpr ClassDeclaration kFeat        = {kAlways, "UGS::FEAT",             kOwnModule,     13,                  1000,  kAtEnd, "UGS::OM::SubObject",         {0x469F9822, 0x02CC5D05}};

// The next two rows have UGS::TOL both as their module and as their parent, and repeat its version
// 6.
inline constexpr ClassDeclaration kTol         = {kAlways, "UGS::TOL",              kOwnModule,     6,                   27000, kAtEnd, "UGS::OM::SubObject",         {0x9C9BAD66, 0x02CC5D05}};
inline constexpr ClassDeclaration kTolerance   = {kAlways, "UGS::TOL_tolerance",    "UGS::TOL",     6,                   1000,  kAtEnd, "UGS::TOL",                   {0xF07E1F4A, 0x470557A5}};
inline constexpr ClassDeclaration kTolCache    = {kAlways, "UGS::TOL_cache",        "UGS::TOL",     6,                   16000, kAtEnd, "UGS::TOL",                   {0x8FCF6E9F, 0xC246AF82}};

// This row and the next three form a chain, each naming the following one as its parent: gdt,
// container, annotation, draft base. The last leads on to UGS::RM_displayable_entity.
inline constexpr ClassDeclaration kAnnotGdt    = {kAlways, "UGS::ANNOT_gdt",        kAnnotModule,   kAnnotModuleVersion, 14000, kAtEnd, "UGS::ANNOT_container",       {0x6016463D, 0xF224B870}};
inline constexpr ClassDeclaration kContainer   = {kAlways, "UGS::ANNOT_container",  kAnnotModule,   kAnnotModuleVersion, 15000, kAtEnd, "UGS::ANNOT_annotation",      {0xE5B75DEC, 0x470557A5}};
inline constexpr ClassDeclaration kAnnotation  = {kAlways, "UGS::ANNOT_annotation", kAnnotModule,   kAnnotModuleVersion, 1000,  kAtEnd, "UGS::DRAFT_base",            {0x71B4E812, 0x95F72E1A}};
inline constexpr ClassDeclaration kDraftBase   = {kAlways, "UGS::DRAFT_base",       "UGS::DRAFT",   3,                   1000,  kAtEnd, "UGS::RM_displayable_entity", {0xDCC74269, 0xF224B870}};
// Stands outside that chain: its parent is UGS::OM::SubObject.
inline constexpr ClassDeclaration kAnnotParent = {kAlways, "UGS::ANNOT_parent",     kAnnotModule,   kAnnotModuleVersion, 8000,  kAtEnd, "UGS::OM::SubObject",         {0xD76A61E4, 0x399A18CD}};
// clang-format on
}  // namespace GdtClass

// A new object of the table's first class; the table is declared when that class is missing.
template <class T>
T& CreateUntagged(OmSegment& segment, std::span<const ClassDeclaration> classes) {
  // T has to be the type that belongs to the first class of the table, since the rows after it
  // only supply other classes or other versions.
  return segment.FindOrDeclare(classes).CreateInstance<T>(Tagging::kUntagged);
}
template <class T>
T& CreateUntagged(OmSegment& segment, const ClassDeclaration& declaration) {
  // Passes the single row as a span of one, without copying it.
  return CreateUntagged<T>(segment, {&declaration, 1});
}

}  // namespace Tessra
