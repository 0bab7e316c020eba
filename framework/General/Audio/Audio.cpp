/*
 * Plays clips by UID from a table that is rebuilt for each scene handed in, and keeps the volumes
 * in the preferences. A request passes the mute check, the lookup and the replay gap before it
 * reaches a source, and is noted in the delay table only once it passes. Init has to run before
 * the static Play does anything. The stored volume is what decides muting; the volume of a source
 * is set separately.
 */
#include "framework/General/Audio/Audio.h"

#include "framework/General/Audio/SceneAudio.h"
#include "framework/Utils/ExtensionMethods.h"

namespace NoxPlugin {
namespace {

// The names under which the volumes are kept between runs. Renaming one makes its stored value
// unreachable, and the volume reads as FullVolume again.
constexpr std::string_view SFXVolumeKey = "SOUND_VOLUME";
constexpr std::string_view MusicVolumeKey = "BG_MUSIC_VOLUME";
constexpr std::string_view LastSFXVolumeKey = "LastActiveSFXVolume";
constexpr std::string_view LastMusicVolumeKey = "LastActiveBGVolume";
constexpr float FullVolume = 1;

void SetVolume(AudioSource* source, float volume) {
    if (source) source->SetVolume(volume);
}

}  // namespace

bool Audio::Play(std::string_view Sound, ESFXType InType) {
    return I && I->PlaySound(Sound, -1, InType);
}

void Audio::Init() {
    SoundDelayTable.clear();
    SetVolume(SFXSource, SFXVolume());
    SetVolume(MusicSource, BGMusicVolume());
    I = this;
}

void Audio::InitSoundTableForScene(const SceneAudio* Scene) {
    // Both tables are emptied before the null check, so a scene without audio can't play the last
    // one's clips. The delay times count from the scene's load: an old entry of 300 seconds would
    // block its UID far into the new scene.
    TypeClipTable.clear();
    SoundDelayTable.clear();
    if (!Scene) {
        LogError("Unable to load sounds for Current Scene! {}", Scenes::ActiveName());
        return;
    }
    for (const AudioClip* clip : Scene->AllClips) {
        if (clip) AddSoundToTheTable(*clip);
    }
    SetBGMusic(Scene->BGMusic);
    if (!MusicSource) return;
    Scene->bSetBGMusicAtStart ? MusicSource->Play() : MusicSource->Stop();
}

std::string Audio::ParseSoundName(std::string_view ClipName) {
    constexpr std::string_view Prefix = "S_";
    if (!ClipName.starts_with(Prefix)) return {};
    const std::string_view rest = ClipName.substr(Prefix.size());
    // "S_Click_2" gives "Click", and "S_Click" does too, as a failed find takes the whole rest. A
    // second underscore right after the prefix keeps the name whole: "S__Boom_1" gives "_Boom_1".
    return std::string(rest.starts_with('_') ? rest : rest.substr(0, rest.find('_')));
}

void Audio::AddSoundToTheTable(const AudioClip& Clip) {
    const std::string uid = ParseSoundName(Clip.Name);
    if (!uid.empty()) TypeClipTable[uid].push_back(&Clip);
}

bool Audio::PlaySound(std::string_view Sound, int Index, ESFXType InType) {
    AudioSource* source = nullptr;
    if (InType == ESFXType::UI) source = UISource;
    if (InType == ESFXType::INGAME) source = SFXSource;
    const auto group = TypeClipTable.find(Sound);
    // Muting covers UI sounds too, since it is checked whatever the type.
    if (IsMuted() || !source || group == TypeClipTable.end()) return false;

    const auto& clips = group->second;
    if (Index >= int(clips.size())) return false;
    // A group is made only when a clip is added to it, so the random pick has at least one to
    // choose from.
    const AudioClip& clip = Index < 0 ? *ExtensionMethods::Random(clips) : *clips[Index];
    if (!IsSoundDelayPassed(Sound, clip)) return false;

    // Refused requests don't get here, so asking repeatedly doesn't prolong the wait. The time is
    // kept by UID, so one variant also holds back the others.
    UpdateSoundDelayTable(Sound);
    source->PlayOneShot(clip);
    return true;
}

void Audio::PlaySound(const AudioClip& Clip) {
    if (SFXSource) SFXSource->PlayOneShot(Clip);
}

void Audio::PlaySoundWithDelay(std::string Sound, int Index, float Delay) {
    // The name is passed as an owned string because the routine runs on after this call returns; a
    // view could outlive its text.
    Start(DelayRoutine(std::move(Sound), Index, Delay));
}

Routine Audio::DelayRoutine(std::string Sound, int Index, float Delay) {
    co_await Seconds(Delay);
    // Mute and replay gap are judged now, after the wait, and not when the sound was asked for.
    PlaySound(Sound, Index, ESFXType::INGAME);
}

bool Audio::IsSoundDelayPassed(std::string_view Sound, const AudioClip& Clip) const {
    const float gap = GlobalSoundDelayValue > 0 ? GlobalSoundDelayValue : Clip.Length;
    const auto last = SoundDelayTable.find(Sound);
    // A UID that has not played yet passes at once. One that played at 2.0 with a gap of 0.1
    // passes only after 2.1.
    return last == SoundDelayTable.end() || last->second + gap < Time::SinceSceneLoad();
}

void Audio::UpdateSoundDelayTable(std::string_view Sound) {
    SoundDelayTable[std::string(Sound)] = Time::SinceSceneLoad();
}

void Audio::PlayBGMusic(bool bPlay) {
    if (!MusicSource || !MusicSource->Clip) return;
    // Stopping works while muted too; only starting depends on the stored volume.
    if (!bPlay) {
        MusicSource->Stop();
    } else if (!IsMusicMuted()) {
        MusicSource->Play();
    }
}

void Audio::SetBGMusic(const AudioClip* Clip) {
    if (Clip && MusicSource) MusicSource->Clip = Clip;
}

void Audio::SetSFXVolume(float Volume) {
    StoreSFXVolume(Volume);
    SetVolume(SFXSource, Volume);
}

void Audio::SetMusicVolume(float Volume) {
    StoreBGMusicVolume(Volume);
    SetVolume(MusicSource, Volume);
    // PlayBGMusic doesn't start music while it is muted, so raising the volume has to start it
    // here.
    if (Volume > 0 && MusicSource && !MusicSource->IsPlaying()) MusicSource->Play();
}

void Audio::TemporaryDisableSounds(bool bDisable) {
    const float volume = bDisable ? 0 : FullVolume;
    if (!IsMuted()) SetVolume(SFXSource, volume);
    if (!IsMusicMuted()) SetVolume(MusicSource, volume);
}

void Audio::ToggleSFXMute(bool bMute) {
    if (!I) return;
    // Muting twice must not forget the volume to come back to.
    if (bMute && !IsMuted()) StoreLastActiveSFXVolume(SFXVolume());
    // From a stored 0.6, muting remembers 0.6 and stores 0, and unmuting stores 0.6 again.
    // PlaySound reads the stored value, so a mute holds back new sounds without touching the
    // source.
    StoreSFXVolume(bMute ? 0 : LastActiveSFXVolume());
}

float Audio::SFXVolume() {
    return Prefs().GetFloat(SFXVolumeKey, FullVolume);
}

float Audio::BGMusicVolume() {
    return Prefs().GetFloat(MusicVolumeKey, FullVolume);
}

float Audio::LastActiveSFXVolume() {
    return Prefs().GetFloat(LastSFXVolumeKey, FullVolume);
}

float Audio::LastActiveBGVolume() {
    return Prefs().GetFloat(LastMusicVolumeKey, FullVolume);
}

void Audio::StoreSFXVolume(float Volume) {
    Prefs().SetFloat(SFXVolumeKey, Volume);
}

void Audio::StoreBGMusicVolume(float Volume) {
    Prefs().SetFloat(MusicVolumeKey, Volume);
}

void Audio::StoreLastActiveSFXVolume(float Volume) {
    Prefs().SetFloat(LastSFXVolumeKey, Volume);
}

void Audio::StoreLastActiveBGVolume(float Volume) {
    Prefs().SetFloat(LastMusicVolumeKey, Volume);
}

}  // namespace NoxPlugin
