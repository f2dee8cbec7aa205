#pragma once
// A read-only file shared by readers that each seek and read on their own. FreeType reads a font in many small
// reads, each after a seek (its tables when a size is opened, then each glyph's outline), and through a plain file
// each of those is a system call or two; here the file is read once per block, on first use, and never all of it up
// front: the start menu's text touches five of the font's twelve blocks.
#include <SDL_rwops.h>

#include <memory>
#include <string>
#include <vector>

namespace eng {

class BlockCachedFile {
 public:
  static constexpr Sint64 kBlockSize = 64 * 1024;

  // Null when the file cannot be opened or its size read (SDL_GetError says why).
  static std::unique_ptr<BlockCachedFile> Open(const std::string& path);
  ~BlockCachedFile();
  BlockCachedFile(const BlockCachedFile&) = delete;
  BlockCachedFile& operator=(const BlockCachedFile&) = delete;

  Sint64 size() const { return size_; }
  // A reader of its own, at the file's start; closing it leaves the file open. It must be closed before the file
  // is destroyed. Null when SDL cannot allocate one.
  SDL_RWops* NewReader();
  // Copies `bytes` bytes from `offset` on; false (with SDL's error set) when the range leaves the file or a block
  // cannot be read.
  bool ReadAt(Sint64 offset, void* into, Sint64 bytes);
  // Blocks read from the file so far.
  int blocksRead() const { return blocksRead_; }

 private:
  BlockCachedFile(SDL_RWops* source, Sint64 size);
  const char* Block(Sint64 index);

  SDL_RWops* source_;
  Sint64 size_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  int blocksRead_ = 0;
};

}  // namespace eng
