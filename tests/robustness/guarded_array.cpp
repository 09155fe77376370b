/*
 * Places an array of doubles directly before a page that holds NaN and traps its first read, so
 * that reading past the end is noted instead of ending the process. The constructor lays out the
 * block, fills the guard page while it is still writable, copies the values and arms the trap
 * last, through Guard. The first read of the guard enters the fault handler, which sets
 * gReadBeyond, makes the page readable and lets the read run again. The handler receives no state
 * of the array's own, so the guard's address and size are globals, and a second array at the same
 * time aborts.
 */
#include "robustness/guarded_array.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <limits>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>

#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Tessra {
namespace {

char* gGuard = nullptr;
size_t gPageSize = 0;
std::atomic<bool> gReadBeyond = false;

bool IsInGuard(const void* address) {
  const auto* byte = static_cast<const char*>(address);
  return gGuard != nullptr && byte >= gGuard && byte < gGuard + gPageSize;
}

#ifdef _WIN32

PVOID gHandler = nullptr;

// The system lifts the guard as it reports the first read, and the read is then made again.
LONG CALLBACK OnGuardRead(EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
  if (record.ExceptionCode != STATUS_GUARD_PAGE_VIOLATION || record.NumberParameters < 2 ||
      !IsInGuard(reinterpret_cast<const void*>(record.ExceptionInformation[1]))) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  gReadBeyond = true;
  return EXCEPTION_CONTINUE_EXECUTION;
}

size_t PageSize() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwPageSize;
}

void* Allocate(size_t size) {
  return VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

void Guard() {
  DWORD before = 0;
  if (!VirtualProtect(gGuard, gPageSize, PAGE_READONLY | PAGE_GUARD, &before)) std::abort();
  gHandler = AddVectoredExceptionHandler(1, OnGuardRead);
  if (gHandler == nullptr) std::abort();
}

void Release(void* block, size_t /*size*/) {
  RemoveVectoredExceptionHandler(gHandler);
  VirtualFree(block, 0, MEM_RELEASE);
}

#else

struct sigaction gBefore = {};

// The first read of the guard makes it readable and is then made again. A fault elsewhere goes to
// the handler that was there before.
void OnFault(int /*signal*/, siginfo_t* info, void* /*context*/) {
  // Once the flag is set the page is readable, so a further fault in it is not a first read. It
  // goes the way of a fault elsewhere: the old handler is put back, and the access, made again on
  // return, faults into that one.
  if (IsInGuard(info->si_addr) && !gReadBeyond) {
    gReadBeyond = true;
    mprotect(gGuard, gPageSize, PROT_READ);
    return;
  }
  sigaction(SIGSEGV, &gBefore, nullptr);
}

size_t PageSize() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

void* Allocate(size_t size) {
  void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return block != MAP_FAILED ? block : nullptr;
}

void Guard() {
  if (mprotect(gGuard, gPageSize, PROT_NONE) != 0) std::abort();
  struct sigaction action = {};
  action.sa_sigaction = OnFault;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  if (sigaction(SIGSEGV, &action, &gBefore) != 0) std::abort();
}

void Release(void* block, size_t size) {
  sigaction(SIGSEGV, &gBefore, nullptr);
  munmap(block, size);
}

#endif

}  // namespace

GuardedArray::GuardedArray(std::span<const double> values) {
  if (gGuard != nullptr) std::abort();  // one at a time
  gPageSize = PageSize();
  // Rounds up to whole pages, with one page even for no values. With pages of 4096 bytes, 512
  // doubles take one page and 513, which are 4104 bytes, take two.
  const size_t dataPages = std::max<size_t>(1, (values.size_bytes() + gPageSize - 1) / gPageSize);
  blockSize_ = (dataPages + 1) * gPageSize;
  block_ = Allocate(blockSize_);
  if (block_ == nullptr) std::abort();

  gGuard = static_cast<char*>(block_) + dataPages * gPageSize;
  gReadBeyond = false;
  auto* guard = reinterpret_cast<double*>(gGuard);
  std::fill_n(guard, gPageSize / sizeof(double), std::numeric_limits<double>::quiet_NaN());
  // The values are pushed against the guard: 8 doubles start 64 bytes before it, so index 8 is the
  // guard's first NaN.
  first_ = guard - values.size();
  std::ranges::copy(values, first_);
  Guard();
}

GuardedArray::~GuardedArray() {
  Release(block_, blockSize_);
  gGuard = nullptr;
}

bool GuardedArray::WasReadBeyond() const { return gReadBeyond; }

}  // namespace Tessra
