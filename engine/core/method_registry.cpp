#include "engine/core/method_registry.h"

#include <unordered_map>
#include <vector>

namespace eng {
namespace {

struct Registry {
  std::unordered_map<std::string, std::vector<std::unique_ptr<RegisteredMethod>>> byName;
  // Replaced registrations stay alive: a binding cached before the replacement may still point at one until it
  // notices the new generation.
  std::vector<std::unique_ptr<RegisteredMethod>> replaced;
  std::uint64_t generation = 0;
};

// Function-local, so that registrations made during static initialisation of any file find it constructed.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

bool DerivesFrom(const RegisteredMethod& derived, const RegisteredMethod& base) {
  return derived.owner != base.owner && base.catchesOwner(derived.throwOwner);
}

// The accepted registration with the most derived class. Candidates all accept the same object, so under single
// inheritance their classes form one chain; unrelated classes (multiple inheritance) keep the earlier registration.
template <class Accepts>
MethodRegistry::Match FindBest(const std::string& name, Object& target, Accepts accepts) {
  const Registry& registry = TheRegistry();
  const auto found = registry.byName.find(name);
  if (found == registry.byName.end()) return {};
  const std::type_index exact = typeid(target);
  MethodRegistry::Match best;
  for (const auto& method : found->second) {
    if (!accepts(*method)) continue;
    void* self = method->cast(&target);
    if (self == nullptr) continue;
    if (method->owner == exact) return {method.get(), self};
    if (best.method == nullptr || DerivesFrom(*method, *best.method)) best = {method.get(), self};
  }
  return best;
}

}  // namespace

void MethodRegistry::Check(const std::string& name, bool hasMethod) {
  if (name.empty()) throw std::invalid_argument("MethodRegistry::Register needs a method name");
  if (!hasMethod) throw std::invalid_argument("MethodRegistry::Register needs a method for '" + name + "'");
}

void MethodRegistry::Insert(std::unique_ptr<RegisteredMethod> method) {
  Registry& registry = TheRegistry();
  ++registry.generation;
  auto& sameName = registry.byName[method->name];
  for (auto& existing : sameName) {
    if (existing->owner == method->owner && existing->signature == method->signature) {
      registry.replaced.push_back(std::move(existing));
      existing = std::move(method);
      return;
    }
  }
  sameName.push_back(std::move(method));
}

MethodRegistry::Match MethodRegistry::FindFixed(const std::string& name, Object& target, FixedArgument::Kind kind) {
  using Kind = FixedArgument::Kind;
  const auto takes = [](Kind wanted) {
    return [wanted](const RegisteredMethod& m) { return m.takesFixed && m.fixedKind == wanted; };
  };
  Match match = FindBest(name, target, takes(kind));
  // Enum values are stored as their underlying int, so the two kinds feed each other's parameters.
  if (match.method == nullptr && kind == Kind::Int) match = FindBest(name, target, takes(Kind::Enum));
  if (match.method == nullptr && kind == Kind::Enum) match = FindBest(name, target, takes(Kind::Int));
  return match;
}

MethodRegistry::Match MethodRegistry::FindDynamic(const std::string& name, Object& target,
                                                  std::type_index signature) {
  return FindBest(name, target, [signature](const RegisteredMethod& m) { return m.signature == signature; });
}

std::uint64_t MethodRegistry::generation() { return TheRegistry().generation; }

}  // namespace eng
