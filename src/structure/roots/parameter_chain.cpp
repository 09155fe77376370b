/*
 * Finds the object that a root or preference record must name as its successor. A table gives the
 * order of the chain and the versions for which each row holds. The lookup keeps the rows that fit
 * the segment's version and have an object there, finds the record among them and returns the
 * number of the one after it. Nothing is kept between calls, so the answer follows the objects the
 * segment holds at that moment.
 */
#include "structure/roots/parameter_chain.h"

#include <algorithm>

#include "om/segment.h"

namespace Tessra {
namespace {

struct Member {
  VersionRange versions;
  std::string_view className;
  int instance = 0;
};

// In V15 and NX 1 the preferences share this one class, so the rows tell them apart by instance,
// counted from 0. The order of the rows is the order of the links: moving a row changes what its
// neighbours name.
constexpr std::string_view kBaseParameter = "UGS::ES_base_parameter";

// clang-format off
constexpr Member kChain[] = {
  {UpTo(kNx1),             kBaseParameter, 0},
  {Between(kNx3, kNx1980), "UGS::ACOM_parameter"},
  {UpTo(kNx10),            "UGS::DISPLAY_root"},
  {UpTo(kNx1),             kBaseParameter, 1},
  {From(kNx3),             "UGS::DWG_member_view_parameter"},
  {Between(kNx1, kNx10),   "UGS::DRAWINGS_root"},
  {UpTo(kNx1),             kBaseParameter, 2},
  {UpTo(kNx1),             kBaseParameter, 3},
  {UpTo(kNx1),             kBaseParameter, 4},
  {UpTo(kNx1),             kBaseParameter, 5},
  {UpTo(kNx1),             kBaseParameter, 6},
  {Between(kNx3, kNx12),   "UGS::LAYER_parameter"},
  {Between(kNx3, kNx12),   "UGS::UGFONT_table_parameter"},
  {Between(kNx3, kNx8),    "UGS::CALCULATOR_parameter"},
  {Only(kNx3),             "SOLID_parameter"},
  {Between(kNx5, kNx12),   "UGS::Solid::Parameter"},
  {From(kNx3),             "UGS::ANNOT_retain_parameter"},
  {UpTo(kNx10),            "UGS::ANNOT_root"},
  {UpTo(kNx1),             kBaseParameter, 7},
  {UpTo(kNx1),             kBaseParameter, 8},
  {UpTo(kNx1),             kBaseParameter, 9},
  {UpTo(kNx1),             kBaseParameter, 10},
  {Only(kV15),             kBaseParameter, 11},
  {From(kNx3),             "UGS::MDL_BND_parameter"},
  {Between(kNx3, kNx5),    "UGS::DIM_parameter"},
  {Between(kNx7, kNx12),   "UGS::Annot::DimensionParameter"},
  {Between(kNx3, kNx12),   "UGS::TOLCOM_parameter"},
  {From(kNx5),             "UGS::ProdInt::InterfaceSet"},
  {From(kNx3),             "UGS::DWG_control_parameter"},
  {Between(kNx5, kNx10),   "UGS::PMI_root"},
  {From(kNx1),             "UGS::MODELING"},
  {Between(kNx3, kNx8),    "UGS::UNIT_root"},  // only in a part that has a unit library
  {Only(kNx10),            "UGS::Part::Unit::Root"},
  {Between(kNx3, kNx10),   "UGS::TABNOT_root"},
  {From(kNx1980),          "UGS::Drafting::PartRoot"},
  {From(kNx2212),          "UGS::Display::SectionList"},
  {From(kNx2412),          "UGS::PMI_GLOBALSET"},
};
// clang-format on

}  // namespace

uint32_t ChainLink(const OmSegment& segment, const ug_entity& record) {
  EntityList chain;
  for (const Member& member : kChain) {
    if (!member.versions.Contains(segment.version)) continue;
    ug_entity* entity = segment.FindInstance(segment.ClassName(member.className), member.instance);
    // A class without an object is left out, so the record before it links to the one after it.
    if (entity != nullptr) chain.push_back(entity);
  }

  const auto place = std::ranges::find(chain, &record);
  if (place == chain.end()) return kNoObject;
  if (place + 1 != chain.end()) return place[1]->objectNumber;

  // Up to NX 10 the chain is closed. From NX 1980 its last record has the link of its class.
  if (segment.version <= kNx10) return chain.front()->objectNumber;
  // A version after NX 10 but before NX 1980, such as NX 12, ends the chain with no object.
  return segment.version < kNx1980 ? kNoObject : record.nextInRing;
}

}  // namespace Tessra
