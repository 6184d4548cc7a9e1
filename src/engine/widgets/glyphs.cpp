#include "engine/widgets/glyphs.h"

#include <imgui.h>

#include <bitset>
#include <memory>

#include "engine/core/utf8.h"

namespace fh::widgets {
namespace {

// ImGui's ImWchar is 16 bits here, so only the Basic Multilingual Plane can be in the atlas.
struct GlyphSet {
    std::bitset<0x10000> registered;
    std::bitset<0x10000> built;
    bool dirty = false;
};

GlyphSet& Set() {
    static auto* set = new GlyphSet();  // outlives static destructors that may still set texts
    return *set;
}

}  // namespace

void Glyphs::AddText(std::string_view text) {
    GlyphSet& set = Set();
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        if (cp >= 0x10000 || cp < 0x20) continue;
        if (!set.registered[cp]) {
            set.registered[cp] = true;
            if (!set.built[cp]) set.dirty = true;
        }
    }
}

bool Glyphs::Has(char32_t cp) {
    return cp < 0x10000 && Set().registered[cp];
}

bool Glyphs::Pending(char32_t cp) {
    return cp < 0x10000 && Set().registered[cp] && !Set().built[cp];
}

bool Glyphs::NeedsRebuild() {
    return Set().dirty;
}

std::vector<unsigned short> Glyphs::BuildRanges() {
    GlyphSet& set = Set();
    ImFontGlyphRangesBuilder builder;
    ImFontAtlas scratch;  // only for its static range tables
    builder.AddRanges(scratch.GetGlyphRangesChineseSimplifiedCommon());
    static const ImWchar kExtra[] = {
        0x2000, 0x206F,  // general punctuation: dashes, quotes, ellipsis
        0x3000, 0x303F,  // CJK punctuation
        0xFF00, 0xFFEF,  // full-width forms
        0x25A0, 0x25FF,  // geometric shapes
        0,
    };
    builder.AddRanges(kExtra);
    for (std::size_t cp = 0x20; cp < 0x10000; ++cp)
        if (set.registered[cp]) builder.AddChar(static_cast<ImWchar>(cp));
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    std::vector<unsigned short> out(ranges.begin(), ranges.end());
    if (out.empty() || out.back() != 0) out.push_back(0);
    set.built.reset();
    for (std::size_t k = 0; k + 1 < out.size(); k += 2)
        for (std::size_t cp = out[k]; cp <= out[k + 1]; ++cp) set.built[cp] = true;
    set.dirty = false;
    return out;
}

void Glyphs::Clear() {
    GlyphSet& set = Set();
    set.registered.reset();
    set.built.reset();
    set.dirty = false;
}

}  // namespace fh::widgets
