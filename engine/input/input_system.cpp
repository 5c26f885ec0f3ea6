// Devices, input frames and the action update of the input system.
#include "engine/input/input_system.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/action.h"
#include "engine/input/control_path.h"
#include "engine/input/text_match.h"

namespace engine {

InputSystem::InputSystem() : legacy_(*this) {}

InputSystem::~InputSystem() {
    for (InputAction* a : actions_)
        if (a) a->detach();
    for (auto& d : devices_) d->system_ = nullptr;
}

// ---- frame ----

void InputSystem::openFrame() {
    // Set before the resets below: their writes come back through noteWrite, which would otherwise
    // open the frame again without end.
    frameOpen_ = true;
    ++frame_;
    retired_.clear();
    changes_.clear();
    // The per-frame resets (deltas, scroll, taps) are the frame's first moment, even when a
    // device's write group opened the frame; that group goes on as a moment of its own.
    const int depth = std::exchange(momentDepth_, 0);
    resetting_ = true;
    beginMoment();
    for (auto& d : devices_) d->beginFrame(time_);
    endMoment();
    resetting_ = false;
    momentDepth_ = depth;
    // A group already open took its moment number before the resets, so it needs a fresh one. If
    // it began as moment 5, the resets are 6 and its writes go on as 7. With no group open,
    // recordChange counts up by itself.
    if (depth > 0) ++moment_;
}

void InputSystem::beginFrame(double unscaledTime) {
    time_ = unscaledTime;
    if (!frameOpen_) openFrame();
}

void InputSystem::update() {
    if (updating_) {
        Log::error("InputSystem::update was called from an input notification; the call is ignored");
        return;
    }
    // Pending motion and stick axes become ordinary changes of this frame before it is replayed;
    // writing them may itself open the frame.
    flushPending();
    if (!frameOpen_) openFrame();
    // The first update has nothing to measure from and gives 0, and so does a clock that steps
    // back: times 10.0, 10.5 and 10.2 give 0, 0.5 and 0.
    deltaTime_ = updatedOnce_ ? static_cast<float>(std::max(0.0, time_ - lastUpdateTime_)) : 0.0f;
    lastUpdateTime_ = time_;
    updatedOnce_ = true;
    // Runs before the replay, while the devices still read as the frame's writes left them;
    // replayFrame starts by winding them back.
    legacy_.update(deltaTime_);

    updating_ = true;
    ++updateSerial_;
    replayFrame();
    updating_ = false;
    // The replay's lists hold slot numbers, so slots emptied by listeners are squeezed out only
    // once it is over. The remaining actions get their new index, and the readers, which store
    // slots too, are marked for rebuilding.
    if (actionsRemoved_) {
        std::erase(actions_, nullptr);
        for (size_t i = 0; i < actions_.size(); ++i) actions_[i]->slotIndex_ = i;
        actionsRemoved_ = false;
        readersStale_ = true;
    }
    // The swap leaves the previous update's changes in changes_, hence the clear; both vectors
    // keep their storage.
    delivered_.swap(changes_);
    changes_.clear();
    frameOpen_ = false;
}

void InputSystem::noteWrite(InputDevice& device) {
    if (!frameOpen_) openFrame();
    // Resets and virtual devices do not count as use: a mouse delta returning to rest must not
    // make that mouse current again.
    if (resetting_ || device.virtual_) return;
    current_[index(device.kind())] = &device;
    switch (device.kind()) {
        case DeviceKind::Mouse:
        case DeviceKind::Pen:
        case DeviceKind::Touchscreen: pointer_ = static_cast<Pointer*>(&device); break;
        default: break;
    }
}

// ---- actions ----

size_t InputSystem::registerAction(InputAction* action) {
    actions_.push_back(action);
    readersStale_ = true;
    return actions_.size() - 1;
}

// Ignores a slot that does not hold this action. During an update the slot is only set to null,
// which the replay checks for, so the slot numbers it is working with stay valid.
void InputSystem::unregisterAction(size_t slot, InputAction* action) {
    if (slot < actions_.size() && actions_[slot] == action) {
        actions_[slot] = nullptr;
        readersStale_ = true;
        if (updating_) {
            actionsRemoved_ = true;
        } else {
            // No replay is running, so the gap closes at once and later actions move down:
            // removing slot 1 of four turns slots 2 and 3 into 1 and 2.
            actions_.erase(actions_.begin() + static_cast<long>(slot));
            for (size_t i = slot; i < actions_.size(); ++i)
                if (actions_[i]) actions_[i]->slotIndex_ = i;
        }
    }
}

void InputSystem::rebindAll() {
    for (InputAction* a : actions_)
        if (a) a->resolve();
}

// ---- devices ----

template <typename D>
D& InputSystem::adopt(std::unique_ptr<D> device, int sdlInstance) {
    D& d = *device;
    d.id_ = nextDeviceId_++;
    d.sdlId_ = sdlInstance;
    // Points at the system's own counter, so the device sees every new frame number without being
    // told.
    d.frame_ = &frame_;
    d.system_ = this;
    devices_.push_back(std::move(device));
    // A new device becomes current only if its kind has none yet; otherwise it takes over with its
    // first changed write.
    if (!d.virtual_ && !current_[index(d.kind())]) current_[index(d.kind())] = &d;
    // Comes after the device has joined the list, so that existing bindings can find it.
    rebindAll();
    return d;
}

Keyboard& InputSystem::addKeyboard() { return adopt(std::make_unique<Keyboard>()); }
Mouse& InputSystem::addMouse() { return adopt(std::make_unique<Mouse>()); }
Pen& InputSystem::addPen() { return adopt(std::make_unique<Pen>()); }
Touchscreen& InputSystem::addTouchscreen() { return adopt(std::make_unique<Touchscreen>()); }
Gamepad& InputSystem::addGamepad(bool xinput, int sdlInstance) {
    return adopt(std::make_unique<Gamepad>(xinput), sdlInstance);
}
Joystick& InputSystem::addJoystick(int sdlInstance) { return adopt(std::make_unique<Joystick>(), sdlInstance); }

// Falls back to the most recently added device of the kind that is not virtual, or to null if
// there is none.
void InputSystem::pickCurrent(DeviceKind kind) {
    current_[index(kind)] = nullptr;
    for (auto it = devices_.rbegin(); it != devices_.rend(); ++it)
        if ((*it)->kind() == kind && !(*it)->virtual_) {
            current_[index(kind)] = it->get();
            break;
        }
}

void InputSystem::removeDevice(DeviceId id) {
    auto it = std::find_if(devices_.begin(), devices_.end(), [&](const auto& d) { return d->id() == id; });
    if (it == devices_.end()) return;
    // Must come before the device is retired: the flush may write to it, and if that opens a
    // frame, openFrame empties retired_.
    flushPending();
    InputDevice* d = it->get();
    // Kept alive until the next frame opens: a notification being delivered may point at it.
    retired_.push_back(std::move(*it));
    devices_.erase(it);
    d->system_ = nullptr;
    if (lastSdlDevice_ == d) lastSdlDevice_ = nullptr;
    // The entries stay in place with a null device. Erasing them would shift the positions that
    // armedAt_ and a running replay's index refer to.
    for (auto* list : {&changes_, &delivered_})
        for (ControlChange& c : *list)
            if (c.device == d) c.device = nullptr;
    // The device has already left the list, so pickCurrent cannot choose it again.
    if (current_[index(d->kind())] == d) pickCurrent(d->kind());
    if (pointer_ == d) pointer_ = nullptr;
    rebindAll();
}

InputDevice* InputSystem::findDevice(DeviceId id) const {
    for (const auto& d : devices_)
        if (d->id() == id) return d.get();
    return nullptr;
}

InputDevice* InputSystem::findSdlDevice(int sdlInstance) const {
    // Devices added without an SDL instance carry -1, so a negative id must match none of them.
    if (sdlInstance < 0) return nullptr;
    if (lastSdlDevice_ && lastSdlDevice_->sdlId_ == sdlInstance) return lastSdlDevice_;
    for (const auto& d : devices_)
        if (d->sdlId_ == sdlInstance) return lastSdlDevice_ = d.get();
    return nullptr;
}

std::vector<InputDevice*> InputSystem::devices() const {
    std::vector<InputDevice*> out;
    out.reserve(devices_.size());
    for (const auto& d : devices_) out.push_back(d.get());
    return out;
}

void InputSystem::setScreenSize(int width, int height) {
    // Sizes of zero or less are stored as 1, so both dimensions stay positive.
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

// ---- virtual controls ----

InputDevice* InputSystem::virtualDevice(std::string_view layout) {
    // One virtual device serves each layout name, whatever its case; later calls reuse it.
    for (const auto& d : devices_)
        if (d->virtual_ && equalsNoCase(d->layout(), layout)) return d.get();
    std::unique_ptr<InputDevice> made;
    auto is = [&](const char* name) { return equalsNoCase(name, layout); };
    if (is("Gamepad")) made = std::make_unique<Gamepad>(false);
    else if (is("XInputController")) made = std::make_unique<Gamepad>(true);
    else if (is("Joystick")) made = std::make_unique<Joystick>();
    else if (is("Mouse")) made = std::make_unique<Mouse>();
    else if (is("Pen")) made = std::make_unique<Pen>();
    else if (is("Touchscreen")) made = std::make_unique<Touchscreen>();
    else return nullptr;
    // Set before adopt, which would otherwise make the device current when its kind has none.
    made->virtual_ = true;
    return &adopt(std::move(made));
}

bool InputSystem::setVirtualControl(std::string_view path, Vec2 value) {
    std::string error;
    auto parsed = ControlPath::parse(path, &error);
    // A path that fails to parse, names no layout or names one virtualDevice does not make leaves
    // this null, and all three end in the same warning.
    InputDevice* device = parsed && !parsed->layout().empty() ? virtualDevice(parsed->layout()) : nullptr;
    if (!device) {
        Log::warning("Virtual control '{}': the path must name a concrete device layout{}", path,
                     error.empty() ? "" : " (" + error + ")");
        return false;
    }
    std::vector<InputControl*> found;
    parsed->resolve(*device, found);
    for (InputControl* c : found) {
        // A path may match several controls; the first stored 2D one takes the value and the rest
        // are left alone.
        if (c->type() != ControlType::Vector2 || !c->isStored()) continue;
        device->setValue(c->index(), value);
        return true;
    }
    Log::warning("Virtual control '{}' names no writable 2D control of a {}", path, device->layout());
    return false;
}

}  // namespace engine
