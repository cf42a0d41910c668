/*
 * Checks how Device treats requests to open a page and how it reports the network. Each request
 * goes into openedUrls, while the urlOpener callback gets only those that pass a check of the
 * address.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vondra::platform {
namespace {

TEST(DeviceOpenUrl, RecordsEveryPageButHandsOnlyWebAddressesOn) {
  Device device;
  std::vector<std::string> opened;
  device.urlOpener = [&](const std::string& url) { opened.push_back(url); };
  const std::vector<std::string> asked{"https://www.vondra.game/privacy",
                                       "HTTP://example.com/",
                                       "file:///etc/passwd",
                                       "javascript:alert(1)",
                                       "https://",
                                       "--help"};
  for (const std::string& url : asked) device.openURL(url);
  EXPECT_EQ(device.openedUrls, asked);
  EXPECT_EQ(opened,
            (std::vector<std::string>{"https://www.vondra.game/privacy", "HTTP://example.com/"}));
}

// With urlOpener left unset, a request is still recorded.
TEST(DeviceOpenUrl, WorksWithoutAnOpener) {
  Device device;
  device.openURL("https://www.vondra.game/more-games");
  EXPECT_EQ(device.openedUrls.size(), 1u);
  EXPECT_EQ(device.reachability(), NetworkReachability::ReachableViaLocalArea);
  device.online = false;
  EXPECT_EQ(device.reachability(), NetworkReachability::NotReachable);
}

}  // namespace
}  // namespace vondra::platform
