// Creating and saving a part's file.

#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "tvx/basics.h"

namespace Tessra {

class ug_part;

// Creates the part's file, empty until it is saved; without `overwrite`, only where nothing has its
// name, and the save then writes only into the file made.
TVX_ERROR OpenOutput(ug_part& part, bool overwrite);

// Gives the part the text by which assemblies know its file.
void MakeIdentity(ug_part& part);

// Runs the save passes and writes the file; once for each part. May throw.
TVX_ERROR Save(ug_part& part);
// The path of the file that Save writes, once OpenOutput has succeeded.
const std::string& SavedPath(ug_part& part);

// For tests: while one of these lives, a save holds no more than `bytes` of a main stream that goes
// to the file as it is made, so that a small part is sent on in as many places as a large one. The
// innermost of nested objects counts.
class HeldMainStream {
 public:
  explicit HeldMainStream(size_t bytes) : bytes(bytes), outer_(std::exchange(active_, this)) {}
  HeldMainStream(const HeldMainStream&) = delete;
  HeldMainStream& operator=(const HeldMainStream&) = delete;
  ~HeldMainStream() { active_ = outer_; }

  // Null outside tests.
  static const HeldMainStream* Active() { return active_; }

  const size_t bytes;

 private:
  static inline HeldMainStream* active_ = nullptr;
  HeldMainStream* outer_;
};

}  // namespace Tessra
