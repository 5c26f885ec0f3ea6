// Binding resolution, phase changes and value reads of input actions.
#include "engine/input/action.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/input/action_map.h"
#include "engine/input/action_set.h"
#include "engine/input/input_system.h"
#include "engine/input/text_match.h"

namespace engine {
namespace {

// Turns binding records into slots, and the state of the controls behind those slots into phases,
// values and notifications. appendBinding() parses a record once into a BindingData entry;
// resolve() matches those entries against the present devices and rebuilds slots, composites and
// control lists. evaluate() reads the slots through slotValue(), moves phase and value on, and
// appends notifications to the caller's list without calling listeners, whereas disable() invokes
// canceled directly. bindings_ and bindingData_ share indices, and slots name their composite and
// binding by index, so these vectors must change together.
constexpr float kReleaseFactor = 0.75f;
// Brings the diagonal (1, 1) to about unit length, as 0.707107 squared is about 0.5 on each axis.
constexpr float kDiagonal = 0.707107f;

// None stands for both an empty name and an unknown one, so isKnownExpectedType() has to test for
// empty first.
ValueType expectedValueTypeOf(std::string_view expected) {
    if (expected.empty()) return ValueType::None;
    if (equalsNoCase(expected, "Button") || equalsNoCase(expected, "Axis") ||
        equalsNoCase(expected, "Integer") || equalsNoCase(expected, "Analog") ||
        equalsNoCase(expected, "Digital"))
        return ValueType::Float;
    if (equalsNoCase(expected, "Vector2") || equalsNoCase(expected, "Stick") || equalsNoCase(expected, "Dpad"))
        return ValueType::Vector2;
    if (equalsNoCase(expected, "Vector3")) return ValueType::Vector3;
    if (equalsNoCase(expected, "Quaternion")) return ValueType::Quaternion;
    return ValueType::None;
}

bool isKnownExpectedType(std::string_view expected) {
    return expected.empty() || expectedValueTypeOf(expected) != ValueType::None;
}

// Whether a plain binding of an action expecting `expected` may use a control of type `t`.
bool acceptsControl(std::string_view expected, ControlType t) {
    // Tested before the empty name, so even an action that takes any control never binds to a
    // touch control.
    if (t == ControlType::Touch) return false;
    if (expected.empty()) return true;
    // Button and Integer are matched by name because expectedValueTypeOf() folds both into Float,
    // and the Float case below would let axes through. An action expecting "Axis" does accept
    // buttons.
    if (equalsNoCase(expected, "Button")) return t == ControlType::Button;
    if (equalsNoCase(expected, "Integer")) return t == ControlType::Integer;
    switch (expectedValueTypeOf(expected)) {
        case ValueType::Float: return t == ControlType::Button || t == ControlType::Axis;
        case ValueType::Vector2: return t == ControlType::Vector2;
        case ValueType::Vector3: return t == ControlType::Vector3;
        case ValueType::Quaternion: return t == ControlType::Quaternion;
        // An unknown name ends here and restricts nothing further, in line with the warning init()
        // logs.
        case ValueType::None: return true;
    }
    return true;
}

bool acceptsPartControl(ControlType t) { return t == ControlType::Button || t == ControlType::Axis; }

// The result indexes Composite::parts and the part array in slotValue(), which computes x as 3
// minus 2 and y as 0 minus 1. Renumbering the roles means changing that arithmetic too.
int partRole(std::string_view name) {
    if (equalsNoCase(name, "up")) return 0;
    if (equalsNoCase(name, "down")) return 1;
    if (equalsNoCase(name, "left")) return 2;
    if (equalsNoCase(name, "right")) return 3;
    return -1;
}

// Composite kind and mode from "2DVector(mode=1)"; -1 for an unknown kind.
int compositeMode(std::string_view path) {
    std::vector<NamedParameters> items;
    if (!parseNamedList(path, items, nullptr) || items.size() != 1) return -1;
    const auto& kind = items[0];
    if (!equalsNoCase(kind.name, "2DVector") && !equalsNoCase(kind.name, "Dpad")) return -1;
    // An out-of-range mode falls back to 0 instead of making the kind unknown: "2DVector(mode=5)"
    // still works, as mode 0.
    int mode = static_cast<int>(kind.number("mode", 0));
    return mode >= 0 && mode <= 2 ? mode : 0;
}

}  // namespace

const char* actionTypeName(ActionType type) {
    switch (type) {
        case ActionType::Value: return "Value";
        case ActionType::Button: return "Button";
        case ActionType::PassThrough: return "PassThrough";
    }
    return "Value";
}

std::optional<ActionType> parseActionType(std::string_view text) {
    if (equalsNoCase(text, "Value")) return ActionType::Value;
    if (equalsNoCase(text, "Button")) return ActionType::Button;
    if (equalsNoCase(text, "PassThrough")) return ActionType::PassThrough;
    return std::nullopt;
}

InputAction::InputAction(InputSystem& system, std::string name, ActionType type,
                         std::string_view bindingPath, ActionOptions options)
    : system_(&system), name_(std::move(name)), type_(type), options_(std::move(options)) {
    // Uses name_ because the parameter has already been moved from. init() registers the action
    // and parses its options before addBinding() resolves, since resolving filters controls by
    // those options and tells the system that the readers changed.
    init("input action '" + name_ + "'");
    if (!bindingPath.empty()) addBinding(bindingPath);
}

// Leaves the expected value type, the processors and the registration to init(), which takes the
// source to name in its warnings.
InputAction::InputAction(InputSystem& system, ActionMap& map, std::string name, ActionType type,
                         ActionOptions options)
    : system_(&system), map_(&map), set_(&map.set()), name_(std::move(name)), type_(type),
      options_(std::move(options)) {}

void InputAction::init(std::string_view source) {
    expectedValue_ = expectedValueTypeOf(options_.expectedControlType);
    if (!isKnownExpectedType(options_.expectedControlType))
        Log::warning("{}: action '{}' expects an unknown control type '{}'; any control is used", source,
                     fullName(), options_.expectedControlType);
    std::vector<std::string> unknown;
    processors_ = ProcessorList::parse(options_.processors, unknown);
    for (const auto& u : unknown)
        Log::warning("{}: action '{}' names an unknown processor '{}'; it is ignored", source, fullName(), u);
    if (!options_.interactions.empty())
        Log::warning("{}: action '{}' names interactions '{}', which are not supported; they are ignored",
                     source, fullName(), options_.interactions);
    // Unrelated to slots_: this is the handle that the destructor gives back to unregister the
    // action.
    slotIndex_ = system_->registerAction(this);
}

InputAction::~InputAction() {
    // system_ is null after detach(); resolve() and enable() then return early as well.
    if (system_) system_->unregisterAction(slotIndex_, this);
}

std::string InputAction::fullName() const { return map_ ? map_->name() + "/" + name_ : name_; }

void InputAction::addBinding(std::string_view path, std::string_view groups, std::string_view processors) {
    InputBinding b;
    b.path = std::string(path);
    b.groups = std::string(groups);
    b.processors = std::string(processors);
    b.action = name_;
    appendBinding(std::move(b), "input action '" + fullName() + "'");
    // appendBinding() only records, so several bindings can be appended before a single resolve.
    // Without this call the new binding would have no slot.
    resolve();
}

void InputAction::appendBinding(InputBinding binding, std::string_view source) {
    BindingData data;
    std::vector<std::string> unknown;
    data.processors = ProcessorList::parse(binding.processors, unknown);
    for (const auto& u : unknown)
        Log::warning("{}: binding '{}' of action '{}' names an unknown processor '{}'; it is ignored", source,
                     binding.path, fullName(), u);
    if (!binding.interactions.empty())
        Log::warning("{}: binding '{}' of action '{}' names interactions '{}', which are not supported; they "
                     "are ignored",
                     source, binding.path, fullName(), binding.interactions);
    if (binding.isComposite) {
        data.compositeMode = compositeMode(binding.path);
        if (data.compositeMode < 0)
            Log::warning("{}: composite '{}' of action '{}' has an unknown kind '{}'; it matches nothing", source,
                         binding.name, fullName(), binding.path);
    } else if (!binding.path.empty()) {
        std::string error;
        data.path = ControlPath::parse(binding.path, &error);
        if (!data.path) {
            Log::warning("{}: binding path '{}' of action '{}' is malformed ({}); it matches nothing", source,
                         binding.path, fullName(), error);
        } else if (!data.path->layout().empty() && !isKnownLayout(data.path->layout())) {
            Log::warning("{}: binding path '{}' of action '{}' names no known device layout; it matches nothing",
                         source, binding.path, fullName());
        } else {
            if (binding.isPartOfComposite && partRole(binding.name) < 0)
                Log::warning("{}: composite part '{}' of action '{}' is not up, down, left or right; it is ignored",
                             source, binding.name, fullName());
            // The path is tried on the layout prototypes, not on attached devices, so a valid
            // binding draws no warning merely because its device is absent.
            std::vector<InputControl*> found;
            for (InputDevice* proto : layoutPrototypes()) data.path->resolve(*proto, found);
            bool usable = std::any_of(found.begin(), found.end(), [&](InputControl* c) {
                return binding.isPartOfComposite ? acceptsPartControl(c->type())
                                                 : acceptsControl(options_.expectedControlType, c->type());
            });
            if (!usable)
                Log::warning("{}: binding path '{}' of action '{}' matches no control it can use; it matches nothing",
                             source, binding.path, fullName());
        }
    }
    // Both vectors grow even after a warning, which keeps their indices aligned and the record
    // visible in bindings(). Growing bindingData_ can move its elements and leave
    // PartControl::processors dangling, so resolve() must run before slots are read again.
    bindings_.push_back(std::move(binding));
    bindingData_.push_back(std::move(data));
}

void InputAction::resolve() {
    if (!system_) return;
    // Keep what the old slots knew about controls that are still bound.
    std::map<std::pair<const InputControl*, int>, Slot> old;
    // A composite slot has a null control, so its binding index alone identifies it. Only the
    // addresses of old controls are compared; the controls themselves are not read.
    for (const Slot& s : slots_) old[{s.control, s.binding}] = s;

    slots_.clear();
    composites_.clear();
    const InputBinding* mask = set_ && set_->bindingMask() ? &*set_->bindingMask() : nullptr;
    // Null means every device of the system takes part, while a device list that is present but
    // empty leaves none.
    const std::vector<DeviceId>* only = set_ && set_->devices() ? &*set_->devices() : nullptr;
    std::vector<InputDevice*> devices;
    for (InputDevice* d : system_->devices())
        if (!only || std::find(only->begin(), only->end(), d->id()) != only->end()) devices.push_back(d);

    auto controlsOf = [&](const BindingData& data, bool part) {
        std::vector<InputControl*> found;
        if (!data.path) return found;
        for (InputDevice* d : devices) data.path->resolve(*d, found);
        // The same path can match controls of several types, so the filter runs on each control
        // found. Parts are held to buttons and axes whatever the action expects.
        std::erase_if(found, [&](InputControl* c) {
            return part ? !acceptsPartControl(c->type()) : !acceptsControl(options_.expectedControlType, c->type());
        });
        return found;
    };

    int composite = -1;  // index into composites_, -2 while skipping parts of a dead composite
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const InputBinding& b = bindings_[i];
        const BindingData& data = bindingData_[i];
        int bi = static_cast<int>(i);
        if (b.isComposite) {
            // A composite record owns the part records after it until another composite or a plain
            // binding. For the records 2DVector, up, down, plain, indices 1 and 2 fill the
            // composite and index 3 closes it. Starting at -2 makes the parts of an unknown kind
            // get skipped.
            composite = -2;
            if (data.compositeMode < 0) continue;
            Composite c;
            c.binding = bi;
            c.mode = data.compositeMode;
            composites_.push_back(std::move(c));
            composite = static_cast<int>(composites_.size()) - 1;
            continue;
        }
        if (b.isPartOfComposite) {
            int role = partRole(b.name);
            // The mask is tested on parts, not on the composite record. If it rejects every part,
            // the composite stays empty and gets no slot below.
            if (composite < 0 || role < 0 || (mask && !b.matchesMask(*mask))) continue;
            const ProcessorList* pp = data.processors.empty() ? nullptr : &data.processors;
            for (InputControl* c : controlsOf(data, true)) composites_[composite].parts[role].push_back({c, bi, pp});
            continue;
        }
        // Closes any open composite before the mask test, so a masked-out plain binding still
        // separates the parts on either side of it.
        composite = -1;
        if (mask && !b.matchesMask(*mask)) continue;
        for (InputControl* c : controlsOf(data, false)) slots_.push_back(Slot{c, -1, bi, {}, false});
    }
    // A composite is one slot, placed where its binding stands; those without parts are dropped.
    for (size_t ci = 0; ci < composites_.size(); ++ci) {
        const Composite& c = composites_[ci];
        bool any = std::any_of(c.parts.begin(), c.parts.end(), [](const auto& p) { return !p.empty(); });
        // Only the slot is left out. The empty entry stays in composites_ so that the indices held
        // by other slots remain right.
        if (!any) continue;
        Slot s{nullptr, static_cast<int>(ci), c.binding, {}, false};
        // Plain slots are already in binding order, and inserting before the first higher index
        // keeps it: with plain bindings 0 and 5, a composite at 1 lands between them. The order
        // matters because evaluate() gives equal magnitudes to the earlier slot.
        auto at = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& o) { return o.binding > c.binding; });
        slots_.insert(at, s);
    }

    controls_.clear();
    sources_.clear();
    buttons_.clear();
    auto addControl = [&](InputControl* c) {
        // Several bindings can reach the same control, which is listed once here and in buttons_.
        // Composite parts pass through here too, so the per-frame press and release queries cover
        // them.
        if (std::find(controls_.begin(), controls_.end(), c) == controls_.end()) controls_.push_back(c);
        c->collectSources(sources_);
        if (c->type() == ControlType::Button && std::find(buttons_.begin(), buttons_.end(), c) == buttons_.end())
            buttons_.push_back(c);
    };
    for (Slot& s : slots_) {
        if (s.control) addControl(s.control);
        else
            for (const auto& part : composites_[s.composite].parts)
                for (const PartControl& pc : part) addControl(pc.control);
        // Without this a rebind would make a pass-through action report unchanged controls again,
        // and a button action fire for a control it was still ignoring. A slot with no predecessor
        // starts from the default value and not ignored, so a control already held when it is
        // bound can report.
        auto it = old.find({s.control, s.binding});
        if (it != old.end()) {
            s.last = it->second.last;
            s.ignored = it->second.ignored;
        }
    }
    // The set of controls changed without any control moving, so an evaluation has to be requested
    // explicitly.
    if (enabled_) pendingEvaluation_ = true;
    // The old pointer may name a control that is no longer bound. Phase and value are kept, so an
    // action in progress carries on; if nothing is actuated at the next evaluation, its canceled
    // notification has a null control.
    activeControl_ = nullptr;
    system_->readersChanged();
}

