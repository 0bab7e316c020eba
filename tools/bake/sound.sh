#!/usr/bin/env bash
# Bakes one sound: sound.sh NAME.recipe OUT/NAME.wav (16-bit mono, 44.1 kHz; the same recipe gives the same bytes)
#
# A recipe is one statement a line; "# " starts a comment. Times are seconds, gains are dB.
#
#   peak DB                                  level of the finished sound's loudest sample; required
#   effects SOX-EFFECT...                    run over the whole mix; they must keep its length
#   tail SECONDS                             room after the last voice for a reverb to die in
#   voice AT WAVE PITCH LENGTH [OPTION...]   one oscillator, starting at time AT
#   layer NAME WAVE PITCH LENGTH [OPTION...] adds a voice to the instrument NAME
#   play AT NAME NOTES LENGTH [DB]           plays an instrument; NOTES is C4, F#3, Bb2 or a chord, C4+E4+G4
#
# WAVE is sine, triangle, square, saw, metal (a struck plate), noise or crackle (PITCH random pops a second).
# PITCH is Hz, a note, or a sweep FROM>TO; noise takes "-". In a layer, x2 means twice the played note's pitch and
# a LENGTH of "-" is the played note's. The options, in the order the signal meets them:
#
#   glide=S               the pitch sweep ends after S, not with the voice
#   vibrato=HZ:SEMITONES
#   fm=RATIO:DEPTH        brightens a sine at its start, like a struck tine
#   drive=N               overdrive; 1 is mild, 8 is a fuzz
#   low= band= high=      one filter: Hz or FROM>TO
#   q=N  sweep=S          its resonance (0.7); its sweep ends after S, not with the voice
#   attack=S  decay=S     fade in (0.001); time to fall by 20 dB (never)
#   release=S             fade out, after LENGTH (0.01)
#   gain=DB
#   repeat=TIMES:GAP:DB   sounds TIMES in all, GAP apart, each DB louder than the last
#
# Music is a seamless loop: whatever rings past its end is heard at its start.
#
#   loop BARS BPM [SWING]                    four beats a bar; off-beat sixteenths come SWING of a sixteenth late
#   pattern NAME STEP... | STEP...           adds bars to a pattern; a bar is shared evenly among its steps
#   track INSTRUMENT DB PATTERN...           plays patterns in turn, over again until the loop is full
#
# A STEP is NOTES, "x" (a drum hit), "o" (a soft one), "-" (hold) or "." (rest). In a track, riff+5 is the pattern
# five semitones up, riff*4 (or riff-2*4) plays it four times, and "." is a silent bar.
set -euo pipefail
export LC_ALL=C

if [[ $# -ne 2 ]]; then
    echo "usage: sound.sh RECIPE OUT.wav" >&2
    exit 2
fi
recipe=$1
target=$2
fail() {
    echo "$recipe: $1" >&2
    exit 1
}
[[ -f $recipe ]] || fail "no such recipe"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v effectsFile="$work/effects" -f "$(dirname "$0")/sound.awk" "$recipe" >"$work/mix.dat"
read -ra effects <"$work/effects"
sox -R -D "$work/mix.dat" -b 16 -c 1 -r 44100 "$work/sound.wav" "${effects[@]}" 2>"$work/log" ||
    fail "sox rejects the effects '${effects[*]}': $(head -n 1 "$work/log")"
if grep -q clipped "$work/log"; then
    fail "the effects clip"
fi
mkdir -p "$(dirname "$target")"
mv "$work/sound.wav" "$target"
