// ug_part: one part file being written. It implements the four public interfaces, whose operations
// are in part/operations/, and holds what all the builders share.

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "om/segment.h"
#include "tvx/part.h"
#include "util/byte_buffer.h"
#include "util/flat_array.h"
#include "util/state_holder.h"
#include "util/string_map.h"

namespace Tessra {

// The work coordinate system.
struct WorkCoordinates {
  uint32_t tag = 1;
  int matrixIndex = 0;  // among the MATRIX instances
  Vec3 origin{};
  // Starts as the unit axes, so the work coordinates agree with the absolute ones until they are
  // changed.
  std::array<Vec3, 3> axes = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

// The operations check their arguments first and then do their work inside Query() or Change().
// Builders read and write the public fields directly. Data that only one area needs, such as the
// standard reference set, is kept through State() instead of in a field here.
class ug_part final : public TVX_PART,
                      public TVX_ANNOTATION,
                      public TVX_GDT,
                      public TVX_PMI,
                      public StateHolder<ug_part> {
 public:
  // The part has the segments and default objects of its generation. No file is touched.
  ug_part(std::string path, int versionCode, bool isInch, bool isBigEndian, uint32_t id);
  // A copy would be wrong: each segment is built with a reference to its part, and the tag map
  // points at objects of this one.
  ug_part(const ug_part&) = delete;
  ug_part& operator=(const ug_part&) = delete;
  ~ug_part();

  // The kind is the position in `segments`, and at() throws if there is no such segment. A const
  // part still gives a segment that can be changed.
  OmSegment& Segment(OmSegmentKind kind) const { return *segments.at(static_cast<size_t>(kind)); }
  OmSegment& MainSegment() const { return Segment(OmSegmentKind::kMain); }
  OmSegment& CmSegment() const { return Segment(OmSegmentKind::kCm); }
  OmSegment& EssSegment() const { return Segment(OmSegmentKind::kEss); }
  OmSegment& OccSegment() const { return Segment(OmSegmentKind::kOcc); }

  // Tells only that the number lies among those given out. The tag may still name an object of the
  // wrong type, so a lookup has to follow.
  bool IsTagInRange(uint32_t tag) const { return tag >= 1 && tag <= lastTag; }
  // Null when the tag names nothing, or something that is not a T.
  template <class T = ug_entity>
  T* FindEntityByTag(uint32_t tag) const {
    // The size is tested first because the map reaches only as far as the highest tag registered.
    return tag < tagMap_.size() ? As<T>(tagMap_[tag]) : nullptr;
  }
  // The first object that is registered under a tag keeps it.
  void RegisterEntityTag(uint32_t tag, ug_entity& entity);

  // The position of a text in the string pool, which matches in any case and grows as needed.
  int32_t InternString(std::string_view text);
  // Read access only; new texts go in through InternString(), which keeps the index in step.
  const std::vector<std::string>& stringPool() const { return stringPool_; }

  // The tags as a list for the caller, which the part frees unless the caller does; null for none.
  tag_list_tvx_s* HandOutList(std::span<const uint32_t> tags);

  // Every public operation runs its body through one of these, so that no exception leaves the
  // library. An exception in a change may leave objects half built: such a part is never saved.
  TVX_ERROR Query(auto&& body) noexcept {
    // Works on a damaged part too, and an exception here does not mark the part, unlike in
    // Change().
    try {
      return body();
    } catch (...) {
      return TVX_INVALID_DATA;
    }
  }
  TVX_ERROR Change(auto&& body) noexcept {
    try {
      // A damaged part refuses each further change before the body runs. An error code that the
      // body returns normally does not count as damage.
      return damaged ? TVX_INVALID_DATA : body();
    } catch (...) {
      // Only an exception gets here, when nobody can tell how far the body had come.
      damaged = true;
      return TVX_INVALID_DATA;
    }
  }

  // Fixed for the life of the part. Members are initialised in the order of declaration, so this
  // must stay above `lastTag` and `workViewIndex`, which are derived from it.
  const int version;
  // Decides, among other things, which least distance tolerance applies.
  const bool inch;
  // Must stay above `mainStream`, whose constructor takes it.
  const bool bigEndian;
  const uint32_t partId;
  // Must stay above `baseName` and `folder`, which are computed from it.
  const std::string fullPath;
  const std::string baseName;
  const std::string folder;
  // The clock value is cut to 32 bits.
  const uint32_t creationTime;
  std::string identity;

  // Set by Change() when its body throws. From then on Change() answers TVX_INVALID_DATA without
  // running anything.
  bool damaged = false;
  bool isAssembly = false;            // a component was added
  bool hasFeatures = false;           // the save of an old format made feature records
  bool hasCopiedOccurrences = false;  // before NX 10: a component brought its own tree along

  // Also the upper limit of IsTagInRange(). It starts at 1 before kNx10, so tag 1 is in range from
  // the start, and at 0 from kNx10 on.
  uint32_t lastTag;  // a new object gets the next
  int workLayer = 1;
  // A position, not a tag. It starts at 1 before kNx10 and at 0 after, and SetWorkView() replaces
  // it with the position of the chosen view.
  int workViewIndex;  // among the VIEW_base instances
  WorkCoordinates wcs;
  uint32_t runningObjectNumber = 0;  // counts the features: bodies and datums
  uint32_t nextSectionNumber = 7;
  uint32_t nextPartitionNumber = 7;

  // The constructor fills this in the order of the kinds, and Segment() depends on it. Inserting
  // one in the middle would shift the others.
  std::vector<std::unique_ptr<OmSegment>> segments;  // by OmSegmentKind, up to kFifth
  std::vector<std::unique_ptr<OmSegment>> facetSegments;

  // Filled by the save.
  ByteBuffer mainStream;

  // TVX_PART
  TVX_ERROR CreatePoint(TVX_Point point, unsigned int* tag) override;
  TVX_ERROR CreateLine(TVX_Line line, unsigned int* tag) override;
  TVX_ERROR CreateArc(TVX_Arc arc, unsigned int* tag) override;
  TVX_ERROR CreateEllipse(TVX_Ellipse ellipse, unsigned int* tag) override;
  TVX_ERROR CreateParabola(TVX_Parabola parabola, unsigned int* tag) override;
  TVX_ERROR CreateHyperbola(TVX_Hyperbola hyperbola, unsigned int* tag) override;
  TVX_ERROR CreateConic(TVX_Conic conic, unsigned int* tag) override;
  TVX_ERROR CreateBCurve(int poleCount, int order, const double* knots, const double* poles,
                         bool formFlag, unsigned int* tag) override;
  TVX_ERROR CreateBCurve(int poleCount, int order, const double* knots, const double* poles,
                         unsigned int* tag) override;
  // Needs a registered kernel, which is checked before the arguments. A count of zero may come
  // with a null array.
  TVX_ERROR CreateSolid(int count, int* kernelParts, tag_list_tvx_s*& bodies) override;
  // Needs a registered kernel and a readable file; a file that cannot be read gives
  // TVX_ACCESS_DENIED.
  TVX_ERROR PS_ImportData(const char* fileName, tag_list_tvx_s*& bodies) override;
  TVX_ERROR CreateMatrix(TVX_Matrix matrix, unsigned int* tag) override;
  TVX_ERROR CreateCSys(const double* origin, unsigned int matrixTag, unsigned int* tag) override;
  TVX_ERROR CreateDatumAxis(TVX_DAxis axis, unsigned int* tag) override;
  TVX_ERROR CreateFixedDatumAxis(int axis, unsigned int* tag) override;
  TVX_ERROR CreateFixedDatumPlane(TVX_DPlane plane, unsigned int* tag) override;
  TVX_ERROR CreateFixedDatumPlane_2(TVX_DPlane_2 plane, unsigned int* tag) override;
  TVX_ERROR CreateFacetedModel(TVX_Facet_Parameters& parameters, unsigned int* tag, int pointCount,
                               double (*points)[3], int facetCount, TVX_Facet* facets,
                               int normalCount, double (*normals)[3]) override;
  TVX_ERROR CreateFacetedModel(TVX_Facet_Parameters& parameters, unsigned int* tag) override;
  TVX_ERROR CreateFacet(unsigned int modelTag, int pointCount, TVX_Point* points,
                        unsigned int* facetIndex) override;
  TVX_ERROR SetFacetTopologyItem(unsigned int modelTag, unsigned int count,
                                 const void* records) override;
  TVX_ERROR LayerCreateCategory(TVX_LayerCategoryInfo category, unsigned int* tag) override;
  // A set whose members are refused still exists, and its tag is returned together with the error.
  // With no members given, the set is simply left empty.
  TVX_ERROR CreateRefSet(const char* name, const double* origin, const double* orientation,
                         int memberCount, unsigned int* members, unsigned int& tag) override;
  TVX_ERROR Part_AttrAssign(const char* title, TVX_Attr value) override;
  TVX_ERROR Obj_AttrAssign(unsigned int tag, const char* title, TVX_Attr value) override;
  TVX_ERROR CreatePreview(const char* fileName) override;
  TVX_ERROR AddPartToAssembly(const char* fileName, const char* referenceSet,
                              const char* componentName, const double* origin, const double* xyAxes,
                              int layer, unsigned int& tag, bool loadFromDisk) override;
  TVX_ERROR AddPartToAssembly(const char* fileName, const char* referenceSet,
                              const char* componentName, double (*transform)[4], int layer,
                              unsigned int& tag, bool loadFromDisk) override;
  TVX_ERROR AskWorkComponent(unsigned int& tag) override;
  TVX_ERROR AskChildComponents(unsigned int tag, tag_list_tvx_s*& children) override;
  TVX_ERROR AskComponentData(unsigned int tag, TVX_Component& component) override;
  TVX_ERROR SuppressComponent(unsigned int tag) override;
  TVX_ERROR SetWCS(unsigned int tag) override;
  // The colour components are fractions from 0 to 1. One entry outside that range refuses the
  // whole palette.
  TVX_ERROR SetColorPalette(TVX_ColorPalette_2 palette) override;
  // The same as above, but with components from 0 to 255.
  TVX_ERROR SetColorPalette(TVX_ColorPalette palette) override;
  // Fills `palette` from the part after loading the file. Without a file name it returns the
  // present colours, each name as a duplicate for the caller.
  TVX_ERROR InitializeColorPalette(const char* fileName, TVX_ColorPalette_2& palette) override;
  TVX_ERROR ObjSetColor(unsigned int tag, int colorIndex) override;
  TVX_ERROR ObjSetColor(unsigned int tag, const double* rgb) override;
  TVX_ERROR ObjSetLayer(unsigned int tag, int layer) override;
  TVX_ERROR ObjSetBlankStatus(unsigned int tag, int status) override;
  TVX_ERROR ObjSetFont(unsigned int tag, TVX_LINE_FONT font, TVX_LINE_WIDTH width) override;
  TVX_ERROR ObjSetFont(unsigned int tag, int fontCode) override;
  TVX_ERROR ObjSetTranslucency(unsigned int tag, int translucency) override;
  TVX_ERROR ObjSetName(unsigned int tag, const char* name, const double* position) override;
  TVX_ERROR ObjModifyDefaults(int colorIndex, int layer, TVX_LINE_FONT font, TVX_LINE_WIDTH width,
                              int translucency) override;
  TVX_ERROR ObjModifyDefaults(int colorIndex, int layer, int fontCode, int translucency) override;
  TVX_ERROR ObjSetCreateColor(int type, int subtype, int unused, int colorIndex) override;
  TVX_ERROR ObjSetCreateFont(int type, int subtype, int unused, TVX_LINE_FONT font,
                             TVX_LINE_WIDTH width) override;
  TVX_ERROR ObjSetCreateFont(int type, int subtype, int unused, int fontCode) override;
  TVX_ERROR LayerSetStatus(int layer, int status) override;
  // Each option must be 1 or 2, and one bad value refuses all three.
  TVX_ERROR GridSetOptions(int option1, int option2, int option3) override;
  // The least accepted value is 1e-10.
  TVX_ERROR SetAngleTolerance(double tolerance) override;
  // The least accepted value is 3e-7 in an inch part and 1e-5 in a millimetre part.
  TVX_ERROR SetDistanceTolerance(double tolerance) override;
  // Keeps the number as given, its unit and the density in kilograms per cubic metre.
  TVX_ERROR SetDefaultDensity(double density, TVX_DENSITY_UNITS units) override;
  TVX_ERROR MapPoint(int from, const double* point, int to, double* mapped) override;
  TVX_ERROR VectorMultiply(const double* vector, unsigned int matrixTag, double* product) override;
  TVX_ERROR AskWCS(unsigned int* tag) override;
  // The list belongs to the part until it is passed to DeleteList(). A body without faces gives an
  // error and a null list.
  TVX_ERROR ModlAskBodyFaces(unsigned int bodyTag, tag_list_tvx_s*& faces) override;
  TVX_ERROR ModlAskBodyEdges(unsigned int bodyTag, tag_list_tvx_s*& edges) override;
  // Goes from the identifier of a face or edge within a body to its tag, and gives 0 if there is
  // none.
  TVX_ERROR AskObjectTag(unsigned int bodyTag, int identifier, unsigned int& tag) override;
  // The reverse of AskObjectTag(). The member must belong to the given body, or the identifier
  // comes back as 0.
  TVX_ERROR AskPsNodeId(unsigned int bodyTag, unsigned int tag, int& identifier) override;
  // The density is converted to kilograms per cubic metre first, and an overflow there is refused.
  TVX_ERROR SetBodyDensity(unsigned int bodyTag, double density, TVX_DENSITY_UNITS units) override;
  TVX_ERROR ModlSuppressBody(unsigned int bodyTag) override;
  unsigned int AskPartId() override;
  // The tags come in the order of the instances in the main segment.
  TVX_ERROR AskViews(tag_list_tvx_s*& views) override;
  TVX_ERROR AskWorkView(unsigned int& tag) override;
  // The name in `view` points into the part's own view, so the caller must neither free it nor use
  // it after the part is gone.
  TVX_ERROR AskViewDetails(unsigned int tag, TVX_ModelingView& view) override;
  TVX_ERROR SetWorkView(unsigned int tag) override;
  // The matrix must already exist in the part. A name in use gives TVX_NAME_IN_USE and tag 0.
  TVX_ERROR CreateView(TVX_ModelingView view, unsigned int& tag) override;
  // Available from kNx5 on, and the camera needs an existing view.
  TVX_ERROR CreateDisplayCamera(TVX_CAMERA camera, unsigned int viewTag,
                                unsigned int& tag) override;
  // Returns this same object seen as another interface, so the pointer lives exactly as long as
  // the part and is not freed separately.
  TVX_ERROR AskAnnotationInterface(TVX_ANNOTATION*& annotation) override;
  TVX_ERROR AskGdtInterface(TVX_GDT*& gdt) override;
  TVX_ERROR SetJTFile(const char* fileName, unsigned int bodyTag, unsigned int& tag) override;
  TVX_ERROR SetJTBuffer(int size, const char* buffer, unsigned int bodyTag,
                        unsigned int& tag) override;
  TVX_ERROR SetShapeColor(unsigned int jtBodyTag, int count, int* colorIndexes) override;
  TVX_ERROR SetShapeColor(unsigned int jtBodyTag, int count, const double* rgb) override;
  TVX_ERROR CreateGroup(TVX_Group group, unsigned int* tag) override;
  TVX_ERROR AddFont(const char* name, int type, int& index) override;
  int GetNumOfFonts() override;
  TVX_ERROR GetFontByIndex(int index, char*& name, int& type) override;
  // Available from kNx1 on. The kinds accepted and the way the material is stored both depend on
  // the version.
  TVX_ERROR CreateMaterial(TVX_Material material, unsigned int& tag) override;
  // From kNx7 on, a property of the kind TVX_PROPERTY_TABLE is refused with TVX_NOT_SUPPORTED.
  TVX_ERROR AddMaterialProperty(unsigned int materialTag, TVX_Material_Prop property) override;
  // The count must be positive, so a call without bodies is an error.
  TVX_ERROR AssignMaterial(unsigned int materialTag, int count, unsigned int* bodyTags) override;
  TVX_ERROR GetInstance(unsigned int partId, unsigned int componentTag,
                        unsigned int& instanceTag) override;
  TVX_ERROR AskPmiInterface(TVX_PMI*& pmi) override;
  // Takes the head pointer exactly as it was handed out. After this, none of its nodes may be
  // used.
  TVX_ERROR DeleteList(tag_list_tvx_s* list) override;
  // Adds what it can. TVX_MEMBERS_LEFT_OUT means that at least one tag was unknown or not
  // accepted, while the others are in the set.
  TVX_ERROR AddObjectsToRefSet(unsigned int referenceSetTag, int count,
                               unsigned int* members) override;
  // The name and the fill mode count only in the call that creates the set; after that the same
  // tag comes back.
  TVX_ERROR AskStandardReferenceSet(const char* name, int fillMode, unsigned int& tag) override;
  TVX_ERROR ApplyType64Object(unsigned int referenceSetTag) override;
  // The path must hold at least one tag, as for the other three overrides. `rgb` must not be null.
  TVX_ERROR SetObjectColorOverride(int objectTag, int pathLength, unsigned int* path,
                                   const double* rgb) override;
  TVX_ERROR SetObjectAttributeOverride(int objectTag, int pathLength, unsigned int* path,
                                       const char* title, TVX_Attr value) override;
  // Accepts layers 1 to 256 and returns TVX_INVALID_LAYER for others.
  TVX_ERROR SetObjectLayerOverride(int objectTag, int pathLength, unsigned int* path,
                                   int layer) override;
  // A status of 0 is passed on as false and anything else as true.
  TVX_ERROR SetObjectBlankOverride(int objectTag, int pathLength, unsigned int* path,
                                   int status) override;
  TVX_ERROR SetViewData(unsigned int viewTag, TVX_ViewData data) override;
  // Expects nine numbers: the centre is at positions 2 to 4, and the other six go into the view's
  // box.
  TVX_ERROR SetViewExtents(unsigned int viewTag, const double* extents) override;
  TVX_ERROR SetBackgroundFlag(int which, int value) override;
  TVX_ERROR SetColorTableBackground(const double* rgb) override;
  // Both colours are required and are replaced together or not at all.
  TVX_ERROR SetBackgroundColors(int which, const double* firstRgb,
                                const double* secondRgb) override;

  // TVX_ANNOTATION
  TVX_ERROR CreateNote(TVX_ANNOTATION_TextParms text, const double* origin, unsigned int matrixTag,
                       unsigned int* tag) override;
  TVX_ERROR CreateNote(TVX_ANNOTATION_TextParms text, const double* origin,
                       unsigned int* tag) override;
  TVX_ERROR CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                        TVX_ANNOTATION_LeaderParms* leaders, int arrowCount,
                        TVX_ANNOTATION_ArrowParms* arrows, const double* origin,
                        unsigned int matrixTag, unsigned int* tag) override;
  TVX_ERROR CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                        TVX_ANNOTATION_LeaderParms* leaders, int arrowCount,
                        TVX_ANNOTATION_ArrowParms* arrows, const double* origin,
                        unsigned int* tag) override;

