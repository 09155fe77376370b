/*
 * Draws random identifiers and reads the computer's name, taking both from the active
 * PinnedEnvironment where there is one, else from the system. RandomId and RandomUuid shape the
 * 64-bit draws of RandomBits, which falls back on the clock where the system gives no entropy.
 */
#include "platform/identity.h"

#ifdef _WIN32
#include <windows.h>
// Needs the types of windows.h.
#include <bcrypt.h>
#else
#include <unistd.h>
#endif

#include <array>
#include <chrono>

#include "platform/pinned_environment.h"
#include "util/text.h"

namespace Tessra {
namespace {

uint64_t SplitMix64(uint64_t& state) {
  uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

bool ReadSystemEntropy(uint64_t& bits) {
#ifdef _WIN32
  return BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&bits), sizeof bits,
                         BCRYPT_USE_SYSTEM_PREFERRED_RNG) == 0;
#else
  return getentropy(&bits, sizeof bits) == 0;
#endif
}

// Asks the system every time: the workers of a translator that forks would all inherit the state
// of a generator that was seeded once, and give their parts the same identities.
uint64_t RandomBits() {
  if (PinnedEnvironment* pinned = PinnedEnvironment::Active()) {
    return SplitMix64(pinned->randomState);
  }
  if (uint64_t bits = 0; ReadSystemEntropy(bits)) return bits;

  static uint64_t fallback = 0;
  // Added up, not assigned, so that calls within one tick of the clock still start from different
  // states.
  fallback += static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return SplitMix64(fallback);
}

std::string SystemHostName() {
  std::array<char, 256> name{};
#ifdef _WIN32
  auto size = static_cast<DWORD>(name.size());
  const bool read = GetComputerNameA(name.data(), &size) != 0;
#else
  // One byte of the zeroed array is held back, so that a name cut to fit still ends in a null.
  const bool read = gethostname(name.data(), name.size() - 1) == 0;
#endif
  return read ? name.data() : "";
}

}  // namespace

uint32_t RandomId() { return static_cast<uint32_t>(RandomBits() % 0x7FFFFFFF) + 1; }

std::string RandomUuid() {
  constexpr uint64_t kVersionMask = 0xF000, kVersion4 = 0x4000, kVariant = uint64_t{1} << 63;
  std::string text = FormatHex((RandomBits() & ~kVersionMask) | kVersion4, 16);
  // The shift clears the top two bits and the variant sets the first, so this half starts with 8,
  // 9, a or b.
  text += FormatHex(RandomBits() >> 2 | kVariant, 16);
  // Ascending, since each position counts the hyphens already inserted: 13 is 8 + 1 + 4.
  for (const size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
  return text;
}

std::string HostName() {
  constexpr size_t kLongestName = 15;
  const PinnedEnvironment* pinned = PinnedEnvironment::Active();
  const std::string name = pinned != nullptr ? pinned->hostName : SystemHostName();
  // Without a dot, find gives npos and the whole name goes on to the second cut.
  return name.substr(0, name.find('.')).substr(0, kLongestName);
}

}  // namespace Tessra
