// Building action sets from JSON text; maps and sets as groups of actions.
#include "engine/input/action_set.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/json_text.h"
#include "engine/input/input_system.h"
#include "engine/input/text_match.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::string_view stripBraces(std::string_view id) {
    if (id.size() >= 2 && id.front() == '{' && id.back() == '}') return id.substr(1, id.size() - 2);
    return id;
}

bool sameId(std::string_view a, std::string_view b) {
    return !a.empty() && !b.empty() && equalsNoCase(stripBraces(a), stripBraces(b));
}

// Reads typed keys of one JSON object, remembering the first fault with where it stands.
class Reader {
public:
    Reader(const Json& object, std::string where, std::string& error)
        : object_(object), where_(std::move(where)), error_(error) {}

    std::string text(const char* key, bool required) {
        auto it = object_.find(key);
        if (it == object_.end() || it->is_null()) {
            if (required) fail(fmt::format("the key '{}' is missing", key));
            return {};
        }
        if (!it->is_string()) {
            fail(fmt::format("'{}' must be a string", key));
            return {};
        }
        return it->get<std::string>();
    }
    bool flag(const char* key) {
        auto it = object_.find(key);
        if (it == object_.end() || it->is_null()) return false;
        if (!it->is_boolean()) {
            fail(fmt::format("'{}' must be true or false", key));
            return false;
        }
        return it->get<bool>();
    }
    const Json* array(const char* key, bool required) {
        auto it = object_.find(key);
        if (it == object_.end() || it->is_null()) {
            if (required) fail(fmt::format("the key '{}' is missing", key));
            return nullptr;
        }
        if (!it->is_array()) {
            fail(fmt::format("'{}' must be an array", key));
            return nullptr;
        }
        return &*it;
    }
    void fail(const std::string& why) {
        if (error_.empty()) error_ = where_ + ": " + why;
    }
    const std::string& where() const { return where_; }

private:
    const Json& object_;
    std::string where_;
    std::string& error_;
};

}  // namespace

