/*
 * Turns a 64-bit state into argument values. Every draw goes through Below(), so the state alone
 * decides the whole sequence, and putting an earlier state back repeats it.
 */
#include "robustness/arguments.h"

#include <climits>
#include <limits>
#include <string>

namespace Tessra {
namespace {

const std::string kLongText(70'000, 'x');

}  // namespace

// SplitMix64.
int Arguments::Below(size_t limit) {
  // The state moves by a fixed step and only the result is mixed, so even neighbouring states give
  // unrelated numbers. `limit` must not be 0, as it divides.
  uint64_t z = state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return static_cast<int>((z ^ z >> 31) % limit);
}

int Arguments::Int(int least, int most) {
  if (Wild()) return OneOf({least - 1, most + 1, -1, 0, 255, 256, 65'536, INT_MAX, INT_MIN});
  return least + Below(most - least + 1);
}

int Arguments::Count(int least, int most) {
  return Wild() ? OneOf({-1, 0, 1, 9, -1000}) : least + Below(most - least + 1);
}

double Arguments::Real() {
  using Limits = std::numeric_limits<double>;
  if (Wild()) {
    return OneOf({0.0, -0.0, 1e-300, 1e18, 1e300, Limits::lowest(), Limits::infinity(),
                  -Limits::infinity(), Limits::quiet_NaN()});
  }
  // Gives -50 to 50 in eighths, which a double holds exactly.
  return Chance(20) ? 0 : (Below(801) - 400) / 8.0;
}

double Arguments::Size() { return Wild() ? Real() : (1 + Below(80)) / 8.0; }

double Arguments::Fraction() { return Wild() ? Real() : Below(9) / 8.0; }

char* Arguments::Name() {
  const char* name = OneOf(
      {"A", "B", "c", "D", "EF", "Model", "model", "0.05", "two words", "Gr\xC3\xB6\xC3\x9F"});
  if (Wild()) {
    const size_t length = OneOf<size_t>({31, 132, 133, 254, 255, 256, kLongText.size()});
    // The tail of `kLongText` that starts `length` characters before its end is a terminated
    // string of that length.
    name = OneOf<const char*>({nullptr, "", " ", "Empty", "Top", "%s%n", "<&\"\n>", "\xFF\xC3",
                               kLongText.c_str() + kLongText.size() - length,
                               kLongText.c_str() + kLongText.size() - length});
  }
  return const_cast<char*>(name);
}

}  // namespace Tessra
