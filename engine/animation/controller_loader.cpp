/*
 * Builds a ControllerAsset from JSON text, turning the names in the file into indices and refusing
 * the whole asset on the first problem. Loading reads the file, parses the JSON and hands the root
 * to ControllerParser, which fills the asset in dependency order: parameters, clips, then each
 * layer's states, default and transitions. A failing step records its error in the shared
 * AssetReader and ends the parse. The half-filled asset is then dropped, so callers get either a
 * complete asset or a message.
 */
#include "engine/animation/controller_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {

// Converts by JSON type: null becomes monostate, 3 becomes an int and 3.5 a float, while an array
// or object is refused. The integer test has to come before is_number(), which is true for
// integers as well, or an int argument would arrive as a float.
bool readArgumentValue(AssetReader& r, const AssetJson& j, Value& out, const std::string& where) {
    if (j.is_null())
        out = std::monostate{};
    else if (j.is_boolean())
        out = j.get<bool>();
    else if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return r.fail(where, "integer argument out of range");
        out = static_cast<int>(v);
    } else if (j.is_number()) {
        double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > 3.0e38)
            return r.fail(where, "number argument out of range");
        out = static_cast<float>(v);
    } else if (j.is_string())
        out = j.get<std::string>();
    else
        return r.fail(where, "an argument is a bool, a number or a string");
    return true;
}

namespace {

// Holds references to the reader and the context, so it may not outlive them; parseControllerAsset
// uses it as a temporary within one expression. Items are appended to the asset after they have
// passed their own checks, and later items refer to earlier ones by index, so the asset's lists
// must not be reordered once filled.
class ControllerParser {
public:
    ControllerParser(AssetReader& r, const AnimationLoadContext& c) : r_(r), ctx_(c) {}

    bool parse(const AssetJson& root, ControllerAsset& a) {
        if (!r_.object(root, {"parameters", "clips", "layers", "states", "transitions", "default"},
                       ""))
            return false;
        const AssetJson* list = nullptr;
        if (!r_.array(root, "parameters", list, "")) return false;
        if (list)
            for (size_t i = 0; i < list->size(); ++i)
                if (!parameter((*list)[i], i, a)) return false;
        if (!r_.array(root, "clips", list, "")) return false;
        if (list)
            for (size_t i = 0; i < list->size(); ++i)
                if (!clip((*list)[i], i, a)) return false;
        const AssetJson* layers = nullptr;
        if (!r_.array(root, "layers", layers, "")) return false;
        // A file with a single layer may put that layer's keys at the root. Any one of the three
        // counts as this form, so 'layers' together with a stray 'default' is refused rather than
        // one of them being ignored.
        bool inlineLayer =
            root.contains("states") || root.contains("transitions") || root.contains("default");
        if (layers && inlineLayer)
            return r_.fail("", "give either 'layers' or one layer's 'states', not both");
        if (layers) {
            if (layers->empty()) return r_.fail("layers", "at least one layer is needed");
            for (size_t i = 0; i < layers->size(); ++i) {
                std::string where = fmt::format("layer {}", i);
                if (!r_.object((*layers)[i], {"name", "default", "states", "transitions"}, where))
                    return false;
                if (!layer((*layers)[i], where, a)) return false;
            }
        } else {
            // The root is read as the layer itself. 'name' is not among the root's allowed keys,
            // so this layer is called "Base"; a root with none of the layer keys fails here
            // because 'states' is missing.
            if (!layer(root, "", a)) return false;
        }
        // insert() reports false in `second` for a name already present. Layers without a name are
        // all called "Base", so two of them clash here.
        std::set<std::string> names;
        for (auto& l : a.layers)
            if (!names.insert(l.name).second)
                return r_.fail(fmt::format("layer '{}'", l.name), "two layers share this name");
        return true;
    }

private:
    // Reads one parameter and adds it. The default is read by type into the matching field, and an
    // absent default leaves the value ParameterInfo starts with. `where` switches from the index
    // to the name once that is known, so later errors name the parameter.
    bool parameter(const AssetJson& j, size_t index, ControllerAsset& a) {
        std::string where = fmt::format("parameter {}", index);
        ParameterInfo p;
        if (!r_.object(j, {"name", "type", "default"}, where) ||
            !r_.string(j, "name", p.name, where, true))
            return false;
        where = fmt::format("parameter '{}'", p.name);
        if (p.name.empty()) return r_.fail(where, "a parameter needs a name");
        std::string type;
        if (!r_.string(j, "type", type, where, true)) return false;
        if (type == "float")
            p.type = ParameterType::Float;
        else if (type == "int")
            p.type = ParameterType::Int;
        else if (type == "bool")
            p.type = ParameterType::Bool;
        else if (type == "trigger")
            p.type = ParameterType::Trigger;
        else
            return r_.fail(where,
                           fmt::format("unknown type '{}' (float, int, bool or trigger)", type));
        switch (p.type) {
            case ParameterType::Float:
                if (!r_.number(j, "default", p.defaultFloat, where)) return false;
                break;
            case ParameterType::Int:
                if (!r_.integer(j, "default", p.defaultInt, where)) return false;
                break;
            case ParameterType::Bool:
                if (!r_.boolean(j, "default", p.defaultBool, where)) return false;
                break;
            case ParameterType::Trigger:
                if (j.contains("default")) return r_.fail(where, "a trigger has no default");
                break;
        }
        // findParameter matches by hash alone and returns the first hit, so of two names sharing a
        // hash the later one could not be reached. Names are compared first because a repeated
        // name deserves its own message.
        p.hash = animationHash(p.name);
        for (auto& q : a.parameters) {
            if (q.name == p.name) return r_.fail(where, "two parameters share this name");
            if (q.hash == p.hash)
                return r_.fail(where, fmt::format("its hash equals that of '{}'", q.name));
        }
        a.parameters.push_back(std::move(p));
        return true;
    }

