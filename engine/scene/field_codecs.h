#pragma once
// The built-in field types: bool, integers (saturated into range), floating point, strings, enums (number or
// registered member name), the math types (JSON arrays), object references ("#id" / "#id:Type", or the catalog
// address of a data asset for fields of an asset type), curves, vectors and name maps of any supported type and
// nested records with their own Visit. Other services specialize FieldCodec for their types.
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/animation_curve.h"
#include "engine/core/animation_curve_json.h"
#include "engine/core/curve_field.h"
#include "engine/core/game_object.h"
#include "engine/core/math/color.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"
#include "engine/core/object.h"
#include "engine/core/type_names.h"
#include "engine/scene/curve_asset.h"
#include "engine/scene/field_visitors.h"

namespace eng {

namespace field_detail {

// Whole numbers clamped into [min, max]; out-of-range values are logged and saturated, fractions are an error.
std::int64_t LoadSigned(const nlohmann::json& in, std::int64_t min, std::int64_t max, FieldLoadContext& context);
std::uint64_t LoadUnsigned(const nlohmann::json& in, std::uint64_t max, FieldLoadContext& context);
double LoadDouble(const nlohmann::json& in, FieldLoadContext& context);
float LoadFloat(const nlohmann::json& in, FieldLoadContext& context);
// The shortest decimal that reads back as the same float, so dumps say 0.1 rather than 0.10000000149011612.
nlohmann::json FloatToJson(float value);
// An array of exactly `count` numbers.
void LoadFloats(const nlohmann::json& in, float* out, std::size_t count, FieldLoadContext& context);
nlohmann::json FloatsToJson(const float* values, std::size_t count);
std::string LoadString(const nlohmann::json& in, FieldLoadContext& context);

template <class I>
I LoadInteger(const nlohmann::json& in, FieldLoadContext& context) {
  if constexpr (std::is_signed_v<I>) {
    return static_cast<I>(LoadSigned(in, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), context));
  } else {
    return static_cast<I>(LoadUnsigned(in, std::numeric_limits<I>::max(), context));
  }
}

// A resolved reference seen as a T: the object itself, or for "#id" on a field of component type, the first
// component of that type on the object.
template <class T>
T* AsReferenced(Object* object) {
  if (auto* typed = dynamic_cast<T*>(object)) return typed;
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    for (const auto& component : gameObject->components()) {
      if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
  }
  return nullptr;
}

// Whether the asset loader reads objects of this type from files, so a field of it can name one by address.
bool IsAssetType(const std::type_info& type);
// The shared data asset at `address` (AssetLoader::LoadShared); a failure names the field and the asset's file.
Object& LoadAsset(const std::string& address, const std::type_info& type, FieldLoadContext& context);
// The address of an asset the loader holds, or null.
const std::string* AddressOfAsset(const Object* object);

template <class T>
Object* AsObject(T* pointer) {
  if constexpr (std::is_convertible_v<T*, Object*>) {
    return pointer;
  } else {
    return dynamic_cast<Object*>(pointer);
  }
}

}  // namespace field_detail

template <>
struct FieldCodec<bool> {
  static void Load(const nlohmann::json& in, bool& value, FieldLoadContext& context) {
    if (!in.is_boolean()) context.Fail(fmt::format("expected true or false, got {}", in.type_name()));
    value = in.get<bool>();
  }
  static nlohmann::json Dump(bool value, const FieldDumpContext&) { return value; }
};

template <class I>
  requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
struct FieldCodec<I> {
  static void Load(const nlohmann::json& in, I& value, FieldLoadContext& context) {
    value = field_detail::LoadInteger<I>(in, context);
  }
  static nlohmann::json Dump(I value, const FieldDumpContext&) {
    // Character types would otherwise become strings.
    if constexpr (std::is_signed_v<I>) {
      return static_cast<std::int64_t>(value);
    } else {
      return static_cast<std::uint64_t>(value);
    }
  }
};

template <>
struct FieldCodec<float> {
  static void Load(const nlohmann::json& in, float& value, FieldLoadContext& context) {
    value = field_detail::LoadFloat(in, context);
  }
  static nlohmann::json Dump(float value, const FieldDumpContext&) { return field_detail::FloatToJson(value); }
};

