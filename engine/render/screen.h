// The screen's size in pixels, as the last opened render device reports it.
#pragma once

#include "engine/render/camera_view.h"

namespace engine {

/// Process-wide screen size; the render device updates it every frame, tests may set it. The
/// process reset puts it back to the default.
class Screen {
public:
    static constexpr PixelSize kDefaultSize{1280, 720};

    static int width() { return size().width; }
    static int height() { return size().height; }
    static PixelSize size();
    /// Sets the size (the render device calls this; a test can too).
    static void setSize(PixelSize size);
};

}  // namespace engine
