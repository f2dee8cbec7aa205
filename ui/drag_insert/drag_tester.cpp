/*
 * Drives a drag-insert group by hand: each colour becomes a copy of the template that joins
 * through AddElement, and the flag set by EnableEdit is the one elements read before accepting a
 * drag.
 */
#include "ui/drag_insert/drag_tester.h"

#include "core/cache/data_cache_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "ui/drag_insert/drag_insert_element.h"
#include "ui/drag_insert/drag_insert_group.h"
#include "util/game_util.h"

void DragTester::CreateElements() {
  for (const eng::Color& color : elementColor) {
    auto* element = GameLib::GameUtil::Instantiate(&*elementTemplate, &*parent);
    element->GetComponent<eng::Image>()->color = color;
    group->AddElement(element, 0);
    // Index 0 is the marker of the element just added.
    group->ElementUpdateTrace(0);
  }
}

void DragTester::SliblingTester(eng::Transform* target, int index) { target->SetSiblingIndex(index); }

void DragTester::EnableEdit() { DataCacheManager::Instance()->SetCache(true, DataCacheManager::EDITDECK); }
