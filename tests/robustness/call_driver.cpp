/*
 * Runs a seeded sequence of library calls and judges the files that come out of it. Run() opens
 * some parts, then lets randomly chosen families make their calls on the part in `work_`, and
 * finally closes everything. Each call passes through BeginCall() and EndCall(), which record it
 * and give the random state a value that does not depend on the call's own draws. Tags from
 * successful calls are kept per part and feed the arguments of later ones. Closing a part leads to
 * CheckFile(), which reads the file back.
 */
#include "robustness/call_driver.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "part/reader/part_file_reader.h"
#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

const bool kTrace = std::getenv("TESSRA_TRACE_CALLS") != nullptr;

// Two results report a fault in a call that took effect all the same.
bool IsRefusal(std::string_view call, TVX_ERROR result) {
  // `call` is the source text of the call, so this recognises only calls that are written with the
  // function's name in front.
  if (result == TVX_INVALID_LAYER && call.starts_with("TVX_ObjModifyDefaults")) return false;
  return result != TVX_NO_ERROR && result != TVX_MEMBERS_LEFT_OUT;
}

}  // namespace

SequenceResult RunSequence(Workspace& workspace, uint64_t seed, const SequenceOptions& options) {
  for (const auto& file : std::filesystem::directory_iterator(workspace.folder.path())) {
    std::filesystem::remove(file);
  }
  const PinnedEnvironment environment;
  SequenceResult result = CallDriver(workspace, seed, options).Run();
  // The driver was a temporary and is gone by now, so nothing of it still uses the kernel.
  workspace.kernel.reset();
  return result;
}

CallDriver::CallDriver(Workspace& workspace, uint64_t seed, const SequenceOptions& options)
    : Arguments(seed),
      workspace_(workspace),
      options_(options),
      usualVersion_(kVersions[seed % std::size(kVersions)]),
      picture_(workspace.folder.PathOf("picture.jpg")) {
  std::ofstream(picture_) << "any bytes will do";
}

SequenceResult CallDriver::Run() && {
  using Family = void (CallDriver::*)();
  using D = CallDriver;
  static constexpr Family kFamilies[] = {
      &D::SessionCall,  &D::CurveCall,    &D::SolidCall,     &D::MeshCall,     &D::DisplayCall,
      &D::SettingCall,  &D::ViewCall,     &D::AttributeCall, &D::MaterialCall, &D::AssemblyCall,
      &D::OverrideCall, &D::DraftingCall, &D::GdtCall,       &D::PmiCall,      &D::DimensionCall};
  const auto anyFamily = [&] { return kFamilies[Below(std::size(kFamilies))]; };

  for (int n = 1 + Below(3); n > 0; --n) CreatePart();
  // Set after the first parts are made, so these are created with sound arguments while
  // `wildPercent` is still 0.
  wildPercent = OneOf({0, 1, 4, 15});
  // Dwelling on a few families reaches the calls that build on each other.
  const std::initializer_list<Family> favourites = {anyFamily(), anyFamily(), anyFamily()};
  for (int n = OneOf({3, 20, 60, 150}); n > 0; --n) {
    if (work_ == &noPart_ && Chance(30)) CreatePart();
    (this->*(Chance(60) ? OneOf(favourites) : anyFamily()))();
    // Arrays must last for the whole turn, because some families build them before the call that
    // uses them.
    FreeArrays();
  }
  for (int n = Below(4); n > 0 && !parts_.empty(); --n) ClosePart(AnyPart());
  CloseAll();
  return std::move(result_);
}

// While a call draws its arguments the state moves on, but afterwards it becomes the earlier value
// plus 1. From 100 it goes to 101, whether the call drew two numbers or fifty, or was left out.
bool CallDriver::BeginCall(const char* text) {
  stateAfterCall_ = state + 1;
  if (const SequenceResult* earlier = options_.withoutRefusalsOf) {
    // Both runs record one entry per call, left out or not, so the number of calls so far is also
    // the index in the earlier run. at() throws if the runs have drifted apart.
    if (const CallRecord& call = earlier->calls.at(result_.calls.size()); call.refused) {
      result_.calls.push_back(call);
      state = stateAfterCall_;
      return false;
    }
  }
  if (kTrace) std::fprintf(stderr, "%zu. part %u: %s", result_.calls.size(), work_->id, text);
  result_.calls.push_back({text});
  if (workspace_.kernel && Wild()) UpsetKernel();
  // Comes last, so that the bookkeeping above is not counted as the library's. The arguments are
  // still drawn after this point.
  if (options_.onLibraryCall) options_.onLibraryCall(true);
  return true;
}

