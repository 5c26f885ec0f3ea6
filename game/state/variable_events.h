// VariableEvents: a receiver with one scene event for "true" and one for "false".
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

/// Something that reacts to a keyed true or false call.
class IVariableEvent {
public:
    virtual ~IVariableEvent() = default;
    /// The keyed "true" call.
    virtual void OnTrueEvent(const std::string& key) = 0;
    /// The keyed "false" call.
    virtual void OnFalseEvent(const std::string& key) = 0;
};

class VariableEvents : public engine::Component, public IVariableEvent {
public:
    /// Run by OnTrueEvent.
    engine::Event<> onTrueEvent;
    /// Run by OnFalseEvent.
    engine::Event<> onFalseEvent;

    /// Logs the key and invokes onTrueEvent.
    void OnTrueEvent(const std::string& key) override;
    /// Logs the key and invokes onFalseEvent.
    void OnFalseEvent(const std::string& key) override;
};

}  // namespace game
