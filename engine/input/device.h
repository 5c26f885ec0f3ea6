// InputDevice: a keyboard, mouse, pen, touchscreen, gamepad, joystick or XR controller as a
// tree of controls built from its layout, written by its owner and read by actions.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/control.h"

namespace engine {

using DeviceId = int;

enum class DeviceKind : uint8_t { Keyboard, Mouse, Pen, Touchscreen, Gamepad, Joystick, XRController };

class InputSystem;

class InputDevice {
public:
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    DeviceId id() const { return id_; }
    DeviceKind kind() const { return kind_; }
    /// The device's own layout name ("XInputController"), then the layouts it builds on.
    const std::vector<std::string>& layouts() const { return layouts_; }
    const std::string& layout() const { return layouts_.front(); }
    /// Whether the device is of that layout or builds on it ("<Pointer>" matches a mouse).
    bool hasLayout(std::string_view layout) const;
    /// A device fed by software (an on-screen stick) rather than by hardware.
    bool isVirtual() const { return virtual_; }

    std::span<InputControl> controls() { return controls_; }
    std::span<const InputControl> controls() const { return controls_; }
    InputControl& control(int index) { return controls_[index]; }
    const InputControl& control(int index) const { return controls_[index]; }
    /// The control at a slash-separated name path below the device ("leftStick/up"), matched
    /// without regard to case; nullptr when there is none.
    InputControl* findControl(std::string_view path);

    /// The current input frame of the system that owns the device (0 before the first).
    uint32_t frame() const { return *frame_; }
    /// Writes a stored control; returns whether its value changed. A change joins the input
    /// frame's ordered list of changes (see InputSystem::update).
    bool setValue(int index, const ControlValue& value);
    bool setValue(int index, float value) { return setValue(index, ControlValue::of(value)); }
    bool setValue(int index, Vec2 value) { return setValue(index, ControlValue::of(value)); }

    /// Start of an input frame: per-frame values (deltas, scroll, taps) return to rest.
    virtual void beginFrame(double time) { (void)time; }
    /// Releases every held button and key (the window lost the focus).
    virtual void releaseAll();

protected:
    InputDevice(DeviceKind kind, std::vector<std::string> layouts);

    /// The writes made while one lives are one moment of the frame: actions see them land
    /// together (a touch's press, phase and tap; the four directions of a hat).
    class WriteGroup {
    public:
        explicit WriteGroup(InputDevice& device);
        ~WriteGroup();
        WriteGroup(const WriteGroup&) = delete;
        WriteGroup& operator=(const WriteGroup&) = delete;

    private:
        InputSystem* system_;
    };

    /// Adds a control; returns its index. Call finishControls() once all are added.
    int addControl(std::string name, ControlType type, int parent = -1,
                   Derivation derivation = Derivation::Stored, std::vector<int> sources = {},
                   uint8_t component = 0);
    /// A stored 2D vector with derived children x and y.
    int addVector2(std::string name, int parent = -1);
    /// A stick: a stored 2D vector with x, y and the button halves up, down, left, right.
    int addStick(std::string name, int parent = -1);
    /// A d-pad: stored buttons up, down, left, right under a normalised 2D vector, with x, y.
    int addDpad(std::string name, int parent = -1);
    void addUsage(int index, std::string usage) { controls_[index].usages_.push_back(std::move(usage)); }
    void setCharacter(int index, char32_t c) { controls_[index].character_ = c; }
    /// Links children, derived buttons and the owning device; the control list is fixed after.
    void finishControls();

    std::vector<InputControl> controls_;

private:
    friend class InputSystem;
    static const uint32_t kNoFrame;

    /// Puts a stored control back to a value it had earlier in the frame, without recording
    /// anything: the input system replays the frame's changes with it.
    void restore(int index, const ControlValue& value);

    DeviceKind kind_;
    std::vector<std::string> layouts_;
    DeviceId id_ = 0;
    bool virtual_ = false;
    int sdlId_ = -1;
    const uint32_t* frame_ = &kNoFrame;
    InputSystem* system_ = nullptr;
};

}  // namespace engine
