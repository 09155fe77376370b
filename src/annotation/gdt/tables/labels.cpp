/*
 * Keeps the datum labels of a segment and works out which label comes next. FindOrCreateAnnotLabel
 * makes labels and records the first one of each text in LabelIndex, which CreateDatumLabel then
 * consults to skip those in use. The table object holds the proposed next label and the set of
 * labels, and each label refers back to the table when it is written.
 */
#include "annotation/gdt/tables/labels.h"

#include "annotation/gdt/shared_classes.h"
#include "om/record_writer.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr std::string_view kTable = "UGS::ANNOT_label_table";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Limits both the labels that Advance builds and those that CreateDatumLabel accepts. The table's
// record repeats it as a literal 5.
constexpr size_t kLongestLabel = 5;

// clang-format off
constexpr ClassDeclaration kTableClass[] = {
  {UpTo(kNx8),    kTable, kAnnotModule, kAnnotModuleVersion, 4000, "UGS::OM::OldHashSet",  kVersionedObject},
  {Only(kNx10),   kTable, kAnnotModule, kAnnotModuleVersion, 4000, "UGS::LIGHT",           kVersionedObject},
  {Only(kNx12),   kTable, kAnnotModule, kAnnotModuleVersion, 4000, "UGS::VIEW_parametric", kVersionedObject, {0xDA5673CD, 0xD44B84B8}},
  {From(kNx1980), kTable, kAnnotModule, kAnnotModuleVersion, 4000, "UGS::VIEW_parametric", kVersionedObject, {0x20161B5D, 0xD44B84B8}},
};

constexpr ClassDeclaration kLabelClass[] = {
  {UpTo(kNx12),   "UGS::ANNOT_label", kAnnotModule, kAnnotModuleVersion, 5000, "UGS::KEYWORD", "UGS::OM::TaggedObject", {0x2072F7F8, 0xA59B9022}},
  {From(kNx1980), "UGS::ANNOT_label", kAnnotModule, kAnnotModuleVersion, 5000, "UGS::KEYWORD", "UGS::OM::TaggedObject", {0xE661B9B4, 0xA59B9022}},
};
// clang-format on

struct LabelIndex {
  StringMap<ug_AnnotLabel*> oldestByText;
};

// A to Z, ZA to ZZ and so on; after the longest label it starts again.
void Advance(std::string& label) {
  char& last = label.back();
  // Adding one to 0xFF would put a null character into the label, so it counts as the end of the
  // range, like Z.
  if (last != 'Z' && last != '\xFF') {
    // Steps over I, O and Q: H gives J, N gives P and P gives R. The same three letters are in the
    // table's record and in the check of CreateDatumLabel.
    const int step = last == 'H' || last == 'N' || last == 'P' ? 2 : 1;
    last = static_cast<char>(last + step);
  } else if (label.size() < kLongestLabel) {
    // The Z stays and a letter is added, so Z gives ZA and ZZ gives ZZA. Starting from A this
    // yields 23 labels of each length, 115 in all.
    label += 'A';
  } else {
    label = "A";
  }
}

}  // namespace

void ug_AnnotLabel::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Text3(text).Instance(kTable);
  if (out.version() >= kNx10) out.U8(0);
}

void ug_LabelTable::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening().Object(labelSet).Text3(nextLabel);

  // The alphabet of the labels, the letters that are left out of it, and the longest label.
  if (out.version() < kNx12) {
    // The lengths are typed in by hand and count the closing zero: 27 for the 26 letters, and 4
    // for IOQ below.
    out.Raw({3, 27, 0, 0, 0}).Raw(kLetters).U8(0);
    out.Raw({3, 4, 0, 0, 0, 'I', 'O', 'Q', 0}).Raw({1, 0, 5, 0});
  } else {
    out.Text3(kLetters).Text3("IOQ").U8(0, 0).U16(1, 5);
  }
  if (out.version() >= kNx10) out.U8(0);
}

ug_AnnotLabel& FindOrCreateAnnotLabel(OmSegment& segment, std::string_view text) {
  auto& known = segment.State<LabelIndex>().oldestByText;
  const auto found = known.find(text);
  // Before NX 10 a known text does not end the search here; it only keeps the new label out of the
  // hash set.
  if (found != known.end() && segment.version >= kNx10) return *found->second;

  auto& label = CreateUntagged<ug_AnnotLabel>(segment, kLabelClass);
  label.text = DuplicateUpper(text);
  // Has to be settled before emplace changes the map that the iterator belongs to.
  label.inHashSet = found == known.end();
  // emplace leaves an existing entry alone, so the map goes on pointing to the oldest label of a
  // text.
  known.emplace(label.text, &label);
  return label;
}

std::optional<std::string> CreateDatumLabel(OmSegment& segment, const char* label) {
  // Comes first because a std::string must not be built from a null pointer.
  if (label == nullptr) return std::nullopt;
  const auto& known = segment.State<LabelIndex>().oldestByText;
  std::string next = label;
  if (next.empty() || next.size() > kLongestLabel || known.contains(next) ||
      next.find_first_of("IOQioq") != std::string::npos) {
    return std::nullopt;
  }

  // Coming to "A" a second time means that every label is in use.
  int rounds = 0;
  // A start such as BB lies outside the run from A. It goes on through BC and BZZZZ to its first
  // A, and only then does a full round of the regular labels begin, hence two rounds. From ZZZZY
  // the steps are ZZZZZ and then A, which is returned at once if free.
  do {
    Advance(next);
    if (next == "A") ++rounds;
  } while (rounds < 2 && (next == label || known.contains(next)));
  return next;
}

void CreateLabelTable(OmSegment& segment) {
  auto& table = CreateUntagged<ug_LabelTable>(segment, kTableClass);
  table.labelSet = FindOrCreateOldHashSet(segment, "ANNOT_label");
}

ug_LabelTable* FindLabelTable(const OmSegment& segment) {
  return segment.FindInstance<ug_LabelTable>(kTable);
}

}  // namespace Tessra
