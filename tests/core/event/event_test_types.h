#pragma once
// Event enumerations, payload types and subscribers shared by the event bus tests.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace eventtest {

enum class TestEvent { First, Second, Third };
enum class OtherEvent { First };
enum class ContactDir { Up, Down, Left, Right };
enum class ExtremeEvent : std::int32_t {
  Max = std::numeric_limits<std::int32_t>::max(),
  Min = std::numeric_limits<std::int32_t>::min(),
};

struct CollisionRecord {
  int id = 0;
};

// Types are numbered from 1 in order of first use since the last reset, so in a test whose first event type is E,
// the key of E's value v is v + 1000000.
constexpr std::int32_t kFirstTypeKeyBase = 1000000;

// A plain object standing for any non-engine subscriber.
struct Owner {
  int tag = 0;
};

// A non-engine interface, so that an engine object can be named through a second base.
class IReceiver {
 public:
  virtual ~IReceiver() = default;
  virtual void Receive(ContactDir dir) = 0;
};

class Probe : public IReceiver, public eng::Behaviour {
 public:
  void Receive(ContactDir dir) override { received.push_back(dir); }
  void OnCount(int value) { counts.push_back(value); }

  std::vector<ContactDir> received;
  std::vector<int> counts;
};

}  // namespace eventtest
