#pragma once
// Images, buttons, toggles, sliders, text inputs and scroll views. Each control's actions are plain
// handler lists, so screen tests press and type through the same calls the input router makes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/widgets/effects.h"
#include "engine/widgets/label.h"
#include "engine/widgets/material.h"
#include "engine/widgets/widget.h"

namespace fh::widgets {

// A picture by resource path, tinted. With no file behind the path it draws a placeholder, and with
// no path a plain rectangle in the tint (panels, bars).
class Image : public Widget {
  public:
    // Looks a picture up by path: its texture and pixel size; false when there is none. The host that
    // owns the renderer installs it.
    using TextureResolver = std::function<bool(const std::string& path, void** texture, Vec2* size)>;
    static void SetTextureResolver(TextureResolver resolver);

    explicit Image(std::string name = {}, std::string path = {});

    const std::string& path() const { return path_; }
    void set_path(std::string path) { path_ = std::move(path); }
    const Color& tint() const { return tint_; }
    void set_tint(const Color& c) { tint_ = c; }
    // Part of the picture shown from the left (bars); 1 shows all.
    float fill_amount() const { return fill_amount_; }
    void set_fill_amount(float f);
    float rounding() const { return rounding_; }
    void set_rounding(float r) { rounding_ = r; }
    bool HasPicture() const;

    // The material that draws the image, possibly shared with other images; null when it has none.
    const std::shared_ptr<Material>& material() const { return material_; }
    void set_material(std::shared_ptr<Material> m) { material_ = std::move(m); }
    // Gives this image its own copy of its material (a new one when it had none) and returns it.
    Material& OwnMaterial();
    // How the material's properties show on the image (drawn only while it has a material).
    Effect effect() const { return effect_; }
    void set_effect(Effect e) { effect_ = e; }
    // The pixels a per-pixel effect drew last; null before.
    const PixelBuffer* effect_pixels() const { return pixels_.get(); }

    void OnDraw(DrawContext& ctx) override;

  private:
    // The image without effect: its picture, a rectangle in the tint, or the placeholder.
    void DrawPlain(DrawContext& ctx, const Rect& r, void* texture);
    // Draws the effect (effects.cpp); false when the effect draws nothing of its own.
    bool DrawEffect(DrawContext& ctx, const Rect& r, void* texture);

    std::string path_;
    std::shared_ptr<Material> material_;
    Effect effect_ = Effect::kNone;
    std::unique_ptr<PixelBuffer> pixels_;
    const Material* pixels_material_ = nullptr;  // what the pixels were made from
    unsigned pixels_for_ = 0;
    Vec2 pixels_pivot_;
    bool pixels_shows_ = false;
    Color tint_{1, 1, 1, 1};
    float fill_amount_ = 1;
    float rounding_ = 0;
};

// A clickable image with a label child named "Text".
class Button : public Image {
  public:
    explicit Button(std::string name = {}, std::string_view text = {});

    // The label among the children (the first one found), or null.
    Label* label() const;
    // The label's text, when there is a label.
    void SetText(std::string_view text);

    Action<> on_click;
    bool interactable() const { return interactable_; }
    void set_interactable(bool i) { interactable_ = i; }
    // Runs the click actions as a click of the player would: only when shown and interactable.
    void Click();

    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }

    void PointerEnter() override;
    void PointerExit() override;
    void PointerDown(const PointerEvent& e) override;
    void PointerUp(const PointerEvent& e) override;
    void PointerClick(const PointerEvent& e) override;
    bool HandlesPress() const override { return true; }
    void OnDraw(DrawContext& ctx) override;

  private:
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

// An on/off box with a label child named "Label" to its right.
class Toggle : public Widget {
  public:
    explicit Toggle(std::string name = {}, std::string_view text = {}, bool on = false);

    bool is_on() const { return on_; }
    // Runs on_value_changed when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { on_ = on; }
    Action<bool> on_value_changed;
    bool interactable() const { return interactable_; }
    void set_interactable(bool i) { interactable_ = i; }
    Label* label() const;

    void PointerClick(const PointerEvent& e) override;
    bool HandlesPress() const override { return true; }
    void OnDraw(DrawContext& ctx) override;

  private:
    bool on_ = false;
    bool interactable_ = true;
};

// A horizontal slider between min and max.
class Slider : public Widget {
  public:
    explicit Slider(std::string name = {}, float min = 0, float max = 1, float value = 0);

