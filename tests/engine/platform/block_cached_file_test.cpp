// A file read through shared blocks: every reader sees exactly the file's bytes wherever it seeks, across block
// boundaries, keeps its own position, and reads each block from disk once.
#include "engine/platform/block_cached_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using eng::BlockCachedFile;

constexpr Sint64 kBlock = BlockCachedFile::kBlockSize;

class BlockCachedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    path_ = fs::temp_directory_path() / ("block-cached-file-" + name + "-" + std::to_string(::getpid()) + ".bin");
    std::mt19937 random(7);
    bytes_.resize(static_cast<std::size_t>(2 * kBlock + kBlock / 2 + 3));
    for (char& b : bytes_) b = static_cast<char>(random());
    std::ofstream(path_, std::ios::binary).write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
  }
  void TearDown() override { fs::remove(path_); }

  fs::path path_;
  std::vector<char> bytes_;
};

TEST_F(BlockCachedFileTest, ReadersSeeTheFileWhereverTheySeek) {
  auto file = BlockCachedFile::Open(path_.string());
  ASSERT_TRUE(file);
  const Sint64 size = static_cast<Sint64>(bytes_.size());
  EXPECT_EQ(file->size(), size);
  SDL_RWops* a = file->NewReader();
  SDL_RWops* b = file->NewReader();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(SDL_RWsize(a), size);
  struct Read {
    Sint64 at;
    Sint64 length;
  };
  // Within a block, across one boundary, across two, the last bytes, and past the end (cut short).
  for (const Read r : {Read{5, 100}, Read{kBlock - 10, 20}, Read{kBlock - 1, kBlock + 2}, Read{size - 7, 7},
                       Read{size - 4, 50}}) {
    ASSERT_EQ(SDL_RWseek(a, r.at, RW_SEEK_SET), r.at);
    std::vector<char> got(static_cast<std::size_t>(r.length));
    const auto expected = static_cast<std::size_t>(std::min(r.length, size - r.at));
    EXPECT_EQ(SDL_RWread(a, got.data(), 1, got.size()), expected) << r.at;
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(expected),
                           bytes_.begin() + static_cast<std::ptrdiff_t>(r.at)))
        << r.at;
    EXPECT_EQ(SDL_RWtell(a), r.at + static_cast<Sint64>(expected));
  }
  // The other reader has kept its own place: the start.
  char first = 0;
  EXPECT_EQ(SDL_RWread(b, &first, 1, 1), 1u);
  EXPECT_EQ(first, bytes_[0]);
  // Seeks from the current place and from the end; before the start fails and leaves the place as it was.
  EXPECT_EQ(SDL_RWseek(b, 9, RW_SEEK_CUR), 10);
  EXPECT_EQ(SDL_RWseek(b, -3, RW_SEEK_END), size - 3);
  EXPECT_LT(SDL_RWseek(b, -size - 1, RW_SEEK_CUR), 0);
  EXPECT_EQ(SDL_RWtell(b), size - 3);
  // Whole objects only: 3 bytes left hold one object of 2.
  std::uint16_t pair[4];
  EXPECT_EQ(SDL_RWread(b, pair, 2, 4), 1u);
  EXPECT_EQ(SDL_RWwrite(b, pair, 1, 1), 0u) << "read only";
  // Every block was read, each once, although both readers went over the first.
  EXPECT_EQ(file->blocksRead(), 3);
  SDL_RWclose(a);
  SDL_RWclose(b);
}

TEST_F(BlockCachedFileTest, AMissingFileDoesNotOpen) {
  EXPECT_FALSE(BlockCachedFile::Open((path_.parent_path() / "no-such-file.bin").string()));
}

}  // namespace
