/*
 * Checks Texture::loadImage with pictures encoded in memory by stb_image_write, so no image files
 * are needed. Successful loads must take over the picture's size while keeping the texture's own
 * pixel format. Failed loads must return false with an error text and leave size and revision
 * alone.
 */
#include "platform/render/texture.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vondra::platform {
namespace {

// Encodes a picture in memory: `channels` bytes a pixel, rows from the top.
std::vector<std::uint8_t> encode(bool jpeg, int width, int height, int channels,
                                 const std::vector<std::uint8_t>& pixels) {
  std::vector<std::uint8_t> out;
  auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::uint8_t*>(data);
    // The writer may hand over its output in several pieces, so each is added at the end.
    static_cast<std::vector<std::uint8_t>*>(context)->insert(
        static_cast<std::vector<std::uint8_t>*>(context)->end(), bytes, bytes + size);
  };
  // The JPEG call ends with a quality of 95, the PNG call with the bytes per row: rows are packed
  // without padding, so 5 RGBA pixels take 20.
  const int ok =
      jpeg ? stbi_write_jpg_to_func(append, &out, width, height, channels, pixels.data(), 95)
           : stbi_write_png_to_func(append, &out, width, height, channels, pixels.data(),
                                    width * channels);
  EXPECT_NE(ok, 0);
  return out;
}

// A 5 x 3 RGBA picture, all half-transparent blue but one opaque orange pixel at (3, 1).
std::vector<std::uint8_t> pngPicture() {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < 5 * 3; ++i) pixels.insert(pixels.end(), {0, 0, 255, 128});
  // Row 1, column 3 of a picture 5 wide is pixel 8, which starts at byte 32.
  const int at = (1 * 5 + 3) * 4;
  pixels[at] = 255;
  pixels[at + 1] = 128;
  pixels[at + 2] = 0;
  pixels[at + 3] = 255;
  return encode(false, 5, 3, 4, pixels);
}

void expectColour(const Color& actual, const Color& expected, float tolerance) {
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "channel " << c;
}

TEST(TextureLoadImage, TakesThePngsSizeAndKeepsItsOwnFormat) {
  const auto png = pngPicture();
  // Starts at another size than the picture's, so the size checks below cannot pass by chance.
  auto rgb = Texture::create(512, 512, Texture::Format::RGB24, false);
  const auto revision = rgb->revision();
  std::string error;
  ASSERT_TRUE(rgb->loadImage(png, &error)) << error;
  EXPECT_EQ(rgb->width(), 5);
  EXPECT_EQ(rgb->height(), 3);
  EXPECT_EQ(rgb->format(), Texture::Format::RGB24);
  EXPECT_EQ(rgb->pixels().size(), 5u * 3u * 3u);
  EXPECT_GT(rgb->revision(), revision);  // the renderer uploads it again
  expectColour(rgb->getPixel(3, 1), {1.0f, 128 / 255.0f, 0.0f, 1.0f}, 0.001f);
  // The source alpha is 128, but RGB24 stores none, so the pixel reads back as opaque.
  expectColour(rgb->getPixel(0, 0), {0.0f, 0.0f, 1.0f, 1.0f}, 0.001f);  // alpha dropped

  auto rgba = Texture::create(2, 2, Texture::Format::RGBA32, false);
  ASSERT_TRUE(rgba->loadImage(png, &error)) << error;
  EXPECT_EQ(rgba->pixels().size(), 5u * 3u * 4u);
  expectColour(rgba->getPixel(0, 0), {0.0f, 0.0f, 1.0f, 128 / 255.0f}, 0.001f);
}

TEST(TextureLoadImage, DecodesAJpeg) {
  // 16 x 8: the left half red, the right half green (JPEG is lossy: compare roughly, away from
  // the edge between them).
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      pixels.insert(pixels.end(), x < 8 ? std::initializer_list<std::uint8_t>{220, 30, 40}
                                        : std::initializer_list<std::uint8_t>{20, 200, 60});
  auto texture = Texture::create(512, 512, Texture::Format::RGB24, false);
  std::string error;
  ASSERT_TRUE(texture->loadImage(encode(true, 16, 8, 3, pixels), &error)) << error;
  EXPECT_EQ(texture->width(), 16);
  EXPECT_EQ(texture->height(), 8);
  // A tolerance of 0.08 allows about 20 of 255 levels per channel.
  expectColour(texture->getPixel(2, 4), {220 / 255.0f, 30 / 255.0f, 40 / 255.0f, 1.0f}, 0.08f);
  expectColour(texture->getPixel(13, 4), {20 / 255.0f, 200 / 255.0f, 60 / 255.0f, 1.0f}, 0.08f);
}

TEST(TextureLoadImage, RefusesWhatIsNotAPictureAndStaysAsItWas) {
  const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', 'n',
                                          ' ', 'i', 'm', 'a', 'g', 'e'};
  auto png = pngPicture();
  // The first half still begins with the PNG signature, so this input is recognised and fails
  // later, in decoding, unlike the garbage.
  png.resize(png.size() / 2);  // cut short
  for (const auto& bytes : {garbage, png, std::vector<std::uint8_t>{}}) {
    auto texture = Texture::create(512, 256, Texture::Format::RGB24, false);
    const auto revision = texture->revision();
    std::string error;
    EXPECT_FALSE(texture->loadImage(bytes, &error));
    // Each kind of failure needs a message, the empty input included.
    EXPECT_FALSE(error.empty()) << bytes.size() << " bytes";
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 256);
    EXPECT_EQ(texture->revision(), revision);
  }
  std::string error;
  Texture::create(1, 1, Texture::Format::RGB24, false)->loadImage(garbage, &error);
  EXPECT_EQ(error, "unknown image type");  // stb_image's own words
}

}  // namespace
}  // namespace vondra::platform
