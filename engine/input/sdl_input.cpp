// SDL events into devices: keys, mouse, touch, game controllers and joysticks.
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {

// Translates SDL events into writes on the input system's devices, adding a keyboard, mouse or
// touchscreen when an event needs one and none is current. Mouse motion and stick axes are held as
// pending state, which flushPending() writes before other event types are handled, so their order
// is kept. Controllers and joysticks are found by SDL instance id, and their open handles stay in
// sdlHandles_ until a removal event closes them. SDL's downward y is flipped on the way, so
// devices see y growing upward.
constexpr float kAxisScale = 1.0f / 32767.0f;

// SDL names the face buttons by letter and the engine by position, so A becomes South. Buttons
// without a counterpart give nullopt and their events are dropped.
std::optional<GamepadButton> gamepadButtonOf(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStickPress;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return std::nullopt;
    }
}

// The two extra buttons, X1 and X2, become Back and Forward.
std::optional<MouseButton> mouseButtonOf(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        case SDL_BUTTON_X1: return MouseButton::Back;
        case SDL_BUTTON_X2: return MouseButton::Forward;
        default: return std::nullopt;
    }
}

// The layout character of an SDL keycode: printable code points, letters in upper case.
char32_t characterOf(SDL_Keycode sym) {
    // Control codes lie below 32, and keycodes carrying SDLK_SCANCODE_MASK stand for keys without
    // a character, such as arrows and function keys. Both give 0, as does Delete.
    if (sym < 32 || (sym & SDLK_SCANCODE_MASK) || sym == SDLK_DELETE) return 0;
    char32_t c = static_cast<char32_t>(sym);
    // Matches the upper-case letters of the default layout table: 'a' (97) becomes 'A' (65).
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    // The same for the basic lower-case Cyrillic letters, which lie 0x20 above their capitals in
    // Unicode.
    if (c >= 0x430 && c <= 0x44F) c -= 0x20;
    return c;
}

}  // namespace

void InputSystem::flushPending() {
    if (motionPending_) {
        motionPending_ = false;
        // Motion may be the first sign of a mouse, so one is added if none is current.
        Mouse* m = mouse() ? mouse() : &addMouse();
        m->moveTo(motionPosition_, motionDelta_);
        // The delta is a running sum and must restart at zero, or the next flush would count this
        // motion again. The position needs no reset, as the next motion overwrites it.
        motionDelta_ = {};
    }
    // Writes the stick values stored by setAxisLater(), so a pad's x and y changes are applied
    // together rather than one event at a time.
    for (Gamepad* g : padsPending_) g->applyAxes();
    padsPending_.clear();
}

void InputSystem::handleControllerAxis(const SDL_ControllerAxisEvent& e) {
    InputDevice* d = findSdlDevice(e.which);
    // Events for devices that are not open here, or that were opened as plain joysticks, are
    // ignored.
    if (!d || d->kind() != DeviceKind::Gamepad) return;
    float v = static_cast<float>(e.value) * kAxisScale;
    auto* g = static_cast<Gamepad*>(d);
    bool first = false;
    switch (e.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: first = g->setAxisLater(GamepadAxis::LeftX, v); break;
        // SDL reports stick up as negative: a raw -32767 scales to -1 and is stored as +1.
        case SDL_CONTROLLER_AXIS_LEFTY: first = g->setAxisLater(GamepadAxis::LeftY, -v); break;
        case SDL_CONTROLLER_AXIS_RIGHTX: first = g->setAxisLater(GamepadAxis::RightX, v); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: first = g->setAxisLater(GamepadAxis::RightY, -v); break;
        // Triggers have no partner axis to wait for and are written at once.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: g->setAxis(GamepadAxis::LeftTrigger, v); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: g->setAxis(GamepadAxis::RightTrigger, v); break;
        default: break;
    }
    // The pad is queued when setAxisLater() returns true, so a stick change that returns false
    // adds no second entry.
    if (first) padsPending_.push_back(g);
}