    // Checks one frame and stores the sprite it resolves to in `f.sprite`. Without a sprite source
    // in the context the existence check is skipped and only the two names are required.
    bool sprite(SpriteFrameRef& f, const std::string& where) {
        if (f.sheet.empty())
            return r_.fail(where, fmt::format("frame '{}' names no sheet", f.frame));
        if (f.frame.empty()) return r_.fail(where, "a frame needs a name");
        if (ctx_.sprites && !(f.sprite = ctx_.sprites->find(f)))
            return r_.fail(
                where, fmt::format("sprite '{}' of sheet '{}' does not exist", f.frame, f.sheet));
        return true;
    }

    // Reads frames, tracks and events and works out from them how long one pass lasts. `extent`
    // grows to the latest end among them: 6 frames at 12 per second give 0.5, and a key at 0.8
    // raises it to 0.8. An authored 'length' can lengthen the clip but not cut it short.
    bool clip(const AssetJson& j, size_t index, ControllerAsset& a) {
        std::string where = fmt::format("clip {}", index);
        AnimationClip c;
        if (!r_.object(
                j, {"name", "sheet", "frames", "frameRate", "loop", "length", "tracks", "events"},
                where) ||
            !r_.string(j, "name", c.name, where, true))
            return false;
        where = fmt::format("clip '{}'", c.name);
        if (c.name.empty()) return r_.fail(where, "a clip needs a name");
        if (a.findClip(c.name) >= 0) return r_.fail(where, "two clips share this name");
        std::string sheet;
        float authoredLength = 0;
        if (!r_.string(j, "sheet", sheet, where) ||
            !r_.number(j, "frameRate", c.frameRate, where) ||
            !r_.boolean(j, "loop", c.loop, where) || !r_.number(j, "length", authoredLength, where))
            return false;
        if (!(c.frameRate > 0)) return r_.fail(where, "'frameRate' must be above 0");
        if (authoredLength < 0) return r_.fail(where, "'length' may not be negative");
        const AssetJson* list = nullptr;
        if (!r_.array(j, "frames", list, where)) return false;
        if (list) {
            for (size_t i = 0; i < list->size(); ++i) {
                const AssetJson& f = (*list)[i];
                std::string fw = fmt::format("{}: frame {}", where, i);
                // The clip's sheet is the default for each frame: a plain string gives only the
                // frame name, while an object may replace the sheet as well.
                SpriteFrameRef ref{sheet, {}};
                if (f.is_string()) {
                    ref.frame = f.get<std::string>();
                } else {
                    if (!r_.object(f, {"sheet", "frame"}, fw) ||
                        !r_.string(f, "sheet", ref.sheet, fw) ||
                        !r_.string(f, "frame", ref.frame, fw, true))
                        return false;
                }
                if (!sprite(ref, fw)) return false;
                c.frames.push_back(std::move(ref));
            }
        }
        float extent = c.frames.empty() ? 0 : static_cast<float>(c.frames.size()) / c.frameRate;
        if (!r_.array(j, "tracks", list, where)) return false;
        if (list)
            for (size_t i = 0; i < list->size(); ++i) {
                PropertyTrack t;
                if (!track((*list)[i], fmt::format("{}: track {}", where, i), t)) return false;
                // track() refuses an empty key list and sorts the keys, so back() exists and is
                // the latest one.
                extent = std::max(extent, t.keys.back().time);
                c.tracks.push_back(std::move(t));
            }
        if (!r_.array(j, "events", list, where)) return false;
        if (list)
            for (size_t i = 0; i < list->size(); ++i) {
                std::string ew = fmt::format("{}: event {}", where, i);
                ClipEvent e;
                const AssetJson& ej = (*list)[i];
                if (!r_.object(ej, {"time", "method", "argument"}, ew) ||
                    !r_.number(ej, "time", e.time, ew, true) ||
                    !r_.string(ej, "method", e.method, ew, true))
                    return false;
                if (e.time < 0) return r_.fail(ew, "'time' may not be negative");
                if (e.method.empty()) return r_.fail(ew, "an event needs a method");
                if (ej.contains("argument") &&
                    !readArgumentValue(r_, ej["argument"], e.argument, ew + ": 'argument'"))
                    return false;
                extent = std::max(extent, e.time);
                c.events.push_back(std::move(e));
            }
        std::stable_sort(c.events.begin(), c.events.end(),
                         [](const ClipEvent& x, const ClipEvent& y) { return x.time < y.time; });
        extent = std::max(extent, authoredLength);
        // A clip with no extent, such as one with a single key at time 0, gets a length of 1,
        // which keeps the divisions below finite. A length of 0.5 at 12 frames per second gives
        // inverseLength 2, framesPerPass 6 and frameSpan 1/6, the share of a pass that one frame
        // takes.
        c.length = extent > 1e-4f ? extent : 1.0f;
        c.inverseLength = 1.0 / c.length;
        c.framesPerPass = static_cast<double>(c.length) * c.frameRate;
        c.frameSpan = 1.0 / c.framesPerPass;
        a.clips.push_back(std::move(c));
        return true;
    }

