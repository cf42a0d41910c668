// Checks a screenshot the way a player would glance at it: its size, that it is not blank, and
// the colour at given points.
//
//   png_probe_child PICTURE.png CHECK...
//     size=WxH             the picture is W x H pixels
//     varied               not blank: no single colour covers 98% of it or more
//     X,Y=RRGGBB[~TOL]     the pixel at X,Y (from the top-left) is that colour, each channel
//                          within TOL (default 24)
//     X,Y!=RRGGBB[~TOL]    the pixel at X,Y is not that colour (some channel is further off)
//
// Prints one line per check; exit status 0 when all pass, 1 when one fails, 2 when the picture
// cannot be read or a check cannot be understood.
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  unsigned char* rgb = nullptr;
};

struct Colour {
  int r = 0;
  int g = 0;
  int b = 0;
};

bool parseColour(const std::string& text, Colour& colour, int& tolerance) {
  const std::size_t tilde = text.find('~');
  const std::string hex = text.substr(0, tilde);
  if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    return false;
  const long value = std::strtol(hex.c_str(), nullptr, 16);
  colour = {static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff),
            static_cast<int>(value & 0xff)};
  if (tilde != std::string::npos) {
    char* end = nullptr;
    tolerance = static_cast<int>(std::strtol(text.c_str() + tilde + 1, &end, 10));
    if (end == text.c_str() + tilde + 1 || *end != '\0' || tolerance < 0) return false;
  }
  return true;
}

// 1 pass, 0 fail, -1 not understood.
int check(const Picture& picture, const std::string& what) {
  if (what.rfind("size=", 0) == 0) {
    int w = 0;
    int h = 0;
    if (std::sscanf(what.c_str(), "size=%dx%d", &w, &h) != 2) return -1;
    const bool ok = w == picture.width && h == picture.height;
    std::printf("%s %s: the picture is %dx%d\n", ok ? "ok  " : "FAIL", what.c_str(), picture.width,
                picture.height);
    return ok ? 1 : 0;
  }
  if (what == "varied") {
    std::map<int, long> counts;
    const long pixels = static_cast<long>(picture.width) * picture.height;
    for (long i = 0; i < pixels; ++i) {
      const unsigned char* p = picture.rgb + 3 * i;
      ++counts[(p[0] << 16) | (p[1] << 8) | p[2]];
    }
    long most = 0;
    int common = 0;
    for (const auto& [colour, count] : counts)
      if (count > most) most = count, common = colour;
    const double share = pixels > 0 ? static_cast<double>(most) / pixels : 1.0;
    const bool ok = share < 0.98;
    std::printf("%s varied: %zu colours, the commonest (%06x) covers %.1f%%\n",
                ok ? "ok  " : "FAIL", counts.size(), common, 100.0 * share);
    return ok ? 1 : 0;
  }
  int x = 0;
  int y = 0;
  int used = 0;
  if (std::sscanf(what.c_str(), "%d,%d%n", &x, &y, &used) != 2) return -1;
  std::string rest = what.substr(static_cast<std::size_t>(used));
  bool negate = false;
  if (rest.rfind("!=", 0) == 0) {
    negate = true;
    rest = rest.substr(2);
  } else if (rest.rfind("=", 0) == 0) {
    rest = rest.substr(1);
  } else {
    return -1;
  }
  Colour want;
  int tolerance = 24;
  if (!parseColour(rest, want, tolerance)) return -1;
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
    std::printf("FAIL %s: the point is outside the %dx%d picture\n", what.c_str(), picture.width,
                picture.height);
    return 0;
  }
  const unsigned char* p = picture.rgb + 3 * (static_cast<long>(y) * picture.width + x);
  const bool near = std::abs(p[0] - want.r) <= tolerance && std::abs(p[1] - want.g) <= tolerance &&
                    std::abs(p[2] - want.b) <= tolerance;
  const bool ok = near != negate;
  std::printf("%s %s: found %02x%02x%02x\n", ok ? "ok  " : "FAIL", what.c_str(), p[0], p[1], p[2]);
  return ok ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: png_probe_child PICTURE.png CHECK...\n");
    return 2;
  }
  Picture picture;
  int channels = 0;
  picture.rgb = stbi_load(argv[1], &picture.width, &picture.height, &channels, 3);
  if (picture.rgb == nullptr) {
    std::fprintf(stderr, "png_probe_child: cannot read %s: %s\n", argv[1], stbi_failure_reason());
    return 2;
  }
  int status = 0;
  for (int i = 2; i < argc; ++i) {
    const int result = check(picture, argv[i]);
    if (result < 0) {
      std::fprintf(stderr, "png_probe_child: cannot understand the check \"%s\"\n", argv[i]);
      status = 2;
      break;
    }
    if (result == 0) status = 1;
  }
  stbi_image_free(picture.rgb);
  return status;
}
