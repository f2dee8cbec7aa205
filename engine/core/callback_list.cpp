/*
 * Finds the method behind a persistent call and remembers the result, so repeated invocations skip
 * the registry search. Refresh compares what the binding was made for with the call as it is now,
 * and searches again when target, method, argument kind or registry generation differs.
 */
#include "engine/core/callback_list.h"

#include "engine/core/log.h"

namespace eng::callback_detail {

const Binding& Refresh(Binding& binding, const PersistentCall& call, Object& target, std::type_index signature) {
  const std::uint64_t generation = MethodRegistry::generation();
  // A failed search is remembered too: its null match is returned from here until one of the four
  // changes.
  if (binding.targetId == target.GetInstanceID() && binding.generation == generation &&
      binding.kind == call.argument.kind && binding.method == call.method) {
    return binding;
  }
  binding.targetId = target.GetInstanceID();
  binding.generation = generation;
  binding.kind = call.argument.kind;
  binding.method = call.method;
  binding.match = {};
  binding.dynamic = false;
  // Without a fixed argument a method taking the list's own arguments is preferred to a void() one.
  if (call.argument.kind == FixedArgument::Kind::None) {
    binding.match = MethodRegistry::FindDynamic(call.method, target, signature);
    binding.dynamic = binding.match.method != nullptr;
  }
  // Also the fallback when no method takes the list's arguments: a void() method can then still be
  // called, and dynamic stays false so that Invoke passes the fixed argument.
  if (binding.match.method == nullptr) {
    binding.match = MethodRegistry::FindFixed(call.method, target, call.argument.kind);
  }
  return binding;
}

void ReportMissingMethod(const PersistentCall& call, const Object& target) {
  if (call.argument.kind == FixedArgument::Kind::None) {
    Log::ErrorF("Method '{}' not found on {}", call.method, target.ToString());
  } else {
    Log::ErrorF("Method '{}' not found on {} for argument kind '{}'", call.method, target.ToString(),
                FixedArgumentKindName(call.argument.kind));
  }
}

}  // namespace eng::callback_detail
