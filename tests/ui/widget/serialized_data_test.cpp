// Reading a SerializedData's objects by position and by name and type.
#include "ui/widget/serialized_data.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/headless_fixture.h"
#include "ui/widget/button_element.h"

namespace {

using GameLib::UI::ButtonElement;

// As the hall's level button carries it: a button and a label, plus a decoy image named like the label and a
// second label of the same name further down.
class SerializedDataGet : public testsupport::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Each component sits on an object of its own, which allows three of them to share the name
    // "levelText".
    data = eng::GameObject::Create("level button")->AddComponent<GameLib::UI::SerializedData>();
    button = eng::GameObject::Create("buttonElement")->AddComponent<ButtonElement>();
    decoy = eng::GameObject::Create("levelText")->AddComponent<eng::Image>();
    label = eng::GameObject::Create("levelText")->AddComponent<eng::Text>();
    second = eng::GameObject::Create("levelText")->AddComponent<eng::Text>();
    // The order matters to both kinds of lookup. By position the button is 0, the decoy 1, the
    // label 2, the second label 3 and the scene object 4; by name the first fitting entry wins, so
    // the decoy stands before the label on purpose.
    data->objects = {button, decoy, label, second, button->gameObject()};
  }
  GameLib::UI::SerializedData* data = nullptr;
  ButtonElement* button = nullptr;
  eng::Image* decoy = nullptr;
  eng::Text* label = nullptr;
  eng::Text* second = nullptr;
};

TEST_F(SerializedDataGet, ByNameTakesTheFirstObjectOfTheTypeWithThatName) {
  EXPECT_EQ(data->Get<ButtonElement>("buttonElement"), button);
  EXPECT_EQ(data->Get<eng::Text>("levelText"), label) << "the image of that name is passed over";
  EXPECT_EQ(data->Get<eng::Image>("levelText"), decoy);
  // The button at 0 has this name too but is not a GameObject, so the search goes on to entry 4.
  EXPECT_EQ(data->Get<eng::GameObject>("buttonElement"), button->gameObject()) << "scene objects too";
  EXPECT_EQ(data->Get<eng::Text>("LevelText"), nullptr) << "names match exactly";
  // A known name with no object of the asked type gives null.
  EXPECT_EQ(data->Get<eng::Text>("buttonElement"), nullptr);
}

TEST_F(SerializedDataGet, ByIndexGivesTheObjectOnlyAsItsOwnType) {
  EXPECT_EQ(data->Get<ButtonElement>(0), button);
  EXPECT_EQ(data->Get<eng::Text>(0), nullptr);
  // The second label is hidden behind the first when asked for by name, but its position still
  // reaches it.
  EXPECT_EQ(data->Get<eng::Text>(3), second);
  // The list has five entries, so 9 lies past the end and gives null.
  EXPECT_EQ(data->Get<eng::Text>(9), nullptr);
}

TEST_F(SerializedDataGet, NamesAreReadOnceAndKept) {
  // This first lookup by name is what reads and keeps the names, so it has to come before the
  // rename.
  EXPECT_EQ(data->Get<eng::Text>("levelText"), label);
  label->gameObject()->SetName("renamed");
  EXPECT_EQ(data->Get<eng::Text>("levelText"), label) << "the cached name still answers";
  // The new name was never read, so it finds nothing.
  EXPECT_EQ(data->Get<eng::Text>("renamed"), nullptr);
}

}  // namespace