    // Reads one animated property. The property is resolved to its binding before the keys,
    // because the binding's kind decides how each 'value' is read: a bool, one number, or an array
    // of exactly `width` numbers. Keys may be authored in any order and are sorted at the end.
    bool track(const AssetJson& j, const std::string& where, PropertyTrack& t) {
        std::string property, interpolation = "linear";
        if (!r_.object(j, {"target", "property", "interpolation", "keys"}, where) ||
            !r_.string(j, "target", t.target, where) ||
            !r_.string(j, "property", property, where, true) ||
            !r_.string(j, "interpolation", interpolation, where))
            return false;
        // With no binding table in the context a track fails here, unlike a frame, which passes
        // without a sprite source.
        if (!ctx_.bindings || !(t.binding = ctx_.bindings->find(property)))
            return r_.fail(where, fmt::format("property '{}' does not exist", property));
        if (interpolation == "linear")
            t.interpolation = Interpolation::Linear;
        else if (interpolation == "step")
            t.interpolation = Interpolation::Step;
        else
            return r_.fail(
                where, fmt::format("unknown interpolation '{}' (linear or step)", interpolation));
        // A bool key is stored as 0 or 1, and values in between would mean nothing, so 'linear' is
        // overridden without an error.
        if (t.binding->kind == PropertyKind::Bool) t.interpolation = Interpolation::Step;
        const AssetJson* keys = nullptr;
        if (!r_.array(j, "keys", keys, where, true)) return false;
        if (keys->empty()) return r_.fail(where, "a track needs at least one key");
        int width = propertyWidth(t.binding->kind);
        for (size_t i = 0; i < keys->size(); ++i) {
            std::string kw = fmt::format("{}: key {}", where, i);
            const AssetJson& k = (*keys)[i];
            Keyframe key;
            if (!r_.object(k, {"time", "value"}, kw) || !r_.number(k, "time", key.time, kw, true))
                return false;
            if (key.time < 0) return r_.fail(kw, "'time' may not be negative");
            if (!k.contains("value")) return r_.fail(kw, "'value' is missing");
            const AssetJson& v = k["value"];
            if (t.binding->kind == PropertyKind::Bool) {
                if (!v.is_boolean()) return r_.fail(kw, "expected true or false");
                key.value[0] = v.get<bool>() ? 1.0f : 0.0f;
            } else if (width == 1) {
                if (!r_.number(k, "value", key.value[0], kw)) return false;
            } else {
                if (!v.is_array() || static_cast<int>(v.size()) != width)
                    return r_.fail(kw, fmt::format("expected {} numbers for a {} property", width,
                                                   propertyKindName(t.binding->kind)));
                for (int n = 0; n < width; ++n) {
                    // These elements have no key of their own, so number() cannot read them; the
                    // same finite and range checks are made by hand.
                    if (!v[n].is_number()) return r_.fail(kw, "expected numbers");
                    double d = v[n].get<double>();
                    if (!std::isfinite(d) || std::fabs(d) > 3.0e38)
                        return r_.fail(kw, "number out of range");
                    key.value[n] = static_cast<float>(d);
                }
            }
            t.keys.push_back(key);
        }
        // Stable, so two keys at one time keep their authored order. clip() relies on the last key
        // being the latest.
        std::stable_sort(t.keys.begin(), t.keys.end(),
                         [](const Keyframe& x, const Keyframe& y) { return x.time < y.time; });
        return true;
    }

