/*
 * Brings the player profile to a usable state at start-up. The check first ensures that a readable
 * profile belonging to this device or installation is on disk, setting a foreign or damaged file
 * aside before a new one overwrites it. The profile is then loaded afresh, migrated to the current
 * data version and handed out with its settings. Old bytes must be kept before a new profile is
 * written, since both use the same file name; if they can't be kept, start-up stops with an error.
 */
#include "records/profile.h"

#include <algorithm>
#include <cctype>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "records/battle_records.h"
#include "records/binary_data_mgr.h"
#include "records/items.h"

namespace fh {

namespace {

constexpr const char* kInstallationKey = "InstallationID";
constexpr const char* kDidFile = ".did";
constexpr size_t kMaxNameBytes = 96;

// Empty until SetPersonUpdater is called; the migration then leaves the roster's leaders as they
// are, so the updater has to be set before start-up runs.
std::function<void(Person&)>& PersonUpdater() {
    static std::function<void(Person&)> f;
    return f;
}

std::function<Result<void>(const fs::path&, std::string_view)>& SetAsideWriter() {
    static std::function<Result<void>(const fs::path&, std::string_view)> f;
    return f;
}

// An installed writer replaces the atomic file write entirely, which lets a failing set-aside be
// simulated.
Result<void> WriteSetAside(const fs::path& path, std::string_view bytes) {
    if (SetAsideWriter()) return SetAsideWriter()(path, bytes);
    return WriteFileAtomic(path, bytes);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Keeps `bytes` (the current profile file) under a free name made from `base`, trying a plain second
// name when the first write fails. The path written, or why neither could be written.
Result<fs::path> KeepBytes(std::string_view bytes, std::string_view base) {
    if (auto r = EnsureDir(BinaryDataMgr::SAVE_PATH()); !r) return r.error();
    std::string first = SetAsideName(base);
    fs::path path = BinaryDataMgr::PathOf(first);
    auto r = WriteSetAside(path, bytes);
    if (r) return path;
    Log::Error("读取文件失败：" + r.message());
    // The second name uses the clock instead of `base`, so a write that failed because of the
    // first name can still succeed.
    std::string second = SetAsideName("PlayerData-backup-" + std::to_string(Clock::UtcNow().ticks));
    fs::path path2 = BinaryDataMgr::PathOf(second);
    auto r2 = WriteSetAside(path2, bytes);
    if (r2) return path2;
    return Err("无法保留旧档案，游戏不能启动：" + r.message() + "；" + r2.message());
}

// Keeps the bytes of the current "PlayerData" file under a name from `base`.
Result<fs::path> KeepCurrentProfile(std::string_view base) {
    auto bytes = BinaryDataMgr::Instance().LoadBytes(PlayerData::kFile);
    if (!bytes) return Err("无法保留旧档案，游戏不能启动：" + bytes.message());
    // An empty path is success without a file; callers test for it before reporting a kept copy.
    if (!bytes->has_value()) return fs::path();  // nothing to keep
    return KeepBytes(**bytes, base);
}

}  // namespace

Result<Ref<PlayerData>> LoadPlayerData() {
    return BinaryDataMgr::Instance().Load<PlayerData>(PlayerData::kFile);
}

Result<void> SavePlayerData(const Ref<PlayerData>& pd) {
    return BinaryDataMgr::Instance().Save(pd, PlayerData::kFile, "");
}

void SetPersonUpdater(std::function<void(Person&)> updater) {
    PersonUpdater() = std::move(updater);
}

void SetSetAsideWriterForTest(std::function<Result<void>(const fs::path&, std::string_view)> writer) {
    SetAsideWriter() = std::move(writer);
}

// Turns an id into a free file name. Replacement comes before trimming: "../a:b" becomes ".._a_b"
// and then "_a_b". An id of only dots and spaces ends up empty and gets the fallback name.
std::string SetAsideName(std::string_view id) {
    std::string s;
    for (unsigned char c : id) {
        bool bad = c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                   c == '"' || c == '<' || c == '>' || c == '|';
        s.push_back(bad ? '_' : static_cast<char>(c));
    }
    // No hidden file, no "." or "..", no name the game uses itself.
    while (!s.empty() && (s.front() == '.' || s.front() == ' ')) s.erase(s.begin());
    while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.pop_back();
    s = CutUtf8(std::move(s), kMaxNameBytes);
    if (s.empty()) s = "未知设备";
    // Case is ignored because some file systems treat "playerdata" and "PlayerData" as the same
    // file, and the set-aside copy would then land on the live profile.
    if (SameNameIgnoringCase(s, PlayerData::kFile) || SameNameIgnoringCase(s, SaveGame::kSlot)) s += "-旧档";
    std::string name = s;
    auto taken = [](const std::string& n) {
        std::error_code ec;
        return fs::exists(BinaryDataMgr::PathOf(n), ec);
    };
    // Numbers are appended to the base name, not to the previous try: "x", "x-2", "x-3".
    for (int n = 2; taken(name); ++n) name = s + "-" + std::to_string(n);
    return name;
}

// The preference wins over the file. An id found only in ".did" is copied back into the
// preferences, so the id survives the loss of either one. Storage failures are logged and the id
// is still returned.
std::string PlayerData::GetInstallationID() {
    // An empty id would match every profile that has none, so an empty preference counts as missing.
    if (std::string id = Prefs::GetString(kInstallationKey); !id.empty()) return id;
    fs::path did = PrivateDataDir() / kDidFile;
    if (auto text = ReadFile(did); text && !text->empty()) {
        Prefs::SetString(kInstallationKey, *text);
        if (auto r = Prefs::Save(); !r) Log::Error("保存设置失败：" + r.message());
        return *text;
    }
    // No id yet, or an empty ".did": a new one in both places.
    std::string id = Device::NewGuid();
    Prefs::SetString(kInstallationKey, id);
    if (auto r = Prefs::Save(); !r) Log::Error("保存设置失败：" + r.message());
    if (auto r = EnsureDir(PrivateDataDir()); !r) {
        Log::Error("写入安装标识失败：" + r.message());
    } else if (auto w = WriteFileAtomic(did, id); !w) {
        Log::Error("写入安装标识失败：" + w.message());
    }
    return id;
}

Result<Ref<PlayerData>> PlayerData::CreateNewPlayerData() {
    auto pd = New<PlayerData>();
    pd->id = Str(Device::UniqueIdentifier());
    pd->id2 = Str(GetInstallationID());
    if (auto r = SavePlayerData(pd); !r) return r.error();
    return pd;
}

// The kept copy is named after the old profile's device id. An error from keeping it returns
// before CreateNewPlayerData can overwrite the file.
Result<void> PlayerData::BackupAndCreateNewData(const Ref<PlayerData>& oldData) {
    // The old profile's bytes are kept before anything overwrites them.
    auto kept = KeepCurrentProfile(oldData ? oldData->id.str() : std::string());
    if (!kept) return kept.error();
    if (!kept->empty()) Log::Info("旧档案已另存为 " + kept->string());
    auto pd = CreateNewPlayerData();
    if (!pd) return pd.error();
    return Ok();
}

Result<void> PlayerData::CheckAndLoadPlayerData() {
    auto pd = LoadPlayerData();
    // A load can succeed and still give null. If the file exists, it holds something other than a
    // profile and is treated as damaged; if not, this is a first start, handled further down.
    if (!pd || (!*pd && FileExists(BinaryDataMgr::PathOf(kFile)))) {
        // Unreadable, damaged, or not a profile at all: keep its bytes and start afresh.
        // Each line says what has happened by then, not what is about to.
        std::string why = pd ? "文件中不是玩家档案" : pd.message();
        Log::Error("玩家档案无法读取：" + why);
        auto kept = KeepCurrentProfile("PlayerData-损坏");
        if (!kept) return kept.error();
        if (!kept->empty()) Log::Info("旧档案已另存为 " + kept->string());
        auto fresh = CreateNewPlayerData();
        if (!fresh) return fresh.error();
        Log::Info("已新建玩家档案");
        if (!kept->empty())
            StartupNotice() = "玩家档案已损坏，旧档案已另存为 " + kept->filename().string() + "，并新建了档案";
        return Ok();
    }
    if (!*pd) {
        auto fresh = CreateNewPlayerData();
        if (!fresh) return fresh.error();
        return Ok();
    }
    const auto& p = *pd;
    // Either id is enough to accept the profile; it counts as foreign only when both differ.
    if (p->id != Device::UniqueIdentifier() && p->id2 != GetInstallationID())
        return BackupAndCreateNewData(p);
    return Ok();
}

// The steps are gated by the version read at the top, so an old profile passes through each one
// that applies, in order. Null members are filled in first because the later steps dereference
// them. Nothing reaches the profile file until the save at the end.
Result<bool> PlayerData::更新130() {
    if (!生涯) 生涯 = New<生涯Data>();
    const int v = 生涯->更新版本;
    if (v == kDataVersion) return false;

    // A profile that holds its roster or records as null counts them as empty.
    if (!persons) persons = List<Ref<Person>>::New();
    for (auto& p : *persons)
        if (p && PersonUpdater()) PersonUpdater()(*p);

    if (!set) set = New<SetData>();
    if (!set->mode) set->mode = New<ModeX>();
    if (!礼包) 礼包 = List<Str>::New();
    if (!firstRecords) firstRecords = New<SerizlizerDictionary<int, int>>();
    if (!records) records = New<SerizlizerDictionary<int, List<Ref<Record>>>>();

    if (v <= 1302) {
        records->ForEachMut([](const int&, List<Ref<Record>>& list) {
            if (!list) return;
            // Copies the older kill and dead counts into the wider fields. A nonzero killX marks a
            // record that already uses them, and its values stay.
            for (auto& r : *list)
                if (r && r->killX == 0) {
                    r->killX = r->kill;
                    r->deadX = r->dead;
                }
        });
    }
    if (v < 1304) {
        生涯->killX = 0;
        生涯->sk_killX = 0;
        生涯->deadX = 0;
        生涯->tr_deadX = 0;
        SaveGame::作废存档();
    }
    // A non-owning handle on this profile for the item operations, which save nothing they were given.
    Ref<PlayerData> self(Ref<PlayerData>(), this);
    // With 将印 at 10 and 3 of item 1 held, Item::Add is given the full 10, not the difference of 7,
    // and 将印 drops to 0. Holding 10 or more leaves both unchanged.
    if (v <= 1304) {
        if (Item::GetNum(1, self) < 将印) {
            if (auto r = Item::Add(self, {1, 将印}); !r) return r.error();
            将印 = 0;
        }
    }
    if (v <= 1305) id2 = Str(GetInstallationID());
    // Stamped before the save so that the written file carries the version and the next start
    // returns at the check above.
    生涯->更新版本 = kDataVersion;
    if (auto r = SavePlayerData(self); !r) return r.error();
    return true;
}

// The notice is cleared first because the check may set a new one. The profile is loaded again
// afterwards, as the check returns only success or failure and may have replaced the file.
Result<ProfileStart> ProfileStartup() {
    StartupNotice().clear();
    if (auto r = PlayerData::CheckAndLoadPlayerData(); !r) return r.error();
    auto pd = LoadPlayerData();
    if (!pd) return Err("玩家档案无法读取：" + pd.message(), pd.code());
    if (!*pd)
        return Err("玩家档案不存在：" + BinaryDataMgr::PathOf(PlayerData::kFile).string(),
                   ErrorCode::missing);
    ProfileStart out;
    out.profile = *pd;
    auto migrated = out.profile->更新130();
    if (!migrated) Log::Error("档案升级后保存失败：" + migrated.message());  // play on with the migrated copy
    // A failed migration has no value and is reported as migrated.
    out.migrated = migrated.value_or(true);
    // Still needed after the migration, which returns before filling in a null set when the
    // version is already current.
    if (!out.profile->set) out.profile->set = New<SetData>();
    out.set = out.profile->set;
    // Each start begins at normal speed; the change is made in memory and not saved here.
    out.set->倍速级 = 2;
    return out;
}

std::string& StartupNotice() {
    static std::string notice;
    return notice;
}

Ref<SetData>& StartupSettings() {
    static Ref<SetData> set;
    return set;
}

// Keeps only the settings from the start-up result. On an error the earlier StartupSettings stay
// in place, null if no step has succeeded yet.
Result<void> ProfileStartupStep() {
    auto s = ProfileStartup();
    if (!s) return s.error();
    StartupSettings() = s->set;
    return Ok();
}

}  // namespace fh
