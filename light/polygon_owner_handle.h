#pragma once
// How the polygon manager holds an owner: weakly, so that an owner destroyed while registered is noticed and
// dropped instead of called. Engine objects are held by Ref; an owner that is no engine object must be shared
// (std::shared_ptr) and is held by std::weak_ptr, since nothing else could tell when it is gone.
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "light/i_game_polygon_owner.h"

namespace PolygonNs {

class PolygonOwnerHandle {
 public:
  // A live owner for the length of one call; a shared owner cannot be freed meanwhile.
  class Lease {
   public:
    IGamePolygonOwner* operator->() const { return owner_; }
    IGamePolygonOwner* get() const { return owner_; }
    explicit operator bool() const { return owner_ != nullptr; }

   private:
    friend class PolygonOwnerHandle;
    std::shared_ptr<IGamePolygonOwner> keep_;
    IGamePolygonOwner* owner_ = nullptr;
  };

  PolygonOwnerHandle() = default;
  // `owner` must be an engine object (IsEngineObject).
  static PolygonOwnerHandle OfEngineObject(IGamePolygonOwner* owner);
  static PolygonOwnerHandle OfShared(const std::shared_ptr<IGamePolygonOwner>& owner);

  static bool IsEngineObject(const IGamePolygonOwner* owner);

  Lease Lock() const;
  bool alive() const;
  // This very live owner.
  bool Is(const IGamePolygonOwner* owner) const;

 private:
  eng::Ref<IGamePolygonOwner> engineOwner_;
  std::weak_ptr<IGamePolygonOwner> sharedOwner_;
  const IGamePolygonOwner* address_ = nullptr;  // identity only, never dereferenced
};

// The owner's text form for messages: an engine object's "name (Type)", else its type's full name; "null" for none.
std::string OwnerText(const IGamePolygonOwner* owner);

}  // namespace PolygonNs