// Some entries of the kernel will fail during the coming call, at once or after a few uses.
void CallDriver::UpsetKernel() {
  for (const char* entry : {"AskAttributeDefinition",
                            "AskAttributeDoubles",
                            "AskBodyChildren",
                            "AskBodyEdges",
                            "AskBodyFaces",
                            "AskBodyType",
                            "AskCircle",
                            "AskCylinder",
                            "AskEdgeFaces",
                            "AskEdgeGeometry",
                            "AskEdgeVertices",
                            "AskEntityAttributeDefinitions",
                            "AskEntityAttributes",
                            "AskEntityClass",
                            "AskEntityIdentifier",
                            "AskFaceSurface",
                            "AskFaceUvBox",
                            "AskGroupEntityClass",
                            "AskPartGroups",
                            "AskPlane",
                            "AskPointCoordinates",
                            "AskVertexPoint",
                            "CreateAttribute",
                            "CreateAttributeDefinition",
                            "CreateGroup",
                            "DeleteAttributes",
                            "DeleteEntities",
                            "FindAttributeDefinition",
                            "ParameteriseCurve",
                            "ParameteriseSurface",
                            "ReceiveFromBuffer",
                            "ReceiveFromFile",
                            "SetAttributeDoubles",
                            "SetAttributeIntegers",
                            "SetAttributeString",
                            "TransmitToBuffer"}) {
    if (!Chance(15)) continue;
    std::deque<int>& results = workspace_.kernel->nextResults[entry];
    // Zeros stand for uses that succeed. Drawing 7 and then 931 queues seven zeros and 931, so the
    // eighth use fails.
    results.assign(OneOf({0, 0, 1, 7}), 0);
    results.push_back(OneOf({1, 923, 931, 970, 5242}));
  }
}

bool CallDriver::EndCall(TVX_ERROR result) {
  if (options_.onLibraryCall) options_.onLibraryCall(false);
  // Failures that the call did not use up must not reach the next one.
  if (workspace_.kernel) workspace_.kernel->nextResults.clear();
  if (kTrace) std::fprintf(stderr, " = %u\n", result);
  state = stateAfterCall_;
  CallRecord& call = result_.calls.back();
  call.result = result;
  call.refused = IsRefusal(call.text, result);
  return !call.refused;
}

// Has to follow its call directly, since it changes the last record. Clearing `refused` means that
// a run without the refused calls still makes this one.
void CallDriver::TookEffect(Kind kind) {
  result_.calls.back().refused = false;
  Keep(kind, tag_);
}

// Returns true so that MAKE can serve as a condition.
bool CallDriver::Keep(Kind kind, unsigned int tag) {
  work_->tags[kind].push_back(tag);
  return true;
}

void CallDriver::KeepList(Kind kind) {
  // The tags are copied out first, because the list may be deleted on the next line.
  for (const unsigned int tag : TagsOf(list_)) Keep(kind, tag);
  if (Flag()) CALL(TVX_ModlDeleteList(list_));
  list_ = nullptr;
}

unsigned int CallDriver::TagIn(const Part& part, Kind kind) {
  const std::vector<unsigned int>& tags = part.tags[kind];
  // Normally a known tag of the kind. Otherwise it is a small number, or a tag of any kind from
  // any part, which is off by one half of the time: 57 may become 56 or 58.
  if (!tags.empty() && !Wild()) return tags[Below(tags.size())];
  // Small numbers also hit the objects that the library made for itself.
  if (parts_.empty() || Flag()) return Word(0, OneOf({60, 600}));
  const std::vector<unsigned int>& others = AnyPart().tags[Below(kKindCount)];
  return others.empty() ? 0 : others[Below(others.size())] + OneOf({0, 0, 1, -1});
}

unsigned int CallDriver::AnyTagIn(const Part& part) {
  auto kind = kOther;
  // Tries up to four kinds until one has tags. If all are empty, TagIn() makes up a number.
  for (int n = 0; n < 4 && (n == 0 || part.tags[kind].empty()); ++n) {
    kind = static_cast<Kind>(Below(kKindCount));
  }
  return TagIn(part, kind);
}

