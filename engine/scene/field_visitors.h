#pragma once
// Every registered component type and configuration object lists its fields once:
//   template <class V> void Visit(V& v) { v("speed", speed); v("target", target); }
// and the visitors below use that one list to load a record from JSON, dump it to JSON and clone it from another
// instance of the same type. How one field type is read, written and copied is FieldCodec<T> (field_codecs.h).
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/field_context.h"

namespace eng {

// The customization point. A specialization provides
//   static void Load(const nlohmann::json& in, T& value, FieldLoadContext& context);
//   static nlohmann::json Dump(const T& value, const FieldDumpContext& context);
// and optionally
//   static void Clone(const T& source, T& target, const FieldCloneContext& context);
// (without Clone the value is copy-assigned). Load reports problems through context.Fail / LogError.
template <class T>
struct FieldCodec;

namespace field_detail {

// Records its fields' addresses in visiting order, so a clone can pair them with the target's.
class CollectVisitor {
 public:
  template <class T>
  void operator()(const char* name, T& field) {
    fields_.emplace_back(name, static_cast<const void*>(&field));
  }
  const std::vector<std::pair<const char*, const void*>>& fields() const { return fields_; }

 private:
  std::vector<std::pair<const char*, const void*>> fields_;
};

}  // namespace field_detail

// A type whose fields can be visited: a component, a configuration object or a nested record.
template <class T>
concept VisitableRecord = requires(T& record, field_detail::CollectVisitor& visitor) { record.Visit(visitor); };

template <class T>
void CloneField(const T& source, T& target, const FieldCloneContext& context) {
  if constexpr (requires { FieldCodec<T>::Clone(source, target, context); }) {
    FieldCodec<T>::Clone(source, target, context);
  } else {
    target = source;
  }
}

class FieldLoadVisitor {
 public:
  FieldLoadVisitor(const nlohmann::json& object, FieldLoadContext& context) : object_(object), context_(context) {}

  template <class T>
  void operator()(const char* name, T& field) {
    visited_.emplace_back(name);
    const auto it = object_.find(name);
    if (it == object_.end()) return;  // a missing field keeps the code default
    FieldLoadContext::Scope scope(context_, name);
    FieldCodec<T>::Load(*it, field, context_);
  }

  const std::vector<std::string_view>& visited() const { return visited_; }
  // Where the load is, for a record that refuses a value it has read: context().Fail("...").
  const FieldLoadContext& context() const { return context_; }

 private:
  const nlohmann::json& object_;
  FieldLoadContext& context_;
  std::vector<std::string_view> visited_;
};

class FieldDumpVisitor {
 public:
  FieldDumpVisitor(nlohmann::json& out, const FieldDumpContext& context) : out_(out), context_(context) {}

  template <class T>
  void operator()(const char* name, T& field) {
    out_[name] = FieldCodec<T>::Dump(field, context_);
  }

 private:
  nlohmann::json& out_;
  const FieldDumpContext& context_;
};

class FieldCloneVisitor {
 public:
  FieldCloneVisitor(const std::vector<std::pair<const char*, const void*>>& sources, const FieldCloneContext& context)
      : sources_(sources), context_(context) {}

  template <class T>
  void operator()(const char* name, T& target) {
    // Source and target are the same type, so a mismatch means Visit does not list the same fields every time.
    if (index_ >= sources_.size() || std::strcmp(sources_[index_].first, name) != 0) {
      throw std::logic_error(fmt::format("Visit lists different fields on two instances (at '{}')", name));
    }
    const T& source = *static_cast<const T*>(sources_[index_++].second);
    CloneField(source, target, context_);
  }

 private:
  const std::vector<std::pair<const char*, const void*>>& sources_;
  const FieldCloneContext& context_;
  std::size_t index_ = 0;
};

namespace field_detail {
// Logs each key of `object` that names no visited field and is not reserved (a typo or a field since removed).
void ReportUnknownKeys(const nlohmann::json& object, const std::vector<std::string_view>& visited,
                       std::initializer_list<std::string_view> reserved, const FieldLoadContext& context);
}  // namespace field_detail

// Loads the fields present in a JSON object; absent ones keep their current values.
template <class R>
void LoadFields(R& record, const nlohmann::json& object, FieldLoadContext& context,
                std::initializer_list<std::string_view> reservedKeys = {}) {
  if (!object.is_object()) context.Fail(fmt::format("expected an object, got {}", object.type_name()));
  FieldLoadVisitor visitor(object, context);
  record.Visit(visitor);
  field_detail::ReportUnknownKeys(object, visitor.visited(), reservedKeys, context);
}

// Visit is not const (one list serves loading too); dumping only reads.
template <class R>
nlohmann::json DumpFields(const R& record, const FieldDumpContext& context) {
  nlohmann::json out = nlohmann::json::object();
  FieldDumpVisitor visitor(out, context);
  const_cast<R&>(record).Visit(visitor);
  return out;
}

template <class R>
void CloneFields(const R& source, R& target, const FieldCloneContext& context) {
  field_detail::CollectVisitor collect;
  const_cast<R&>(source).Visit(collect);
  FieldCloneVisitor visitor(collect.fields(), context);
  target.Visit(visitor);
}

}  // namespace eng
