/*
 * Adds an instance of PMTEXT to a segment. CreatePmText finds or declares the class together with
 * its parent, makes it the head of a ring, creates the instance without a tag and hands it back as
 * a plain ug_entity. The contents' link decides whether the classes of the reference are declared
 * as well.
 */
#include "annotation/common/pm_text_builder.h"

#include "om/segment.h"

namespace Tessra {
namespace {

constexpr std::string_view kText = "UGS::PMTEXT";
constexpr std::string_view kParent = "UGS::Annot::VersionedObject";

// clang-format off
constexpr ClassDeclaration kTextClasses[] = {
  {UpTo(kNx12),   kText,   kOwnModule, {{kNx5, 6}, {kNx8, 7}}, 1000, "UGS::LIGHT_source", kParent,                      {0x51DBAD37, 0x9CD98F24}},
  {UpTo(kNx12),   kParent, kOwnModule, 1,                      1000, kAtEnd,              "UGS::RM_displayable_entity", {0xF6E45A62, 0xF224B870}},
  {From(kNx1980), kText,   kOwnModule, 9,                      1000, "UGS::LIGHT_source", kParent,                      {0x3256EDF6, 0x53C6B376}},
  {From(kNx1980), kParent, kOwnModule, 1,                      1000, kAtEnd,              "UGS::RM_displayable_entity", {0x27281F36, 0xF224B870}},
};

// Needed for contents with a link alone. The first class has the second as its parent, so the two
// are declared together.
constexpr ClassDeclaration kReferenceClasses[] = {
  {kAlways, "UGS::PMTEXT_tag_ref",   kText, 6, 3000, "UGS::OM::OptPointerValue", "UGS::PMTEXT_reference"},
  {kAlways, "UGS::PMTEXT_reference", kText, 6, 2000, "UGS::OM::OptAttValue",     "UGS::OM::SubObject"},
};
// clang-format on

}  // namespace

ug_entity& CreatePmText(OmSegment& segment, const PmTextContents& contents) {
  OmClassRecord& texts = segment.FindOrDeclare(kTextClasses);
  texts.ringHead = true;
  auto& text = texts.CreateInstance(Tagging::kUntagged);
  // TODO(leaders): make it a ug_Pmtext and give it the five values of `contents` here
  if (contents.link != nullptr) segment.Declare(kReferenceClasses);
  return text;
}

}  // namespace Tessra
