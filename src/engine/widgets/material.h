#pragma once
// Named properties of the material that draws an image, written by effect components and read by its
// drawing. Images may share one material; an effect copies it first so that one widget changes alone.
// Every property name the effects read has one kind and a default (the effect table in material.cpp),
// as a shader declares its properties.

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

enum class PropertyKind { kFloat, kInt, kColor, kVector, kVectorArray, kTexture };

// A property the effects read: its kind and the value it has until a material sets it.
struct PropertyDecl {
    std::string_view name;
    PropertyKind kind;
    float f = 0;
    int i = 0;
    Color c{0, 0, 0, 0};
    Vec4 v{};
};
// The declaration of a property name, or null for a name no effect reads.
const PropertyDecl* FindPropertyDecl(std::string_view name);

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

    // A property that was never set, or was set with another kind, reads as its declared default, or
    // as the kind's zero (a colour as transparent black) when no effect declares it of that kind.
    float GetFloat(std::string_view key) const {
        if (auto v = Get<float>(key)) return *v;
        const PropertyDecl* d = Decl(key, PropertyKind::kFloat);
        return d ? d->f : 0.0f;
    }
    int GetInt(std::string_view key) const {
        if (auto v = Get<int>(key)) return *v;
        const PropertyDecl* d = Decl(key, PropertyKind::kInt);
        return d ? d->i : 0;
    }
    Color GetColor(std::string_view key) const {
        if (auto v = Get<Color>(key)) return *v;
        const PropertyDecl* d = Decl(key, PropertyKind::kColor);
        return d ? d->c : Color{0, 0, 0, 0};
    }
    Vec4 GetVector(std::string_view key) const {
        if (auto v = Get<Vec4>(key)) return *v;
        const PropertyDecl* d = Decl(key, PropertyKind::kVector);
        return d ? d->v : Vec4{};
    }
    std::vector<Vec4> GetVectorArray(std::string_view key) const {
        const auto it = props_.find(key);
        if (it != props_.end())
            if (const auto* v = std::get_if<std::vector<Vec4>>(&it->second)) return *v;
        return {};
    }
    // The array without a copy (drawing reads it every frame); null when it is not set as an array.
    const std::vector<Vec4>* FindVectorArray(std::string_view key) const {
        const auto it = props_.find(key);
        return it == props_.end() ? nullptr : std::get_if<std::vector<Vec4>>(&it->second);
    }
    std::string GetTexture(std::string_view key) const {
        const auto t = Get<TexturePath>(key);
        return t ? t->path : std::string{};
    }
    bool HasProperty(std::string_view key) const { return props_.find(key) != props_.end(); }

    // Changes whenever a property takes a different value, so drawings made from the properties are
    // made again only then.
    unsigned version() const { return version_; }

    // A copy for one widget (the properties as they are now).
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  private:
    struct TexturePath {
        std::string path;
        friend bool operator==(const TexturePath&, const TexturePath&) = default;
    };
    using Value = std::variant<float, int, Color, Vec4, std::vector<Vec4>, TexturePath>;

    static const PropertyDecl* Decl(std::string_view key, PropertyKind kind) {
        const PropertyDecl* d = FindPropertyDecl(key);
        return d && d->kind == kind ? d : nullptr;
    }

    template <class T>
    void Set(std::string_view key, T v) {
        const auto it = props_.find(key);
        if (it == props_.end()) {
            props_.emplace(std::string(key), Value(std::move(v)));
            ++version_;
            return;
        }
        if (const T* old = std::get_if<T>(&it->second); old && *old == v) return;
        it->second = std::move(v);
        ++version_;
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
    unsigned version_ = 0;
};

}  // namespace fh::widgets
