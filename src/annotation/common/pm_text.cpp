/*
 * Creates the PMTEXT entities of a segment and writes their records. CreatePmText declares the
 * classes, creates the instance and stores the contents; Write later turns them into a record,
 * whose shown text comes from the tag target, the text or the value, in that order. The entity
 * keeps bare pointers to the link and the tag target, so both must still exist when the record is
 * written.
 */
#include "annotation/common/pm_text.h"

#include "om/record_areas.h"
#include "util/text.h"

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

constexpr ClassDeclaration kReferenceClasses[] = {
  {kAlways, "UGS::PMTEXT_tag_ref",   kText, 6, 3000, "UGS::OM::OptPointerValue", "UGS::PMTEXT_reference"},
  {kAlways, "UGS::PMTEXT_reference", kText, 6, 2000, "UGS::OM::OptAttValue",     "UGS::OM::SubObject"},
};
// clang-format on

}  // namespace

void ug_Pmtext::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const auto& [value, link, tagTarget, text, secondText] = contents;
  out.Opening(nextInRing).OptionalValueHeader();
  out.Areas(When(link != nullptr, OneLinkArea{AreaHeader::Word(0x38016EE1), ObjectNumberOf(link)}));
  out.OwnTypeDescriptor(*this);
  out.version() < kNx10 ? out.U16(0, 0, 0) : out.U8(0, 0).U16(64, 0, 0);
  out.U16(out.Pick({{kNx5, 41}, {kNx8, 61}, {kNx10, 91}}));

  if (tagTarget != nullptr) {
    // CreatePmText declares this class for contents with a link alone, so a tag target has to come
    // with a link.
    out.Text4("<!FCF=23035>\x03").ItemCount(1).Class("UGS::PMTEXT_tag_ref").Object(tagTarget);
  } else {
    // An empty text still counts as a text and hides the value. The zero byte stands where the
    // other branch writes its item count.
    out.Text4(text ? *text : FormatGeneral(value, 15)).U8(0);
  }
  if (out.version() >= kNx8) secondText ? out.Text4(*secondText) : out.NoText();
  out.U32(0, 0);
}

ug_Pmtext& CreatePmText(OmSegment& segment, const PmTextContents& contents) {
  OmClassRecord& texts = segment.FindOrDeclare(kTextClasses);
  texts.ringHead = true;
  auto& text = texts.CreateInstance<ug_Pmtext>(Tagging::kUntagged);
  text.contents = contents;
  if (contents.link != nullptr) segment.Declare(kReferenceClasses);
  return text;
}

}  // namespace Tessra
