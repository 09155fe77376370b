// In every test, a number that is not finite and reaches a record fails the test that saved it, and
// the message names the record's class and the field's offset in it. The save fails as well, as it
// does in a program: the test goes on, so that its own checks show what followed, and the other
// tests of the same process still run.

#include <gtest/gtest.h>

#include "om/record_writer.h"

namespace Tessra {
namespace {

void ReportNonFiniteNumber(std::string_view record, size_t offset) {
  ADD_FAILURE() << "a number that is not finite reached the record "
                << (record.empty() ? std::string_view("(outside any record)") : record)
                << ", at byte " << offset;
}

class NonFiniteNumbersFailTests final : public testing::Environment {
 public:
  void SetUp() override { RecordWriter::onNonFiniteNumber = ReportNonFiniteNumber; }
  void TearDown() override { RecordWriter::onNonFiniteNumber = nullptr; }
};

// GoogleTest owns the environment.
[[maybe_unused]] testing::Environment* const kInstalled =
    testing::AddGlobalTestEnvironment(new NonFiniteNumbersFailTests);

}  // namespace
}  // namespace Tessra
