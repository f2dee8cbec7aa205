/*
 * Turns five kinds of sensor event into short strings, kept in one list in the order they arrive,
 * so a test can compare whole sequences. The constructor registers the listeners for one sender
 * under the log's own address, the destructor removes them by that address, and Take hands the
 * list over and empties it.
 */
#pragma once
// Records one sensor's events as "Enter:Down", "Stay:Down", "Exit:Down", "ContactEnter:Wall", "ContactExit:Wall".
#include <string>
#include <vector>

#include "core/event/event_manager.h"
#include "engine/core/type_names.h"
#include "engine/physics/collision2d.h"
#include "player/contact_detecter_event.h"
#include "player/contact_dir.h"
#include "player/player_detecter.h"

namespace playertest {

class DetecterEventLog {
 public:
  explicit DetecterEventLog(PlayerDetecter* sender) {
    using E = ContactDetecterEvent;
    Direction(sender, E::OnDetecterEnter, "Enter:");
    Direction(sender, E::OnDetercerStay, "Stay:");
    Direction(sender, E::OnDetercerExit, "Exit:");
    Contact(sender, E::OnContactEnter, "ContactEnter:");
    Contact(sender, E::OnContactExit, "ContactExit:");
  }
  ~DetecterEventLog() {
    // Must name each event the constructor registers: a listener left behind would write into a
    // destroyed log.
    for (ContactDetecterEvent e : {ContactDetecterEvent::OnDetecterEnter, ContactDetecterEvent::OnDetercerStay,
                                   ContactDetecterEvent::OnDetercerExit, ContactDetecterEvent::OnContactEnter,
                                   ContactDetecterEvent::OnContactExit}) {
      EventManageNs::EventManager::RemoveListener(this, e);
    }
  }
  // The listeners capture this, so a copy would receive no events of its own.
  DetecterEventLog(const DetecterEventLog&) = delete;
  DetecterEventLog& operator=(const DetecterEventLog&) = delete;

  // The events since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    // Swapping leaves events empty, so the next call starts afresh.
    out.swap(events);
    return out;
  }

  std::vector<std::string> events;

 private:
  void Direction(PlayerDetecter* sender, ContactDetecterEvent e, std::string prefix) {
    EventManageNs::EventManager::AddListener<ContactDetecterEvent, ContactDir>(
        this, e, [this, prefix](ContactDir dir) { events.push_back(prefix + eng::EnumName(dir)); }, 0, sender);
  }
  void Contact(PlayerDetecter* sender, ContactDetecterEvent e, std::string prefix) {
    EventManageNs::EventManager::AddListener<ContactDetecterEvent, eng::Collision2D>(
        this, e, [this, prefix](const eng::Collision2D& c) { events.push_back(prefix + c.collider->name()); }, 0,
        sender);
  }
};

}  // namespace playertest
