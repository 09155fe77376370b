/*
 * Declares the class of an area that holds a single integer, from a table whose rows each cover a
 * range of versions.
 */
#include "om/int_record_area.h"

#include "om/segment.h"

namespace Tessra {
namespace {

constexpr std::string_view kIntArea = "UGS::RM_one_int_record_area";
// Named only by the rows from NX 10 on.
constexpr std::string_view kArea = "UGS::RM_record_area";

// clang-format off
constexpr ClassDeclaration kIntAreaClass[] = {
  {UpTo(kNx3),          "RM_one_int_record_area", "RM", {{kV15, 12}, {kNx1, 21}, {kNx3, 26}}, 800, "BBOXVL"},
  {Between(kNx5, kNx8), kIntArea, "UGS::RM",            {{kNx5, 30}, {kNx7, 32}, {kNx8, 34}}, 800, "UGS::BBOXVL"},
  {Only(kNx10),         kIntArea, "UGS::RM", 40, 800, "UGS::BBOXVL", kArea},
  {Only(kNx12),         kIntArea, "UGS::RM", 44, 800, "UGS::BBOXVL", kArea, {0x18F3B95E, 0xD802AE01}},
  {From(kNx1980),       kIntArea, "UGS::RM", 47, 800, "UGS::BBOXVL", kArea, {0x6B55B8D4, 0xD802AE01}},
};
// clang-format on

}  // namespace

// Without this class, RecordWriter::AreaClass writes kNoClass as the area's entry, the same value
// that ends the list of areas.
void DeclareIntRecordAreaClass(OmSegment& segment) { segment.Declare(kIntAreaClass); }

}  // namespace Tessra