// Sets type and control on both branches, so callers may pass them uninitialised. The control is
// null for a composite whose parts all read zero.
ControlValue InputAction::slotValue(const Slot& slot, ValueType& type, const InputControl*& control) const {
    ControlValue v;
    if (slot.control) {
        v = slot.control->read();
        type = slot.control->valueType();
        control = slot.control;
    } else {
        const Composite& c = composites_[slot.composite];
        float part[4] = {0, 0, 0, 0};
        float best = 0;
        control = nullptr;
        for (int r = 0; r < 4; ++r) {
            for (const PartControl& pc : c.parts[r]) {
                // The sign is dropped after the part's processors have run, so an axis at -0.8
                // bound to "left" contributes 0.8 to the left.
                float a = std::fabs(pc.processors ? pc.processors->apply(pc.control->read(), ValueType::Float).v[0]
                                                  : pc.control->readFloat());
                // The strongest control of a role counts, not the sum, so two keys held for "up"
                // still give one step. Separately, best tracks the strongest control over all four
                // roles to name the one driving the composite.
                if (a > part[r]) part[r] = a;
                if (a > best) {
                    best = a;
                    control = pc.control;
                }
            }
            // Modes 0 and 1 turn each direction into 0 or 1 at the press point; mode 2 keeps the
            // analog amount.
            if (c.mode != 2) part[r] = part[r] >= InputControl::kDefaultPressPoint ? 1.0f : 0.0f;
        }
        Vec2 vec{part[3] - part[2], part[0] - part[1]};
        // Up and right together give (0.707107, 0.707107) in mode 0 but (1, 1) in mode 1. Opposite
        // directions have already cancelled out: left with right gives x = 0, and no scaling is
        // applied.
        if (c.mode == 0 && vec.x != 0 && vec.y != 0) vec = vec * kDiagonal;
        v = ControlValue::of(vec);
        type = ValueType::Vector2;
    }
    // Processors run from the inside out: those of a part above, then those of the plain binding
    // or composite, then those of the action. Swapping the last two changes the result whenever
    // they do not commute.
    const ProcessorList& bp = bindingData_[slot.binding].processors;
    if (!bp.empty()) v = bp.apply(v, type);
    if (!processors_.empty()) v = processors_.apply(v, type);
    return v;
}

