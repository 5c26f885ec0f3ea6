/*
 * Turns one text argument into the variant alternative for the requested kind and writes the
 * result only on success. Objects are looked up by name in the scene, so they fail without one;
 * None, Component and Asset are not read from text.
 */
#include "engine/core/value.h"

#include <algorithm>
#include <cctype>

#include "engine/core/number_text.h"
#include "engine/core/scene.h"

namespace engine {

bool valueFromText(const std::string& text, ValueKind kind, const Scene* scene, Value& out) {
    switch (kind) {
        case ValueKind::String: out = text; return true;
        case ValueKind::Bool: {
            std::string lower = text;
            // tolower is undefined for most negative values, hence the unsigned char parameter.
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (lower == "true" || lower == "1") return out = true, true;
            // The comma expression stores the bool, then reports success, so "FALSE" returns true
            // with false in out.
            if (lower == "false" || lower == "0") return out = false, true;
            return false;
        }
        case ValueKind::Int:
            if (auto v = parseInt(text)) return out = *v, true;
            return false;
        case ValueKind::Float:
            if (auto v = parseDecimal(text)) return out = static_cast<float>(*v), true;
            return false;
        case ValueKind::Object: {
            SceneObject* o = scene ? scene->find(text) : nullptr;
            if (!o) return false;
            out = Ref<SceneObject>(o);
            return true;
        }
        default: return false;
    }
}

}  // namespace engine
