// The interface operations for JT data and the preview image, with their checks.

#include "geometry/facets/jt_body.h"
#include "geometry/solids/solid_body.h"
#include "part/embedded_data.h"
#include "part/part.h"
#include "platform/file.h"
#include "util/text.h"

namespace Tessra {
namespace {

// Only the name is judged, not the content. The last dot counts, so "a.b.jpg" yields ".jpg" and
// passes, while "photo" has no dot and fails. In "dir.jpg/photo" the extension is ".jpg/photo",
// which fails too.
bool HasJpegExtension(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view extension = fileName.substr(dot);
  return EqualsIgnoreCase(extension, ".JPEG") || EqualsIgnoreCase(extension, ".JPG");
}

// A part takes one preview, and non-empty bytes are the sign that it has one. A read that yields
// no bytes therefore returns the error but leaves room for a later call to try again.
TVX_ERROR AddPreviewImage(ug_part& part, std::string_view fileName) {
  auto& embedded = part.State<EmbeddedData>();
  if (part.version == kV15 || !embedded.preview.empty()) return TVX_PREVIEW_ERROR;
  embedded.preview = ReadWholeFile(fileName).bytes;
  // This records the order at the moment of the call: JT entries that are already there make it
  // false.
  embedded.previewComesFirst = embedded.jtEntries.empty();
  return embedded.preview.empty() ? TVX_PREVIEW_ERROR : TVX_NO_ERROR;
}

TVX_ERROR AddJtData(ug_part& part, std::vector<uint8_t> data, uint32_t bodyTag, unsigned int& tag) {
  if (data.empty()) return TVX_INVALID_DATA;
  // The lookup runs for tag 0 as well, but only a nonzero tag has to find a solid. With tag 0 and
  // no match, CreateJtBody() receives a null solid.
  auto* solid = part.FindEntityByTag<ug_SolidBody>(bodyTag);
  if (bodyTag != 0 && solid == nullptr) return TVX_INVALID_OBJECT;
  // A solid carries at most one JT body, so a second one is refused before Change() is entered.
  if (solid != nullptr && solid->jtBody != nullptr) return TVX_BODY_HAS_JT_DATA;
  return part.Change([&] {
    tag = CreateJtBody(part.MainSegment(), solid, std::move(data)).tag;
    return TVX_NO_ERROR;
  });
}

// Both colour forms share these checks, which is why `colors` is untyped: it is only compared with
// null. `set` runs after them and may rely on a count that is not negative. A count of 0 passes
// even with a null array and hands the body an empty list.
TVX_ERROR SetShapes(ug_part& part, uint32_t tag, int count, const void* colors, auto&& set) {
  if (part.version < kNx5) return TVX_NOT_SUPPORTED;
  auto* body = part.FindEntityByTag<ug_FacetJTBody>(tag);
  if (body == nullptr) return TVX_INVALID_OBJECT;
  if (count < 0 || (count > 0 && colors == nullptr)) return TVX_INVALID_DATA;
  return part.Change([&] {
    set(*body);
    return TVX_NO_ERROR;
  });
}

}  // namespace

// Reading a file or copying a buffer leaves nothing half built, however large it is.

TVX_ERROR ug_part::CreatePreview(const char* fileName) {
  return Query([&] {
    // Access is tested before the extension, so an unreadable "x.png" gives TVX_ACCESS_DENIED and
    // a readable one TVX_INVALID_DATA.
    if (fileName == nullptr || !Utf8Access(fileName, Access::kReadable)) return TVX_ACCESS_DENIED;
    return HasJpegExtension(fileName) ? AddPreviewImage(*this, fileName) : TVX_INVALID_DATA;
  });
}

TVX_ERROR ug_part::SetJTFile(const char* fileName, unsigned int bodyTag, unsigned int& tag) {
  if (version < kNx5) return TVX_NOT_SUPPORTED;
  if (fileName == nullptr) return TVX_INVALID_DATA;
  return Query([&] {
    FileContents file = ReadWholeFile(fileName);
    // A file that cannot be opened is told apart from an empty one, which goes on to AddJtData()
    // and gives TVX_INVALID_DATA there.
    if (file.status == ReadStatus::kCannotOpen) return TVX_ACCESS_DENIED;
    return AddJtData(*this, std::move(file.bytes), bodyTag, tag);
  });
}

TVX_ERROR ug_part::SetJTBuffer(int size, const char* buffer, unsigned int bodyTag,
                               unsigned int& tag) {
  if (version < kNx5) return TVX_NOT_SUPPORTED;
  if (size <= 0 || buffer == nullptr) return TVX_INVALID_DATA;
  // The braces build a new byte vector from the range, so the caller's buffer is copied and stays
  // the caller's.
  return Query([&] { return AddJtData(*this, {buffer, buffer + size}, bodyTag, tag); });
}

TVX_ERROR ug_part::SetShapeColor(unsigned int jtBodyTag, int count, int* colorIndexes) {
  return SetShapes(*this, jtBodyTag, count, colorIndexes, [&](ug_FacetJTBody& body) {
    body.SetShapeColorIndices({colorIndexes, colorIndexes + count});
  });
}

TVX_ERROR ug_part::SetShapeColor(unsigned int jtBodyTag, int count, const double* rgb) {
  return SetShapes(*this, jtBodyTag, count, rgb, [&](ug_FacetJTBody& body) {
    std::vector<Vec3> colors(count);
    // Each colour takes three numbers in a row: with a count of 2, the second starts at rgb[3] and
    // the array must hold six.
    for (size_t i = 0; i < colors.size(); ++i) colors[i] = ToVec3(rgb + 3 * i);
    body.SetShapeColors(std::move(colors));
  });
}

}  // namespace Tessra
