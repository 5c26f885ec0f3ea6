// Shared dialogue test fixtures: a scene bridge that records what the dialogue layer asks of the
// scene, and a runtime loaded with the demo database.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogue/runtime.h"
#include "engine/core/log.h"

namespace testing_support {

/// Objects by name with made-up handles; records method calls and notifications.
class RecordingSceneBridge : public dialogue::SceneBridge {
public:
    /// Adds a scene object and returns its handle.
    dialogue::ObjectHandle add(const std::string& name) {
        dialogue::ObjectHandle h{nextId_++};
        objects_[name] = h;
        names_[h.id] = name;
        return h;
    }
    std::string nameOf(dialogue::ObjectHandle h) const {
        auto it = names_.find(h.id);
        return it == names_.end() ? "" : it->second;
    }

    dialogue::ObjectHandle findObject(std::string_view name) override {
        auto it = objects_.find(std::string(name));
        return it == objects_.end() ? dialogue::ObjectHandle{} : it->second;
    }
    bool callMethod(dialogue::ObjectHandle target, std::string_view component,
                    std::string_view method, std::span<const std::string> args) override {
        std::string call =
            nameOf(target) + "/" + std::string(component) + "." + std::string(method) + "(";
        for (size_t i = 0; i < args.size(); ++i) call += (i ? "," : "") + args[i];
        calls.push_back(call + ")");
        return knownMethod.empty() ||
               knownMethod == std::string(component) + "." + std::string(method);
    }
    void sendLine(dialogue::ObjectHandle participant, const dialogue::Line& line) override {
        lines.push_back(nameOf(participant) + ": " + line.text);
    }
    void sendConversationStarted(dialogue::ObjectHandle participant,
                                 const dialogue::ConversationInfo& info) override {
        events.push_back("start " + info.title + " -> " + nameOf(participant));
    }
    void sendConversationEnded(dialogue::ObjectHandle participant,
                               const dialogue::ConversationInfo& info) override {
        events.push_back("end " + info.title + " -> " + nameOf(participant));
    }

    std::vector<std::string> calls;   ///< "Object/Component.method(arg,arg)"
    std::vector<std::string> lines;   ///< "Participant: text"
    std::vector<std::string> events;  ///< conversation start / end notifications
    std::string knownMethod;          ///< non-empty: only this "Component.method" exists

private:
    std::map<std::string, dialogue::ObjectHandle> objects_;
    std::map<std::uint64_t, std::string> names_;
    std::uint64_t nextId_ = 1;
};

/// A runtime with content/dialogue/demo.json loaded and the recording bridge attached.
class DemoDialogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.loadDatabase("content/dialogue/demo.json"));
        runtime.setSceneBridge(&bridge);
        hero = bridge.add("Hero");
        pelk = bridge.add("Pelk");
    }

    /// Runs `frames` updates of `deltaTime` seconds.
    void step(int frames = 1, double deltaTime = 0.02) {
        for (int i = 0; i < frames; ++i) runtime.update(deltaTime);
    }

    dialogue::Runtime runtime;
    RecordingSceneBridge bridge;
    dialogue::ObjectHandle hero, pelk;
};

}  // namespace testing_support
