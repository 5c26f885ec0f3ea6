// DrawSource: a component that adds its own draws to a frame (layered models' meshes), so the
// render module draws kinds of renderer that live in modules above it.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Implemented by components besides Component. The scene renderer asks every enabled one on an
/// active object once per gathering of a frame (a frame may be gathered more than once, e.g. for
/// an on-demand camera render), so appendDraws must not change the component's state.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    /// Appends this component's draws (sprites or meshes with their pooled vertices) to `out`.
    virtual void appendDraws(FrameContent& out) const = 0;
};

}  // namespace engine
