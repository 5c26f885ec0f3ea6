// Path point records of the waypoint movers and the scripted hero walk (NPCPath, TimelinePath,
// PathPoint), with their scene-data form.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/field_codecs.h"

namespace game {

/// One point of an NPC patrol (`NPCMover`).
struct NPCPath {
    /// The point, in the local space of the object that carries the mover.
    engine::Vec3 PathElementPosition;
    /// Run when the hero arrives; every record starts with its own empty event.
    engine::Event<> onUse;
    /// Seconds of pause after arriving; 0 means none.
    float Wait = 0;
    /// Dialogue sequence played on arrival; empty means none.
    std::string Command;
};

/// One point of a cut-scene path (`TimelineMover`).
struct TimelinePath {
    engine::Vec3 PathElementPosition;
    engine::Event<> onUse;
    float Wait = 0;
    std::string Command;
    /// Send the sequence message "go" when the point's action runs.
    bool ContinueDialogueAfterThis = false;
    /// The walk stops at this point.
    bool StopHere = false;
};

/// One point of the scripted hero walk (`MyAnimMoveScript`).
struct PathPoint {
    engine::Vec3 PathElementPosition;
    engine::Event<> onUse;
    /// True: walk to the point; false: put the hero on it at once.
    bool SmoothMove = false;
    /// Before walking to the point, wait while a conversation is active.
    bool AllowInConversation = false;
    /// Seconds waited after the point's action.
    float Delay = 0;
    /// Kept in scene data; the walk waits `Delay`, never this.
    float Wait = 0;
    /// Dialogue sequence played when the point is reached; only an absent text means none (an
    /// empty text is played as it is).
    std::optional<std::string> Command;
};

}  // namespace game

namespace engine {

/// A text that may be absent: null in scene data.
template <>
struct FieldCodec<std::optional<std::string>> {
    static std::string read(std::optional<std::string>& v, const json& j, FieldReader&) {
        if (j.is_null()) {
            v.reset();
            return {};
        }
        if (!j.is_string()) return expected("a string or null", j);
        v = j.get<std::string>();
        return {};
    }
    static json write(const std::optional<std::string>& v, FieldWriter&) {
        return v ? json(*v) : json(nullptr);
    }
};

template <>
struct RecordSchema<game::NPCPath> {
    static auto fields() {
        using P = game::NPCPath;
        return std::make_tuple(recordField("PathElementPosition", &P::PathElementPosition),
                               recordField("onUse", &P::onUse), recordField("Wait", &P::Wait),
                               recordField("Command", &P::Command));
    }
};

template <>
struct RecordSchema<game::TimelinePath> {
    static auto fields() {
        using P = game::TimelinePath;
        return std::make_tuple(
            recordField("PathElementPosition", &P::PathElementPosition),
            recordField("onUse", &P::onUse), recordField("Wait", &P::Wait),
            recordField("Command", &P::Command),
            recordField("ContinueDialogueAfterThis", &P::ContinueDialogueAfterThis),
            recordField("StopHere", &P::StopHere));
    }
};

template <>
struct RecordSchema<game::PathPoint> {
    static auto fields() {
        using P = game::PathPoint;
        return std::make_tuple(recordField("PathElementPosition", &P::PathElementPosition),
                               recordField("onUse", &P::onUse),
                               recordField("SmoothMove", &P::SmoothMove),
                               recordField("AllowInConversation", &P::AllowInConversation),
                               recordField("Delay", &P::Delay), recordField("Wait", &P::Wait),
                               recordField("Command", &P::Command));
    }
};

}  // namespace engine
