#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Assets/AudioSource.h"
#include "framework/Prelude.h"

namespace NoxPlugin {

class SceneAudio;

/// The sound player. Sounds are asked for by UID: the clips "S_Click", "S_Click_1" and "S_Click_2" are all "Click".
class Audio : public Component {
public:
    enum class ESFXType { UI, INGAME };

    /// None until `Init`.
    static inline Ref<Audio> I;

    Ref<AudioSource> SFXSource, UISource, MusicSource;
    /// Seconds of game time before a UID may play again; with 0 or less, the length of the clip.
    float GlobalSoundDelayValue = 0.1f;

    static Audio* Get() { return I; }
    /// Plays any clip of the UID, if there is a sound player yet. This is what most callers want.
    static bool Play(std::string_view Sound, ESFXType InType = ESFXType::INGAME);

    /// Applies the stored volumes and becomes the instance.
    void Init();
    /// Replaces the clips and the music with a scene's.
    void InitSoundTableForScene(const SceneAudio* Scene);
    /// Empty for a name that belongs to no UID.
    static std::string ParseSoundName(std::string_view ClipName);

    /// An index below 0 picks one of the UID's clips at random. True when a clip was started.
    bool PlaySound(std::string_view Sound, int Index, ESFXType InType);
    /// Whatever the stored volume and the replay gap.
    void PlaySound(const AudioClip& Clip);
    void PlaySoundWithDelay(std::string Sound, int Index, float Delay);

    void PlayBGMusic(bool bPlay);
    /// No clip changes nothing.
    void SetBGMusic(const AudioClip* Clip);

    /// Stores the volume and applies it.
    void SetSFXVolume(float Volume);
    /// The same; a volume above 0 also starts music that is stopped.
    void SetMusicVolume(float Volume);
    /// Silences effects and music, for the length of an advert, without touching what is stored.
    void TemporaryDisableSounds(bool bDisable);
    /// Stores an effects volume of 0, or the one from before that.
    static void ToggleSFXMute(bool bMute);

    // The stored volumes, 1 at first. Storing one does not apply it to a source.
    static float SFXVolume();
    static float BGMusicVolume();
    static float LastActiveSFXVolume();
    static float LastActiveBGVolume();
    static void StoreSFXVolume(float Volume);
    static void StoreBGMusicVolume(float Volume);
    static void StoreLastActiveSFXVolume(float Volume);
    static void StoreLastActiveBGVolume(float Volume);
    static bool IsMuted() { return SFXVolume() == 0; }
    static bool IsMusicMuted() { return BGMusicVolume() == 0; }

private:
    Routine DelayRoutine(std::string Sound, int Index, float Delay);
    void AddSoundToTheTable(const AudioClip& Clip);
    bool IsSoundDelayPassed(std::string_view Sound, const AudioClip& Clip) const;
    void UpdateSoundDelayTable(std::string_view Sound);

    std::map<std::string, std::vector<const AudioClip*>, std::less<>> TypeClipTable;
    std::map<std::string, double, std::less<>> SoundDelayTable;  // when each UID last played, in scene time
};

}  // namespace NoxPlugin