template <>
struct FieldCodec<double> {
  static void Load(const nlohmann::json& in, double& value, FieldLoadContext& context) {
    value = field_detail::LoadDouble(in, context);
  }
  static nlohmann::json Dump(double value, const FieldDumpContext&) { return value; }
};

template <>
struct FieldCodec<std::string> {
  static void Load(const nlohmann::json& in, std::string& value, FieldLoadContext& context) {
    value = field_detail::LoadString(in, context);
  }
  static nlohmann::json Dump(const std::string& value, const FieldDumpContext&) { return value; }
};

template <class E>
  requires std::is_enum_v<E>
struct FieldCodec<E> {
  static void Load(const nlohmann::json& in, E& value, FieldLoadContext& context) {
    using U = std::underlying_type_t<E>;
    if (in.is_string()) {
      const auto& name = in.get_ref<const std::string&>();
      const std::optional<E> member = EnumFromName<E>(name);
      if (!member) context.Fail(fmt::format("'{}' is not a member of {}", name, ShortTypeName<E>()));
      value = *member;
    } else if (in.is_number()) {
      value = static_cast<E>(field_detail::LoadInteger<U>(in, context));
    } else {
      context.Fail(fmt::format("expected a member name of {} or a number, got {}", ShortTypeName<E>(), in.type_name()));
    }
  }
  static nlohmann::json Dump(E value, const FieldDumpContext&) {
    using U = std::underlying_type_t<E>;
    if (const std::string* name = type_names_detail::FindEnumName(typeid(E), type_names_detail::EnumKey(value))) {
      return *name;
    }
    if constexpr (std::is_signed_v<U>) {
      return static_cast<std::int64_t>(static_cast<U>(value));
    } else {
      return static_cast<std::uint64_t>(static_cast<U>(value));
    }
  }
};

namespace field_detail {
// The math types go through JSON arrays of their float members.
struct Vector2Parts {
  static Vector2 FromParts(const std::array<float, 2>& p) { return {p[0], p[1]}; }
  static std::array<float, 2> ToParts(const Vector2& v) { return {v.x, v.y}; }
};
struct Vector3Parts {
  static Vector3 FromParts(const std::array<float, 3>& p) { return {p[0], p[1], p[2]}; }
  static std::array<float, 3> ToParts(const Vector3& v) { return {v.x, v.y, v.z}; }
};
struct Vector4Parts {
  static Vector4 FromParts(const std::array<float, 4>& p) { return {p[0], p[1], p[2], p[3]}; }
  static std::array<float, 4> ToParts(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
};
struct ColorParts {
  static Color FromParts(const std::array<float, 4>& p) { return {p[0], p[1], p[2], p[3]}; }
  static std::array<float, 4> ToParts(const Color& c) { return {c.r, c.g, c.b, c.a}; }
};
struct RectParts {
  static Rect FromParts(const std::array<float, 4>& p) { return {p[0], p[1], p[2], p[3]}; }
  static std::array<float, 4> ToParts(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
};
struct QuaternionParts {
  static Quaternion FromParts(const std::array<float, 4>& p) { return {p[0], p[1], p[2], p[3]}; }
  static std::array<float, 4> ToParts(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
};

template <class T, class Parts, std::size_t N>
struct PartsCodec {
  static void Load(const nlohmann::json& in, T& value, FieldLoadContext& context) {
    std::array<float, N> parts{};
    LoadFloats(in, parts.data(), N, context);
    value = Parts::FromParts(parts);
  }
  static nlohmann::json Dump(const T& value, const FieldDumpContext&) {
    const std::array<float, N> parts = Parts::ToParts(value);
    return FloatsToJson(parts.data(), N);
  }
};
}  // namespace field_detail

// [x, y]
template <>
struct FieldCodec<Vector2> : field_detail::PartsCodec<Vector2, field_detail::Vector2Parts, 2> {};
// [x, y, z]
template <>
struct FieldCodec<Vector3> : field_detail::PartsCodec<Vector3, field_detail::Vector3Parts, 3> {};
// [x, y, z, w]
template <>
struct FieldCodec<Vector4> : field_detail::PartsCodec<Vector4, field_detail::Vector4Parts, 4> {};
// [r, g, b, a]
template <>
struct FieldCodec<Color> : field_detail::PartsCodec<Color, field_detail::ColorParts, 4> {};
// [x, y, width, height]
template <>
struct FieldCodec<Rect> : field_detail::PartsCodec<Rect, field_detail::RectParts, 4> {};
// [x, y, z, w]
template <>
struct FieldCodec<Quaternion> : field_detail::PartsCodec<Quaternion, field_detail::QuaternionParts, 4> {};

// "#id" (the object, or its first component of the field's type) or "#id:Type" (that component); null is empty. A
// field of an asset type (a material, a sprite...) also takes the catalog address of a data asset, shared with
// every other field naming it, and dumps it back as that address.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Load(const nlohmann::json& in, Ref<T>& value, FieldLoadContext& context) {
    if (in.is_null()) {
      value.reset();
      return;
    }
    if (!in.is_string()) {
      context.Fail(fmt::format("expected a reference \"#id\"{} or null, got {}",
                               IsAssetField() ? ", an asset address" : "", in.type_name()));
    }
    const auto& text = in.get_ref<const std::string&>();
    if (!text.starts_with('#') && IsAssetField()) {
      value = LoadAsset(text, context);
      return;
    }
    const Ref<Object> target = context.Resolve(text);
    T* typed = field_detail::AsReferenced<T>(target.get());
    if (!typed) {
      context.Fail(fmt::format("reference '{}' names {}; expected {}", text,
                               target ? target->ToString() : std::string("nothing"), ShortTypeName<T>()));
    }
    value = Ref<T>(typed);
  }
  static nlohmann::json Dump(const Ref<T>& value, const FieldDumpContext& context) {
    const Object* object = field_detail::AsObject(value.get());
    if (!object) return nullptr;
    const std::string name = context.Name(object);
    if (!name.empty()) return name;
    if (const std::string* address = field_detail::AddressOfAsset(object)) return *address;
    return nullptr;
  }
  static void Clone(const Ref<T>& source, Ref<T>& target, const FieldCloneContext& context) {
    Object* object = field_detail::AsObject(source.get());
    if (!object) {
      target = source;  // empty or already destroyed: nothing to map
      return;
    }
    T* mapped = dynamic_cast<T*>(context.Map(Ref<Object>(object)).get());
    target = mapped ? Ref<T>(mapped) : source;
  }

