/*
 * Puts integer attributes on a body, its faces, edges and groups through the kernel's function
 * table, clears old ones, reads colours, and sets or reads the density. An integer attribute is
 * described by an IntegerDefinition constant, whose definition is looked up by name and created
 * when missing. The integer writers return nothing, so the caller does not hear of a refusal,
 * while the density function passes error codes back. Edge attributes take two steps: the
 * definition is fetched first and then handed in with each edge.
 */
#include "geometry/solids/system_attributes.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "geometry/solids/kernel_access.h"
#include "geometry/solids/partition.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr int kGroupClass = 6005;

constexpr int kIntegerField = 5901;
constexpr int kRealField = 5902;
constexpr int kTextField = 5903;

// A definition whose fields are all integers.
struct IntegerDefinition {
  const char* name;
  int attributeClass;
  int ownerType;
  // At most 4, because FindOrCreate passes this count along with an array of four field types.
  int fieldCount;
};

// clang-format off
constexpr IntegerDefinition kBodyId      = {"body_id",                    5801, kBodyClass,  1};
constexpr IntegerDefinition kBref        = {"UG2/CMOD_BREF_ATTRIBUTE",    5806, kBodyClass,  3};
constexpr IntegerDefinition kPartContext = {"UG2/PART_CONTEXT_ATTRIBUTE", 5801, kBodyClass,  1};
constexpr IntegerDefinition kFaceRef     = {"UG2/CMOD_FACR_ATTRIBUTE",    5806, kFaceClass,  2};
constexpr IntegerDefinition kFeature     = {"UG2/CMOD_FEAT_ATTRIBUTE",    5801, kGroupClass, 1};
constexpr IntegerDefinition kNest        = {"UG2/CMOD_NEST_ATTRIBUTE",    5801, kGroupClass, 1};
constexpr IntegerDefinition kEdgeRef     = {"UG2/CMOD_EDGR_ATTRIBUTE",    5806, kEdgeClass,  4};
// clang-format on

// What the kernel tells of a definition.
struct Description {
  Description(const PS_COMPONENT& kernel, int definition)
      : name(kernel), ownerTypes(kernel), fieldTypes(kernel) {
    int attributeClass = 0;
    result =
        kernel.AskAttributeDefinition(definition, &name.items, &attributeClass, &ownerTypes.count,
                                      &ownerTypes.items, &fieldTypes.count, &fieldTypes.items);
  }

  // The kernel call gives no length for the name, so `items` is read as terminated text and may be
  // null.
  KernelArray<char> name;
  KernelArray<int> ownerTypes;
  KernelArray<int> fieldTypes;
  int result;
};

int Find(const PS_COMPONENT& kernel, const IntegerDefinition& wanted) {
  int definition = 0;
  kernel.FindAttributeDefinition(wanted.name, &definition);
  return definition;
}

int FindOrCreate(const PS_COMPONENT& kernel, const IntegerDefinition& wanted) {
  static constexpr int kFieldTypes[] = {kIntegerField, kIntegerField, kIntegerField, kIntegerField};
  int definition = Find(kernel, wanted);
  // A definition that exists under the name is taken as it is, without comparing its class, owner
  // or fields with the wanted ones.
  if (definition == 0) {
    kernel.CreateAttributeDefinition(wanted.name, wanted.attributeClass, 1, &wanted.ownerType,
                                     wanted.fieldCount, kFieldTypes, &definition);
  }
  return definition;
}

// The kernel has the definition but cannot describe it.
bool IsUnusable(const PS_COMPONENT& kernel, const IntegerDefinition& wanted) {
  // A missing definition does not count as unusable, since FindOrCreate can still make it.
  const int definition = Find(kernel, wanted);
  return definition != 0 && Description(kernel, definition).result != 0;
}

// 0 when the kernel refuses.
int CreateAttribute(const PS_COMPONENT& kernel, int owner, int definition) {
  int attribute = 0;
  return kernel.CreateAttribute(owner, definition, &attribute) == 0 ? attribute : 0;
}

