#include "engine/core/files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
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

// A name no other writer in this process or another uses, so concurrent replaces never share it.
fs::path TemporaryBeside(const fs::path& file) {
  static std::atomic<unsigned long> counter{0};
  fs::path temporary = file;
  temporary += fmt::format(".tmp-{}-{}", static_cast<long>(::getpid()), counter.fetch_add(1));
  return temporary;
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
  char buffer[64 * 1024];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) bytes.append(buffer, count);
  // fread on a folder opens fine but fails here with EISDIR.
  if (std::ferror(stream)) {
    const int error = errno;
    std::fclose(stream);
    Fail("read", file, ErrnoText(error));
  }
  std::fclose(stream);
  return bytes;
}

void Files::ReplaceAllBytes(const fs::path& file, std::string_view bytes) {
  std::optional<std::size_t> fault;
  {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    fault = state.writeFault;
  }

  const fs::path temporary = TemporaryBeside(file);
  // "x": never reuse a file that happens to carry the temporary name.
  std::FILE* stream = std::fopen(temporary.c_str(), "wbx");
  if (stream == nullptr) {
    const int error = errno;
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
  if (length < bytes.size()) {
    abandon(fmt::format("write failed after {} of {} bytes (simulated fault)", length, bytes.size()));
  }
  if (std::fflush(stream) != 0) abandon(fmt::format("flush failed: {}", ErrnoText(errno)));
  if (::fsync(::fileno(stream)) != 0) abandon(fmt::format("fsync failed: {}", ErrnoText(errno)));
  const int closed = std::fclose(stream);
  stream = nullptr;
  if (closed != 0) abandon(fmt::format("close failed: {}", ErrnoText(errno)));
  if (std::rename(temporary.c_str(), file.c_str()) != 0) abandon(fmt::format("rename failed: {}", ErrnoText(errno)));
}

void Files::SetWriteFaultForTests(std::optional<std::size_t> failAfterBytes) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.writeFault = failAfterBytes;
}

}  // namespace eng
