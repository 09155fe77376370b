// The interface operations for solid bodies, with their checks.

#include "geometry/solids/import.h"
#include "geometry/solids/kernel_access.h"
#include "geometry/solids/solid_body.h"
#include "part/part.h"
#include "platform/file.h"
#include "structure/roots/preferences.h"
#include "util/finite.h"

namespace Tessra {
namespace {

// Must run before the bodies are imported. The kernel's function is optional, and nothing happens
// if none was registered.
void PrepareForImport() {
  constexpr int kImportOption = 25831;
  if (const auto prepare = RegisteredKernel().PrepareForImport) prepare(kImportOption);
}

// Lists the faces or the edges of a body.
TVX_ERROR ListMembers(ug_part& part, unsigned int bodyTag, auto ug_SolidBody::*members,
                      tag_list_tvx_s*& list) {
  // A tag that was never given out is refused before the list is touched. Past this point the list
  // is always set, to null if nothing was found.
  if (!part.IsTagInRange(bodyTag)) return TVX_INVALID_OBJECT;
  return part.Query([&] {
    std::vector<uint32_t> tags;
    if (const auto* body = part.FindEntityByTag<ug_SolidBody>(bodyTag)) {
      // The pointer to member selects the faces or the edges, so both queries share this loop.
      for (const ug_entity* member : body->*members) tags.push_back(member->tag);
    }
    list = part.HandOutList(tags);
    // An object that is not a solid body and a body without such members give the same error,
    // because both leave no tags.
    return tags.empty() ? TVX_INVALID_OBJECT : TVX_NO_ERROR;
  });
}

}  // namespace

TVX_ERROR ug_part::CreateSolid(int count, int* kernelParts, tag_list_tvx_s*& bodies) {
  if (!IsKernelRegistered()) return TVX_INVALID_KERNEL;
  // A count of zero is allowed, even with a null array. A negative one would become a huge length
  // in the cast below.
  if (count < 0 || (count > 0 && kernelParts == nullptr)) return TVX_INVALID_DATA;
  return Change([&] {
    PrepareForImport();
    return CreateSolids(*this, {kernelParts, static_cast<size_t>(count)}, bodies);
  });
}

TVX_ERROR ug_part::PS_ImportData(const char* fileName, tag_list_tvx_s*& bodies) {
  if (!IsKernelRegistered()) return TVX_INVALID_KERNEL;
  if (fileName == nullptr) return TVX_INVALID_DATA;
  return Change([&] {
    // The file is checked first, so the kernel is not prepared for a file that cannot be read.
    if (!Utf8Access(fileName, Access::kReadable)) return TVX_ACCESS_DENIED;
    PrepareForImport();
    return PsImportData(*this, fileName, bodies);
  });
}

TVX_ERROR ug_part::ModlAskBodyFaces(unsigned int bodyTag, tag_list_tvx_s*& faces) {
  return ListMembers(*this, bodyTag, &ug_SolidBody::faces, faces);
}

TVX_ERROR ug_part::ModlAskBodyEdges(unsigned int bodyTag, tag_list_tvx_s*& edges) {
  return ListMembers(*this, bodyTag, &ug_SolidBody::edges, edges);
}

TVX_ERROR ug_part::AskObjectTag(unsigned int bodyTag, int identifier, unsigned int& tag) {
  // The tag is cleared first, so it stays 0 when the body or the identifier is not found.
  tag = 0;
  return Query([&] {
    auto* body = FindEntityByTag<ug_SolidBody>(bodyTag);
    // A missing body and an unknown identifier both give null and share one refusal.
    const SolidSubBody* member = body != nullptr ? body->FindByIdentifier(identifier) : nullptr;
    if (member == nullptr) return TVX_INVALID_OBJECT;
    tag = member->tag;
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::AskPsNodeId(unsigned int bodyTag, unsigned int tag, int& identifier) {
  identifier = 0;
  const auto* member = FindEntityByTag<SolidSubBody>(tag);
  // The member must belong to the named body: a face of another body is refused, although its own
  // tag is valid.
  if (member == nullptr || member->body->tag != bodyTag) return TVX_INVALID_OBJECT;
  identifier = static_cast<int>(member->identifier);
  return TVX_NO_ERROR;
}

TVX_ERROR ug_part::SetBodyDensity(unsigned int bodyTag, double density, TVX_DENSITY_UNITS units) {
  auto* body = FindEntityByTag<ug_SolidBody>(bodyTag);
  if (body == nullptr) return TVX_INVALID_OBJECT;
  const double kilogramsPerCubicMeter = ToKilogramsPerCubicMeter(density, units);
  // The density is tested before and after the conversion, since a large finite number can
  // overflow in the new unit.
  if (!AllFinite(density, kilogramsPerCubicMeter)) return TVX_INVALID_DATA;
  // The body gets the converted density, so no unit has to be kept with it.
  return Change([&] { return ChangeBodyDensity(*this, *body, kilogramsPerCubicMeter); });
}

TVX_ERROR ug_part::ModlSuppressBody(unsigned int bodyTag) {
  const auto* body = FindEntityByTag<ug_SolidBody>(bodyTag);
  if (body == nullptr) return TVX_INVALID_OBJECT;
  return Change([&] {
    // The suppression is recorded on the body's partition. The body pointer is const, but that
    // does not extend to the object its partition pointer leads to.
    body->partition->suppressed = true;
    return TVX_NO_ERROR;
  });
}

}  // namespace Tessra