void SetFields(const PS_COMPONENT& kernel, int attribute, std::initializer_list<int64_t> values) {
  // CreateAttribute gives 0 on refusal, so its result can be passed straight in here.
  if (attribute == 0) return;
  int field = 0;
  for (int64_t value : values) {
    // The list holds 64-bit values so that unsigned ids and signed numbers can share one braced
    // list without narrowing. The cast keeps the low 32 bits: an id of 4294967295 is stored as -1.
    const int integer = static_cast<int>(value);
    kernel.SetAttributeIntegers(attribute, field++, 1, &integer);
  }
}

// Sets the owner's first attribute of the definition, or a new one.
void WriteIntegers(const PS_COMPONENT& kernel, const IntegerDefinition& wanted, int owner,
                   std::initializer_list<int64_t> values) {
  const int definition = FindOrCreate(kernel, wanted);
  const KernelArray<int> existing(kernel, kernel.AskEntityAttributes, owner, definition);
  SetFields(kernel, existing.empty() ? CreateAttribute(kernel, owner, definition) : existing[0],
            values);
}

}  // namespace

void RemoveOldPsAttributes(const PS_COMPONENT& kernel, int body) {
  if (kernel.DeleteAttributes != nullptr) {
    for (int definition : KernelArray<int>(kernel, kernel.AskEntityAttributeDefinitions, body)) {
      const Description description(kernel, definition);
      // Names without "UG2/" are kept, among them SDL/TYSA_COLOUR and SDL/TYSA_DENSITY, which
      // functions below look up, and body_id, which WritePsBodyIdAttribute sets in place.
      if (description.name.items != nullptr && Contains(description.name.items, "UG2/")) {
        int deleted = 0;
        kernel.DeleteAttributes(body, 1, &definition, 1000, &deleted);
      }
    }
  }
  if (kernel.DeleteEntities != nullptr) {
    for (int group : KernelArray<int>(kernel, kernel.AskPartGroups, body)) {
      int entityClass = 0;
      kernel.AskGroupEntityClass(group, &entityClass);
      // entityClass stays 0 if the kernel does not fill it, and the group is then kept, as are
      // groups of other classes.
      if (entityClass == kFaceClass) kernel.DeleteEntities(1, &group);
    }
  }
}

// The lookup is done once here, and definition_ stays 0 unless the kernel both finds the
// definition and can describe it. The reader keeps a reference to the kernel table, which must
// outlive it.
PsColorReader::PsColorReader(const PS_COMPONENT& kernel) : kernel_(kernel) {
  int definition = 0;
  if (kernel.FindAttributeDefinition("SDL/TYSA_COLOUR", &definition) == 0 && definition != 0 &&
      Description(kernel, definition).result == 0) {
    definition_ = definition;
  }
}

std::optional<Vec3> PsColorReader::ColorOf(int entity) const {
  if (definition_ == 0) return std::nullopt;
  const KernelArray<int> attributes(kernel_, kernel_.AskEntityAttributes, entity, definition_);
  if (attributes.result != 0 || attributes.empty()) return std::nullopt;
  const KernelArray<double> rgb(kernel_, kernel_.AskAttributeDoubles, attributes[0], 0);
  // ToVec3 gets a bare pointer, so the count has to be checked first; a colour without exactly
  // three numbers counts as none.
  if (rgb.result != 0 || rgb.size() != 3) return std::nullopt;
  return ToVec3(rgb.items);
}

void WritePsFacrAttribute(const PS_COMPONENT& kernel, int body, uint32_t featureId) {
  const int definition = FindOrCreate(kernel, kFaceRef);
  int faceNumber = 0;
  for (int face : KernelArray<int>(kernel, kernel.AskBodyFaces, body)) {
    ++faceNumber;
    // Read before a new attribute is made, so for a face without one the list is empty and the
    // loop below does nothing. Face numbers start at 1 and follow the order in which the kernel
    // lists the faces.
    const KernelArray<int> existing(kernel, kernel.AskEntityAttributes, face, definition);
    SetFields(kernel, existing.empty() ? CreateAttribute(kernel, face, definition) : existing[0],
              {featureId, faceNumber});
    // Further attributes get -1, -3, -5 and so on, which name no feature.
    for (int i = 1; i < std::ssize(existing); ++i) {
      SetFields(kernel, existing[i], {1 - 2 * i, faceNumber});
    }
  }
}

