#include "tools/art_gen/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "game/battle/art_paths.h"

namespace fh::art {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A small fixed generator, so every build writes the same bytes.
struct 随机 {
    uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1 << 24);
    }
    float Signed() { return Next() * 2 - 1; }
};

class 音轨 {
  public:
    explicit 音轨(float seconds) : buf_(size_t(seconds * kRate), 0.f) {}
    std::vector<float>& buf() { return buf_; }
    size_t size() const { return buf_.size(); }

    void Add(size_t at, float v) {
        // Past the end wraps to the start, so a loop's last notes ring into its first bar.
        if (!buf_.empty()) buf_[at % buf_.size()] += v;
    }

    // A plucked string (Karplus-Strong): a guqin or pipa note.
    void Pluck(float t, float freq, float amp, float seconds, uint32_t seed, float bright = 0.5f) {
        随机 r{seed};
        const int period = std::max(2, int(float(kRate) / freq));
        std::vector<float> line(static_cast<size_t>(period));
        for (float& v : line) v = r.Signed();
        // A softer attack: smooth the noise once.
        for (size_t i = 1; i < line.size(); ++i) line[i] = line[i] * bright + line[i - 1] * (1 - bright);
        const size_t start = size_t(t * kRate), n = size_t(seconds * kRate);
        const float decay = 0.996f;
        size_t idx = 0;
        for (size_t i = 0; i < n; ++i) {
            const size_t a = idx, b = (idx + 1) % line.size();
            const float out = line[a];
            line[a] = (line[a] + line[b]) * 0.5f * decay;
            idx = b;
            const float fade = i + 400 > n ? float(n - i) / 400.f : 1.f;
            Add(start + i, out * amp * fade);
        }
    }

    // A frame drum: a falling sine thump with a little noise on the skin.
    void Drum(float t, float freq, float amp, uint32_t seed) {
        随机 r{seed};
        const size_t start = size_t(t * kRate), n = size_t(0.45f * kRate);
        float phase = 0;
        for (size_t i = 0; i < n; ++i) {
            const float s = float(i) / kRate;
            const float f = freq * (1 + 1.5f * std::exp(-s * 30));
            phase += 2 * kPi * f / kRate;
            const float env = std::exp(-s * 9);
            Add(start + i, (std::sin(phase) * 0.9f + r.Signed() * 0.15f * std::exp(-s * 40)) * env * amp);
        }
    }

    // A gong: inharmonic partials that shimmer and ring long.
    void Gong(float t, float freq, float amp, float seconds) {
        const float partials[][3] = {{1, 1, 1.2f},     {1.52f, 0.6f, 1.6f}, {2.03f, 0.45f, 2.2f},
                                     {2.74f, 0.3f, 3}, {3.45f, 0.2f, 3.8f}, {0.5f, 0.35f, 0.9f}};
        const size_t start = size_t(t * kRate), n = size_t(seconds * kRate);
        for (size_t i = 0; i < n; ++i) {
            const float s = float(i) / kRate;
            float v = 0;
            for (const auto& p : partials) {
                // A slow pitch bloom, as a struck gong rises a little.
                const float f = freq * p[0] * (1 + 0.01f * (1 - std::exp(-s * 3)));
                v += std::sin(2 * kPi * f * s) * p[1] * std::exp(-s * p[2]);
            }
            const float attack = std::min(1.f, s * 200);
            Add(start + i, v * amp * attack * 0.4f);
        }
    }

    // A soft held tone (a low drone under the music).
    void Drone(float t, float freq, float amp, float seconds) {
        const size_t start = size_t(t * kRate), n = size_t(seconds * kRate);
        for (size_t i = 0; i < n; ++i) {
            const float s = float(i) / kRate;
            const float env = std::min({1.f, s / 1.5f, (seconds - s) / 1.5f});
            const float v = std::sin(2 * kPi * freq * s) + 0.3f * std::sin(2 * kPi * freq * 2 * s);
            Add(start + i, v * amp * std::max(env, 0.f));
        }
    }

    // Scales the whole to `peak`, with a gentle edge at both ends of a one-shot.
    std::vector<float> Finish(float peak, bool fadeEnds) {
        float m = 1e-6f;
        for (float v : buf_) m = std::max(m, std::abs(v));
        for (size_t i = 0; i < buf_.size(); ++i) {
            float g = peak / m;
            if (fadeEnds) {
                const size_t tail = size_t(0.05f * kRate);
                if (i + tail > buf_.size()) g *= float(buf_.size() - i) / float(tail);
            }
            buf_[i] *= g;
        }
        return std::move(buf_);
    }

  private:
    std::vector<float> buf_;
};

