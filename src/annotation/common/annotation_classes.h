// The class declarations that all kinds of annotation and dimension share.

#pragma once

#include "om/class_record.h"

namespace Tessra {

// Declares the class of a KindCode, its parents and the classes of the blocks in its record, and
// returns the first; null when the generation lacks the kind. For NX 12 and later: the builders
// have tables of their own for the generations before.
//
// Call it for every new object. Finding the class is not enough, since it may be there only as the
// parent of another kind's class, without its blocks.
OmClassRecord* RegisterAnnotationClasses(OmSegment& segment, int kindCode);

// The version of the module "UGS::ANNOT".
inline constexpr ByVersion kAnnotModuleVersion = {{kNx1, 19},  {kNx3, 25},   {kNx5, 38},
                                                  {kNx7, 44},  {kNx8, 54},   {kNx10, 75},
                                                  {kNx12, 91}, {kNx1980, 95}};

// The module of the texts, lines and arcs that annotations are drawn with.
inline constexpr std::string_view kSubEntityModule = "UGS::ANN_SUBENT";
inline constexpr ByVersion kSubEntityModuleVersion = {{kNx1, 6}, {kNx3, 9}, {kNx10, 11}};

// As GetOrCreateClassRecord, for a declaration that is written with "UGS::" names: before NX 5 the
// class, its module, its anchor and its parent all lose that prefix.
OmClassRecord& DeclareClassByVersion(OmSegment& segment, const ClassDeclaration& declaration);

}  // namespace Tessra