ActionSetResult ActionSet::fromJson(InputSystem& system, std::string_view text, std::string_view source) {
    ActionSetResult result;
    const std::string src(source);
    JsonFault fault;
    std::optional<Json> parsed = parseJson<Json>(text, fault);
    if (!parsed) {
        if (fault.byte == 0) {  // not a place in the text, e.g. a number beyond range
            result.error = fmt::format("{}: malformed JSON: {}", src, fault.reason);
            return result;
        }
        size_t upto = std::min<size_t>(fault.byte - 1, text.size());
        size_t line = 1, column = 1;
        for (size_t i = 0; i < upto; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        result.error = fmt::format("{}: malformed JSON at line {}, column {}", src, line, column);
        return result;
    }
    const Json& root = *parsed;
    if (!root.is_object()) {
        result.error = src + ": the text must hold one JSON object";
        return result;
    }

    std::unique_ptr<ActionSet> set(new ActionSet(system));
    std::string& error = result.error;
    Reader top(root, src, error);
    set->name_ = top.text("name", true);
    const Json* maps = top.array("maps", true);
    if (!error.empty()) return result;

    for (size_t mi = 0; mi < maps->size() && error.empty(); ++mi) {
        const Json& jm = (*maps)[mi];
        std::string where = fmt::format("{}: maps[{}]", src, mi);
        if (!jm.is_object()) {
            error = where + ": a map must be an object";
            break;
        }
        Reader rm(jm, where, error);
        std::string mapName = rm.text("name", true);
        auto map = std::unique_ptr<ActionMap>(new ActionMap(*set, mapName, rm.text("id", false)));
        const Json* actions = rm.array("actions", false);
        const Json* bindings = rm.array("bindings", false);
        if (!error.empty()) break;
        where = fmt::format("{}: map '{}'", src, mapName);

        for (size_t ai = 0; actions && ai < actions->size() && error.empty(); ++ai) {
            const Json& ja = (*actions)[ai];
            std::string aw = fmt::format("{} actions[{}]", where, ai);
            if (!ja.is_object()) {
                error = aw + ": an action must be an object";
                break;
            }
            Reader ra(ja, aw, error);
            std::string name = ra.text("name", true);
            std::string typeText = ra.text("type", true);
            ActionOptions options;
            options.id = ra.text("id", false);
            options.expectedControlType = ra.text("expectedControlType", false);
            options.processors = ra.text("processors", false);
            options.interactions = ra.text("interactions", false);
            options.initialStateCheck = ra.flag("initialStateCheck");
            if (!error.empty()) break;
            auto type = parseActionType(typeText);
            if (!type) {
                error = fmt::format("{} ('{}'): unknown action type '{}' (Value, Button or PassThrough)", aw, name,
                                    typeText);
                break;
            }
            auto action = std::unique_ptr<InputAction>(
                new InputAction(system, *map, std::move(name), *type, std::move(options)));
            action->init(src);
            map->actions_.push_back(std::move(action));
        }

        InputAction* compositeOwner = nullptr;
        for (size_t bi = 0; bindings && bi < bindings->size() && error.empty(); ++bi) {
            const Json& jb = (*bindings)[bi];
            std::string bw = fmt::format("{} bindings[{}]", where, bi);
            if (!jb.is_object()) {
                error = bw + ": a binding must be an object";
                break;
            }
            Reader rb(jb, bw, error);
            InputBinding b;
            b.name = rb.text("name", false);
            b.id = rb.text("id", false);
            b.path = rb.text("path", true);
            b.interactions = rb.text("interactions", false);
            b.processors = rb.text("processors", false);
            b.groups = rb.text("groups", false);
            b.action = rb.text("action", false);
            b.isComposite = rb.flag("isComposite");
            b.isPartOfComposite = rb.flag("isPartOfComposite");
            if (!error.empty()) break;
            map->bindings_.push_back(b);

            InputAction* target = nullptr;
            for (auto& a : map->actions_)
                if (equalsNoCase(a->name(), b.action) || sameId(a->id(), b.action)) {
                    target = a.get();
                    break;
                }
            if (b.isPartOfComposite) {
                if (!compositeOwner) {
                    Log::warning("{}: part '{}' ('{}') follows no composite; it is ignored", bw, b.name, b.path);
                    continue;
                }
                compositeOwner->appendBinding(std::move(b), src);
                continue;
            }
            compositeOwner = nullptr;
            if (!target) {
                Log::warning("{}: binding '{}' names no action '{}' of the map; it is ignored", bw, b.path, b.action);
                continue;
            }
            if (b.isComposite) compositeOwner = target;
            target->appendBinding(std::move(b), src);
        }
        set->maps_.push_back(std::move(map));
    }

    if (error.empty()) {
        if (const Json* schemes = top.array("controlSchemes", false)) {
            for (size_t si = 0; si < schemes->size() && error.empty(); ++si) {
                const Json& js = (*schemes)[si];
                std::string sw = fmt::format("{}: controlSchemes[{}]", src, si);
                if (!js.is_object()) {
                    error = sw + ": a control scheme must be an object";
                    break;
                }
                Reader rs(js, sw, error);
                ControlScheme scheme;
                scheme.name = rs.text("name", true);
                scheme.bindingGroup = rs.text("bindingGroup", false);
                if (const Json* devs = rs.array("devices", false)) {
                    for (size_t di = 0; di < devs->size() && error.empty(); ++di) {
                        if (!(*devs)[di].is_object()) {
                            error = fmt::format("{} devices[{}]: a device must be an object", sw, di);
                            break;
                        }
                        Reader rd((*devs)[di], fmt::format("{} devices[{}]", sw, di), error);
                        ControlScheme::Device d;
                        d.devicePath = rd.text("devicePath", true);
                        d.isOptional = rd.flag("isOptional");
                        d.isOR = rd.flag("isOR");
                        scheme.devices.push_back(std::move(d));
                    }
                }
                set->schemes_.push_back(std::move(scheme));
            }
        }
    }
    if (!error.empty()) return result;
    set->rebind();
    result.set = std::move(set);
    return result;
}

ActionSet::~ActionSet() { *alive_ = false; }

ActionMap* ActionSet::findMap(std::string_view nameOrId) const {
    for (const auto& m : maps_)
        if (equalsNoCase(m->name(), nameOrId) || sameId(m->id(), nameOrId)) return m.get();
    return nullptr;
}

InputAction* ActionSet::findAction(std::string_view nameOrId) const {
    size_t slash = nameOrId.find('/');
    if (slash != std::string_view::npos) {
        ActionMap* m = findMap(nameOrId.substr(0, slash));
        return m ? m->findAction(nameOrId.substr(slash + 1)) : nullptr;
    }
    for (const auto& m : maps_)
        if (InputAction* a = m->findAction(nameOrId)) return a;
    return nullptr;
}

std::vector<InputAction*> ActionSet::actions() const {
    std::vector<InputAction*> out;
    for (const auto& m : maps_)
        for (const auto& a : m->actions()) out.push_back(a.get());
    return out;
}

bool ActionSet::contains(const InputAction* action) const { return action && action->set_ == this; }

std::vector<InputBinding> ActionSet::bindings() const {
    std::vector<InputBinding> out;
    for (const auto& m : maps_) out.insert(out.end(), m->bindings().begin(), m->bindings().end());
    return out;
}

int ActionSet::findBinding(const InputBinding& mask, InputAction*& action) const {
    action = nullptr;
    int index = 0;
    for (const auto& m : maps_)
        for (const InputBinding& b : m->bindings()) {
            if (b.matchesMask(mask)) {
                action = m->findAction(b.action);
                return index;
            }
            ++index;
        }
    return -1;
}

void ActionSet::enable() {
    if (destroyed_) {
        Log::error("Action set '{}' was destroyed and cannot be enabled", name_);
        return;
    }
    for (const auto& m : maps_) m->enable();
}

void ActionSet::disable() {
    auto alive = alive_;
    for (size_t i = 0; i < maps_.size(); ++i) {
        maps_[i]->disable();
        if (!*alive) return;  // a cancel listener destroyed the set
    }
}

bool ActionSet::enabled() const {
    for (const auto& m : maps_)
        if (m->enabled()) return true;
    return false;
}

void ActionSet::setBindingMask(std::optional<InputBinding> mask) {
    mask_ = std::move(mask);
    rebind();
}

void ActionSet::setDevices(std::optional<std::vector<DeviceId>> devices) {
    devices_ = std::move(devices);
    rebind();
}

void ActionSet::rebind() {
    for (const auto& m : maps_)
        for (const auto& a : m->actions()) a->resolve();
}

void ActionSet::destroy() {
    if (destroyed_) return;
    auto alive = alive_;
    disable();
    if (!*alive) return;
    destroyed_ = true;
    for (const auto& m : maps_)
        for (const auto& a : m->actions()) {
            if (a->system_) a->system_->unregisterAction(a->slotIndex_, a.get());
            a->detach();
        }
}

// ---- ActionMap ----

InputAction* ActionMap::findAction(std::string_view nameOrId) const {
    for (const auto& a : actions_)
        if (equalsNoCase(a->name(), nameOrId) || sameId(a->id(), nameOrId)) return a.get();
    return nullptr;
}

void ActionMap::enable() {
    if (set_->isDestroyed()) {
        Log::error("Action set '{}' was destroyed and cannot be enabled", set_->name());
        return;
    }
    for (const auto& a : actions_) a->enable();
}

void ActionMap::disable() {
    auto alive = set_->alive_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        actions_[i]->disable();
        if (!*alive) return;
    }
}

bool ActionMap::enabled() const {
    for (const auto& a : actions_)
        if (a->enabled()) return true;
    return false;
}

}  // namespace engine
