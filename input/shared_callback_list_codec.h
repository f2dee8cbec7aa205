#pragma once
// Scene fields holding a callback list by shared pointer. A binding is copied by value into the routing module's
// lists and still has to be recognised there by its lists, so the copies share the list objects. null in the file
// (or left out) is no list; a cloned object gets lists of its own.
#include <memory>
#include <utility>

#include "engine/core/callback_list.h"
#include "engine/scene/callback_list_codec.h"
#include "engine/scene/field_codecs.h"

namespace eng {

template <class... A>
struct FieldCodec<std::shared_ptr<CallbackList<A...>>> {
  using List = CallbackList<A...>;

  static void Load(const nlohmann::json& in, std::shared_ptr<List>& value, FieldLoadContext& context) {
    if (in.is_null()) {
      value.reset();
      return;
    }
    auto loaded = std::make_shared<List>();
    FieldCodec<List>::Load(in, *loaded, context);
    value = std::move(loaded);
  }

  static nlohmann::json Dump(const std::shared_ptr<List>& value, const FieldDumpContext& context) {
    return value ? FieldCodec<List>::Dump(*value, context) : nlohmann::json();
  }

  static void Clone(const std::shared_ptr<List>& source, std::shared_ptr<List>& target,
                    const FieldCloneContext& context) {
    if (!source) {
      target.reset();
      return;
    }
    auto cloned = std::make_shared<List>();
    FieldCodec<List>::Clone(*source, *cloned, context);
    target = std::move(cloned);
  }
};

}  // namespace eng
