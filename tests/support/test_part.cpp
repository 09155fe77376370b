/*
 * Makes a part in a given format, closes it and decodes its file, so that a test can compare what
 * was written. A TestPart holds the shared Workspace, which has to exist before the part's path is
 * built and stays until the part is closed. Save closes the part and hands its file to ReadPart,
 * which fails the test for a record without content.
 */
#include "support/test_part.h"

#include <stdexcept>

#include "om/record_writer.h"

namespace Tessra {
namespace {

std::string Describe(const Format& format) {
  return "version " + std::to_string(format.version) + (format.bigEndian ? ", big-endian" : "") +
         (format.inch ? ", inches" : "");
}

}  // namespace

std::vector<Format> Formats(int first, int last) {
  std::vector<Format> formats;
  for (int version : kVersions) {
    if (version < first || version > last) continue;
    formats.push_back({version, false});
    formats.push_back({version, true});
  }
  return formats;
}

std::vector<Format> FormatsInBothUnits(int first, int last) {
  std::vector<Format> formats;
  for (const Format& format : Formats(first, last)) {
    // The inch twin follows its millimetre format directly, so a version yields four formats in a
    // row.
    formats.push_back(format);
    formats.push_back({format.version, format.bigEndian, true});
  }
  return formats;
}

std::shared_ptr<Workspace> Workspace::Get() {
  // Weak, so that this static does not keep the workspace alive between tests.
  static std::weak_ptr<Workspace> current;
  std::shared_ptr<Workspace> workspace = current.lock();
  if (!workspace) current = workspace = std::make_shared<Workspace>();
  RecordWriter::onMissingClass = [](std::string_view name) {
    ADD_FAILURE() << "a record names a class that is not declared: " << name;
  };
  return workspace;
}

Workspace::~Workspace() {
  // Runs before the members are destroyed, so the parts are closed while their folder still
  // exists.
  TVX::CloseAllParts();
  RecordWriter::onMissingClass = nullptr;
}

PartFile ReadPart(const std::string& path) {
  PartFile file = DecodePartFile(path);
  for (const std::string& className : ClassesWithEmptyRecords(file)) {
    ADD_FAILURE() << "a record is empty: " << className;
  }
  return file;
}

TestPart::TestPart(const Format& format, std::string_view fileName)
    : trace_(__FILE__, __LINE__, Describe(format)), path_(workspace_->folder.PathOf(fileName)) {
  const TVX_ERROR error =
      TVX::CreatePartFile(path(), format.version, format.inch ? TVX_INCHES : TVX_MILLIMETERS, part_,
                          true, format.bigEndian);
  // A throwing constructor skips the destructor, so no close is tried with an id of 0.
  if (error != TVX_NO_ERROR) throw std::runtime_error("no part: " + std::to_string(error));
  id_ = part_->AskPartId();
}

// Also runs after Save has closed the part, so the result is not checked.
TestPart::~TestPart() { TVX_CloseFile(id_); }

PartFile TestPart::Save() {
  EXPECT_EQ(TVX_CloseFile(id_), TVX_NO_ERROR);
  return ReadPart(path_);
}

std::vector<unsigned int> TagsOf(const tag_list_tvx_s* list) {
  std::vector<unsigned int> tags;
  for (; list != nullptr; list = list->next) tags.push_back(list->tag);
  return tags;
}

}  // namespace Tessra
