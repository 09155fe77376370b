#include "robustness/failing_allocation.h"

#ifdef __linux__

#include <new>

#include <dlfcn.h>

#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

bool watching = false;
uint64_t allocations = 0;
uint64_t failing = 0;

bool NextAllocationFails() {
  return watching && !StandInKernel::atWork && ++allocations == failing;
}

}  // namespace

FailingAllocation::FailingAllocation(uint64_t n) {
  allocations = 0;
  failing = n;
}

FailingAllocation::~FailingAllocation() { watching = false; }

void FailingAllocation::Watch(bool on) { watching = on; }

uint64_t FailingAllocation::count() const { return allocations; }

}  // namespace Tessra

// Passes on to the `new` that it hides, so that a sanitizer still pairs it with `delete`.
void* operator new(std::size_t size) {
  static const auto hidden = reinterpret_cast<void* (*)(std::size_t)>(dlsym(RTLD_NEXT, "_Znwm"));
  if (Tessra::NextAllocationFails()) throw std::bad_alloc();
  return hidden(size);
}

#endif
