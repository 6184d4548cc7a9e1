/*
 * Keeps typed values in one process-wide map behind a mutex and converts them to and from
 * tab-separated text. Reads and writes of values take the lock, then reach the map through
 * Loaded(), which parses the file on first access. Changes touch memory only; Save turns the whole
 * map into text and replaces the file. Reload empties the store, so the next access parses the
 * file again.
 */
#include "engine/core/prefs.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <mutex>
#include <variant>

#include "engine/core/log.h"

namespace fh {

namespace {

using Value = std::variant<int, float, std::string>;

// mu guards both other fields. The transparent std::less<> lets find take a string_view without
// building a string, and the map's order makes Save write lines sorted by key.
struct Store {
    std::mutex mu;
    bool loaded = false;
    std::map<std::string, Value, std::less<>> values;
};

Store& S() {
    static Store s;
    return s;
}

constexpr std::string_view kHeader = "# fenghuo preferences 1";

// Tabs separate fields and newlines separate entries, so neither may appear raw in a key or
// string. The backslash is escaped too; otherwise a stored backslash followed by "t" would read
// back as a tab.
std::string Escape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Inverse of Escape. A lone backslash at the end or an unknown escape fails, and out may then hold
// a partial result.
bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return false;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

// One line "<i|f|s>\t<key>\t<value>"; false when damaged.
bool ParseLine(std::string_view line, std::string& key, Value& value) {
    // For "i\tvolume\t80" the second tab is at index 8, so the key is the 6 characters from index
    // 2 and the raw value is "80".
    if (line.size() < 3 || line[1] != '\t') return false;
    const size_t tab = line.find('\t', 2);
    if (tab == std::string_view::npos) return false;
    if (!Unescape(line.substr(2, tab - 2), key) || key.empty()) return false;
    const std::string_view raw = line.substr(tab + 1);
    switch (line[0]) {
        case 'i': {
            int v = 0;
            auto [p, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
            // The number must use up the whole field: "12x", an empty field and a value out of
            // int's range all count as damage.
            if (ec != std::errc() || p != raw.data() + raw.size()) return false;
            value = v;
            return true;
        }
        case 'f': {
            float v = 0;
            auto [p, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
            if (ec != std::errc() || p != raw.data() + raw.size()) return false;
            value = v;
            return true;
        }
        case 's': {
            std::string v;
            if (!Unescape(raw, v)) return false;
            value = std::move(v);
            return true;
        }
    }
    return false;
}

// The caller holds s.mu. loaded is set before reading, so a missing or unreadable file leaves an
// empty store and is not tried again on each access.
void LoadLocked(Store& s) {
    s.loaded = true;
    s.values.clear();
    const fs::path path = Prefs::FilePath();
    auto text = ReadFile(path);
    if (!text) {
        if (text.code() != ErrorCode::missing) Log::Warn("偏好设置读取失败：" + text.message());
        return;
    }
    std::string_view rest = *text;
    int damaged = 0;
    while (!rest.empty()) {
        const size_t nl = rest.find('\n');
        // Without a final newline nl is npos, and substr then takes all that is left, so the last
        // line is still parsed.
        std::string_view line = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        if (line.empty() || line[0] == '#') continue;
        std::string key;
        Value v;
        // When a key occurs twice, the later line wins.
        if (ParseLine(line, key, v))
            s.values[std::move(key)] = std::move(v);
        else
            ++damaged;
    }
    if (damaged > 0) {
        // Keep the damaged file as it was: the next Save rewrites prefs.txt with only the good lines.
        fs::path bad = path;
        bad += ".bad";
        (void)CopyFile(path, bad);
        Log::Warn("偏好设置文件有 " + std::to_string(damaged) + " 行损坏，已跳过（原文件保存为 " +
                  bad.string() + "）");
    }
}

// Call only with the mutex held: it tests and may fill the shared store, and takes no lock itself.
Store& Loaded() {
    Store& s = S();
    if (!s.loaded) LoadLocked(s);
    return s;
}

// Types are not converted: a key stored as int 3 gives the fallback when read as float. The result
// is a copy made under the lock, so later changes cannot affect it.
template <class T>
T Get(std::string_view key, T fallback) {
    std::lock_guard lock(S().mu);
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    if (auto p = std::get_if<T>(&it->second)) return *p;
    return fallback;
}

// Overwriting replaces the type along with the value, so setting a string on a key that held an
// int makes later int reads fall back.
void Set(std::string_view key, Value v) {
    std::lock_guard lock(S().mu);
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end())
        s.values.emplace(std::string(key), std::move(v));
    else
        it->second = std::move(v);
}

}  // namespace

fs::path Prefs::FilePath() {
    return PrivateDataDir() / "prefs.txt";
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
int Prefs::GetInt(std::string_view key, int fallback) {
    return Get<int>(key, fallback);
}
float Prefs::GetFloat(std::string_view key, float fallback) {
    return Get<float>(key, fallback);
}
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, std::string(fallback));
}

bool Prefs::HasKey(std::string_view key) {
    std::lock_guard lock(S().mu);
    return Loaded().values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(S().mu);
    Store& s = Loaded();
    if (auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
}

void Prefs::DeleteAll() {
    std::lock_guard lock(S().mu);
    // Loading comes first even though the values are dropped: clearing an unloaded store would let
    // the next access bring the old entries back from the file.
    Loaded().values.clear();
}

// The text is built under the lock, but the disk work runs after its release, so other threads do
// not wait on the file.
Result<void> Prefs::Save() {
    std::string out(kHeader);
    out += '\n';
    {
        std::lock_guard lock(S().mu);
        for (auto& [key, v] : Loaded().values) {
            char buf[64];
            if (auto i = std::get_if<int>(&v)) {
                out += "i\t" + Escape(key) + "\t" + std::to_string(*i);
            } else if (auto f = std::get_if<float>(&v)) {
                // Nine significant digits are enough to recover the same finite float: 0.1f is
                // written as 0.100000001.
                std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*f));
                out += "f\t" + Escape(key) + "\t" + buf;
            } else {
                out += "s\t" + Escape(key) + "\t" + Escape(std::get<std::string>(v));
            }
            out += '\n';
        }
    }
    const fs::path path = FilePath();
    if (auto r = EnsureDir(path.parent_path()); !r) return r;
    return WriteFileAtomic(path, out);
}

// Unsaved changes are lost here. No file is read until the next access finds loaded false.
void Prefs::Reload() {
    std::lock_guard lock(S().mu);
    S().loaded = false;
    S().values.clear();
}

}  // namespace fh
