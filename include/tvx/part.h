/// @file
/// The four interfaces of a part. Most operations are also exported as functions that act on the
/// work part, and are documented there; through an interface they act on that part. The order of
/// the operations is part of the binary interface.

#pragma once

#include "tvx/annotation.h"
#include "tvx/basics.h"
#include "tvx/gdt.h"
#include "tvx/geometry.h"
#include "tvx/materials.h"
#include "tvx/pmi.h"
#include "tvx/structure.h"

namespace Tessra {

struct TVX_ANNOTATION;
struct TVX_GDT;
struct TVX_PMI;

/// An open part. It belongs to the session and lives until it is closed; its pointer, and those of
/// the interfaces that it gives, must not be used after that.
struct TVX_PART {
  /// See TVX_CreatePoint().
  virtual TVX_ERROR CreatePoint(TVX_Point point, unsigned int* tag) = 0;
  /// See TVX_CreateLine().
  virtual TVX_ERROR CreateLine(TVX_Line line, unsigned int* tag) = 0;
  /// See TVX_CreateArc().
  virtual TVX_ERROR CreateArc(TVX_Arc arc, unsigned int* tag) = 0;
  /// See TVX_CreateEllipse().
  virtual TVX_ERROR CreateEllipse(TVX_Ellipse ellipse, unsigned int* tag) = 0;
  /// See TVX_CreateParabola().
  virtual TVX_ERROR CreateParabola(TVX_Parabola parabola, unsigned int* tag) = 0;
  /// See TVX_CreateHyperbola().
  virtual TVX_ERROR CreateHyperbola(TVX_Hyperbola hyperbola, unsigned int* tag) = 0;
  /// See TVX_CreateConic().
  virtual TVX_ERROR CreateConic(TVX_Conic conic, unsigned int* tag) = 0;
  /// See TVX_CreateBCurve().
  virtual TVX_ERROR CreateBCurve(int poleCount, int order, const double* knots, const double* poles,
                                 bool formFlag, unsigned int* tag) = 0;
  /// See TVX_CreateBCurve().
  virtual TVX_ERROR CreateBCurve(int poleCount, int order, const double* knots, const double* poles,
                                 unsigned int* tag) = 0;
  /// See TVX_CreateSolid().
  virtual TVX_ERROR CreateSolid(int count, int* kernelParts, tag_list_tvx_s*& bodies) = 0;
  /// See TVX_PS_ImportData().
  virtual TVX_ERROR PS_ImportData(const char* fileName, tag_list_tvx_s*& bodies) = 0;
  /// See TVX_CreateMatrix().
  virtual TVX_ERROR CreateMatrix(TVX_Matrix matrix, unsigned int* tag) = 0;
  /// See TVX_CSYS_CreateCSys().
  virtual TVX_ERROR CreateCSys(const double* origin, unsigned int matrixTag, unsigned int* tag) = 0;
  /// See TVX_CreateDatumAxis().
  virtual TVX_ERROR CreateDatumAxis(TVX_DAxis axis, unsigned int* tag) = 0;
  /// See TVX_CreateFixedDatumAxis().
  virtual TVX_ERROR CreateFixedDatumAxis(int axis, unsigned int* tag) = 0;
  /// See TVX_CreateFixedDatumPlane().
  virtual TVX_ERROR CreateFixedDatumPlane(TVX_DPlane plane, unsigned int* tag) = 0;
  /// See TVX_CreateFixedDatumPlane_2().
  virtual TVX_ERROR CreateFixedDatumPlane_2(TVX_DPlane_2 plane, unsigned int* tag) = 0;
  /// See TVX_CreateFacetedModel().
  virtual TVX_ERROR CreateFacetedModel(TVX_Facet_Parameters& parameters, unsigned int* tag,
                                       int pointCount, double (*points)[3], int facetCount,
                                       TVX_Facet* facets, int normalCount,
                                       double (*normals)[3]) = 0;
  /// See TVX_CreateFacetedModel().
  virtual TVX_ERROR CreateFacetedModel(TVX_Facet_Parameters& parameters, unsigned int* tag) = 0;
  /// See TVX_CreateFacet().
  virtual TVX_ERROR CreateFacet(unsigned int modelTag, int pointCount, TVX_Point* points,
                                unsigned int* facetIndex) = 0;
  /// Replaces the facet colours of a mesh with `count` TVX_FacetColourRecord; with none, nothing
  /// changes. Returns 12 when the tag is not a mesh.
  virtual TVX_ERROR SetFacetTopologyItem(unsigned int modelTag, unsigned int count,
                                         const void* records) = 0;
  /// See TVX_LayerCreateCategory().
  virtual TVX_ERROR LayerCreateCategory(TVX_LayerCategoryInfo category, unsigned int* tag) = 0;
  /// See TVX_ASSEM_CreateRefSet(). Here the count comes before the members.
  virtual TVX_ERROR CreateRefSet(const char* name, const double* origin, const double* orientation,
                                 int memberCount, unsigned int* members, unsigned int& tag) = 0;
  /// See TVX_Part_AttrAssign().
  virtual TVX_ERROR Part_AttrAssign(const char* title, TVX_Attr value) = 0;
  /// See TVX_Obj_AttrAssign().
  virtual TVX_ERROR Obj_AttrAssign(unsigned int tag, const char* title, TVX_Attr value) = 0;
  /// See TVX_CreatePreview().
  virtual TVX_ERROR CreatePreview(const char* fileName) = 0;
  /// See TVX_ASSEM_AddPartToAssembly().
  virtual TVX_ERROR AddPartToAssembly(const char* fileName, const char* referenceSet,
                                      const char* componentName, const double* origin,
                                      const double* xyAxes, int layer, unsigned int& tag,
                                      bool loadFromDisk) = 0;
  /// See TVX_ASSEM_AddPartToAssembly().
  virtual TVX_ERROR AddPartToAssembly(const char* fileName, const char* referenceSet,
                                      const char* componentName, double (*transform)[4], int layer,
                                      unsigned int& tag, bool loadFromDisk) = 0;
  /// See TVX_ASSEM_AskWorkComponent().
  virtual TVX_ERROR AskWorkComponent(unsigned int& tag) = 0;
  /// See TVX_ASSEM_AskChildComponents().
  virtual TVX_ERROR AskChildComponents(unsigned int tag, tag_list_tvx_s*& children) = 0;
  /// See TVX_ASSEM_AskComponentData().
  virtual TVX_ERROR AskComponentData(unsigned int tag, TVX_Component& component) = 0;
  /// See TVX_ASSEM_SuppressComponent().
  virtual TVX_ERROR SuppressComponent(unsigned int tag) = 0;
  /// See TVX_CSYS_SetWCS().
  virtual TVX_ERROR SetWCS(unsigned int tag) = 0;
  /// See TVX_SetColorPalette().
  virtual TVX_ERROR SetColorPalette(TVX_ColorPalette_2 palette) = 0;
  /// See TVX_SetColorPalette().
  virtual TVX_ERROR SetColorPalette(TVX_ColorPalette palette) = 0;
  /// See TVX_InitializeColorPalette().
  virtual TVX_ERROR InitializeColorPalette(const char* fileName, TVX_ColorPalette_2& palette) = 0;
  /// See TVX_ObjSetColor().
  virtual TVX_ERROR ObjSetColor(unsigned int tag, int colorIndex) = 0;
  /// See TVX_ObjSetColor().
  virtual TVX_ERROR ObjSetColor(unsigned int tag, const double* rgb) = 0;
  /// See TVX_ObjSetLayer().
  virtual TVX_ERROR ObjSetLayer(unsigned int tag, int layer) = 0;
  /// See TVX_ObjSetBlankStatus().
  virtual TVX_ERROR ObjSetBlankStatus(unsigned int tag, int status) = 0;
  /// See TVX_ObjSetFont().
  virtual TVX_ERROR ObjSetFont(unsigned int tag, TVX_LINE_FONT font, TVX_LINE_WIDTH width) = 0;
  /// See TVX_ObjSetFont().
  virtual TVX_ERROR ObjSetFont(unsigned int tag, int fontCode) = 0;
  /// See TVX_ObjSetTranslucency().
  virtual TVX_ERROR ObjSetTranslucency(unsigned int tag, int translucency) = 0;
  /// See TVX_ObjSetName().
  virtual TVX_ERROR ObjSetName(unsigned int tag, const char* name, const double* position) = 0;
  /// See TVX_ObjModifyDefaults().
  virtual TVX_ERROR ObjModifyDefaults(int colorIndex, int layer, TVX_LINE_FONT font,
                                      TVX_LINE_WIDTH width, int translucency) = 0;
  /// See TVX_ObjModifyDefaults().
  virtual TVX_ERROR ObjModifyDefaults(int colorIndex, int layer, int fontCode,
                                      int translucency) = 0;
  /// See TVX_ObjSetCreateColor().
  virtual TVX_ERROR ObjSetCreateColor(int type, int subtype, int unused, int colorIndex) = 0;
  /// See TVX_ObjSetCreateFont().
  virtual TVX_ERROR ObjSetCreateFont(int type, int subtype, int unused, TVX_LINE_FONT font,
                                     TVX_LINE_WIDTH width) = 0;
  /// See TVX_ObjSetCreateFont().
  virtual TVX_ERROR ObjSetCreateFont(int type, int subtype, int unused, int fontCode) = 0;
  /// See TVX_LayerSetStatus().
  virtual TVX_ERROR LayerSetStatus(int layer, int status) = 0;
  /// See TVX_GridSetOptions().
  virtual TVX_ERROR GridSetOptions(int option1, int option2, int option3) = 0;
  /// See TVX_SetAngleTolerance().
  virtual TVX_ERROR SetAngleTolerance(double tolerance) = 0;
  /// See TVX_SetDistanceTolerance().
  virtual TVX_ERROR SetDistanceTolerance(double tolerance) = 0;
  /// See TVX_SetDefaultDensity().
  virtual TVX_ERROR SetDefaultDensity(double density, TVX_DENSITY_UNITS units) = 0;
  /// See TVX_CSYS_MapPoint().
  virtual TVX_ERROR MapPoint(int from, const double* point, int to, double* mapped) = 0;
  /// See TVX_MATRIX_VectorMultiply().
  virtual TVX_ERROR VectorMultiply(const double* vector, unsigned int matrixTag,
                                   double* product) = 0;
  /// See TVX_CSYS_AskWCS().
  virtual TVX_ERROR AskWCS(unsigned int* tag) = 0;
  /// See TVX_ModlAskBodyFaces().
  virtual TVX_ERROR ModlAskBodyFaces(unsigned int bodyTag, tag_list_tvx_s*& faces) = 0;
  /// See TVX_ModlAskBodyEdges().
  virtual TVX_ERROR ModlAskBodyEdges(unsigned int bodyTag, tag_list_tvx_s*& edges) = 0;
  /// See TVX_AskObjectTag().
  virtual TVX_ERROR AskObjectTag(unsigned int bodyTag, int identifier, unsigned int& tag) = 0;
  /// See TVX_AskPsNodeId().
  virtual TVX_ERROR AskPsNodeId(unsigned int bodyTag, unsigned int tag, int& identifier) = 0;
  /// See TVX_SetBodyDensity().
  virtual TVX_ERROR SetBodyDensity(unsigned int bodyTag, double density,
                                   TVX_DENSITY_UNITS units) = 0;
  /// See TVX_ModlSuppressBody().
  virtual TVX_ERROR ModlSuppressBody(unsigned int bodyTag) = 0;
  /// Returns the part's id: its 1-based position among the parts created in this session.
  virtual unsigned int AskPartId() = 0;
  /// See TVX_AskViews().
  virtual TVX_ERROR AskViews(tag_list_tvx_s*& views) = 0;
  /// See TVX_AskWorkView().
  virtual TVX_ERROR AskWorkView(unsigned int& tag) = 0;
  /// See TVX_AskViewDetails().
  virtual TVX_ERROR AskViewDetails(unsigned int tag, TVX_ModelingView& view) = 0;
  /// See TVX_SetWorkView().
  virtual TVX_ERROR SetWorkView(unsigned int tag) = 0;
  /// See TVX_CreateView().
  virtual TVX_ERROR CreateView(TVX_ModelingView view, unsigned int& tag) = 0;
  /// See TVX_CreateDisplayCamera().
  virtual TVX_ERROR CreateDisplayCamera(TVX_CAMERA camera, unsigned int viewTag,
                                        unsigned int& tag) = 0;
  /// Gives the part's drafting operations.
  virtual TVX_ERROR AskAnnotationInterface(TVX_ANNOTATION*& annotation) = 0;
  /// Gives the part's GD&T operations.
  virtual TVX_ERROR AskGdtInterface(TVX_GDT*& gdt) = 0;
  /// See TVX_SetJTFile().
  virtual TVX_ERROR SetJTFile(const char* fileName, unsigned int bodyTag, unsigned int& tag) = 0;
  /// See TVX_SetJTBuffer().
  virtual TVX_ERROR SetJTBuffer(int size, const char* buffer, unsigned int bodyTag,
                                unsigned int& tag) = 0;
  /// See TVX_SetShapeColor().
  virtual TVX_ERROR SetShapeColor(unsigned int jtBodyTag, int count, int* colorIndexes) = 0;
  /// See TVX_SetShapeColor().
  virtual TVX_ERROR SetShapeColor(unsigned int jtBodyTag, int count, const double* rgb) = 0;
  /// See TVX_CreateGroup().
  virtual TVX_ERROR CreateGroup(TVX_Group group, unsigned int* tag) = 0;
  /// See TVX_AddFont().
  virtual TVX_ERROR AddFont(const char* name, int type, int& index) = 0;
  /// See TVX_GetNumOfFonts().
  virtual int GetNumOfFonts() = 0;
  /// See TVX_GetFontByIndex().
  virtual TVX_ERROR GetFontByIndex(int index, char*& name, int& type) = 0;
  /// See TVX_CreateMaterial().
  virtual TVX_ERROR CreateMaterial(TVX_Material material, unsigned int& tag) = 0;
  /// See TVX_AddMaterialProperty().
  virtual TVX_ERROR AddMaterialProperty(unsigned int materialTag, TVX_Material_Prop property) = 0;
  /// See TVX_AssignMaterial().
  virtual TVX_ERROR AssignMaterial(unsigned int materialTag, int count, unsigned int* bodyTags) = 0;
  /// See TVX_ASSEM_GetInstance().
  virtual TVX_ERROR GetInstance(unsigned int partId, unsigned int componentTag,
                                unsigned int& instanceTag) = 0;
  /// Gives the part's PMI operations.
  virtual TVX_ERROR AskPmiInterface(TVX_PMI*& pmi) = 0;
  /// Frees a list that this part handed out and ignores any other. Returns 0.
  virtual TVX_ERROR DeleteList(tag_list_tvx_s* list) = 0;
  /// See TVX_ASSEM_AddObjectsToRefSet().
  virtual TVX_ERROR AddObjectsToRefSet(unsigned int referenceSetTag, int count,
                                       unsigned int* members) = 0;
  /// Gives the part's model reference set. The first call creates it, as CreateRefSet() does, and
  /// says which bodies the save adds to it: 1 all, 2 the solid ones, 3 the sheets, else none. From
  /// NX 5, else 17.
  virtual TVX_ERROR AskStandardReferenceSet(const char* name, int fillMode, unsigned int& tag) = 0;
  /// Makes a reference set take all the part's components when the part is saved. From NX 5, else
  /// 17. Returns 12 when the tag is not a set.
  virtual TVX_ERROR ApplyType64Object(unsigned int referenceSetTag) = 0;
  /// See TVX_ASSEM_SetObjectColorOverride().
  virtual TVX_ERROR SetObjectColorOverride(int objectTag, int pathLength, unsigned int* path,
                                           const double* rgb) = 0;
  /// See TVX_ASSEM_SetObjectAttributeOverride().
  virtual TVX_ERROR SetObjectAttributeOverride(int objectTag, int pathLength, unsigned int* path,
                                               const char* title, TVX_Attr value) = 0;
  /// As TVX_ASSEM_SetObjectColorOverride(), for the layer of a component or of any geometry but a
  /// face (39). Returns 44 for a layer outside 1 to 256.
  virtual TVX_ERROR SetObjectLayerOverride(int objectTag, int pathLength, unsigned int* path,
                                           int layer) = 0;
  /// As SetObjectLayerOverride(), for the TVX_BLANK_STATUS.
  virtual TVX_ERROR SetObjectBlankOverride(int objectTag, int pathLength, unsigned int* path,
                                           int status) = 0;
  /// Replaces a view's view data. From NX 5, else 17. Returns 56 when the tag is not a view.
  virtual TVX_ERROR SetViewData(unsigned int viewTag, TVX_ViewData data) = 0;
  /// Sets a view's box and centre from nine doubles: z max, z min, the centre, x min, x max, y min,
  /// y max. From NX 5, else 17. Returns 56 when the tag is not a view.
  virtual TVX_ERROR SetViewExtents(unsigned int viewTag, const double* extents) = 0;
  /// Sets or clears background flag 0 or 1. From NX 5, else 17.
  virtual TVX_ERROR SetBackgroundFlag(int which, int value) = 0;
  /// Sets the plain background colour. From NX 5, else 17.
  virtual TVX_ERROR SetColorTableBackground(const double* rgb) = 0;
  /// Sets the two colours of background 0 or 1. From NX 5, else 17.
  virtual TVX_ERROR SetBackgroundColors(int which, const double* firstRgb,
                                        const double* secondRgb) = 0;

