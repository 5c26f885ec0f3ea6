// The frame's changes in order: recording them as devices are written, and replaying them to
// the actions at the update, one moment at a time.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/action.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {

// Listeners that write devices at the end of the replay get their changes replayed too; a
// listener answering each such change with another would never let the update end.
constexpr int kListenerWriteRounds = 8;

}  // namespace

void InputSystem::recordChange(InputDevice& device, int control, const ControlValue& after) {
    noteWrite(device);  // first: opening the frame resets values, and those resets come first
    const InputControl& c = device.control(control);
    if (momentDepth_ == 0) ++moment_;
    changes_.push_back({&device, control, c.value_, after, moment_, c.type() == ControlType::Button});
}

void InputSystem::beginMoment() {
    if (momentDepth_++ == 0) ++moment_;
}

void InputSystem::arm(InputAction& action) {
    if (updating_ || !frameOpen_) {
        action.armedFrame_ = frame_ + 1;
        action.armedAt_ = 0;
    } else {
        action.armedFrame_ = frame_;
        action.armedAt_ = changes_.size();
    }
}

bool InputSystem::joined(const InputAction& action, size_t point) const {
    return action.armedFrame_ < frame_ || (action.armedFrame_ == frame_ && action.armedAt_ <= point);
}

void InputSystem::rebuildReaders() {
    readersStale_ = false;
    for (auto& d : devices_)
        for (InputControl& c : d->controls()) c.readers_.clear();
    for (size_t slot = 0; slot < actions_.size(); ++slot)
        if (const InputAction* a = actions_[slot])
            for (const InputControl* c : a->sources_) c->readers_.push_back(static_cast<uint32_t>(slot));
}

void InputSystem::markReaders(const ControlChange& change) {
    if (readersStale_) rebuildReaders();
    for (uint32_t slot : change.device->control(change.control).readers_) {
        InputAction* a = actions_[slot];
        if (!a || !a->enabled_) continue;
        if (!a->dirty_) {
            a->dirty_ = true;
            dirtySlots_.push_back(slot);
        }
        if (change.button && !a->buttonDirty_) {
            a->buttonDirty_ = true;
            buttonDirtySlots_.push_back(slot);
        }
    }
}

void InputSystem::evaluateActions(std::vector<size_t>& slots, size_t point) {
    if (slots.size() > 1) {
        std::sort(slots.begin(), slots.end());
        slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    }
    for (size_t slot : slots) {
        InputAction* a = actions_[slot];
        if (!a || !a->enabled_ || !joined(*a, point)) continue;
        pending_.clear();
        a->evaluate(pending_);
        const uint64_t epoch = a->epoch_;
        for (size_t n = 0; n < pending_.size(); ++n) {
            // Stop if an earlier listener destroyed, disabled or re-enabled the action.
            if (actions_[slot] != a || a->epoch_ != epoch) break;
            const CallbackContext ctx = pending_[n];
            switch (ctx.phase()) {
                case ActionPhase::Started: a->started.invoke(ctx); break;
                case ActionPhase::Performed: a->performed.invoke(ctx); break;
                default: a->canceled.invoke(ctx); break;
            }
        }
    }
    slots.clear();
}

void InputSystem::replayFrame() {
    // Wind the devices back to how the frame found them; the loop below writes every change
    // again in its order.
    for (size_t i = changes_.size(); i-- > 0;)
        if (InputDevice* d = changes_[i].device) d->restore(changes_[i].control, changes_[i].before);

    // Actions due for a look without a change (an initial-state check, new bindings), in the
    // order they join the frame: each checks the state at the point it was enabled.
    waitingSlots_.clear();
    for (size_t slot = 0; slot < actions_.size(); ++slot)
        if (const InputAction* a = actions_[slot]; a && a->enabled_ && a->pendingEvaluation_ && joined(*a, changes_.size()))
            waitingSlots_.push_back(slot);
    auto joinsAt = [&](size_t slot) { return actions_[slot]->armedFrame_ < frame_ ? 0 : actions_[slot]->armedAt_; };
    std::stable_sort(waitingSlots_.begin(), waitingSlots_.end(),
                     [&](size_t a, size_t b) { return joinsAt(a) < joinsAt(b); });

    size_t nextWaiting = 0;
    bool momentHasButton = false;
    size_t i = 0;
    int rounds = 0;
    do {
        if (++rounds > kListenerWriteRounds) {
            Log::warning("Input listeners kept writing devices during the update; {} later changes reach no "
                         "action", changes_.size() - i);
            break;
        }
        for (;; ++i) {
            while (nextWaiting < waitingSlots_.size() &&
                   (!actions_[waitingSlots_[nextWaiting]] || joinsAt(waitingSlots_[nextWaiting]) <= i))
                pointSlots_.push_back(waitingSlots_[nextWaiting++]);
            if (!pointSlots_.empty()) evaluateActions(pointSlots_, i);
            if (i >= changes_.size()) break;
            const ControlChange change = changes_[i];  // a copy: listeners may append changes
            if (change.device) {
                change.device->restore(change.control, change.after);
                markReaders(change);
                momentHasButton |= change.button;
            }
            const bool momentEnds = i + 1 == changes_.size() || changes_[i + 1].moment != change.moment;
            if (momentEnds && momentHasButton) {
                momentHasButton = false;
                for (size_t slot : buttonDirtySlots_)
                    if (InputAction* a = actions_[slot]) a->buttonDirty_ = false;
                evaluateActions(buttonDirtySlots_, i + 1);
            }
        }
        // What changed without a button since each action's last look: once, as the frame left
        // it. Listeners may write devices here too; their changes go round once more.
        std::erase_if(dirtySlots_, [&](size_t slot) {
            InputAction* a = actions_[slot];
            if (!a || !a->dirty_) return true;
            a->dirty_ = false;
            return false;
        });
        evaluateActions(dirtySlots_, changes_.size());
    } while (i < changes_.size());
}

std::vector<std::vector<ControlValue>> InputSystem::controlMoments(const InputDevice& device,
                                                                   std::span<const int> controls) const {
    auto column = [&](const ControlChange& c) -> int {
        if (c.device != &device) return -1;
        auto it = std::find(controls.begin(), controls.end(), c.control);
        return it == controls.end() ? -1 : static_cast<int>(it - controls.begin());
    };
    std::vector<ControlValue> row;
    for (int c : controls) row.push_back(device.control(c).read());
    // Back over the writes made since the update, then over the update's own.
    for (const auto* list : {&changes_, &delivered_})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (int k = column(*it); k >= 0) row[static_cast<size_t>(k)] = it->before;

    std::vector<std::vector<ControlValue>> rows{row};
    bool buttonChanged = false;
    for (size_t i = 0; i < delivered_.size(); ++i) {
        const ControlChange& c = delivered_[i];
        if (int k = column(c); k >= 0) {
            row[static_cast<size_t>(k)] = c.after;
            buttonChanged |= c.button;
        }
        const bool momentEnds = i + 1 == delivered_.size() || delivered_[i + 1].moment != c.moment;
        if (momentEnds && buttonChanged) {
            rows.push_back(row);
            buttonChanged = false;
        }
    }
    if (rows.size() == 1 || rows.back() != row) rows.push_back(row);
    return rows;
}

}  // namespace engine
