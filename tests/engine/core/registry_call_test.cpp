// Registry calls hand back what the method returned, where a Value can hold it.
#include <gtest/gtest.h>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "tests/support/test_world.h"

namespace {

// The methods differ in what they return, from types a Value holds to void and a vector, so that
// one component covers the conversions the registry makes on the way back.
class Counter : public engine::Component {
public:
    int count = 0;
    // Returns the new total and not the amount added, so calling it twice with 2 gives 2 and then
    // 4.
    int Add(int by) { return count += by; }
    bool IsAbove(float limit) { return count > limit; }
    std::string Describe() { return "count " + std::to_string(count); }
    engine::SceneObject* Self() { return &gameObject(); }
    void Reset() { count = 0; }
    std::vector<int> History() { return {count}; }
};

TEST(RegistryCallTest, ReturnsTheMethodsValueOrNothing) {
    testing_support::TestWorld world;
    world.registry()
        .add<Counter>("Counter")
        .method("Add", &Counter::Add)
        .method("IsAbove", &Counter::IsAbove)
        .method("Describe", &Counter::Describe)
        .method("Self", &Counter::Self)
        .method("Reset", &Counter::Reset)
        .method("History", &Counter::History);
    engine::SceneObject& o = world.scene().createObject("Tally");
    // The registry calls act on this instance, so its count carries over from one check to the
    // next and their order matters.
    auto& counter = *o.addComponent<Counter>();
    const engine::ComponentRegistry& registry = world.registry();

    std::vector<engine::Value> two{engine::Value(2)};
    engine::CallResult added = registry.call(counter, "Add", two);
    ASSERT_TRUE(added.called);
    EXPECT_EQ(std::get<int>(added.value), 2);
    EXPECT_EQ(std::get<int>(registry.call(counter, "Add", two).value), 4);

    std::vector<engine::Value> three{engine::Value(3)};  // an int for a float parameter
    // The count is 4 by now, above the limit of 3.
    EXPECT_EQ(std::get<bool>(registry.call(counter, "IsAbove", three).value), true);
    EXPECT_EQ(std::get<std::string>(registry.call(counter, "Describe", {}).value), "count 4");
    // The raw pointer comes back wrapped in a Ref, whose get() yields the same object.
    EXPECT_EQ(std::get<engine::Ref<engine::SceneObject>>(registry.call(counter, "Self", {}).value)
                  .get(),
              &o);

    // Nothing to hand back: a void method, and a result no Value holds.
    engine::CallResult reset = registry.call(counter, "Reset", {});
    // As a condition, a CallResult tells whether the method ran, not what it returned.
    EXPECT_TRUE(reset);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(reset.value));
    EXPECT_EQ(counter.count, 0);
    engine::CallResult history = registry.call(counter, "History", {});
    EXPECT_TRUE(history);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(history.value));

    // No such method: not called, nothing returned, a warning.
    engine::LogCapture log;
    // The arguments would suit Add, so the name is what makes this call fail.
    engine::CallResult missing = registry.call(counter, "Subtract", two);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(missing.value));
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "No method 'Subtract'"), 1);
}

}  // namespace
