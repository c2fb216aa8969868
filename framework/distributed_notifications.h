#pragma once

#include <string>

namespace fw::MacOSDistributedNotifications {

// Something told of a notification that another program posts to the whole
// desktop, by the notification's name.
class iNotify {
  public:
    virtual ~iNotify() = default;
    virtual void MacOSNotificationReceived(const std::string& name) = 0;
};

}  // namespace fw::MacOSDistributedNotifications