  // TVX_GDT
  TVX_ERROR CreateSizeTolerence(TVX_GDT_SizeTolerance tolerance, TVX_GDT_FeatureParms feature,
                                unsigned int* tag) override;
  TVX_ERROR CreateDirectedDimension(TVX_GDT_DirectedDimension dimension,
                                    TVX_GDT_FeatureParms feature, unsigned int* tag) override;
  TVX_ERROR CreateDatumIdentifier(TVX_GDT_DatumIdentifier datum, TVX_GDT_FeatureParms feature,
                                  unsigned int* tag) override;
  TVX_ERROR CreateDisplayInstance(unsigned int featureTag, int textCount,
                                  TVX_ANNOTATION_TextParms* texts, int leaderCount,
                                  TVX_ANNOTATION_LeaderParms* leaders, int arcCount,
                                  TVX_ANNOTATION_ArcParms* arcs, int arrowCount,
                                  TVX_ANNOTATION_ArrowParms* arrows, const double* origin,
                                  unsigned int* tag) override;
  TVX_ERROR CreateFCF(TVX_GDT_FCF frame, TVX_GDT_FeatureParms feature, unsigned int* tag) override;
  TVX_ERROR CreateLeader(unsigned int featureTag, TVX_GDT_LeaderParms leader, const double* origin,
                         unsigned int* tag) override;
  TVX_ERROR CreateLimitsAndFitsTolerence(TVX_GDT_LimitsAndFitsTolerance tolerance,
                                         TVX_GDT_FeatureParms feature, unsigned int* tag) override;

