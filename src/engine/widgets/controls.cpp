/*
 * Implements the interactive widgets: pointer calls change a control's state, the state change
 * runs its action lists, and OnDraw paints whatever state is current. Button, TextInput and
 * ScrollView draw their background through Image, which finds textures through one resolver shared
 * by the images. Values pass through a single clamping or filtering step before they are stored,
 * so handlers see the final value. Text fields being edited are also kept in a shared list, which
 * relies on EndEditsNotDrawn being called after each drawn frame.
 */
#include "engine/widgets/controls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/utf8.h"
#include "engine/widgets/draw_context.h"
#include "engine/widgets/entry_templates.h"
#include "engine/widgets/glyphs.h"

namespace fh::widgets {
namespace {

// Held inside a function so that it exists on first use, whatever the order of static
// initialisation. It is empty until a resolver is installed, and callers test for that.
Image::TextureResolver& Resolver() {
    static Image::TextureResolver resolver;
    return resolver;
}

Color Shade(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// A steady colour per path, so two missing pictures are told apart on screen.
Color PlaceholderColor(const std::string& path) {
    // This is the 32-bit FNV-1a hash. Three of its bytes become the channels, each mapped to 0.35
    // to 0.75 so the tile is neither near black nor near white.
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : path) h = (h ^ ch) * 16777619u;
    return {0.35f + 0.4f * ((h & 0xFF) / 255.0f), 0.35f + 0.4f * (((h >> 8) & 0xFF) / 255.0f),
            0.35f + 0.4f * (((h >> 16) & 0xFF) / 255.0f), 1};
}

// Direct children are checked before any subtree is entered, so a label right under the widget
// wins over one nested in an earlier child.
Label* FirstLabel(const Widget& w) {
    for (std::size_t i = 0; i < w.child_count(); ++i) {
        Widget* c = w.child(i);
        if (auto* label = dynamic_cast<Label*>(c)) return label;
    }
    for (std::size_t i = 0; i < w.child_count(); ++i)
        if (Label* label = FirstLabel(*w.child(i))) return label;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- Image

void Image::SetTextureResolver(TextureResolver resolver) {
    Resolver() = std::move(resolver);
}

Image::Image(std::string name, std::string path) : Widget(std::move(name)), path_(std::move(path)) {
    set_raycast_target(true);
}

Material& Image::OwnMaterial() {
    // Each call copies again and drops the image's hold on the previous material, so a reference
    // from an earlier call must not be kept across a new one.
    material_ = material_ ? material_->Copy() : std::make_shared<Material>();
    return *material_;
}

void Image::set_fill_amount(float f) {
    fill_amount_ = std::clamp(f, 0.0f, 1.0f);
}

bool Image::HasPicture() const {
    if (path_.empty() || !Resolver()) return false;
    void* texture = nullptr;
    Vec2 size;
    // A resolver that reports success but leaves the texture null still counts as no picture.
    return Resolver()(path_, &texture, &size) && texture;
}

void Image::OnDraw(DrawContext& ctx) {
    Rect r = ScreenRect();
    r.w *= fill_amount_;
    if (r.w <= 0 || r.h <= 0) return;
    void* texture = nullptr;
    Vec2 size;
    // A failed lookup resets the pointer, so nothing the resolver may have written into it is
    // drawn.
    if (path_.empty() || !Resolver() || !Resolver()(path_, &texture, &size)) texture = nullptr;
    // The effect receives the rectangle already narrowed by the fill amount. If it declines, the
    // plain image is drawn instead.
    if (effect_ != Effect::kNone && material_ && DrawEffect(ctx, r, texture)) return;
    DrawPlain(ctx, r, texture);
}

void Image::DrawPlain(DrawContext& ctx, const Rect& r, void* texture) {
    if (texture) {
        // The right texture coordinate shrinks together with the rectangle, so a fill of 0.5 shows
        // the left half of the picture at its normal proportions instead of squeezing it.
        ctx.list()->AddImage(texture, {r.x, r.y}, {r.x + r.w, r.y + r.h}, {0, 0}, {fill_amount_, 1},
                             ctx.Col(tint_));
        return;
    }
    if (path_.empty()) {
        ctx.FillRect(r, tint_, rounding_);
        return;
    }
    // No picture: a framed tile in a colour of its own, crossed, so a missing picture is obvious.
    const Color base = PlaceholderColor(path_);
    const Color tinted{base.r * tint_.r, base.g * tint_.g, base.b * tint_.b, tint_.a};
    ctx.FillRect(r, tinted, rounding_);
    ctx.StrokeRect(r, Shade(tinted, 0.5f), 2, rounding_);
    ctx.list()->AddLine({r.x, r.y}, {r.x + r.w, r.y + r.h}, ctx.Col(Shade(tinted, 0.7f)), 1);
    ctx.list()->AddLine({r.x + r.w, r.y}, {r.x, r.y + r.h}, ctx.Col(Shade(tinted, 0.7f)), 1);
}

// ---------------------------------------------------------------- Button

Button::Button(std::string name, std::string_view text) : Image(std::move(name)) {
    set_tint({0.22f, 0.27f, 0.36f, 0.92f});
    set_rounding(6);
    set_size({160, 48});
    // The label wraps at the button's width: a long text grows in lines, never out of the sides.
    Label* label = Add<Label>("Text", text);
    label->Stretch(4);
    label->set_h_align(HAlign::kCenter);
    label->set_v_align(VAlign::kMiddle);
}

Label* Button::label() const {
    // Searched on each call and not cached, so the label child can be replaced or removed without
    // leaving a stale pointer.
    return FirstLabel(*this);
}

void Button::SetText(std::string_view text) {
    if (Label* l = label()) l->set_text(text);
}

void Button::Click() {
    // PointerClick ends up here too, so a click from code and one from the pointer obey the same
    // conditions.
    if (!interactable_ || !ActiveInHierarchy()) return;
    on_click.Invoke();
}

void Button::PointerEnter() {
    hovered_ = true;
    Image::PointerEnter();
}

void Button::PointerExit() {
    hovered_ = false;
    // Leaving the button also drops the pressed look, since the release may then happen elsewhere.
    pressed_ = false;
    Image::PointerExit();
}

void Button::PointerDown(const PointerEvent& e) {
    pressed_ = interactable_;
    Image::PointerDown(e);
}

void Button::PointerUp(const PointerEvent& e) {
    pressed_ = false;
    Image::PointerUp(e);
}

void Button::PointerClick(const PointerEvent& e) {
    Image::PointerClick(e);
    Click();
}

void Button::OnDraw(DrawContext& ctx) {
    // Hover and press shade the face; a button that is not interactable is dimmed.
    const Color face = tint();
    float f = 1;
    if (!interactable_)
        f = 0.6f;
    else if (pressed_)
        f = 0.8f;
    else if (hovered_)
        f = 1.2f;
    // Brightening can pass full intensity, so each channel is capped: 0.9 * 1.2 = 1.08 becomes 1.
    // Alpha is left alone.
    set_tint({std::min(1.0f, face.r * f), std::min(1.0f, face.g * f), std::min(1.0f, face.b * f), face.a});
    Image::OnDraw(ctx);
    set_tint(face);
}

// ---------------------------------------------------------------- Toggle

Toggle::Toggle(std::string name, std::string_view text, bool on) : Widget(std::move(name)), on_(on) {
    set_raycast_target(true);
    set_size({200, 40});
    Label* label = Add<Label>("Label", text);
    label->SetAnchors({0, 0}, {1, 1});
    label->set_pivot({0, 0.5f});
    label->set_size({-48, 0});
    label->set_position({48, 0});
    label->set_v_align(VAlign::kMiddle);
    label->set_wrap(false);
}

void Toggle::SetIsOn(bool on) {
    if (on == on_) return;
    // Stored before the handlers run, so a handler that sets the same value again returns at once
    // instead of looping.
    on_ = on;
    on_value_changed.Invoke(on_);
}

Label* Toggle::label() const {
    return FirstLabel(*this);
}

void Toggle::PointerClick(const PointerEvent& e) {
    Widget::PointerClick(e);
    if (interactable_ && ActiveInHierarchy()) SetIsOn(!on_);
}

void Toggle::OnDraw(DrawContext& ctx) {
    const Rect r = ScreenRect();
    // The box follows the row's height up to 36 scaled units and is centred in taller rows. The
    // tick strokes below are fractions of this side, so they scale with it.
    const float side = std::min(r.h, 36 * ScreenScale().y);
    const Rect box{r.x + 2, r.y + (r.h - side) / 2, side, side};
    ctx.FillRect(box, {0.15f, 0.17f, 0.22f, 0.95f}, 4);
    ctx.StrokeRect(box, {0.8f, 0.8f, 0.8f, interactable_ ? 1.0f : 0.5f}, 2, 4);
    if (on_) {
        const ImU32 c = ctx.Col({0.3f, 0.9f, 0.4f, 1});
        ctx.list()->AddLine({box.x + side * 0.2f, box.y + side * 0.55f},
                            {box.x + side * 0.42f, box.y + side * 0.78f}, c, side * 0.12f);
        ctx.list()->AddLine({box.x + side * 0.42f, box.y + side * 0.78f},
                            {box.x + side * 0.82f, box.y + side * 0.25f}, c, side * 0.12f);
    }
}

// ---------------------------------------------------------------- Slider

Slider::Slider(std::string name, float min, float max, float value) : Widget(std::move(name)) {
    set_raycast_target(true);
    set_size({240, 32});
    // The bounds are ordered before the value is clamped, because std::clamp needs low not above
    // high. The value is assigned directly, so construction runs no handlers.
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    value_ = Clamp(value);
}

float Slider::Clamp(float v) const {
    // NaN would pass through std::clamp unchanged, so it is turned into the minimum first.
    if (std::isnan(v)) v = min_;
    v = std::clamp(v, min_, max_);
    // Rounding can step outside fractional bounds, hence the second clamp. In a range of 0.4 to
    // 2.6, the value 2.6 rounds to 3 and is brought back to 2.
    if (whole_) v = std::clamp(std::round(v), std::ceil(min_), std::floor(max_));
    return v;
}

void Slider::SetRange(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    // Goes through SetValue, so handlers run if the new range moves the value and stay quiet if it
    // still fits.
    SetValue(value_);
}

void Slider::set_whole_numbers(bool whole) {
    whole_ = whole;
    SetValue(value_);
}

void Slider::SetValue(float v) {
    const float clamped = Clamp(v);
    // The comparison uses the clamped value, so dragging on past an end does not notify again.
    if (clamped == value_) return;
    value_ = clamped;
    on_value_changed.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
}

float Slider::normalized_value() const {
    // Equal bounds give 0 instead of a division by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetFromScreenX(float x) {
    if (!interactable_ || !ActiveInHierarchy()) return;
    const Rect r = ScreenRect();
    if (r.w <= 0) return;
    // A pointer 60 into a track 240 wide gives 0.25. Positions beyond either end are clamped in
    // SetNormalizedValue, so a drag may leave the slider.
    SetNormalizedValue((x - r.x) / r.w);
}

void Slider::PointerDown(const PointerEvent& e) {
    Widget::PointerDown(e);
    SetFromScreenX(e.position.x);
}

void Slider::Drag(const PointerEvent& e) {
    SetFromScreenX(e.position.x);
}

void Slider::OnDraw(DrawContext& ctx) {
    const Rect r = ScreenRect();
    const float track_h = std::max(4.0f, r.h * 0.25f);
    const Rect track{r.x, r.y + (r.h - track_h) / 2, r.w, track_h};
    ctx.FillRect(track, {0.2f, 0.2f, 0.25f, 0.9f}, track_h / 2);
    const float t = normalized_value();
    ctx.FillRect({track.x, track.y, track.w * t, track.h}, {0.85f, 0.65f, 0.2f, 1}, track_h / 2);
    const float knob = r.h * 0.42f;
    // The knob's centre travels the full width, so at either end half of it reaches past the
    // track.
    ctx.list()->AddCircleFilled({r.x + r.w * t, r.y + r.h / 2}, knob,
                                ctx.Col({0.95f, 0.95f, 0.95f, interactable_ ? 1.0f : 0.5f}));
}

// ---------------------------------------------------------------- TextInput

TextInput::TextInput(std::string name, std::string_view text) : Image(std::move(name)), text_(text) {
    set_tint({0.1f, 0.12f, 0.16f, 0.92f});
    set_rounding(4);
    set_size({240, 44});
    Glyphs::AddText(text_);
}

namespace {

// Fields being edited, as plain pointers that own nothing. BeginEdit adds a field; EndEdit and the
// destructor remove it, so no destroyed field stays listed.
std::vector<TextInput*>& Editing() {
    static std::vector<TextInput*> editing;
    return editing;
}
// Counts finished frames; EndEditsNotDrawn advances it.
unsigned g_draw_frame = 0;

}  // namespace

TextInput::~TextInput() {
    // Only the list entry goes; on_end_edit does not run for a field destroyed in mid-edit.
    std::erase(Editing(), this);
}

bool TextInput::AnyEditing() {
    return !Editing().empty();
}

void TextInput::EndEditsNotDrawn() {
    // OnDraw stamps a field with the count plus one. If the count was 7, fields drawn this frame
    // carry 8 and match after this increment, while a hidden one still holds an older number.
    ++g_draw_frame;
    // Iterates over a copy because EndEdit erases from the shared list.
    const auto editing = Editing();
    for (TextInput* input : editing)
        if (input->drawn_frame_ != g_draw_frame) input->EndEdit();
}

void TextInput::set_placeholder(std::string_view p) {
    placeholder_ = std::string(p);
    Glyphs::AddText(placeholder_);
}

void TextInput::SetText(std::string_view text) {
    text_ = std::string(text);
    Glyphs::AddText(text_);
}

// Works by code point: NextCodePoint moves i forward and the bytes it passed are copied whole, so
// a multi-byte character is never split. Dropped characters do not count towards the limit. As a
// decimal, "1-2.5.6" becomes "12.56": the minus is not first and the second point is refused.
std::string TextInput::Filter(std::string_view text) const {
    std::string out;
    int count = 0;
    bool seen_point = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t cp = NextCodePoint(text, i);
        if (character_limit_ > 0 && count >= character_limit_) break;
        bool keep = true;
        switch (content_type_) {
            case ContentType::kStandard:
                keep = cp != '\n' && cp != '\r' && cp != kReplacementChar;
                break;
            case ContentType::kInteger:
                keep = (cp >= '0' && cp <= '9') || (cp == '-' && out.empty());
                break;
            case ContentType::kDecimal:
                keep = (cp >= '0' && cp <= '9') || (cp == '-' && out.empty()) || (cp == '.' && !seen_point);
                if (cp == '.' && keep) seen_point = true;
                break;
        }
        if (!keep) continue;
        out.append(text.substr(start, i - start));
        ++count;
    }
    return out;
}

void TextInput::BeginEdit() {
    // The editing check also keeps the field from being listed twice.
    if (!interactable_ || editing_) return;
    editing_ = true;
    Editing().push_back(this);
    focus_pending_ = true;
    was_active_ = false;
}

void TextInput::Edit(std::string_view text) {
    // Text may arrive without a click, so editing starts here when needed. The second check stops
    // a field that is not interactable.
    if (!editing_) BeginEdit();
    if (!editing_) return;
    std::string filtered = Filter(text);
    if (filtered == text_) return;
    text_ = std::move(filtered);
    Glyphs::AddText(text_);
    on_value_changed.Invoke(text_);
}

void TextInput::EndEdit() {
    if (!editing_) return;
    // The state is cleared before the handlers run, so a handler may start a new edit, and a
    // nested EndEdit does nothing.
    editing_ = false;
    std::erase(Editing(), this);
    focus_pending_ = false;
    on_end_edit.Invoke(text_);
}

void TextInput::PointerClick(const PointerEvent& e) {
    Image::PointerClick(e);
    BeginEdit();
}

namespace {

// Handed to ImGui as user data for a single InputText call; both pointers refer to things that
// outlive that call.
struct EditData {
    std::vector<char>* buffer;
    const TextInput* input;
};

int EditCallback(ImGuiInputTextCallbackData* data) {
    auto* edit = static_cast<EditData*>(data->UserData);
    if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
        // BufTextLen leaves out the terminator, hence the extra byte. Resizing may move the
        // vector's storage, so ImGui must be given the new address.
        edit->buffer->resize(static_cast<std::size_t>(data->BufTextLen) + 1);
        data->Buf = edit->buffer->data();
    } else if (data->EventFlag == ImGuiInputTextFlags_CallbackEdit) {
        // Filter inside ImGui's own edit buffer, so the field shows what the text will be.
        const std::string typed(data->Buf, static_cast<std::size_t>(data->BufTextLen));
        const std::string kept = edit->input->Filter(typed);
        // Rewriting moves the cursor, so the buffer is left alone when nothing was filtered out.
        if (kept != typed) {
            data->DeleteChars(0, data->BufTextLen);
            data->InsertChars(0, kept.data(), kept.data() + kept.size());
        }
    }
    return 0;
}

}  // namespace

void TextInput::OnDraw(DrawContext& ctx) {
    // Stamped before the early returns, so a field too small to show text still counts as drawn
    // and keeps its edit.
    drawn_frame_ = g_draw_frame + 1;
    Image::OnDraw(ctx);
    const Rect r = ScreenRect();
    const float size = font_size_ * ScreenScale().y;
    if (!ctx.font() || size < 1) return;
    const float pad = 8 * ScreenScale().x;
    // Without an ImGui context there is no live field to show, so even a field being edited is
    // painted as plain text.
    if (!editing_ || !ImGui::GetCurrentContext()) {
        const bool empty = text_.empty();
        const std::string& shown = empty ? placeholder_ : text_;
        const Color c = empty ? Color{0.6f, 0.6f, 0.6f, text_color_.a} : text_color_;
        ctx.list()->PushClipRect({r.x, r.y}, {r.x + r.w, r.y + r.h}, true);
        ctx.Text(size, {r.x + pad, r.y + (r.h - size) / 2}, ctx.Col(c), shown.data(),
                 shown.data() + shown.size());
        ctx.list()->PopClipRect();
        return;
    }
    // While editing, ImGui's own text field takes the keys and the host's text (IME) events.
    ImGui::PushID(this);
    ImGui::PushFont(ctx.font());
    // ImGui scales from the font's own size: 36 wanted from a 24 font gives 1.5. The scale is put
    // back to 1 after the field.
    ImGui::SetWindowFontScale(size / ctx.font()->FontSize);
    // Image::OnDraw has already painted the background, so ImGui's own frame is made transparent.
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text,
                          ImVec4(text_color_.r, text_color_.g, text_color_.b, text_color_.a * ctx.alpha()));
    // The vertical padding centres the line: a height of 44 with text of 24 leaves 10 above it.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(pad, std::max(0.0f, (r.h - size) / 2)));
    ImGui::SetCursorScreenPos({r.x, r.y});
    ImGui::SetNextItemWidth(r.w);
    if (focus_pending_) ImGui::SetKeyboardFocusHere();
    // InputText needs a writable, terminated buffer, which is rebuilt from the stored text each
    // frame and grown by EditCallback.
    std::vector<char> buffer(text_.begin(), text_.end());
    buffer.push_back('\0');
    EditData edit{&buffer, this};
    ImGuiInputTextFlags flags = ImGuiInputTextFlags_CallbackResize | ImGuiInputTextFlags_CallbackEdit |
                                ImGuiInputTextFlags_EnterReturnsTrue;
    // These flags screen keys roughly, still letting through signs such as '+'; Filter applies the
    // exact rules.
    if (content_type_ == ContentType::kInteger) flags |= ImGuiInputTextFlags_CharsDecimal;
    if (content_type_ == ContentType::kDecimal) flags |= ImGuiInputTextFlags_CharsScientific;
    const bool entered = ImGui::InputText("##text", buffer.data(), buffer.size(), flags, EditCallback, &edit);
    const bool active = ImGui::IsItemActive();
    const bool deactivated = ImGui::IsItemDeactivated();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(2);
    ImGui::SetWindowFontScale(1);
    ImGui::PopFont();
    ImGui::PopID();
    // Runs after ImGui's stacks are popped, so handlers start from balanced state. The view stops
    // at the terminator because the buffer can be longer than the text after deletions.
    Edit(std::string_view(buffer.data()));
    if (active) was_active_ = true;
    // Returning here matters: the field is not active yet, and the test below would take that for
    // lost focus and end the edit at once.
    if (focus_pending_) {
        focus_pending_ = false;  // ImGui activates the field on the next frame
        return;
    }
    // Ends on Enter, on losing focus, or when the requested focus never arrived. EndEdit ignores
    // the call if a handler has already ended the edit.
    if (entered || deactivated || (was_active_ && !active) || (!was_active_ && !active)) EndEdit();
}