    float min_value() const { return min_; }
    float max_value() const { return max_; }
    // Reversed bounds are swapped; the value is clamped again.
    void SetRange(float min, float max);
    bool whole_numbers() const { return whole_; }
    void set_whole_numbers(bool whole);
    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); runs on_value_changed when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalized_value() const;
    void SetNormalizedValue(float t);
    Action<float> on_value_changed;
    bool interactable() const { return interactable_; }
    void set_interactable(bool i) { interactable_ = i; }

    void PointerDown(const PointerEvent& e) override;
    void Drag(const PointerEvent& e) override;
    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnDraw(DrawContext& ctx) override;

  private:
    float Clamp(float v) const;
    void SetFromScreenX(float x);

    float min_, max_, value_;
    bool whole_ = false;
    bool interactable_ = true;
};

// A one-line text field. It acts when editing ends (focus lost or Enter), never per keystroke; the
// host's text events (Chinese input included) reach it through ImGui's text input.
class TextInput : public Image {
  public:
    enum class ContentType { kStandard, kInteger, kDecimal };

    explicit TextInput(std::string name = {}, std::string_view text = {});
    ~TextInput() override;
    // Whether some text field is being edited (the UI then takes the keyboard and the mouse).
    static bool AnyEditing();
    // After a frame is drawn: a field that was being edited but was not drawn (hidden, or its screen
    // gone) ends its edit, as losing focus does.
    static void EndEditsNotDrawn();

    const std::string& text() const { return text_; }
    // Sets the shown text without running any action (a refused edit shows the stored value again).
    void SetText(std::string_view text);
    const std::string& placeholder() const { return placeholder_; }
    void set_placeholder(std::string_view p);
    ContentType content_type() const { return content_type_; }
    void set_content_type(ContentType t) { content_type_ = t; }
    // Most code points kept; 0 is no limit.
    int character_limit() const { return character_limit_; }
    void set_character_limit(int n) { character_limit_ = n < 0 ? 0 : n; }
    float font_size() const { return font_size_; }
    void set_font_size(float s) { font_size_ = s > 0 ? s : font_size_; }
    const Color& text_color() const { return text_color_; }
    void set_text_color(const Color& c) { text_color_ = c; }
    bool interactable() const { return interactable_; }
    void set_interactable(bool i) { interactable_ = i; }

    bool editing() const { return editing_; }
    void BeginEdit();
    // The text while typing: filtered by the content type and the limit; runs on_value_changed.
    void Edit(std::string_view text);
    // Ends editing and runs on_end_edit with the text; nothing when it was not editing.
    void EndEdit();
    // What the content type lets through of a typed text.
    std::string Filter(std::string_view text) const;

    Action<std::string> on_value_changed;
    Action<std::string> on_end_edit;

    void PointerClick(const PointerEvent& e) override;
    bool HandlesPress() const override { return true; }
    void OnDraw(DrawContext& ctx) override;

  private:
    std::string text_;
    std::string placeholder_;
    ContentType content_type_ = ContentType::kStandard;
    int character_limit_ = 0;
    float font_size_ = 24;
    Color text_color_{1, 1, 1, 1};
    bool interactable_ = true;
    bool editing_ = false;
    unsigned drawn_frame_ = 0;
    bool focus_pending_ = false;
    bool was_active_ = false;
};

// A clipped viewport over a content child named "Content", which lists its children top to bottom
// (or left to right) and grows with them. Entries come from the registered entry templates.
class ScrollView : public Image {
  public:
    explicit ScrollView(std::string name = {}, LayoutAxis axis = LayoutAxis::kVertical);

    Widget* content() const { return content_; }
    LayoutAxis axis() const { return axis_; }
    // Makes one entry from the template under the content; null when the path is not registered.
    Widget* AddEntry(std::string_view template_path);
    void ClearEntries();

    // How far the content is scrolled, in pixels from its start.
    float scroll_offset() const { return offset_; }
    void SetScrollOffset(float offset);
    // How far the content can scroll.
    float MaxScroll() const;
    // 1 at the start (top), 0 at the end, as scroll bars count.
    float normalized_position() const;
    void SetNormalizedPosition(float t);
    float wheel_step() const { return wheel_step_; }
    void set_wheel_step(float s) { wheel_step_ = s; }

    void Drag(const PointerEvent& e) override;
    void Scroll(float wheel) override;
    bool HandlesDrag() const override { return true; }
    bool HandlesScroll() const override { return true; }
    bool ClipsChildren() const override { return true; }
    void OnDraw(DrawContext& ctx) override;
    void OnDrawOver(DrawContext& ctx) override;

  private:
    void Apply();

    Widget* content_;
    LayoutAxis axis_;
    float offset_ = 0;
    float wheel_step_ = 60;
};

}  // namespace fh::widgets