    int clipIndex(const ControllerAsset& a, const std::string& name, const std::string& where) {
        int c = a.findClip(name);
        if (c < 0) r_.fail(where, fmt::format("clip '{}' does not exist", name));
        return c;
    }

    // The name is compared after the hash lookup, because an unknown name could share its hash
    // with a known parameter and would then pass as that one.
    int floatParameter(const ControllerAsset& a, const std::string& name,
                       const std::string& where) {
        int p = a.findParameter(animationHash(name));
        if (p < 0 || a.parameters[p].name != name) {
            r_.fail(where, fmt::format("parameter '{}' does not exist", name));
            return -1;
        }
        if (a.parameters[p].type != ParameterType::Float) {
            r_.fail(where, fmt::format("parameter '{}' is a {}, a blend needs a float", name,
                                       parameterTypeName(a.parameters[p].type)));
            return -1;
        }
        return p;
    }

    // Adds a state that has one clip, a set of blend motions, or neither. Clip and parameter names
    // become indices here, which is why both lists are read before the layers.
    bool state(const AssetJson& j, size_t index, AnimationLayer& layer, ControllerAsset& a) {
        std::string where = fmt::format("state {}", index);
        AnimationState s;
        if (!r_.object(j, {"name", "clip", "speed", "blend"}, where) ||
            !r_.string(j, "name", s.name, where, true))
            return false;
        where = fmt::format("state '{}'", s.name);
        // '*' stands for any state in a transition's 'from', so a state with that name could never
        // be given as a source.
        if (s.name.empty() || s.name == "*")
            return r_.fail(where, "a state needs a name other than '*'");
        if (!r_.number(j, "speed", s.speed, where)) return false;
        std::string clip;
        if (!r_.string(j, "clip", clip, where)) return false;
        if (j.contains("clip") && j.contains("blend"))
            return r_.fail(where, "give either 'clip' or 'blend', not both");
        if (j.contains("clip") && (s.clip = clipIndex(a, clip, where)) < 0) return false;
        if (j.contains("blend")) {
            const AssetJson& b = j["blend"];
            std::string bw = where + ": blend";
            std::string x, y;
            if (!r_.object(b, {"x", "y", "motions"}, bw) || !r_.string(b, "x", x, bw, true) ||
                !r_.string(b, "y", y, bw, true))
                return false;
            if ((s.blendX = floatParameter(a, x, bw)) < 0 ||
                (s.blendY = floatParameter(a, y, bw)) < 0)
                return false;
            const AssetJson* motions = nullptr;
            if (!r_.array(b, "motions", motions, bw, true)) return false;
            if (motions->empty()) return r_.fail(bw, "a blend needs at least one motion");
            for (size_t i = 0; i < motions->size(); ++i) {
                std::string mw = fmt::format("{}: motion {}", bw, i);
                const AssetJson& m = (*motions)[i];
                std::string mclip;
                if (!r_.object(m, {"position", "clip"}, mw) ||
                    !r_.string(m, "clip", mclip, mw, true))
                    return false;
                BlendMotion bm;
                if ((bm.clip = clipIndex(a, mclip, mw)) < 0) return false;
                auto pos = m.find("position");
                if (pos == m.end() || !pos->is_array() || pos->size() != 2 ||
                    !(*pos)[0].is_number() || !(*pos)[1].is_number())
                    return r_.fail(mw, "'position' must be two numbers");
                bm.position = {(*pos)[0].get<float>(), (*pos)[1].get<float>()};
                if (!std::isfinite(bm.position.x) || !std::isfinite(bm.position.y))
                    return r_.fail(mw, "'position' must be finite");
                s.motions.push_back(bm);
            }
        }
        s.fullPath = layer.name + "." + s.name;
        s.shortHash = animationHash(s.name);
        s.fullPathHash = animationHash(s.fullPath);
        for (auto& o : layer.states) {
            if (o.name == s.name) return r_.fail(where, "two states share this name");
            // findState accepts either hash, so all four combinations have to differ between two
            // states. A state named 'Base.Walk' in layer 'Base' is refused beside 'Walk', since
            // its short hash equals the other's full path hash.
            if (o.shortHash == s.shortHash || o.fullPathHash == s.fullPathHash ||
                o.shortHash == s.fullPathHash || o.fullPathHash == s.shortHash)
                return r_.fail(where, fmt::format("its hash equals that of state '{}'", o.name));
        }
        layer.states.push_back(std::move(s));
        return true;
    }