unsigned int* CallDriver::Tags(int count, Kind kind) {
  return Array(count, [&] { return Tag(kind); });
}

unsigned int* CallDriver::AnyTags(int count) {
  return Array(count, [&] { return AnyTag(); });
}

void CallDriver::SessionCall() {
  if (parts_.empty()) return CreatePart();
  Part& part = AnyPart();
  switch (Below(12)) {
    case 0:
    case 1: return CreatePart();
    case 2: return ClosePart(part);
    case 3: return Chance(10) ? CloseAll() : void();
    // The comma expression gives CALL a result to record, whatever the function itself returns.
    case 4: CALL((TVX_SetUtf8Mode(Flag()), TVX_NO_ERROR)); break;
    case 5: CALL(TVX_SetTempFolder(Name())); break;
    case 6: CALL(TVX_CloseFile(OneOf({0u, 1000u, ~0u}))); break;
    case 7: CALL(TVX_ASSEM_SetWorkPart(OneOf({0u, 1000u, ~0u}))); break;
    default:
      // `work_` follows the library only when the call succeeded. A part that is already closed
      // counts as no part.
      if (CALL(TVX_ASSEM_SetWorkPart(part.id))) work_ = part.part != nullptr ? &part : &noPart_;
  }
}

void CallDriver::CreatePart() {
  // With eight names for all parts, a path is soon used again, perhaps while a part of that name
  // is still open.
  Part part{.path = workspace_.folder.PathOf("part" + std::to_string(Below(8)) + ".prt")};
  const int version = Chance(75) ? usualVersion_ : kVersions[Below(std::size(kVersions))];
  if (!CALL(TVX::CreatePartFile(OrNull(part.path.data()), Wild() ? Int(15, 47) : version, Int(1, 2),
                                part.part, Chance(80), Chance(25)))) {
    return;
  }
  part.id = part.part->AskPartId();
  // A deque does not move its elements when it grows at the end, so `work_` and references to
  // other parts stay valid.
  work_ = &parts_.emplace_back(std::move(part));
  if (Chance(80)) Prepare();
}

// What most other calls need.
void CallDriver::Prepare() {
  MAKE(kMatrix, TVX_CreateMatrix({{1, 0, 0}, {0, 1, 0}}, &tag_));
  if (Chance(70)) ImportSolid();
}

void CallDriver::ClosePart(Part& part) {
  // The part may have been closed before. The call is made all the same, but there is no file to
  // check then.
  const bool saved = Flag() ? CALL(TVX_CloseFile(part.id)) : CALL(TVX::ClosePart(part.part));
  if (part.part != nullptr) CheckFile(part, saved);
}

void CallDriver::CloseAll() {
  const bool saved = CALL(TVX_CloseAllFiles());
  // One result covers all parts, so a refusal counts as a failed save for each that was still
  // open.
  for (Part& part : parts_) {
    if (part.part != nullptr) CheckFile(part, saved);
  }
  parts_.clear();
}

void CallDriver::CheckFile(Part& part, bool saved) {
  // The pointer is dropped even if the call was refused, and `work_` must leave the part with it.
  part.part = nullptr;
  if (work_ == &part) work_ = &noPart_;
  // Added before any check, so that a failed save leaves an empty entry and the files of two runs
  // still line up.
  Blob& bytes = result_.files.emplace_back();
  if (!saved) {
    // Only an exception inside the library keeps a part from being saved to a sound disk.
    EXPECT_TRUE(options_.onLibraryCall) << part.path << " was not saved";
    return;
  }
  PartFile file;
  // A failed ASSERT returns from this function only, and the sequence goes on.
  ASSERT_NO_THROW(file = ReadPart(part.path)) << part.path;
  bytes = file.bytes;
  if (file.bigEndian && file.version >= kNx12) return;  // a container that NX never wrote

  PartFileReader reader;
  ASSERT_EQ(reader.Open(part.path), PartFileReader::Status::kOk) << part.path;
  EXPECT_EQ(reader.GetVersion(), file.version);
  EXPECT_TRUE(reader.ReadRootObject()) << part.path;
}

}  // namespace Tessra