void InputSystem::handleSdlEvent(const SDL_Event& e) {
    // Mouse motion and stick axes are coalesced until any other event, which must come after
    // them (a click lands where the mouse was then), or the update.
    if (e.type == SDL_MOUSEMOTION) {
        // SDL can also send touches as mouse events; taking both would count one finger twice.
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // touches arrive as touches
        motionPending_ = true;
        // SDL counts y from the top of the window. With a height of 600, y = 100 becomes 500.
        motionPosition_ = {static_cast<float>(e.motion.x), static_cast<float>(screenHeight_ - e.motion.y)};
        // Positions replace each other but deltas add up: steps of 3 and 4 pixels before one flush
        // give 7.
        motionDelta_ += Vec2(static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel));
        return;
    }
    if (e.type == SDL_CONTROLLERAXISMOTION) {
        handleControllerAxis(e.caxis);
        return;
    }
    // Also empties padsPending_ before a removal event is handled, so no pointer to a removed pad
    // is left in the list.
    if (motionPending_ || !padsPending_.empty()) flushPending();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat events for a held key are dropped, as the key is already down.
            if (e.key.repeat) return;
            Key k = keyFromScancode(e.key.keysym.scancode);
            if (k == Key::None) return;
            Keyboard* kb = keyboard() ? keyboard() : &addKeyboard();
            char32_t c = characterOf(e.key.keysym.sym);
            // A result of 0 says nothing about the layout, so the stored character is kept.
            if (c != 0 && kb->layoutCharacter(k) != c) {
                kb->setLayoutCharacter(k, c);  // the layout changed under us
                // Runs before setKey(), so the press itself is handled with bindings that match
                // the new layout.
                rebindAll();
            }
            kb->setKey(k, e.type == SDL_KEYDOWN);
            return;
        }
        case SDL_KEYMAPCHANGED: refreshKeyboardLayoutFromSdl(); return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            auto b = mouseButtonOf(e.button.button);
            // Tested before the mouse is looked up, so an unmapped button does not create a
            // device.
            if (!b) return;
            Mouse* m = mouse() ? mouse() : &addMouse();
            m->setButton(*b, e.type == SDL_MOUSEBUTTONDOWN);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // Flipped scrolling arrives with reversed signs; multiplying by -1 brings it back to
            // the normal direction.
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Mouse* m = mouse() ? mouse() : &addMouse();
            m->addScroll({e.wheel.preciseX * sign, e.wheel.preciseY * sign});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Touchscreen* t = touchscreen() ? touchscreen() : &addTouchscreen();
            // Finger positions are fractions of the window with y downward. On an 800 by 600
            // screen, (0.25, 0.25) becomes (200, 450).
            Vec2 p{e.tfinger.x * static_cast<float>(screenWidth_), (1.0f - e.tfinger.y) * static_cast<float>(screenHeight_)};
            TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            t->touch(static_cast<int64_t>(e.tfinger.fingerId), phase, p, time_);
            return;
        }
        case SDL_CONTROLLERDEVICEADDED: openSdlController(e.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_JOYDEVICEREMOVED: {
            // Removal events carry the instance id, unlike the added events, whose `which` is a
            // device index.
            int instance = e.type == SDL_JOYDEVICEREMOVED ? e.jdevice.which : e.cdevice.which;
            InputDevice* d = findSdlDevice(instance);
            // A controller's removal can arrive as both a controller and a joystick event; the
            // second finds no device and ends here.
            if (!d) return;
            for (auto it = sdlHandles_.begin(); it != sdlHandles_.end(); ++it)
                if (it->first == instance) {
                    // The stored handle has no type of its own, so the device kind picks the close
                    // function. This must happen before removeDevice(), while the device can still
                    // be asked.
                    if (d->kind() == DeviceKind::Gamepad) SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
                    else SDL_JoystickClose(static_cast<SDL_Joystick*>(it->second));
                    sdlHandles_.erase(it);
                    // erase() invalidates the iterator, so the loop must stop here.
                    break;
                }
            removeDevice(d->id());
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            InputDevice* d = findSdlDevice(e.cbutton.which);
            auto b = gamepadButtonOf(e.cbutton.button);
            if (!d || d->kind() != DeviceKind::Gamepad || !b) return;
            static_cast<Gamepad*>(d)->setButton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return;
        }
        // The handler skips joysticks that SDL knows as game controllers, which have an added
        // event of their own.
        case SDL_JOYDEVICEADDED: openSdlJoystick(e.jdevice.which); return;
        case SDL_JOYAXISMOTION: {
            InputDevice* d = findSdlDevice(e.jaxis.which);
            if (!d || d->kind() != DeviceKind::Joystick) return;  // controllers send both kinds
            float v = static_cast<float>(e.jaxis.value) * kAxisScale;
            // Axis 1 is treated as the vertical one and flipped; the others keep SDL's sign.
            static_cast<Joystick*>(d)->setAxis(e.jaxis.axis, e.jaxis.axis == 1 ? -v : v);
            return;
        }
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: {
            InputDevice* d = findSdlDevice(e.jbutton.which);
            if (!d || d->kind() != DeviceKind::Joystick) return;
            static_cast<Joystick*>(d)->setButton(e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
            return;
        }
        case SDL_JOYHATMOTION: {
            InputDevice* d = findSdlDevice(e.jhat.which);
            // Just the first hat is used.
            if (!d || d->kind() != DeviceKind::Joystick || e.jhat.hat != 0) return;
            Uint8 h = e.jhat.value;
            // The value is a bit mask, so a diagonal such as up-right sets two directions at once.
            static_cast<Joystick*>(d)->setHat(h & SDL_HAT_UP, h & SDL_HAT_DOWN, h & SDL_HAT_LEFT, h & SDL_HAT_RIGHT);
            return;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys released while another window has the focus never reach us.
                for (auto& d : devices_)
                    if (d->kind() == DeviceKind::Keyboard || d->kind() == DeviceKind::Mouse) d->releaseAll();
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The new size is what later mouse and finger positions are converted with.
                setScreenSize(e.window.data1, e.window.data2);
            }
            return;
        default: return;
    }
}