 private:
  static bool IsAssetField() {
    if constexpr (std::is_convertible_v<T*, Object*>) {
      return field_detail::IsAssetType(typeid(T));
    } else {
      return false;  // an interface is never loaded from a file
    }
  }
  static Ref<T> LoadAsset(const std::string& address, FieldLoadContext& context) {
    Object& asset = field_detail::LoadAsset(address, typeid(T), context);
    T* typed = dynamic_cast<T*>(&asset);
    if (!typed) {
      context.Fail(fmt::format("asset '{}' is {}; expected {}", address, asset.ToString(), ShortTypeName<T>()));
    }
    return Ref<T>(typed);
  }
};

template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
  static void Load(const nlohmann::json& in, std::vector<T, A>& value, FieldLoadContext& context) {
    if (!in.is_array()) context.Fail(fmt::format("expected an array, got {}", in.type_name()));
    std::vector<T, A> loaded;
    loaded.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
      FieldLoadContext::Scope scope(context, i);
      T element{};
      FieldCodec<T>::Load(in[i], element, context);
      loaded.push_back(std::move(element));
    }
    value = std::move(loaded);
  }
  static nlohmann::json Dump(const std::vector<T, A>& value, const FieldDumpContext& context) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& element : value) out.push_back(FieldCodec<T>::Dump(element, context));
    return out;
  }
  static void Clone(const std::vector<T, A>& source, std::vector<T, A>& target, const FieldCloneContext& context) {
    std::vector<T, A> cloned;
    cloned.reserve(source.size());
    for (const auto& element : source) {
      T copy{};
      CloneField<T>(element, copy, context);
      cloned.push_back(std::move(copy));
    }
    target = std::move(cloned);
  }
};

// An ordered set, written as an array.
template <class T, class C, class A>
struct FieldCodec<std::set<T, C, A>> {
  static void Load(const nlohmann::json& in, std::set<T, C, A>& value, FieldLoadContext& context) {
    std::vector<T> elements;
    FieldCodec<std::vector<T>>::Load(in, elements, context);
    value = std::set<T, C, A>(elements.begin(), elements.end());
  }
  static nlohmann::json Dump(const std::set<T, C, A>& value, const FieldDumpContext& context) {
    return FieldCodec<std::vector<T>>::Dump(std::vector<T>(value.begin(), value.end()), context);
  }
};

