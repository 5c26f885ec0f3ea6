// The screen's size in pixels, as the last opened render device reports it.
#pragma once

#include "engine/render/camera_view.h"

namespace engine {

/// Process-wide screen size; the render device updates it every frame, tests may set it.
class Screen {
public:
    static int width() { return size_.width; }
    static int height() { return size_.height; }
    static PixelSize size() { return size_; }
    /// Sets the size (the render device calls this; a test can too).
    static void setSize(PixelSize size) { size_ = size; }

private:
    static inline PixelSize size_{1280, 720};
};

}  // namespace engine
