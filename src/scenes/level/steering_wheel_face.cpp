#include "scenes/level/steering_wheel_face.h"

#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/vehicle/steering_wheel_turn.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/soft_shapes.h"

namespace vondra::scenes {

using platform::Color;
using platform::Texture;
using platform::Vec2;

namespace {

constexpr int kSize = 256;

std::shared_ptr<Texture> clearSquare() {
  auto texture = Texture::create(kSize, kSize, Texture::Format::RGBA32, false);
  texture->fill(Color{0.0f});
  return texture;
}

std::shared_ptr<platform::Sprite> whole(std::shared_ptr<Texture> texture) {
  const platform::Sprite::Rect rect{0.0f, 0.0f, static_cast<float>(kSize),
                                    static_cast<float>(kSize)};
  return platform::Sprite::create(std::move(texture), rect, {0.5f, 0.5f}, 100.0f);
}

}  // namespace

std::shared_ptr<platform::Sprite> steeringWheelPicture() {
  auto texture = clearSquare();
  SoftShapes shapes(*texture);
  const Vec2 c{kSize * 0.5f, kSize * 0.5f};
  const Color rubber{0.13f, 0.13f, 0.15f, 1.0f};
  const Color edge{0.78f, 0.8f, 0.84f, 1.0f};
  const Color metal{0.62f, 0.65f, 0.7f, 1.0f};
  const Color dark{0.2f, 0.21f, 0.24f, 1.0f};

  // The spokes first, so the rim and the hub lie over their ends: left, right and down.
  for (const float angle : {90.0f, 270.0f}) {
    shapes.line(c, SoftShapes::onCircle(c, 100.0f, angle), 13.0f, edge);
    shapes.line(c, SoftShapes::onCircle(c, 100.0f, angle), 9.0f, metal);
  }
  shapes.line(c, SoftShapes::onCircle(c, 100.0f, 180.0f), 15.0f, edge);
  shapes.line(c, SoftShapes::onCircle(c, 100.0f, 180.0f), 11.0f, metal);

  // The rim: a light edge round the dark grip, so it reads over a dark road and a light one,
  // a sheen along its top and finger grips round its lower half.
  shapes.ring(c, 92.0f, 124.0f, edge);
  shapes.ring(c, 95.0f, 121.0f, rubber);
  shapes.arc(c, 114.0f, 2.5f, 300.0f, 420.0f, Color{0.42f, 0.43f, 0.47f, 1.0f});
  for (int i = 0; i < 9; ++i) {
    const float angle = 110.0f + 17.5f * static_cast<float>(i);
    shapes.line(SoftShapes::onCircle(c, 98.0f, angle), SoftShapes::onCircle(c, 118.0f, angle), 1.6f,
                Color{0.05f, 0.05f, 0.06f, 1.0f});
  }
  // The straight-ahead marker at the top, where a driver feels the wheel's middle.
  shapes.arc(c, 108.0f, 14.0f, -9.0f, 9.0f, Color{0.95f, 0.45f, 0.1f, 1.0f});

  // The hub with its horn pad and a small badge.
  shapes.disc(c, 40.0f, edge);
  shapes.disc(c, 36.0f, dark);
  shapes.disc(c, 26.0f, Color{0.3f, 0.31f, 0.35f, 1.0f});
  shapes.polygon({c + Vec2{-11.0f, -8.0f}, c + Vec2{-6.0f, -8.0f}, c + Vec2{0.0f, 5.0f}},
                 Color{0.95f, 0.78f, 0.25f, 1.0f});
  shapes.polygon({c + Vec2{11.0f, -8.0f}, c + Vec2{6.0f, -8.0f}, c + Vec2{0.0f, 5.0f}},
                 Color{0.95f, 0.78f, 0.25f, 1.0f});
  shapes.polygon({c + Vec2{-3.0f, 5.0f}, c + Vec2{3.0f, 5.0f}, c + Vec2{0.0f, 11.0f}},
                 Color{0.95f, 0.78f, 0.25f, 1.0f});
  return whole(std::move(texture));
}

void dressSteeringWheel(platform::Scene& scene, platform::GameObject& wheel, Vec2 size) {
  // The well: a round shade like the pedals' faces, so the place to hold shows on any picture.
  auto well = clearSquare();
  SoftShapes(*well).disc({kSize * 0.5f, kSize * 0.5f}, kSize * 0.5f - 2.0f,
                         Color{0.12f, 0.14f, 0.18f, 0.55f});
  auto& backing = wheel.addComponent<platform::Image>();
  backing.sprite = whole(std::move(well));
  platform::Image& face = block(scene, wheel, "Face", size * 0.5f, size * 0.94f, Color{1.0f});
  face.sprite = steeringWheelPicture();
  face.gameObject().addComponent<platform::SteeringWheelTurn>();
}

}  // namespace vondra::scenes
