/*
 * Records each page asked for and passes only web addresses on to the opener.
 */
#include "platform/device/device.h"

#include <cctype>
#include <string_view>

namespace vondra::platform {

namespace {
bool startsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  // Only the text is lowered, so prefix must be given in lower case.
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

bool isWebAddress(const std::string& url) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
    if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  return false;
}

void Device::openURL(std::string url) {
  openedUrls.push_back(url);
  if (urlOpener && isWebAddress(url)) urlOpener(url);
}

}  // namespace vondra::platform