void WritePsNestAttribute(const PS_COMPONENT& kernel, int group) {
  WriteIntegers(kernel, kNest, group, {0});
}

void WritePsBodyIdAttribute(const PS_COMPONENT& kernel, int body, uint32_t partitionId) {
  WriteIntegers(kernel, kBodyId, body, {partitionId});
}

void WritePsFeatAttribute(const PS_COMPONENT& kernel, int group, uint32_t featureId) {
  if (!IsUnusable(kernel, kFeature)) WriteIntegers(kernel, kFeature, group, {featureId});
}

void WritePsPartContextAttribute(const PS_COMPONENT& kernel, int body) {
  if (!IsUnusable(kernel, kPartContext)) WriteIntegers(kernel, kPartContext, body, {46208});
}

void WritePsBrefAttribute(const PS_COMPONENT& kernel, int body, uint32_t brefId) {
  if (!IsUnusable(kernel, kBref)) WriteIntegers(kernel, kBref, body, {brefId, 1, 0});
}

int DefinePsEdgeRefAttribute(const PS_COMPONENT& kernel) { return FindOrCreate(kernel, kEdgeRef); }

// Asks for a new attribute at each call and, unlike WriteIntegers, does not look for one that the
// edge has. `definition` comes from DefinePsEdgeRefAttribute, which saves a lookup by name per
// edge.
void WritePsEdgeRefAttribute(const PS_COMPONENT& kernel, int definition, int edge,
                             uint32_t featureId, const std::array<int32_t, 2>& faceNumbers) {
  SetFields(kernel, CreateAttribute(kernel, edge, definition),
            {featureId, featureId, faceNumbers[0], faceNumbers[1]});
}

int AccessPsDensityAttribute(const PS_COMPONENT& kernel, int body, double& density,
                             DensityAccess access) {
  int definition = 0;
  if (const int error = kernel.FindAttributeDefinition("SDL/TYSA_DENSITY", &definition)) {
    return error;
  }
  const KernelArray<int> existing(kernel, kernel.AskEntityAttributes, body, definition);
  if (existing.result != 0) return existing.result;
  const Description description(kernel, definition);
  const KernelArray<int>& types = description.fieldTypes;

  // A body without the attribute gets the given density in either access mode, as it has none of
  // its own to keep.
  if (existing.empty()) {
    int attribute = 0;
    if (const int error = kernel.CreateAttribute(body, definition, &attribute)) return error;
    for (int field = 0; field < std::ssize(types); ++field) {
      if (types[field] == kRealField) kernel.SetAttributeDoubles(attribute, field, 1, &density);
      if (types[field] == kTextField) kernel.SetAttributeString(attribute, field, "KG/CU M ");
    }
    return 0;
  }

  // Index of the first real field: with the types text, real it is 1. Without a real field it
  // equals the size, and the call ends with `density` unchanged.
  const int field = static_cast<int>(std::ranges::find(types, kRealField) - types.begin());
  if (field == std::ssize(types)) return 0;
  if (access == DensityAccess::kOverwrite) {
    if (const int error = kernel.SetAttributeDoubles(existing[0], field, 1, &density)) return error;
  }
  // Read back in both modes, so that the caller learns what the body holds: with 7850 passed in,
  // kKeepOwn and 2700 stored, `density` becomes 2700. An empty answer leaves the caller's number.
  const KernelArray<double> stored(kernel, kernel.AskAttributeDoubles, existing[0], field);
  if (!stored.empty()) density = stored[0];
  return 0;
}

}  // namespace Tessra
