// Value processors of bindings and actions: invert, scale, normalise, clamp and dead zones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/control.h"

namespace engine {

class ProcessorList {
public:
    /// Parses "scale(factor=2);invert"; names it does not know are appended to `unknown`.
    static ProcessorList parse(std::string_view text, std::vector<std::string>& unknown);

    bool empty() const { return items_.empty(); }
    /// Applies every processor in order to a value of the given type.
    ControlValue apply(ControlValue value, ValueType type) const;

private:
    enum class Kind { Invert, InvertVector2, Scale, ScaleVector2, NormalizeVector2, Clamp, AxisDeadzone, StickDeadzone };
    struct Item {
        Kind kind;
        float a = 0, b = 0;
    };
    std::vector<Item> items_;
};

}  // namespace engine
