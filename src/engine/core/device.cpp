/*
 * Supplies a stable device id, random GUIDs, the build version and a development flag, and passes
 * sleep and clipboard requests to installed hooks. The id is worked out on first use and then
 * cached. Hooks are optional: without them the sleep value is just stored and clipboard text stays
 * in memory. One mutex guards this shared state, while GUID generation has its own.
 */
#include "engine/core/device.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace fh {

namespace {

// SHA-256 (FIPS 180-4), enough to hash a short id.
std::array<uint8_t, 32> Sha256(std::string_view msg) {
    static constexpr uint32_t k[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string data(msg);
    // Taken from the message before padding, since the length field must not count the padding.
    const uint64_t bits = static_cast<uint64_t>(msg.size()) * 8;
    // Padding is a 0x80 byte, zeros up to 56 mod 64, then 8 length bytes. A 3-byte message fills
    // one 64-byte block; a 60-byte one needs two.
    data += static_cast<char>(0x80);
    while (data.size() % 64 != 56) data += '\0';
    for (int i = 7; i >= 0; --i) data += static_cast<char>(bits >> (i * 8));
    // n must stay within 1 to 31, as a shift by 32 is undefined.
    auto rotr = [](uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
    for (size_t off = 0; off < data.size(); off += 64) {
        uint32_t w[64];
        for (int i = 0; i < 16; ++i) {
            const auto* p = reinterpret_cast<const uint8_t*>(data.data() + off + i * 4);
            // Words are big-endian. The bytes are read as unsigned so that values above 0x7f do
            // not spread sign bits into the word.
            w[i] = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
        }
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t t1 =
                hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            // The order is essential: each variable is copied on before it is overwritten, so e
            // takes the old d and a comes last.
            hh = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
        }
        h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += hh;
    }
    std::array<uint8_t, 32> out{};
    // Writes each word's high byte first, with shifts of 24, 16, 8 and 0.
    for (int i = 0; i < 32; ++i) out[i] = static_cast<uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
    return out;
}

// Two lower-case digits per byte, so 20 bytes give the 40 characters that IsIdText expects.
std::string Hex(const uint8_t* p, size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += kDigits[p[i] >> 4];
        s += kDigits[p[i] & 15];
    }
    return s;
}

// Strips the end only, which is enough for the newline that closes an id file.
std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

// Rejects a truncated or altered id file, in which case ComputeId generates a new id.
bool IsIdText(const std::string& s) {
    if (s.size() != 40) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Guards the mutable globals below and the stored sleep timeout. It is not recursive, so code
// running under it must not call a Device method that locks it.
std::mutex gMu;
std::string gId;
std::function<void(int)> gSleepHook;
Device::ClipboardHooks gClip;
std::string gClipText;
// Must stay above gMachineIdFiles, which copies it during start-up; initialisation within a file
// runs from top to bottom.
const std::vector<std::string> kMachineIdFiles = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
std::vector<std::string> gMachineIdFiles = kMachineIdFiles;

// Tries the machine id files in order, then a saved id, then creates one. It runs with gMu held by
// UniqueIdentifier and so takes no lock itself.
std::string ComputeId() {
    for (const std::string& src : gMachineIdFiles) {
        auto text = ReadFile(src);
        if (!text) continue;
        const std::string raw = Trim(*text);
        if (raw.empty()) continue;
        // The prefix is part of the hashed text: changing it would give every machine that has
        // such a file a new id.
        const auto digest = Sha256("fenghuo device id\n" + raw);
        // The first 20 of the 32 digest bytes are kept, matching the length of a generated id.
        return Hex(digest.data(), 20);
    }
    // No machine id: a generated one, kept so it stays the same across runs.
    const fs::path file = PrivateDataDir() / "device-id";
    if (auto text = ReadFile(file); text && IsIdText(Trim(*text))) return Trim(*text);
    std::random_device rd;
    uint8_t bytes[20];
    for (auto& b : bytes) b = static_cast<uint8_t>(rd());
    std::string id = Hex(bytes, sizeof bytes);
    auto dir = EnsureDir(file.parent_path());
    // A failure here only logs a warning. The id still holds for this run through gId, but the
    // next run will generate another.
    auto written = dir ? WriteFileAtomic(file, id + "\n") : Result<void>(dir.error());
    if (!written) Log::Warn("设备标识无法保存：" + written.message());
    return id;
}

}  // namespace

const std::string& Device::UniqueIdentifier() {
    // The lock covers the file reads too, so threads that ask at the same time wait and get the
    // same id. The returned reference is to gId itself, which the two testing functions clear.
    std::lock_guard lock(gMu);
    if (gId.empty()) gId = ComputeId();
    return gId;
}

std::string Device::NewGuid() {
    static std::mutex mu;
    static std::mt19937_64 gen{std::random_device{}()};
    uint8_t b[16];
    {
        // The generator is shared, so both draws happen under the lock; the formatting works on
        // local bytes and needs none.
        std::lock_guard lock(mu);
        const uint64_t hi = gen(), lo = gen();
        for (int i = 0; i < 8; ++i) {
            b[i] = static_cast<uint8_t>(hi >> (i * 8));
            b[8 + i] = static_cast<uint8_t>(lo >> (i * 8));
        }
    }
    // Only the marker bits change: 0xab becomes 0x4b here, and 0xff becomes 0xbf in the next line.
    b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
    b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
    return Hex(b, 4) + "-" + Hex(b + 4, 2) + "-" + Hex(b + 6, 2) + "-" + Hex(b + 8, 2) + "-" + Hex(b + 10, 6);
}

const char* Device::AppVersion() {
    return FH_VERSION;
}

bool Device::IsDevelopmentRun() {
    const char* v = std::getenv("FH_DEV");
    // Only the exact text "1" counts; "true" or an unset variable does not.
    return v && std::string_view(v) == "1";
}

void Device::SetSleepTimeout(int value) {
    std::function<void(int)> hook;
    {
        std::lock_guard lock(gMu);
        sleepTimeout_ = value;
        // The hook is copied under the lock and called after its release, so it may call Device
        // methods without a deadlock.
        hook = gSleepHook;
    }
    if (hook) hook(value);
}

// A timeout set earlier is not replayed to a newly installed hook. An empty function removes the
// hook.
void Device::InstallSleepHook(std::function<void(int)> hook) {
    std::lock_guard lock(gMu);
    gSleepHook = std::move(hook);
}

void Device::SetClipboardText(const std::string& text) {
    // Unlike the sleep hook, clipboard hooks run with the lock held, so they must not call back
    // into Device methods that take it.
    std::lock_guard lock(gMu);
    if (gClip.set)
        gClip.set(text);
    else
        gClipText = text;
}

std::string Device::ClipboardText() {
    std::lock_guard lock(gMu);
    // The get hook is checked separately from set, so both should be installed together; otherwise
    // writes and reads use different stores.
    return gClip.get ? gClip.get() : gClipText;
}

void Device::InstallClipboardHooks(ClipboardHooks hooks) {
    std::lock_guard lock(gMu);
    gClip = std::move(hooks);
}

// Restores the start-up state, including the machine id files, so one test's hooks and cached id
// do not reach the next.
void Device::ResetForTesting() {
    std::lock_guard lock(gMu);
    gId.clear();
    gSleepHook = nullptr;
    gClip = {};
    gClipText.clear();
    sleepTimeout_ = kSystemSetting;
    quit_ = false;
    gMachineIdFiles = kMachineIdFiles;
}

void Device::SetMachineIdFilesForTesting(std::vector<std::string> files) {
    std::lock_guard lock(gMu);
    gMachineIdFiles = std::move(files);
    // Drops the cached id; otherwise UniqueIdentifier would go on returning the one from the
    // previous files.
    gId.clear();
}

}  // namespace fh
