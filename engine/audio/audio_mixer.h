#pragma once
// A mixer: output groups under one master, and named parameters in decibels, each on one group. A group's gain is
// the product of its own parameters' gains and its ancestors'. The asset file:
//   {"$type": "AudioMixer",
//    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}],
//    "parameters": [{"name": "MusicVolume", "group": "Music", "value": 0}]}
// The first group is the master; every other group names an earlier one as its parent.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/scene/field_context.h"

namespace eng {

struct AudioMixerGroup {
  std::string name;
  std::string parent;  // empty for the master

  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("parent", parent);
  }
};

struct AudioMixerParameter {
  std::string name;
  std::string group;
  float value = 0.0f;  // decibels

  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("group", group);
    v("value", value);
  }
};

class AudioMixer : public Object {
 public:
  AudioMixer();
  AudioMixer(std::vector<AudioMixerGroup> groups, std::vector<AudioMixerParameter> parameters);

  // False, changing nothing, when the mixer has no such parameter. The audio service hears of every change.
  bool SetFloat(std::string_view name, float decibels);
  std::optional<float> GetFloat(std::string_view name) const;

  bool HasGroup(std::string_view group) const;
  // The linear gain of a group with its ancestors; 1 for a name that is no group.
  float GroupGain(std::string_view group) const;

  const std::vector<AudioMixerGroup>& groups() const { return groups_; }
  const std::vector<AudioMixerParameter>& parameters() const { return parameters_; }

  template <class V>
  void Visit(V& v) {
    v("groups", groups_);
    v("parameters", parameters_);
  }

 private:
  const AudioMixerGroup* FindGroup(std::string_view name) const;

  std::vector<AudioMixerGroup> groups_;
  std::vector<AudioMixerParameter> parameters_;
};

// Checks the tree (one master first, parents named before their children, unique names) and that every
// parameter sits on a group.
std::unique_ptr<AudioMixer> ParseAudioMixerAsset(const nlohmann::json& document, FieldLoadContext& context);

}  // namespace eng