    // Compares names rather than hashes and sees only states already added, which is why layer()
    // reads all states before the default and the transitions. A transition may therefore lead to
    // a state listed after its source.
    int stateIndex(const AnimationLayer& layer, const std::string& name, const std::string& where) {
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) return static_cast<int>(i);
        r_.fail(where, fmt::format("state '{}' does not exist", name));
        return -1;
    }

    // Reads one test and fits it to the parameter's type: a trigger takes no comparison, a bool
    // takes 'equals' or nothing, a float 'greater' or 'less', and an int one of the four. At most
    // one comparison key may be present, so the choice of mode below cannot be ambiguous.
    bool condition(const AssetJson& j, const std::string& where, const ControllerAsset& a,
                   TransitionCondition& c) {
        std::string name;
        if (!r_.object(j, {"parameter", "equals", "notEquals", "greater", "less"}, where) ||
            !r_.string(j, "parameter", name, where, true))
            return false;
        int p = a.findParameter(animationHash(name));
        if (p < 0 || a.parameters[p].name != name)
            return r_.fail(where, fmt::format("parameter '{}' does not exist", name));
        c.parameter = p;
        ParameterType type = a.parameters[p].type;
        c.type = type;
        int comparisons = 0;
        for (const char* k : {"equals", "notEquals", "greater", "less"})
            comparisons += j.contains(k) ? 1 : 0;
        if (comparisons > 1) return r_.fail(where, "a condition makes one comparison");
        std::string pw = fmt::format("{}: parameter '{}'", where, name);
        switch (type) {
            case ParameterType::Trigger:
                if (comparisons) return r_.fail(pw, "a trigger condition makes no comparison");
                c.mode = ConditionMode::If;
                return true;
            case ParameterType::Bool: {
                if (j.contains("greater") || j.contains("less") || j.contains("notEquals"))
                    return r_.fail(pw, "a bool is compared with 'equals' only");
                // A bool condition without 'equals' tests for true and gives If; with 'equals' set
                // to false it gives IfNot.
                bool v = true;
                if (!r_.boolean(j, "equals", v, pw)) return false;
                c.mode = v ? ConditionMode::If : ConditionMode::IfNot;
                return true;
            }
            case ParameterType::Float:
                if (j.contains("equals") || j.contains("notEquals") || !comparisons)
                    return r_.fail(pw, "a float is compared with 'greater' or 'less'");
                c.mode = j.contains("greater") ? ConditionMode::Greater : ConditionMode::Less;
                return r_.number(j, j.contains("greater") ? "greater" : "less", c.threshold, pw);
            case ParameterType::Int: {
                if (!comparisons)
                    return r_.fail(
                        pw, "an int is compared with 'equals', 'notEquals', 'greater' or 'less'");
                // The key and the mode are picked by the same order of tests, and the two chains
                // have to stay in step. For 'less' with 3 the key is "less", the mode Less and
                // intThreshold 3.
                const char* key = j.contains("equals")      ? "equals"
                                  : j.contains("notEquals") ? "notEquals"
                                  : j.contains("greater")   ? "greater"
                                                            : "less";
                c.mode = j.contains("equals")      ? ConditionMode::Equals
                         : j.contains("notEquals") ? ConditionMode::NotEquals
                         : j.contains("greater")   ? ConditionMode::Greater
                                                   : ConditionMode::Less;
                return r_.integer(j, key, c.intThreshold, pw);
            }
        }
        return true;
    }

