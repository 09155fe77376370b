/*
 * Checks the calls that work without an open session: version, build date, error texts and freeing
 * null. Each is made through the C++ class TVX and through its C twin, and both have to agree. The
 * fixture holds the workspace while a test runs, but no session is opened.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "session/session.h"
#include "support/test_part.h"

namespace Tessra {
namespace {

class Library : public testing::Test {
 protected:
  std::shared_ptr<Workspace> workspace_ = Workspace::Get();
};

TEST_F(Library, AnswersWithoutASession) {
  // Checked before and after the calls, so a call that opens a session on the way fails the test.
  ASSERT_EQ(GetSession(), nullptr);
  EXPECT_EQ(TVX::GetVersion(), 12.3);
  EXPECT_EQ(TVX_GetVersion(), 12.3);
  EXPECT_EQ(TVX::GetBuildDate(), 20260508ul);
  EXPECT_EQ(TVX_GetBuildDate(), 20260508ul);
  EXPECT_NE(TVX::GetErrorMessage(TVX_NO_ERROR), nullptr);
  TVX::DeleteMemory(nullptr);
  TVX_DeleteMemory(nullptr);
  EXPECT_EQ(GetSession(), nullptr);
}

TEST_F(Library, HasATextForTheCodesThatHaveOne) {
  const struct {
    int code;
    std::string_view text;
  } texts[] = {
      {0, "No error"},
      {4, "File path does not exist"},
      {5, "Specified file already exists"},
      {6, "Access denied because of not having enough permissions, or the file is open and locked"},
      {7, "Access denied because another caller has the file open and locked"},
      {8, "Error while creating file"},
      {9, "No work part to write the data"},
      {10, "Specified file is already loaded"},
      {11, "Invalid data"},
      {12, "Invalid object id"},
      {13, "Invalid attribute type for assigning to a part"},
      {14, "Schema access error"},
      {15, "Wrong file format"},
      {16, "UG file version is not supported"},
      {17, "Not supported"},
      {18, "Invalid PS component.  All mandatory function pointers are not registered"},
      {19, "Error adding preview to the part file"},
  };
  for (const auto& [code, text] : texts) {
    const auto error = static_cast<TVX_ERROR>(code);
    // Has to stop the test here, because the next line would build a string_view from the pointer,
    // which must not be null.
    ASSERT_NE(TVX::GetErrorMessage(error), nullptr) << code;
    EXPECT_EQ(TVX::GetErrorMessage(error), text);
    // Compares two pointers, not two texts: both forms must return the same string.
    EXPECT_EQ(TVX_GetErrorMessage(error), TVX::GetErrorMessage(error));
  }
  // Codes inside the gap below 4, above 19 and below zero give null, not an empty or general text.
  for (const int code : {1, 2, 3, 20, 25, 31, 42, 58, -1}) {
    EXPECT_EQ(TVX::GetErrorMessage(static_cast<TVX_ERROR>(code)), nullptr) << code;
  }
}

}  // namespace
}  // namespace Tessra
