// The processors a binding or an action may name.
#include "engine/input/processors.h"

#include <algorithm>
#include <cmath>

#include "engine/input/binding.h"
#include "engine/input/devices.h"
#include "engine/input/text_match.h"

namespace engine {

// Turns processor text into a list of steps, and runs a value through those steps. parse()
// resolves each name to a kind with up to two numbers, filling in defaults, so apply() does no
// text work. The steps run in the order written, and each one sees the result of the one before.
ProcessorList ProcessorList::parse(std::string_view text, std::vector<std::string>& unknown) {
    ProcessorList list;
    std::vector<NamedParameters> items;
    std::string error;
    if (!parseNamedList(text, items, &error)) {
        // Text that does not parse gives an empty list, with the parser's message in `unknown` in
        // place of a name.
        unknown.push_back(error);
        return list;
    }
    for (const auto& it : items) {
        // Processor names match without regard to case. An unknown name is reported and skipped,
        // while the others still take effect.
        const std::string n = toLowerAscii(it.name);
        if (n == "invert") list.items_.push_back({Kind::Invert});
        else if (n == "invertvector2")
            list.items_.push_back({Kind::InvertVector2, it.number("invertX", 1), it.number("invertY", 1)});
        else if (n == "scale") list.items_.push_back({Kind::Scale, it.number("factor", 1)});
        else if (n == "scalevector2") list.items_.push_back({Kind::ScaleVector2, it.number("x", 1), it.number("y", 1)});
        else if (n == "normalizevector2") list.items_.push_back({Kind::NormalizeVector2});
        else if (n == "clamp") list.items_.push_back({Kind::Clamp, it.number("min", 0), it.number("max", 1)});
        else if (n == "axisdeadzone")
            list.items_.push_back({Kind::AxisDeadzone, it.number("min", 0.125f), it.number("max", 0.925f)});
        else if (n == "stickdeadzone")
            list.items_.push_back({Kind::StickDeadzone, it.number("min", Gamepad::kDeadZoneMin),
                                   it.number("max", Gamepad::kDeadZoneMax)});
        else unknown.push_back(it.name);
    }
    return list;
}

ControlValue ProcessorList::apply(ControlValue value, ValueType type) const {
    // Points into the by-value parameter, so the caller's value is left alone.
    float* v = value.v;
    // Order matters: 0.8 through scale by 2 and then clamp to 0..1 gives 1, but clamp first gives
    // 1.6.
    for (const Item& it : items_) {
        switch (it.kind) {
            case Kind::Invert:
                // Negates all components, whereas the vector kinds touch the first two.
                for (float& c : value.v) c = -c;
                break;
            case Kind::InvertVector2:
                // The parameters act as flags: non-zero flips that component, and both default to
                // 1.
                if (it.a != 0) v[0] = -v[0];
                if (it.b != 0) v[1] = -v[1];
                break;
            case Kind::Scale:
                for (float& c : value.v) c *= it.a;
                break;
            case Kind::ScaleVector2:
                v[0] *= it.a;
                v[1] *= it.b;
                break;
            case Kind::NormalizeVector2: {
                Vec2 n = value.vec2().normalized();
                v[0] = n.x;
                v[1] = n.y;
                break;
            }
            // Limits the first component alone.
            case Kind::Clamp: v[0] = clamp(v[0], it.a, it.b); break;
            case Kind::AxisDeadzone: {
                float a = std::fabs(v[0]);
                // Rescales the span from min to max onto 0..1 and restores the sign. With the
                // defaults 0.125 and 0.925, -0.525 becomes -(0.4 / 0.8) = -0.5; sizes below 0.125
                // give 0 and sizes above 0.925 give 1.
                v[0] = a < it.a ? 0 : std::copysign(std::min(1.0f, (std::min(a, it.b) - it.a) / (it.b - it.a)), v[0]);
                break;
            }
            case Kind::StickDeadzone: {
                Vec2 d = applyStickDeadZone(value.vec2(), it.a, it.b);
                v[0] = d.x;
                v[1] = d.y;
                break;
            }
        }
    }
    (void)type;
    return value;
}

}  // namespace engine
