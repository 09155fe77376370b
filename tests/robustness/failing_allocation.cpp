#include "robustness/failing_allocation.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <dlfcn.h>
#endif

#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

bool watching = false;
bool everyOne = false;
uint64_t allocations = 0;
uint64_t failing = 0;

bool NextAllocationFails() {
  if (StandInKernel::atWork) return false;
  return everyOne || (watching && ++allocations == failing);
}

}  // namespace

FailingAllocation::FailingAllocation(uint64_t n) {
  allocations = 0;
  failing = n;
}

FailingAllocation::~FailingAllocation() { watching = false; }

void FailingAllocation::Watch(bool on) { watching = on; }

uint64_t FailingAllocation::count() const { return allocations; }

void FailingAllocation::FailEveryOne() { everyOne = true; }

void FailingAllocation::FailNoMore() { everyOne = false; }

}  // namespace Tessra

#ifdef __linux__

// Passes on to the `new` that it hides, so that a sanitizer still pairs it with `delete`.
void* operator new(std::size_t size) {
  static const auto hidden = reinterpret_cast<void* (*)(std::size_t)>(dlsym(RTLD_NEXT, "_Znwm"));
  if (Tessra::NextAllocationFails()) throw std::bad_alloc();
  return hidden(size);
}

#else

// Elsewhere the usual `new` cannot be reached once it is replaced; the `delete` that goes with this
// one frees what malloc gave.
void* operator new(std::size_t size) {
  if (Tessra::NextAllocationFails()) throw std::bad_alloc();
  for (;;) {
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

#endif
