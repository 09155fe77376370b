// The exported functions for assemblies and reference sets.

#include "api/dispatch.h"

namespace Tessra {

TVX_ERROR TVX_ASSEM_AddPartToAssembly(unsigned int parentId, char* fileName, char* referenceSet,
                                      char* componentName, double* const origin,
                                      double* const xyAxes, int layer, unsigned int& tag,
                                      bool loadFromDisk) {
  return OnPart(parentId, [&](TVX_PART& part) {
    return part.AddPartToAssembly(fileName, referenceSet, componentName, origin, xyAxes, layer, tag,
                                  loadFromDisk);
  });
}

TVX_ERROR TVX_ASSEM_AddPartToAssembly(unsigned int parentId, char* fileName, char* referenceSet,
                                      char* componentName, double (*const transform)[4], int layer,
                                      unsigned int& tag, bool loadFromDisk) {
  return OnPart(parentId, [&](TVX_PART& part) {
    return part.AddPartToAssembly(fileName, referenceSet, componentName, transform, layer, tag,
                                  loadFromDisk);
  });
}

TVX_ERROR TVX_ASSEM_AskWorkComponent(unsigned int& tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.AskWorkComponent(tag); }, TVX_INVALID_DATA);
}

TVX_ERROR TVX_ASSEM_AskChildComponents(unsigned int tag, tag_list_tvx_s*& children) {
  return OnWorkPart([&](TVX_PART& part) { return part.AskChildComponents(tag, children); },
                    TVX_INVALID_DATA);
}

TVX_ERROR TVX_ASSEM_AskComponentData(unsigned int tag, TVX_Component& component) {
  return OnWorkPart([&](TVX_PART& part) { return part.AskComponentData(tag, component); },
                    TVX_INVALID_DATA);
}

TVX_ERROR TVX_ASSEM_SuppressComponent(unsigned int tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.SuppressComponent(tag); }, TVX_INVALID_DATA);
}

TVX_ERROR TVX_ASSEM_GetInstance(unsigned int partId, unsigned int componentTag,
                                unsigned int& instanceTag) {
  return OnPart(
      partId, [&](TVX_PART& part) { return part.GetInstance(partId, componentTag, instanceTag); });
}

TVX_ERROR TVX_ASSEM_CreateRefSet(char* name, double* const origin, double* const orientation,
                                 unsigned int* members, int memberCount, unsigned int& tag) {
  return OnWorkPart([&](TVX_PART& part) {
    return part.CreateRefSet(name, origin, orientation, memberCount, members, tag);
  });
}

TVX_ERROR TVX_ASSEM_AddObjectsToRefSet(unsigned int referenceSetTag, int count,
                                       unsigned int* members) {
  return OnWorkPart(
      [&](TVX_PART& part) { return part.AddObjectsToRefSet(referenceSetTag, count, members); });
}

TVX_ERROR TVX_ASSEM_SetObjectColorOverride(int objectTag, int pathLength, unsigned int* path,
                                           double* const rgb) {
  return OnWorkPart([&](TVX_PART& part) {
    return part.SetObjectColorOverride(objectTag, pathLength, path, rgb);
  });
}

TVX_ERROR TVX_ASSEM_SetObjectAttributeOverride(int objectTag, int pathLength, unsigned int* path,
                                               char* title, TVX_Attr value) {
  return OnWorkPart([&](TVX_PART& part) {
    return part.SetObjectAttributeOverride(objectTag, pathLength, path, title, value);
  });
}

}  // namespace Tessra
