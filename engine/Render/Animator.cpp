/*
 * Advances one clip's clock each update and writes the value of each track at that time to its
 * target. Play() is the single way to switch clips. It restarts the clock and shows the first pose
 * at once, so nothing waits for the next update.
 */
#include "engine/Render/Animator.h"

#include "engine/Core/Time.h"
#include "engine/Render/Drawable.h"

namespace Engine {
namespace {

using Property = AnimationTrack::Property;

float LengthOf(const AnimationClip& clip) {
    float length = 0;
    for (const AnimationTrack& track : clip.Tracks) {
        if (!track.Keys.empty()) length = std::max(length, track.Keys.back().Time);
    }
    return length;
}

// Needs at least one key, which Show() checks. Times outside the keys hold the nearest end value.
// `next` is strictly later than `last`, so the division is never by zero, even with two keys at
// one time. With linear keys (0, 1) and (2, 3), time 0.5 gives t = 0.25 and the value 1.5.
float ValueAt(const AnimationTrack& track, float time) {
    const auto next = std::ranges::upper_bound(track.Keys, time, {}, &AnimationTrack::Key::Time);
    if (next == track.Keys.begin()) return next->Value;
    const AnimationTrack::Key& last = *std::prev(next);
    if (next == track.Keys.end() || track.Animates == Property::Active) return last.Value;

    const float t = (time - last.Time) / (next->Time - last.Time);
    return Lerp(last.Value, next->Value, track.Smooth ? SmoothStep(t) : t);
}

void Set(Object& target, Property property, float value) {
    switch (property) {
        case Property::X: target.SetAnchoredPosition({value, target.AnchoredPosition().y}); break;
        case Property::Y: target.SetAnchoredPosition({target.AnchoredPosition().x, value}); break;
        case Property::Rotation: target.SetLocalRotation(value); break;
        case Property::Scale: target.SetLocalScale(value); break;
        case Property::ScaleX: target.SetLocalScale({value, target.LocalScale().y}); break;
        case Property::ScaleY: target.SetLocalScale({target.LocalScale().x, value}); break;
        case Property::Active: target.SetActive(value > 0); break;
        case Property::Alpha:
            if (auto* drawable = target.Get<Drawable>()) drawable->Tint.a = value;
            break;
    }
}

void Show(const AnimationClip& clip, float time) {
    for (const AnimationTrack& track : clip.Tracks) {
        if (track.Target && !track.Keys.empty()) Set(*track.Target, track.Animates, ValueAt(track, time));
    }
}

}  // namespace

void Animator::Trigger(const std::string& name) {
    const auto found = Triggered.find(name);
    if (found == Triggered.end()) return LogError("The animator has no clip \"{}\".", name);
    if (ActiveAndEnabled()) Play(found->second);
}

void Animator::Play(const AnimationClip& clip) {
    m_playing = &clip;
    m_time = 0;
    Show(clip, 0);
}

void Animator::OnEnable() {
    Play(Idle);
}

void Animator::OnUpdate() {
    const AnimationClip& clip = *m_playing;
    const bool idling = &clip == &Idle;
    const float length = LengthOf(clip);
    // The comparison is strict, so the last pose has been shown before an idle clip that doesn't
    // loop comes to rest.
    if (idling && !clip.Loop && m_time > length) return;

    m_time += Unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (idling && clip.Loop && length > 0) m_time = Repeat(m_time, length);
    Show(clip, m_time);
    // `Loop` plays no part for a triggered clip. `m_playing` is compared again because an `Active`
    // key may switch objects, and that can start another clip within Show().
    if (!idling && m_playing == &clip && m_time >= length) Play(Idle);
}

}  // namespace Engine
