#include "engine/platform/block_cached_file.h"

#include <SDL_error.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace eng {
namespace {

struct Reader {
  BlockCachedFile* file;
  Sint64 position = 0;
};

Reader& ReaderOf(SDL_RWops* rw) { return *static_cast<Reader*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL ReaderSize(SDL_RWops* rw) { return ReaderOf(rw).file->size(); }

Sint64 SDLCALL ReaderSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  Reader& reader = ReaderOf(rw);
  Sint64 base = 0;
  switch (whence) {
    case RW_SEEK_SET: base = 0; break;
    case RW_SEEK_CUR: base = reader.position; break;
    case RW_SEEK_END: base = reader.file->size(); break;
    default: return SDL_SetError("unknown seek origin %d", whence);
  }
  if (offset < -base) return SDL_SetError("seek before the start of the file");
  if (offset > std::numeric_limits<Sint64>::max() - base) return SDL_SetError("seek beyond any file");
  reader.position = base + offset;
  return reader.position;
}

size_t SDLCALL ReaderRead(SDL_RWops* rw, void* into, size_t size, size_t count) {
  Reader& reader = ReaderOf(rw);
  if (size == 0 || count == 0) return 0;
  const auto left = static_cast<size_t>(std::max<Sint64>(reader.file->size() - reader.position, 0));
  // Whole objects only, as a file read would return them.
  const size_t objects = std::min(count, left / size);
  const auto bytes = static_cast<Sint64>(objects * size);
  if (bytes > 0 && !reader.file->ReadAt(reader.position, into, bytes)) return 0;
  reader.position += bytes;
  return objects;
}

size_t SDLCALL ReaderWrite(SDL_RWops*, const void*, size_t, size_t) {
  SDL_SetError("the file is open for reading only");
  return 0;
}

int SDLCALL ReaderClose(SDL_RWops* rw) {
  delete &ReaderOf(rw);
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

std::unique_ptr<BlockCachedFile> BlockCachedFile::Open(const std::string& path) {
  SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
  if (!source) return nullptr;
  const Sint64 size = SDL_RWsize(source);
  if (size < 0) {
    SDL_RWclose(source);
    return nullptr;
  }
  return std::unique_ptr<BlockCachedFile>(new BlockCachedFile(source, size));
}

BlockCachedFile::BlockCachedFile(SDL_RWops* source, Sint64 size)
    : source_(source), size_(size), blocks_(static_cast<std::size_t>((size + kBlockSize - 1) / kBlockSize)) {}

BlockCachedFile::~BlockCachedFile() { SDL_RWclose(source_); }

SDL_RWops* BlockCachedFile::NewReader() {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = ReaderSize;
  rw->seek = ReaderSeek;
  rw->read = ReaderRead;
  rw->write = ReaderWrite;
  rw->close = ReaderClose;
  rw->hidden.unknown.data1 = new (std::nothrow) Reader{this};
  if (!rw->hidden.unknown.data1) {
    SDL_FreeRW(rw);
    SDL_OutOfMemory();
    return nullptr;
  }
  return rw;
}

const char* BlockCachedFile::Block(Sint64 index) {
  std::unique_ptr<char[]>& block = blocks_[static_cast<std::size_t>(index)];
  if (block) return block.get();
  const Sint64 start = index * kBlockSize;
  const Sint64 length = std::min(kBlockSize, size_ - start);
  std::unique_ptr<char[]> read(new (std::nothrow) char[static_cast<std::size_t>(length)]);
  if (!read) {
    SDL_OutOfMemory();
    return nullptr;
  }
  if (SDL_RWseek(source_, start, RW_SEEK_SET) != start ||
      SDL_RWread(source_, read.get(), 1, static_cast<size_t>(length)) != static_cast<size_t>(length)) {
    SDL_SetError("could not read %lld bytes at %lld", static_cast<long long>(length), static_cast<long long>(start));
    return nullptr;
  }
  block = std::move(read);
  ++blocksRead_;
  return block.get();
}

bool BlockCachedFile::ReadAt(Sint64 offset, void* into, Sint64 bytes) {
  if (offset < 0 || bytes < 0 || offset > size_ || bytes > size_ - offset) {
    SDL_SetError("read outside the file");
    return false;
  }
  auto* out = static_cast<char*>(into);
  while (bytes > 0) {
    const Sint64 index = offset / kBlockSize;
    const char* block = Block(index);
    if (!block) return false;
    const Sint64 within = offset - index * kBlockSize;
    const Sint64 take = std::min(bytes, std::min(kBlockSize, size_ - index * kBlockSize) - within);
    std::memcpy(out, block + within, static_cast<std::size_t>(take));
    out += take;
    offset += take;
    bytes -= take;
  }
  return true;
}

}  // namespace eng