// The gong scale (宫 商 角 徵 羽) over a root, across octaves.
float 五声(float root, int degree) {
    static constexpr int kSemis[5] = {0, 2, 4, 7, 9};
    const int oct = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
    const int d = degree - oct * 5;
    return root * std::pow(2.f, float(oct) + float(kSemis[d]) / 12.f);
}

std::vector<float> 破城() {
    音轨 a(2.2f);
    a.Drum(0, 70, 1, 11);
    a.Gong(0.02f, 196, 0.8f, 2.1f);
    const int up[] = {0, 2, 3, 4, 5, 7};
    for (int i = 0; i < 6; ++i)
        a.Pluck(0.12f + 0.09f * float(i), 五声(392, up[i]), 0.5f, 1.4f, 100u + uint32_t(i));
    return a.Finish(0.7f, true);
}

std::vector<float> 被破城() {
    音轨 a(2.2f);
    a.Drum(0, 55, 1, 21);
    a.Drum(0.28f, 50, 0.8f, 22);
    a.Gong(0.05f, 98, 0.7f, 2.1f);
    const int down[] = {4, 2, 1, 0, -1};
    for (int i = 0; i < 5; ++i)
        a.Pluck(0.2f + 0.16f * float(i), 五声(220, down[i]), 0.45f, 1.2f, 200u + uint32_t(i), 0.35f);
    return a.Finish(0.6f, true);
}

// A quiet loop: a melody walking the gong scale over a drone, a drum on the bar. Each track has its own
// root, tempo, length and seed.
struct 曲式 {
    float root, bpm;
    int bars;
    uint32_t seed;
    float drum;  // drum loudness, 0 for none
};

std::vector<float> 曲(const 曲式& q) {
    const float beat = 60.f / q.bpm, bar = beat * 4, len = bar * float(q.bars);
    音轨 a(len);
    随机 r{q.seed};
    a.Drone(0, q.root / 2, 0.05f, len);
    a.Drone(0, q.root * 0.75f, 0.025f, len);
    int degree = 5;
    for (int b = 0; b < q.bars; ++b) {
        const float t0 = bar * float(b);
        if (q.drum > 0) {
            a.Drum(t0, 60, q.drum, q.seed + uint32_t(b));
            if (b % 2 == 1) a.Drum(t0 + beat * 2.5f, 75, q.drum * 0.5f, q.seed + 500u + uint32_t(b));
        }
        // Phrases of four bars: three bars of walking notes, then a held note home.
        if (b % 4 == 3) {
            a.Pluck(t0, 五声(q.root, 5), 0.45f, bar * 1.1f, q.seed * 7 + uint32_t(b));
            a.Pluck(t0 + beat * 0.02f, 五声(q.root, 2), 0.25f, bar * 1.1f, q.seed * 11 + uint32_t(b));
            degree = 5;
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            if (r.Next() < 0.2f) continue;  // a rest now and then
            const float v = r.Next();
            degree += v < 0.35f ? 1 : v < 0.7f ? -1 : v < 0.85f ? 2 : -2;
            degree = std::clamp(degree, 2, 9);
            const bool half = r.Next() < 0.25f;
            a.Pluck(t0 + beat * float(k), 五声(q.root, degree), 0.4f, beat * 2.5f,
                    q.seed + uint32_t(b * 8 + k));
            if (half)
                a.Pluck(t0 + beat * (float(k) + 0.5f), 五声(q.root, degree + 1), 0.25f, beat * 2,
                        q.seed + 99u);
        }
    }
    return a.Finish(0.3f, false);
}

}  // namespace

std::vector<uint8_t> Wav(const std::vector<float>& samples, int rate) {
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    const uint32_t data = uint32_t(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    u32(36 + data);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(uint32_t(rate));
    u32(uint32_t(rate) * 2);
    u16(2);
    u16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(data);
    for (float v : samples) {
        const auto s = int16_t(std::lround(std::clamp(v, -1.f, 1.f) * 32767));
        u16(uint16_t(s));
    }
    return out;
}

std::vector<float> 合成(std::string_view path) {
    if (path == 资源::k破城) return 破城();
    if (path == 资源::k被破城) return 被破城();
    static constexpr 曲式 k曲[4] = {
        {293.66f, 84, 12, 31, 0.35f},  // 真正强大的力量: firm, with drums
        {220.0f, 72, 12, 47, 0.45f},   // 重型战斗角沉重: low and heavy
        {261.63f, 96, 12, 59, 0.25f},  // 准备战争30秒: thirty seconds at this tempo
        {329.63f, 66, 10, 73, 0.f},    // 持不同政见者剪切: calm strings alone
    };
    for (size_t i = 0; i < 资源::k曲目.size(); ++i)
        if (path == 资源::k曲目[i]) return 曲(k曲[i]);
    return {};
}

}  // namespace fh::art
