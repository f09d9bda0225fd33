/*
 * Unregisters the record when its object is destroyed, unless the record has already expired.
 */
#include "creatures/pickup_registration.h"

#include "creatures/pickup.h"

namespace glacium {

void PickupRegistration::OnDestroy() {
  if (std::shared_ptr<Pickup> registered = pickup.lock()) registered->Unregister();
}

}  // namespace glacium