void InputSystem::openSdlController(int deviceIndex) {
    // A device can be reported both by the start-up scan and by an added event; the check keeps it
    // from being opened twice.
    if (findSdlDevice(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
    if (!gc) {
        Log::warning("Game controller {} could not be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    // Device indices shift as devices come and go, while the instance id stays the same and is
    // what later events carry. The handle and the gamepad are therefore both filed under it.
    int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
    SDL_GameControllerType type = SDL_GameControllerGetType(gc);
    bool xinput = type == SDL_CONTROLLER_TYPE_XBOX360 || type == SDL_CONTROLLER_TYPE_XBOXONE;
    sdlHandles_.emplace_back(instance, gc);
    addGamepad(xinput, instance);
}

void InputSystem::openSdlJoystick(int deviceIndex) {
    // SDL announces a game controller as a joystick too, so without this test one pad would become
    // two devices.
    if (SDL_IsGameController(deviceIndex)) return;  // handled as a gamepad
    if (findSdlDevice(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    SDL_Joystick* js = SDL_JoystickOpen(deviceIndex);
    if (!js) {
        Log::warning("Joystick {} could not be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    int instance = SDL_JoystickInstanceID(js);
    // Stored under the same id as the device, so that the removal event can find and close it.
    sdlHandles_.emplace_back(instance, js);
    addJoystick(instance);
}

void InputSystem::addSdlDevices() {
    if (!keyboard()) addKeyboard();
    if (!mouse()) addMouse();
    // The scan is skipped when SDL's joystick subsystem is not running; the keyboard and mouse are
    // added regardless.
    if (SDL_WasInit(SDL_INIT_JOYSTICK)) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_IsGameController(i)) openSdlController(i);
            else openSdlJoystick(i);
        }
    }
    // Comes after addKeyboard(), since the refresh returns early when there is no keyboard.
    refreshKeyboardLayoutFromSdl();
}

void InputSystem::refreshKeyboardLayoutFromSdl() {
    Keyboard* kb = keyboard();
    // Without SDL's video subsystem the keyboard keeps its present characters.
    if (!kb || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    for (Key k : allKeys()) {
        char32_t c = characterOf(SDL_GetKeyFromScancode(keyScancode(k)));
        // Keys for which SDL gives no printable character fall back to the US table, which may
        // itself hold 0.
        kb->setLayoutCharacter(k, c != 0 ? c : defaultLayoutCharacter(k));
    }
    // One rebind after the loop covers all the changed characters.
    rebindAll();
}

}  // namespace engine
