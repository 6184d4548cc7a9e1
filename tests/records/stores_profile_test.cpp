// The XML and preference stores on the game's own profile record: every kind of field it holds (texts,
// dates, 64-bit counts, nested records, lists of records, dictionaries of lists) survives a save and a load.
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "records/player_data.h"
#include "records/prefs_store.h"
#include "records/test_dirs.h"
#include "records/xml_store.h"

namespace fh {
namespace {

// Fills the profile with values that differ from the constructor's, such as 0.25 for 音乐 instead of
// 0.07, so a field that a store skips shows up after loading. ExpectSame repeats several of these
// numbers as literals, so the two must be changed together.
Ref<PlayerData> SampleProfile() {
    auto pd = New<PlayerData>();
    pd->id = "设备";
    pd->exp = 1234;
    pd->lastAd = DateTime{638000000000000000, DateTime::kLocal};
    pd->set->音乐 = 0.25f;
    pd->set->mode->禁止政策 = false;
    pd->set->关卡 = List<int>::New({3, 105, 0, 0, 0, 0});
    // Too large for 32 bits, so a store that narrowed the count would be caught.
    pd->生涯->killX = 9'000'000'000LL;
    pd->生涯->版本号 = "1.3.0";
    // This person's nameX is left unset. The preference test relies on that to have its first save
    // refused.
    auto p = New<Person>();
    p->NameX = "赵云";
    p->id = DateTime{637500000000000000, DateTime::kLocal};
    p->属性 = Arr<int>::New({1, 2, 3, 4, 5, 6});
    p->lj->push_back(New<技能>(8, 0.5f, New<效果>(52, true, std::initializer_list<float>{0.25f}), nullptr));
    pd->persons->push_back(p);
    pd->items->Add(5, 2);
    pd->items->Add(1, 40);
    auto rec = New<Record>();
    rec->关卡 = 101;
    rec->killX = 123456789012LL;
    rec->mode = New<ModeX>();
    rec->date = DateTime{638100000000000000, DateTime::kLocal};
    pd->records->Add(101, List<Ref<Record>>::New({rec}));
    pd->firstRecords->Add(101, 3);
    pd->礼包 = List<Str>::New({Str("礼包码")});
    return pd;
}

// Takes the source as a and the loaded copy as b. A failing ASSERT leaves only this function, so
// the calling test carries on after it.
void ExpectSame(const PlayerData& a, const PlayerData& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.exp, b.exp);
    EXPECT_EQ(a.lastAd, b.lastAd);
    EXPECT_EQ(a.set->音乐, b.set->音乐);
    EXPECT_EQ(a.set->mode->禁止政策, b.set->mode->禁止政策);
    EXPECT_EQ(*a.set->关卡, *b.set->关卡);
    EXPECT_EQ(a.生涯->killX, b.生涯->killX);
    EXPECT_EQ(a.生涯->版本号, b.生涯->版本号);
    // The counts must agree before element 0 is read from both lists.
    ASSERT_EQ(a.persons.Count(), b.persons.Count());
    const Person& p = *(*a.persons)[0];
    const Person& q = *(*b.persons)[0];
    EXPECT_EQ(p.NameX, q.NameX);
    EXPECT_EQ(p.id, q.id);
    EXPECT_EQ(*p.属性, *q.属性);
    ASSERT_EQ(q.lj.Count(), 1);
    EXPECT_EQ((*q.lj)[0]->id, 8);
    ASSERT_EQ((*q.lj)[0]->效果s.Count(), 1);
    EXPECT_EQ(*(*(*q.lj)[0]->效果s)[0]->l, std::vector<float>{0.25f});
    EXPECT_EQ(a.items->Keys(), b.items->Keys());
    EXPECT_EQ(b.items->Get(1), 40);
    ASSERT_TRUE(b.records->ContainsKey(101));
    const Record& r = *(*b.records->Get(101))[0];
    EXPECT_EQ(r.killX, 123456789012LL);
    EXPECT_EQ(r.date, (*a.records->Get(101))[0]->date);
    EXPECT_TRUE(r.mode);
    EXPECT_EQ(b.firstRecords->Get(101), 3);
    EXPECT_EQ(*a.礼包, *b.礼包);
    // The sample leaves 保底 at its default of 3 and 9. A loader that appended to the constructor's
    // list would end up with four numbers here.
    EXPECT_EQ(*a.保底, *b.保底);
}

TEST(StoresOnTheProfile, XmlRoundTrip) {
    auto dir = testing::FreshTestDir("stores_profile");
    SetPrivateDataDir(dir);
    auto pd = SampleProfile();
    ASSERT_TRUE(XmlDataMgr::Instance().SaveData(pd, "档案"));
    auto back = XmlDataMgr::Instance().LoadData<PlayerData>("档案");
    // Comes before the result is checked, so a failed load does not leave the data folder
    // redirected for later tests.
    ResetDataDirs();
    ASSERT_TRUE(back) << back.message();
    ExpectSame(*pd, *back.value());
    // The profile's own lists come from the file, not appended to the constructor's.
    EXPECT_EQ(back.value()->persons.Count(), 1);
}

TEST(StoresOnTheProfile, PrefsRoundTrip) {
    auto dir = testing::FreshTestDir("stores_profile");
    SetPrivateDataDir(dir);
    // Reloads after the folder change, so the preferences belong to the new folder and not to an
    // earlier test.
    Prefs::Reload();
    auto pd = SampleProfile();
    // The store cannot keep a null text: the leader's unset display name stops the save, and nothing
    // is written.
    auto refused = PrefsDataMgr::Instance().SaveData(pd, "档案");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.message().find("persons0_Person_String_nameX"), std::string::npos) << refused.message();
    // exp is a plain number that could have been stored, so its absence shows that the refused
    // save left no partial profile behind.
    EXPECT_FALSE(Prefs::HasKey("档案_PlayerData_Int32_exp"));
    (*pd->persons)[0]->nameX = "";
    auto saved = PrefsDataMgr::Instance().SaveData(pd, "档案");
    ASSERT_TRUE(saved) << saved.message();
    // A key is made of the save name, class, field type and field name. A list keeps its count
    // under its own key, and its elements add their index, as in persons0. NameX and nameX are
    // separate keys that differ only in case.
    EXPECT_EQ(Prefs::GetInt("档案_PlayerData_Int32_exp"), 1234);
    EXPECT_EQ(Prefs::GetInt("档案_PlayerData_List`1_persons"), 1);
    EXPECT_EQ(Prefs::GetString("档案_PlayerData_List`1_persons0_Person_String_NameX"), "赵云");
    Prefs::Reload();
    auto back = PrefsDataMgr::Instance().LoadData<PlayerData>("档案");
    // The order matters: the values are deleted while the test folder is still the active one, and
    // the last Reload then picks up the restored folder.
    Prefs::DeleteAll();
    ResetDataDirs();
    Prefs::Reload();
    ASSERT_TRUE(back) << back.message();
    ExpectSame(*pd, *back.value());
}

}  // namespace
}  // namespace fh
