#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>

#include <SDL.h>
#include <fmt/format.h>

namespace eng {
namespace {

namespace fs = std::filesystem;

struct PathState {
  std::mutex mutex;
  std::optional<fs::path> sdlPath;
  std::optional<fs::path> override;
  std::optional<std::size_t> writeFault;
  Files::WriteFault writeFaultKind = Files::WriteFault::DiskFull;
  // Temporaries of replaces under way, which RemoveLeftoverTemporaries must not take away.
  std::set<fs::path> writing;
};

PathState& State() {
  static PathState state;
  return state;
}

std::string ErrnoText(int error) { return std::strerror(error); }

[[noreturn]] void Fail(std::string_view action, const fs::path& file, std::string_view reason) {
  throw std::runtime_error(fmt::format("Cannot {} '{}': {}", action, file.string(), reason));
}

fs::path QuerySdlPrefPath() {
  char* raw = SDL_GetPrefPath("lumenfold", "lumenfold");
  if (raw == nullptr) {
    throw std::runtime_error(fmt::format("No persistent data folder: SDL_GetPrefPath failed: {}", SDL_GetError()));
  }
  fs::path folder(raw);
  SDL_free(raw);
  // SDL ends the folder with a separator; drop it so the path compares like any other folder path.
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder;
}

std::string TemporaryPrefix(const fs::path& file) { return file.filename().string() + ".tmp-"; }

// A name no other writer in this process or another uses, so concurrent replaces never share it.
fs::path TemporaryBeside(const fs::path& file) {
  static std::atomic<unsigned long> counter{0};
  return file.parent_path() /
         fmt::format("{}{}-{}", TemporaryPrefix(file), static_cast<long>(::getpid()), counter.fetch_add(1));
}

// Makes the rename itself durable: until the folder's entry reaches the disk, a power cut can bring
// the old file back. Best effort: the new content is already in place and readable.
void SyncFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  (void)::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

fs::path Files::PersistentDataPath() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (state.override) return *state.override;
  if (!state.sdlPath) state.sdlPath = QuerySdlPrefPath();
  return *state.sdlPath;
}

void Files::OverridePersistentDataPath(fs::path folder) {
  fs::create_directories(folder);
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.override = std::move(folder);
}

void Files::ClearPersistentDataPathOverride() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.override.reset();
}

bool Files::Exists(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

std::string Files::ReadAllBytes(const fs::path& file) {
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  if (stream == nullptr) Fail("read", file, ErrnoText(errno));
  std::string bytes;
  // Read straight into a string of the file's size (a font is most of a megabyte): growing it chunk by chunk
  // touches every page twice. The loop still reads to the end, should the file have grown meanwhile.
  std::error_code sizeError;
  const std::uintmax_t expected = fs::file_size(file, sizeError);
  std::size_t filled = 0;
  bytes.resize(sizeError ? 64 * 1024 : static_cast<std::size_t>(expected) + 1);
  std::size_t count = 0;
  while ((count = std::fread(bytes.data() + filled, 1, bytes.size() - filled, stream)) > 0) {
    filled += count;
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
  }
  bytes.resize(filled);
  // fread on a folder opens fine but fails here with EISDIR.
  if (std::ferror(stream)) {
    const int error = errno;
    std::fclose(stream);
    Fail("read", file, ErrnoText(error));
  }
  std::fclose(stream);
  return bytes;
}

void Files::RemoveLeftoverTemporaries(const fs::path& file) {
  const std::string prefix = TemporaryPrefix(file);
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
    if (entry.path().filename().string().starts_with(prefix) && !state.writing.contains(entry.path())) {
      fs::remove(entry.path(), error);
    }
  }
}

void Files::ReplaceAllBytes(const fs::path& file, std::string_view bytes) {
  const fs::path temporary = TemporaryBeside(file);
  std::optional<std::size_t> fault;
  WriteFault faultKind = WriteFault::DiskFull;
  {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    fault = state.writeFault;
    faultKind = state.writeFaultKind;
    state.writing.insert(temporary);
  }
  struct Done {
    const fs::path& temporary;
    ~Done() {
      auto& state = State();
      std::lock_guard lock(state.mutex);
      state.writing.erase(temporary);
    }
  } done{temporary};
  const bool readOnly = fault && faultKind == WriteFault::ReadOnlyFolder;
  // "x": never reuse a file that happens to carry the temporary name.
  std::FILE* stream = readOnly ? nullptr : std::fopen(temporary.c_str(), "wbx");
  if (stream == nullptr) {
    const int error = readOnly ? EROFS : errno;
    Fail("replace", file, fmt::format("cannot create '{}': {}", temporary.string(), ErrnoText(error)));
  }

  auto abandon = [&](std::string_view reason) {
    if (stream != nullptr) std::fclose(stream);
    std::error_code ignored;
    fs::remove(temporary, ignored);
    Fail("replace", file, reason);
  };

  const std::size_t length = fault ? std::min(*fault, bytes.size()) : bytes.size();
  if (length > 0 && std::fwrite(bytes.data(), 1, length, stream) != length) {
    abandon(fmt::format("write failed: {}", ErrnoText(errno)));
  }
  if (fault && faultKind == WriteFault::ProcessStops) {
    // What a killed process leaves: the bytes it wrote, on the disk, under the temporary name.
    std::fclose(stream);
    throw std::runtime_error(fmt::format("Cannot replace '{}': the process stopped after {} of {} bytes (simulated)",
                                     file.string(), length, bytes.size()));
  }
  if (length < bytes.size()) {
    abandon(fmt::format("write failed after {} of {} bytes (simulated fault)", length, bytes.size()));
  }
  if (std::fflush(stream) != 0) abandon(fmt::format("flush failed: {}", ErrnoText(errno)));
  if (::fsync(::fileno(stream)) != 0) abandon(fmt::format("fsync failed: {}", ErrnoText(errno)));
  const int closed = std::fclose(stream);
  stream = nullptr;
  if (closed != 0) abandon(fmt::format("close failed: {}", ErrnoText(errno)));
  if (std::rename(temporary.c_str(), file.c_str()) != 0) abandon(fmt::format("rename failed: {}", ErrnoText(errno)));
  SyncFolder(file.parent_path());
}

void Files::SetWriteFaultForTests(std::optional<std::size_t> afterBytes, WriteFault kind) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.writeFault = afterBytes;
  state.writeFaultKind = kind;
}

}  // namespace eng
