#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/notifications/noti_item.h"

namespace nutmeg::services {

/// Local notifications: made when the game goes to the background, cancelled when it returns.
/// No scheduler exists and nothing initialises the manager, so each creation, cancel and query
/// only warns; the texts and fire times are prepared all the same.
class NotifiManager final : public Component {
 public:
  static constexpr const char* channelId = "default";

  bool IsAutoCreate = false;
  std::vector<NotiItem> notiItems;

  static inline ClassWide<bool> IsInit{false};
  static inline ClassWide<std::optional<NotiItem>> lastNotiItem;

  static Routine DOInit();
  void CreateAll();
  void CreateNoti(const NotiItem& item);
  void CreateNoti(const std::string& tile, const std::string& text, DateTime fireTime,
                  const std::string& data, const std::string& iconSmall,
                  const std::string& iconLarge);
  static void CancelAll();
  static void Cancel(const std::string& id);
  static std::optional<NotiItem> GetLastNotification(bool onDoneCancelAll);
  std::optional<NotiItem> GetLast() { return GetLastNotification(true); }

 protected:
  void OnApplicationPause(bool paused) override;
};

}  // namespace nutmeg::services
