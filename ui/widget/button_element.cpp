/*
 * Turns pointer, selection and drag input into the button's events, with an optional long press
 * and a lasting selected background. A normal click is handled in OnPointerClick; with
 * useLongTimeSelect, pointer down starts a timer, Update watches it, and pointer up decides
 * between a long press and a click. SetSelectBg is the one place that flips isSelectingBg_, and
 * for grouped buttons it also clears the previous member through the shared data cache.
 */
#include "ui/widget/button_element.h"

#include "core/cache/data_cache_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "ui/widget/ui_click_sound.h"

namespace GameLib::UI {

void ButtonElement::Start() {
  Selectable::Start();
  // Looked up once, so moving the button under another scroll view later does not change where its
  // drags go.
  parentScrollView_ = gameObject()->GetComponentInParent<eng::ScrollRect>();
}

void ButtonElement::OnPointerDown(eng::PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!useLongTimeSelect) return;
  pressDown_ = true;
  pressTime_ = 0.0f;
}

void ButtonElement::OnPointerUp(eng::PointerEventData& eventData) {
  Selectable::OnPointerUp(eventData);
  if (useLongTimeSelect) LongTimeRelease();
}

void ButtonElement::OnPointerEnter(eng::PointerEventData& eventData) {
  if (!IsInteractable()) return;
  // While the selected background shows, the base class's transition is skipped because it would
  // paint over it; the events below still fire.
  if (!isSelectingBg_) Selectable::OnPointerEnter(eventData);
  onPointerEnter.Invoke();
  onButtonPointerEnter.Invoke(this, true);
}

void ButtonElement::OnPointerExit(eng::PointerEventData& eventData) {
  if (!IsInteractable()) return;
  if (!isSelectingBg_) Selectable::OnPointerExit(eventData);
  onPointerExit.Invoke();
  onButtonPointerEnter.Invoke(this, false);
}

void ButtonElement::OnSelect(eng::BaseEventData& eventData) {
  if (!IsInteractable()) return;
  if (!isSelectingBg_) Selectable::OnSelect(eventData);
  onSelect.Invoke();
  onButtonSelect.Invoke(this, true);
}

void ButtonElement::OnDeselect(eng::BaseEventData& eventData) {
  if (!IsInteractable()) return;
  if (!isSelectingBg_) Selectable::OnDeselect(eventData);
  onDeselect.Invoke();
  onButtonSelect.Invoke(this, false);
}

void ButtonElement::OnPointerClick(eng::PointerEventData&) {
  // In long-press mode LongTimeRelease raises the click on pointer up, so handling it here as well
  // would report it twice.
  if (!IsInteractable() || useLongTimeSelect) return;
  if (autoSelectBg) SetSelectBg(!isSelectingBg_);
  onClick.Invoke();
  onButtonClick.Invoke(this);
  PlayClickSound();
}

// Takes the same path as a real click, so it does nothing on a button that is not interactable or
// uses long presses.
void ButtonElement::Click() {
  eng::PointerEventData eventData;
  eventData.eventSystem = eng::EventSystem::current();
  OnPointerClick(eventData);
}

void ButtonElement::SetSelectBg(bool select) {
  // An unchanged state returns early, so listeners hear real changes only.
  if (!IsInteractable() || select == isSelectingBg_) return;
  isSelectingBg_ = select;
  ShowSelectBg(select);
  if (uniqSelectBg) UpdateGroupRecord(select);
  onButtonSelectBg.Invoke(this, isSelectingBg_);
  onSelectBg.Invoke(isSelectingBg_);
}

void ButtonElement::ShowSelectBg(bool select) {
  if (!select) {
    const eng::EventSystem* events = eng::EventSystem::current();
    // Leaving the background returns to the look the event system implies: Selected if this object
    // still has the selection, otherwise Normal.
    const bool selected = events && events->currentSelectedGameObject() == gameObject();
    DoStateTransition(selected ? eng::SelectionState::Selected : eng::SelectionState::Normal, false);
    return;
  }
  if (showSprite()) {
    if (eng::Image* shown = image()) shown->overrideSprite = selectBgSprite;
  } else if (showColor()) {
    if (eng::Graphic* graphic = targetGraphic.get()) {
      graphic->FadeTintTo(selectBgColor * colors.colorMultiplier, colors.fadeDuration);
    }
  }
}

