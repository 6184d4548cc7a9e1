#pragma once
// The game's number formats and its stochastic rounding: Chinese numerals, compact counts in 万 and 亿,
// signed values and percentages. Fixed-point texts round the number as the player reads it (its shortest
// decimal form) to the wanted decimals, halves away from zero, so 0.125 shows as 0.13 and 2.675 as 2.68.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace fh {

class OptionButton;
class Rng;

class Tool {
  public:
    static constexpr std::array<std::string_view, 10> digits{"零", "一", "二", "三", "四",
                                                             "五", "六", "七", "八", "九"};
    static constexpr std::array<std::string_view, 5> units{"", "十", "百", "千", "万"};

    // `number` rounded down or up at random, up with the probability of its fraction; one draw of the
    // global generator either way. Saturates at the int range; NaN gives 0.
    static int RandomRound(float number);
    static int RandomRound(float number, Rng& rng);

    // Chinese numeral for 1..99999 ("十五", "一百零五"); 0 is "零"; anything else its decimal text.
    static std::string Convert(int number);

    // Compact count: plain within ±10000, then 万 with one decimal up to 90000, whole 万 above.
    static std::string 显示(int a);
    // As above, with 亿 above 100000000 (negative values keep to 万).
    static std::string 显示(int64_t a);
    // Signed fixed-point (0, 1 or 2 decimals by size), or with 百分比 a × 100 with two decimals and "%".
    static std::string 显示(float a, bool 百分比);
    // Fixed-point with 位数 decimals (chosen by size when negative), or a percentage without a sign.
    static std::string 显示1(float a, bool 百分比, int 位数);
    // At most one decimal, no trailing zero; "+" in front of a positive value when 正号.
    static std::string 去零保留1(float value, bool 百分比, bool 正号);

    // The shortest decimal text that reads back as `a` ("0.5", "2", "2.2"), the general number format.
    static std::string Shortest(float a);
    static std::string Shortest(double a);
    // `a` in fixed-point with `decimals` decimals, halves away from zero; no "-" on a text of zeros.
    static std::string Fixed(double a, int decimals);
    static std::string Fixed(float a, int decimals);

    // Greys the button's label; 恢复 gives it colour c. A missing button or label is left alone.
    static void 变灰(OptionButton* b);
    static void 恢复(OptionButton* b, const Color& c);
    static void 恢复(OptionButton* b, float r, float g, float bl, float a) { 恢复(b, Color{r, g, bl, a}); }

    // Float to int: truncated toward zero, saturated at the int range, NaN gives 0.
    static int SaturateToInt(double v);
    static int SaturateToInt(int64_t v);
    // a + b held at the ends of the range instead of overflowing (hostile saves hold any value).
    static int64_t SaturatingAdd(int64_t a, int64_t b);
    static int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<int64_t>(a) + b); }
    static int SaturatingSub(int a, int b) { return SaturateToInt(static_cast<int64_t>(a) - b); }

    // A typed whole number as the class library reads one: white space around it, one sign, ASCII digits;
    // none for anything else and for a value outside 32 bits.
    static std::optional<int> ParseInt(std::string_view s);
    // A typed decimal number: white space around it, one sign, digits with an optional point and
    // exponent; none for anything else and for a value outside the float range.
    static std::optional<float> ParseFloat(std::string_view s);
};

}  // namespace fh
