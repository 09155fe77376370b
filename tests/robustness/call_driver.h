// Makes a seeded sequence of public calls of every family on several open parts, and checks each
// file that a part is saved to. With one compiler, a seed always gives the same calls.

#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "robustness/arguments.h"
#include "support/test_part.h"

namespace Tessra {

struct CallRecord {
  const char* text;
  TVX_ERROR result;
  bool refused;  // and so must have changed nothing
};

struct SequenceResult {
  std::vector<CallRecord> calls;
  std::vector<Blob> files;  // in the order of closing; empty for a save that failed
};

struct SequenceOptions {
  // An earlier run of the seed, whose refused calls are left out of this one.
  const SequenceResult* withoutRefusalsOf = nullptr;
  // Told when control passes to the library and when it returns. A save may then fail.
  void (*onLibraryCall)(bool entering) = nullptr;
};

// Starts from a new session, kernel and pinned environment in the workspace's folder. With
// TESSRA_TRACE_CALLS in the environment, each call is printed before it is made.
SequenceResult RunSequence(Workspace& workspace, uint64_t seed, const SequenceOptions& = {});

// Each call draws its arguments from numbers of its own, so leaving one out disturbs no other.
#define CALL(...) Call(#__VA_ARGS__, [&] { return __VA_ARGS__; })
// The same for a call that gives a new object's tag in `tag_`.
#define MAKE(kind, ...) (CALL(__VA_ARGS__) && Keep(kind, tag_))
// The same for a call that gives an interface in `out`.
#define OBTAIN(Interface, ...) \
  Obtain<Interface>(#__VA_ARGS__, [&](Interface*& out) { return __VA_ARGS__; })

class CallDriver : Arguments {
 public:
  CallDriver(Workspace& workspace, uint64_t seed, const SequenceOptions& options);
  SequenceResult Run() &&;

 private:
  enum Kind {
    kCurve,
    kMatrix,
    kCsys,
    kBody,
    kFace,
    kEdge,
    kMesh,
    kJtBody,
    kView,
    kGroup,
    kMaterial,
    kRefSet,
    kComponent,
    kFeature,
    kDatum,
    kPmi,
    kOther,
    kKindCount
  };

  template <class... Interface>
  using Lists = std::tuple<std::vector<Interface*>...>;

  struct Part {
    TVX_PART* part = nullptr;  // null once closed
    unsigned int id = 0;
    std::string path;
    std::array<std::vector<unsigned int>, kKindCount> tags;
    Lists<TVX_PMI, TVX_PmiNote, TVX_PmiDatumFeatureSymbol, TVX_PmiBalloon,
          TVX_PmiFeatureControlFrame, TVX_PmiDisplayInstance, TVX_AnnotationLeader,
          TVX_AnnotationTextPreferences, TVX_AnnotationLineArrowPreferences,
          TVX_AnnotationFrameData, TVX_AnnotationToleranceModifiers, TVX_AnnotationDatumReference,
          TVX_PmiDimension, TVX_DimensionLineAndArrowParms, TVX_DimensionRadialPreferences,
          TVX_DimensionTolerancePreferences>
        interfaces;
  };

  // True when the call succeeded.
  bool Call(const char* text, auto call) {
    if (!BeginCall(text)) return false;
    return EndCall(call());
  }
  bool BeginCall(const char* text);
  void UpsetKernel();
  bool EndCall(TVX_ERROR result);

  template <class Interface>
  Interface* Obtain(const char* text, auto call) {
    Interface* out = nullptr;
    if (!Call(text, [&] { return call(out); })) return nullptr;
    return std::get<std::vector<Interface*>>(work_->interfaces).emplace_back(out);
  }
  // One that the work part gave earlier, or null.
  template <class Interface>
  Interface* Earlier() {
    const auto& list = std::get<std::vector<Interface*>>(work_->interfaces);
    return list.empty() ? nullptr : list[Below(list.size())];
  }

  bool Keep(Kind kind, unsigned int tag);
  // The last call failed, but made the object in `tag_` all the same.
  void TookEffect(Kind kind);
  void KeepList(Kind kind);
  unsigned int TagIn(const Part& part, Kind kind);
  unsigned int Tag(Kind kind) { return TagIn(*work_, kind); }
  unsigned int AnyTagIn(const Part& part);
  unsigned int AnyTag() { return AnyTagIn(*work_); }
  unsigned int* Tags(int count, Kind kind);
  unsigned int* AnyTags(int count);
  unsigned int* Out() { return OrNull(&tag_); }
  unsigned int WorkPartId() { return Wild() ? Word(0, 5) : work_->id; }
  Part& AnyPart() { return parts_[Below(parts_.size())]; }
  char* InputFile(std::string& path) { return Wild() ? Name() : path.data(); }

  // call_driver.cpp
  void SessionCall();
  void CreatePart();
  void Prepare();
  void ClosePart(Part& part);
  void CloseAll();
  void CheckFile(Part& part, bool saved);

  // model_calls.cpp
  void CurveCall();
  void SolidCall();
  void ImportSolid();
  void MeshCall();
  void DisplayCall();
  void SettingCall();
  void ViewCall();
  void AttributeCall();
  void MaterialCall();
  void AssemblyCall();
  void AddComponent(std::string& child);
  void BuildAssembly();
  void OverrideCall();
  TVX_Point Position() { return {Real(), Real(), Real()}; }
  TVX_Attr Attribute();
  TVX_Material_Prop Property();

  // annotation_calls.cpp
  void DraftingCall();
  void GdtCall();
  void PmiCall();
  void DimensionCall();
  void Fill(TVX_DimensionLineAndArrowParms* lines);
  void Fill(TVX_DimensionRadialPreferences* radial);
  void Fill(TVX_DimensionTolerancePreferences* tolerance);
  void Finish(auto* object);
  void Fill(TVX_PmiFeatureControlFrame* frame);
  void Fill(TVX_AnnotationFrameData* row);
  void Fill(TVX_PmiDisplayInstance* display);
  void Fill(TVX_AnnotationLeader* leader);
  void Fill(TVX_AnnotationTextPreferences* lettering);
  void Fill(TVX_AnnotationLineArrowPreferences* lines);
  TVX_ANNOTATION_TextParms TextBlock();
  TVX_ANNOTATION_LeaderParms* Leaders(int count);
  TVX_ANNOTATION_LeaderParms_2 PmiLeader();
  TVX_ANNOTATION_ArrowParms* Arrows(int count);
  TVX_GDT_FeatureParms Feature();
  TVX_GDT_SizeTolerance Tolerance();
  TVX_GDT_LeaderParms FrameLeader();
  LineAttributes Look();
  LineAttributes* LookPointer();

  Workspace& workspace_;
  const SequenceOptions options_;
  SequenceResult result_;
  uint64_t stateAfterCall_ = 0;
  int usualVersion_;
  std::string picture_;

  std::deque<Part> parts_;
  Part noPart_;
  Part* work_ = &noPart_;
  unsigned int tag_ = 0;
  tag_list_tvx_s* list_ = nullptr;
};

}  // namespace Tessra