// Values by name, written as a JSON object.
template <class T, class C, class A>
struct FieldCodec<std::map<std::string, T, C, A>> {
  static void Load(const nlohmann::json& in, std::map<std::string, T, C, A>& value, FieldLoadContext& context) {
    if (!in.is_object()) context.Fail(fmt::format("expected an object, got {}", in.type_name()));
    std::map<std::string, T, C, A> loaded;
    for (const auto& item : in.items()) {
      FieldLoadContext::Scope scope(context, item.key());
      T element{};
      FieldCodec<T>::Load(item.value(), element, context);
      loaded.emplace(item.key(), std::move(element));
    }
    value = std::move(loaded);
  }
  static nlohmann::json Dump(const std::map<std::string, T, C, A>& value, const FieldDumpContext& context) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, element] : value) out[name] = FieldCodec<T>::Dump(element, context);
    return out;
  }
  static void Clone(const std::map<std::string, T, C, A>& source, std::map<std::string, T, C, A>& target,
                    const FieldCloneContext& context) {
    std::map<std::string, T, C, A> cloned;
    for (const auto& [name, element] : source) {
      T copy{};
      CloneField<T>(element, copy, context);
      cloned.emplace(name, std::move(copy));
    }
    target = std::move(cloned);
  }
};

// An optional value: null in the file (or left out) is none.
template <class T>
struct FieldCodec<std::optional<T>> {
  static void Load(const nlohmann::json& in, std::optional<T>& value, FieldLoadContext& context) {
    if (in.is_null()) {
      value.reset();
      return;
    }
    T loaded{};
    FieldCodec<T>::Load(in, loaded, context);
    value = std::move(loaded);
  }
  static nlohmann::json Dump(const std::optional<T>& value, const FieldDumpContext& context) {
    return value ? FieldCodec<T>::Dump(*value, context) : nlohmann::json();
  }
  static void Clone(const std::optional<T>& source, std::optional<T>& target, const FieldCloneContext& context) {
    if (!source) {
      target.reset();
      return;
    }
    T copy{};
    CloneField<T>(*source, copy, context);
    target = std::move(copy);
  }
};

// A keyframed curve: {"keys": [[time, value, inTangent, outTangent], ...]}.
template <>
struct FieldCodec<AnimationCurve> {
  static void Load(const nlohmann::json& in, AnimationCurve& value, FieldLoadContext& context) {
    try {
      value = CurveFromJson(in);
    } catch (const std::runtime_error& e) {
      context.Fail(e.what());
    }
  }
  static nlohmann::json Dump(const AnimationCurve& value, const FieldDumpContext&) { return CurveToJson(value); }
};

// A curve inline, or the catalog address of a curve asset (dumped back as the address).
template <>
struct FieldCodec<CurveField> {
  static void Load(const nlohmann::json& in, CurveField& value, FieldLoadContext& context) {
    if (!in.is_string()) {
      AnimationCurve curve;
      FieldCodec<AnimationCurve>::Load(in, curve, context);
      value = CurveField(std::move(curve));
      return;
    }
    const auto& address = in.get_ref<const std::string&>();
    if (address.starts_with('#')) {
      context.Fail(fmt::format("'{}' is a reference; a curve is {{\"keys\": [...]}} or an asset address", address));
    }
    const auto* asset = dynamic_cast<const CurveAsset*>(&field_detail::LoadAsset(address, typeid(CurveAsset), context));
    if (!asset) context.Fail(fmt::format("asset '{}' is not a curve", address));
    value = CurveField(asset->curve, address);
  }
  static nlohmann::json Dump(const CurveField& value, const FieldDumpContext&) {
    if (!value.address().empty()) return value.address();
    return CurveToJson(value.curve());
  }
};

// A nested record: a JSON object of its visited fields.
template <class R>
  requires(VisitableRecord<R> && !std::is_convertible_v<R*, Object*>)
struct FieldCodec<R> {
  static void Load(const nlohmann::json& in, R& value, FieldLoadContext& context) { LoadFields(value, in, context); }
  static nlohmann::json Dump(const R& value, const FieldDumpContext& context) { return DumpFields(value, context); }
  static void Clone(const R& source, R& target, const FieldCloneContext& context) {
    CloneFields(source, target, context);
  }
};

}  // namespace eng
