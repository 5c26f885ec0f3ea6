/*
 * Picks a sprite at each enabling and remembers the image it went to, so that disabling can empty
 * that same image.
 */
#include "game/ui/random_image.h"

#include "dialogue/views/view_support.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace game {

void RandomImage::onEnable() {
    engine::UiImage* image = getComponent<engine::UiImage>();
    Image = image;
    if (!image) {
        engine::Log::warning("{}: no Image on the object to show a sprite in",
                             dialogue::describe(*this, "RandomImage"));
        return;
    }
    // An empty list has no valid index, so it is handled before the draw.
    if (MainTel.empty()) {
        image->sprite = nullptr;
        return;
    }
    // Indexing relies on range leaving out its upper bound: three sprites need 0, 1 or 2.
    image->sprite =
        MainTel[static_cast<size_t>(random().range(0, static_cast<int>(MainTel.size())))];
}

void RandomImage::onDisable() {
    if (engine::UiImage* image = Image.get()) image->sprite = nullptr;
}

}  // namespace game
