#pragma once
// Fields of type CallbackList<A...>: the persistent calls are read from and written to scene files, and cloning
// remaps their object references into the clone. Runtime listeners belong to the live object and are not copied.
#include <stdexcept>
#include <string>

#include "engine/core/callback_list.h"
#include "engine/scene/asset_error.h"
#include "engine/scene/field_codecs.h"

namespace eng {

template <class... A>
struct FieldCodec<CallbackList<A...>> {
  static void Load(const nlohmann::json& in, CallbackList<A...>& value, FieldLoadContext& context) {
    const RefResolver resolver = [&context](const std::string& text) {
      if (!context.canResolve()) throw std::runtime_error("reference '" + text + "' where this file kind has none");
      return context.resolver()(text);
    };
    try {
      value.persistentCalls() = PersistentCallsFromJson(in, resolver);
    } catch (const AssetError&) {
      throw;
    } catch (const std::runtime_error& e) {
      context.Fail(e.what());
    }
  }

  static nlohmann::json Dump(const CallbackList<A...>& value, const FieldDumpContext& context) {
    const RefNamer namer = [&context](const Object* object) { return context.Name(object); };
    return PersistentCallsToJson(value.persistentCalls(), namer);
  }

  static void Clone(const CallbackList<A...>& source, CallbackList<A...>& target, const FieldCloneContext& context) {
    target.persistentCalls() = source.persistentCalls();
    RemapReferences(target.persistentCalls(), [&context](const Ref<Object>& ref) { return context.Map(ref); });
  }
};

}  // namespace eng
