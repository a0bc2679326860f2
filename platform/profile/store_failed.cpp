#include "platform/profile/store_failed.h"

#include "platform/support/observer_slot.h"

namespace platform::profile {

namespace {

ObserverSlot<StoreFailedObserver>& Observer() {
  static ObserverSlot<StoreFailedObserver> slot;
  return slot;
}

}  // namespace

void SetStoreFailedObserver(StoreFailedObserver observer) { Observer().Set(std::move(observer)); }

void NotifyStoreFailed(const StoreFailure& failure) { Observer().Notify(failure); }

}  // namespace platform::profile
