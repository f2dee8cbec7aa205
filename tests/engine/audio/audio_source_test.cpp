// Audio sources and the service: clips and mixers named by address in scene files, voices recorded by the null
// backend, restarts, stops and gains that follow the mixer.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/asset_test_fixture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab_asset.h"

namespace {

// Each test starts with freshly written clip and mixer files and a catalog that maps addresses to
// them. Tests then build a source from JSON fields with MakeSource and read what the backend was
// told through recorder().
class AudioSourceTest : public scenetest::AssetTest {
 protected:
  void SetUp() override {
    AssetTest::SetUp();
    WriteAsset("audio/click.wav", "RIFF");  // the null backend never decodes it
    // Keys are addresses, and each text is written to the address plus ".json". The last four
    // entries are broken on purpose: a clip whose wav does not exist, a parent that is not
    // declared, a Master with a parent, and a parameter on an undeclared group. They share the
    // catalog with the good entries, so loading a good address must not fail because of them.
    const std::map<std::string, std::string> files = {
        {"audio/click", R"({"$type": "AudioClip", "file": "audio/click.wav"})"},
        {"audio/mixer", R"({"$type": "AudioMixer",
                            "groups": [{"name": "Master"}, {"name": "Effect", "parent": "Master"}],
                            "parameters": [{"name": "EffectDuck", "group": "Effect", "value": 0}]})"},
        {"audio/noclip", R"({"$type": "AudioClip", "file": "audio/missing.wav"})"},
        {"audio/orphan", R"({"$type": "AudioMixer", "groups": [{"name": "Master"}, {"name": "A", "parent": "B"}]})"},
        {"audio/twomasters", R"({"$type": "AudioMixer", "groups": [{"name": "Master", "parent": "Master"}]})"},
        {"audio/badparameter", R"({"$type": "AudioMixer", "groups": [{"name": "Master"}],
                                   "parameters": [{"name": "X", "group": "Music"}]})"},
    };
    std::map<std::string, std::string> catalog;
    for (const auto& [address, text] : files) {
      WriteAsset(address + ".json", text);
      catalog[address] = address + ".json";
    }
    WriteCatalog(catalog);
  }

  // Builds a prefab with a single object, turns it into text and parses it again, so the fields
  // take the same path as scene data. The fields are taken by value because the component type is
  // added to them. An asset that fails to load throws out of this call, which BadAudioAsset
  // depends on.
  eng::AudioSource& MakeSource(nlohmann::json fields) {
    fields["type"] = "AudioSource";
    const nlohmann::json prefab = {{"objects", {{{"id", 1}, {"name", "speaker"}, {"components", {fields}}}}}};
    eng::GameObject* object = eng::Instantiate(*eng::PrefabAsset::Parse(prefab.dump(), "scenes/t.json"));
    return *object->GetComponent<eng::AudioSource>();
  }

  // Dereferences the recorder without a check, so the current audio system must be running on the
  // null backend.
  eng::NullAudioBackend& recorder() { return *eng::AudioSystem::Current().recorder(); }
};

TEST_F(AudioSourceTest, PlaysTheAddressedClipThroughItsGroupAndFollowsTheMixer) {
  eng::AudioSource& source =
      MakeSource({{"clip", "audio/click"}, {"mixer", "audio/mixer"}, {"output", "Effect"}, {"volume", 0.5}});
  ASSERT_TRUE(source.clip);
  source.Play();
  // The source volume 0.5 times the Effect gain at 0 dB, which is 1, gives exactly 0.5.
  ASSERT_EQ(recorder().GainOf("click"), 0.5f);
  ASSERT_TRUE(source.mixer->SetFloat("EffectDuck", -80.0f));
  EXPECT_EQ(recorder().GainOf("click"), 0.0f) << "a playing voice hears the change at once";
  EXPECT_EQ(recorder().parameters().at("EffectDuck"), -80.0f);
  ASSERT_TRUE(source.mixer->SetFloat("EffectDuck", -6.0206f));
  // The duck gain is now about 0.5, multiplied by the source volume 0.5. The voice was never
  // restarted, so silence at -80 dB must not have ended it.
  EXPECT_NEAR(*recorder().GainOf("click"), 0.25f, 1e-5f);
}

