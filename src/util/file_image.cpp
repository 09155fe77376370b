#include "util/file_image.h"

#include <algorithm>
#include <cstring>

namespace Tessra {

void AppendExtent(std::vector<FileExtent>& extents, FileExtent extent) {
  if (extent.size == 0) return;
  if (!extents.empty() && extents.back().offset + extents.back().size == extent.offset) {
    extents.back().size += extent.size;
  } else {
    extents.push_back(extent);
  }
}

ExtentMap::ExtentMap(std::vector<FileExtent> extents) : extents_(std::move(extents)) {
  starts_.reserve(extents_.size());
  for (const FileExtent& extent : extents_) {
    starts_.push_back(size_);
    size_ += extent.size;
  }
}

std::vector<FileExtent> ExtentMap::Within(uint64_t offset, uint64_t count) const {
  std::vector<FileExtent> pieces;
  auto extent = static_cast<size_t>(std::ranges::upper_bound(starts_, offset) - starts_.begin());
  for (; count > 0; ++extent) {
    const FileExtent& within = extents_.at(extent - 1);
    const uint64_t skipped = offset - starts_[extent - 1];
    const uint64_t size = std::min(count, within.size - skipped);
    AppendExtent(pieces, {within.offset + skipped, size});
    offset += size;
    count -= size;
  }
  return pieces;
}

FileImage::FileImage(ReadFunction read, std::vector<FileExtent> extents, size_t blockSize)
    : read_(std::move(read)), extents_(std::move(extents)), blockSize_(blockSize) {}

FileImage::~FileImage() = default;

bool FileImage::Fill(uint64_t offset, std::span<uint8_t> into) {
  bytesRead_ += into.size();
  for (const FileExtent& piece : extents_.Within(offset, into.size())) {
    if (!read_(piece.offset, into.first(static_cast<size_t>(piece.size)))) return false;
    into = into.subspan(static_cast<size_t>(piece.size));
  }
  return true;
}

const uint8_t* FileImage::FindBlock(uint64_t index) {
  std::unique_ptr<uint8_t[]>& block = blocks_[index];
  if (block == nullptr) {
    const uint64_t offset = index * blockSize_;
    const auto count = static_cast<size_t>(std::min<uint64_t>(blockSize_, size() - offset));
    auto bytes = std::make_unique_for_overwrite<uint8_t[]>(count);
    if (!Fill(offset, {bytes.get(), count})) {
      blocks_.erase(index);
      return nullptr;
    }
    block = std::move(bytes);
  }
  return block.get();
}

bool FileImage::Copy(uint64_t offset, std::span<uint8_t> into) {
  return offset <= size() && into.size() <= size() - offset && Fill(offset, into);
}

std::optional<FileImage::Block> FileImage::BlockOf(uint64_t offset) {
  if (offset >= size()) return std::nullopt;
  const uint64_t index = offset / blockSize_;
  const uint8_t* block = FindBlock(index);
  if (block == nullptr) return std::nullopt;
  const uint64_t start = index * blockSize_;
  return Block{start, {block, static_cast<size_t>(std::min<uint64_t>(blockSize_, size() - start))}};
}

std::optional<ByteSpan> FileImage::Read(uint64_t offset, size_t count) {
  if (offset > size() || count > size() - offset) return std::nullopt;
  if (count == 0) return ByteSpan();
  const uint64_t first = offset / blockSize_;
  const uint64_t last = (offset + count - 1) / blockSize_;
  const auto within = static_cast<size_t>(offset % blockSize_);
  if (first == last) {
    const uint8_t* block = FindBlock(first);
    if (block == nullptr) return std::nullopt;
    return ByteSpan(block + within, count);
  }

  // Long reads, such as a long text of a damaged file, go past the blocks.
  auto joined = std::make_unique_for_overwrite<uint8_t[]>(count);
  if (last - first > 2) {
    if (!Fill(offset, {joined.get(), count})) return std::nullopt;
  } else {
    for (size_t done = 0; done < count;) {
      const uint64_t at = offset + done;
      const uint8_t* block = FindBlock(at / blockSize_);
      if (block == nullptr) return std::nullopt;
      const auto start = static_cast<size_t>(at % blockSize_);
      const size_t piece = std::min(count - done, blockSize_ - start);
      std::memcpy(joined.get() + done, block + start, piece);
      done += piece;
    }
  }
  return ByteSpan(joined_.emplace_back(std::move(joined)).get(), count);
}

}  // namespace Tessra
