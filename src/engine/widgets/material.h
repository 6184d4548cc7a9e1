#pragma once
// Named properties of the material that draws an image, written by effect components and read by its
// drawing. Images may share one material; an effect copies it first so that one widget changes alone.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"

namespace fh::widgets {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(const Vec4&, const Vec4&) = default;
};

class Material {
  public:
    explicit Material(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    void SetFloat(std::string_view key, float v) { Set(key, v); }
    void SetInt(std::string_view key, int v) { Set(key, v); }
    void SetColor(std::string_view key, const Color& v) { Set(key, v); }
    void SetVector(std::string_view key, const Vec4& v) { Set(key, v); }
    void SetVectorArray(std::string_view key, std::vector<Vec4> v) { Set(key, std::move(v)); }
    // A texture by resource path.
    void SetTexture(std::string_view key, std::string path) { Set(key, TexturePath{std::move(path)}); }

    // A property that was never set, or was set with another kind, reads as the kind's zero (a colour
    // as transparent black), the way shader defaults do.
    float GetFloat(std::string_view key) const { return Get<float>(key).value_or(0.0f); }
    int GetInt(std::string_view key) const { return Get<int>(key).value_or(0); }
    Color GetColor(std::string_view key) const { return Get<Color>(key).value_or(Color{0, 0, 0, 0}); }
    Vec4 GetVector(std::string_view key) const { return Get<Vec4>(key).value_or(Vec4{}); }
    std::vector<Vec4> GetVectorArray(std::string_view key) const {
        return Get<std::vector<Vec4>>(key).value_or(std::vector<Vec4>{});
    }
    std::string GetTexture(std::string_view key) const {
        const auto t = Get<TexturePath>(key);
        return t ? t->path : std::string{};
    }
    bool HasProperty(std::string_view key) const { return props_.find(key) != props_.end(); }

    // A copy for one widget (the properties as they are now).
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  private:
    struct TexturePath {
        std::string path;
    };
    using Value = std::variant<float, int, Color, Vec4, std::vector<Vec4>, TexturePath>;

    template <class T>
    void Set(std::string_view key, T v) {
        const auto it = props_.find(key);
        if (it == props_.end())
            props_.emplace(std::string(key), Value(std::move(v)));
        else
            it->second = std::move(v);
    }
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const auto it = props_.find(key);
        if (it == props_.end()) return std::nullopt;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return std::nullopt;
    }

    std::string name_;
    std::map<std::string, Value, std::less<>> props_;
};

}  // namespace fh::widgets
