// The exported functions for curves, datums, solids, meshes and embedded data.

#include "api/dispatch.h"

namespace Tessra {

TVX_ERROR TVX_CreatePoint(TVX_Point point, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreatePoint(point, tag); });
}

TVX_ERROR TVX_CreateLine(TVX_Line line, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateLine(line, tag); });
}

TVX_ERROR TVX_CreateArc(TVX_Arc arc, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateArc(arc, tag); });
}

TVX_ERROR TVX_CreateEllipse(TVX_Ellipse ellipse, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateEllipse(ellipse, tag); });
}

TVX_ERROR TVX_CreateParabola(TVX_Parabola parabola, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateParabola(parabola, tag); });
}

TVX_ERROR TVX_CreateHyperbola(TVX_Hyperbola hyperbola, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateHyperbola(hyperbola, tag); });
}

TVX_ERROR TVX_CreateConic(TVX_Conic conic, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateConic(conic, tag); });
}

TVX_ERROR TVX_CreateBCurve(int poleCount, int order, double* knots, double* poles, bool formFlag,
                           unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) {
    return part.CreateBCurve(poleCount, order, knots, poles, formFlag, tag);
  });
}

TVX_ERROR TVX_CreateBCurve(int poleCount, int order, double* knots, double* poles,
                           unsigned int* tag) {
  return TVX_CreateBCurve(poleCount, order, knots, poles, false, tag);
}

TVX_ERROR TVX_CreateMatrix(TVX_Matrix matrix, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateMatrix(matrix, tag); });
}

TVX_ERROR TVX_MATRIX_VectorMultiply(double* const vector, unsigned int matrixTag,
                                    double* const product) {
  return OnWorkPart(
      [&](TVX_PART& part) { return part.VectorMultiply(vector, matrixTag, product); });
}

TVX_ERROR TVX_CSYS_CreateCSys(double* const origin, unsigned int matrixTag, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateCSys(origin, matrixTag, tag); });
}

TVX_ERROR TVX_CreateDatumAxis(TVX_DAxis axis, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateDatumAxis(axis, tag); });
}

TVX_ERROR TVX_CreateFixedDatumAxis(int axis, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateFixedDatumAxis(axis, tag); });
}

TVX_ERROR TVX_CreateFixedDatumPlane(TVX_DPlane plane, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateFixedDatumPlane(plane, tag); });
}

TVX_ERROR TVX_CreateFixedDatumPlane_2(TVX_DPlane_2 plane, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateFixedDatumPlane_2(plane, tag); });
}

TVX_ERROR TVX_CSYS_SetWCS(unsigned int tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.SetWCS(tag); });
}

TVX_ERROR TVX_CSYS_MapPoint(int from, double* const point, int to, double* const mapped) {
  return OnWorkPart([&](TVX_PART& part) { return part.MapPoint(from, point, to, mapped); });
}

TVX_ERROR TVX_CSYS_AskWCS(unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.AskWCS(tag); });
}

TVX_ERROR TVX_CreateSolid(int count, int* kernelParts, tag_list_tvx_s*& bodies) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateSolid(count, kernelParts, bodies); });
}

TVX_ERROR TVX_PS_ImportData(char* fileName, tag_list_tvx_s*& bodies) {
  return OnWorkPart([&](TVX_PART& part) { return part.PS_ImportData(fileName, bodies); });
}

TVX_ERROR TVX_PS_ImportData(int count, int* kernelParts, tag_list_tvx_s*& bodies) {
  return TVX_CreateSolid(count, kernelParts, bodies);
}

TVX_ERROR TVX_PS_ImportData(int count, int* kernelParts, char* /*unused*/,
                            tag_list_tvx_s*& bodies) {
  return TVX_CreateSolid(count, kernelParts, bodies);
}

TVX_ERROR TVX_PS_ImportData(char* fileName, char* /*unused*/, tag_list_tvx_s*& bodies) {
  return TVX_PS_ImportData(fileName, bodies);
}

TVX_ERROR TVX_PS_ImportData(char* fileName, char* /*unused*/, int /*unused*/,
                            tag_list_tvx_s*& bodies) {
  return TVX_PS_ImportData(fileName, bodies);
}

TVX_ERROR TVX_PS_ImportData(char* fileName, int /*unused*/, tag_list_tvx_s*& bodies) {
  return TVX_PS_ImportData(fileName, bodies);
}

TVX_ERROR TVX_ModlAskBodyFaces(unsigned int bodyTag, tag_list_tvx_s*& faces) {
  return OnWorkPart([&](TVX_PART& part) { return part.ModlAskBodyFaces(bodyTag, faces); });
}

TVX_ERROR TVX_ModlAskBodyEdges(unsigned int bodyTag, tag_list_tvx_s*& edges) {
  return OnWorkPart([&](TVX_PART& part) { return part.ModlAskBodyEdges(bodyTag, edges); });
}

TVX_ERROR TVX_AskObjectTag(unsigned int bodyTag, int identifier, unsigned int& tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.AskObjectTag(bodyTag, identifier, tag); });
}

TVX_ERROR TVX_AskPsNodeId(unsigned int bodyTag, unsigned int tag, int& identifier) {
  return OnWorkPart([&](TVX_PART& part) { return part.AskPsNodeId(bodyTag, tag, identifier); });
}

TVX_ERROR TVX_SetBodyDensity(unsigned int bodyTag, double density, TVX_DENSITY_UNITS units) {
  return OnWorkPart([&](TVX_PART& part) { return part.SetBodyDensity(bodyTag, density, units); });
}

TVX_ERROR TVX_ModlSuppressBody(unsigned int bodyTag) {
  return OnWorkPart([&](TVX_PART& part) { return part.ModlSuppressBody(bodyTag); },
                    TVX_INVALID_DATA);
}

TVX_ERROR TVX_CreateFacetedModel(TVX_Facet_Parameters& parameters, unsigned int* tag,
                                 int pointCount, double (*points)[3], int facetCount,
                                 TVX_Facet* facets, int normalCount, double (*normals)[3]) {
  return OnWorkPart([&](TVX_PART& part) {
    return part.CreateFacetedModel(parameters, tag, pointCount, points, facetCount, facets,
                                   normalCount, normals);
  });
}

TVX_ERROR TVX_CreateFacetedModel(TVX_Facet_Parameters& parameters, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateFacetedModel(parameters, tag); });
}

TVX_ERROR TVX_CreateFacet(unsigned int modelTag, int pointCount, TVX_Point* points,
                          unsigned int* facetIndex) {
  return OnWorkPart(
      [&](TVX_PART& part) { return part.CreateFacet(modelTag, pointCount, points, facetIndex); });
}

TVX_ERROR TVX_CreatePreview(char* fileName) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreatePreview(fileName); });
}

TVX_ERROR TVX_SetJTFile(char* fileName, unsigned int bodyTag, unsigned int& tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.SetJTFile(fileName, bodyTag, tag); });
}

TVX_ERROR TVX_SetJTBuffer(int size, char* buffer, unsigned int bodyTag, unsigned int& tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.SetJTBuffer(size, buffer, bodyTag, tag); });
}

TVX_ERROR TVX_SetShapeColor(unsigned int jtBodyTag, int count, int* colorIndexes) {
  return OnWorkPart(
      [&](TVX_PART& part) { return part.SetShapeColor(jtBodyTag, count, colorIndexes); });
}

TVX_ERROR TVX_SetShapeColor(unsigned int jtBodyTag, int count, double* rgb) {
  return OnWorkPart([&](TVX_PART& part) { return part.SetShapeColor(jtBodyTag, count, rgb); });
}

}  // namespace Tessra
