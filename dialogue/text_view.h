// A headless dialogue view: logs every line and picks responses by a script, for tests and
// autoplay.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "dialogue/dialogue_view.h"

namespace dialogue {

/// Writes lines as "[Dialogue] Speaker: text" info lines and keeps them in a transcript. A
/// response menu is answered from the pick script: each pick is a 1-based number or the exact
/// menu text; when the script is used up (or a pick matches nothing, with a warning) the first
/// response is taken.
class TextView : public DialogueView {
public:
    /// Whether lines wait for the continue button (off: a line ends with its sequence).
    void setWaitsForContinue(bool waits) { waitsForContinue_ = waits; }
    /// Replaces the picks still to be made.
    void setPicks(std::vector<std::string> picks) { picks_.assign(picks.begin(), picks.end()); }
    /// Every line this view has written, in order, without the "[Dialogue] " prefix.
    const std::vector<std::string>& transcript() const { return transcript_; }
    void clearTranscript() { transcript_.clear(); }
    /// Whether an alert is on the alert line.
    bool alertShown() const { return alertShown_; }

    void open(const ConversationInfo& info) override;
    void close() override;
    void showLine(const Line& line) override;
    bool waitsForContinue(const Line&) const override { return waitsForContinue_; }
    void showResponses(const Line* lastLine, const std::vector<Response>& responses,
                       ChooseResponse choose) override;
    void showAlert(const std::string& text, double seconds) override;
    void hideAlert() override;

private:
    void write(std::string text);

    bool waitsForContinue_ = false;
    std::deque<std::string> picks_;
    std::vector<std::string> transcript_;
    bool alertShown_ = false;
};

}  // namespace dialogue