TEST_F(AudioSourceTest, PlayRestartsAndStopAndDisableSilence) {
  eng::AudioSource& source = MakeSource({{"clip", "audio/click"}, {"loop", true}});
  source.Play();
  source.Play();
  // started() is a history and keeps both starts, while playing() holds only the voices still
  // running.
  EXPECT_EQ(recorder().started(), (std::vector<std::string>{"click", "click"}));
  ASSERT_EQ(recorder().playing().size(), 1u) << "one voice per source";
  EXPECT_TRUE(recorder().playing().begin()->second.loop);
  source.Stop();
  EXPECT_TRUE(recorder().playing().empty());
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  source.SetEnabled(false);
  EXPECT_TRUE(recorder().playing().empty());
  source.Play();
  // Two starts before Stop and one after it make three; the Play on the disabled source must add
  // no fourth.
  EXPECT_EQ(recorder().started().size(), 3u) << "a disabled source plays nothing";
}

TEST_F(AudioSourceTest, DestroyedSourceLetsGoOfItsVoice) {
  eng::AudioSource& source = MakeSource({{"clip", "audio/click"}, {"mixer", "audio/mixer"}, {"output", "Effect"}});
  // The mixer is fetched before the source is destroyed, because source.mixer cannot be read
  // afterwards.
  eng::AudioMixer& mixer = *source.mixer;
  source.Play();
  eng::DestroyImmediate(source.gameObject());
  EXPECT_TRUE(recorder().playing().empty());
  EXPECT_TRUE(mixer.SetFloat("EffectDuck", -10.0f)) << "no dangling voice to update";
}

TEST_F(AudioSourceTest, UnknownOutputGroupIsLoggedAndPlaysAtItsOwnVolume) {
  eng::AudioSource& source =
      MakeSource({{"clip", "audio/click"}, {"mixer", "audio/mixer"}, {"output", "Music"}, {"volume", 0.5}});
  source.Play();
  EXPECT_TRUE(Logged("no output group 'Music'"));
  // With no matching group there is no group gain to apply, so the voice keeps the source's own
  // 0.5 instead of falling silent.
  EXPECT_EQ(recorder().GainOf("click"), 0.5f);
}

struct BadAssetCase {
  std::string name;
  nlohmann::json fields;
  // All of these fragments must occur in the error message, in any order.
  std::vector<std::string> error;
};

class BadAudioAsset : public AudioSourceTest, public testing::WithParamInterface<BadAssetCase> {};

TEST_P(BadAudioAsset, FailsNamingTheFileAndTheProblem) {
  try {
    MakeSource(GetParam().fields);
    // Reached only when nothing was thrown. An exception of another type is not caught below and
    // fails the test as well.
    FAIL() << "loaded";
  } catch (const eng::AssetError& e) {
    for (const std::string& part : GetParam().error) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
  }
}

// The first two rows also require the name of the asset file in the message, so that the author of
// a broken file can find it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadAudioAsset,
    testing::Values(BadAssetCase{"MissingWav", {{"clip", "audio/noclip"}}, {"audio/noclip.json", "no file 'audio/missing.wav'"}},
                    BadAssetCase{"ParentNamedLater", {{"mixer", "audio/orphan"}}, {"audio/orphan.json", "needs a parent"}},
                    BadAssetCase{"MasterWithParent", {{"mixer", "audio/twomasters"}}, {"no parent"}},
                    BadAssetCase{"ParameterOnNoGroup", {{"mixer", "audio/badparameter"}}, {"no group 'Music'"}}),
    [](const testing::TestParamInfo<BadAssetCase>& info) { return info.param.name; });

}  // namespace
