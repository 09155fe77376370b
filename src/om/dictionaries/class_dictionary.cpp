/*
 * Finds the starting classes of a segment in two steps, first the table of the generation by
 * version and then the entry for the kind of segment.
 */
#include "om/dictionaries/class_dictionary.h"

namespace Tessra {

OmClassDictionary FindClassDictionary(int version, OmSegmentKind kind) {
  switch (version) {
    case kV15: return kV15Dictionaries[kind];
    case kNx1: return kNx1Dictionaries[kind];
    case kNx3: return kNx3Dictionaries[kind];
    case kNx5: return kNx5Dictionaries[kind];
    case kNx7: return kNx7Dictionaries[kind];
    case kNx8: return kNx8Dictionaries[kind];
    case kNx10: return kNx10Dictionaries[kind];
    case kNx12: return kNx12Dictionaries[kind];
    case kNx1980: return kNx1980Dictionaries[kind];
    case kNx2212: return kNx2212Dictionaries[kind];
    case kNx2412: return kNx2412Dictionaries[kind];
    // The version must equal one of the cases: a number between two generations is not rounded
    // down but gives a dictionary with no classes and no tags.
    default: return {};
  }
}

}  // namespace Tessra
