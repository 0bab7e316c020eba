/*
 * Plays sounds by uid through the audio player and checks when a request is refused. SetUp wires
 * one player to three sources, and a scene object then supplies the clips and the music. Tests ask
 * for sounds through the static calls or the player itself, and judge by the returned flag, the
 * source volumes or the device's count of clips played.
 */
#include "framework/General/Audio/Audio.h"

#include "engine/Render/Camera.h"
#include "engine/UI/Button.h"
#include "framework/General/Audio/PlayAudio.h"
#include "framework/General/Audio/SceneAudio.h"
#include "tests/support/EngineTest.h"

namespace NoxPlugin {
namespace {

constexpr auto InGame = Audio::ESFXType::INGAME;

class AudioTest : public EngineTest {
protected:
    // Short and Long share the uid "Hit", as its variants 0 and 1. Stray has no prefix and so
    // can't be asked for.
    const AudioClip Short{.Name = "S_Hit_1", .Length = 0.2f}, Long{.Name = "S_Hit", .Length = 1}, Stray{.Name = "Bang"};
    Ref<Audio> Player;

    void SetUp() override {
        Object& object = Object::Create("Audio");
        Player = object.Add<Audio>();
        for (auto* source : {&Player->SFXSource, &Player->UISource, &Player->MusicSource}) {
            *source = object.Add<AudioSource>();
        }
        // The three sources have to be in place before this call.
        Player->Init();

        auto& scene = Object::Create("SceneAudio").Add<SceneAudio>();
        // The null entry checks that a gap in the list is skipped.
        scene.AllClips = {&Short, nullptr, &Long, &Stray, Assets::GetClips("S_Click").at(0)};
        scene.BGMusic = Assets::GetClip("M_Lobby");
        Frame();
    }
};

TEST(AudioNames, TheUidIsTheWordAfterThePrefix) {
    const std::pair<const char*, const char*> cases[] = {
        {"S_Hit", "Hit"}, {"S_Hit_2_b", "Hit"}, {"S__x", "_x"}, {"S_", ""}, {"Hit", ""}};
    for (const auto& [name, uid] : cases) EXPECT_EQ(Audio::ParseSoundName(name), uid) << name;
}

TEST_F(AudioTest, EachUidKeepsItsOwnReplayGap) {
    EXPECT_FALSE(Audio::Play("Bang"));
    // Just two variants exist, so index 2 is out of range.
    EXPECT_FALSE(Player->PlaySound("Hit", 2, InGame));
    EXPECT_FALSE(Player->PlaySound("Hit", 0, Audio::ESFXType(7)));
    EXPECT_TRUE(Audio::Play("Hit"));
    EXPECT_TRUE(Audio::Play("Click"));
    Frame(5);
    // The gap belongs to the uid, so asking for another type doesn't get round it, while "Click"
    // above was free to play in the same frame as "Hit".
    EXPECT_FALSE(Audio::Play("Hit", Audio::ESFXType::UI));
    Frame(2);
    EXPECT_TRUE(Audio::Play("Hit"));

    Player->GlobalSoundDelayValue = 0;
    Run(0.5);
    // With the global delay at zero the clip's own length counts: half a second is less than the 1
    // s of Long but more than the 0.2 s of Short.
    EXPECT_FALSE(Player->PlaySound("Hit", 1, InGame));
    EXPECT_TRUE(Player->PlaySound("Hit", 0, InGame));

    Player->InitSoundTableForScene(nullptr);
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::StartsWith("Unable to load sounds for Current Scene! ")));
    EXPECT_FALSE(Audio::Play("Click"));
}

TEST_F(AudioTest, WhatIsSwitchedOffStaysSilentAfterAnAdvert) {
    EXPECT_TRUE(Player->MusicSource->IsPlaying());
    Player->SetSFXVolume(0);
    EXPECT_FALSE(Audio::Play("Hit"));
    Player->TemporaryDisableSounds(true);
    EXPECT_EQ(Player->MusicSource->Volume(), 0);
    Player->TemporaryDisableSounds(false);
    EXPECT_EQ(Player->MusicSource->Volume(), 1);
    // Coming back from the advert restores the music, but not the effects that were already at 0.
    EXPECT_EQ(Player->SFXSource->Volume(), 0);

    Player->SetMusicVolume(0);
    EXPECT_TRUE(Player->MusicSource->IsPlaying());
    // Turning the volume down leaves the music running, but starting it again at volume 0 does
    // nothing. Raising the volume then starts it.
    Player->PlayBGMusic(false);
    Player->PlayBGMusic(true);
    EXPECT_FALSE(Player->MusicSource->IsPlaying());
    Player->SetMusicVolume(1);
    EXPECT_TRUE(Player->MusicSource->IsPlaying());

    Restart();
    EXPECT_FALSE(Audio::I);
    // With no player left, the static query answers that sound is muted.
    EXPECT_TRUE(Audio::IsMuted());
}

TEST_F(AudioTest, MutingTwiceKeepsTheVolumeToComeBackTo) {
    Player->SetSFXVolume(0.5f);
    Audio::ToggleSFXMute(true);
    // A second mute must not store the current 0 as the volume to come back to.
    Audio::ToggleSFXMute(true);
    EXPECT_FALSE(Audio::Play("Hit"));
    Audio::ToggleSFXMute(false);
    EXPECT_EQ(Audio::SFXVolume(), 0.5f);
}

TEST_F(AudioTest, AnObjectSoundsOnlyWhileOnScreen) {
    Object::Create("Camera").Add<Camera>();
    const int before = Device->ClipsPlayed;
    Object& object = Build([](Object& o) {
        o.SetPosition({100, 0}).Add<Button>();
        auto& sound = o.Add<PlayAudio>();
        sound.OnEnableSound = sound.OnClickSound = "Click";
        sound.bOnScreenOnly = true;
    });
    EXPECT_EQ(Device->ClipsPlayed, before);
    // Switching on at the origin, in view, plays the first of the two expected clips.
    object.SetActive(false).SetPosition({}).SetActive(true);
    // Both sounds are "Click", so the click has to wait until its replay gap is over.
    Run(0.2);
    object.Require<Button>().Clicked();
    EXPECT_EQ(Device->ClipsPlayed, before + 2);
}

}  // namespace
}  // namespace NoxPlugin