void InputAction::enable() {
    if (enabled_ || !system_) return;
    if (set_ && set_->isDestroyed()) {
        Log::error("Input action '{}' belongs to the destroyed action set '{}' and cannot be enabled", fullName(),
                   set_->name());
        return;
    }
    enabled_ = true;
    // Raised by enable() and disable() alike, so no two enabled periods share a number.
    ++epoch_;
    phase_ = ActionPhase::Waiting;
    resetValue();
    bool check = type_ == ActionType::Value || options_.initialStateCheck;
    for (Slot& s : slots_) {
        ValueType t;
        const InputControl* c;
        ControlValue v = slotValue(s, t, c);
        // With the check, a default last value makes a held control look changed to a pass-through
        // action at the next evaluation. Without it, the present value becomes the baseline and
        // only later changes are reported.
        s.last = check ? ControlValue{} : v;
        // A button action that skips the check must not fire for a control already held: a key at
        // 1 is ignored until evaluate() sees it at 0, and the press after that starts the action.
        s.ignored = !check && type_ == ActionType::Button && magnitudeOf(v, t) > 0;
    }
    pendingEvaluation_ = check;
    system_->arm(*this);
}

void InputAction::disable() {
    if (!enabled_) return;
    enabled_ = false;
    ++epoch_;
    // Read before phase_ is overwritten. A pass-through action stays Performed after its first
    // report, so disabling it then also reports canceled. All state is settled before the invoke,
    // so a listener finds the action disabled and its value zero.
    bool active = phase_ == ActionPhase::Started || phase_ == ActionPhase::Performed;
    phase_ = ActionPhase::Disabled;
    resetValue();
    pendingEvaluation_ = false;
    if (active)  // last statement: a listener may destroy this action
        canceled.invoke(CallbackContext(this, ActionPhase::Canceled, {}, ValueType::None, nullptr,
                                        system_ ? system_->time() : 0));
}

