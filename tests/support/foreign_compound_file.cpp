#include "support/foreign_compound_file.h"

#include <memory>
#include <string>

#include <gsf/gsf.h>

#include "support/part_file.h"

namespace Tessra {

Blob WriteWithGsf(const Blob& bytes, unsigned sectorSize) {
  const auto own = []<class T>(T* object) {
    return std::unique_ptr<T, void (*)(void*)>(object, g_object_unref);
  };
  const auto memory = own(gsf_output_memory_new());
  const auto root = own(gsf_outfile_msole_new_full(memory.get(), sectorSize, 64));
  const auto storage = own(gsf_outfile_new_child(root.get(), "UG_PART", true));
  const auto add = [&](const std::string& name, const Blob& contents) {
    const auto stream = own(gsf_outfile_new_child(GSF_OUTFILE(storage.get()), name.c_str(), false));
    if (!contents.empty()) gsf_output_write(stream.get(), contents.size(), contents.data());
    gsf_output_close(stream.get());
  };
  for (unsigned i = 0; i < 40; ++i) {
    add(std::string(i % 12 + 1, 'x') + std::to_string(i), Blob(i * 120, static_cast<uint8_t>(i)));
    if (i == 20) add("UG_PART", bytes);
  }
  gsf_output_close(storage.get());
  gsf_output_close(GSF_OUTPUT(root.get()));
  const uint8_t* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
  return Blob(data, data + gsf_output_size(memory.get()));
}

}  // namespace Tessra
