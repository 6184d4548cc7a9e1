#pragma once
// The screens' line breaking: every text a label shows gets zero-width spaces (U+200B) where a line may
// break — inside long digit runs, after operators, between digits and letters, around punctuation — since
// our layout breaks Chinese text only at those and between ideographs. Reading a label's text gives it
// back as assigned.
//
//   fh::ui::安装断行();   // once at start-up: every widgets::Label shows PreprocessText of its runs

#include <string>
#include <string_view>

#include "engine/widgets/label.h"

namespace fh::ui {

inline constexpr std::string_view kZwsp = "\u200B";

// The text with the break points inserted; empty text comes back unchanged. Pure.
std::string PreprocessText(std::string_view text);

// Every screen label is one: the widget layer shows each label's runs through PreprocessText once
// 安装断行 ran, and text() keeps the assigned text.
using FixedTextLabel = widgets::Label;

// Installs PreprocessText as the labels' text rewrite (idempotent).
void 安装断行();

}  // namespace fh::ui
