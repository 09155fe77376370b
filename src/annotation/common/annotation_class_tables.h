// The tables behind RegisterAnnotationClasses.

#pragma once

#include <span>

#include "om/class_declaration.h"

namespace Tessra {

// What a class is, wherever it comes to stand.
struct AnnotationClass {
  struct Revision {
    uint32_t moduleVersion = 0;  // 0 in a generation that never declares the class
    ClassIds ids;
  };

  std::string_view name;
  std::string_view module;
  uint32_t number;
  std::string_view parent;
  Revision revisions[4];  // up to NX 12, NX 1980, NX 2212, NX 2412
};

struct ClassPlacement {
  VersionRange versions;
  std::string_view name;
  std::string_view anchor;
};

struct OwnClassPlacement {
  int kindCode;
  ClassPlacement placement;
};

std::span<const AnnotationClass> AnnotationClasses();

// In the order of declaration. A kind's first class is that of its objects.
std::span<const OwnClassPlacement> OwnClassPlacements();

}  // namespace Tessra
