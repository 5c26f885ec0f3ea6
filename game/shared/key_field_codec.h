// Scene data for keyboard keys: a key field reads the key's name ("J", "LeftCtrl", any letter
// case) or its number, and is written back as its name.
#pragma once

#include <string>

#include "engine/input/key.h"
#include "engine/scene/field_codecs.h"

namespace engine {

template <>
struct FieldCodec<Key> {
    static std::string read(Key& v, const json& j, FieldReader&) {
        if (j.is_number_integer()) {
            int n = j.get<int>();
            if (n < 0 || n > kKeyCount)
                return "key number " + std::to_string(n) + " is out of range";
            v = static_cast<Key>(n);
            return {};
        }
        if (!j.is_string()) return expected("a key name", j);
        if (auto k = keyFromName(j.get<std::string>())) {
            v = *k;
            return {};
        }
        return "unknown key '" + j.get<std::string>() + "'";
    }
    static json write(const Key& v, FieldWriter&) { return std::string(keyName(v)); }
};

}  // namespace engine