 protected:
  ~TVX_PART() = default;
};

/// The drafting operations of a part. See TVX_PART::AskAnnotationInterface().
struct TVX_ANNOTATION {
  /// See TVX_ANNOTATION_CreateNote().
  virtual TVX_ERROR CreateNote(TVX_ANNOTATION_TextParms text, const double* origin,
                               unsigned int matrixTag, unsigned int* tag) = 0;
  /// See TVX_ANNOTATION_CreateNote().
  virtual TVX_ERROR CreateNote(TVX_ANNOTATION_TextParms text, const double* origin,
                               unsigned int* tag) = 0;
  /// See TVX_ANNOTATION_CreateLabel().
  virtual TVX_ERROR CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                                TVX_ANNOTATION_LeaderParms* leaders, int arrowCount,
                                TVX_ANNOTATION_ArrowParms* arrows, const double* origin,
                                unsigned int matrixTag, unsigned int* tag) = 0;
  /// See TVX_ANNOTATION_CreateLabel().
  virtual TVX_ERROR CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                                TVX_ANNOTATION_LeaderParms* leaders, int arrowCount,
                                TVX_ANNOTATION_ArrowParms* arrows, const double* origin,
                                unsigned int* tag) = 0;

 protected:
  ~TVX_ANNOTATION() = default;
};