// ---------------------------------------------------------------- ScrollView

ScrollView::ScrollView(std::string name, LayoutAxis axis) : Image(std::move(name)), axis_(axis) {
    set_tint({0, 0, 0, 0.25f});
    set_size({400, 300});
    content_ = Add<Widget>("Content");
    LayoutSpec spec;
    spec.axis = axis;
    spec.fit_content = true;
    spec.spacing = 4;
    spec.stretch_cross = true;
    // The anchors span just the direction across the scroll axis; the length along it is left to
    // the layout's fit_content.
    if (axis == LayoutAxis::kVertical) {
        content_->SetAnchors({0, 0}, {1, 0});
        content_->set_size({0, 0});
    } else {
        content_->SetAnchors({0, 0}, {0, 1});
        content_->set_size({0, 0});
    }
    content_->set_pivot({0, 0});
    content_->SetLayout(spec);
}

Widget* ScrollView::AddEntry(std::string_view template_path) {
    Widget* entry = EntryTemplates::Instantiate(template_path, *content_);
    return entry;
}

void ScrollView::ClearEntries() {
    content_->DestroyChildren();
    SetScrollOffset(0);
}

float ScrollView::MaxScroll() const {
    const Vec2 view = RectSize();
    const Vec2 inner = content_->RectSize();
    // Content of 1000 in a view of 300 can scroll 700; content that fits gives 0, which disables
    // scrolling and hides the bar.
    return axis_ == LayoutAxis::kVertical ? std::max(0.0f, inner.y - view.y)
                                          : std::max(0.0f, inner.x - view.x);
}

