// Shared set-up of the warehouse suites: a test world with the dialogue runtime (the demo
// database in Russian, an alert view that records what it is asked), a scene read from scene
// data — the invoice panel (hidden) with its row container, the row template (its label's text
// switched off), the three result texts and the job — and a scripted random source.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogue/engine_link.h"
#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/scene_object.h"
#include "engine/core/scripted_random.h"
#include "engine/core/transform.h"
#include "engine/render/render_registration.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_types.h"
#include "game/minigames/warehouse/register_warehouse_types.h"
#include "game/minigames/warehouse/warehouse_job_manager.h"
#include "tests/support/test_world.h"

namespace warehouse_test {

using engine::LogLevel;
using Fish = game::WarehouseJobManager::FishType;
using Line = game::WarehouseJobManager::OrderLine;

constexpr const char* kMoney = "Pelk.Money";

/// Records the alert line's calls in order: "hide" and "show <text>".
class AlertRecorder : public dialogue::DialogueView {
public:
    void showLine(const dialogue::Line&) override {}
    void showResponses(const dialogue::Line*, const std::vector<dialogue::Response>&,
                       dialogue::ChooseResponse) override {}
    void showAlert(const std::string& text, double seconds) override {
        calls.push_back("show " + text + (seconds == 0 ? "" : " for " + std::to_string(seconds)));
    }
    void hideAlert() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};

// Ids: 1 Canvas, 2 Invoice (the panel, hidden), 3 Rows, 4 RowTemplate, 5 its Label, 6 Earned,
// 7 Error, 8 Total, 9 Job.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectBox"}]},
  {"id": 2, "name": "Invoice", "parent": 1, "active": false, "components": [{"type": "RectBox"}]},
  {"id": 3, "name": "Rows", "parent": 2, "components": [{"type": "RectBox"}]},
  {"id": 4, "name": "RowTemplate", "parent": 1, "components": [{"type": "RectBox"}]},
  {"id": 5, "name": "Label", "parent": 4, "components": [
    {"type": "RectBox"}, {"type": "Text", "enabled": false, "text": "row"}]},
  {"id": 6, "name": "Earned", "parent": 1, "components": [{"type": "RectBox"}, {"type": "Text"}]},
  {"id": 7, "name": "Error", "parent": 1, "components": [{"type": "RectBox"}, {"type": "Text"}]},
  {"id": 8, "name": "Total", "parent": 1, "components": [{"type": "RectBox"}, {"type": "Text"}]},
  {"id": 9, "name": "Job", "components": [{"type": "WarehouseJobManager", "Earned": 6,
    "Error": 7, "Total": 8, "InvoiceList": 4, "invoiceParent": 3}]}
]})";

class WarehouseTest : public ::testing::Test {
protected:
    WarehouseTest() {
        engine::Log::setStderrEnabled(false);
        auto& registry = world.registry();
        engine::registerRenderTypes(registry);
        engine::registerUiTypes(registry);
        game::registerWarehouseTypes(registry);
        EXPECT_TRUE(runtime.loadDatabase("content/dialogue/demo.json"));
        runtime.setLanguage("ru");
        runtime.setView(&alerts);
        world.engine.context().random.setSource(&script);
    }
    ~WarehouseTest() override {
        world.engine.context().random.setSource(nullptr);
        world.engine.unloadScene();
    }

    void load(const std::string& sceneText = kScene) {
        world.loadJson(sceneText);
        world.frames(1);
        scene = &world.scene();
        job = scene->find("Job")->getComponent<game::WarehouseJobManager>();
    }
    engine::SceneObject* find(const std::string& name) const { return scene->find(name, true); }
    std::string text(const std::string& name) const {
        return find(name)->getComponent<engine::Text>()->text;
    }
    /// Earned, Error and Total as shown.
    std::vector<std::string> results() const {
        return {text("Earned"), text("Error"), text("Total")};
    }

    /// Deals exactly this order through the scripted draws: the count, then type and quantity
    /// of each line (the job's count bounds are set to the line count so that it can be drawn).
    void deal(const std::vector<Line>& lines) {
        job->minItemsPerOrder = job->maxItemsPerOrder = int(lines.size());
        script.push(double(lines.size()));
        for (const Line& l : lines) {
            script.push(double(int(l.type)));
            script.push(l.quantity);
        }
        job->StartNewOrder();
        EXPECT_EQ(job->order(), lines);
    }
    /// Picks `count` items of a type from its shelf into the box, one at a time.
    void fill(Fish type, int count) {
        for (int i = 0; i < count; ++i) {
            job->PickItem(int(type) + 1);
            job->PutItemInBox();
        }
    }
    /// The invoice rows' texts, oldest first, leaving out rows being destroyed.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (engine::Transform* row : find("Rows")->transform().children()) {
            if (row->gameObject().destroyRequested()) continue;
            auto* t = row->gameObject().getComponentInChildren<engine::Text>();
            out.push_back(t ? t->text + (t->enabled() ? "" : " (off)") : "(no text)");
        }
        return out;
    }
    double money() { return runtime.variables().number(kMoney); }
    std::vector<std::string> infoLines() const {
        std::vector<std::string> out;
        for (const auto& l : log.lines())
            if (l.level == LogLevel::Info) out.push_back(l.text);
        return out;
    }
    int warnings(const char* fragment) const { return log.count(LogLevel::Warning, fragment); }

    dialogue::Runtime runtime;
    testing_support::TestWorld world;
    dialogue::EngineLink link{world.engine, runtime};
    AlertRecorder alerts;
    engine::ScriptedRandom script;
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
    game::WarehouseJobManager* job = nullptr;
};

}  // namespace warehouse_test
