# The synthesiser behind sound.sh, which describes the recipes. Prints the mix in sox's text format, and writes the
# sox effects that finish it to effectsFile.

BEGIN {
    Rate = 44100
    Pi = atan2(0, -1)
    Seed = 20011
    Unsigned = "([0-9]+|[0-9]*[.][0-9]+)"
    Signed = "[-+]?" Unsigned
    Form["glide"] = Form["drive"] = Form["q"] = Form["sweep"] = Unsigned
    Form["attack"] = Form["decay"] = Form["release"] = Unsigned
    Form["low"] = Form["band"] = Form["high"] = Unsigned "(>" Unsigned ")?"
    Form["vibrato"] = Form["fm"] = Unsigned ":" Unsigned
    Form["gain"] = Signed
    Form["repeat"] = "[0-9]+:" Unsigned ":" Signed
}

{ sub(/(^|[ \t])#([ \t].*)?$/, "") }
NF == 0 { next }
$1 == "peak" && NF == 2 { Peak = Number($2, "-" Unsigned); next }
$1 == "effects" && NF > 1 { Effects = Effects " " Fields(2); next }
$1 == "tail" && NF == 2 { Tail = Number($2, Unsigned); next }
$1 == "voice" && NF >= 5 { Mix(Render(Fields(3), 0, 0), Number($2, Unsigned), 1); next }
$1 == "layer" && NF >= 5 { Layer[$2, ++Layers[$2]] = Fields(3); LayerLine[$2, Layers[$2]] = FNR; next }
$1 == "play" && (NF == 5 || NF == 6) {
    Play($3, $4, 0, Number($2, Unsigned), Number($5, Unsigned), NF == 6 ? Gain(Number($6, Signed)) : 1)
    next
}
$1 == "loop" && (NF == 3 || NF == 4) {
    if (Frames) Fail("a loop is declared once, before anything sounds")
    Bars = Number($2, "[1-9][0-9]*")
    BarSeconds = 240 / Number($3, "[1-9][0-9]*")
    Swing = NF == 4 ? Number($4, "0([.][0-9]+)?") : 0
    Frames = int(Bars * BarSeconds * Rate + 0.5)
    next
}
$1 == "pattern" && NF > 2 { Pattern[$2] = Pattern[$2] (Pattern[$2] == "" ? "" : "|") Fields(3); next }
$1 == "track" && NF > 3 { Track(); next }
{ Fail("unknown statement, or the wrong number of fields: " $0) }

END {
    if (Failed) exit 1
    if (!Peak) Fail("no peak level is given")
    for (i = 0; i < Frames; i++) {
        if (Out[i] > loudest) loudest = Out[i]
        if (-Out[i] > loudest) loudest = -Out[i]
    }
    if (!loudest) Fail("nothing sounds")

    # A loop is led in by its own ending, so that filters and reverb reach its start as they leave its end.
    lead = Bars ? Min(3 * Rate, Frames) : 0
    if (!Bars) Frames += int(Tail * Rate)
    headroom = 0.25 / loudest
    print "; Sample Rate " Rate
    for (i = Frames - lead; i < Frames; i++) printf "0 %.7f\n", Out[i] * headroom
    for (i = 0; i < Frames; i++) printf "0 %.7f\n", Out[i] * headroom
    edges = Bars ? "trim " lead "s" : "fade h 0.0005 " Frames "s " (0.01 + Tail)
    print "highpass 35", Effects, edges, "gain -n", Peak >effectsFile
}

function Fail(message) {
    print FILENAME ":" (BlamedLine ? BlamedLine : FNR) ": " message | "cat >&2"
    Failed = 1
    exit 1
}

function Fields(from,    text) {
    for (text = $from; ++from <= NF;) text = text " " $from
    return text
}

function Number(text, form) {
    if (text !~ "^" form "$") Fail("bad number '" text "'")
    return text + 0
}

function Min(a, b) { return a < b ? a : b }
function Gain(db) { return 10 ^ (db / 20) }

# From -1 to 1. Not rand(), which differs from one awk to the next.
function Random() { return (Seed = Seed * 16807 % 2147483647) / 1073741823.5 - 1 }

function NoteHz(note,    key) {
    if (note !~ /^[A-G][#b]?[0-8]$/) Fail("bad note '" note "'")
    key = index("C D EF G A B", substr(note, 1, 1)) - 1 + (note ~ /#/) - (note ~ /b/)
    return 440 * 2 ^ ((key - 9) / 12 + substr(note, length(note)) - 4)
}

function Hz(text, noteHz,    hz) {
    if (text ~ /^x/) hz = noteHz * Number(substr(text, 2), Unsigned)
    else hz = text ~ /^[A-G]/ ? NoteHz(text) : Number(text, Unsigned)
    if (hz <= 0 || hz > 20000) Fail("'" text "' is no pitch between 0 and 20000 Hz")
    return hz
}

# Reads FROM>TO, or a steady pitch, into range[1] and range[2].
function Sweep(text, noteHz, range,    count) {
    count = split(text, range, ">")
    if (count > 2) Fail("bad sweep '" text "'")
    range[2] = Hz(range[count], noteHz)
    range[1] = Hz(range[1], noteHz)
}

function Along(range, fraction) { return range[1] * (range[2] / range[1]) ^ Min(fraction, 1) }

# Rounds off a wave's jump at phase 0, which would otherwise alias.
function Corner(phase, step) {
    if (phase < step) return -(1 - phase / step) ^ 2
    return phase > 1 - step ? (1 + (phase - 1) / step) ^ 2 : 0
}

# Appends "WAVE PITCH LENGTH OPTION..." to Bank as a new clip, and returns the clip's number.
function Render(voice, noteHz, noteSeconds,    word, count, i, pair, option, seconds, frames) {
    count = split(voice, word, " ")
    option["attack"] = 0.001
    option["release"] = 0.01
    option["q"] = 0.7
    option["repeat"] = "1:0:0"
    for (i = 4; i <= count; i++) {
        if (split(word[i], pair, "=") != 2 || !(pair[1] in Form) || pair[2] !~ "^" Form[pair[1]] "$")
            Fail("bad option '" word[i] "'")
        if (pair[1] != "gain" && pair[2] + 0 == 0) Fail("'" word[i] "' must be above zero")
        option[pair[1]] = pair[2]
    }
    seconds = word[3] == "-" ? noteSeconds : Number(word[3], Unsigned)
    if (seconds <= 0) Fail("a voice needs a length")
    frames = int((seconds + option["release"]) * Rate)

    Oscillate(word[1], word[2], noteHz, option, frames)
    Filter(option, frames)
    First[++Clips] = BankSize + 0
    Size[Clips] = frames
    Repeat[Clips] = option["repeat"]
    Shape(option, frames)
    return Clips
}

function Oscillate(wave, pitch, noteHz, option, frames,
                   range, glide, vibrato, fm, drive, i, step, phase, turns, angle, bright, pop, x) {
    if (wave !~ /^(sine|triangle|square|saw|metal|noise|crackle)$/) Fail("unknown wave '" wave "'")
    Sweep(wave == "noise" ? 1 : pitch, noteHz, range)
    glide = "glide" in option ? option["glide"] * Rate : frames
    split(option["vibrato"], vibrato, ":")
    split(option["fm"], fm, ":")
    drive = option["drive"] + 0
    for (i = 0; i < frames; i++) {
        if (i % 16 == 0) {
            step = Along(range, i / glide) * 2 ^ (vibrato[2] / 12 * sin(2 * Pi * vibrato[1] * i / Rate)) / Rate
            bright = exp(-9 * i / Rate)
        }
        turns += step
        phase = turns - int(turns)
        angle = 2 * Pi * turns
        if (wave == "saw") x = 2 * phase - 1 - Corner(phase, step)
        else if (wave == "sine") x = sin(angle + fm[2] * bright * sin(angle * fm[1]))
        else if (wave == "square") x = (phase < 0.5 ? 1 : -1) + Corner(phase, step) - Corner((phase + 0.5) % 1, step)
        else if (wave == "triangle") x = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase
        else if (wave == "noise") x = Random()
        else if (wave == "crackle") x = (pop = Random() > 1 - 2 * step ? Random() : pop * 0.99) * Random()
        else x = 0.4 * sin(angle) + 0.3 * sin(1.59 * angle) + 0.25 * sin(2.32 * angle) + \
                 bright * (0.3 * sin(2.92 * angle) + 0.25 * sin(4.15 * angle) + 0.2 * sin(5.43 * angle))
        Signal[i] = drive ? 1 - 2 / (exp(2 * drive * x) + 1) : x
    }
}

# A state-variable filter in the form that stays stable while its cutoff moves.
function Filter(option, frames,    kind, range, sweep, damping, i, g, scale, low, band, high, s1, s2) {
    if (("low" in option) + ("band" in option) + ("high" in option) > 1) Fail("a voice has one filter")
    kind = "low" in option ? "low" : "band" in option ? "band" : "high"
    if (!(kind in option)) return
    Sweep(option[kind], 0, range)
    sweep = "sweep" in option ? option["sweep"] * Rate : frames
    damping = 1 / option["q"]
    for (i = 0; i < frames; i++) {
        if (i % 16 == 0) {
            g = Pi * Along(range, i / sweep) / Rate
            g = sin(g) / cos(g)
            scale = 1 / (1 + g * (g + damping))
        }
        high = (Signal[i] - (damping + g) * s1 - s2) * scale
        band = g * high + s1
        s1 = g * high + band
        low = g * band + s2
        s2 = g * band + low
        Signal[i] = kind == "low" ? low : kind == "band" ? band : high
    }
}

function Shape(option, frames,    attack, release, level, fall, i) {
    attack = option["attack"] * Rate
    release = option["release"] * Rate
    level = Gain(option["gain"])
    fall = "decay" in option ? 0.1 ^ (1 / (option["decay"] * Rate)) : 1
    for (i = 0; i < frames; i++) {
        if (i >= attack) level *= fall
        Bank[BankSize++] = Signal[i] * level * (i < attack ? i / attack : 1) * \
                           (frames - i < release ? (frames - i) / release : 1)
    }
}

function Mix(clip, at, level,    repeat, n, from, last, to, wrap) {
    split(Repeat[clip], repeat, ":")
    wrap = Bars ? Frames : -1
    for (n = 0; n < repeat[1] + 0; n++) {
        to = int((at + n * repeat[2]) * Rate + 0.5)
        if (Bars) to %= Frames
        last = First[clip] + Size[clip]
        for (from = First[clip]; from < last; from++) {
            Out[to] += Bank[from] * level
            if (++to == wrap) to = 0
        }
        if (to > Frames) Frames = to
        level *= Gain(repeat[3])
    }
}

# Music repeats its notes, so each is rendered once.
function Play(name, chord, semitones, at, seconds, level,    notes, count, n, hz, layer, key) {
    if (!(name in Layers)) Fail("unknown instrument '" name "'")
    count = split(chord, notes, "+")
    for (n = 1; n <= count; n++) {
        hz = NoteHz(notes[n]) * 2 ^ (semitones / 12)
        for (layer = 1; layer <= Layers[name]; layer++) {
            key = sprintf("%s %d %.2f %.3f", name, layer, hz, seconds)
            BlamedLine = LayerLine[name, layer]
            if (!(key in Rendered)) Rendered[key] = Render(Layer[name, layer], hz, seconds)
            BlamedLine = 0
            Mix(Rendered[key], at, level)
        }
    }
}

function Track(    level, bar, field, name, times, semitones) {
    if (!Bars) Fail("a track needs a loop before it")
    level = Gain(Number($3, Signed))
    while (bar < Bars) {
        for (field = 4; field <= NF; field++) {
            name = $field
            times = 1
            semitones = 0
            if (match(name, /[*][1-9][0-9]*$/)) {
                times = substr(name, RSTART + 1) + 0
                name = substr(name, 1, RSTART - 1)
            }
            if (match(name, /[-+][0-9]+$/)) {
                semitones = substr(name, RSTART) + 0
                name = substr(name, 1, RSTART - 1)
            }
            while (times--) bar += name == "." ? 1 : PlayPattern($2, name, semitones, bar, level)
        }
    }
    if (bar != Bars) Fail("the track comes to " bar " bars, the loop has " Bars)
}

# Returns the pattern's length in bars.
function PlayPattern(instrument, name, semitones, firstBar, level,    bars, count, b, steps, n, s, total, step, at) {
    if (!(name in Pattern)) Fail("unknown pattern '" name "'")
    count = split(Pattern[name], bars, "|")
    for (b = 1; b <= count; b++) {
        n = split(bars[b], steps, " ")
        if (!n || 48 % n) Fail("bar " b " of '" name "' has " n " steps, which do not divide the beat")
        for (s = 1; s <= n; s++) {
            step[++total] = steps[s]
            at[total] = StepTime(firstBar + b - 1, 16 * (s - 1) / n)
        }
    }
    at[total + 1] = StepTime(firstBar + count, 0)
    for (s = 1; s <= total; s = n) {
        for (n = s + 1; step[n] == "-";) n++
        if (step[s] == ".") continue
        Play(instrument, step[s] ~ /^[xo]$/ ? "A4" : step[s], semitones, at[s], 0.9 * (at[n] - at[s]),
             step[s] == "o" ? 0.4 * level : level)
    }
    return count
}

function StepTime(bar, sixteenth) { return (bar + (sixteenth + (sixteenth % 2 == 1) * Swing) / 16) * BarSeconds }
