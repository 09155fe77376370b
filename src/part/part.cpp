/*
 * Builds the shared state of a part and implements the bookkeeping that the operations rely on.
 * The constructor fixes the version, unit and paths, then creates the segments before the default
 * objects that live in them. After that, builders enter objects by tag and texts by pool position,
 * and both are found again by index. Lists for the caller are owned here until the caller deletes
 * them or the part is destroyed.
 */
#include "part/part.h"

#include "platform/clock.h"
#include "structure/display/color_table.h"
#include "structure/views/default_objects.h"
#include "util/path.h"
#include "util/text.h"

namespace Tessra {

// The path is moved into `fullPath`, so the names after it are taken from `fullPath` and not from
// the emptied argument.
ug_part::ug_part(std::string path, int versionCode, bool isInch, bool isBigEndian, uint32_t id)
    : version(versionCode),
      inch(isInch),
      bigEndian(isBigEndian),
      partId(id),
      fullPath(std::move(path)),
      baseName(BaseNameOfPath(fullPath)),
      folder(FolderOfPath(fullPath)),
      creationTime(static_cast<uint32_t>(CurrentTime())),
      lastTag(version < kNx10 ? 1 : 0),
      workViewIndex(version < kNx10 ? 1 : 0),
      mainStream(bigEndian) {
  SetUp();
}

ug_part::~ug_part() = default;

void ug_part::SetUp() {
  using enum OmSegmentKind;
  constexpr std::pair<OmSegmentKind, uint32_t> kSegmentNumbers[] = {
      {kMain, 1}, {kCm, 3}, {kEss, 4}, {kOcc, 6}, {kFifth, 5}};
  // The order must follow OmSegmentKind, because Segment() uses the kind as the index. That is why
  // number 5 comes after number 6.
  for (const auto& [kind, number] : kSegmentNumbers) {
    segments.push_back(std::make_unique<OmSegment>(*this, kind, number));
  }
  CreateDefaultObjects(MainSegment());
  if (auto* colors = FindColorTableWithBackground(*this)) colors->SetDefaultBackground(version);

  if (version >= kNx10) {
    // They stand at 0 and 1 even when they are the same text.
    for (const std::string& text : {baseName, folder}) {
      // For equal texts the index keeps position 0, but the text is still appended, unlike in
      // InternString().
      stringPoolIndex_.try_emplace(DuplicateUpper(text), static_cast<int32_t>(stringPool_.size()));
      stringPool_.push_back(text);
    }
  }
}

void ug_part::RegisterEntityTag(uint32_t tag, ug_entity& entity) {
  while (tagMap_.size() <= tag) tagMap_.push_back(nullptr);
  if (tagMap_[tag] == nullptr) tagMap_[tag] = &entity;
}

int32_t ug_part::InternString(std::string_view text) {
  // The size before the append is the new position: in a pool of two texts, a new one gets 2.
  const auto [entry, isNew] =
      stringPoolIndex_.try_emplace(DuplicateUpper(text), static_cast<int32_t>(stringPool_.size()));
  if (isNew) stringPool_.emplace_back(text);
  return entry->second;
}

tag_list_tvx_s* ug_part::HandOutList(std::span<const uint32_t> tags) {
  if (tags.empty()) return nullptr;
  std::vector<tag_list_tvx_s> nodes(tags.size());
  for (size_t i = 0; i < tags.size(); ++i) {
    // The last node gets a null link, which ends the list.
    nodes[i] = {tags[i], i + 1 < tags.size() ? &nodes[i + 1] : nullptr};
  }
  tag_list_tvx_s* head = nodes.data();
  // Moving the vector keeps its memory block, so the head and the links between the nodes stay
  // valid.
  handedOutLists_.emplace(head, std::move(nodes));
  return head;
}

TVX_ERROR ug_part::DeleteList(tag_list_tvx_s* list) {
  // The key is the head of the list. A pointer to a later node, or null, matches nothing and the
  // call still succeeds.
  handedOutLists_.erase(list);
  return TVX_NO_ERROR;
}

unsigned int ug_part::AskPartId() { return partId; }

TVX_ERROR ug_part::AskAnnotationInterface(TVX_ANNOTATION*& annotation) {
  annotation = this;
  return TVX_NO_ERROR;
}

TVX_ERROR ug_part::AskGdtInterface(TVX_GDT*& gdt) {
  gdt = this;
  return TVX_NO_ERROR;
}

TVX_ERROR ug_part::AskPmiInterface(TVX_PMI*& pmi) {
  pmi = this;
  return TVX_NO_ERROR;
}

}  // namespace Tessra
