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
    return PersistentCallsToJson(Calls(value), namer);
  }

  static void Clone(const CallbackList<A...>& source, CallbackList<A...>& target, const FieldCloneContext& context) {
    target.persistentCalls() = Calls(source);
    RemapReferences(target.persistentCalls(), [&context](const Ref<Object>& ref) { return context.Map(ref); });
  }

 private:
  // persistentCalls() is the list's one accessor; reading through it does not change the list.
  static std::vector<PersistentCall>& Calls(const CallbackList<A...>& list) {
    return const_cast<CallbackList<A...>&>(list).persistentCalls();
  }
};

}  // namespace eng
