/*
 * Drives groups of draggable elements with simulated pointer drags and checks the resulting order.
 * A group keeps one marker per element plus a guard marker at the end. Dragging over a marker
 * changes the element and marker lists while the drag is still going on, and the elements glide to
 * their markers over later frames. The two tables cover moves within a group and between groups;
 * the single tests cover the edit switch, gliding, removal, disabling, destroyed elements and a
 * missing raycaster.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cache/data_cache_manager.h"
#include "core/event/event_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"
#include "support/case_name.h"
#include "ui/drag_insert/drag_insert_event.h"
#include "ui/drag_insert/drag_insert_scene.h"

namespace draginserttest {
namespace {

using EventManageNs::EventManager;
using GameLib::UI::DragInsertEvent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class DragInsertGroups : public DragInsertTest {};

TEST_F(DragInsertGroups, AddElementInsertsAtTheIndexOrAppendsAndMarkersFollowWithTheGuardLast) {
  DragInsertGroup* group = MakeGroup("row", 400);
  // An index of -1 or one past the end appends. The list grows as [A], [A, B], [C, A, B] and then
  // [C, A, D, B].
  group->AddElement(MakeElement("A"), -1);
  group->AddElement(MakeElement("B"), 5);
  group->AddElement(MakeElement("C"), 0);
  group->AddElement(MakeElement("D"), 2);
  EXPECT_EQ(Order(group), (Names{"C", "A", "D", "B"}));
  EXPECT_EQ(MarkerOrder(group), (Names{"C", "A", "D", "B", "guard"}));
  // Joining a group also moves the element under elementParent, at the sibling index that matches
  // its place in the list.
  EXPECT_EQ(Element("D")->transform()->parent(), &*group->elementParent);
  EXPECT_EQ(Element("D")->transform()->GetSiblingIndex(), 2);
}

struct MoveCase {
  const char* name;
  const char* dragged;
  int overMarker;  // index in the marker list; 4 is the guard
  Names order;
};

class DragInsertMoves : public DragInsertTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(DragInsertMoves, ADragOverAMarkerOfTheSameGroupReorders) {
  const MoveCase& c = GetParam();
  DragInsertGroup* group = MakeGroup("row", 400);
  Fill(group, {"A", "B", "C", "D"});
  // The drag is left open, with no Drop, so the new order must already stand while the pointer is
  // over the marker.
  DragTo(Element(c.dragged), MarkerCentre(group, c.overMarker));
  EXPECT_EQ(Order(group), c.order);
  Names markers = c.order;
  markers.push_back("guard");
  EXPECT_EQ(MarkerOrder(group), markers);
  // List order and sibling order have to agree for each element, or the drawing order would differ
  // from the logical one.
  for (int i = 0; i < group->ElementCount(); ++i) {
    EXPECT_EQ(group->elements()[static_cast<std::size_t>(i)]->transform()->GetSiblingIndex(), i);
  }
}

// The element is taken out first and then inserted at the marker's index. A over marker 2 leaves
// [B, C, D] and gives [B, C, A, D]. Over the guard, index 4, B goes to the last place, which is 3
// once it has been taken out.
INSTANTIATE_TEST_SUITE_P(Table, DragInsertMoves,
                         ::testing::Values(MoveCase{"first over third", "A", 2, {"B", "C", "A", "D"}},
                                           MoveCase{"last over second", "D", 1, {"A", "D", "B", "C"}},
                                           MoveCase{"second over guard", "B", 4, {"A", "C", "D", "B"}},
                                           MoveCase{"last over guard", "D", 4, {"A", "B", "C", "D"}},
                                           MoveCase{"over its own marker", "B", 1, {"A", "B", "C", "D"}}),
                         testsupport::CaseName{});

// overMarker counts in the second group's marker list, where the guard's index equals the number
// of elements: 2 for {P, Q} and 0 for an empty group.
struct CrossCase {
  const char* name;
  Names second;
  int overMarker;
  Names secondAfter;
};

class DragInsertAcross : public DragInsertTest, public ::testing::WithParamInterface<CrossCase> {};

TEST_P(DragInsertAcross, ADragOverAnotherGroupsMarkerMovesTheElementThere) {
  const CrossCase& c = GetParam();
  DragInsertGroup* first = MakeGroup("first", 400);
  DragInsertGroup* second = MakeGroup("second", 250);
  Fill(first, {"X", "Y"});
  Fill(second, c.second);
  std::vector<std::string> events;
  EventManager::AddListener<DragInsertEvent, DragInsertElement*>(
      nullptr, DragInsertEvent::OnGroupAdd, [&](DragInsertElement* e) { events.push_back("add " + e->name()); });
  EventManager::AddListener<DragInsertEvent, DragInsertElement*>(
      nullptr, DragInsertEvent::OnGroupRemove, [&](DragInsertElement* e) { events.push_back("remove " + e->name()); });
  DragTo(Element("X"), MarkerCentre(second, c.overMarker));
  EXPECT_EQ(Order(first), (Names{"Y"}));
  EXPECT_EQ(Order(second), c.secondAfter);
  // The old group reports the removal before the new one reports the addition, so a listener that
  // tracks membership sees the element leave first.
  EXPECT_THAT(events, ElementsAre("remove X", "add X"));
  EXPECT_EQ(MarkerOrder(first), (Names{"Y", "guard"}));

  // From now on its drags reach the group it joined: over that group's guard it goes before the last element or
  // stays, never back to the first group.
  Settle();
  // The guard's index is taken from the current list because the join added a marker: [P, X, Q]
  // has four, with the guard at 3.
  DragTo(Element("X"), MarkerCentre(second, static_cast<int>(second->markers().size()) - 1));
  EXPECT_EQ(Order(first), (Names{"Y"}));
  EXPECT_EQ(second->ElementCount(), static_cast<int>(c.secondAfter.size()));
}

// For an element from another group, the guard means the place before the last element, not the
// end: X over the guard of {P, Q} gives {P, X, Q}, the same as over marker 1. Only an empty group
// takes it as its sole element.
INSTANTIATE_TEST_SUITE_P(Table, DragInsertAcross,
                         ::testing::Values(CrossCase{"over the guard of a full group", {"P", "Q"}, 2, {"P", "X", "Q"}},
                                           CrossCase{"over the guard of an empty group", {}, 0, {"X"}},
                                           CrossCase{"over an element marker", {"P", "Q"}, 1, {"P", "X", "Q"}},
                                           CrossCase{"over the first marker", {"P", "Q"}, 0, {"X", "P", "Q"}}),
                         testsupport::CaseName{});

TEST_F(DragInsertGroups, WithoutEditDeckDragsDoNothing) {
  DragInsertGroup* group = MakeGroup("row", 400);
  Fill(group, {"A", "B", "C"});
  std::vector<std::string> events;
  EventManager::AddListener<DragInsertEvent, DragInsertElement*, eng::PointerEventData>(
      nullptr, DragInsertEvent::OnBeginDrag,
      [&](DragInsertElement* e, const eng::PointerEventData&) { events.push_back("begin " + e->name()); });
  // Two ways of not editing are tried: first with no EDITDECK value in the cache, then with a
  // stored false. Both must block the drag, including its begin event.
  for (const bool set : {false, true}) {
    if (set) DataCacheManager::Instance()->SetCache(false, DataCacheManager::EDITDECK);
    if (!set) DataCacheManager::Instance()->PopValue<bool>(DataCacheManager::EDITDECK);
    const eng::Vector3 before = Element("A")->transform()->position();
    DragTo(Element("A"), MarkerCentre(group, 2));
    RunFrames(2);
    EXPECT_FALSE(Element("A")->isDragging());
    EXPECT_EQ(Element("A")->transform()->position(), before);
    EXPECT_EQ(Order(group), (Names{"A", "B", "C"}));
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(DragInsertGroups, ShiftedElementsGlideOnTheSeventhFrameAndTheDraggedOneOnlyAfterItsDrop) {
  DragInsertGroup* group = MakeGroup("row", 400);
  Fill(group, {"A", "B", "C", "D"});
  const eng::Vector3 bStart = Element("B")->transform()->position();
  DragTo(Element("A"), MarkerCentre(group, 2));  // [B, C, A, D]
  ASSERT_EQ(Order(group), (Names{"B", "C", "A", "D"}));
  EXPECT_FALSE(group->markers()[2]->isTracing());  // A's marker: A is being dragged
  EXPECT_TRUE(group->markers()[0]->isTracing());
  EXPECT_FALSE(group->markers()[3]->isTracing());  // D did not shift

  std::vector<float> bx;
  for (int frame = 1; frame <= 13; ++frame) {
    RunFrames(1);
    bx.push_back(Element("B")->transform()->position().x);
  }
  // Frames 1 to 6 wait; frame 7 onward moves 0.1 s of 0.5 s each, a marker 100 pixels to the left.
  const float x0 = bStart.x;
  // An element rests 50 pixels to the left of its marker's centre, so the target is the centre of
  // B's new marker less 50.
  const float target = MarkerCentre(group, 0).x - 50.0f;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bx[static_cast<std::size_t>(i)], x0) << "frame " << i + 1;
  // One step covers 0.1 / 0.5 = 0.2 of the way: from 150 to a target of 50, frame 7 ends at 130.
  // Five steps finish the glide on frame 11, which is bx[10].
  EXPECT_NEAR(bx[6], x0 + (target - x0) * 0.2f, 1e-3);
  EXPECT_NEAR(bx[10], target, 1e-3);
  EXPECT_FALSE(group->markers()[0]->isTracing());

  // While A is held its marker does not trace, so the glide cannot pull against the pointer. The
  // drop starts it.
  Drop(Element("A"), MarkerCentre(group, 2));
  EXPECT_EQ(Element("A")->transform()->GetSiblingIndex(), 2);
  EXPECT_TRUE(group->markers()[2]->isTracing());
  Settle();
  EXPECT_NEAR(Element("A")->transform()->position().x, MarkerCentre(group, 2).x - 50.0f, 1e-3);
}

TEST_F(DragInsertGroups, ADraggedElementFollowsThePointerAtItsGrabOffset) {
  DragInsertGroup* group = MakeGroup("row", 400);
  Fill(group, {"A", "B"});
  const eng::Vector3 start = Element("A")->transform()->position();
  eng::PointerEventData data;
  data.position = {start.x + 10, start.y + 20};
  Element("A")->OnBeginDrag(data);
  // The pointer grabbed A at an offset of (10, 20). Moving it down by 200 must move A by 200 as
  // well, without A jumping to put its origin under the pointer.
  data.position = {start.x + 10, start.y - 180};
  Element("A")->OnDrag(data);
  RunFrames(1);
  EXPECT_EQ(Element("A")->transform()->position(), eng::Vector3(start.x, start.y - 200, start.z));
}

TEST_F(DragInsertGroups, RemoveElementDestroysItsMarkerAtOnceAndRaisesAfterTheOthersGlide) {
  DragInsertGroup* group = MakeGroup("row", 400);
  Fill(group, {"A", "B", "C"});
  // Held from before the removal: the reference turns false once the marker is destroyed, which
  // shows that the marker is gone and not just dropped from the list.
  const eng::Ref<DragInsertPlaceMarker> bMarker = group->markers()[1];
  bool othersTracing = false;
  EventManager::AddListener<DragInsertEvent, DragInsertElement*>(
      nullptr, DragInsertEvent::OnGroupRemove, [&](DragInsertElement*) {
        // Read inside the callback, since the state at the moment of the event is what counts. B's
        // marker has already left the list, so indices 0 and 1 are A and C. Both trace, though A
        // kept its index.
        othersTracing = group->markers()[0]->isTracing() && group->markers()[1]->isTracing();
      });
  group->RemoveElement(Element("B"));
  EXPECT_FALSE(bMarker);
  EXPECT_TRUE(othersTracing);
  EXPECT_EQ(MarkerOrder(group), (Names{"A", "C", "guard"}));
  // Removal takes the element out of the group but neither destroys nor deactivates it.
  EXPECT_TRUE(Element("B")->gameObject()->activeSelf());
  // No longer the group's: its drags change nothing.
  DragTo(Element("B"), MarkerCentre(group, 0));
  EXPECT_EQ(Order(group), (Names{"A", "C"}));
}

TEST_F(DragInsertGroups, AfterTheGroupIsDisabledAndEnabledItsElementsNoLongerReact) {
  DragInsertGroup* group = MakeGroup("row", 400);
  Fill(group, {"A", "B", "C"});
  group->gameObject()->SetActive(false);
  group->gameObject()->SetActive(true);
  RunFrames(1);
  // In a group that still reacted, this drag would give [B, C, A]. The group keeps its elements
  // through the switch, but their drags no longer reorder it.
  DragTo(Element("A"), MarkerCentre(group, 2));
  EXPECT_EQ(Order(group), (Names{"A", "B", "C"}));
}

TEST_F(DragInsertGroups, TheGuardIsTheListsLastMarkerWhateverElseSharesItsParent) {
  DragInsertGroup* group = MakeGroup("row", 400);
  // An unrelated child first under the marker row: the guard's sibling index is now the marker count.
  eng::RectTransform* decoration = eng::CreateUIObject("decoration", nullptr);
  decoration->SetSizeDelta({10, 10});
  decoration->transform()->SetParent(&*group->placeParent, false);
  decoration->transform()->SetAsFirstSibling();
  Fill(group, {"A", "B", "C"});
  // The guard is marker 3 in the list but sibling 4 under the row, so it has to be recognised by
  // its place in the list. A then goes to the end.
  DragTo(Element("A"), MarkerCentre(group, 3));
  EXPECT_EQ(Order(group), (Names{"B", "C", "A"}));
}

TEST_F(DragInsertGroups, AGlideStopsWhenItsElementIsDestroyed) {
  DragInsertGroup* group = MakeGroup("row", 400);
  Fill(group, {"A", "B", "C"});
  DragTo(Element("A"), MarkerCentre(group, 2));  // B and C start gliding
  eng::DestroyImmediate(Element("B")->gameObject());
  // B was the second element made, so this takes the destroyed object out of the fixture's own
  // list.
  made.erase(made.begin() + 1);
  // An undisturbed glide would still be running after ten frames, as it ends on the eleventh.
  // Marker 0 being idle therefore shows that the glide stopped early, not that it arrived.
  RunFrames(10);
  EXPECT_FALSE(group->markers()[0]->isTracing());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DragInsertGroups, WithoutARaycasterTheGroupSaysSoOnceAndDragsDoNothing) {
  eng::GameObject* lonely = eng::GameObject::Create("lonely");
  eng::RectTransform* row = eng::CreateUIObject("lonely markers", nullptr);
  eng::RectTransform* panel = eng::CreateUIObject("lonely elements", nullptr);
  auto* group = lonely->AddComponent<DragInsertGroup>();
  // This group is assembled by hand under parents that have no raycaster, and its fields are
  // filled in before the first frame runs.
  group->placeTemplate = markerTemplate;
  group->placeParent = row->transform();
  group->elementParent = panel->transform();
  RunFrames(1);
  group->AddElement(MakeElement("A"), -1);
  group->AddElement(MakeElement("B"), -1);
  DragTo(Element("A"), {50, 50});
  // A second drag over another spot shows that the message is logged once, not once per drag.
  DragTo(Element("A"), {150, 50});
  RunFrames(2);
  EXPECT_EQ(Order(group), (Names{"A", "B"}));
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("no GraphicRaycaster")));
}

}  // namespace
}  // namespace draginserttest