/// The GD&T operations of a part. See TVX_PART::AskGdtInterface().
struct TVX_GDT {
  /// See TVX_GDT_CreateSizeTolerence().
  virtual TVX_ERROR CreateSizeTolerence(TVX_GDT_SizeTolerance tolerance,
                                        TVX_GDT_FeatureParms feature, unsigned int* tag) = 0;
  /// See TVX_GDT_CreateDirectedDimension().
  virtual TVX_ERROR CreateDirectedDimension(TVX_GDT_DirectedDimension dimension,
                                            TVX_GDT_FeatureParms feature, unsigned int* tag) = 0;
  /// See TVX_GDT_CreateDatumIdentifier().
  virtual TVX_ERROR CreateDatumIdentifier(TVX_GDT_DatumIdentifier datum,
                                          TVX_GDT_FeatureParms feature, unsigned int* tag) = 0;
  /// See TVX_GDT_CreateDisplayInstance().
  virtual TVX_ERROR CreateDisplayInstance(unsigned int featureTag, int textCount,
                                          TVX_ANNOTATION_TextParms* texts, int leaderCount,
                                          TVX_ANNOTATION_LeaderParms* leaders, int arcCount,
                                          TVX_ANNOTATION_ArcParms* arcs, int arrowCount,
                                          TVX_ANNOTATION_ArrowParms* arrows, const double* origin,
                                          unsigned int* tag) = 0;
  /// See TVX_GDT_CreateFCF().
  virtual TVX_ERROR CreateFCF(TVX_GDT_FCF frame, TVX_GDT_FeatureParms feature,
                              unsigned int* tag) = 0;
  /// See TVX_GDT_CreateLeader().
  virtual TVX_ERROR CreateLeader(unsigned int featureTag, TVX_GDT_LeaderParms leader,
                                 const double* origin, unsigned int* tag) = 0;
  /// See TVX_GDT_CreateLimitsAndFitsTolerence().
  virtual TVX_ERROR CreateLimitsAndFitsTolerence(TVX_GDT_LimitsAndFitsTolerance tolerance,
                                                 TVX_GDT_FeatureParms feature,
                                                 unsigned int* tag) = 0;

