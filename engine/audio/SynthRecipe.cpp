/*
 * Turns a JSON recipe into 16-bit stereo samples in two stages. Read takes the fields through
 * Fields and flattens layers and track notes into one list of voices, each with its own start,
 * hold and pitch, then settles the clip's length in frames. Render sums those voices one after
 * another into a float mix: in AddVoice an Oscillator is shaped by the envelope and, if the voice
 * has a filter, passed through a Biquad. The gain and Limit are applied last, to the sum. Helpers
 * report a bad field by throwing RecipeError, which Read turns into nullopt and a message.
 */
#include "engine/audio/SynthRecipe.h"

#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

using Voice = SynthRecipe::Voice;
using nlohmann::json;

constexpr double kRate = AudioClip::kRate;
constexpr double kMaxLength = 120;     // seconds: a longer clip is a typo, not a sound
constexpr double kMinAttack = 0.002;   // shorter edges click
constexpr double kMinRelease = 0.005;
constexpr double kEndless = std::numeric_limits<double>::infinity();
constexpr double kTwoPi = 2 * std::numbers::pi;

// Thrown by the reading helpers at any depth and caught in Read, so none of them has to pass a
// failure back up by hand.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A stream drops trailing zeros, so a limit reads "20000" in a message where std::to_string would
// give "20000.000000".
std::string Show(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// One JSON object of a recipe. Fields are taken by name; one that nobody took is an error.
class Fields {
public:
    Fields(const json& object, std::string where) : m_json(object), m_where(std::move(where)) {
        if (!object.is_object()) throw RecipeError((m_where.empty() ? "the recipe" : m_where) + " must be an object");
    }

    // Names a field by its full place in the recipe, such as "voices[2].filter.cutoff"; at the top
    // level m_where is empty and the key stands alone.
    std::string Path(std::string_view key) const { return m_where.empty() ? std::string(key) : m_where + "." + std::string(key); }
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const {
        throw RecipeError(Path(key) + " " + std::string(problem));
    }

    const json* Take(std::string_view key) {
        const auto it = m_json.find(key);
        if (it == m_json.end()) return nullptr;
        // Marked as known before its type is checked. Taking a key twice is harmless, which
        // ReadFrequency relies on when it looks at "freq" and then calls Number for it.
        m_taken.emplace(key);
        return &*it;
    }

    double Number(std::string_view key, double fallback, double min, double max) {
        const json* field = Take(key);
        // The fallback is returned without a range check, so a computed one may lie outside min
        // and max; Read checks the clip length again for this reason.
        if (!field) return fallback;
        if (!field->is_number()) Fail(key, "must be a number");
        const double value = field->get<double>();
        if (value < min || value > max)
            Fail(key, max == kEndless ? "must be at least " + Show(min) : "must be between " + Show(min) + " and " + Show(max));
        return value;
    }

    bool Flag(std::string_view key, bool fallback) {
        const json* field = Take(key);
        if (field && !field->is_boolean()) Fail(key, "must be true or false");
        return field ? field->get<bool>() : fallback;
    }

    std::string Text(std::string_view key, std::string_view fallback) {
        const json* field = Take(key);
        if (field && !field->is_string()) Fail(key, "must be a string");
        return field ? field->get<std::string>() : std::string(fallback);
    }

    const json* List(std::string_view key) {
        const json* field = Take(key);
        if (field && !field->is_array()) Fail(key, "must be a list");
        return field;
    }

    // Call this only after every field has been asked for, optional ones included: a key not taken
    // yet is reported as unknown.
    void CheckAllTaken() const {
        for (const auto& [key, value] : m_json.items())
            if (!m_taken.contains(key)) Fail(key, "is not a field here");
    }

private:
    // Only a reference: the JSON must outlive this object and the pointers Take hands out.
    const json& m_json;
    std::string m_where;
    std::set<std::string, std::less<>> m_taken;
};

// "A4" = 440 Hz; sharps with '#', flats with 'b'.
std::optional<double> NoteFrequency(std::string_view name) {
    static constexpr int kFromA[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G above C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kFromA[name[0] - 'A'];
    std::size_t digits = 1;
    // Steps past the accidental so that the octave is parsed from the right place. "A#" alone
    // leaves no digits, so from_chars fails and the name is refused.
    if (name[1] == '#' || name[1] == 'b') semitone += name[digits++] == '#' ? 1 : -1;
    int octave = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + digits, end, octave);
    if (error != std::errc() || stop != end || octave < -1 || octave > 9) return std::nullopt;
    // Octaves start at C, and A4 must come to 69: (4 + 1) * 12 + 9. C4 gives 60, nine semitones
    // lower, about 261.6 Hz. "Cb4" gives 59, the same as B3.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

SynthRecipe::Wave ReadWave(Fields& fields) {
    using Wave = SynthRecipe::Wave;
    static const std::pair<std::string_view, Wave> kWaves[] = {
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"saw", Wave::Saw}, {"triangle", Wave::Triangle}, {"noise", Wave::Noise}};
    const std::string name = fields.Text("wave", "sine");
    for (const auto& [text, wave] : kWaves)
        if (text == name) return wave;
    fields.Fail("wave", "\"" + name + "\" is not sine, square, saw, triangle or noise");
}

void ReadFilter(Fields& voice, Voice& v) {
    using Filter = SynthRecipe::Filter;
    static const std::pair<std::string_view, Filter> kTypes[] = {
        {"lowpass", Filter::Lowpass}, {"highpass", Filter::Highpass}, {"bandpass", Filter::Bandpass}};
    const json* object = voice.Take("filter");
    // Without the object the filter stays None and AddVoice skips it; an empty object still means
    // a lowpass at 1000 Hz.
    if (!object) return;
    Fields fields(*object, voice.Path("filter"));
    const std::string type = fields.Text("type", "lowpass");
    for (const auto& [text, filter] : kTypes)
        if (text == type) v.filter = filter;
    if (v.filter == Filter::None) fields.Fail("type", "\"" + type + "\" is not lowpass, highpass or bandpass");
    v.cutoff.start = fields.Number("cutoff", 1000, 20, 20000);
    v.cutoff.semitones = fields.Number("slide", 0, -96, 96);
    v.cutoff.time = fields.Number("slideTime", 0, 0, kMaxLength);
    // The lower bound keeps q above zero, since Biquad::Tune divides by it.
    v.q = fields.Number("q", 0.707, 0.1, 30);
    fields.CheckAllTaken();
}

// The fields a layer and a track's instrument share: how the voice sounds.
Voice ReadTimbre(Fields& fields) {
    Voice v;
    v.wave = ReadWave(fields);
    v.duty = fields.Number("duty", 0.5, 0.01, 0.99);
    v.pitch.semitones = fields.Number("slide", 0, -96, 96);
    v.pitch.time = fields.Number("slideTime", 0, 0, kMaxLength);
    if (const json* vibrato = fields.Take("vibrato")) {
        Fields vib(*vibrato, fields.Path("vibrato"));
        v.vibratoRate = vib.Number("rate", 5, 0, 50);
        v.vibratoDepth = vib.Number("depth", 0.2, 0, 12);
        vib.CheckAllTaken();
    }
    // The floor does more than prevent clicks: Envelope divides by attack and release, so neither
    // may be zero.
    v.attack = std::max(kMinAttack, fields.Number("attack", 0, 0, kMaxLength));
    v.decay = fields.Number("decay", 0, 0, kMaxLength);
    v.sustain = fields.Number("sustain", 1, 0, 1);
    v.release = std::max(kMinRelease, fields.Number("release", 0, 0, kMaxLength));
    ReadFilter(fields, v);
    v.gain = fields.Number("gain", 1, 0, 16);
    v.pan = fields.Number("pan", 0, -1, 1);
    return v;
}

// The voice sounding at `start` for `hold` seconds; sweeps without a time span the whole voice.
Voice Place(Voice v, double frequency, double start, double hold) {
    v.pitch.start = frequency;
    v.start = start;
    v.hold = hold;
    // This has to follow the setting of hold, because duration() depends on it. The voice came in
    // by value, so a track's instrument keeps its zero sweep time and each note gets a sweep of
    // its own length.
    for (SynthRecipe::Sweep* sweep : {&v.pitch, &v.cutoff})
        if (sweep->time == 0) sweep->time = v.duration();
    return v;
}

double ReadFrequency(Fields& fields, const Voice& v) {
    const json* field = fields.Take("freq");
    if (!field) {
        if (v.wave != SynthRecipe::Wave::Noise) fields.Fail("freq", "is needed unless the wave is noise");
        return 0;  // white noise
    }
    if (field->is_string()) {
        const auto frequency = NoteFrequency(field->get<std::string>());
        if (!frequency) fields.Fail("freq", "\"" + field->get<std::string>() + "\" is not a note name like A4 or C#5");
        return *frequency;
    }
    return fields.Number("freq", 0, 1, 20000);
}

// The notes of one track, added to `voices`; the track's length in beats.
double ReadTrack(Fields& fields, double secondsPerBeat, std::vector<Voice>& voices) {
    const Voice instrument = ReadTimbre(fields);
    const std::string notes = fields.Text("notes", "");
    const double repeat = fields.Number("repeat", 1, 1, 1000);
    if (repeat != std::trunc(repeat)) fields.Fail("repeat", "must be a whole number");
    struct Note {
        std::vector<double> pitches;  // none for a rest
        double beats;
    };
    std::vector<Note> sequence;
    std::istringstream tokens(notes);
    for (std::string token; tokens >> token;) {
        if (token == "|") continue;
        const std::size_t colon = token.find(':');
        // Always throws, because Fail does; the code after each call can rely on the check having
        // passed.
        const auto bad = [&](std::string_view why) { fields.Fail("notes", "\"" + token + "\" " + std::string(why)); };
        if (colon == std::string::npos) bad("needs its length in beats, like C4:1");
        Note note{};
        const char* end = token.data() + token.size();
        const auto [stop, error] = std::from_chars(token.data() + colon + 1, end, note.beats);
        // Written as a negation so that NaN, which from_chars can parse, is refused as well.
        // Anything left after the number, as in "C4:1x", is an error too.
        if (error != std::errc() || stop != end || !(note.beats > 0)) bad("has no positive length in beats");
        const std::string_view pitches = std::string_view(token).substr(0, colon);
        if (pitches != "r")
            for (std::size_t from = 0; from <= pitches.size();) {
                const std::size_t plus = std::min(pitches.find('+', from), pitches.size());
                const auto frequency = NoteFrequency(pitches.substr(from, plus - from));
                if (!frequency) bad("is not a note, a chord (C4+E4) or a rest (r)");
                note.pitches.push_back(*frequency);
                from = plus + 1;
            }
        sequence.push_back(std::move(note));
    }
    if (sequence.empty()) fields.Fail("notes", "has no notes");
    double beat = 0;
    for (int pass = 0; pass < static_cast<int>(repeat); ++pass)
        for (const Note& note : sequence) {
            // Each pitch of a chord becomes a voice of its own at the same beat. A rest has no
            // pitches and only moves the beat on. At tempo 120 a beat is 0.5 s, so in "C3:1 G3:1"
            // the G3 starts at 0.5 s.
            for (double pitch : note.pitches)
                voices.push_back(Place(instrument, pitch, beat * secondsPerBeat, note.beats * secondsPerBeat));
            beat += note.beats;
        }
    return beat;
}

// PolyBLEP: rounds off the jump of a square or saw so high notes do not alias into hiss.
double Blep(double phase, double step) {
    if (phase < step) {
        // Just after the jump: the correction runs from -1 at phase 0 to 0 one step later.
        const double x = phase / step;
        return x + x - x * x - 1;
    }
    if (phase > 1 - step) {
        // Just before the jump: x goes from -1 to 0 and the correction from 0 to 1, so the two
        // sides meet halfway between the levels.
        const double x = (phase - 1) / step;
        return x * x + x + x + 1;
    }
    return 0;
}

double Wrap(double phase) { return phase >= 1 ? phase - 1 : phase; }  // for phases below 2

// A sweep followed sample by sample: one multiplication a sample instead of a power.
class SweepFollower {
public:
    explicit SweepFollower(const SynthRecipe::Sweep& sweep)
        : m_value(sweep.start),
          m_steps(sweep.semitones == 0 ? 0 : static_cast<long>(std::lround(sweep.time * kRate))),
          m_ratio(m_steps ? std::exp2(sweep.semitones / 12 / static_cast<double>(m_steps)) : 1) {}

    double Next() {
        const double value = m_value;
        // Once the steps are used up the value holds where it is.
        if (m_steps > 0) m_value *= m_ratio, --m_steps;
        return value;
    }

private:
    double m_value;
    long m_steps;
    double m_ratio;
};

class Oscillator {
public:
    // Keeps a reference to the voice, which must outlive the oscillator. The seed is made odd
    // because xorshift never leaves a state of zero.
    Oscillator(const Voice& voice, std::uint32_t seed) : m_voice(voice), m_pitch(voice.pitch), m_noise(seed | 1u) {
        m_held = Random();
    }

    double Next(std::size_t n) {
        const Voice& v = m_voice;
        // White noise has a pitch of 0 and runs at the sample rate instead; that makes the step 1,
        // so without vibrato a new random value is drawn every sample.
        double frequency = v.pitch.start > 0 ? m_pitch.Next() : kRate;
        if (v.vibratoDepth > 0) {
            // The sine and the power are worked out once in 16 samples and the factor is reused in
            // between; n counts from the voice's own start, so the first sample sets it.
            if (n % 16 == 0) {
                const double t = static_cast<double>(n) / kRate;
                m_vibrato = std::exp2(v.vibratoDepth / 12 * std::sin(kTwoPi * v.vibratoRate * t));
            }
            frequency *= m_vibrato;
        }
        // A tone is capped at half the sample rate. For every wave the step is at most 1, so the
        // phase stays below 2 and one subtraction is enough to wrap it.
        const double step = std::min(frequency / kRate, v.wave == SynthRecipe::Wave::Noise ? 1.0 : 0.5);
        double out = 0;
        switch (v.wave) {
            case SynthRecipe::Wave::Sine: out = std::sin(kTwoPi * m_phase); break;
            case SynthRecipe::Wave::Square:
                // The wave rises at phase 0 and falls at phase duty. The second correction is
                // shifted so that its own zero lies at duty, and subtracted because that jump goes
                // down.
                out = (m_phase < v.duty ? 1.0 : -1.0) + Blep(m_phase, step) - Blep(Wrap(m_phase + 1 - v.duty), step);
                break;
            case SynthRecipe::Wave::Saw: out = 2 * m_phase - 1 - Blep(m_phase, step); break;
            // The quarter-cycle shift makes it start at 0 and rise like the sine: phase 0 gives 0,
            // 0.25 gives 1, 0.5 gives 0 and 0.75 gives -1.
            case SynthRecipe::Wave::Triangle: out = 1 - 4 * std::abs(Wrap(m_phase + 0.25) - 0.5); break;
            case SynthRecipe::Wave::Noise: out = m_held; break;
        }
        m_phase += step;
        if (m_phase >= 1) {
            m_phase -= 1;
            if (v.wave == SynthRecipe::Wave::Noise) m_held = Random();
        }
        return out;
    }

private:
    double Random() {  // xorshift32: the same noise on every machine, in -1..1
        m_noise ^= m_noise << 13;
        m_noise ^= m_noise >> 17;
        m_noise ^= m_noise << 5;
        // The top 24 bits give 0 to just under 2 after the division, so the result is at least -1
        // and below 1.
        return (m_noise >> 8) / 8388608.0 - 1;
    }

    const Voice& m_voice;
    SweepFollower m_pitch;
    double m_phase = 0;
    double m_vibrato = 1;
    std::uint32_t m_noise;
    double m_held = 0;
};

// A biquad (the usual cookbook forms), its coefficients refreshed as the cutoff sweeps.
class Biquad {
public:
    explicit Biquad(const Voice& voice) : m_voice(voice), m_cutoff(voice.cutoff) { Tune(voice.cutoff.start); }

    double Process(double x, std::size_t n) {
        const double cutoff = m_cutoff.Next();
        // The sweep is advanced every sample to stay in time, but the costlier coefficients are
        // renewed only once in 32; a fixed cutoff keeps those from the constructor.
        if (m_voice.cutoff.semitones != 0 && n % 32 == 0) Tune(cutoff);
        const double y = m_b0 * x + m_z1;
        // The order matters: m_z1 needs the old m_z2, so m_z2 is updated last.
        m_z1 = m_b1 * x - m_a1 * y + m_z2;
        m_z2 = m_b2 * x - m_a2 * y;
        return y;
    }

private:
    void Tune(double cutoff) {
        // A sweep may carry the cutoff far outside the audible range; the clamp keeps it below
        // half the sample rate, where the formulas hold.
        const double w = kTwoPi * std::clamp(cutoff, 20.0, 0.45 * kRate) / kRate;
        const double cosw = std::cos(w), alpha = std::sin(w) / (2 * m_voice.q), a0 = 1 + alpha;
        switch (m_voice.filter) {
            case SynthRecipe::Filter::Highpass: m_b0 = (1 + cosw) / 2, m_b1 = -(1 + cosw); break;
            case SynthRecipe::Filter::Bandpass: m_b0 = alpha, m_b1 = 0; break;
            default: m_b0 = (1 - cosw) / 2, m_b1 = 1 - cosw; break;
        }
        // Copies m_b0 before the division by a0 below, so each coefficient is divided exactly
        // once.
        m_b2 = m_voice.filter == SynthRecipe::Filter::Bandpass ? -alpha : m_b0;
        m_b0 /= a0, m_b1 /= a0, m_b2 /= a0;
        m_a1 = -2 * cosw / a0, m_a2 = (1 - alpha) / a0;
    }

    const Voice& m_voice;
    SweepFollower m_cutoff;
    double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0, m_z1 = 0, m_z2 = 0;
};

// Adds one voice into the stereo mix; in a loop, what runs past the end lands at the start.
void AddVoice(const Voice& v, std::uint32_t seed, std::vector<float>& mix, bool loop) {
    const std::size_t frames = mix.size() / 2;
    const auto first = static_cast<std::size_t>(std::lround(v.start * kRate));
    const auto count = static_cast<std::size_t>(std::ceil(v.duration() * kRate));
    // Pan -1 gives angle 0, all left; pan 0 gives a quarter of pi, about 0.707 on each side. The
    // squares of both gains add up to the same power at any pan.
    const double angle = (v.pan + 1) * std::numbers::pi / 4;  // equal power
    const double left = v.gain * std::cos(angle), right = v.gain * std::sin(angle);
    Oscillator oscillator(v, seed);
    Biquad filter(v);
    for (std::size_t n = 0; n < count; ++n) {
        std::size_t frame = first + n;
        if (frame >= frames) {
            // A one-shot is cut at the clip's end. In a loop of 1000 frames, frame 1200 is added
            // to frame 200, under what already sounds there.
            if (!loop) break;
            frame %= frames;
        }
        double sample = oscillator.Next(n) * v.Envelope(static_cast<double>(n) / kRate);
        if (v.filter != SynthRecipe::Filter::None) sample = filter.Process(sample, n);
        mix[2 * frame] += static_cast<float>(sample * left);
        mix[2 * frame + 1] += static_cast<float>(sample * right);
    }
}

// Transparent below the knee, then bending smoothly towards the ceiling.
double Limit(double x) {
    constexpr double kKnee = 0.6;
    constexpr double kRoom = SynthRecipe::kCeiling - kKnee;
    const double size = std::abs(x);
    // The slope of tanh is 1 at zero, so the curve leaves the knee without a corner. An input of
    // 1.0 comes out near 0.855, and larger ones approach kCeiling.
    return size <= kKnee ? x : std::copysign(kKnee + kRoom * std::tanh((size - kKnee) / kRoom), x);
}

}  // namespace

