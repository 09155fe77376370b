#include "structure/views/layout_cache.h"

#include "structure/views/camera.h"
#include "structure/views/layout.h"
#include "structure/views/standard_views.h"
#include "structure/views/view_fields.h"

namespace Tessra {
namespace {

// The volume of a work view without extents of its own.
struct CachedVolume {
  double scale;
  double x, y, z;  // half extents
  // What varies in the mapping from the view to the screen, and in the way back.
  double toScreenX, toScreenY, toScreenOffset;
  double toViewX, toViewY, toViewOffset, toViewZ;
};

// Millimetres, then inches.
// clang-format off
constexpr CachedVolume kNx1Volumes[2] = {
  {1.0, 127.0, 127.0, 659.9113576837423,
   251.96850393700788, 251.96850393700788, 0.0,
   0.03937007874015748, 0.03937007874015748, 0.0, 0.03937007874015748},
  {1.0, 5.0, 5.0, 25.98076211353316,
   6400.0, 6400.0, 0.0,
   1.0, 1.0, 0.0, 1.0},
};

constexpr CachedVolume kNx5Volumes[2] = {
  {0.975609756097561, 112.109375, 72.0703125, 1421.0426795343287,
   285.4355400696864, 444.0108401084011, 3.637978807091713e-12,
   0.0089198606271777, 0.0089198606271777, 0.0, 0.0089198606271777},
  {0.9756097560975611, 4.413754921259842, 2.8374138779527556, 57.34522624105067,
   7250.062717770036, 11277.875338753389, 0.0,
   0.22656445993031363, 0.22656445993031366, 1.1102230246251565e-16, 0.22656445993031363},
};

constexpr CachedVolume kNx7Volumes[2] = {
  {1.0, 127.00000000000003, 127.00000000000003, 676.4091416258359,
   251.96850393700782, 251.96850393700782, 0.0,
   0.03937007874015747, 0.03937007874015747, 0.0, 0.03937007874015747},
  {1.0, 5.0, 5.0, 26.630281166371486,
   6400.0, 6400.0, 0.0,
   1.0, 1.0, 0.0, 1.0},
};
// clang-format on

void WriteFixedVolume(RecordWriter& out) {
  const auto& volumes = out.version() < kNx5   ? kNx1Volumes
                        : out.version() < kNx7 ? kNx5Volumes
                                               : kNx7Volumes;
  const CachedVolume& v = volumes[out.inch()];
  const auto raw = [&](std::initializer_list<double> values) {
    WriteF64s(out, FieldForm::kRaw, values);
  };
  raw({v.scale, -v.x, v.x, -v.y, v.y, 0, 0, 0, 1, v.z, -v.z, -32000, 32000, -32000, 32000});
  raw({v.toScreenX, 0, v.toScreenY, v.toScreenOffset, 1, 0});
  raw({v.toViewX, 0, v.toViewY, v.toViewOffset, v.toViewZ, 0, -0.0, -0.0, -0.0});
}

void WriteBox(RecordWriter& out, double scale, const ViewBox& box) {
  out.F64(scale, box.xMin, box.xMax, box.yMin, box.yMax, 0, 0, 0, 1, box.zMax, box.zMin);
  out.F64(-32000, 32000, -32000, 32000);
}

void WriteViewVolume(RecordWriter& out, const ug_ViewBase& view) {
  if (!view.hasExtents) return WriteFixedVolume(out);
  WriteBox(out, view.scale, view.box);
  out.Zeros<double>(12).Point(view.CenterAlongAxes(out.segment()));
}

void WriteVolumeBeforeNx5(RecordWriter& out) {
  if (out.version() == kV15) {
    WriteBox(out, 1, {-5.00123, 5.00123, -3.61097, 3.61097, -6.16, 6.16});
    out.F64(0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0);
  } else {
    WriteFixedVolume(out);
  }
  out.Zeros<double>(3).U8(0);
}

// The camera that stands where the work view's record does, which a standard view's camera does.
const ug_entity* CameraInWorkViewPlace(const OmSegment& segment) {
  const int place = WorkViewPlace(segment);
  const bool found = place < kTrimetricView || segment.part.workViewIndex == 0;
  return found ? segment.FindInstance(kCameraClass, place) : nullptr;
}

uint32_t WorkViewNumber(const ug_part& part) {
  return GetWorkView(part).GetReferenceNumber(part.version);
}

}  // namespace

void ug_LayoutCache::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.InstanceLoose(segment.ClassName("UGS::OM::OldHashSet", "OM_2hash_set"));
  out.U32(WorkViewNumber(part));
}

void ug_LayoutViewCache::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const ug_ViewBase& view = GetWorkView(part);

  if (out.version() < kNx5) {
    WriteOrientation(out, MatrixOf(segment, view));
    WriteVolumeBeforeNx5(out);
    const uint32_t word = out.Pick({{kV15, 1}, {kNx3, 2}});
    out.U32(word, WorkViewNumber(part), word);
    return;
  }

  WriteViewVolume(out, view);
  WriteOrientation(out, MatrixOf(segment, view));
  out.U8(0).Class(kPerspectiveClass).F64(0, 0, 0).U8(0).NoClass().U32(WorkViewNumber(part), 2, 2);
  if (out.version() < kNx10) {
    out.Object(camera != nullptr ? camera : CameraInWorkViewPlace(segment));
  } else {
    view.camera != nullptr ? out.Object(view.camera) : out.Instance(kCameraClass);
  }
  if (out.version() >= kNx2412) out.U8(0);
}

}  // namespace Tessra
