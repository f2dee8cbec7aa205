/*
 * Checks the registry that ties a component type to the name used in files: lookup by either key,
 * refusal of a second type or a second name, and the effect on the type's short name.
 */
#include "engine/scene/component_registry.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "scene_test_types.h"

namespace {

// Registered under a name unlike its class name, so the short name can be seen to come from the
// registration.
class Renamed : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V&) {}
};

class Impostor : public eng::Behaviour {
 public:
  template <class V>
  void Visit(V&) {}
};

TEST(ComponentRegistry, FindsByNameAndTypeAndRefusesClashes) {
  scenetest::RegisterSceneTestTypes();
  EXPECT_NO_THROW(eng::ComponentRegistry::Register<scenetest::Probe>("Probe")) << "the same pair again is fine";
  EXPECT_THROW(eng::ComponentRegistry::Register<Impostor>("Probe"), std::logic_error);
  EXPECT_THROW(eng::ComponentRegistry::Register<scenetest::Probe>("Probe2"), std::logic_error);
  const eng::ComponentType* probe = eng::ComponentRegistry::Find("Probe");
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(eng::ComponentRegistry::Find(typeid(scenetest::Probe)), probe);
  EXPECT_EQ(eng::ComponentRegistry::Find("Impostor"), nullptr);
}

TEST(ComponentRegistry, FileNameBecomesTheShortTypeName) {
  eng::ComponentRegistry::Register<Renamed>("Lantern");
  EXPECT_EQ(eng::ShortTypeName<Renamed>(), "Lantern");
}

}  // namespace