double SynthRecipe::Voice::Envelope(double t) const {
    const auto held = [this](double time) {
        if (time < attack) return time / attack;
        if (time < attack + decay) {
            const double rest = 1 - (time - attack) / decay;
            // The squared remainder falls fast at first and then flattens: halfway through a decay
            // to sustain 0 the level is 0.25.
            return sustain + (1 - sustain) * rest * rest;
        }
        return sustain;
    };
    const double released = heldFor();
    if (t < released) return held(t);
    const double rest = 1 - std::min((t - released) / release, 1.0);
    // The release starts from the level reached at that moment, so a note let go in mid-decay does
    // not jump. The min keeps the result at 0 after the release is over.
    return held(released) * rest * rest;
}

std::optional<SynthRecipe> SynthRecipe::Read(const json& recipe, std::string& problem) {
    try {
        Fields fields(recipe, "");
        SynthRecipe result;
        result.m_gain = fields.Number("gain", 1, 0, 16);
        result.m_loop = fields.Flag("loop", false);
        const double secondsPerBeat = 60 / fields.Number("tempo", 120, 1, 1000);
        if (const json* layers = fields.List("voices")) {
            for (std::size_t i = 0; i < layers->size(); ++i) {
                Fields layer((*layers)[i], "voices[" + std::to_string(i) + "]");
                const Voice timbre = ReadTimbre(layer);
                const double frequency = ReadFrequency(layer, timbre);
                const double start = layer.Number("at", 0, 0, kMaxLength);
                result.m_voices.push_back(Place(timbre, frequency, start, layer.Number("length", 0, 0, kMaxLength)));
                layer.CheckAllTaken();
            }
        }
        double tracksLength = 0;
        if (const json* tracks = fields.List("tracks")) {
            for (std::size_t i = 0; i < tracks->size(); ++i) {
                Fields track((*tracks)[i], "tracks[" + std::to_string(i) + "]");
                tracksLength = std::max(tracksLength, ReadTrack(track, secondsPerBeat, result.m_voices) * secondsPerBeat);
                track.CheckAllTaken();
            }
        }
        if (result.m_voices.empty()) throw RecipeError("the recipe has no voices and no tracks");
        double fadedOut = 0;
        for (const Voice& v : result.m_voices) fadedOut = std::max(fadedOut, v.start + v.duration());
        // A looping track ends on its last beat, not when its last note has faded, so the rhythm
        // carries over the seam: 16 beats at tempo 120 make 8 s, and a release beyond that is
        // folded back by AddVoice.
        const double natural = result.m_loop && tracksLength > 0 ? tracksLength : fadedOut;
        const double length = fields.Number("length", natural, 0.001, kMaxLength);
        // Catches the natural length, which Number returns unchecked when "length" is left out.
        if (length > kMaxLength) fields.Fail("length", "comes to " + Show(length) + " s, more than " + Show(kMaxLength));
        fields.CheckAllTaken();
        result.m_frames = static_cast<std::size_t>(std::lround(length * kRate));
        return result;
    } catch (const RecipeError& error) {
        problem = error.what();
        return std::nullopt;
    }
}

std::vector<std::int16_t> SynthRecipe::Render() const {
    std::vector<float> mix(m_frames * AudioClip::kChannels, 0.0f);
    for (std::size_t i = 0; i < m_voices.size(); ++i)
        AddVoice(m_voices[i], static_cast<std::uint32_t>(i + 1) * 2654435761u, mix, m_loop);
    std::vector<std::int16_t> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [this](float x) {
        // Limit keeps the value within kCeiling, so the rounded result fits 16 bits whatever the
        // gain.
        return static_cast<std::int16_t>(std::lround(Limit(x * m_gain) * 32767));
    });
    return samples;
}

}  // namespace engine