  // TVX_PMI
  TVX_ERROR CreateNoteObject(TVX_PmiNote*& note) override;
  // Differs from the annotation calls of the same name by its two tag references. It fills and
  // creates a whole note in one call, where CreateNoteObject() leaves those steps to the caller.
  TVX_ERROR CreateNote(TVX_ANNOTATION_TextParms text, const double* origin, unsigned int matrixTag,
                       unsigned int& tag, unsigned int& annotationTag) override;
  // Needs at least one leader; without any it returns TVX_INCOMPLETE_ANNOTATION.
  TVX_ERROR CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                        TVX_ANNOTATION_LeaderParms_2* leaders, const double* origin,
                        unsigned int matrixTag, unsigned int& tag,
                        unsigned int& annotationTag) override;
  // The object that comes back is owned by the part, so the caller must not delete it. On a
  // refusal the pointer is null.
  TVX_ERROR CreateDatumFeatureSymbolObject(TVX_PmiDatumFeatureSymbol*& symbol) override;
  TVX_ERROR CreateDimensionObject(int type, TVX_PmiDimension*& dimension) override;
  // Available from kNx5 on for characteristics up to TVX_GDT_TOTAL_RUNOUT, and from kNx10 on for
  // higher ones.
  TVX_ERROR CreateFeatureControlFrameObject(int characteristic, int composite,
                                            TVX_PmiFeatureControlFrame*& frame) override;
  // The first tag must be that of a note. An object that cannot be linked gives
  // TVX_CANNOT_ASSOCIATE.
  TVX_ERROR AssociateObjects(unsigned int pmiTag, unsigned int objectTag) override;
  // Available from kNx2212 on. The symbol must lie between TVX_BALLOON_CIRCLE and
  // TVX_BALLOON_NO_SYMBOL, both included.
  TVX_ERROR CreateBalloonObject(int symbolType, TVX_PmiBalloon*& balloon) override;
  // Available from kNx12 on, for PMI objects whose annotation can be suppressed.
  TVX_ERROR SetSuppressionStatus(unsigned int pmiTag, bool suppressed) override;

 private:
  // Called once by the constructor, when the fields are ready: the segments and default objects
  // are given a reference to the part and may read them.
  void SetUp();

  // Registering a tag beyond the end fills the gap with null. Tag 5 in an empty map makes six
  // slots, of which only the last is set.
  FlatArray<ug_entity*> tagMap_;  // tags are dense, so the tag is the index
  // Texts are only ever appended, so a position once returned stays valid. The first spelling is
  // the one that is kept.
  std::vector<std::string> stringPool_;
  // The value is the position in `stringPool_`. From kNx10 on, the base name and the folder take
  // the first two positions.
  StringMap<int32_t> stringPoolIndex_;  // by the text in upper case
  // Keyed by the address of the first node, which is the pointer the caller holds. The vector owns
  // all the nodes of that list, so erasing the entry frees them together.
  std::unordered_map<const tag_list_tvx_s*, std::vector<tag_list_tvx_s>> handedOutLists_;
};

}  // namespace Tessra