 protected:
  ~TVX_GDT() = default;
};

/// The PMI operations of a part. See TVX_PART::AskPmiInterface().
struct TVX_PMI {
  /// Starts a note or label. The part owns the object. Like all PMI, from NX 5: V15 gives 17, NX 1
  /// and NX 3 give 25.
  virtual TVX_ERROR CreateNoteObject(TVX_PmiNote*& note) = 0;
  /// See TVX_PMI_CreateNote().
  virtual TVX_ERROR CreateNote(TVX_ANNOTATION_TextParms text, const double* origin,
                               unsigned int matrixTag, unsigned int& tag,
                               unsigned int& annotationTag) = 0;
  /// See TVX_PMI_CreateLabel().
  virtual TVX_ERROR CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                                TVX_ANNOTATION_LeaderParms_2* leaders, const double* origin,
                                unsigned int matrixTag, unsigned int& tag,
                                unsigned int& annotationTag) = 0;
  /// Starts a datum feature symbol. The part owns the object.
  virtual TVX_ERROR CreateDatumFeatureSymbolObject(TVX_PmiDatumFeatureSymbol*& symbol) = 0;
  /// Starts a dimension of a PmiDimensionType. The part owns the object. A dimension of another
  /// type takes no edge, so its Create() returns 32.
  virtual TVX_ERROR CreateDimensionObject(int type, TVX_PmiDimension*& dimension) = 0;
  /// Starts a feature control frame of a TVX_GDT_CHARACTERISTIC, or from NX 10 (else 25) of
  /// characteristic 14. Another number is stored as it is given and shows no symbol; one above 14
  /// also needs NX 10. `composite` is 0 for a single frame, of one row, and any other value, such
  /// as 1 or `true`, for a composite frame, of two rows or from NX 10 more; see
  /// TVX_PmiFeatureControlFrame::CreateFrames(). The part owns the object.
  virtual TVX_ERROR CreateFeatureControlFrameObject(int characteristic, int composite,
                                                    TVX_PmiFeatureControlFrame*& frame) = 0;
  /// Associates a PMI note or label with a point, curve, datum, body, face or edge. Returns 12 when
  /// the first tag is not one, 32 for another object.
  virtual TVX_ERROR AssociateObjects(unsigned int pmiTag, unsigned int objectTag) = 0;
  /// Starts a balloon of a TVX_BALLOON_TYPE. The part owns the object. From NX 2212, else 25.
  /// Returns 11 for an unknown type.
  virtual TVX_ERROR CreateBalloonObject(int symbolType, TVX_PmiBalloon*& balloon) = 0;
  /// Suppresses a PMI object or brings it back. From NX 12, else 25. Returns 12 when the tag is not
  /// one.
  virtual TVX_ERROR SetSuppressionStatus(unsigned int pmiTag, bool suppressed) = 0;

 protected:
  ~TVX_PMI() = default;
};

}  // namespace Tessra
