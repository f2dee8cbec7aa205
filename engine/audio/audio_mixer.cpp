/*
 * Keeps a mixer's group tree and decibel parameters, and turns them into the linear gain that
 * sources multiply into their volume. SetFloat stores a value and then tells the audio system,
 * which comes back through GroupGain for the sources playing through this mixer. Parsing loads all
 * fields first and checks them afterwards, while the constructor takes its lists as given.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/decibels.h"
#include "engine/core/engine.h"
#include "engine/scene/data_asset.h"

namespace eng {

AudioMixer::AudioMixer() { SetName("AudioMixer"); }

AudioMixer::AudioMixer(std::vector<AudioMixerGroup> groups, std::vector<AudioMixerParameter> parameters)
    : groups_(std::move(groups)), parameters_(std::move(parameters)) {
  SetName("AudioMixer");
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  auto found = std::ranges::find(parameters_, name, &AudioMixerParameter::name);
  if (found == parameters_.end()) return false;
  // Stored before the notice goes out, because the audio system works out new gains from the
  // stored values during that call.
  found->value = decibels;
  // Made on demand, so the backend records every change; a mixer used with no engine running only keeps values.
  if (Engine::HasCurrent()) AudioSystem::Current().OnMixerChanged(*this, name, decibels);
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
  auto found = std::ranges::find(parameters_, name, &AudioMixerParameter::name);
  if (found == parameters_.end()) return std::nullopt;
  return found->value;
}

// The result points into groups_, so it is good only while that vector is left unchanged.
const AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  auto found = std::ranges::find(groups_, name, &AudioMixerGroup::name);
  return found == groups_.end() ? nullptr : &*found;
}

bool AudioMixer::HasGroup(std::string_view group) const { return FindGroup(group) != nullptr; }

float AudioMixer::GroupGain(std::string_view group) const {
  float gain = 1.0f;
  // Bounded by the group count, so a tree built in code with a cycle still ends.
  const AudioMixerGroup* current = FindGroup(group);
  // Walks from the group up to the master. With Music at -20 dB (0.1) and Master at -6 dB (about
  // 0.5), Music's gain is about 0.05.
  for (std::size_t depth = 0; current && depth < groups_.size(); ++depth) {
    for (const AudioMixerParameter& parameter : parameters_) {
      // Several parameters on one group multiply, and a single one at -80 dB or below makes the
      // whole product 0.
      if (parameter.group == current->name) gain *= DecibelsToGain(parameter.value);
    }
    // A parent name that matches no group ends the walk just as an empty one does.
    current = current->parent.empty() ? nullptr : FindGroup(current->parent);
  }
  return gain;
}

std::unique_ptr<AudioMixer> ParseAudioMixerAsset(const nlohmann::json& document, FieldLoadContext& context) {
  auto mixer = std::make_unique<AudioMixer>();
  LoadFields(*mixer, document, context, {kDataAssetKindKey});
  // The group names accepted so far; the parameter check below uses the full set.
  std::set<std::string> known;
  {
    FieldLoadContext::Scope groups(context, "groups");
    if (mixer->groups().empty()) context.Fail("expected at least the master group");
    for (std::size_t i = 0; i < mixer->groups().size(); ++i) {
      const AudioMixerGroup& group = mixer->groups()[i];
      FieldLoadContext::Scope item(context, i);
      if (group.name.empty()) context.Fail("a group needs a name");
      if (known.contains(group.name)) context.Fail(fmt::format("group '{}' is named twice", group.name));
      if (i == 0 && !group.parent.empty()) context.Fail("the first group is the master and has no parent");
      // Only earlier names are known here, so this turns down an empty parent, a group naming
      // itself and a forward reference, which together rule out cycles.
      if (i > 0 && !known.contains(group.parent)) {
        context.Fail(fmt::format("group '{}' needs a parent named before it, got '{}'", group.name, group.parent));
      }
      known.insert(group.name);
    }
  }
  FieldLoadContext::Scope parameters(context, "parameters");
  std::set<std::string> names;
  for (std::size_t i = 0; i < mixer->parameters().size(); ++i) {
    const AudioMixerParameter& parameter = mixer->parameters()[i];
    FieldLoadContext::Scope item(context, i);
    // The insert runs only for a name that is not empty, and reports false for a repeat.
    if (parameter.name.empty() || !names.insert(parameter.name).second) {
      context.Fail(fmt::format("parameter name '{}' is empty or named twice", parameter.name));
    }
    if (!known.contains(parameter.group)) context.Fail(fmt::format("no group '{}'", parameter.group));
  }
  return mixer;
}

}  // namespace eng
