// The check every registration suite makes: each component type is registered under its scene
// name with exactly the fields and methods that scene data, events and sequences name.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <utility>
#include <vector>

#include "engine/core/component_registry.h"

namespace testing_support {

struct RegisteredType {
    const char* type;
    std::vector<const char*> fields;
    std::vector<std::pair<const char*, size_t>> methods;  ///< name, argument count
};

/// Fails the test for a type that is missing or whose fields or methods differ in number or
/// name from the ones given.
inline void expectRegistered(const engine::ComponentRegistry& registry,
                             std::span<const RegisteredType> types) {
    for (const RegisteredType& c : types) {
        SCOPED_TRACE(c.type);
        const engine::ComponentType* t = registry.find(c.type);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->fields.size(), c.fields.size());
        for (const char* f : c.fields) EXPECT_NE(t->field(f), nullptr) << f;
        EXPECT_EQ(t->methods.size(), c.methods.size());
        for (auto& [m, arity] : c.methods) EXPECT_NE(t->methodByArity(m, arity), nullptr) << m;
    }
}

}  // namespace testing_support
