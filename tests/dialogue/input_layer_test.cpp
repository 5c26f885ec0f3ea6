// The input layer: the process-wide button registry, its queries, the input-disabled flag and
// the replaceable button query.
#include "dialogue/input_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/instance.h"
#include "engine/input/action.h"
#include "engine/input/input_test_feed.h"

namespace {

using dialogue::InputLayer;
using engine::Key;

// The layer's state is static and would leak from one test into the next, so the fixture resets it
// on both sides of each test. Input, feed and actions are members and therefore new for each test.
class InputLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come first, because it also clears the input system that the next line
        // installs.
        engine::ProcessReset::runAll();
        InputLayer::setInputSystem(&input);
        // A disabled action reports nothing, so both are enabled before any key is fed.
        space.enable();
        enter.enable();
    }
    // Runs while the members still exist, so the registry drops its actions before they are
    // destroyed.
    void TearDown() override { engine::ProcessReset::runAll(); }
    void frame() { feed.frame(t += 0.016); }
    // Presses and steps one frame but does not release. The key stays held, so a test must release
    // it and step a frame before tapping it again, or there is no new press to see.
    void tap(Key key) {
        feed.press(key);
        frame();
    }

    engine::InputSystem input;
    // The feed and both actions are constructed with input, so it has to stay declared above them.
    engine::InputTestFeed feed{input};
    double t = 0;
    engine::InputAction space{input, "Space", engine::ActionType::Button, "<Keyboard>/space"};
    engine::InputAction enter{input, "Enter", engine::ActionType::Button, "<Keyboard>/enter"};
};

TEST_F(InputLayerTest, RegisteringANameAgainReplacesItsActionAndUnregisterRemovesIt) {
    InputLayer::registerButton("Submit", space);
    tap(Key::Space);
    EXPECT_TRUE(InputLayer::buttonDown("Submit"));

    InputLayer::registerButton("Submit", enter);  // replaces, never adds a second action
    // Without this release and frame the second tap would find Space still held, and the false
    // below would prove nothing about the replacement.
    feed.release(Key::Space);
    frame();
    tap(Key::Space);
    EXPECT_FALSE(InputLayer::buttonDown("Submit")) << "the replaced action still answers";
    tap(Key::Enter);
    EXPECT_TRUE(InputLayer::buttonDown("Submit"));
    EXPECT_EQ(InputLayer::action("Submit"), &enter);

    InputLayer::unregisterButton("Submit");
    EXPECT_FALSE(InputLayer::isRegistered("Submit"));
    EXPECT_EQ(InputLayer::action("Submit"), nullptr);
    // Enter must come up as well, so that the next tap is a real press that only the unregistering
    // can hide.
    feed.release(Key::Enter);
    frame();
    tap(Key::Enter);
    EXPECT_FALSE(InputLayer::buttonDown("Submit"));
    InputLayer::unregisterButton("Submit");  // absent: nothing happens
    InputLayer::unregisterButton("Never");
    EXPECT_FALSE(InputLayer::buttonDown("Never"));
}

TEST_F(InputLayerTest, NamesAreExactAndOtherNamesAreUntouched) {
    InputLayer::registerButton("Submit", space);
    InputLayer::registerButton("Cancel", enter);
    // Lower case makes it a different, unregistered name, so the call leaves "Submit" in place.
    InputLayer::unregisterButton("submit");  // another name: "Submit" stays
    tap(Key::Space);
    EXPECT_TRUE(InputLayer::buttonDown("Submit"));
    EXPECT_FALSE(InputLayer::buttonDown("submit"));
    EXPECT_FALSE(InputLayer::buttonDown("Cancel"));
    InputLayer::unregisterButton("Submit");
    EXPECT_TRUE(InputLayer::isRegistered("Cancel"));
}

TEST_F(InputLayerTest, ButtonDownOnlyInTheFrameTheControlWentDown) {
    InputLayer::registerButton("Submit", space);
    tap(Key::Space);
    EXPECT_TRUE(InputLayer::buttonDown("Submit"));
    frame();  // still held
    EXPECT_FALSE(InputLayer::buttonDown("Submit"));
    feed.release(Key::Space);
    frame();
    EXPECT_FALSE(InputLayer::buttonDown("Submit"));
    // Space has already been released, so the tap below is a fresh press and the disabled action
    // is the only reason for the false.
    space.disable();
    tap(Key::Space);
    EXPECT_FALSE(InputLayer::buttonDown("Submit")) << "a disabled action reports nothing";
}