void ScrollView::SetScrollOffset(float offset) {
    // NaN is replaced first because std::clamp would let it through and it would end up in the
    // content's position.
    offset_ = std::clamp(std::isnan(offset) ? 0.0f : offset, 0.0f, MaxScroll());
    Apply();
}

float ScrollView::normalized_position() const {
    const float max = MaxScroll();
    // Counts down as the offset grows: 175 of 700 gives 0.75. Content that cannot scroll reports
    // 1, the start.
    return max > 0 ? 1 - offset_ / max : 1;
}

void ScrollView::SetNormalizedPosition(float t) {
    SetScrollOffset((1 - std::clamp(t, 0.0f, 1.0f)) * MaxScroll());
}

void ScrollView::Apply() {
    if (axis_ == LayoutAxis::kVertical)
        content_->set_position({0, -offset_});
    else
        content_->set_position({-offset_, 0});
}

void ScrollView::Drag(const PointerEvent& e) {
    const Vec2 s = ScreenScale();
    // The pointer moves in screen pixels and the offset is in unscaled units, so the delta is
    // divided by the scale; a zero scale gives no movement. Subtracting makes the content follow
    // the pointer: 20 pixels down at scale 2 lowers the offset by 10.
    const float d =
        axis_ == LayoutAxis::kVertical ? (s.y != 0 ? e.delta.y / s.y : 0) : (s.x != 0 ? e.delta.x / s.x : 0);
    SetScrollOffset(offset_ - d);
}

