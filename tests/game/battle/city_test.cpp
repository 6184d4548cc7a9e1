/*
 * Checks the city object around its economy: the parts built from the template, the frame update,
 * the fog check, labels and bars, the model, timed buffs, cast effects and lookups. The tests make
 * cities with the fixture's City, call a method directly or go through Update, and then read the
 * scene objects and the S record. Fog, computer decisions and buffs are reached through the
 * Hooks() table, where a test installs its own small hook object, and the fixture resets that
 * table after each test. Two label styles exist side by side, and o->set->oldUI decides which of
 * them is written and shown.
 */
#include "engine/draw/components.h"
#include "game/battle/city_fixture.h"
#include "game/battle/map_effects.h"
#include "game/skills/skill_pool.h"
#include "records/tool.h"

namespace fh::city_test {
namespace {

// A missing label yields a text that no test expects, so the comparison fails with a readable
// message instead of a null access.
std::string Text(WorldText* t) {
    return t ? (*t)->text : "<none>";
}

// ---- Template ----

TEST_F(CityTest, TemplateBuildsEveryPartAndTheColliders) {
    城* c = City(1);
    for (GameObject* g : {c->城横, c->城底, c->城防条, c->城防条old, c->皇冠, c->皇冠old, c->王血, c->王血old,
                          c->选环, c->检测路径, c->道路容器, c->兵线容器})
        ASSERT_NE(g, nullptr);
    ASSERT_NE(c->显示兵力, nullptr);
    ASSERT_NE(c->显示兵力old, nullptr);
    ASSERT_NE(c->城体, nullptr);
    auto* body = c->gameObject().GetComponent<physics::TriggerCollider>();
    ASSERT_NE(body, nullptr);
    auto* w = physics::TriggerWorld::Current();
    // The layer matters because the tap lookup at the end filters by it; a body on another layer
    // would not be found.
    EXPECT_EQ(w->grid().Layer(body->id()), w->layers().Id(k城层));
    auto* probe = c->检测路径->GetComponent<physics::TriggerCollider>();
    ASSERT_NE(probe, nullptr);
    // The path probe carries a collider of its own and must start disabled, so that it takes no
    // part in the world until it is switched on.
    EXPECT_FALSE(w->grid().Enabled(probe->id()));
    // A tap on the city finds its body.
    w->SyncTransforms();
    EXPECT_EQ(w->ObjectAt({0.1f, 0.1f}, physics::Layers::Bit(w->layers().Id(k城层))), &c->gameObject());
}

// ---- Per-frame update ----

TEST_F(CityTest, ArrivalsClearAfterOneSecondAndNotAtSpeedZero) {
    // The timer reaches 0.6 and then 1.2, which passes one second. Arrivals are cleared all at
    // once and the timer returns to 0, not to the remaining 0.2.
    城* c = City(2);
    c->S->新进兵力 = 300;
    c->Update(0);
    EXPECT_EQ(c->S->新进兵力, 300);
    c->Update(0.6f);
    EXPECT_EQ(c->S->新进兵力, 300);
    c->Update(0.6f);
    EXPECT_EQ(c->S->新进兵力, 0);
    EXPECT_EQ(c->S->新进t, 0);
}

// Two seconds would be enough to clear the arrivals, so the unchanged 300 shows that Update leaves
// before its timers.
TEST_F(CityTest, NothingRunsWhileTheBattleIsNotRunning) {
    城* c = City(2);
    c->S->新进兵力 = 300;
    o->gaming = false;
    c->Update(2);
    EXPECT_EQ(c->S->新进兵力, 300);
}

// Counts the computer's decisions.
struct CountingAi : CityAiHooks {
    // Kept apart by the 试炼 flag, so a decision made through the wrong branch shows up in the wrong
    // counter.
    int ordinary = 0, trial = 0;
    void 决策(城& c, bool 试炼) override {
        (void)c;
        (试炼 ? trial : ordinary) += 1;
    }
};

// Walks one city through the conditions in turn, each step changing one thing. Decisions start
// after the first second, never come from the neutral city, switch to the trial kind in 战役模式 3,
// need a faction that has been seen, and stop when the battle is won.
TEST_F(CityTest, DispatchBranches) {
    CountingAi ai;
    Hooks().城AI = &ai;
    城* neutral = City(0);
    城* theirs = City(2);
    o->st->回合时长 = 0.5f;
    theirs->Update(0.1f);
    EXPECT_EQ(ai.ordinary, 0);  // the first second belongs to nobody
    o->st->回合时长 = 2;
    theirs->Update(0.1f);
    neutral->Update(0.1f);
    EXPECT_EQ(ai.ordinary, 1);
    o->战役模式 = 3;
    G(2).暴露 = false;
    theirs->Update(0.1f);
    EXPECT_EQ(ai.trial, 0);
    G(2).暴露 = true;
    theirs->Update(0.1f);
    EXPECT_EQ(ai.trial, 1);
    o->success = true;
    theirs->Update(0.1f);
    EXPECT_EQ(ai.trial, 1);
}

// An installed fog whose disc lies at the origin with radius 12.
struct FogOn : FogHooks {
    // Only the switch is overridden; centre and radius come from the base class. The distances in
    // the tests below build on a squared radius of 144.
    bool 生效() const override { return true; }
};

// One fog check on a city that starts as the player's. A negative 兵力after stands for a random
// garrison and is checked as a range; owner is the owner after the check.
struct FogCase {
    const char* name;
    float fogX;
    int 兵力;
    int 兵力after;
    int owner;
};

class FogTable : public CityTest, public ::testing::WithParamInterface<FogCase> {};

// A player's trial city out of sight loses nothing up to fogX 400, then fogX a check, and turns neutral
// with at least 2000 troops once fogX passes 6000 or its garrison.
TEST_P(FogTable, TrialCityOutOfSight) {
    const auto& k = GetParam();
    FogOn fog;
    Hooks().迷雾 = &fog;
    o->foging = true;
    // With the retreat setting on, the city would be given up at once, as the next test shows, and
    // the gradual loss could not be observed.
    o->set->试炼撤退 = false;
    o->战役模式 = 3;
    // The city has to belong to the player, so the player becomes faction 41 before City(41, ...)
    // is made.
    o->player = 41;
    城* c = City(41, k.兵力, 20, 0);  // 400 = d² from the disc's centre
    c->S->fogX = k.fogX;
    c->迷雾检测(0.1f);
    if (k.兵力after < 0) {  // a fresh neutral garrison of 2000 to 4000
        EXPECT_GE(c->S->兵力, 2000);
        EXPECT_LE(c->S->兵力, 4000);
    } else {
        EXPECT_EQ(c->S->兵力, k.兵力after);
    }
    EXPECT_EQ(c->S->所属, k.owner);
    EXPECT_FALSE(c->城横->activeSelf());
    // The wait until the next check grows with the squared distance and is at least 1: here 400 /
    // (1.5 × 144) is about 1.85.
    EXPECT_FLOAT_EQ(c->fogt, std::max(400.0f / (1.5f * 144), 1.0f));
}

// 400 is the last value without loss; 401 takes 5000 − 401 = 4599. At 6001 the city turns neutral
// and keeps its 9000 troops, which are already above 2000. In the last row 1000 exceeds the
// garrison of 900, so the city is lost and gets a new garrison.
INSTANTIATE_TEST_SUITE_P(City, FogTable,
                         ::testing::Values(FogCase{"keeps", 400, 5000, 5000, 41},
                                           FogCase{"loses", 401, 5000, 4599, 41},
                                           FogCase{"farGone", 6001, 9000, 9000, 0},
                                           FogCase{"overGarrison", 1000, 900, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With retreat left on, a fogX of 300 is enough, although the gradual path would still take
// nothing there. The old garrison of 5000 is replaced by a new one and fogX starts again from 0.
// The second city, at squared distance 1, shows that sight protects it.
TEST_F(CityTest, TrialRetreatAbandonsACityOutOfSight) {
    FogOn fog;
    Hooks().迷雾 = &fog;
    o->foging = true;
    o->战役模式 = 3;
    o->player = 41;
    城* near = City(41, 1000, 1, 0);
    城* far = City(41, 5000, 20, 0);
    G(41).城数 = 2;
    far->S->fogX = 300;
    far->迷雾检测(0.1f);
    EXPECT_EQ(far->S->所属, 0);
    EXPECT_GE(far->S->兵力, 2000);
    EXPECT_LE(far->S->兵力, 4000);
    EXPECT_EQ(far->S->fogX, 0);
    near->迷雾检测(0.1f);  // in sight: kept
    EXPECT_EQ(near->S->所属, 41);
}

TEST_F(CityTest, FogRevealsAFactionInSight) {
    FogOn fog;
    Hooks().迷雾 = &fog;
    o->foging = true;
    城* c = City(2, 1000, 3, 0);
    G(2).暴露 = false;
    c->S->fogX = 50;
    // Hidden first, so that the later check of 城横 proves the reveal itself shows the city again.
    c->隐();
    c->迷雾检测(0.1f);
    EXPECT_TRUE(G(2).暴露);
    EXPECT_FLOAT_EQ(c->S->出兵冷却ai, 99);
    EXPECT_EQ(c->S->fogX, 0);
    EXPECT_TRUE(c->城横->activeSelf());
    // The next check waits its interval.
    c->fogt = 0.5f;
    G(2).暴露 = false;
    c->迷雾检测(0.1f);
    EXPECT_FALSE(G(2).暴露);
}

// Apart from the hook this is the setup of an abandoned city: fog flag set, trial mode, player's
// city far away. The flag alone must not start the fog step, or cities would be lost in battles
// that have no fog.
TEST_F(CityTest, NoFogStepWithoutAFogSystem) {
    FogHooks passive;  // the do-nothing base, as a battle without a fog system has
    Hooks().迷雾 = &passive;
    o->foging = true;
    o->战役模式 = 3;
    o->player = 41;
    城* c = City(41, 5000, 20, 0);
    G(41).城数 = 2;
    c->迷雾检测(0.1f);
    EXPECT_EQ(c->S->所属, 41);
    EXPECT_EQ(c->S->兵力, 5000);
    EXPECT_TRUE(c->城横->activeSelf());
}

// Only the fog part ends with the battle. The same call runs the arrivals timer past one second
// and clears it.
TEST_F(CityTest, NoFogStepAfterTheEnd) {
    FogOn fog;
    Hooks().迷雾 = &fog;
    o->foging = true;
    o->fail = true;
    城* c = City(2, 1000, 3, 0);
    G(2).暴露 = false;
    c->S->新进兵力 = 10;
    c->Update(1.5f);
    EXPECT_FALSE(G(2).暴露);
    EXPECT_EQ(c->S->新进兵力, 0);  // arrivals still run
}

// ---- Labels ----

TEST_F(CityTest, LabelsFollowTheStyleAndTheOwner) {
    // 变UI writes the labels from the current data, and the ring is shown because this city is the
    // selected one.
    城* c = City(2, 1234);
    o->所选城 = c;
    c->变UI();
    EXPECT_EQ(Text(c->显示兵力), "1234");
    EXPECT_EQ(Text(c->显示城名), c->S->nameX.str());
    const std::string& name = o->listG[2].nameX;
    // One Chinese character takes three bytes in UTF-8, so the first three bytes are exactly the
    // first character; fewer would cut it apart.
    EXPECT_EQ(Text(c->显示首字), name.substr(0, 3));
    EXPECT_TRUE(c->城横->activeSelf());
    EXPECT_FALSE(c->城底->activeSelf());
    EXPECT_TRUE(c->选环->activeSelf());
    EXPECT_EQ((*c->旗色)->color, o->listG[2].color);
    城* other = City(3);
    other->变色();
    EXPECT_NE((*c->城体)->baseColor, (*other->城体)->baseColor);  // bodies lean toward their owner
    // The owner's tint lives in baseColor alone, which leaves color at white.
    EXPECT_EQ((*c->城体)->color, gfx::kWhite);

    o->set->oldUI = true;
    o->所选城 = nullptr;
    c->S->兵力 = 77;
    c->变UI();
    EXPECT_EQ(Text(c->显示兵力old), "77");
    // Only the active style is refreshed. The other label keeps its old text until the style is
    // switched back and 变UI runs again.
    EXPECT_EQ(Text(c->显示兵力), "1234");
    EXPECT_TRUE(c->城底->activeSelf());
    EXPECT_FALSE(c->城横->activeSelf());
    EXPECT_FALSE(c->选环->activeSelf());
    EXPECT_EQ((*c->底色old)->color, o->listG[2].color);
    EXPECT_EQ((*c->框色old)->color, o->listG[2].colorf);
}

// Update compares the text every frame, even with a step of 0, so setting 标记文字 is all a caller has
// to do. An empty text hides the mark, and a change of style moves it to the other label.
TEST_F(CityTest, FriendshipMarkFollowsItsText) {
    城* c = City(2);
    c->Update(0);
    EXPECT_FALSE(c->标记->gameObject().activeSelf());
    c->标记文字 = "盟";
    c->Update(0);
    EXPECT_TRUE(c->标记->gameObject().activeSelf());
    EXPECT_EQ(Text(c->标记), "盟");
    o->set->oldUI = true;
    c->变UI();
    EXPECT_FALSE(c->标记->gameObject().activeSelf());
    EXPECT_EQ(Text(c->标记old), "盟");
    c->标记文字 = "";
    c->Update(0);
    EXPECT_FALSE(c->标记old->gameObject().activeSelf());
}

// 显 brings back the panel of the current style only. Activating both would draw the old and the
// new labels over each other.
TEST_F(CityTest, ShowAndHide) {
    城* c = City(2);
    c->隐();
    EXPECT_FALSE(c->城横->activeSelf());
    EXPECT_FALSE(c->城底->activeSelf());
    EXPECT_FALSE(c->兵线容器->activeSelf());
    c->显();
    EXPECT_TRUE(c->城横->activeSelf());
    EXPECT_FALSE(c->城底->activeSelf());
    EXPECT_TRUE(c->兵线容器->activeSelf());
}

TEST_F(CityTest, CrownOnTheCapitalWithTheLeadersHealth) {
    城* c = City(2);
    G(2).都城 = c->S->id;
    // A maximum of 0 would be a division by zero in the bar's ratio; the bar collapses to zero
    // scale instead.
    G(2).王血max = 0;
    c->变();
    EXPECT_TRUE(c->皇冠->activeSelf());
    EXPECT_EQ(c->王血->localScale(), (Vec3{0, 0, 0}));
    G(2).王血max = 100;
    G(2).王血 = 50;
    c->王血变();
    // Half the health gives a scale of 0.7, and the x position is that scale less 1.42, so the two
    // have to change together.
    EXPECT_FLOAT_EQ(c->王血->localScale().x, 0.7f);
    EXPECT_FLOAT_EQ(c->王血->localScale().y, 0.8f);
    EXPECT_FLOAT_EQ(c->王血->localPosition().x, 0.7f - 1.42f);
    EXPECT_FLOAT_EQ(c->王血->localPosition().y, -1.03f);
    // The crown follows the faction's 都城 and disappears only at the next 变, not when the field is
    // written.
    G(2).都城 = -1;
    c->变();
    EXPECT_FALSE(c->皇冠->activeSelf());
}

// Faction 0 is given this city as its capital on purpose. The crown is switched off first, so the
// check would catch 王血变 turning it on.
TEST_F(CityTest, NeutralCityShowsNoCrown) {
    城* c = City(0);
    G(0).都城 = c->S->id;
    c->皇冠->SetActive(false);
    c->王血变();
    EXPECT_FALSE(c->皇冠->activeSelf());
}

// Without walls both frames are hidden, whatever the style. Otherwise the frame's size follows the
// maximum, 0.1 at 1000 and 0.3 at 100000, and the bar inside shows the filled share.
TEST_F(CityTest, WallBars) {
    城* c = City(2);
    c->S->最大城防 = 0;
    c->显示城防();
    EXPECT_FALSE(c->城防条->parent()->activeSelf());
    EXPECT_FALSE(c->城防条old->parent()->activeSelf());

    c->S->最大城防 = 1000;
    c->S->城防 = 500;
    c->显示城防();
    GameObject* frame = c->城防条->parent();
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_FALSE(c->城防条old->parent()->activeSelf());
    EXPECT_FLOAT_EQ(frame->localScale().y, 0.1f);
    EXPECT_FLOAT_EQ(c->城防条->localScale().x, 1.875f);
    // At half strength the bar sits at 3.28 × 0.5 − 3.28 = −1.64, moving left as it shrinks.
    EXPECT_FLOAT_EQ(c->城防条->localPosition().x, 1.64f - 3.28f);

    c->S->最大城防 = 100000;
    c->显示城防();
    EXPECT_FLOAT_EQ(frame->localScale().y, 0.3f);

    o->set->oldUI = true;
    c->S->最大城防 = 2000;
    c->S->城防 = 500;
    c->显示城防();
    GameObject* old = c->城防条old->parent();
    EXPECT_TRUE(old->activeSelf());
    EXPECT_FALSE(frame->activeSelf());
    EXPECT_FLOAT_EQ(old->localScale().x, 0.05f);
    EXPECT_FLOAT_EQ(old->localPosition().x, 0.525f);
    EXPECT_FLOAT_EQ(c->城防条old->localScale().y, 0.25f);
    // The old style's bar is vertical. A share of 500 / 2000 = 0.25 puts it at (0.25 − 1) / 2 =
    // −0.375, which keeps the lower end of a bar of unit height in place.
    EXPECT_FLOAT_EQ(c->城防条old->localPosition().y, -0.375f);
}

// ---- Model ----

struct ModelCase {
    int 类型, 模型, 人口;
    bool 强制;
    const char* picture;  // "" : unchanged
};

class ModelTable : public CityTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(ModelTable, PictureByTypeModelAndPopulation) {
    const auto& k = GetParam();
    城* c = City(2);
    // Cleared so that an empty result can only mean that 换模 chose no picture.
    c->模型图 = "";
    c->S->类型 = k.类型;
    c->S->模型 = k.模型;
    c->S->人口 = k.人口;
    c->换模(k.强制);
    EXPECT_EQ(c->模型图, k.picture);
}

// An ordinary city with 模型 0 picks its picture by population even without force, and each
// threshold belongs to the larger picture: 300000 is 皇城, 299999 is 都城. Fixed models need force, so
// 6 without it changes nothing. Models 2 and 9 and type 5 have no picture and leave the old one
// even when forced.
INSTANTIATE_TEST_SUITE_P(
    City, ModelTable,
    ::testing::Values(ModelCase{2, 5, 0, true, "模型/港"}, ModelCase{2, 0, 0, false, ""},
                      ModelCase{1, 3, 0, true, "模型/关右下"}, ModelCase{1, 0, 0, true, "模型/关左下"},
                      ModelCase{0, 0, 300000, false, "模型/皇城"},
                      ModelCase{0, 0, 299999, false, "模型/都城"},
                      ModelCase{0, 0, 140000, false, "模型/府城"}, ModelCase{0, 0, 90000, false, "模型/郡城"},
                      ModelCase{0, 0, 89999, false, "模型/县城"}, ModelCase{0, 4, 0, true, "模型/县城"},
                      ModelCase{0, 8, 0, true, "模型/皇城"}, ModelCase{0, 6, 0, false, ""},
                      ModelCase{0, 2, 0, true, ""}, ModelCase{0, 9, 0, true, ""},
                      ModelCase{5, 0, 0, true, ""}));

// The picture also brings the outline of the body. The copy of the small outline is taken before
// the second call, because that call replaces it in place.
TEST_F(CityTest, ModelChangesTheBodyShape) {
    城* c = City(2);
    c->S->人口 = 10000;
    c->换模(true);
    const auto small = (*c->城体)->polygon;
    c->S->人口 = 400000;
    c->换模(false);
    EXPECT_GT((*c->城体)->polygon.size(), small.size());
    EXPECT_GT((*c->城体)->size.x, 0.6f);
}

// ---- City information ----

TEST_F(CityTest, InformationText) {
    城* c = City(2, 12345);
    c->S->nameX = "洛阳";
    c->S->实际max = 50000;
    c->S->人口 = 123456;
    c->S->实际人口上限 = 500000;
    c->S->征兵速率 = 617;
    c->S->税金 = 123;
    c->S->荒废 = 1550;
    const std::string owner = o->listG[2].nameX;
    o->mode->人口mode = 0;
    EXPECT_EQ(c->信息文字(), "城市:洛阳\r\n所属:" + owner + "\r\n兵力:" + Tool::显示(12345) + "/" +
                                 Tool::显示(50000) + "\r\n人口:" + Tool::显示(123456) +
                                 "\r\n征兵:617/月\r\n税收:123/月\r\n荒废:15%");
    // Mode 1 is the one where the population has a cap, so the cap is printed only there. The wall
    // line appears once the maximum is above 0.
    o->mode->人口mode = 1;
    c->S->最大城防 = 2000;
    c->S->城防 = 1000;
    EXPECT_EQ(c->信息文字(), "城市:洛阳\r\n所属:" + owner + "\r\n兵力:" + Tool::显示(12345) + "/" +
                                 Tool::显示(50000) + "\r\n人口:" + Tool::显示(123456) + "/" +
                                 Tool::显示(500000) + "\r\n征兵:617/月\r\n税收:123/月\r\n荒废:15%\r\n城防:" +
                                 Tool::显示(1000) + "/" + Tool::显示(2000));
}

// ---- Timed buffs and effects ----

TEST_F(CityTest, AddBuffStoresTheRecordAndStartsIt) {
    struct Starter : AreaHooks {
        int started = 0;
        void 启动Buff(城& c, const Ref<城buffX>& b) override {
            (void)c, (void)b;
            ++started;
        }
    } hooks;
    Hooks().区域 = &hooks;
    城* c = City(2);
    // A city may come without a list; AddBuff has to create it before it stores the record.
    c->S->buffs = nullptr;
    auto xg = New<效果>(250, false, std::initializer_list<float>{1, 2});
    c->AddBuff(xg, 3, 6, 1, 0.5f);
    ASSERT_EQ(c->S->buffs.Count(), 1);
    const auto& b = *(*c->S->buffs)[0];
    EXPECT_EQ(b.释放者, 3);
    EXPECT_FLOAT_EQ(b.life, 6);
    EXPECT_FLOAT_EQ(b.间隔, 1);
    EXPECT_FLOAT_EQ(b.前摇, 0.5f);
    ASSERT_EQ(b.xg.Count(), 1);
    EXPECT_EQ((*b.xg)[0], xg);
    c->LoadBuffs();
    // AddBuff started the new buff once and LoadBuffs started the stored one again, which makes
    // two.
    EXPECT_EQ(hooks.started, 2);
    c->S->buffs = nullptr;
    c->LoadBuffs();
    EXPECT_NE(c->S->buffs, nullptr);
    EXPECT_EQ(c->S->buffs.Count(), 0);
}

// The hook halves code 5 only. The record added is empty, so its mere presence in the list is what
// makes 技能结算 ask the hook.
TEST_F(CityTest, BuffsAdjustTheSkillFactor) {
    struct Half : AreaHooks {
        float Buff技能结算(const 城& c, int id, float x) const override {
            (void)c;
            return id == 5 ? x / 2 : x;
        }
    } hooks;
    Hooks().区域 = &hooks;
    城* c = City(2);
    EXPECT_FLOAT_EQ(c->技能结算(G(2), 5, 100), 100);  // no buffs: not asked
    c->S->buffs->push_back(New<城buffX>());
    EXPECT_FLOAT_EQ(c->技能结算(G(2), 5, 100), 50);
}

// A size of 7.2 gives a scale of 2, and the effect hangs under o->特效 at 16 above the city's own y
// of 3.
TEST_F(CityTest, EffectTemplateIsPlacedAndScaled) {
    GameObject* made = nullptr;
    Templates::Register("Skill/雷霆", [&](GameObject& g) { made = &g; });
    o->特效 = GameObject::Create("特效");
    城* c = City(2, 1000, 2, 3);
    c->Add特效("雷霆", 4, 7.2f);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), o->特效);
    EXPECT_FLOAT_EQ(made->localScale().x, 2);
    EXPECT_FLOAT_EQ(made->position().y, 3 + 16);
    c->Add特效("无此特效", 4, 1);  // an unknown effect is skipped
    // The registered builder holds a reference to the local made, so it has to be removed before
    // the test returns.
    Templates::Unregister("Skill/雷霆");
}

TEST_F(CityTest, EveryCastVisualShowsAndLastsItsLifeOfRunningBattle) {
    注册特效模板();
    EXPECT_TRUE(Templates::Has("Skill/冲击"));
    o->特效 = GameObject::Create("特效");
    城* c = City(2, 1000, 2, 3);
    for (std::string_view name : 技能池::特效()) {
        const std::string n(name);
        const size_t before = o->特效->childCount();
        c->Add特效(n, 1.5f, 3);
        ASSERT_EQ(o->特效->childCount(), before + 1) << n;
        GameObject* fx = o->特效->child(before);
        // The effect destroys itself during the frames, so later checks go through this reference,
        // which turns false then; fx may be used only while it holds.
        const ObjectRef ref(fx);
        const bool shield = n == "金盾";
        EXPECT_EQ(fx->GetComponent<SpriteRenderer>() != nullptr, shield) << n;
        // Particles wait while the battle does not run; the shield's pulse counts game time only.
        o->gaming = false;
        // Three seconds pass, twice the life of 1.5. The shield is gone by then although the
        // battle stands still, while the particle effects are paused and still have their whole
        // life left.
        for (int i = 0; i < 30; ++i) Scene::Current()->Frame(0.1f);
        EXPECT_EQ(static_cast<bool>(ref), !shield) << n;
        if (!shield) {
            EXPECT_TRUE(fx->GetComponent<Particles>()->isPaused()) << n;
        }
        o->gaming = true;
        // Fourteen frames make 1.4 s, just short of the life; two more make 1.6 s and end it.
        for (int i = 0; i < 14; ++i) Scene::Current()->Frame(0.1f);
        EXPECT_EQ(static_cast<bool>(ref), !shield) << n;
        for (int i = 0; i < 2; ++i) Scene::Current()->Frame(0.1f);
        EXPECT_FALSE(ref) << n;
    }
}

// ---- Lookups ----

TEST_F(CityTest, Lookups) {
    // Ids follow the order of creation, from 0 to 4. The places are chosen so that distances
    // decide: e lies 998 from a, just inside the 999 of 最近城, and d lies exactly 500 from a, just
    // outside the reach of kind 3.
    城* a = City(1, 1000, 0, 0);
    城* b = City(2, 1000, 100, 0);
    城* c = City(2, 1000, 300, 0);
    城* d = City(0, 1000, 0, 500);
    城* e = City(1, 1000, 998, 0);
    EXPECT_EQ(城::由id(1), b);
    EXPECT_EQ(城::由id(5), nullptr);
    EXPECT_EQ(城::由id(-1), nullptr);
    EXPECT_EQ(城::随机城(2), b);
    EXPECT_EQ(城::随机城(7), nullptr);
    EXPECT_EQ(城::找城("城2"), c);
    EXPECT_EQ(城::找城("无"), nullptr);
    EXPECT_EQ(a->最近城(), e);  // within 999
    EXPECT_EQ(b->最近城(), c);
    EXPECT_EQ(a->最近城市(1, 0), b);
    EXPECT_EQ(a->最近城市(2, 1), b);
    EXPECT_EQ(a->最近城市(1, 2), b);
    EXPECT_EQ(c->最近城市(2, 2), a);  // a at 300; the neutral city lies farther
    EXPECT_EQ(a->最近城市(1, 3), b);
    EXPECT_EQ(d->最近城市(0, 3), nullptr);  // a lies exactly 500 away: too far
    EXPECT_EQ(a->最近城市(1, 7), nullptr);
    // A city under poison warning is passed over by kind 2, so the search goes on to c at 300
    // instead of b at 100.
    b->S->毒圈警报 = true;
    EXPECT_EQ(a->最近城市(1, 2), c);
    e->gameObject().SetActive(false);
    EXPECT_EQ(a->最近城(), e);  // active or not
}

}  // namespace
}  // namespace fh::city_test
