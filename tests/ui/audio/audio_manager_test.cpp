// The audio manager over the shipped audio prefab: volumes into the four mixer parameters, the stored form, the
// reload after the save file is read (so stored volumes are used and a saved mute is heard at start), presets and
// background music.
#include "ui/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientArchive.pb.h"
#include "core/event/event_manager.h"
#include "data/archive/archive_manager.h"
#include "data/archive/start_archive.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/reset_hooks.h"
#include "engine/scene/asset_loader.h"
#include "support/headless_fixture.h"
#include "ui/audio/audio_event.h"
#include "ui/widget/button_element.h"

namespace {

using AudioNs::AudioManager;
using ArchiveNs::ArchiveManager;
using Preset = AudioManager::AudioPreset;
using BGM = AudioManager::BGMType;
using Volume = AudioManager::VolumeType;

// MixerParameters pairs these names by index with its expected values, so both lists must keep the
// same order.
const std::vector<std::string> kParameters = {"MusicDuck", "EffectDuck", "MusicVolume", "EffectVolume"};

// What start-up does: install the file store in the data folder and read the save file.
void ReadSaveFile() { archivetest::StartArchive(); }

// The shipped manager with its mixer and sources, woken in the current engine.
AudioManager& SpawnManager(eng::Engine& engine) {
  auto handle = eng::AssetLoader::InstantiateAsync("audio/AudioManager");
  // The load is asynchronous and moves on as the engine steps. After ten frames the wait gives up,
  // and the expectation below reports the loader's own message.
  for (int frame = 0; frame < 10 && !handle.IsDone(); ++frame) engine.Step(0.02f);
  EXPECT_EQ(handle.Status(), eng::AssetStatus::Succeeded) << handle.OperationException();
  return *handle.Result()->GetComponent<AudioManager>();
}

// Looked up on every call and not kept, because the restart tests put another engine in place
// during a test.
eng::NullAudioBackend& Recorder() { return *eng::AudioSystem::Current().recorder(); }

// Reads into a fresh object, so the checks see what the archive holds and not what the manager
// remembers.
ArchiveNs::GameSettings StoredSettings() {
  auto settings = std::make_shared<ArchiveNs::GameSettings>();
  ArchiveManager::LoadData(settings);
  return *settings;
}

// The order of a real start: the scene's manager wakes, then the save file is read and the settings reloaded.
AudioManager& StartUp(eng::Engine& engine) {
  AudioManager& manager = SpawnManager(engine);
  ReadSaveFile();
  EXPECT_TRUE(AudioManager::ReloadSettings());
  return manager;
}

// Start is called by the tests themselves and not from SetUp, which leaves room to look at the
// mixer before the manager wakes or before the save file is read.
class AudioManagerTest : public testsupport::HeadlessTest {
 protected:
  AudioManager& Start() { return StartUp(engine()); }
};

TEST_F(AudioManagerTest, WithNothingStoredEveryVolumeIsFull) {
  AudioManager& manager = SpawnManager(engine());
  EXPECT_TRUE(Recorder().parameters().empty()) << "waking leaves the mixer at its asset's levels";
  ReadSaveFile();
  ASSERT_TRUE(AudioManager::ReloadSettings());
  for (Volume type : {Volume::Total, Volume::Music, Volume::Effect}) EXPECT_EQ(manager.GetVolume(type), 100);
  // A volume type outside the enum reads as 0, not as the full volume that the known types report
  // here.
  EXPECT_EQ(manager.GetVolume(static_cast<Volume>(7)), 0);
  for (const std::string& name : kParameters) EXPECT_EQ(Recorder().parameters().at(name), 0.0f) << name;
}

// The inputs are volumes in percent and the outputs are mixer levels in decibels, from -80 for
// silence to 0 for full.
struct MixCase {
  std::string name;
  int total, music, effect;
  float musicDuck, effectDuck, musicVolume, effectVolume;
};

class MixerParameters : public AudioManagerTest, public testing::WithParamInterface<MixCase> {};

TEST_P(MixerParameters, FollowTheThreeVolumes) {
  const MixCase& c = GetParam();
  AudioManager& manager = Start();
  manager.SetVolume(Volume::Total, c.total);
  manager.SetVolume(Volume::Music, c.music);
  manager.SetVolume(Volume::Effect, c.effect);
  const std::vector<float> expected = {c.musicDuck, c.effectDuck, c.musicVolume, c.effectVolume};
  for (std::size_t i = 0; i < kParameters.size(); ++i) {
    // Each level is checked twice, on the mixer asset and at the audio backend, so a value that is
    // set but never passed on would fail.
    EXPECT_FLOAT_EQ(*manager.MasterMixer->GetFloat(kParameters[i]), expected[i]) << kParameters[i];
    EXPECT_FLOAT_EQ(Recorder().parameters().at(kParameters[i]), expected[i]) << kParameters[i];
  }
}

// A duck level is -80 + 80 * total * own volume, with both as fractions clamped to 0..1. In the
// first row, music gives -80 + 80 * 0.5 * 1 = -40 and effect gives -80 + 80 * 0.5 * 0.2 = -72. The
// matching volume parameter works as a switch: -80 when the product is zero, otherwise 0.
INSTANTIATE_TEST_SUITE_P(Table, MixerParameters,
                         testing::Values(MixCase{"HalfTotalFifthEffect", 50, 100, 20, -40, -72, 0, 0},
                                         MixCase{"TotalZeroSilencesBoth", 0, 100, 100, -80, -80, -80, -80},
                                         MixCase{"MusicZeroSilencesMusicOnly", 100, 0, 100, -80, 0, -80, 0},
                                         MixCase{"AboveHundredCountsAsHundred", 150, 150, 100, 0, 0, 0, 0},
                                         MixCase{"BelowZeroCountsAsZero", 100, 100, -5, 0, -80, 0, -80}),
                         [](const testing::TestParamInfo<MixCase>& info) { return info.param.name; });

TEST_F(AudioManagerTest, SetVolumeStoresHundredMinusTheValueUnclampedAndRaisesOnce) {
  AudioManager& manager = Start();
  int raised = 0;
  EventManageNs::EventManager::AddListener(nullptr, AudioNs::AudioEvent::OnVolumeChange, [&] { ++raised; }, 0,
                                           &manager);
  manager.SetVolume(Volume::Music, 150);
  manager.SetVolume(Volume::Effect, -5);
  EXPECT_EQ(manager.GetVolume(Volume::Music), 150) << "kept as given";
  const ArchiveNs::GameSettings stored = StoredSettings();
  // The stored form is 100 minus the volume, so a stored zero means full volume. Music 150 is
  // stored as -50 and effect -5 as 105; clamping applies to the mixer levels alone.
  EXPECT_EQ(stored.totalvolume(), 0);
  EXPECT_EQ(stored.musicvolume(), -50);
  EXPECT_EQ(stored.effectvolume(), 105);
  EXPECT_EQ(raised, 2);
  manager.SetVolume(static_cast<Volume>(9), 3);
  EXPECT_EQ(raised, 3) << "an unknown type changes nothing but is still announced";
  EXPECT_EQ(manager.GetVolume(Volume::Total), 100);
}

TEST_F(AudioManagerTest, ReloadIsGuardedWithoutAManagerOrAMixer) {
  ReadSaveFile();
  EXPECT_FALSE(AudioManager::ReloadSettings()) << "no manager in the scene: none is made";
  AudioManager& manager = SpawnManager(engine());
  // Without a mixer the reload still succeeds and volumes are still stored, 100 - 10 = 90 for
  // music; only the mixer parameters stay unwritten.
  manager.MasterMixer.reset();
  EXPECT_TRUE(AudioManager::ReloadSettings());
  manager.SetVolume(Volume::Music, 10);
  EXPECT_TRUE(Recorder().parameters().empty());
  EXPECT_EQ(StoredSettings().musicvolume(), 90);
  EXPECT_TRUE(Errors().empty());
}

// Restarts run a new engine on the same data folder with the game's state reset, as a new process would.
class AudioRestartTest : public AudioManagerTest {
 protected:
  template <class F>
  void RunSession(F&& session) {
    // Clears the game state left by whatever ran before. The data folder is left alone, which is
    // how saved volumes pass from one session to the next.
    eng::RunResetHooks();
    {
      // The inner block destroys this engine before the second reset, so the hooks do not run
      // under a live session. The callback must not keep references into the engine.
      eng::Engine restarted;
      session(restarted);
    }
    eng::RunResetHooks();
  }
};

TEST_F(AudioRestartTest, StoredVolumesComeBackAndASavedMuteIsHeardAtStart) {
  RunSession([](eng::Engine& engine) {
    AudioManager& manager = StartUp(engine);
    manager.SetVolume(Volume::Music, 0);
    manager.SetVolume(Volume::Effect, 30);
  });
  RunSession([](eng::Engine& engine) {
    AudioManager& manager = SpawnManager(engine);
    manager.SetBGM(BGM::Normal);
    // GainOf gives an optional, so this comparison also fails if the source is not playing at all.
    EXPECT_EQ(Recorder().GainOf("MusicNormal"), 1.0f) << "before the file is read the asset's levels play";
    ReadSaveFile();
    ASSERT_TRUE(AudioManager::ReloadSettings());
    EXPECT_EQ(manager.GetVolume(Volume::Total), 100);
    EXPECT_EQ(manager.GetVolume(Volume::Music), 0);
    EXPECT_EQ(manager.GetVolume(Volume::Effect), 30);
    // The gain must be exactly zero. Plain decibel conversion of -80 would still leave 0.0001, so
    // the floor has to count as full silence.
    EXPECT_EQ(Recorder().GainOf("MusicNormal"), 0.0f) << "the saved mute is heard";
    // Effect 30 under a full total gives -80 + 80 * 0.3 = -56, and 10^(-56 / 20) is the 0.0015849
    // gain expected for the click below.
    EXPECT_FLOAT_EQ(Recorder().parameters().at("EffectDuck"), -56.0f);
    manager.PlayPreset(Preset::UIClick);
    EXPECT_NEAR(*Recorder().GainOf("UIClick"), 0.0015849f, 1e-6f);
  });
}

// The three volumes share one stored settings record, so saving a new effect volume must not write
// defaults over the other two. The third session reads the file afresh to prove it.
TEST_F(AudioRestartTest, TheFirstChangeAfterTheReloadKeepsTheOtherStoredVolumes) {
  RunSession([](eng::Engine& engine) {
    AudioManager& manager = StartUp(engine);
    manager.SetVolume(Volume::Total, 80);
    manager.SetVolume(Volume::Music, 30);
  });
  RunSession([](eng::Engine& engine) {
    AudioManager& manager = StartUp(engine);
    manager.SetVolume(Volume::Effect, 40);
  });
  RunSession([](eng::Engine& engine) {
    AudioManager& manager = StartUp(engine);
    EXPECT_EQ(manager.GetVolume(Volume::Total), 80);
    EXPECT_EQ(manager.GetVolume(Volume::Music), 30);
    EXPECT_EQ(manager.GetVolume(Volume::Effect), 40);
  });
}

TEST_F(AudioManagerTest, PresetsPlayAndStopTheirOwnSourceOnly) {
  AudioManager& manager = Start();
  manager.PlayPreset(Preset::UIOpen);
  manager.PlayPreset(Preset::UIClose);
  manager.PlayPreset(Preset::UIOpen);
  // started() is a history in call order with repeats, while GainOf tells what is playing now; an
  // empty result means the source is stopped.
  EXPECT_EQ(Recorder().started(), (std::vector<std::string>{"UIOpen", "UIClose", "UIOpen"}));
  manager.StopPreset(Preset::UIOpen);
  EXPECT_FALSE(Recorder().GainOf("UIOpen"));
  EXPECT_TRUE(Recorder().GainOf("UIClose"));
}

TEST_F(AudioManagerTest, PresetsAndMusicOutsideTheirListsDoNothing) {
  AudioManager& manager = Start();
  // Shortening the lists puts valid enum values past their end, and the casts to -1 test the other
  // side. Both must be ignored without an error in the log.
  manager.clipPreset.resize(1);
  manager.PlayPreset(Preset::UIClose);
  manager.StopPreset(Preset::UIClose);
  manager.PlayPreset(static_cast<Preset>(-1));
  manager.StopPreset(static_cast<Preset>(-1));
  manager.clipPreset.clear();
  manager.PlayPreset(Preset::UIClick);
  EXPECT_TRUE(Recorder().started().empty());
  // Normal still has its source in the single remaining slot, while Battle now lies beyond it.
  manager.BGMS.resize(1);
  manager.SetBGM(BGM::Battle);
  EXPECT_EQ(manager.CurrentBGM, BGM::Battle) << "the request is kept though nothing plays";
  manager.SetBGM(BGM::Normal);
  EXPECT_EQ(Recorder().started(), (std::vector<std::string>{"MusicNormal"}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(AudioManagerTest, MusicSwitchesOncePerChangeAndNoneSilencesIt) {
  AudioManager& manager = Start();
  EXPECT_EQ(manager.CurrentBGM, BGM::None);
  manager.SetBGM(BGM::Normal);
  // Asking for the track already playing must not restart it, hence a single entry in the history.
  manager.SetBGM(BGM::Normal);
  EXPECT_EQ(Recorder().started(), (std::vector<std::string>{"MusicNormal"}));
  manager.SetBGM(BGM::Battle);
  EXPECT_FALSE(Recorder().GainOf("MusicNormal"));
  ASSERT_TRUE(Recorder().GainOf("MusicBattle"));
  // With Normal stopped and no preset played, Battle is the only playing source, so begin() is
  // certain to be it.
  EXPECT_TRUE(Recorder().playing().begin()->second.loop);
  manager.SetBGM(BGM::None);
  EXPECT_TRUE(Recorder().playing().empty());
  EXPECT_EQ(manager.CurrentBGM, BGM::None);
}

TEST_F(AudioManagerTest, AButtonClickPlaysTheClickPreset) {
  Start();
  auto* button = eng::GameObject::Create("button")->AddComponent<GameLib::UI::ButtonElement>();
  button->Click();
  EXPECT_EQ(Recorder().started(), (std::vector<std::string>{"UIClick"}));
  button->defaultClickAudio = false;
  button->Click();
  EXPECT_EQ(Recorder().started().size(), 1u) << "no sound without defaultClickAudio";
}

TEST_F(AudioManagerTest, TheFirstClickBringsAnAudioManagerUp) {
  // No manager is spawned here, so the click itself has to create one. ReloadSettings differs:
  // without a manager it returns false and creates none.
  eng::GameObject::Create("button")->AddComponent<GameLib::UI::ButtonElement>()->Click();
  EXPECT_NE(world().Find("SingletonMono.AudioManager"), nullptr) << "made on the spot";
  EXPECT_TRUE(Recorder().started().empty()) << "a manager made on the spot has no sources";
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
