// The class declarations of plain leaders and their components.

#pragma once

#include <string_view>

#include "om/class_record.h"

namespace Tessra {

namespace LeaderClass {
inline constexpr std::string_view kLeader = "UGS::LEADER";
inline constexpr std::string_view kStub = "UGS::LEADER_stub";
inline constexpr std::string_view kSegment = "UGS::LEADER_segment";
inline constexpr std::string_view kTerminated = "UGS::LEADER_terminated";
inline constexpr std::string_view kNonTerminated = "UGS::LEADER_non_terminated";
inline constexpr std::string_view kArrowhead = "UGS::LEADER_arrowhead";
inline constexpr std::string_view kDatumArrow = "UGS::Annot::Leader::DatumArrow";
inline constexpr std::string_view kByteValue = "UGS::OM::OptByteValue";
}  // namespace LeaderClass

inline constexpr std::string_view kHalfArrowAttribute = "m_halfArrowheadType";
bool IsHalfArrow(int leaderType);

// The class of the last element of a leader of this type.
std::string_view TerminatorClass(int version, int leaderType);

// The first of each pair comes before the object is made, and the second after the first object
// of that class is complete.
OmClassRecord& DeclareLeaderClass(OmSegment& segment, int leaderMode);
void DeclareLeaderSupportClasses(OmSegment& segment);
OmClassRecord& DeclareComponentClass(OmSegment& segment, int leaderMode);
void DeclareComponentSupportClasses(OmSegment& segment);

// The class of an element with this terminator; a vertex has none.
void DeclareElementClass(OmSegment& segment, int leaderType);

// For the second component of a datum on a plain leader.
OmClassRecord& DeclareDatumComponentClass(OmSegment& segment);
OmClassRecord& DeclareExtensionDataClass(OmSegment& segment);

}  // namespace Tessra