    bool transition(const AssetJson& j, size_t index, AnimationLayer& layer,
                    const ControllerAsset& a) {
        std::string where = fmt::format("transition {}", index);
        std::string from, to;
        if (!r_.object(j, {"from", "to", "conditions", "exitTime", "offset", "toSelf"}, where) ||
            !r_.string(j, "from", from, where, true) || !r_.string(j, "to", to, where, true))
            return false;
        where = fmt::format("transition {} ({} -> {})", index, from, to);
        StateTransition t;
        // '*' leaves `from` at its initial -1, which is how the rest of this method recognises a
        // transition from any state.
        if (from != "*" && (t.from = stateIndex(layer, from, where)) < 0) return false;
        if ((t.to = stateIndex(layer, to, where)) < 0) return false;
        if (!r_.number(j, "offset", t.offset, where) || !r_.boolean(j, "toSelf", t.toSelf, where))
            return false;
        // Presence of the key, not its value, turns the exit time on, so an 'exitTime' of 0 still
        // counts and can stand without conditions.
        if (j.contains("exitTime")) {
            t.hasExitTime = true;
            if (!r_.number(j, "exitTime", t.exitTime, where)) return false;
            if (t.exitTime < 0) return r_.fail(where, "'exitTime' may not be negative");
        }
        if (j.contains("toSelf") && from != "*")
            return r_.fail(where, "'toSelf' belongs to transitions from '*'");
        const AssetJson* conds = nullptr;
        if (!r_.array(j, "conditions", conds, where)) return false;
        if (conds)
            for (size_t i = 0; i < conds->size(); ++i) {
                TransitionCondition c;
                if (!condition((*conds)[i], fmt::format("{}: condition {}", where, i), a, c))
                    return false;
                t.conditions.push_back(c);
            }
        if (t.conditions.empty() && !t.hasExitTime)
            return r_.fail(where, "a transition needs conditions or an exit time");
        // The index is taken before the push_back below, so it is the slot this transition is
        // about to fill: with two already stored, `ti` is 2. Each source keeps its indices in
        // authored order, and its timed flag stays set once one of them has an exit time.
        int ti = static_cast<int>(layer.transitions.size());
        if (t.from < 0) {
            layer.anyState.push_back(ti);
            layer.timedAnyState |= t.hasExitTime;
        } else {
            layer.states[t.from].transitions.push_back(ti);
            layer.states[t.from].timedTransitions |= t.hasExitTime;
        }
        layer.transitions.push_back(std::move(t));
        return true;
    }

