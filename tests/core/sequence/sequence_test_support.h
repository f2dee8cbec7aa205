#pragma once
// Shared pieces of the step sequence tests: a trace of "what@frame" notes and small routines.
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace sequencetest {

using Names = std::vector<std::string>;

inline void Note(Names* trace, const std::string& what) {
  trace->push_back(what + "@" + std::to_string(eng::Time::frameCount()));
}

inline eng::RoutinePtr Share(eng::Routine routine) { return eng::MakeShared(std::move(routine)); }

// Finishes at its first advance.
inline eng::Routine Finishes() { co_return; }

// Yields nothing `count` times, so it finishes at advance count + 1.
inline eng::Routine YieldsNothing(int count) {
  for (int i = 0; i < count; ++i) co_yield nullptr;
}

inline eng::Routine YieldsOnce(eng::YieldValue value) { co_yield value; }

// Notes every advance, including the one that finishes it.
inline eng::Routine Noted(std::string name, int yields, Names* trace) {
  for (int i = 0; i < yields; ++i) {
    Note(trace, name + std::to_string(i));
    co_yield nullptr;
  }
  Note(trace, name + " end");
}

}  // namespace sequencetest