void ButtonElement::UpdateGroupRecord(bool select) {
  DataCacheManager& cache = *DataCacheManager::Instance();
  eng::Ref<ButtonElement> recorded;
  const bool found = cache.GetValue(recorded, uniqGroup);
  if (select) {
    // If A is recorded and B is chosen, A is switched off first and raises its events, then B is
    // recorded, and B's own events follow on return to SetSelectBg.
    if (ButtonElement* previous = recorded.get(); previous && previous != this) previous->SetSelectBg(false);
    cache.SetCache(eng::Ref<ButtonElement>(this), uniqGroup);
    return;
  }
  // Only this button's own record goes: a record that names another button stays, so the group keeps its
  // current member. Without any record the cache reports the miss.
  if (!found || recorded == eng::Ref<ButtonElement>(this)) cache.PopValue<eng::Ref<ButtonElement>>(uniqGroup);
}

void ButtonElement::Update() {
  if (!pressDown_ || !useLongTimeSelect) return;
  const float before = pressTime_;
  pressTime_ = before + eng::Time::deltaTime();
  // Fires only in the frame that crosses selectTime. With 0.5, going from 0.49 to 0.51 fires and
  // the next frame does not; landing exactly on 0.5 waits for the following frame.
  if (before <= selectTime && selectTime < pressTime_) LongTimePress();
}

void ButtonElement::LongTimePress() {
  onButtonLongSelect.Invoke(this, true);
  onPointerLongTimeSelect.Invoke(true);
}

void ButtonElement::LongTimeRelease() {
  // The strict comparison matches the one in Update, so a press that stopped exactly at selectTime
  // still counts as a click.
  if (pressTime_ > selectTime) {
    onButtonLongSelect.Invoke(this, false);
    onPointerLongTimeSelect.Invoke(false);
  } else {
    if (autoSelectBg) SetSelectBg(!isSelectingBg_);
    onClick.Invoke();
    PlayClickSound();
    onButtonClick.Invoke(this);
  }
  pressDown_ = false;
  pressTime_ = 0.0f;
}

void ButtonElement::LongTimeClear() {
  pressDown_ = false;
  pressTime_ = 0.0f;
  // The false goes out whatever the timer had reached, so listeners can receive it without a true
  // before it.
  onButtonLongSelect.Invoke(this, false);
  onPointerLongTimeSelect.Invoke(false);
}

void ButtonElement::PlayClickSound() const {
  if (defaultClickAudio) UIClickSound::Play();
}

void ButtonElement::OnDragBegin(eng::PointerEventData& eventData, ButtonElement* buttonElement) {
  onButtonDragBegin.Invoke(buttonElement, eventData);
}

void ButtonElement::OnDrag(eng::PointerEventData& eventData, ButtonElement* buttonElement) {
  onButtonDrag.Invoke(buttonElement, eventData);
  // Clearing pressDown_ makes this happen once per press, however many drag events follow.
  if (useLongTimeSelect && pressDown_) LongTimeClear();
}

void ButtonElement::OnDragEnd(eng::PointerEventData& eventData, ButtonElement* buttonElement) {
  onButtonDragEnd.Invoke(buttonElement, eventData);
}

void ButtonElement::OnBeginDrag(eng::PointerEventData& eventData) {
  // The scroll view is served before the interactable check, so a list can still be dragged by a
  // disabled button.
  if (forwardsDrag()) parentScrollView_->OnBeginDrag(eventData);
  if (IsInteractable()) OnDragBegin(eventData, this);
}

void ButtonElement::OnDrag(eng::PointerEventData& eventData) {
  if (forwardsDrag()) parentScrollView_->OnDrag(eventData);
  if (IsInteractable()) OnDrag(eventData, this);
}

void ButtonElement::OnEndDrag(eng::PointerEventData& eventData) {
  if (forwardsDrag()) parentScrollView_->OnEndDrag(eventData);
  if (IsInteractable()) OnDragEnd(eventData, this);
}

}  // namespace GameLib::UI