    // Builds the layer in a local and adds it to the asset when complete. The name is read before
    // the states because it becomes part of their full paths. Errors raised inside a state or
    // transition carry that item's own index or names, not the layer's.
    bool layer(const AssetJson& j, const std::string& where, ControllerAsset& a) {
        AnimationLayer layer;
        layer.name = "Base";
        if (!r_.string(j, "name", layer.name, where)) return false;
        if (layer.name.empty()) return r_.fail(where, "a layer needs a name");
        std::string lw = fmt::format("layer '{}'", layer.name);
        const AssetJson* states = nullptr;
        if (!r_.array(j, "states", states, lw, true)) return false;
        if (states->empty()) return r_.fail(lw, "a layer needs at least one state");
        for (size_t i = 0; i < states->size(); ++i)
            if (!state((*states)[i], i, layer, a)) return false;
        std::string def;
        if (!r_.string(j, "default", def, lw)) return false;
        // Without a 'default' the first state, index 0, stays the default.
        if (!def.empty() && (layer.defaultState = stateIndex(layer, def, lw + ": 'default'")) < 0)
            return false;
        const AssetJson* transitions = nullptr;
        if (!r_.array(j, "transitions", transitions, lw)) return false;
        if (transitions)
            for (size_t i = 0; i < transitions->size(); ++i)
                if (!transition((*transitions)[i], i, layer, a)) return false;
        a.layers.push_back(std::move(layer));
        return true;
    }

    AssetReader& r_;
    const AnimationLoadContext& ctx_;
};

}  // namespace

// The && skips the parser when the JSON itself is malformed, and either failure returns the
// reader's message. The asset path is set only on success.
AssetLoad<ControllerAsset> parseControllerAsset(const std::string& text, const std::string& file,
                                                const AnimationLoadContext& context) {
    AssetReader reader(file);
    AssetJson root;
    auto asset = std::make_shared<ControllerAsset>();
    if (!reader.parse(text, root) || !ControllerParser(reader, context).parse(root, *asset))
        return {nullptr, reader.error()};
    asset->setAssetPath(file);
    return {asset, {}};
}

// The path serves both to open the file and as the name shown in error messages.
AssetLoad<ControllerAsset> loadControllerAsset(const std::string& path,
                                               const AnimationLoadContext& context) {
    std::string text;
    if (!readTextFile(path, text)) return {nullptr, fmt::format("{}: cannot read the file", path)};
    return parseControllerAsset(text, path, context);
}

}  // namespace engine