void InputAction::resetValue() {
    value_ = {};
    valueType_ = ValueType::None;
    activeControl_ = nullptr;
}

bool InputAction::isPressed() const {
    if (!enabled_) return false;
    // Going by the phase keeps the release margin of evaluate(). Were the press point 0.5, a
    // performed button action easing back to 0.45 would still be pressed, while a value action at
    // 0.45 would not.
    if (type_ == ActionType::Button) return phase_ == ActionPhase::Performed;
    float m = magnitudeOf(value_, valueType_);
    return valueType_ == ValueType::Float ? m >= InputControl::kDefaultPressPoint : m > 0;
}

bool InputAction::wasPressedThisFrame() const {
    if (!enabled_) return false;
    // Asks the controls themselves, so phases, processors and ignored slots have no influence on
    // the answer.
    return std::any_of(buttons_.begin(), buttons_.end(), [](const InputControl* c) { return c->wasPressedThisFrame(); });
}

bool InputAction::wasReleasedThisFrame() const {
    if (!enabled_) return false;
    return std::any_of(buttons_.begin(), buttons_.end(), [](const InputControl* c) { return c->wasReleasedThisFrame(); });
}

void InputAction::evaluate(std::vector<CallbackContext>& out) {
    pendingEvaluation_ = false;
    dirty_ = false;
    buttonDirty_ = false;
    double now = system_->time();
    auto emit = [&](ActionPhase p, const ControlValue& v, ValueType t, const InputControl* c) {
        out.emplace_back(this, p, v, t, c, now);
    };

    // Each slot reports for itself, so one evaluation can append several notifications, and value_
    // ends as that of the last changed slot. A return to zero is one more Performed; this type
    // never emits Started or Canceled here.
    if (type_ == ActionType::PassThrough) {
        for (Slot& s : slots_) {
            ValueType t;
            const InputControl* c;
            ControlValue v = slotValue(s, t, c);
            if (v == s.last) continue;
            s.last = v;
            value_ = v;
            valueType_ = t;
            activeControl_ = c;
            phase_ = ActionPhase::Performed;
            emit(ActionPhase::Performed, v, t, c);
        }
        return;
    }

    // Value and button actions follow the most actuated control.
    float bestMag = 0;
    ControlValue best;
    ValueType bestType = ValueType::None;
    const InputControl* bestControl = nullptr;
    for (Slot& s : slots_) {
        ValueType t;
        const InputControl* c;
        ControlValue v = slotValue(s, t, c);
        s.last = v;
        float m = magnitudeOf(v, t);
        // An ignored slot takes no part in the choice, not even in the pass that sees it back at
        // zero; it counts again from the next evaluation.
        if (s.ignored) {
            if (m == 0) s.ignored = false;
            continue;
        }
        // The strict comparison lets the earlier slot win a tie and keeps slots at zero from being
        // chosen, so bestMag is 0 exactly when no slot counts as actuated.
        if (m > bestMag) {
            bestMag = m;
            best = v;
            bestType = t;
            bestControl = c;
        }
    }

    if (type_ == ActionType::Value) {
        if (bestMag > 0) {
            bool first = phase_ == ActionPhase::Waiting;
            // Has to be worked out before value_ and valueType_ are overwritten. For a single
            // axis, 0 to 0.4 emits Started and Performed, 0.4 to 0.6 emits Performed, and 0.6 to 0
            // emits Canceled. A switch to another control with an equal value updates
            // activeControl_ without a notification.
            bool changed = first || !(best == value_) || bestType != valueType_;
            value_ = best;
            valueType_ = bestType;
            activeControl_ = bestControl;
            if (first) {
                phase_ = ActionPhase::Started;
                emit(ActionPhase::Started, best, bestType, bestControl);
            }
            if (changed) {
                phase_ = ActionPhase::Performed;
                emit(ActionPhase::Performed, best, bestType, bestControl);
            }
        } else if (phase_ != ActionPhase::Waiting) {
            // Saved because resetValue() clears activeControl_, and the canceled notification
            // should name the control that was let go.
            const InputControl* last = activeControl_;
            resetValue();
            phase_ = ActionPhase::Waiting;
            emit(ActionPhase::Canceled, {}, ValueType::None, last);
        }
        return;
    }

    // Button: started on any actuation, performed at the press point, canceled on release.
    const float press = InputControl::kDefaultPressPoint;
    // Kept for the canceled notifications below, as activeControl_ is replaced before the phase is
    // examined.
    const InputControl* previous = activeControl_;
    value_ = best;
    valueType_ = bestMag > 0 ? bestType : ValueType::None;
    activeControl_ = bestMag > 0 ? bestControl : nullptr;
    switch (phase_) {
        case ActionPhase::Waiting:
            if (bestMag > 0) {
                phase_ = ActionPhase::Started;
                emit(ActionPhase::Started, best, bestType, bestControl);
                // A digital press crosses both thresholds at once, so Started and Performed come
                // out of the same evaluation, in that order.
                if (bestMag >= press) {
                    phase_ = ActionPhase::Performed;
                    emit(ActionPhase::Performed, best, bestType, bestControl);
                }
            }
            break;
        case ActionPhase::Started:
            // Between zero and the press point the action stays Started and emits nothing, however
            // much the value moves.
            if (bestMag >= press) {
                phase_ = ActionPhase::Performed;
                emit(ActionPhase::Performed, best, bestType, bestControl);
            } else if (bestMag == 0) {
                phase_ = ActionPhase::Waiting;
                emit(ActionPhase::Canceled, {}, ValueType::None, previous);
            }
            break;
        case ActionPhase::Performed:
            // Release lies below the press point so that a trigger hovering around it does not
            // flicker. Were the press point 0.5, the limit would be 0.375: falling to 0.4 keeps
            // the action performed, falling to 0.3 cancels it.
            if (bestMag < press * kReleaseFactor) {
                phase_ = ActionPhase::Waiting;
                emit(ActionPhase::Canceled, {}, ValueType::None, previous);
            }
            break;
        default: break;
    }
}

}  // namespace engine
