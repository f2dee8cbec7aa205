#pragma once
// Picks, shuffles and distinct index draws over a seeded stream, or over the engine's shared random source when no
// stream is given.
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/singleton/singleton.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_names.h"
#include "util/random/deterministic_random.h"

namespace DeterministicRandomNs {

struct DeterministicRandomUtil {
  // A random element; nothing (logged at information level) for an empty list.
  template <class T>
  static std::optional<T> GetRandom(const std::vector<T>& list, DeterministicRandom* stream) {
    if (list.empty()) {
      eng::Log::Info("list is empty:List<" + eng::ShortTypeName<T>() + ">");
      return std::nullopt;
    }
    return list[static_cast<std::size_t>(Range(stream, 0, Count(list)))];
  }

  // Shuffles in place: each position i in turn takes the element at a random position in [i, count).
  template <class T>
  static void WashList(std::vector<T>& list, DeterministicRandom* stream) {
    const std::int32_t count = Count(list);
    for (std::int32_t i = 0; i < count; ++i) {
      using std::swap;
      swap(list[static_cast<std::size_t>(Range(stream, i, count))], list[static_cast<std::size_t>(i)]);
    }
  }

  // `count` distinct values of [0, maxValue) in the order drawn; nullopt when fewer than `count` exist. Not
  // reentrant: the already-drawn set is the shared integer set, cleared at the start of every call.
  static std::optional<std::vector<std::int32_t>> GetRandomIndex(std::int32_t maxValue, std::int32_t count,
                                                                 DeterministicRandom* stream) {
    if (maxValue < count) return std::nullopt;
    std::set<std::int32_t>& drawn = *SingletonP<std::set<std::int32_t>>::Instance();
    drawn.clear();
    std::vector<std::int32_t> result;
    while (static_cast<std::int32_t>(result.size()) < count) {
      const std::int32_t value = Range(stream, 0, maxValue);
      if (drawn.insert(value).second) result.push_back(value);
    }
    return result;
  }

 private:
  template <class T>
  static std::int32_t Count(const std::vector<T>& list) {
    return static_cast<std::int32_t>(list.size());
  }
  static std::int32_t Range(DeterministicRandom* stream, std::int32_t min, std::int32_t max) {
    return stream ? stream->GenRange(min, max) : eng::Random::Range(min, max);
  }
};

}  // namespace DeterministicRandomNs
