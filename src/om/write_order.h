// The order in which the records of a class stand in the file.

#pragma once

namespace Tessra {

class OmClassRecord;

// From NX 10 every class is written in the order of creation.
enum class WriteOrder {
  kAsCreated,          // 0, 1, ..., n-1
  kFirstLast,          // 1, 2, ..., n-1, 0: views
  kReversed,           // n-1, n-2, ..., 0: instances of components
  kFirstThenReversed,  // 0, n-1, n-2, ..., 1: part occurrences
};

WriteOrder WriteOrderOf(const OmClassRecord& record, int version);

// Which of a class's instances has the k-th record; both count from 0.
constexpr int InstanceInWriteOrder(WriteOrder order, int count, int k) {
  switch (order) {
    case WriteOrder::kAsCreated: break;
    case WriteOrder::kFirstLast: return k + 1 < count ? k + 1 : 0;
    case WriteOrder::kReversed: return count - 1 - k;
    case WriteOrder::kFirstThenReversed: return k > 0 ? count - k : 0;
  }
  return k;
}

}  // namespace Tessra
