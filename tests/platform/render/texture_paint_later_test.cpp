// A texture painted later is painted once, before anything reads or writes its pixels, and a
// change of its revision still tells the renderer to upload it.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/render/texture.h"

namespace vondra::platform {
namespace {

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

std::shared_ptr<Texture> redLater(int* paints) {
  auto texture = Texture::create(2, 2, Texture::Format::RGB24, false);
  texture->paintLater([paints](Texture& t) {
    ++*paints;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) t.setPixel(x, y, kRed);
  });
  return texture;
}

TEST(TexturePaintLater, IsNotPaintedUntilReadThenPaintedOnce) {
  int paints = 0;
  auto texture = redLater(&paints);
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(texture->width(), 2) << "its size needs no painting";
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(texture->pixels()[0], 255);
  EXPECT_EQ(texture->getPixel(1, 1).r, 1.0f);
  EXPECT_EQ(paints, 1);
}

// Its pixels are made only when first needed: made then, they are all there and black.
TEST(TexturePaintLater, AFreshTextureReadsBlackAtItsWholeSize) {
  for (const auto format : {Texture::Format::RGB24, Texture::Format::RGBA32}) {
    auto texture = Texture::create(3, 2, format, false);
    const auto& pixels = texture->pixels();
    ASSERT_EQ(pixels.size(), 3u * 2u * static_cast<std::size_t>(texture->channels()));
    for (std::uint8_t byte : pixels) EXPECT_EQ(byte, 0);
    EXPECT_EQ(texture->getPixel(2, 1).a, format == Texture::Format::RGB24 ? 1.0f : 0.0f);
    auto written = Texture::create(3, 2, format, false);
    written->setPixel(2, 1, kBlue);
    EXPECT_EQ(written->getPixel(2, 1).b, 1.0f);
    EXPECT_EQ(written->getPixel(0, 0).b, 0.0f);
    EXPECT_EQ(written->pixels().size(), pixels.size());
  }
}

TEST(TexturePaintLater, AnUploadSeenBeforeAnyReadStillSeesThePaint) {
  int paints = 0;
  auto texture = redLater(&paints);
  const std::uint64_t uploaded = texture->revision();
  EXPECT_EQ(paints, 1) << "the revision is asked when uploading: painted first";
  EXPECT_EQ(texture->revision(), uploaded) << "nothing to upload again";
}

TEST(TexturePaintLater, AWriteLandsOverThePaint) {
  int paints = 0;
  auto texture = redLater(&paints);
  texture->setPixel(0, 0, kBlue);
  EXPECT_EQ(texture->getPixel(0, 0).b, 1.0f);
  EXPECT_EQ(texture->getPixel(1, 0).r, 1.0f) << "the rest as painted";
}

TEST(TexturePaintLater, AFillReplacesThePaintWholly) {
  int paints = 0;
  auto texture = redLater(&paints);
  texture->fill(kBlue);
  EXPECT_EQ(texture->getPixel(1, 1).b, 1.0f);
  EXPECT_EQ(paints, 0);
}

TEST(TexturePaintLater, PaintingsWaitingArePaintedInTheOrderGiven) {
  auto texture = Texture::create(2, 1, Texture::Format::RGB24, false);
  texture->paintLater([](Texture& t) {
    t.setPixel(0, 0, kRed);
    t.setPixel(1, 0, kRed);
  });
  texture->paintLater([](Texture& t) {
    // Reads what the first painted: blue over red on the left only.
    if (t.getPixel(0, 0).r == 1.0f) t.setPixel(0, 0, kBlue);
  });
  EXPECT_EQ(texture->getPixel(0, 0).b, 1.0f);
  EXPECT_EQ(texture->getPixel(1, 0).r, 1.0f);
}

}  // namespace
}  // namespace vondra::platform
