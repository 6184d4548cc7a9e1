#pragma once
// The lifetime summary of the ranking screen and its time texts.

#include <string>

#include "records/player_data.h"

namespace fh {

// The lifetime summary sentence of the ranking screen.
std::string 生涯Desc(const 生涯Data& d);
// Game seconds as years and months (a month is 5 s, a year 60 s): "1年1月", "0月" below a month.
std::string 生涯SToY(int t);
// Real seconds as hours, minutes and seconds: "1小时1分1秒", "0秒" for 0 or less.
std::string 生涯SToH(int t);

}  // namespace fh
