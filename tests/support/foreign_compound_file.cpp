/*
 * Builds and reads compound files in memory with libgsf, on platforms other than Windows. The
 * writer nests one storage in a root over a memory output and returns the finished bytes; the
 * reader opens such bytes and copies one stream out.
 */
#ifndef _WIN32

#include "support/foreign_compound_file.h"

#include <memory>
#include <string>

#include <gsf/gsf.h>

#include "support/part_file.h"

namespace Tessra {
namespace {

template <class T>
auto Own(T* object) {
  return std::unique_ptr<T, void (*)(void*)>(object, g_object_unref);
}

}  // namespace

Blob WriteForeignCompoundFile(const Blob& bytes, unsigned sectorSize) {
  const auto memory = Own(gsf_output_memory_new());
  const auto root = Own(gsf_outfile_msole_new_full(memory.get(), sectorSize, 64));
  const auto storage = Own(gsf_outfile_new_child(root.get(), "UG_PART", true));
  const auto add = [&](const std::string& name, const Blob& contents) {
    const auto stream = Own(gsf_outfile_new_child(GSF_OUTFILE(storage.get()), name.c_str(), false));
    if (!contents.empty()) gsf_output_write(stream.get(), contents.size(), contents.data());
    gsf_output_close(stream.get());
  };
  for (unsigned i = 0; i < 40; ++i) {
    // Sizes run from 0 to 39 * 120 = 4680 bytes, so the streams from i = 35 (4200) on pass the
    // format's usual 4096-byte limit for small streams.
    add(std::string(i % 12 + 1, 'x') + std::to_string(i), Blob(i * 120, static_cast<uint8_t>(i)));
    if (i == 20) add("UG_PART", bytes);
  }
  // The storage closes before its root, and the root before the bytes are fetched, because closing
  // completes the file.
  gsf_output_close(storage.get());
  gsf_output_close(GSF_OUTPUT(root.get()));
  const uint8_t* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
  return Blob(data, data + gsf_output_size(memory.get()));
}

std::optional<Blob> ReadForeignStream(const Blob& file, std::string_view storage,
                                      std::string_view name) {
  const auto input = Own(gsf_input_memory_new(file.data(), gsf_off_t(file.size()), false));
  const auto root = Own(gsf_infile_msole_new(input.get(), nullptr));
  if (!root) return std::nullopt;
  const auto child = Own(gsf_infile_child_by_vname(root.get(), std::string(storage).c_str(),
                                                   std::string(name).c_str(), nullptr));
  if (!child) return std::nullopt;
  Blob bytes(size_t(gsf_input_size(child.get())));
  // The braces make an empty optional, not an empty blob; a stream of no bytes gives an empty
  // blob.
  if (!bytes.empty() && !gsf_input_read(child.get(), bytes.size(), bytes.data())) return {};
  return bytes;
}

}  // namespace Tessra

#endif
