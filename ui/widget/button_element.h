#pragma once
// The game's button: a selectable control that reports clicks to code (onButtonClick) and to its data list
// (onClick) and plays the UI click sound; optionally times its own press for a long press; can show a select
// background that a click may toggle and that at most one button of a group shows; and forwards drags to the
// scroll view it sits in.
//
// Long-press mode keeps the toolkit's click out: the release is the click (before the hold time) or the end of
// the long press (after it). Its press, timer and release do not look at the interactable flag.
#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/delegate.h"
#include "engine/ui/selectable.h"

namespace eng {
class ScrollRect;
}  // namespace eng

namespace GameLib::UI {

class ButtonElement : public eng::Selectable,
                      public eng::IPointerClickHandler,
                      public eng::IBeginDragHandler,
                      public eng::IDragHandler,
                      public eng::IEndDragHandler {
 public:
  using ButtonDelegate = eng::Event<ButtonElement*>;
  using ButtonBoolDelegate = eng::Event<ButtonElement*, bool>;
  using ButtonDragDelegate = eng::Event<ButtonElement*, eng::PointerEventData&>;
  using ButtonEvent = eng::CallbackList<>;
  using ButtonBoolEvent = eng::CallbackList<bool>;

  template <class V>
  void Visit(V& v) {
    VisitSelectable(v);
    v("index", index);
    v("useLongTimeSelect", useLongTimeSelect);
    v("selectTime", selectTime);
    v("defaultClickAudio", defaultClickAudio);
    v("dragParentRect", dragParentRect);
    v("onPointerLongTimeSelect", onPointerLongTimeSelect);
    v("onSelect", onSelect);
    v("onClick", onClick);
    v("onDeselect", onDeselect);
    v("onPointerEnter", onPointerEnter);
    v("onPointerExit", onPointerExit);
    v("onSelectBg", onSelectBg);
    v("selectBgSprite", selectBgSprite);
    v("selectBgColor", selectBgColor);
    v("autoSelectBg", autoSelectBg);
    v("uniqSelectBg", uniqSelectBg);
    v("uniqGroup", uniqGroup);
  }

  // A free number for the button's owner; the button never reads it.
  std::int32_t index = 0;
  bool useLongTimeSelect = false;
  // Seconds of hold after which a long-press-mode press becomes a long press.
  float selectTime = 0.5f;
  bool defaultClickAudio = true;
  bool dragParentRect = true;

  ButtonBoolDelegate onButtonLongSelect;
  ButtonBoolEvent onPointerLongTimeSelect;
  ButtonEvent onSelect;
  ButtonEvent onClick;
  ButtonEvent onDeselect;
  ButtonEvent onPointerEnter;
  ButtonEvent onPointerExit;
  ButtonBoolEvent onSelectBg;
  ButtonBoolDelegate onButtonSelect;
  ButtonBoolDelegate onButtonSelectBg;
  ButtonBoolDelegate onButtonPointerEnter;
  ButtonDelegate onButtonClick;
  ButtonDragDelegate onButtonDragBegin;
  ButtonDragDelegate onButtonDrag;
  ButtonDragDelegate onButtonDragEnd;

  eng::Ref<eng::Sprite> selectBgSprite;
  eng::Color selectBgColor = eng::Color(1.0f, 1.0f, 1.0f, 0.8f);
  bool autoSelectBg = false;
  bool uniqSelectBg = false;
  std::string uniqGroup = "Default_Key";

  bool isSelectingBg() const { return isSelectingBg_; }
  eng::ScrollRect* parentScrollView() const { return parentScrollView_.get(); }
  bool pressDown() const { return pressDown_; }
  float pressTime() const { return pressTime_; }

  // A click from code, through the same handler and tests as a pointer click.
  void Click();
  void SetSelectBg(bool select);
  void SetSelectBg() { SetSelectBg(!isSelectingBg_); }
  // Cancels a long-press-mode press and reports the long press ended, whether or not it had begun.
  void LongTimeClear();

  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;
  void OnPointerEnter(eng::PointerEventData& eventData) override;
  void OnPointerExit(eng::PointerEventData& eventData) override;
  void OnSelect(eng::BaseEventData& eventData) override;
  void OnDeselect(eng::BaseEventData& eventData) override;
  // The short-mode click; a subclass may replace it.
  void OnPointerClick(eng::PointerEventData& eventData) override;

  virtual void OnDragBegin(eng::PointerEventData& eventData, ButtonElement* buttonElement);
  virtual void OnDragEnd(eng::PointerEventData& eventData, ButtonElement* buttonElement);
  virtual void OnDrag(eng::PointerEventData& eventData, ButtonElement* buttonElement);

 protected:
  void Start() override;
  void Update() override;

  void SetIsSelectingBg(bool value) { isSelectingBg_ = value; }

 private:
  // The toolkit's drag handlers: forward to the scroll view, then report.
  void OnBeginDrag(eng::PointerEventData& eventData) override;
  void OnDrag(eng::PointerEventData& eventData) override;
  void OnEndDrag(eng::PointerEventData& eventData) override;

  bool showSprite() const { return transition == eng::SelectableTransition::SpriteSwap; }
  bool showColor() const { return transition == eng::SelectableTransition::ColorTint; }
  bool forwardsDrag() const { return dragParentRect && parentScrollView_; }

  void ShowSelectBg(bool select);
  void UpdateGroupRecord(bool select);
  void LongTimePress();
  void LongTimeRelease();
  void PlayClickSound() const;

  bool isSelectingBg_ = false;
  eng::Ref<eng::ScrollRect> parentScrollView_;
  bool pressDown_ = false;
  float pressTime_ = 0.0f;
};

}  // namespace GameLib::UI