void ScrollView::Scroll(float wheel) {
    // A positive wheel value moves towards the start.
    SetScrollOffset(offset_ - wheel * wheel_step_);
}

void ScrollView::OnDrawOver(DrawContext& ctx) {
    const float max = MaxScroll();
    if (max <= 0) return;
    // A thin bar along the far edge shows how much is hidden and where the view is.
    const Rect r = ScreenRect();
    const bool vertical = axis_ == LayoutAxis::kVertical;
    const float length = vertical ? r.h : r.w;
    // MaxScroll is unscaled while the rectangle is on the screen, so it is scaled before the two
    // are added.
    const float content = length + max * (vertical ? ScreenScale().y : ScreenScale().x);
    // A view of 300 over content of 1000 gives a thumb of 90. At half the scroll range it starts
    // at (300 - 90) * 0.5 = 105. The minimum of 16 keeps it visible for very long content.
    const float thumb = std::max(16.0f, length * length / content);
    const float at = (length - thumb) * (offset_ / max);
    const Rect bar =
        vertical ? Rect{r.x + r.w - 6, r.y + at, 4, thumb} : Rect{r.x + at, r.y + r.h - 6, thumb, 4};
    ctx.FillRect(bar, {1, 1, 1, 0.35f}, 2);
}

void ScrollView::OnDraw(DrawContext& ctx) {
    // The content may have grown or shrunk since the last frame.
    SetScrollOffset(offset_);
    Image::OnDraw(ctx);
}

}  // namespace fh::widgets
