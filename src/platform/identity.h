// What tells one part file from another: random numbers and the computer's name. The state behind
// the host program's rand() is neither read nor changed.

#pragma once

#include <cstdint>
#include <string>

namespace Tessra {

// A number from 1 to 0x7FFFFFFF.
uint32_t RandomId();

// A new version 4 UUID in lower case, in the groups 8-4-4-4-12.
std::string RandomUuid();

// The computer's name without its domain, at most 15 characters; empty when it cannot be read.
std::string HostName();

}  // namespace Tessra
