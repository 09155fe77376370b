// The bytes of a file, or of a stream that lies in pieces of it, read from where they lie only as
// far as they are asked for. Of a large part file an assembly needs only a small part.

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "util/byte_buffer.h"

namespace Tessra {

// A run of bytes of a file.
struct FileExtent {
  uint64_t offset = 0;
  uint64_t size = 0;
};

// Appends the extent, joined to the last one when it continues it.
void AppendExtent(std::vector<FileExtent>& extents, FileExtent extent);

// Extents of a file taken one after the other, as the bytes of a stream that lies in pieces.
class ExtentMap {
 public:
  explicit ExtentMap(std::vector<FileExtent> extents);

  uint64_t size() const { return size_; }
  // Where those bytes of the stream lie in the file. They must lie within the stream.
  std::vector<FileExtent> Within(uint64_t offset, uint64_t count) const;

 private:
  std::vector<FileExtent> extents_;
  std::vector<uint64_t> starts_;  // where each extent begins in the stream
  uint64_t size_ = 0;
};

// Blocks are read when a byte of theirs is first asked for, and stay until the image goes, so
// that what Read gives stays valid as long.
class FileImage {
 public:
  // Fills all of `into` from the file at `offset`, or fails.
  using ReadFunction = std::function<bool(uint64_t offset, std::span<uint8_t> into)>;

  static constexpr size_t kBlockSize = 16 * 1024;

  // The image of the extents of the file, one after the other.
  FileImage(ReadFunction read, std::vector<FileExtent> extents, size_t blockSize = kBlockSize);
  FileImage(const FileImage&) = delete;
  FileImage& operator=(const FileImage&) = delete;
  ~FileImage();

  uint64_t size() const { return extents_.size(); }

  // Nothing when the bytes lie beyond the end, or the file no longer gives them.
  std::optional<ByteSpan> Read(uint64_t offset, size_t count);

  // Copies the bytes into `into` without keeping the blocks that they lie in, for bytes that are
  // read once. False as Read gives nothing.
  bool Copy(uint64_t offset, std::span<uint8_t> into);

  // The block that holds the byte at `offset`, and where in the image it begins, for a reader that
  // takes many small pieces of it. Nothing as for Read.
  struct Block {
    uint64_t offset = 0;
    ByteSpan bytes;
  };
  std::optional<Block> BlockOf(uint64_t offset);

  // How many bytes were read from the file so far.
  uint64_t bytesRead() const { return bytesRead_; }

 private:
  bool Fill(uint64_t offset, std::span<uint8_t> into);
  const uint8_t* FindBlock(uint64_t index);

  ReadFunction read_;
  ExtentMap extents_;
  size_t blockSize_;
  uint64_t bytesRead_ = 0;
  std::unordered_map<uint64_t, std::unique_ptr<uint8_t[]>> blocks_;
  // The bytes of reads that cross from one block into the next.
  std::vector<std::unique_ptr<uint8_t[]>> joined_;
};

}  // namespace Tessra
