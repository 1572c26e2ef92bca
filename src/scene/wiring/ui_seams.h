#pragma once

namespace nutmeg::core {
class DebugMode;
class QualityManager;
}  // namespace nutmeg::core

namespace nutmeg::data {
class DataManager;
class GameStatistics;
class UILocalizedText;
}  // namespace nutmeg::data

// Connects what the layers below the UI ask of it. Call each once, while the scene is built.

namespace nutmeg::scene {

/// Its toasts, and the sharing of its log.
void ConnectToUi(core::DebugMode& debugMode);
/// The label beside its slider.
void ConnectToUi(core::QualityManager& quality, data::UILocalizedText& label);
/// The build number.
void ConnectToUi(data::DataManager& store);
/// Taking and deleting the run's screenshot.
void ConnectToUi(data::GameStatistics& statistics);

}  // namespace nutmeg::scene
