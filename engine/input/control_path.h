// ControlPath: a binding path such as "<Gamepad>/leftStick/up", "*/{Submit}",
// "<Touchscreen>/touch*/position" or "<Keyboard>/#(H)", parsed once and matched against devices.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputDevice;
class InputControl;

class ControlPath {
public:
    struct Part {
        enum class Kind { Name, Usage, Character };
        Kind kind = Kind::Name;
        std::string text;  // name pattern ('*' wildcards), usage, or the character (UTF-8)
    };

    /// Parses a path; on a syntax fault returns nullopt and sets `error`.
    static std::optional<ControlPath> parse(std::string_view text, std::string* error = nullptr);

    const std::string& text() const { return text_; }
    /// Empty for "*" (any device).
    const std::string& layout() const { return layout_; }
    const std::vector<Part>& parts() const { return parts_; }

    bool matchesDevice(const InputDevice& device) const;
    /// Appends the device's controls that the path names (in device order, no duplicates).
    void resolve(InputDevice& device, std::vector<InputControl*>& out) const;

private:
    std::string text_;
    std::string layout_;
    std::string deviceUsage_;
    std::vector<Part> parts_;
};

/// Whether a layout name ("Gamepad", "Pointer", "XRController") is known, without case.
bool isKnownLayout(std::string_view layout);
/// One device of every concrete layout, used to check paths when an action set is built.
const std::vector<InputDevice*>& layoutPrototypes();

}  // namespace engine
