/*
 * Checks number formatting, randomised rounding, number parsing and the option rows of the
 * settings screens. The formatting and parsing tests are tables of input and expected text, with
 * rows placed at the limits where the format changes. The rounding tests pass in a seeded
 * generator or seed the global one, so their results repeat. The option row tests use fake buttons
 * and labels, and follow a click from the listener that SetB installs, through the row's
 * callbacks, to the label text.
 */
#include "records/tool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "engine/core/random.h"
#include "records/option_rows.h"

namespace fh {
namespace {

// The input is 64 bits wide so that the same struct serves both widths. The 32-bit tests cast it
// to int, which also selects the int overload of 显示.
struct IntCase {
    int64_t in;
    const char* out;
};

// Numbers from 0 to 99999 are spelled out, and the rows outside that range fall back to digits. A
// run of zeros inside a number becomes one 零, and the leading 一 is dropped for 10 to 19 but kept
// in 110.
TEST(ToolConvert, Table) {
    const IntCase cases[] = {
        {7, "七"},
        {10, "十"},
        {15, "十五"},
        {20, "二十"},
        {105, "一百零五"},
        {110, "一百一十"},
        {1000, "一千"},
        {1001, "一千零一"},
        {10010, "一万零一十"},
        {99999, "九万九千九百九十九"},
        {0, "零"},
        {1, "一"},
        {19, "十九"},
        {21, "二十一"},
        {100, "一百"},
        {10000, "一万"},
        {10101, "一万零一百零一"},
        {100000, "100000"},
        {-3, "-3"},
        {std::numeric_limits<int>::min(), "-2147483648"},
        {std::numeric_limits<int>::max(), "2147483647"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tool::Convert(static_cast<int>(c.in)), c.out) << c.in;
}

// The unit starts strictly above 10000 in size. One decimal is kept up to 90000, so 14949 is
// 1.4949 units and shows as 1.5万. Beyond that only whole units are shown, so 95000, or 9.5 units,
// becomes 10万.
TEST(Tool显示, Int32Table) {
    const IntCase cases[] = {
        {0, "0"},
        {10000, "10000"},
        {-10000, "-10000"},
        {10001, "1万"},
        {15000, "1.5万"},
        {-15000, "-1.5万"},
        {14949, "1.5万"},
        {14449, "1.4万"},
        {90000, "9万"},
        {90001, "9万"},
        {95000, "10万"},
        {99999999, "10000万"},
        {100000000, "10000万"},
        {1000000000, "100000万"},  // the 32-bit form has no 亿
        {std::numeric_limits<int>::max(), "214748万"},
        {std::numeric_limits<int>::min(), "-214748万"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tool::显示(static_cast<int>(c.in)), c.out) << c.in;
}

// 亿 takes over strictly above 100000000, with the same loss of decimals past nine units. Negative
// numbers stay in 万 however large they are, as the -500000000 row shows.
TEST(Tool显示, Int64Table) {
    const IntCase cases[] = {
        {0, "0"},
        {10000, "10000"},
        {10001, "1万"},
        {90000, "9万"},
        {99999999, "10000万"},
        {100000000, "10000万"},
        {100000001, "1亿"},
        {150000000, "1.5亿"},
        {900000000, "9亿"},
        {900000001, "9亿"},
        {1000000000, "10亿"},
        {-500000000, "-50000万"},
        {-10000, "-10000"},
        {std::numeric_limits<int64_t>::max(), "92233720369亿"},
        {std::numeric_limits<int64_t>::min(), "-922337203685478万"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tool::显示(c.in), c.out) << c.in;
}

struct FloatCase {
    float a;
    bool pct;
    const char* out;
};

// Sizes up to 10 get two decimals, up to 100 one, and larger ones none. The 0.5 percent row keeps
// two decimals, so the step is not chosen from the scaled value 50. Halves round away from zero.
// Zero carries a plus sign, but a negative that rounds to zero carries no sign.
TEST(Tool显示, FloatTable) {
    const FloatCase cases[] = {
        {0, false, "+0.00"},        {-0.5f, true, "-50.00%"},  {0.5f, true, "+50.00%"},
        {0.125f, false, "+0.13"},   {2.675f, false, "+2.68"},  {10, false, "+10.00"},
        {10.05f, false, "+10.1"},   {100, false, "+100.0"},    {100.5f, false, "+101"},
        {-0.125f, false, "-0.13"},  {-10, false, "-10.00"},    {-100, false, "-100.0"},
        {-100.5f, false, "-101"},   {-0.001f, false, "0.00"},  {0.12345f, true, "+12.35%"},
        {-9.999f, false, "-10.00"}, {1e6f, false, "+1000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tool::显示(c.a, c.pct), c.out) << c.a << " " << c.pct;
}

// A digits value of -1 chooses the decimals by size, so 5 gives two, -50 one and 150 none. Zero or
// more fixes the number of decimals. Positive numbers get no plus sign.
TEST(Tool显示1, Table) {
    struct Case {
        float a;
        bool pct;
        int digits;
        const char* out;
    };
    const Case cases[] = {
        {0.3f, true, 0, "30%"},      {0.7f, true, 0, "70%"},    {0.25f, true, -1, "25.00%"},
        {-0.25f, true, 1, "-25.0%"}, {1.25f, false, 1, "1.3"},  {-1.25f, false, 1, "-1.3"},
        {150, false, -1, "150"},     {-50, false, -1, "-50.0"}, {5, false, -1, "5.00"},
        {3, false, 0, "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tool::显示1(c.a, c.pct, c.digits), c.out) << c.a;
}

// Rounds to one decimal and then drops a trailing zero: 1.04 becomes 1.0 and shows as +1. Zero
// gets no plus sign even when a sign is asked for.
TEST(Tool去零保留1, Table) {
    struct Case {
        float v;
        bool pct, sign;
        const char* out;
    };
    const Case cases[] = {
        {0.25f, true, true, "+25%"},  {0, false, true, "0"},          {0, true, true, "0%"},
        {1.25f, false, false, "1.3"}, {1.04f, false, true, "+1"},     {-1.25f, false, true, "-1.3"},
        {2.5f, false, true, "+2.5"},  {0.123f, true, false, "12.3%"},
    };
    for (const auto& c : cases) EXPECT_EQ(Tool::去零保留1(c.v, c.pct, c.sign), c.out) << c.v;
}

TEST(ToolShortest, Table) {
    const std::pair<float, const char*> cases[] = {
        {0.5f, "0.5"}, {2, "2"}, {2.2f, "2.2"}, {0, "0"}, {-3.5f, "-3.5"}, {1e20f, "1E+20"}, {1e-7f, "1E-07"},
    };
    for (const auto& [a, out] : cases) EXPECT_EQ(Tool::Shortest(a), out);
}

// A draw is used up even when there is nothing to round, so the generator's position after a call
// does not depend on whether the number was whole.
TEST(ToolRandomRound, IntegralNumbersReturnThemselvesAndStillDraw) {
    Rng rng(7);
    for (float x : {3.0f, 0.0f, -2.0f}) {
        uint64_t before = rng.draws();
        EXPECT_EQ(Tool::RandomRound(x, rng), static_cast<int>(x));
        EXPECT_EQ(rng.draws(), before + 1);
    }
}

TEST(ToolRandomRound, FractionsGoBothWaysAboutAsOftenAsTheFraction) {
    struct Case {
        float x;
        int low;
        double upShare;
    };
    // low is the floor, not the truncated value: -0.5 goes to -1 or 0.
    const Case cases[] = {{2.5f, 2, 0.5}, {-0.5f, -1, 0.5}, {7.25f, 7, 0.25}};
    for (const auto& c : cases) {
        Rng rng(12345);
        std::map<int, int> seen;
        const int n = 20000;
        for (int i = 0; i < n; ++i) ++seen[Tool::RandomRound(c.x, rng)];
        ASSERT_EQ(seen.size(), 2u) << c.x;
        EXPECT_EQ(seen.begin()->first, c.low);
        // With 20000 draws the share's standard deviation is at most about 0.0035, so a tolerance
        // of 0.02 is wide, and the fixed seed makes the outcome repeatable.
        EXPECT_NEAR(seen[c.low + 1] / double(n), c.upShare, 0.02) << c.x;
    }
}

// 4.5 can go either way on every draw, so two runs that used different random numbers would very
// likely differ within 50 results.
TEST(ToolRandomRound, GlobalGeneratorIsSeedable) {
    Random::Seed(99);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(Tool::RandomRound(4.5f));
    Random::Seed(99);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Tool::RandomRound(4.5f), a[i]);
}

// Converting an out-of-range float or a NaN to int is undefined in C++, so these inputs need
// results of their own. 3e9 lies above the int maximum of 2147483647.
TEST(ToolRandomRound, SaturatesAndMapsNanToZero) {
    Rng rng(1);
    EXPECT_EQ(Tool::RandomRound(3e9f, rng), std::numeric_limits<int>::max());
    EXPECT_EQ(Tool::RandomRound(-3e9f, rng), std::numeric_limits<int>::min());
    EXPECT_EQ(Tool::RandomRound(std::numeric_limits<float>::quiet_NaN(), rng), 0);
    EXPECT_EQ(Tool::RandomRound(std::numeric_limits<float>::infinity(), rng),
              std::numeric_limits<int>::max());
}

struct FakeText : OptionText {
    std::string text;
    Color color;
    void SetText(std::string_view t) override { text = t; }
    void SetColor(const Color& c) override { color = c; }
};

struct FakeButton : OptionButton {
    FakeText* label = nullptr;
    bool isButton = true;
    int lookups = 0;
    std::vector<std::function<void()>> listeners;
    bool HasButton() const override { return isButton; }
    OptionText* FindFirstText() override {
        ++lookups;
        return label;
    }
    void RemoveAllClickListeners() override { listeners.clear(); }
    void AddClickListener(std::function<void()> f) override { listeners.push_back(std::move(f)); }
    void Click() {
        // Works on a copy because a listener may add or remove listeners while the loop is
        // running.
        auto copy = listeners;
        for (auto& f : copy) f();
    }
};

TEST(Tool变灰, GreysAndRestoresTheLabel) {
    FakeText t;
    FakeButton b;
    b.label = &t;
    Tool::变灰(&b);
    EXPECT_EQ(t.color, (Color{0.5f, 0.5f, 0.5f, 1}));
    Tool::恢复(&b, 1, 0, 0, 1);
    EXPECT_EQ(t.color, Color::Red());
    Tool::变灰(nullptr);  // nothing to grey
}

// With three texts the index is held between 0 and 2, so 7 shows the last text and -1 the first.
TEST(UIMode, LabelIndexIsClampedToTheTexts) {
    FakeText t;
    FakeButton b;
    b.label = &t;
    int v = 7;
    UIMode m;
    m.button = &b;
    m.texts = {"一", "二", "三"};
    m.getter = [&] { return v; };
    const std::pair<int, const char*> cases[] = {{7, "三"}, {-1, "一"}, {1, "二"}, {2, "三"}, {3, "三"}};
    for (auto [value, text] : cases) {
        v = value;
        m.UpdateText();
        EXPECT_EQ(t.text, text) << value;
    }
    // The row keeps the label it found on the first of the five updates, so replacing the button's
    // label later would go unnoticed.
    EXPECT_EQ(b.lookups, 1);  // the label is looked up once
}

TEST(UIMode, WithoutGetterShowsFirstAndWithoutTextsShowsNothing) {
    FakeText t;
    FakeButton b;
    b.label = &t;
    UIMode m;
    m.button = &b;
    m.texts = {"甲", "乙"};
    m.UpdateText();
    EXPECT_EQ(t.text, "甲");
    t.text = "旧";
    m.texts.clear();
    m.UpdateText();
    // An empty text list leaves the label as it was and does not clear it.
    EXPECT_EQ(t.text, "旧");
}

TEST(UIMode, ClickAdvancesAndSetBLeavesOneListener) {
    FakeText t;
    FakeButton b;
    b.label = &t;
    int v = 0;
    auto m = std::make_shared<UIMode>();
    m->button = &b;
    m->texts = {"关", "低", "高"};
    m->getter = [&] { return v; };
    m->setter = [&] { v = (v + 1) % 3; };
    UIMode::SetB({m});
    // The second call must replace the first listener. With two of them, one click would advance
    // the value twice.
    UIMode::SetB({m});
    EXPECT_EQ(b.listeners.size(), 1u);
    EXPECT_EQ(t.text, "");  // SetB does not refresh
    b.Click();
    EXPECT_EQ(v, 1);
    EXPECT_EQ(t.text, "低");
    // The listener does not keep the row alive, so whoever calls SetB has to hold on to the row
    // for as long as its button should work.
    m.reset();
    b.Click();  // the dropped row is not called
    EXPECT_EQ(v, 1);
}

TEST(UIBool, ShowsByGetterAndToggles) {
    FakeText t;
    FakeButton b;
    b.label = &t;
    auto row = std::make_shared<UIBool>();
    row->button = &b;
    row->trueText = "开";
    row->falseText = "关";
    row->UpdateText();
    EXPECT_EQ(t.text, "关");  // no getter
    bool on = false;
    row->getter = [&] { return on; };
    row->toggleAction = [&] { on = !on; };
    // A null row in the list is skipped, and the row before it still gets its listener.
    UIBool::SetB({row, nullptr});
    b.Click();
    EXPECT_TRUE(on);
    EXPECT_EQ(t.text, "开");
    UIBool::OnBoolButtonClick(*row);
    EXPECT_EQ(t.text, "关");
}

// Covers two ways of having nothing to click: a row with no button set, and one whose object
// reports that it has no button.
TEST(UIBool, SetBSkipsRowsWithoutAButton) {
    FakeButton plain;
    plain.isButton = false;
    auto a = std::make_shared<UIBool>();
    auto b = std::make_shared<UIBool>();
    b->button = &plain;
    UIBool::SetB({a, b});
    EXPECT_TRUE(plain.listeners.empty());
    a->UpdateText();  // no button: nothing happens
}

// Surrounding whitespace, one sign and leading zeros are accepted, but the rest must be ASCII
// digits to the end. Values outside the int range give no result and are not clamped, and an empty
// optional keeps failure apart from a real 0.
TEST(ToolParseInt, ReadsWhatTheClassLibraryReads) {
    const struct {
        const char* in;
        std::optional<int> out;
    } cases[] = {
        {"0", 0},
        {"  42 ", 42},
        {"\t-7\n", -7},
        {"+300000", 300000},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"- 1", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
        {"1.0", std::nullopt},
        {"１２", std::nullopt},  // full-width digits are not ASCII
    };
    for (const auto& c : cases) EXPECT_EQ(Tool::ParseInt(c.in), c.out) << '"' << c.in << '"';
}

// 1e99 is a well-formed number but exceeds the float range, so it is refused like text and does
// not turn into infinity.
TEST(ToolParseFloat, ReadsDecimalsButNoInfinityOrNaN) {
    struct Case {
        const char* in;
        std::optional<float> out;
    } cases[] = {
        {"0.25", 0.25f}, {" -1.5 ", -1.5f}, {"+2", 2.0f},         {".5", 0.5f},
        {"1e3", 1000.0f}, {"", std::nullopt}, {"abc", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"1e99", std::nullopt}, {"1.5x", std::nullopt}, {"-", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Tool::ParseFloat(c.in), c.out) << '"' << c.in << '"';
}

}  // namespace
}  // namespace fh
