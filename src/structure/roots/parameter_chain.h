// The parameter chain: the order in which the root and preference records name each other.

#pragma once

#include <cstdint>

namespace Tessra {

class OmSegment;
class ug_entity;

// The link word of a record; kNoObject for one that is not in the chain of this generation.
uint32_t ChainLink(const OmSegment& segment, const ug_entity& record);

}  // namespace Tessra
