/*
 * Direct calls and pointer clicks share one path, gated by isInteractable().
 */
#include "engine/ui/button.h"

namespace engine {

void Button::press() {
    if (isInteractable()) onClick.invoke();
}

}  // namespace engine