TEST_F(InputLayerTest, ANameWhoseOwnerIsGoneAnswersAsUnregistered) {
    auto token = std::make_shared<int>(0);
    // The owner holds the token weakly, so the registration does not keep it alive.
    InputLayer::registerButton("Submit", space, dialogue::Owner(std::weak_ptr<const void>(token)));
    tap(Key::Space);
    EXPECT_TRUE(InputLayer::buttonDown("Submit"));
    // No frame passes between the two checks and the action itself still exists, so the answer
    // changes only because the owner expired.
    token.reset();
    EXPECT_FALSE(InputLayer::buttonDown("Submit"));
    EXPECT_FALSE(InputLayer::isRegistered("Submit"));
}

TEST_F(InputLayerTest, AnyKeyReadsTheCurrentKeyboardWhileAKeyIsHeld) {
    EXPECT_FALSE(InputLayer::anyKey()) << "no keyboard yet";
    tap(Key::A);
    EXPECT_TRUE(InputLayer::anyKey());
    frame();
    EXPECT_TRUE(InputLayer::anyKey()) << "held, not only in the frame of the press";
    feed.release(Key::A);
    frame();
    EXPECT_FALSE(InputLayer::anyKey());
    // The key is pressed again and left held, so the false below can come only from the removed
    // input system.
    feed.press(Key::A);
    frame();
    InputLayer::setInputSystem(nullptr);
    EXPECT_FALSE(InputLayer::anyKey()) << "no input system, no keyboard";
}

TEST_F(InputLayerTest, DisabledInputSilencesTheReplaceableQueryAndKeysButNotTheRegistry) {
    InputLayer::registerButton("Fire2", space);
    tap(Key::Space);
    EXPECT_TRUE(InputLayer::isButtonDown("Fire2"));
    EXPECT_TRUE(InputLayer::keyDown(Key::Space));
    // Key::None never counts as pressed, even in a frame where a key went down.
    EXPECT_FALSE(InputLayer::keyDown(Key::None));
    // Takes effect at once, without a new frame, and lifting it brings the same press back because
    // the action's state was never touched.
    InputLayer::setInputDisabled(true);
    EXPECT_FALSE(InputLayer::isButtonDown("Fire2"));
    EXPECT_FALSE(InputLayer::keyDown(Key::Space));
    EXPECT_TRUE(InputLayer::buttonDown("Fire2")) << "the registry's own query reads the action";
    InputLayer::setInputDisabled(false);
    EXPECT_TRUE(InputLayer::isButtonDown("Fire2"));
}

TEST_F(InputLayerTest, TheButtonQueryCanBeRedirectedAndRestored) {
    InputLayer::registerButton("Fire2", space);
    std::string asked;
    // The callback refers to a local of this test, so it must be taken out again before that local
    // ends.
    InputLayer::setButtonQuery([&](std::string_view name) {
        // Copied into a string, because a string_view does not own the characters it shows.
        asked = std::string(name);
        return name == "Virtual";
    });
    tap(Key::Space);
    EXPECT_FALSE(InputLayer::isButtonDown("Fire2")) << "the redirection decides";
    EXPECT_EQ(asked, "Fire2");
    // Nothing registered this name; the redirected query answers for it alone.
    EXPECT_TRUE(InputLayer::isButtonDown("Virtual"));
    EXPECT_TRUE(InputLayer::buttonDown("Fire2")) << "the registry's own query is not redirected";
    // A null query brings back the default one, which looks names up in the registry.
    InputLayer::setButtonQuery(nullptr);
    EXPECT_TRUE(InputLayer::isButtonDown("Fire2"));
    EXPECT_FALSE(InputLayer::isButtonDown("Virtual")) << "a name nothing registered answers false";
}

TEST_F(InputLayerTest, ProcessResetClearsTheRegistryAndTheFlags) {
    InputLayer::registerButton("Submit", space);
    InputLayer::setInputDisabled(true);
    // This query says true to any name, so the false for "Anything" after the reset shows that it
    // was removed.
    InputLayer::setButtonQuery([](std::string_view) { return true; });
    engine::ProcessReset::runAll();
    EXPECT_FALSE(InputLayer::isRegistered("Submit"));
    EXPECT_FALSE(InputLayer::inputDisabled());
    EXPECT_FALSE(InputLayer::isButtonDown("Anything"));
    EXPECT_EQ(InputLayer::inputSystem(), nullptr);
}

}  // namespace
