// Compound files through libgsf.

#ifndef _WIN32

#include <memory>
#include <stdexcept>

#include <gsf/gsf.h>

#include "support/part_file.h"

namespace Tessra {
namespace {

using GsfObject = std::unique_ptr<void, void (*)(void*)>;

// Adds each stream under its path from the root, joined with '/'. A storage gets no entry of its
// own, so an empty one leaves no trace.
void ReadStorage(GsfInfile* storage, const std::string& prefix, std::map<std::string, Blob>& into) {
  for (int i = 0; i < gsf_infile_num_children(storage); ++i) {
    const std::string path = prefix + gsf_infile_name_by_index(storage, i);
    GsfInput* child = gsf_infile_child_by_index(storage, i);
    if (child == nullptr) throw std::runtime_error("libgsf cannot open " + path);
    const GsfObject owner(child, g_object_unref);
    // libgsf answers -1 for a child that is no storage, so 0 is still a storage, only an empty
    // one.
    if (gsf_infile_num_children(GSF_INFILE(child)) >= 0) {
      ReadStorage(GSF_INFILE(child), path + '/', into);
      continue;
    }
    Blob& bytes = into[path] = Blob(gsf_input_size(child));
    // An empty stream keeps its entry but is not read, as a null result would not mean a failure
    // there.
    if (!bytes.empty() && gsf_input_read(child, bytes.size(), bytes.data()) == nullptr) {
      throw std::runtime_error("libgsf cannot read " + path);
    }
  }
}

}  // namespace

std::map<std::string, Blob> ReadCompoundStreams(const std::string& path) {
  GsfInput* input = gsf_input_stdio_new(path.c_str(), nullptr);
  if (input == nullptr) throw std::runtime_error("cannot open " + path);
  const GsfObject inputOwner(input, g_object_unref);
  GsfInfile* root = gsf_infile_msole_new(input, nullptr);
  if (root == nullptr) throw std::runtime_error("libgsf refuses " + path);
  // Declared after inputOwner, so the root is released before the input it reads from.
  const GsfObject rootOwner(root, g_object_unref);

  std::map<std::string, Blob> streams;
  ReadStorage(root, "", streams);
  return streams;
}

}  // namespace Tessra

#endif
