#pragma once

// A sound made from a recipe instead of a recording: content/Sound/<name>.json is rendered
// to samples the first time the clip is loaded. The same recipe always gives the same samples.
//
// A recipe mixes voices. A voice is one oscillator with an ADSR envelope, an optional sweep,
// vibrato and filter, a gain and a pan. One-shot layers are listed under "voices"; music is
// "tracks" of notes, each track with its own instrument (the same voice fields, the pitch and
// timing coming from the notes). Everything is summed, scaled by "gain" and passed through a
// soft limiter whose ceiling is kCeiling, so a loud recipe saturates gently and never clips.
//
//   {
//     "gain": 0.8,
//     "voices": [
//       { "wave": "square", "duty": 0.25, "freq": "E6", "length": 0.04, "release": 0.06 },
//       { "wave": "noise", "at": 0.01, "length": 0.02, "release": 0.05,
//         "filter": { "type": "bandpass", "cutoff": 3000, "q": 2 }, "gain": 0.3, "pan": 0.4 }
//     ]
//   }
//
//   { "tempo": 120, "loop": true,
//     "tracks": [ { "wave": "triangle", "decay": 0.2, "sustain": 0.4, "release": 0.1,
//                   "notes": "C3:1 G3:1 | A3:1 E3:0.5 r:0.5", "repeat": 4, "gain": 0.5 },
//                 { "wave": "saw", "attack": 0.3, "release": 0.5, "notes": "C4+E4+G4:4 A3+C4+E4:4",
//                   "filter": { "type": "lowpass", "cutoff": 1200 }, "gain": 0.15 } ] }
//
// Voice fields (times in seconds; all but a tone's "freq" may be left out):
//   "wave"      "sine" (default), "square", "saw", "triangle" or "noise"
//   "duty"      the high part of a square's cycle, 0.5 by default
//   "freq"      Hz or a note name ("A4" = 440 Hz, "C#5", "Bb2"); for noise, how often a new
//               random value is drawn (white noise when left out). Layers only; a track's
//               notes give theirs.
//   "slide"     semitones the pitch moves, exponentially, over "slideTime" (default: the
//               whole voice), then holds
//   "vibrato"   { "rate": Hz, "depth": semitones }
//   "attack", "decay", "sustain" (a level 0..1, default 1), "release": the envelope; the voice
//               is held for "length" (layers; at least through its attack, so "length" 0 with a
//               "release" makes a hit) or for its note (tracks), then released. Decay and
//               release fall on a curve, like a plucked string; with "sustain" 0 the voice is
//               over once it has decayed. Attack and release are never
//               shorter than a couple of milliseconds, so a voice never starts or ends in a click.
//   "filter"    { "type": "lowpass" (default) | "highpass" | "bandpass", "cutoff": Hz (1000), "q": 0.707,
//                 "slide": semitones, "slideTime": s } - a biquad whose cutoff may sweep
//   "gain"      linear, default 1;  "pan": -1 (left) .. 1 (right), default 0
//   "at"        when the layer starts. Layers only.
// Track fields: the voice fields except "freq", "length" and "at", plus
//   "notes"     tokens "<pitch>:<beats>": a note ("C4:1"), a chord ("C4+E4+G4:2") or a rest
//               ("r:0.5"); "|" may separate bars for the reader
//   "repeat"    how many times the notes are played in a row, default 1
// Recipe fields: "voices", "tracks", "tempo" (beats per minute, default 120), "gain"
// (default 1), "length" (default: until the last voice has faded; for a loop, the longest
// track), "loop" (true: whatever still sounds past the end is folded back onto the start, so
// the clip repeats without a seam). An unknown field is an error, so a misspelt one is caught.

#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SynthRecipe {
public:
    static constexpr double kCeiling = 0.89;  // of full scale: the limiter's output never exceeds it (-1 dBFS)

    // The recipe read from JSON; nullopt with the problem (naming the field) when it is wrong.
    static std::optional<SynthRecipe> Read(const nlohmann::json& recipe, std::string& problem);

    // Interleaved 16-bit stereo samples at AudioClip::kRate.
    std::vector<std::int16_t> Render() const;
    // How long the rendered clip is, in frames of the mixing rate.
    std::size_t frames() const { return m_frames; }

    enum class Wave { Sine, Square, Saw, Triangle, Noise };
    enum class Filter { None, Lowpass, Highpass, Bandpass };

    // A value that moves by `semitones` over `time` seconds, exponentially, then holds.
    struct Sweep {
        double start = 0;
        double semitones = 0;
        double time = 0;  // 0: over the whole voice
    };

    struct Voice {
        Wave wave = Wave::Sine;
        double duty = 0.5;
        Sweep pitch;  // Hz; for noise the rate of new values, 0 for white noise
        double vibratoRate = 0, vibratoDepth = 0;
        double attack = 0, decay = 0, sustain = 1, release = 0;
        Filter filter = Filter::None;
        Sweep cutoff;
        double q = 0.707;
        double gain = 1, pan = 0;
        double start = 0, hold = 0;  // seconds into the clip; how long it is held before release

        double heldFor() const { return std::max(hold, attack); }  // a voice always reaches its peak
        // Until the envelope is silent: a voice without sustain is over once it has decayed.
        double duration() const {
            const bool decaysAway = sustain == 0 && decay > 0 && heldFor() >= attack + decay;
            return decaysAway ? attack + decay : heldFor() + release;
        }
        double Envelope(double t) const;
    };

private:
    std::vector<Voice> m_voices;
    std::size_t m_frames = 0;
    bool m_loop = false;
    double m_gain = 1;
};

}  // namespace engine
