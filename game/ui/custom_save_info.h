// CustomSaveInfo: slot pictures of the load panel. Recording a slot stores a picture name for it
// in the settings store, deleting it removes the name and the picture, and opening the load
// panel shows every slot's picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class ComponentRegistry;
class Sprite;
}  // namespace engine

namespace dialogue {
class MenuPanel;
class SaveSlotPanel;
}  // namespace dialogue

namespace game {

/// One per scene with the save screen. The settings key "BenchImage_Slot<n>" holds
/// "GameSlotButton<n>" while slot n holds a recorded save (set without a flush); a slot shows
/// the sprite of `benchImages` of that exact name.
class CustomSaveInfo : public engine::Component {
public:
    /// Opened by a save point (`CustomBenchExample`).
    engine::Ref<dialogue::SaveSlotPanel> saveGamePanel;
    /// Its slot buttons, in slot order, carry the pictures.
    engine::Ref<dialogue::SaveSlotPanel> loadGamePanel;
    /// The slot pictures, looked up by sprite name.
    std::vector<std::shared_ptr<engine::Sprite>> benchImages;

    /// Installs the save menu's record-details and delete-slot hooks (replacing what was there)
    /// and listens to the load panel's opening.
    void onStart() override;
    void onDestroy() override;

    /// The settings key of slot `slotNum`.
    static std::string slotKey(int slotNum);

private:
    friend void registerStoryUiTypes(engine::ComponentRegistry& registry);
    void RecordExtraSlotDetails(int slotNum, std::string& summaryInfo);
    void DeleteSlot(int slotNum);
    void AddBenchImages();
    /// The first picture named `name` exactly, or null (an empty name is none).
    std::shared_ptr<engine::Sprite> pictureNamed(const std::string& name) const;

    // The load panel listened to, so the listener comes off the same one.
    engine::Ref<dialogue::MenuPanel> listenedPanel_;
    int openListener_ = 0;
};

}  // namespace game
